/*
 * Builds pieces of report lines as strings in which control codes mark alignment, shading and
 * font. A field is an alignment code, a begin code, the text and an end code, put together by
 * Veld; the other builders pad or cut their text and wrap it. The amount builders also read the
 * width, blank-zero and currency settings of the shared report state.
 */
#include "printing/Velden.h"

#include "framework/core/StrTypes.h"
#include "printing/RapportStatus.h"
#include "printing/RegelCodes.h"

namespace {

using namespace RegelCode;

const std::string JaNeeTeksten[2] = {"Nee", "Ja "};

// The currency signs by sign mode (0 none, 1 letters, 2 symbols) and code.
const char* const ValutaTekens[3][7] = {
    {"", " ", " ", " ", " ", " ", " "},
    {"", "E", "f", "$", "L", "Y", "o"},
    {"", "\x80", "\x83", "$", "\xA3", "\xA5", "\xA4"},
};

std::string Veld(char uitlijning, const std::string& tekst) {
  return std::string{uitlijning, VeldBegin} + tekst + VeldEinde;
}

bool HeeftVeld(const std::string& tekst) { return tekst.find(VeldBegin) != std::string::npos; }

std::string Knip(const std::string& tekst, int n) {
  if (n <= 0) return {};
  return tekst.substr(0, static_cast<size_t>(n));
}

}  // namespace

std::string LinksUitlijnen(const std::string& tekst, int breedte) {
  int tekort = breedte - PrintbareLengte(tekst);
  // Text that already holds a field gets loose spaces, since a field ends at the first end code
  // and cannot hold another.
  if (HeeftVeld(tekst)) return tekst + Spaties(tekort);
  return Veld(Links, tekst + Spaties(tekort));
}

std::string RechtsUitlijnen(const std::string& tekst, int breedte) {
  int tekort = breedte - PrintbareLengte(tekst);
  if (HeeftVeld(tekst)) return Spaties(tekort) + tekst;
  return Veld(Rechts, Spaties(tekort) + tekst);
}

std::string LinksVeldKort(const std::string& tekst, int breedte) {
  // Cutting before padding keeps the text within breedte, where LinksUitlijnen lets a longer text
  // run over.
  return Veld(Links, SpatiesRechts(Knip(tekst, breedte), breedte));
}

std::string RechtsVeldKort(const std::string& tekst, int breedte) {
  return Veld(Rechts, SpatiesLinks(Knip(tekst, breedte), breedte));
}

std::string VulVeld(char teken, int aantal) { return Veld(Vul, VulRechts("", teken, aantal)); }

std::string ArceerVeld(const std::string& tekst) { return ArceerAan + tekst + ArceerUit; }

std::string MaakArceerLabel(const std::string& label, int breedte) {
  return Knip(ArceerVeld(LinksUitlijnen(Knip(label, 70), breedte)), 70);
}

std::string JaNeeTekst(bool ja) { return JaNeeTeksten[ja ? 1 : 0]; }

std::string ArceerJaNee(bool ja) { return ArceerVeld(LinksUitlijnen(JaNeeTekst(ja), BedragWijdte)); }

std::string StreepTekst(char teken, int breedte) {
  // The sign and a blank take 2 columns: for a breedte of 12 the dashes fill the other 10.
  return Veld(Links, std::string{teken, ' '}) + VulVeld('-', breedte - 2);
}

std::string PlusStreepTekst() { return StreepTekst('+', BedragWijdte); }

std::string TotaalStreepTekst() { return VulVeld(TotaalTeken, BedragWijdte); }

std::string LabelMetWaarde(const std::string& label, const std::string& waarde, int kolom) {
  int over = static_cast<int>(waarde.size()) - BedragWijdte;
  if (over < 0) over = 0;
  // With kolom 41 and a value two characters longer than BedragWijdte, the label gets 38 columns
  // and the value the two it gave up.
  return LinksUitlijnen(label, kolom - 1 - over) + RechtsVeldKort(waarde, BedragWijdte + over);
}

std::string ValutaTeken(int code) {
  if (code < 0 || code > 6 || ValutaTekenModus < 0 || ValutaTekenModus > 2) return {};
  return ValutaTekens[ValutaTekenModus][code];
}

std::string BedragVeld(int64_t bedrag) {
  if (bedrag == 0 && NulBlanco) return Veld(Rechts, Spaties(BedragWijdte));
  std::string tekst = Int64MetPunten(bedrag, BedragWijdte);
  // Two leading blanks are needed: one makes way for the sign, the other keeps it apart from the
  // digits.
  if (ValutaInBedrag && tekst.compare(0, 2, "  ") == 0)
    return Veld(Links, ValutaTeken(ValutaCode)) + Veld(Rechts, tekst.substr(1));
  return Veld(Rechts, tekst);
}

std::string GetalVeld(int breedte, int decimalen, bool blancoNul, long double getal) {
  if (blancoNul && getal == 0) return Spaties(breedte);
  std::string tekst = FloatNaarStr(decimalen, DecimaalTeken, getal);
  size_t komma = tekst.find(DecimaalTeken);
  std::string geheel = tekst.substr(0, komma);
  std::string deel = komma == std::string::npos ? std::string() : tekst.substr(komma, 10);

  int gereserveerd = decimalen > 0 ? decimalen + 1 : 0;
  // A field too narrow for its decimals reserves nothing, so the whole part gets the full width.
  if (breedte < gereserveerd) gereserveerd = 0;
  const int ruimte = breedte - gereserveerd;
  const bool teken = !geheel.empty() && (geheel[0] == '-' || geheel[0] == '+');
  int n = static_cast<int>(geheel.size());
  // Separators go in while the whole part is shorter than its room. At breedte 12 with 2 decimals
  // the room is 9: 1234567 becomes 1.234.567, with a point as DuizendTeken, and fills it. A sign
  // is no digit, so -123 and -123.456 get no further separator.
  if (n < ruimte) {
    if (n > 3 && !(n == 4 && teken)) {
      geheel.insert(static_cast<size_t>(n - 3), 1, DuizendTeken);
      n = static_cast<int>(geheel.size());
    }
    if (n < ruimte && n > 7 && !(n == 8 && teken)) geheel.insert(static_cast<size_t>(n - 7), 1, DuizendTeken);
  }
  std::string getalTekst = geheel + deel;

  int lengte = PrintbareLengte(getalTekst);
  // The sign needs 2 spare columns so that a blank follows it: 8 characters in a breedte of 10
  // give the sign, one blank and the number.
  if (ValutaInBedrag && lengte <= breedte - 2)
    return Veld(Links, ValutaTeken(ValutaCode)) + Veld(Rechts, Spaties(breedte - lengte - 1) + getalTekst);
  return RechtsUitlijnen(getalTekst, breedte);
}

std::string MaakKop(const std::string& tekst, int niveau) {
  char font;
  switch (niveau) {
    case 1: font = Kop1; break;
    case 2: font = Kop2; break;
    case 3: font = SubKop; break;
    case 4: font = PaginaKop; break;
    case 5: font = VetSubKop; break;
    default: font = Standaard; break;
  }
  return font + Veld(Links, tekst) + Standaard;
}

void VulPaginaNummerIn(std::string& regel, int pagina) {
  size_t p = regel.find("###");
  if (p == std::string::npos) return;
  // Three characters replace three, so the columns behind do not shift.
  regel.replace(p, 3, SpatiesLinks(IntNaarStr(pagina), 3).substr(0, 3));
}
