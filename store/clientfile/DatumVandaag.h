// The program's reference date: today when the program starts, changeable for
// the run in the options dialog ("Datum tbv tellingen"). Counts, list headings
// and the printouts read it; the printouts call it the working date.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/ShortString.h"

// The date as ddmmyyyy and its day number.
extern platform::ShortString<8> DatumVandaag;
extern int32_t DagnummerVandaag;
// The printouts' name for the same date.
inline platform::ShortString<8>& Werkdatum = DatumVandaag;

// Sets the date (ddmmyyyy) and recomputes its day number (0 for an invalid date).
void ZetDatumVandaag(const std::string& datum);
// The day number again from the date text, after the text was changed directly.
void HerberekenDagnummerVandaag();
