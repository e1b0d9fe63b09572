/*
 * Reduces a cell's text to its edit form. StripString trims the text, drops control characters and
 * then chooses a rule by value type; the number types go on to StripGetal, whole numbers with 0
 * decimals.
 */
#include "controls/CelTekst.h"

#include <algorithm>

#include "framework/core/Afronding.h"
#include "framework/KorBasis.h"
#include "framework/core/StrTypes.h"

namespace {

bool IsGetalTeken(char c) { return c == ' ' || c == ',' || c == '-' || c == '.' || (c >= '0' && c <= '9'); }

}  // namespace

// Builds the number in r while reading t once; an unfit character returns the original text, sign
// included. With 2 decimals "EUR 1.234,567" loses "EUR", the space, the point and the 7, and gives
// "1234,56".
std::string StripGetal(const std::string& tekst, int decimalen) {
  std::string t = tekst;
  for (int i = 0; i < 3 && !t.empty() && !IsGetalTeken(t[0]); ++i) t.erase(0, 1);
  std::string r;
  bool komma = false, min = false, cijfer = false;
  int decimalenGezien = 0;
  for (char c : t) {
    if (c == ' ' || c == '.' || c == '%') continue;
    if (c == ',') {
      if (komma) return tekst;
      komma = true;
      r += c;
    } else if (c == '-') {
      if (min) return tekst;
      min = true;
    } else if (c >= '0' && c <= '9') {
      if (komma) {
        if (decimalenGezien < decimalen) r += c;
        // A zero counts only after another digit, so "007" gives "7" and a plain "0" gives an
        // empty text.
        ++decimalenGezien;
      } else if (c != '0' || cijfer) {
        cijfer = true;
        r += c;
      }
    } else {
      return tekst;
    }
  }
  // The trailing comma goes first: a lone "," then ends up empty, while ",50" still gets its zero
  // back as "0,50".
  if (!r.empty() && r.back() == ',') r.pop_back();
  if (!r.empty() && r.front() == ',') r.insert(0, "0");
  if (min && !r.empty()) r.insert(0, "-");
  return r;
}

std::string StripString(const std::string& tekst, TvalType type, int celLengte, int decimalen) {
  std::string t;
  for (char c : Trim(tekst))
    if (static_cast<unsigned char>(c) >= ' ') t += c;
  // A negative length is raised to 0 before the cast, which would otherwise turn it into a huge
  // one.
  const size_t lengte = static_cast<size_t>(std::max(celLengte, 0));
  switch (type) {
    case val1KarStr:
    case valJN: return HoofdLetters(t.substr(0, 1));
    case valTekst: return NaarAscii(t.substr(0, lengte));
    case valTekstMetAcc: return t.substr(0, lengte);
    // After trimming, only the separators of an unfilled mask are left; that counts as empty.
    case valPeriode: return t == "/  -  /" ? std::string() : t;
    case valDatum:
    case valDatumEE: return t == "/  /" ? std::string() : t;
    case valJaarStr:
    case valJaarInt:
    case valPosInt:
    case valInt:
    case valPosInt64:
    case valInt64: return StripGetal(t, 0);
    case valPercExt:
    case valPosExt:
    case valExt: return StripGetal(t, decimalen);
    default: DebugMelding("Onbekend of real type in StripString"); return {};
  }
}
