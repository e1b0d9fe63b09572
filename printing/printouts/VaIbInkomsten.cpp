// The income sections of the full VA income-tax printout: wages and benefits,
// public transport, other work, assets made available, profit, periodic
// benefits, own home, alimony received, other income, income provisions and
// substantial interest.
#include <cmath>

#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportRegels.h"
#include "printing/RapportStatus.h"
#include "printing/Velden.h"
#include "printing/printouts/VaIbBlokken.h"
#include "printing/printouts/VaIbSecties.h"
#include "store/va/VaHulpfuncties.h"
#include "store/va/VaIbLoonheffing.h"

namespace {

using K = const TKadConstView&;

void Bedrag(K k, const std::string& label, int kolom, int item) { PrintBedragRegel(label, kolom, VaItem(k, item)); }
void NietNul(K k, const std::string& label, int kolom, int item) {
  PrintBedragAlsNietNul(label, kolom, VaItem(k, item));
}

void LoonheffingVerzending(K k) {
  if (VaItem(k, 1129) <= 0) return;
  PrintKop1("Verzending loonheffing");
  const std::string tweedeRegel =
      "de Belastingdienst. De daadwerkelijke inhouding kan afwijken, maar kan niet worden verzonden.";
  // Mode 3 treats the two sources apart: for wages, item 1003, the withheld tax is called a
  // prediction, for item 1004 it is said to be sent. With both filled both texts print; in every
  // other mode one text covers them together.
  if (LoonheffingModus(k) == 3) {
    if (VaItem(k, 1003) > 0) {
      PrintRegel("De in te houden loonheffing bij \"Loon e.d.\" is een voorspelling van de berekening door");
      PrintRegel(tweedeRegel);
    }
    if (VaItem(k, 1004) > 0)
      PrintRegel("De inhouding loonheffing (LB+PH minus heffingsk.) op \"AOW, pensioen enz.\" wordt verzonden.");
  } else {
    PrintRegel("De in te houden loonheffing (LB+PH minus heffingsk.) is een voorspelling van de berekening door");
    PrintRegel(tweedeRegel);
  }
  PrintBlok();
}

// The share of an own home: 10 positions without decimals and "%", a blank
// for no share.
std::string Aandeel(long double percentage) {
  // The margin absorbs rounding noise, so 0.000000001 counts as no share while 0.4 keeps its
  // percent sign.
  const bool nul = std::fabs(percentage) < 0.00000001L;
  return SpatiesLinks(FloatNaarStr(0, DecimaalTeken, percentage), 10) + (nul ? " " : "%");
}

void Woning(K k, const std::string& label, int waardeItem, int aandeel, int periode, int soortKeuze,
            const std::string& tot) {
  const std::string p = k.Periode(periode);
  const std::string van = DatumMetTeken(PeriodeBegin(p, "2022"), '-');
  const std::string eind = DatumMetTeken(PeriodeEinde(p, "2022"), '-');
  // The label takes 22 positions, the same as the blank start of the heading line in
  // PrintVaIbEigenWoning; change both together.
  PrintRegel(SpatiesRechts(label, 22) + BedragVeld(VaItem(k, waardeItem)) +
             LinksVeldKort(Aandeel(k.VaBedragX(aandeel)), BedragWijdte) + LinksVeldKort(van + tot + eind, 25));
  // Only "T" and "L" add a line; any other value, an empty one included, adds none.
  const std::string soort = k.VaKeuze(soortKeuze);
  if (soort == "T") PrintRegel("Tijdelijke verhuur");
  else if (soort == "L") PrintRegel("Leegstaand");
}

}  // namespace

