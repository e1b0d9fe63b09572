/*
 * Turns the client's insurance answers and periods into premium records that the tax computations
 * read from the working set. NormaliseerPremiePlicht repairs the answers in the record itself, and
 * BepaalPremieDagen reads them as they stand, so normalising belongs first.
 */
#include "store/va/VaIbPremiePlicht.h"

#include "store/record/KadRecord.h"
#include "store/va/VaIbRekenVariabelen.h"

namespace {

const std::string kHeelJaar = "0101-3112";

void NormaliseerPaar(int32_t keuze, int32_t periode) {
  KadTekst antwoord = Kad.VaKeuze(keuze);
  KadTekst p = Kad.Periode(periode);
  // Must come before the period is handled, since the branches below rely on one of three answers.
  if (!(antwoord == "n" || antwoord == "d")) antwoord = "j";
  if (antwoord == "n")
    p = "";
  else if (antwoord == "j")
    p = kHeelJaar;
  else if (p == kHeelJaar)
    p = "";
}

}  // namespace

void NormaliseerPremiePlicht() {
  NormaliseerPaar(5015, 1);
  NormaliseerPaar(5016, 2);
}

int32_t PremiePlichtCode(const std::string& antwoord) {
  if (antwoord == "n") return 1;
  if (antwoord == "d") return 2;
  return 0;
}

TPremieGegevens MaakPremieGegevens(int32_t aowAnwCode, int32_t wlzCode, const std::string& aowAnwPeriode,
                                   const std::string& wlzPeriode, const std::string& dienstplichtPeriode,
                                   int32_t aowCategorie, int32_t aowMaand) {
  TPremieGegevens g;
  g.AowAnwPeriode = aowAnwPeriode.substr(0, 10);
  g.WlzPeriode = wlzPeriode.substr(0, 10);
  g.DienstplichtPeriode = dienstplichtPeriode.substr(0, 10);
  g.AowAnwCode = aowAnwCode;
  g.WlzCode = wlzCode;
  // Codes 1 and 1 give 1, codes 0 and 1 give 2, codes 0 and 0 give 0.
  g.GecombineerdeCode = (aowAnwCode == 1 && wlzCode == 1) ? 1 : (aowAnwCode != 0 || wlzCode != 0) ? 2 : 0;
  g.AowAnwDagen = DagenInPeriode30(g.AowAnwPeriode);
  g.WlzDagen = DagenInPeriode30(g.WlzPeriode);
  g.DienstplichtDagen = DagenInPeriode30(g.DienstplichtPeriode);
  // Needs the day count of the AOW/Anw period set just above.
  g.AowAnwDagenVoorAow = DagenVoorAOWLeeftijd(g.AowAnwDagen, aowCategorie, aowMaand, g.AowAnwPeriode);
  return g;
}

void BepaalPremieDagen() {
  const int32_t categorie = Kad.VaIbBedrag(1275), maand = Kad.VaIbBedrag(1276);
  VaIbRekenVariabelen.Premie =
      MaakPremieGegevens(PremiePlichtCode(Kad.VaKeuze(5015)), PremiePlichtCode(Kad.VaKeuze(5016)), Kad.Periode(1),
                         Kad.Periode(2), Kad.Periode(3), categorie, maand);
  // Codes 0 with full periods, whatever the client answered.
  VaIbRekenVariabelen.PremieHeelJaar = MaakPremieGegevens(0, 0, kHeelJaar, kHeelJaar, "", categorie, maand);
}
