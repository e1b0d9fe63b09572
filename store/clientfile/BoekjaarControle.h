// The book-year checks of companies: the book year of the extension request
// and the book year of the VA corporate-tax data, each filling error codes.
#pragma once
#include <cstdint>
#include <string>

#include "store/record/KadRecord.h"
#include "store/clientfile/UitstelFouten.h"

// The two kinds of book year: the name in the messages and the range that a
// book year must lie in (code 27), as "ddmmyyyy".
struct TBoekjaarSoort {
  bool vaVpb;
  const char* naam;
  const char* eersteBegin;
  const char* laatsteEinde;
};
const TBoekjaarSoort& BoekjaarSoortVan(bool vaVpb);

// The record's one-character text at this offset enables the "Apart" rules;
// no screen sets it, it is read as stored.
constexpr int32_t ApartRegelsOffset = 22544;

// Clears fouten, then checks a book year (begin and end "ddmmyyyy" or
// "ddmmyy"): with vaVpb the VA corporate-tax rules, else those of the
// extension request, with apartRegels also the rules of the "Apart" scheme.
// A begin or end that is no date counts as filled in wrongly (19, 20).
void ControleerBoekjaar(const std::string& begin, const std::string& einde, bool apartRegels, bool vaVpb,
                        TUitstelFoutSet& fouten);
// The extension book year of a record; the "Apart" rules only with controle,
// the record's mark at ApartRegelsOffset "j" and UitstelRegeling "e".
void ControleerBoekjaarUitstelVpb(const TKadConstView& record, bool controle, TUitstelFoutSet& fouten);
// The VA book year of Kad; then, unless VaKeuze 5056 (the extension scheme does
// not apply) is "j", code 34 when the VA book year does not start the day
// after the extension book year ends.
void ControleerBoekjaarVaVpb(TUitstelFoutSet& fouten);
// The same for any record.
void ControleerBoekjaarVaVpb(const TKadConstView& record, TUitstelFoutSet& fouten);
