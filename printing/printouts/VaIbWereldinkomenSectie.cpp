// The world-income sections of the full VA income-tax printout: the Dutch and
// world income of the applicant and a qualifying partner with the 90% test and
// the threshold income, and the world labour income the credits are based on.
#include "framework/core/StrTypes.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportRegels.h"
#include "printing/RapportStatus.h"
#include "printing/printouts/VaIbBlokken.h"
#include "printing/printouts/VaIbSecties.h"
#include "store/va/VaHulpfuncties.h"

namespace {

using K = const TKadConstView&;

// The person index that Wereld takes as its second argument. Samen is used here only to read the
// joint percentage.
constexpr int Aanvrager = 0, Partner = 1, Samen = 2;
// The share of Dutch income in the world income, in whole percents.
constexpr int AandeelNederland = 106;

// A line of the person table: the Dutch part k and the world part k + 80
// (both columns `k` when `beide`).
struct TPersoonRegel {
  const char* Label;
  int K;
  bool Beide;
};

// Item a is the amount taxed in the Netherlands and b the world amount. In most rows b is a + 80,
// but the pairs are written out because some rows differ.
void TweeBedragen(K k, int p, const std::string& label, int a, int b) {
  PrintTweeBedragenAlsNietNul(label, Kolom2, Wereld(k, p, a), Wereld(k, p, b));
}

// For rows that have an amount on one side only: the caller picks Kolom2 for the Dutch side or
// Kolom3 for the world side.
void Enkel(K k, int p, const std::string& label, int kolom, int w) {
  PrintBedragAlsNietNul(label, kolom, Wereld(k, p, w));
}

void Procent(const std::string& label, int kolom, int64_t procent) {
  PrintLabelWaarde(label, IntNaarStr(procent) + "% ", kolom);
}

// Explains the savings line of PersoonTabel for the same person, from assets and debts down to the
// benefit. The amounts come from the record; the rules between them only show how they relate.
void SparenEnBeleggen(K k, int p) {
  PrintBlok();
  PrintKop1("Berekening voordeel sparen en beleggen t.b.v. 90% berekening");
  TweeBedragen(k, p, "Bezittingen", 36, 116);
  TweeBedragen(k, p, "Schulden", 37, 117);
  TweeBedragen(k, p, "Drempel schulden", 38, 118);
  PrintTweeMinStrepen(Kolom2, Kolom3);
  TweeBedragen(k, p, "Rendementsgrondslag", 24, 104);
  TweeBedragen(k, p, "Heffingvrij vermogen", 32, 112);
  PrintTweeMinStrepen(Kolom2, Kolom3);
  PrintTweeBedragen("Grondslag sparen en beleggen", Kolom2, Wereld(k, p, 23), Wereld(k, p, 103));
  PrintLegeRegel();
  // The Dutch side shows item 34, the benefit before the correction for a sale, while the world
  // side shows 94, the same item as in PersoonTabel. The corrected Dutch benefit is item 14.
  TweeBedragen(k, p, "Voordeel sparen en beleggen hierover ", 34, 94);
  // The correction lines appear only for a foreign taxpayer with a correction amount above 0.
  if (IsBuitenlandsBelastingplichtig(k) && Wereld(k, p, 33) > 0) {
    Enkel(k, p, "Correctie bezit wegens verkoop", Kolom1, 33);
    // The label spells out the formula and the amount is item 35 as stored. With 34 at 1000, 33 at
    // 20000, 36 at 120000 and 37 at 20000, the label shows 1000 x 20000 / 100000, which comes to
    // 200. No division takes place here, so equal assets and debts cannot cause a division by
    // zero.
    PrintBedragRegel("Vermindering voordeel  (" + MetPunten(Wereld(k, p, 34)) + " x " + MetPunten(Wereld(k, p, 33)) +
                         " / " + MetPunten(Wereld(k, p, 36) - Wereld(k, p, 37)) + ")",
                     Kolom2, Wereld(k, p, 35));
    PrintBedragRegel("Voordeel sparen en beleggen na correctie", Kolom2, Wereld(k, p, 14));
  }
}

// Serves applicant and partner alike: p selects whose figures are read, while the item numbers
// stay the same. The total line shows items 25 and 105 and does not add up the rows, so a row
// added here leaves the total as it is.
void PersoonTabel(K k, int p) {
  TweeBedragen(k, p, "Winst uit onderneming", 0, 80);
  // The same item fills both columns, because wages from abroad have a row of their own further
  // down (item 41). The pension row with item 3 works the same way, with item 43 for the foreign
  // part.
  TweeBedragen(k, p, "Loon en ziektewetuitkeringen", 1, 1);
  TweeBedragen(k, p, "Fooien en andere inkomsten", 2, 82);
  TweeBedragen(k, p, "AOW, pensioen en andere uitkeringen", 3, 3);
  TweeBedragen(k, p, "Afkoopsommen lijfrente", 4, 84);
  // First half of a label spread over two lines; it tests the same item 85 as the next row, so the
  // two halves appear or disappear together.
  if (Wereld(k, p, 85) != 0) PrintRegel("Vrijgestelde inkomsten als werknemer");
  Enkel(k, p, "bij een internationale organisatie ", Kolom3, 85);
  Enkel(k, p, "Vrijgesteld pensioen van de EU ", Kolom3, 86);
  Enkel(k, p, "Loon uit buitenland, tegenwoordige arbeid", Kolom3, 41);
  Enkel(k, p, "Pensioen e.d. uit buitenland", Kolom3, 43);
  TweeBedragen(k, p, "Resultaat uit overige werk", 7, 87);
  TweeBedragen(k, p, "Beschikbaar gestelde bezittingen", 8, 88);
  Enkel(k, p, "Partneralimentatie en afkoopsommen daarvan", Kolom3, 89);
  TweeBedragen(k, p, "Periodieke uitkeringen en afkoopsommen", 10, 90);
  TweeBedragen(k, p, "Belast deel uitkeringen BHw-kap.verzekeringen", 11, 91);
  TweeBedragen(k, p, "Voordeel uit aanmerkelijk belang", 13, 93);
  TweeBedragen(k, p, "Voordeel sparen en beleggen", 14, 94);
  TweeBedragen(k, p, "Reisaftrek openbaar vervoer (-/-)", 12, 92);
  // Deductions for income taxed elsewhere touch only the Dutch column, so these two rows have no
  // world amount.
  Enkel(k, p, "Aftrek elders belast box 1 (-/-)", Kolom2, 21);
  Enkel(k, p, "Aftrek elders belast box 2 (-/-)", Kolom2, 22);
  PrintTweePlusStrepen(Kolom2, Kolom3);
  PrintTweeBedragen("Totaal inkomen", Kolom2, Wereld(k, p, 25), Wereld(k, p, 105));
  PrintLegeRegel();
  // The percentage matters only for the 90% test, so it is left out unless 5030 is answered yes.
  if (VaJa(k, 5030))
    Procent("Aandeel Nederlands inkomen van Wereldinkomen", Kolom2, Wereld(k, p, AandeelNederland));
  // The savings calculation follows only when the Dutch and world bases together are above 0.
  if (Wereld(k, p, 24) + Wereld(k, p, 104) > 0) SparenEnBeleggen(k, p);
}

// The question runs over three lines. The caller supplies the first, which names the person
// concerned; the other two are shared, and the answer stands on the last.
void PensioenVraag(K k, const std::string& eersteRegel, int keuze) {
  PrintLegeRegel();
  PrintRegel(eersteRegel);
  PrintRegel("of een soortgelijke uitkering? En is er in het woonland wegens geringe");
  PrintLabelTekst("hoogte van het inkomen geen inkomstenbelasting verschuldigd?", JaNee(k.VaKeuze(keuze)), Kolom3);
}

// An amount of a person's record at column 3, negated with `min`.
void Drempel(K k, int p, const std::string& label, int w, bool min = false) {
  // Deductions are shown in two ways: a label with "(-/-)" goes with the amount as stored, and a
  // label without it relies on `min` to print the amount as negative. Using both on one line would
  // mark the deduction twice.
  PrintBedragAlsNietNul(label, Kolom3, min ? -Wereld(k, p, w) : Wereld(k, p, w));
}

void DrempelAanvrager(K k) {
  PrintKop1("Berekening drempelinkomen");
  const bool belgie = VaJa(k, 5031);
  const int p = Aanvrager;
  // With 5031 answered yes, the foreign home, pension-provision and personal deductions join the
  // calculation: three lines here and one more below the threshold income.
  if (belgie) {
    Drempel(k, p, "Saldo inkomsten eigen woning buiten Nederland", 58);
    Drempel(k, p, "Aftrek vanwege geen of kleine eigenwoningschuld buiten NLD ", 59, true);
    Drempel(k, p, "Uitgaven inkomensvoorzieningen", 57, true);
  }
  Drempel(k, p, "Wereldinkomen voor factorberekening", 105);
  Drempel(k, p, "Negatieve persoonsgebonden aftrek", 15);
  Drempel(k, p, "Afkoop lijfrente of andere negatieve inkomensvoorzieningen", 16);
  Drempel(k, p, "Uitgaven inkomensvoorzieningen  (-/-)", 17);
  Drempel(k, p, "Saldo inkomsten eigen woning", 18);
  Drempel(k, p, "Aftrek vanwege geen of kleine eigenwoningschuld (-/-)", 19);
  PrintPlusStreep(Kolom3);
  PrintBedragRegel("Drempelinkomen", Kolom3, Wereld(k, p, 108));
  if (belgie) Drempel(k, p, "Persoonsgebonden aftrek buiten Nederland", 69, true);
  Drempel(k, p, "Persoonsgebonden aftrek", 29, true);
  PrintBedragRegel("Verzamelinkomen", Kolom3, Wereld(k, p, 110));
  PrintBlok();
}

// The partner's version of DrempelAanvrager. The items lie 80 higher (95 to 99 for 15 to 19, and
// 109 for 29), except for 105, 108 and 110, which are the same for both persons. The extra lines
// for 5031 do not occur here.
void DrempelPartner(K k) {
  PrintKop1("Berekening drempelinkomen van uw partner");
  const int p = Partner;
  PrintBedragRegel("Wereldinkomen voor factorberekening", Kolom3, Wereld(k, p, 105));
  Drempel(k, p, "Negatieve persoonsgebonden aftrek", 95);
  Drempel(k, p, "Afkoop lijfrente of andere negatieve inkomensvoorzieningen", 96);
  Drempel(k, p, "Uitgaven inkomensvoorzieningen  (-/-)", 97);
  Drempel(k, p, "Saldo inkomsten eigen woning", 98);
  Drempel(k, p, "Aftrek vanwege geen of kleine eigenwoningschuld (-/-)", 99);
  PrintPlusStreep(Kolom3);
  PrintBedragRegel("Drempelinkomen", Kolom3, Wereld(k, p, 108));
  Drempel(k, p, "Persoonsgebonden aftrek", 109, true);
  PrintBedragRegel("Verzamelinkomen", Kolom3, Wereld(k, p, 110));
  PrintBlok();
}

}  // namespace

