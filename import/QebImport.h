// The Solmer side of the import driver: the book years, identity and VA
// corporate-tax figures of a return in the corporate-tax variable sets into
// the current client record, and adding or overwriting its company in the
// client file.
#pragma once
#include <cstdint>
#include <string>

#include "store/clientfile/StatusVelden.h"

// Into Kad, from the current-year set (JaarKeuze "2") or the previous-year
// set ("1"): the book year of the extension and of the VA (a calendar year
// of last year gives the calendar-year choice and the VA year 2022), with
// soort ImportNaw or ImportNawEnCijfers the company's identity and address
// from the current-year set, with ImportCijfers or ImportNawEnCijfers the VA
// figures and the functional currency. A currency that is no currency any
// more (the euro replaced it) is not functional.
void QebNaarKlant(uint8_t soort, const std::string& map);

// Adds or overwrites the company of the return in the variable sets, in the
// client file by its fiscal number (text 4 of the current-year set), as QebDoel
// and its part ask; the arguments as DravImporteerKlant's. A return that
// cannot be mapped is reported and nothing of it is written.
void QebImporteerKlant(bool herindexeren, const std::string& map, bool& jaVoorAlles, int32_t& aantal,
                       bool& neeVoorAlles, const TVaControles& controles);
