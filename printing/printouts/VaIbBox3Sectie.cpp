// The savings-and-investments section (box 3) of the full VA income-tax
// printout: possessions, debts, the yield with its rate lines, the
// non-resident's correction for a sale and the taxable income of box 3.
#include <algorithm>

#include "framework/core/StrTypes.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportRegels.h"
#include "printing/RapportStatus.h"
#include "printing/Velden.h"
#include "printing/printouts/VaIbBlokken.h"
#include "printing/printouts/VaIbSecties.h"
#include "store/va/VaHulpfuncties.h"

namespace {

using K = const TKadConstView&;

// One rate line: the share of the bracket, the bracket and the yield rate,
// with the items of the part, its base and its yield.
struct TTariefRegel {
  int Procent;  // 0: the line of the third bracket
  int Schijf;
  const char* Tarief;
  // Item numbers, not amounts; Voordeel looks them up for the three columns of the line.
  int Deel, Grondslag, Rendement;
  // True for both lines of the first bracket, which print even when their amounts are zero; the
  // higher brackets show up only when filled.
  bool AltijdPrinten;
};

// The shares within a bracket add up to 100 (67 + 33, 21 + 79), so both its lines carry the same
// Deel item. The third bracket is not split, hence item 1343 serves as part and as base.
constexpr TTariefRegel TariefRegels[] = {
    {67, 1, "-0,01", 1341, 1344, 1348, true},  {33, 1, "5,53", 1341, 1345, 1349, true},
    {21, 2, "-0,01", 1342, 1346, 1350, false}, {79, 2, "5,53", 1342, 1347, 1351, false},
    {0, 3, "5,53", 1343, 1343, 1356, false},
};

void Bedrag(K k, const std::string& label, int kolom, int item) { PrintBedragRegel(label, kolom, VaItem(k, item)); }
void NietNul(K k, const std::string& label, int item) { PrintBedragAlsNietNul(label, Kolom3, VaItem(k, item)); }

void VanUEnPartner(K k) {
  if (VaJa(k, 5022)) PrintRegel("Van u en uw fiscale partner");
}

void Bezittingen(K k, bool buitenlands) {
  PrintKop1(MetJaar("Bezittingen in "));
  VanUEnPartner(k);
  // The threshold in the question comes from item 1303, but the answer rests on item 1299 alone;
  // the two are not compared here.
  PrintLabelTekst("Is de waarde van uw bezittingen meer dan " + IntMetPunten(k.VaIbBedrag(1303), 12) + "?",
                  JaNeeTekst(VaItem(k, 1299) > 0), Kolom2);
  if (VaItem(k, 1465) == 0) return;
  if (buitenlands) {
    NietNul(k, "Onroerende zaken in Nederland", 1284);
    // Same item as "Overige bezittingen" in the resident's list; only the label differs.
    NietNul(k, "Winstrechten e.d.", 1288);
  } else {
    NietNul(k, "Bank- en spaartegoeden in Nederland", 1279);
    NietNul(k, "Bank- en spaartegoeden in het buitenland", 1280);
    NietNul(k, "Aandelen, obligaties e.d.", 1281);
    NietNul(k, "Contant geld", 1282);
    NietNul(k, "Uitgeleend geld en overige vorderingen", 1283);
    NietNul(k, "Onroerende zaken in Nederland", 1284);
    NietNul(k, "Onroerende zaken in het buitenland", 1285);
    NietNul(k, "Niet-vrijgesteld deel kapitaalverzekeringen", 1286);
    NietNul(k, "Rechten op periodieke uitkeringen", 1287);
    NietNul(k, "Overige bezittingen", 1288);
    NietNul(k, "Sanctie nettolijfrente/-pensioen", 1289);
  }
  PrintPlusStreep(Kolom3);
  Bedrag(k, "Totaal", Kolom3, 1296);
}

void Schulden(K k, bool buitenlands) {
  PrintKop1(MetJaar("Schulden in "));
  VanUEnPartner(k);
  NietNul(k, "Schulden voor onroerende zaken in Nederland", 1317);
  if (buitenlands) {
    NietNul(k, "Schulden voor winstrechten e.d.", 1319);
  } else {
    NietNul(k, "Schulden voor onroerende zaken in het buitenland", 1318);
    NietNul(k, "Schulden voor overig bezit", 1319);
    NietNul(k, "Overige schulden", 1320);
  }
  PrintPlusStreep(Kolom3);
  // Total, threshold and deductible part are separate record items laid out as a subtraction;
  // nothing is computed here.
  Bedrag(k, "Totaal van de schulden", Kolom3, 1290);
  Bedrag(k, "Drempel", Kolom3, 1301);
  PrintMinStreep(Kolom3);
  Bedrag(k, "Aftrekbaar", Kolom3, 1297);
}

// Pads the share to three positions so the labels line up: " 67% van schijf 1 a -0,01%"; the
// unsplit third bracket gives just "5,53%".
std::string TariefLabel(const TTariefRegel& r) {
  if (r.Procent == 0) return std::string(r.Tarief) + "%";
  return SpatiesLinks(IntNaarStr(r.Procent), 3) + "% van schijf " + IntNaarStr(r.Schijf) + " a " + r.Tarief + "%";
}

void Voordeel(K k, bool buitenlands) {
  PrintKop1(MetJaar("Voordeel uit sparen en beleggen in "));
  VanUEnPartner(k);
  const bool partner = VaJa(k, 5022);
  Bedrag(k, "Waarde van de bezittingen", Kolom3, 1296);
  Bedrag(k, "Waarde van de aftrekbare schulden", Kolom3, 1297);
  PrintMinStreep(Kolom3);
  Bedrag(k, "Rendementsgrondslag", Kolom3, 1302);
  if (partner) Bedrag(k, "Aandeel in rendementsgrondslag tbv vermogenstoets", Kolom2, 1461);
  Bedrag(k, "Heffingvrij vermogen", Kolom3, 1307);
  NietNul(k, "Heffingvrij vermogen partner", 1306);
  PrintMinStreep(Kolom3);
  Bedrag(k, "Grondslag voor berekening voordeel sparen en beleggen", Kolom3, 1293);
  if (partner) Bedrag(k, "Uw aandeel in de grondslag ", Kolom3, 1304);
  PrintLegeRegel();

  // With a partner the base can be filled while the own share, item 1304, is zero; the rate lines
  // are then left out. Without a partner item 1304 is not looked at.
  if (VaItem(k, 1293) != 0 && (!partner || VaItem(k, 1304) != 0)) {
    for (const TTariefRegel& r : TariefRegels) {
      const int64_t a = VaItem(k, r.Deel), b = VaItem(k, r.Grondslag), c = VaItem(k, r.Rendement);
      if (r.AltijdPrinten) PrintDrieBedragen(TariefLabel(r), Kolom1, a, b, c);
      else PrintDrieBedragenAlsNietNul(TariefLabel(r), Kolom1, a, b, c);
    }
    PrintPlusStreep(Kolom3);
    PrintRegel("N.B. Belastingdienst rekent tot in maart 2023 met 0,00% (ipv -0,01%)");
  }

  if (buitenlands && VaItem(k, 1357) > 0) {
    Bedrag(k, "Voordeel sparen beleggen volgens schijventarief", Kolom3, 1309);
    Bedrag(k, "Correctie bezit wegens verkoop", Kolom1, 1357);
    Bedrag(k, "Bezittingen minus schulden", Kolom1, 1298);
    // Uses the debts before the threshold (1290, not 1297) and is held at zero. It only fills the
    // formula in the label: 80.000 less 20.000 shows as "/ 60.000)", while the reduction itself is
    // read from item 1358, so a zero here divides nothing.
    const int64_t netto = std::max<int64_t>(0, VaItem(k, 1296) - VaItem(k, 1290));
    Bedrag(k,
           "Vermindering voordeel  (" + MetPunten(VaItem(k, 1309)) + " x " + MetPunten(VaItem(k, 1357)) + " / " +
               MetPunten(netto) + ")",
           Kolom3, 1358);
    PrintMinStreep(Kolom3);
  }

  // Equal items mean there is no step between yield and taxable income to show, so the closing
  // line stands alone.
  if (VaItem(k, 1155) != VaItem(k, 1017)) {
    Bedrag(k, "Voordeel uit sparen en beleggen", Kolom3, 1017);
    Bedrag(k, "Niet verrekende persoonsgebonden aftrek", Kolom3, 1022);
    PrintMinStreep(Kolom3);
  }
  PrintBedragOfNihil("Box 3: belastbaar inkomen uit sparen en beleggen", Kolom3, VaItem(k, 1155));
}

}  // namespace

void PrintVaIbBox3(const TKadConstView& k) {
  const bool buitenlands = IsBuitenlandsBelastingplichtig(k);
  Bezittingen(k, buitenlands);
  PrintBlok();
  // Tests the deductible debts, not the total: debts that leave nothing deductible get no section
  // of their own, though Voordeel still prints item 1297.
  if (VaItem(k, 1297) > 0) {
    Schulden(k, buitenlands);
    PrintBlok();
  }
  Voordeel(k, buitenlands);
  PrintBlok();
}
