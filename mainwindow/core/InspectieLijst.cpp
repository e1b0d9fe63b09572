/*
 * Turns an office into field, sort and cell texts, with Veld as the common source and special
 * treatment for the code and the number columns only.
 */
#include "mainwindow/core/InspectieLijst.h"

#include "framework/core/StrTypes.h"

namespace inspectielijst {

std::string Veld(const TInspectie& i, int k) {
  switch (k) {
    case 0: return std::to_string(i.Code);
    case 1: return std::string(i.Naam);
    case 2: return std::string(i.Soort);
    case 3: return std::string(i.BezoekStraat);
    case 4: return std::string(i.BezoekPostcode);
    case 5: return std::string(i.BezoekPlaats);
    case 6: return std::string(i.Postbus);
    case 7: return std::string(i.PostbusPostcode);
    case 8: return std::string(i.Antwoordnummer);
    case 9: return std::string(i.AntwoordPostcode);
    default: return std::string(i.PostPlaats);
  }
}

std::string SorteerSleutel(const TInspectie& i, int k) {
  // Leading zeros make the text order follow the number: "009" sorts before "014", where "9" would
  // come after "14".
  return KleineLetters(k == 0 ? IntMetVoorloopNullen(i.Code, 3) : Veld(i, k));
}

std::string Nummer(const std::string& tekst) {
  const std::string t = Trim(tekst);
  // Each extra character takes two blanks off, from ten at length 2 to four at length 5; other
  // lengths come back trimmed only.
  switch (t.size()) {
    case 2: return std::string(10, ' ') + t;
    case 3: return std::string(8, ' ') + t;
    case 4: return std::string(6, ' ') + t;
    case 5: return std::string(4, ' ') + t;
    default: return t;
  }
}

std::string Celtekst(const TInspectie& i, int k) {
  if (k == 0) {
    const std::string n = std::to_string(i.Code);
    return (n.size() == 1 ? "    " : n.size() == 2 ? "  " : "") + n;
  }
  if (k == 6 || k == 8) return Nummer(Veld(i, k));
  return Veld(i, k);
}

}  // namespace inspectielijst
