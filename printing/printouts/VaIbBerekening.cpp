// The computation section of the full VA income-tax printout, "Berekening
// inkomen en belasting": the boxes, the tax, the credits, the payment of the
// general credit, the relief for income taxed abroad, the Zvw assessment and
// the rate adjustment.
#include <algorithm>

#include "framework/core/StrTypes.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportRegels.h"
#include "printing/RapportStatus.h"
#include "printing/Velden.h"
#include "printing/printouts/VaIbBlokken.h"
#include "printing/printouts/VaIbSecties.h"
#include "store/va/VaHulpfuncties.h"
#include "store/va/VaIbLoonheffing.h"
#include "store/va/VaIbRekenVariabelen.h"
#include "store/va/VaJaarParameters.h"

namespace {

using K = const TKadConstView&;

// The Zvw contribution rate, in percents.
constexpr long double ZvwPercentage = 5.5L;

// The applicant's credits of the last computation, by credit item.
enum : int {
  kAlgemeen = 100,
  kArbeid = 101,
  kCombinatie = 103,
  kOuderen = 107,
  kAlleenstaandeOuderen = 108,
  kJonggehandicapten = 109,
  kGroen = 110
};
// Reads the global results of the computation, not the record, with the credit item as the direct
// index. The computation must therefore have run last for the client being printed, or these
// credits would not belong to the items that VaItem takes from the record.
int64_t Korting(int item) { return VaIbRekenVariabelen.Uitkomst[item].Toepasbaar; }

// Lines at column 3 unless a column is given; `NietNul` only for an amount
// that is not zero, `Min` the item negated.
void Altijd(K k, const std::string& label, int item, int kolom = Kolom3) {
  PrintBedragRegel(label, kolom, VaItem(k, item));
}
void NietNul(K k, const std::string& label, int item, int kolom = Kolom3) {
  PrintBedragAlsNietNul(label, kolom, VaItem(k, item));
}
// An item of 250 prints as -250, which lets it count as a deduction in the column; zero prints
// nothing.
void Min(K k, const std::string& label, int item, int kolom = Kolom3) {
  PrintBedragAlsNietNul(label, kolom, -VaItem(k, item));
}

// Lists the parts of box 1 and closes with the stored item 1002. Nothing is added up here, so a
// line missing from this list would make the column differ from its total without changing the
// total itself.
void Box1(K k) {
  NietNul(k, "Winst uit onderneming", 1001);
  NietNul(k, "Inkomsten uit tegenwoordige dienstbetrekking", 1003);
  Min(k, "Reisaftrek", 1080);
  NietNul(k, "Fooien, aandelenopties e.d.", 1057);
  NietNul(k, "Inkomsten uit vroegere dienstbetrekking", 1259);
  NietNul(k, "Inkomsten uit buitenlandse tegenwoordige dienstbetrekking", 1005);
  NietNul(k, "Inkomsten uit buitenlandse vroegere dienstbetrekking", 1006);
  NietNul(k, "Inkomsten uit overige werkzaamheden", 1208);
  NietNul(k, "Inkomsten uit ter beschikking stellen van vermogen", 1211);
  NietNul(k, "Ontvangen partneralimentatie", 1134);
  NietNul(k, "Inkomsten uit periodieke uitkeringen", 1009);
  NietNul(k, "Belast deel uitkeringen BHw-kap.verzekeringen", 1010);
  NietNul(k, "Negatieve persoonsgebonden aftrek", 1084);
  NietNul(k, "Negatieve uitgaven voor inkomensvoorzieningen", 1085);
  Min(k, "Premies voor inkomensvoorzieningen", 1081);
  Altijd(k, "Eigen woning die hoofdverblijf is", 1011);
  Min(k, "Aftrek wegens geen of kleine eigenwoningschuld", 1012);
  Min(k, "Vrijgesteld inkomen", 1045);
  // Printed directly instead of through Min, so this line stays visible when the deduction is
  // zero.
  PrintBedragRegel("Persoonsgebonden aftrek", Kolom3, -VaItem(k, 1014));
  Min(k, "Te verrekenen verliezen", 1015);
  PrintPlusStreep(Kolom3);
  PrintBedragOfNihil("Box 1: belastbaar inkomen uit werk en woning", Kolom3, VaItem(k, 1002));
  PrintTotaalStreep(Kolom3);
  // Stands below the total and in column 1, which keeps it out of the sum in column 3.
  NietNul(k, "Onverrekende verliezen", 1266, Kolom1);
}

// Each box is shown only when its taxable income differs from the benefit it starts from. With
// 1017 at 4.000 and 1155 also at 4.000 box 3 is left out; with 1155 at 3.000 the block explains
// the difference. Box 2 compares 1154 with 1016 in the same way.
void Box3En2(K k) {
  if (VaItem(k, 1155) != VaItem(k, 1017)) {
    PrintLegeRegel();
    NietNul(k, "Voordeel uit sparen en beleggen", 1017);
    NietNul(k, "Niet verrekende persoonsgebonden aftrek", 1022);
    PrintMinStreep(Kolom3);
    PrintBedragOfNihil("Box 3: belastbaar inkomen uit sparen en beleggen", Kolom3, VaItem(k, 1155));
    PrintTotaalStreep(Kolom3);
  }
  if (VaItem(k, 1154) != VaItem(k, 1016)) {
    PrintLegeRegel();
    Altijd(k, "Voordeel uit aanmerkelijk belang", 1016);
    NietNul(k, "Niet verrekende persoonsgebonden aftrek", 1186);
    NietNul(k, "Vrijgesteld inkomen", 1046);
    NietNul(k, "Verrekenbare verliezen aanmerkelijk belang", 1133);
    PrintMinStreep(Kolom3);
    PrintBedragOfNihil("Box 2: belastbaar inkomen uit aanmerkelijk belang", Kolom3, VaItem(k, 1154));
    PrintTotaalStreep(Kolom3);
  }
  // Does not depend on the two blocks above: a remaining deduction is printed even when neither
  // box is shown.
  if (VaItem(k, 1188) != 0) {
    PrintLegeRegel();
    Altijd(k, "Niet verrekende persoonsgebonden aftrek", 1188);
  }
}

void Belasting(K k) {
  PrintKop1("Belasting");
  Altijd(k, "Belasting box 1", 1143);
  NietNul(k, "Tariefsaanpassing grondslagverminderende posten", 1453);
  Min(k, "Atrek wegens afwijkend tarief", 1400);
  Altijd(k, "Premie volksverzekeringen", 1043);
  Min(k, "Aftrek elders belast box 1", 1141);
  Min(k, "Aftrek bronbelasting box 1", 1142);
  NietNul(k, "Belasting box 2", 1019);
  Min(k, "Aftrek elders belast box 2", 1157);
  NietNul(k, "Belasting box 3", 1020);
  Min(k, "Aftrek elders belast box 3", 1222);
  Min(k, "Aftrek bronbelasting box 3", 1221);
  PrintPlusStreep(Kolom3);
  // This total has no label and no closing line, because the column continues: the credits and the
  // amounts withheld follow below it in column 3.
  PrintBedragOpKolom(Kolom3, VaItem(k, 1021));
}

// The separate credits stand in column 2 and only their total, item 1177, enters column 3, where
// it is set against the tax of item 1021.
void Heffingskortingen(K k) {
  PrintBedragRegel("Algemene heffingskorting", Kolom2, Korting(kAlgemeen));
  // Unlike the other optional credits, this one also prints at zero, provided that items 1138 and
  // 1314 together are positive.
  if (Korting(kArbeid) > 0 || VaItem(k, 1138) + VaItem(k, 1314) > 0)
    PrintBedragRegel("Arbeidskorting", Kolom2, Korting(kArbeid));
  PrintBedragAlsNietNul("Ink. afh. combinatiekorting", Kolom2, Korting(kCombinatie));
  PrintBedragAlsNietNul("Ouderenkorting", Kolom2, Korting(kOuderen));
  PrintBedragAlsNietNul("Alleenstaande-ouderenkorting", Kolom2, Korting(kAlleenstaandeOuderen));
  PrintBedragAlsNietNul("Jonggehandicaptenkorting", Kolom2, Korting(kJonggehandicapten));
  PrintBedragAlsNietNul("Korting groene beleggingen", Kolom2, Korting(kGroen));
  Min(k, "Af i.v.m. te weinig verschuldigde belasting", 1179, Kolom2);
  PrintPlusStreep(Kolom2);
  // With an increase for the partner who earns least, the applicant's own credits get a subtotal
  // first and the increase is added below it. Without one, the single line under the credits leads
  // straight to the total.
  if (VaItem(k, 1047) != 0) {
    Altijd(k, "Totaal eigen heffingskortingen", 1178, Kolom2);
    NietNul(k, "Verhoging bij minstverdienende partner", 1047, Kolom2);
    PrintPlusStreep(Kolom2);
  }
  Altijd(k, "Totaal heffingskortingen", 1177);
  // The interim result is left out when it equals the final amount that Aanslag prints as item
  // 1044. With 5.000 due and 4.200 withheld, 1044 is 800 and both amounts are shown.
  if (VaItem(k, 1406) != VaItem(k, 1044)) {
    PrintMinStreep(Kolom3);
    Altijd(k, "Verschuldigde inkomensheffing", 1406);
  }
}

void Aanslag(K k) {
  NietNul(k, "Compensatieregeling België", 1111);
  NietNul(k, "Verschuldigde revisierente (+)", 1114);
  // The mode changes only the label; the amount is item 1129 in either case.
  const std::string loonheffing = LoonheffingModus(k) == 3 ? "Inhouding loonheffing"
                                                           : "Inhouding loonheffing (berekening door Belastingdienst)";
  NietNul(k, loonheffing, 1129);
  NietNul(k, "Inhouding loonheffing artiesten", 1083);
  NietNul(k, "Inhouding buitenlandse posten", 1187);
  NietNul(k, "Inhouding dividendbelasting", 1030);
  PrintMinStreep(Kolom3);
  Altijd(k, "Voorlopige aanslag/teruggaaf (-/-) inkomstenbelasting", 1044);
  PrintTotaalStreep(Kolom3);
}

void UitbetalingAlgemeneKorting(K k) {
  // Explains the payment only if the answer to 5020 is yes, credit was lost to too little tax
  // (1179) and the increase (1047) does not cover that loss. With 1179 at 900, an increase of 600
  // prints the block and one of 900 does not.
  if (!VaJa(k, 5020) || VaItem(k, 1179) <= 0 || VaItem(k, 1047) >= VaItem(k, 1179)) return;
  const int64_t algemeen = Korting(kAlgemeen);
  // Without a payable employment or combination credit there is nothing to add up, so the general
  // credit is shown only when the payable part is lower, for instance 1.500 of 2.000. Otherwise it
  // opens a sum that a plus line closes.
  if (VaItem(k, 1432) + VaItem(k, 1431) < 1) {
    if (VaItem(k, 1174) < algemeen) {
      PrintBedragRegel("Algemene heffingskorting", Kolom1, algemeen);
      PrintLegeRegel();
    }
  } else {
    PrintBedragRegel("Algemene heffingskorting", Kolom1, algemeen);
    if (VaItem(k, 1174) < algemeen) {
      PrintLegeRegel();
      Altijd(k, "Uitbetaalbare algemene heffingskorting", 1174, Kolom1);
    }
    NietNul(k, "Uitbetaalbare arbeidskorting", 1431, Kolom1);
    NietNul(k, "Uitbetaalbare combinatiekorting", 1432, Kolom1);
    PrintPlusStreep(Kolom1);
  }
  Altijd(k, "Toetsniveau heffingskorting voor verhoging", 1173, Kolom1);
  // The "Af:" lines print their amounts as positive; the label and the minus line below show that
  // they are subtracted.
  NietNul(k, "Af: eigen gerealiseerde heffingskorting", 1178, Kolom1);
  NietNul(k, "Af: i.v.m. geringe belasting partner", 1176, Kolom1);
  NietNul(k, "Af: i.v.m. aftrek elders belast", 1159, Kolom1);
  // When the increase equals the test level, nothing was taken off and the result line would only
  // repeat item 1173.
  if (VaItem(k, 1047) != VaItem(k, 1173)) {
    PrintMinStreep(Kolom1);
    Altijd(k, "Verhoging heffingskorting minstverdiener", 1047, Kolom1);
  }
  PrintLegeRegel();
  if (VaItem(k, 1176) > 0) {
    PrintLegeRegel();
    Altijd(k, "Belasting verschuldigd door partner", 1051, Kolom1);
  }
}

// The relief for income taxed abroad: A to F at column 2 (or 1), the result at column 3.
void Evenredigheid(K k) {
  // The lines show the factors, while the result is the stored item and is not worked out here.
  // With A 10.000, B 40.000 and C 8.000, the formula gives 2.000.
  if (VaItem(k, 1141) > 0) {
    PrintLegeRegel();
    Altijd(k, "A Totaal inkomen box 1 evenredigheidsmethode", 1218, Kolom2);
    Altijd(k, "B Noemerinkomen ", 1137, Kolom2);
    Altijd(k, "C Inkomstenbelasting", 1042, Kolom2);
    Altijd(k, "Aftrek elders belast box 1 evenredigheidsmethode: (A/B) X C", 1141);
  }
  // Shown only when the credit is limited. If 900 was withheld and (A/B) X C gives 600, then 600
  // is credited and the limit is explained; if all 900 is credited, there is no limit to explain.
  if (VaItem(k, 1142) > 0 && VaItem(k, 1142) < VaItem(k, 1120)) {
    PrintLegeRegel();
    Altijd(k, "Te verrekenen bronbelasting box 1", 1120, Kolom2);
    Altijd(k, "A Totaal inkomen met bronbelasting", 1219, Kolom2);
    Altijd(k, "B Noemerinkomen ", 1137, Kolom2);
    Altijd(k, "C Inkomstenbelasting", 1042, Kolom2);
    Altijd(k, "Aftrek elders belast maximaal (A/B) X C", 1142);
  }
  // Two steps: column 1 gives D, and D gives the relief. With A 50.000, B 200.000 and C 8.000, D
  // is 2.000; with E 8.000 and F 2.400 the relief is then 600.
  if (VaItem(k, 1222) > 0) {
    PrintLegeRegel();
    Altijd(k, "A Onroerende zaken in het buitenland", 1125, Kolom1);
    Altijd(k, "B Grondslag sparen en beleggen", 1293, Kolom1);
    Altijd(k, "C Voordeel sparen en beleggen", 1309, Kolom1);
    Altijd(k, "D Voordeel over elders belast bezit (A/B) X C", 1220, Kolom2);
    Altijd(k, "E Belastbaar inkomen box 3 (noemerinkomen) ", 1155, Kolom2);
    Altijd(k, "F Inkomstenbelasting", 1020, Kolom2);
    Altijd(k, "Aftrek elders belast onroerende zaken: (D/E) X F", 1222);
  }
  // Box 3 tests the tax withheld instead of the credit, so this block also appears when nothing at
  // all could be credited.
  if (VaItem(k, 1124) > 0 && VaItem(k, 1221) < VaItem(k, 1124)) {
    PrintLegeRegel();
    Altijd(k, "Te verrekenen bronbelasting box 3", 1124, Kolom2);
    Altijd(k, "A Totaal inkomen met bronbelasting", 1123, Kolom2);
    Altijd(k, "B Noemerinkomen ", 1155, Kolom2);
    Altijd(k, "C Inkomstenbelasting", 1020, Kolom2);
    Altijd(k, "Aftrek elders belast maximaal (A/B) X C", 1221);
  }
}

void ZvwAanslag(K k) {
  // Only an explicit "n" switches the income part off; an unanswered question leaves it on as long
  // as item 1140 is not zero.
  const bool inkomen = k.VaKeuze(5016) != "n" && VaItem(k, 1140) != 0;
  // An earlier provisional assessment is enough to print the section. The income lines are then
  // skipped, but the premium and its settlement still appear.
  if (!inkomen && VaItem(k, 1148) == 0) return;
  PrintBlok();
  PrintKop1("Berekening Zvw-aanslag 2022");
  const int64_t maximum = MaxBijdrageInkomenZvw();
  if (inkomen) {
    NietNul(k, "Winst uit onderneming", 1001, Kolom2);
    Min(k, "Premies afname oudedagsreserve (niet bij staking)", 1362, Kolom2);
    Min(k, "Premies afname oudedagsreserve i.v.m. stakingswinst", 1365, Kolom2);
    NietNul(k, "Buitenlands loon zonder Zvw", 1037, Kolom2);
    NietNul(k, "Buitenlands pensioen", 1006, Kolom2);
    NietNul(k, "Alimentatie", 1184, Kolom2);
    NietNul(k, "Inkomsten overige werkzaamheden", 1208, Kolom2);
    NietNul(k, "Periodieke uitkeringen", 1009, Kolom2);
    NietNul(k, "Vrijgestelde inkomsten internationale organisatie", 1265, Kolom2);
    if (VaItem(k, 1139) != 0) {
      PrintBedragAlsNietNul("Buitenlandse winst uit onderneming", Kolom2, Wereld(k, 0, 40));
      PrintBedragAlsNietNul("Buitenlands pensioen", Kolom2, Wereld(k, 0, 43));
      PrintBedragAlsNietNul("Buitenlandse afkoop lijfrenten", Kolom2, Wereld(k, 0, 44));
      PrintBedragAlsNietNul("Buitenlandse inkomsten overige werkzaamheden", Kolom2, Wereld(k, 0, 47));
      PrintBedragAlsNietNul("Buitenlandse periodieke uitkeringen", Kolom2, Wereld(k, 0, 50));
    }
    Min(k, "Als loon uitgekeerde winst", 1036, Kolom2);
    Min(k, "Winst als deelvisser ", 1310, Kolom2);
    Min(k, "Correctie tijdens Zvw-plicht", 1041, Kolom2);
    Min(k, "Vermindering buiten Zvw-plicht", 1038, Kolom2);
    PrintPlusStreep(Kolom2);
    Altijd(k, "Premie-inkomen Zvw", 1183);
    if (VaItem(k, 1035) != 0) {
      PrintBedragRegel("Maximum premiegrondslag 2022", Kolom2, maximum);
      Altijd(k, "Loon voor Zvw", 1035, Kolom2);
      PrintMinStreep(Kolom2);
    }
    // The wage uses up the maximum first. With a maximum of 60.000 and a wage of 45.000, 15.000
    // remains; a wage of 70.000 would give a negative amount and is held at 0.
    PrintBedragRegel("Maximaal premie-inkomen Zvw", Kolom3, std::max<int64_t>(0, maximum - VaItem(k, 1035)));
    PrintLegeRegel();
  }
  // Put together by hand because the rate and its base must follow the amount on the same line.
  // They are added only when there is a premium. The premium is item 1181, so changing
  // ZvwPercentage alters this text and not the amount; 5.5 percent over 20.000 belongs to a
  // premium of 1.100.
  std::string premie = LinksUitlijnen("Verschuldigde premie Zvw", Kolom2 - 1) + BedragVeld(VaItem(k, 1181));
  if (VaItem(k, 1181) != 0)
    premie += " (" + FloatNaarStr(2, DecimaalTeken, ZvwPercentage) + "% over € " + MetPunten(VaItem(k, 1182)) + ")";
  PrintRegel(premie);
  if (VaItem(k, 1148) != 0) {
    Altijd(k, "Reeds betaalde voorlopige aanslag premie Zvw", 1148, Kolom2);
    PrintMinStreep(Kolom2);
    Altijd(k, "Verschuldigde voorlopige aanslag premie Zvw", 1180, Kolom2);
  }
  PrintTotaalStreep(Kolom2);
}

void NietUitbetaald(K k) {
  // The warning is needed only when there is an increase to pay out and 5017 is not answered with
  // yes.
  if (VaItem(k, 1047) <= 0 || VaJa(k, 5017)) return;
  PrintLegeRegel();
  PrintRegel("*** Let op. Er is (nog) niet gekozen voor uitbetaling van de heffingskorting");
  Altijd(k, "Niet verzonden wordt: door partner verschuldigde IB/PV", 1051);
  PrintRegel("De heffingskorting wordt niet uitbetaald");
}

void Tariefsaanpassing(K k) {
  if (VaItem(k, 1453) <= 0) return;
  PrintBlok();
  PrintKop1("Tariefsaanpassing grondslagverminderende posten");
  NietNul(k, "In aftrek gebrachte hypotheekrente eigen woning", 1253, Kolom2);
  NietNul(k, "In aftrek gebrachte ondernemersaftrek", 1201, Kolom2);
  // A negative item is raised to zero, and a zero is not printed, so only a positive exemption
  // appears as a deduction. The next line follows the same rule.
  PrintBedragAlsNietNul("In aftrek gebrachte MKB-winstvrijstelling", Kolom2, std::max<int64_t>(0, VaItem(k, 1200)));
  PrintBedragAlsNietNul("In aftrek gebrachte terbeschikkingsvrijstelling", Kolom2,
                        std::max<int64_t>(0, VaItem(k, 1210)));
  NietNul(k, "In aftrek gebrachte persoonsgebonden aftrek", 1049, Kolom2);
  PrintPlusStreep(Kolom2);
  Altijd(k, "A Totaal grondslagverminderende posten", 1451, Kolom2);
  Altijd(k, "Belastbaar inkomen box 1", 1002, Kolom2);
  // The threshold is negated so that the column reads as income minus threshold. Income of 80.000
  // and a threshold of 70.000 give a B of 10.000; with an A of 12.000, C is the lower of the two,
  // 10.000.
  PrintBedragRegel("Grens waarboven tariefsaanpassing geldt", Kolom2, -VaItem(k, 1456));
  PrintPlusStreep(Kolom2);
  Altijd(k, "B Maximaal bedrag waarvoor tariefsaanpassing geldt", 1454, Kolom2);
  PrintLegeRegel();
  Altijd(k, "C Het minimum van deze bedragen (A en B)", 1455, Kolom2);
  std::string percentage;
  // The helper supplies the rate as text for the label, so no percentage is fixed here.
  TariefsaanpassingPercentageTekst(percentage);
  Altijd(k, "Tariefsaanpassing wegens grondslagverminderende posten (C x " + percentage + "%)", 1453);
}

}  // namespace

// The order matters for Belasting, Heffingskortingen and Aanslag: together they form one running
// calculation in column 3, from the tax to the final amount, and must stay adjacent. The sections
// after them explain amounts already used or add the Zvw assessment, and most print nothing when
// their items do not apply.
void PrintVaIbBerekening(const TKadConstView& k) {
  PrintKop1("Berekening inkomen en belasting");
  Box1(k);
  Box3En2(k);
  Belasting(k);
  Heffingskortingen(k);
  Aanslag(k);
  UitbetalingAlgemeneKorting(k);
  // For a foreign taxpayer only this explanation is dropped; the relief lines in Belasting do not
  // test for it.
  if (!IsBuitenlandsBelastingplichtig(k)) Evenredigheid(k);
  ZvwAanslag(k);
  NietUitbetaald(k);
  Tariefsaanpassing(k);
  PrintBlok();
}