void PrintVaIbLoonEnUitkeringen(const TKadConstView& k) {
  PrintWerkgevers(k, MetJaar("Loon of een ziektewetuitkering in "), "Naam van uw werkgever(s)", "Loon",
                  TWerkgeverSoort::Loon, VaItem(k, 1003));
  // With a zero total PrintWerkgevers prints nothing, so this blank line stands in for the list
  // before the tips.
  if (VaItem(k, 1003) == 0) PrintLegeRegel();
  NietNul(k, "Fooien e.d. ", Kolom2, 1057);
  PrintBlok();
  PrintWerkgevers(k, MetJaar("AOW, pensioen, lijfrente of een andere uitkering in "),
                  "Naam van de uitkeringsinstantie", "Uitkering", TWerkgeverSoort::Uitkering, VaItem(k, 1004));
  PrintBlok();
  PrintWerkgevers(k, MetJaar("Afkoopsommen lijfrente met revisierente in "), "Naam van de uitkeringsinstantie",
                  "Uitkering", TWerkgeverSoort::Afkoop, VaItem(k, 1272));
  PrintBlok();
  if (VaJa(k, 5036)) {
    PrintKop1("Tegelijkertijd inkomsten uit twee of meer (vroegere) dienstbetrekkingen");
    PrintRegel("Heeft u in 2022 tegelijkertijd inkomsten uit ");
    // The answer can be fixed at yes because the block prints only when choice 5036 is "j".
    PrintLabelTekst("twee of meer (vroegere) dienstbetrekkingen?", JaNeeTekst(true), Kolom3);
    PrintBlok();
  }
  LoonheffingVerzending(k);
  // Non-residents stop here; the four groups below are printed for residents only.
  if (IsBuitenlandsBelastingplichtig(k)) return;
  // Four amounts, four names and a total belong together: items 1062 to 1065 take texts 3009 to
  // 3012, with item 1066 as total. The next group starts directly after it at 1067, so a start
  // that is one off reads into the neighbouring group.
  PrintGroep(k, MetJaar("Vrijgestelde looninkomsten als werknemer bij internationale organisatie in "),
             "Naam van de organisatie", "Loon", 1062, 3009, VaItem(k, 1066));
  PrintBlok();
  PrintGroep(k, "Vrijgesteld pensioen van de Europese Unien 2021", "Naam van de organisatie", "Uitkering", 1067,
             3013, VaItem(k, 1071));
  PrintBlok();
  PrintGroep(k, MetJaar("Buitenlandse inkomsten uit tegenwoordige dienstbetrekking in "),
             "Naam en adres van uw werkgever", "Loon", 1072, 4001, VaItem(k, 1005));
  PrintBlok();
  PrintGroep(k, MetJaar("Buitenlandse inkomsten uit vroegere dienstbetrekking in "),
             "Naam en adres van de uitkeringsinstantie", "Pensioen", 1076, 4005, VaItem(k, 1006));
  PrintBlok();
}

void PrintVaIbOpenbaarVervoer(const TKadConstView& k) {
  PrintKop1(MetJaar("Met het openbaar vervoer naar uw werk in "));
  Bedrag(k, "Reisaftrek openbaar vervoer volgens tabel", Kolom2, 1421);
  Bedrag(k, "Vergoeding werkgever voor openbaar vervoer", Kolom2, 1422);
  PrintMinStreep(Kolom2);
  Bedrag(k, "Reisaftrek openbaar vervoer", Kolom3, 1080);
  PrintBlok();
}

void PrintVaIbOverigeWerkzaamheden(const TKadConstView& k) {
  PrintKop1(MetJaar("Bijverdiensten en inkomsten uit overige werkzaamheden in "));
  Bedrag(k, "Inkomsten uit overige werkzaamheden, zoals freelance /alphahulp", Kolom3, 1007);
  Bedrag(k, "Kosten", Kolom3, 1207);
  PrintMinStreep(Kolom3);
  Bedrag(k, "Totaal", Kolom3, 1208);
  PrintLegeRegel();
  // Printed after the total and at column 2 because it is tax withheld, not part of the sum at
  // column 3.
  NietNul(k, "Loonheffing artiesten of beroepssporters", Kolom2, 1083);
  PrintBlok();
}