void PrintVaIbWereldinkomen(const TKadConstView& k) {
  const bool kwalificerend = VaJa(k, 5030);
  const bool metPartner = IsKwalificerendMetPartner(k);
  PrintKop1("Opgaaf inkomsten in Nederland en het wereldinkomen");
  if (kwalificerend) PrintRegel("Berekening 90% of meer in Nederland onderworpen aan inkomstenbelasting");
  PrintLabelTweeWaarden("Uw inkomsten", "Belast in", Kolom2, "Nederland");
  PrintLabelTweeWaarden("", "Nederland", Kolom2, "en elders");
  PersoonTabel(k, Aanvrager);
  if (metPartner) {
    PrintLegeRegel();
    PrintLabelTweeWaarden("De inkomsten van uw partner", "Belast in", Kolom2, "Nederland");
    PrintLabelTweeWaarden("----------------------------------------", "Nederland", Kolom2, "en elders");
    PersoonTabel(k, Partner);
    PrintLegeRegel();
    Procent("Gezamenlijk aandeel Nederlands inkomen van Wereldinkomen", Kolom3, Wereld(k, Samen, AandeelNederland));
  }
  if (kwalificerend) {
    // The answer to 5006 is also used below: a yes brings in the threshold calculation even when
    // the shares stay under 90%.
    PensioenVraag(k, "Bestaat uw Nederlands inkomen uitsluitend uit een pensioen, lijfrente", 5006);
    if (metPartner)
      PensioenVraag(k, "Bestaat het Nederlands inkomen van uw partner uitsluitend uit een pensioen, lijfrente", 5007);
  }
  PrintBlok();
  const int64_t samen = Wereld(k, Samen, AandeelNederland);
  // The threshold calculation is skipped only if every ground for it fails: own share under 90, no
  // partner or a joint share under 90, and no yes to 5006 or 5031. With an own share of 70 and a
  // joint share of 92 it is printed.
  const bool geenDrempel = Wereld(k, Aanvrager, AandeelNederland) < 90 && (k.PartnerKeuze() == 0 || samen < 90) &&
                           !VaJa(k, 5006) && !VaJa(k, 5031);
  if (geenDrempel) return;
  DrempelAanvrager(k);
  // The shares are whole percents, so above 89 means 90 or more. With an own share of 95 and a
  // joint share of 80, only the applicant's calculation is printed.
  if (metPartner && samen > 89) DrempelPartner(k);
}

