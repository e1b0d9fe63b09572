// The personal-deductions section of the full VA income-tax printout, with
// the person to whom alimony is paid.
#include "framework/core/Datum.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportRegels.h"
#include "printing/RapportStatus.h"
#include "printing/printouts/VaIbBlokken.h"
#include "printing/printouts/VaIbSecties.h"
#include "store/tables/Landcodes.h"

namespace {

// The values line up at a width of 20; the longest label, "Burgerservicenummer", has 19 characters
// and just fits with one space.
void Gegeven(const std::string& label, const std::string& waarde) { PrintRegel(SpatiesRechts(label, 20) + waarde); }

void AlimentatieOntvanger(const TKadConstView& k) {
  PrintKop1(MetJaar("Gegevens van de persoon aan wie u partneralimentatie e.d. betaalt in "));
  Gegeven("Naam", VoegNaamSamen(k.AliOntVoorletters(), k.AliOntTussenvoegsels(), k.AliOntAchternaam()));
  Gegeven("Geboortedatum", DatumMetTeken(k.AliOntGebDatum(), '-'));
  Gegeven("Burgerservicenummer", FiscaalNummerOpmaak(k.AliOntSoFi()));
  // The house number has no line of its own: without a street the address is skipped. Street
  // "Dorpsstraat", number 12 and addition "A" give "Dorpsstraat 12 - A".
  const std::string straat = k.AliOntStraat();
  if (!straat.empty()) {
    std::string adres = straat + " " + IntNaarStr(k.AliOntHuisNrBINN());
    const std::string toevoeging = k.AliOntHuisNrExt();
    if (!toevoeging.empty()) adres += " - " + toevoeging;
    Gegeven("Adres", adres);
  }
  const std::string woonplaats = PostcodeOpmaak(k.AliOntPostCode()) + "  " + k.AliOntPlaats();
  // The two separating spaces keep this text from being empty, so it is trimmed before the test;
  // otherwise a label without a value could be printed.
  if (!Trim(woonplaats).empty()) Gegeven("Woonplaats", woonplaats);
  const std::string land = k.AliOntWoonLand();
  if (!land.empty()) {
    std::string naam;
    LandNaamBijCode(land, naam);
    Gegeven("Woonland", naam + " (" + land + ")");
  }
  PrintBlok();
}

}  // namespace

// The total is the stored item 1014, not a sum of the lines above it, so adding or removing a line
// here leaves it unchanged. Lines of zero are left out, but the total is printed regardless.
void PrintVaIbPersoonsgebondenAftrek(const TKadConstView& k) {
  PrintKop1(MetJaar("Persoonsgebonden aftrek in "));
  auto nietNul = [&](const char* label, int item) { PrintBedragAlsNietNul(label, Kolom3, VaItem(k, item)); };
  nietNul("Specifieke zorgkosten", 1098);
  nietNul("Uitgaven tijdelijk verblijf thuis gehandicapten", 1100);
  nietNul("Studiekosten of andere scholingsuitgaven", 1101);
  nietNul("Giften", 1103);
  nietNul("Te betalen partneralimentatie e.d.", 1104);
  nietNul("Restant persoonsgebonden aftrek vorige jaren", 1106);
  PrintPlusStreep(Kolom3);
  PrintBedragOpKolom(Kolom3, VaItem(k, 1014));
  PrintBlok();
  // The recipient's details need a positive amount of alimony, whereas the line above prints for
  // any amount other than zero.
  if (VaItem(k, 1104) > 0) AlimentatieOntvanger(k);
}