void PrintVaIbTerBeschikking(const TKadConstView& k) {
  PrintKop1(MetJaar("Ter beschikking stellen vermogensbestanddelen in "));
  // First half of a label too long for one line; the amount goes with the second half in the next
  // call, so the two must stay together.
  PrintRegel("Inkomsten door het ter beschikking stellen ");
  Bedrag(k, "van vermogensbestanddelen", Kolom3, 1082);
  Bedrag(k, "Kosten", Kolom3, 1209);
  Bedrag(k, "Terbeschikkingstellingsvrijstelling", Kolom3, 1210);
  PrintMinStreep(Kolom3);
  Bedrag(k, "Totaal", Kolom3, 1211);
  PrintBlok();
}

// Detail moves from left to right: column 1 builds up the self-employed deduction, column 2
// gathers the entrepreneur's deductions, column 3 takes their total off the profit. All figures
// are record items; only the layout is made here.
void PrintVaIbWinst(const TKadConstView& k) {
  PrintKop1(MetJaar("Winst uit onderneming in "));
  Bedrag(k, "Winst uit ondernemerschap", Kolom3, 1191);
  Bedrag(k, "Winst uit medegerechtigdheid", Kolom3, 1192);
  // Without this deduction the whole build-up at column 1 is left out, also when one of its parts
  // is filled.
  if (VaItem(k, 1202) != 0) {
    Bedrag(k, "Berekende zelfstandigenaftrek", Kolom1, 1198);
    NietNul(k, "Startersaftrek", Kolom1, 1190);
    // Sign turned for print, since this part lowers a column closed by a plus rule: a stored 1.000
    // is shown as minus 1.000.
    PrintBedragAlsNietNul("Dit jaar niet gerealiseerd", Kolom1, -VaItem(k, 1199));
    NietNul(k, "Zelfstandigenaftrek vorige jaren", Kolom1, 1206);
    PrintPlusStreep(Kolom1);
    Bedrag(k, "Zelfstandigenaftrek", Kolom2, 1202);
  }
  if (VaItem(k, 1201) > 0) {
    NietNul(k, "Aftrek speur- en ontwikkelingswerk", Kolom2, 1194);
    NietNul(k, "Meewerkaftrek", Kolom2, 1195);
    NietNul(k, "Startersaftrek arbeidsongeschiktheid", Kolom2, 1197);
    NietNul(k, "Stakingsaftrek", Kolom2, 1196);
    // Closes column 2, in which the amount of item 1202 printed above counts along; the sum
    // follows at column 3 as item 1201.
    PrintPlusStreep(Kolom2);
  }
  Bedrag(k, "Af: Totaal ondernemersaftrek", Kolom3, 1201);
  NietNul(k, "Af: MKB-winstvrijstelling", Kolom3, 1200);
  // The column mixes profits with amounts marked "Af:", so the rule gets a blank instead of a plus
  // or minus.
  PrintStreep(Kolom3, ' ');
  Bedrag(k, "Belastbare winst uit onderneming", Kolom3, 1001);
  PrintBlok();
}

void PrintVaIbPeriodiekeUitkeringen(const TKadConstView& k) {
  PrintKop1(MetJaar("Periodieke uitkeringen in "));
  Bedrag(k, "Periodieke uitkeringen eigen woning ", Kolom3, 1352);
  Bedrag(k, "Overige periodieke uitkeringen", Kolom3, 1353);
  PrintPlusStreep(Kolom3);
  // Serves twice: as the sum of the two lines above and as the amount the costs below are taken
  // from.
  Bedrag(k, "Totaal periodieke uitkeringen ", Kolom3, 1354);
  Bedrag(k, "Aftrekbare kosten", Kolom3, 1355);
  PrintMinStreep(Kolom3);
  Bedrag(k, "Saldo periodieke uitkeringen", Kolom3, 1009);
  PrintBlok();
}

