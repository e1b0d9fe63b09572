/*
 * Judges one typed character without touching grid or editor; the grid's KeyPress carries out the
 * outcome. Control keys skip the filter, and other characters pass the tests on allowed
 * characters, selection, decimal comma and length in that order. A rejection can come after the
 * selection was marked for removal, so the caller must honour both.
 */
#include "controls/KolomToetsen.h"

#include <algorithm>

#include "framework/core/Afronding.h"
#include "framework/core/StrTypes.h"

namespace {

// Ctrl with a letter arrives as its place in the alphabet, so Ctrl+J is 10, the line feed.
// IsBesturing leaves that one out, so it can reach the test for a whole year.
constexpr char CtrlC = 3, CtrlV = 22, CtrlX = 24, CtrlZ = 26, Backspace = 8, Tab = 9, Enter = 13, Esc = 27,
               LineFeed = 10;

bool IsBesturing(char c) {
  return c == CtrlX || c == CtrlC || c == CtrlV || c == CtrlZ || c == 0 || c == Backspace || c == Tab ||
         c == Enter || c == Esc;
}

}  // namespace

int ToetsLengteGrens(const TToetsRegels& r) {
  switch (r.Type) {
    case valTekst:
    case valTekstMetAcc: return std::max(r.StandaardLengte, r.IntikLengte);
    case valPeriode:
    case valDatum:
    case valDatumEE: return r.StandaardLengte + 2;
    default: break;
  }
  int l = r.StandaardLengte;
  // Decimals need room for themselves and the comma, the signed kinds one more: valExt with length
  // 5 and 2 decimals allows 9, as in "-12345,67".
  if (IsDecimaleSoort(r.Type) && r.Decs > 0) l += r.Decs + 1;
  if (r.Type == valInt || r.Type == valPercExt || r.Type == valExt || r.Type == valInt64) l += 1;
  return l;
}

TToetsBesluit BeoordeelToets(char teken, const TToetsRegels& r, const std::string& tekst, int selStart,
                             int selLengte) {
  TToetsBesluit b;
  b.Teken = teken;
  if (!IsBesturing(teken)) {
    if (r.Type == valTekst) b.Teken = NaarAsciiTeken(b.Teken);
    if (b.Teken == LineFeed && r.Type == valPeriode) {
      b.Actie = TToetsBesluit::HeelJaar;
      return b;
    }
    if (PositieOngeldigTeken(std::string(1, b.Teken), r.Toegestaan, r.Type) > 0) {
      b.Actie = TToetsBesluit::SlikPiep;
      return b;
    }
    bool decimaal = IsDecimaleSoort(r.Type);
    if (decimaal && r.Decs == 0 && (b.Teken == '.' || b.Teken == ',')) {
      b.Actie = TToetsBesluit::SlikPiep;
      return b;
    }
    // The selection goes first; what follows looks at the text without it.
    b.WisSelectie = selLengte > 0;
    std::string rest = tekst;
    if (b.WisSelectie) {
      size_t s = static_cast<size_t>(std::clamp(selStart, 0, static_cast<int>(rest.size())));
      rest.erase(s, static_cast<size_t>(selLengte));
    }
    // The new character replaces the old one, as a capital: "j" becomes "J".
    if (r.Type == val1KarStr || r.Type == valJN) {
      b.LeegCel = true;
      rest.clear();
      b.Teken = HoofdLetters(std::string(1, b.Teken))[0];
    }
    if (decimaal) {
      if (b.Teken == '.') b.Teken = ',';
      if (b.Teken == ',' && rest.find(',') != std::string::npos) {
        b.Actie = TToetsBesluit::Slik;
        return b;
      }
    }
    // Counted without the selection, so a full cell still accepts a character that replaces
    // selected text.
    if (static_cast<int>(rest.size()) >= ToetsLengteGrens(r)) {
      b.Actie = TToetsBesluit::SlikPiep;
      return b;
    }
  }
  // Backspace and the Ctrl keys for cut, copy, paste and undo also set this.
  b.BewaarUndo = b.Teken != 0 && b.Teken != Tab && b.Teken != Enter && b.Teken != Esc;
  return b;
}