// Components stand in Kolom2 and subtotals in Kolom3, first for the Netherlands and then for
// abroad. The two wage lines are printed even at 0, so neither block is left without a component.
// Only the applicant's figures are used.
void PrintVaIbWereldarbeidsinkomen(const TKadConstView& k) {
  PrintKop1("Wereldarbeidsinkomen als grondslag voor heffingskortingen");
  PrintBedragRegel("Inkomsten uit loondienst uit Nederland", Kolom2, VaItem(k, 1003));
  PrintBedragAlsNietNul("Fooien en andere inkomsten", Kolom2, VaItem(k, 1057));
  PrintBedragAlsNietNul("Winst uit onderneming", Kolom2, VaItem(k, 1193));
  PrintBedragAlsNietNul("Resultaat uit overig werk", Kolom2, VaItem(k, 1208));
  PrintPlusStreep(Kolom2);
  PrintBedragRegel("Arbeidsinkomen in Nederland", Kolom3, VaItem(k, 1138));
  // Items 41 and 45 are combined in one line here, whereas PersoonTabel shows 41 alone.
  PrintBedragRegel("Inkomsten uit loondienst buiten Nederland", Kolom2,
                   Wereld(k, Aanvrager, 41) + Wereld(k, Aanvrager, 45));
  Enkel(k, Aanvrager, "Fooien en andere inkomsten buiten Nederland", Kolom2, 42);
  Enkel(k, Aanvrager, "Winst uit onderneming buiten Nederland", Kolom2, 40);
  Enkel(k, Aanvrager, "Resultaat uit overig werk", Kolom2, 47);
  PrintPlusStreep(Kolom2);
  PrintBedragRegel("Arbeidsinkomen buiten Nederland", Kolom3, VaItem(k, 1314));
  PrintPlusStreep(Kolom3);
  // The final figure is added up here from the two stored subtotals: 30000 from the Netherlands
  // and 5000 from abroad give 35000.
  PrintBedragRegel("Wereldarbeidsinkomen ", Kolom3, VaItem(k, 1138) + VaItem(k, 1314));
  PrintBlok();
}