void PrintVaIbEigenWoning(const TKadConstView& k) {
  PrintKop1(MetJaar("Eigen woning in "));
  const bool woning = VaItem(k, 1086) != 0, tweede = VaItem(k, 1087) != 0;
  if (woning || tweede) {
    PrintRegel(Spaties(22) + LinksVeldKort("WOZ-waarde", BedragWijdte) + LinksVeldKort("% gerecht.", BedragWijdte) +
               LinksVeldKort("Periode", 24));
    PrintTussenRegel();
    if (woning) Woning(k, "Waarde woning", 1086, 1, 7, 5053, " t/m ");
    if (tweede) Woning(k, "Waarde tweede woning", 1087, 2, 8, 5054, " tem ");
    PrintLegeRegel();
  }
  NietNul(k, "Eigenwoningforfait", Kolom3, 1088);
  NietNul(k, "Belastbaar deel uitkering kapitaalverzekering", Kolom3, 1089);
  NietNul(k, "Inkomsten uit tijdelijke verhuur", Kolom3, 1090);
  // Each comparison counts as 0 or 1. With 900, 0 and 300 the count is 2 and a total follows; a
  // single line is its own total, so neither rule nor total prints.
  const int inkomsten = (VaItem(k, 1088) != 0) + (VaItem(k, 1089) != 0) + (VaItem(k, 1090) != 0);
  if (inkomsten > 1) {
    PrintPlusStreep(Kolom3);
    Bedrag(k, "Totaal inkomsten uit eigen woning", Kolom3, 1091);
    PrintLegeRegel();
  }
  Bedrag(k, "Rente van geldleningen eigenwoningschuld", Kolom2, 1092);
  Bedrag(k, "Kosten van geldleningen eigenwoningschuld", Kolom2, 1216);
  Bedrag(k, "Rente restschuld verkochte woning", Kolom2, 1217);
  Bedrag(k, "Periodieke betalingen erfpacht, opstal en beklemming", Kolom2, 1093);
  PrintPlusStreep(Kolom2);
  // Refunded interest lowers the costs: an extra subtotal, item 1428, and a minus rule come
  // between the four costs and item 1094. Without a refund the plus rule leads straight to item
  // 1094.
  if (VaItem(k, 1427) > 0) {
    Bedrag(k, "Tussensaldo aftrekposten eigen woning", Kolom2, 1428);
    Bedrag(k, "Restant terugontvangen rente ", Kolom2, 1427);
    PrintMinStreep(Kolom2);
  }
  Bedrag(k, "Totaal aftrekposten eigen woning", Kolom3, 1094);
  PrintMinStreep(Kolom3);
  Bedrag(k, "Saldo inkomsten en aftrekposten eigen woning", Kolom3, 1095);
  // From here on it is the person's own part: income share 1252 less deduction share 1253 leads to
  // item 1011, while item 1095 above is for the home as a whole. These lines print without a test
  // for a partner.
  Bedrag(k, "Uw aandeel in de inkomsten eigen woning", Kolom2, 1252);
  Bedrag(k, "Uw aandeel in de aftrekposten eigen woning", Kolom2, 1253);
  PrintMinStreep(Kolom2);
  Bedrag(k, "Saldo inkomsten en aftrekposten eigen woning dat u aangeeft", Kolom3, 1011);
  NietNul(k, "Aftrek wegens geen of kleine eigenwoningschuld", Kolom2, 1429);
  NietNul(k, "In aanmerking te nemen na afbouw", Kolom3, 1012);
  PrintBlok();
}

void PrintVaIbPartneralimentatie(const TKadConstView& k) {
  PrintKop1(MetJaar("Ontvangen partneralimentatie en afkoopsommen daarvan in "));
  Bedrag(k, "Ontvangen partneralimentatie en afkoopsommen daarvan", Kolom3, 1367);
  Bedrag(k, "Aftrekbare kosten", Kolom3, 1368);
  PrintMinStreep(Kolom3);
  Bedrag(k, "Partneralimentatie en afkoopsommen daarvan", Kolom3, 1134);
  PrintBlok();
}

void PrintVaIbAndereInkomsten(const TKadConstView& k) {
  PrintKop1(MetJaar("Andere inkomsten in "));
  NietNul(k, "Terugontvangen bedrag dat eerder is afgetrokken", Kolom3, 1084);
  // Item 1085 is the total of the two amounts in this block and also decides whether they print;
  // each of their labels is split over two calls.
  if (VaItem(k, 1085) > 0) {
    PrintRegel("Afkoopsommen van lijfrenten die niet onder loonheffing vielen");
    Bedrag(k, "en andere negatieve uitgaven inkomensvoorzieningen", Kolom2, 1423);
    PrintRegel("Teruggekregen premies voor een lijfrente of een arbeids-");
    Bedrag(k, "ongeschiktheidsverzekering die eerder zijn afgetrokken", Kolom2, 1424);
    PrintPlusStreep(Kolom2);
    Bedrag(k, "Negatieve uitgaven voor inkomensvoorzieningen", Kolom3, 1085);
  }
  NietNul(k, "Belast deel uitkering(en) BHw-kap.verzekeringen", Kolom3, 1010);
  PrintBlok();
}

void PrintVaIbInkomensvoorzieningen(const TKadConstView& k) {
  PrintKop1(MetJaar("Uitgaven voor inkomensvoorzieningen in "));
  // The items are not in numeric order: 1365 and 1366 come before 1363 and 1364, so a loop over
  // 1360 to 1366 would change the printout.
  Bedrag(k, "Betaald voor een lijfrente bij gebruik van de jaarruimte", Kolom3, 1360);
  Bedrag(k, "Betaald voor een lijfrente bij gebruik van de reserveringsruimte", Kolom3, 1361);
  Bedrag(k, "Betaald i.v.m. afname oudedagsreserve (niet bij staking)", Kolom3, 1362);
  Bedrag(k, "Bedrag aan afname oudedagsreserve i.v.m. stakingswinst", Kolom3, 1365);
  Bedrag(k, "Betaald i.v.m. afwikkeling stakingswinst (niet afname OR)", Kolom3, 1366);
  Bedrag(k, "Premies lijfrenten voor meerderjarig invalide kind of kleinkind", Kolom3, 1363);
  Bedrag(k, "Premies periodieke uitkeringen bij invaliditeit, ziekte of ongeval", Kolom3, 1364);
  PrintPlusStreep(Kolom3);
  Bedrag(k, "Aftrekbare premies lijfrenten e.d.", Kolom3, 1081);
  PrintBlok();
}

// Two subtractions at column 2 each put their result at column 3, items 1115 and 1116, which the
// plus rule then adds.
void PrintVaIbAanmerkelijkBelang(const TKadConstView& k) {
  PrintKop1(MetJaar("Aanmerkelijk belang in "));
  Bedrag(k, "Reguliere voordelen uit aanmerkelijk belang", Kolom2, 1025);
  Bedrag(k, "Aftrekbare kosten", Kolom2, 1027);
  PrintMinStreep(Kolom2);
  PrintBedragOpKolom(Kolom3, VaItem(k, 1115));
  Bedrag(k, "Overdrachtsprijs bij verkoop e.d. aanmerkelijk belang", Kolom2, 1026);
  Bedrag(k, "Verkrijgingsprijs", Kolom2, 1028);
  PrintMinStreep(Kolom2);
  Bedrag(k, "Vervreemdingsvoordeel", Kolom3, 1116);
  PrintPlusStreep(Kolom3);
  // With a partner the plus rule closes on the joint amount, item 1118, and a blank line sets off
  // the own amount, item 1016. Without one, item 1016 stands right under the rule as the sum.
  if (VaJa(k, 5022)) {
    Bedrag(k, "Voordeel uit aanmerkelijk belang van u en uw fiscale partner", Kolom3, 1118);
    PrintLegeRegel();
  }
  Bedrag(k, "Voordeel uit aanmerkelijk belang", Kolom3, 1016);
  PrintBlok();
}
