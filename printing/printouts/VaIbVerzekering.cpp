// The insurance sections of the full VA income-tax printout: liability for
// the national insurances and the Zvw, the income under the Zvw, and the
// premium income of a non-resident.
#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportRegels.h"
#include "printing/RapportStatus.h"
#include "printing/Velden.h"
#include "printing/printouts/VaIbBlokken.h"
#include "printing/printouts/VaIbSecties.h"
#include "store/va/VaJaarParameters.h"

namespace {

using K = const TKadConstView&;

// The labels of the premium-income items 1321 to 1337.
constexpr int EerstePremieItem = 1321;
// The position in the array is the only link to an item: entry 0 belongs to 1321 and entry 16 to
// 1337, so item 1333 finds "Saldo inkomsten eigen woning" at index 12. A label inserted or removed
// in the middle shifts the text of every later item.
constexpr const char* PremieLabels[] = {
    "Winst",
    "Loon en ziektewetuitkering in NLD",
    "Pensioen en uitkeringen in NLD",
    "Loon en dergelijke buiten NLD",
    "Pensioen en uitkeringen buiten NLD",
    "Inkomsten uit overig werk",
    "Alimentatie",
    "Periodieke uitkeringen",
    "Ter beschikkingstelling",
    "Uitkering BHW-kapitaalverzekering",
    "Terugontvangen bedragen",
    "Afkoop lijfrente enz.",
    "Saldo inkomsten eigen woning",
    "Betaalde premies inkomensvoorz",
    "Reisaftrek openbaar vervoer",
    "Aftrek geen/kleine woningschuld",
    "Persoonsgebonden aftrek",
};

void NietNul(K k, const std::string& label, int item) { PrintBedragAlsNietNul(label, Kolom3, VaItem(k, item)); }

// Both bounds are inclusive and unchecked. They must stay within 1321 to 1337, because the item
// number minus EerstePremieItem indexes PremieLabels directly.
void PremieItems(K k, int van, int tot) {
  for (int n = van; n <= tot; ++n) NietNul(k, PremieLabels[n - EerstePremieItem], n);
}

// "Ja " when the answer is "n" (not insured all year), the period when it is "d".
void NietVerzekerd(K k, const std::string& vraag, int keuze, const std::string& periodeLabel, int periode) {
  // The question line is printed for every answer. An empty answer is treated like any other that
  // is not "n", and only "d" adds the second line.
  PrintLabelTekst(vraag, JaNeeTekst(k.VaKeuze(keuze) == "n"), Kolom3);
  if (k.VaKeuze(keuze) == "d") PrintLabelTekst(periodeLabel, PeriodeTekst(k.Periode(periode)), Kolom3);
}

}  // namespace

// The two insurance questions stand apart, each with its own answer and period: 5015 goes with
// period 1 and 5016 with period 2. A client can therefore show a part-year period for one and none
// for the other.
void PrintVaIbVolksverzekeringen(const TKadConstView& k) {
  PrintKop1(MetJaar("Verzekerd voor volksverzekeringen en Zorgverzekeringswet in "));
  NietVerzekerd(k, "Heel 2022 niet verzekerd voor AOW en Anw?", 5015,
                "Periode AOW/Anw-verzekering bij deel jaar verzekerd", 1);
  NietVerzekerd(k, "Heel 2022 niet verzekerd voor Wlz en Zvw?", 5016,
                "Periode Wlz/Zvw-verzekering bij deel jaar verzekerd", 2);
  NietNul(k, "Correctie premie-inkomen (tijdens premieplicht)", 1032);
  NietNul(k, "Vermindering premie-inkomen (buiten periode premieplicht)", 1033);
  NietNul(k, "Vrijgesteld inkomen en pensioen waarover PH en Zvw is verschuldigd", 1265);
  PrintBlok();
}

void PrintVaIbZvwInkomsten(const TKadConstView& k) {
  PrintKop1(MetJaar("Inkomsten die onder de Zorgverzekering vallen in "));
  // The limit in the question comes from MaxBijdrageInkomenZvw, so the printed text follows the
  // parameter without a change here.
  PrintLabelTekst("Is het totale loon Zorgverzekeringswet hoger dan " + ValutaTeken(ValutaCode) +
                      IntMetPunten(MaxBijdrageInkomenZvw(), 7) + " ?",
                  JaNee(k.VaKeuze(5012)), Kolom3);
  // Only an explicit "j" drops the detail lines; an unanswered question prints them just as "n"
  // does.
  if (k.VaKeuze(5012) != "j") {
    const std::string militair = k.Periode(3);
    if (!militair.empty()) PrintLabelTekst("Periode militair", PeriodeTekst(militair), Kolom3);
    NietNul(k, "In de winst begrepen loon Zvw", 1036);
    NietNul(k, "Winst als deelvisser", 1310);
    NietNul(k, "Omzetting FOR in lijfrente (niet staking)", 1362);
    NietNul(k, "Omzetting FOR in lijfrente (ivm staking)", 1365);
    NietNul(k, "Buitenlands loon zonder Zvw-inhouding", 1037);
    NietNul(k, "Correctie bijdrage-inkomen (tijdens Zvw-plicht)", 1041);
    NietNul(k, "Vermindering bijdrage-inkomen (buiten periode Zvw-plicht)", 1038);
  }
  PrintBlok();
}

// The totals 1340, 1338 and 1040 are read from the record, not added up from the lines above them,
// so a new item line here does not change a total.
void PrintVaIbPremieInkomen(const TKadConstView& k) {
  PrintKop1(MetJaar("Premieplichtig voor Nederlandse volksverzekeringen in "));
  PremieItems(k, 1321, 1333);
  PrintPlusStreep(Kolom3);
  PrintBedragOpKolom(Kolom3, VaItem(k, 1340));
  PrintLegeRegel();
  // The deduction total decides on the whole block. With 1340 at 30000 and 1338 at 2000, the
  // deductions and a recap of 30000 and 2000 come before the premium income; with 1338 at 0, item
  // 1040 follows the income total directly.
  if (VaItem(k, 1338) != 0) {
    PremieItems(k, 1334, 1337);
    PrintPlusStreep(Kolom3);
    PrintBedragOpKolom(Kolom3, VaItem(k, 1338));
    PrintLegeRegel();
    PrintBedragRegel("Inkomsten ", Kolom3, VaItem(k, 1340));
    PrintBedragRegel("Aftrek", Kolom3, VaItem(k, 1338));
    PrintMinStreep(Kolom3);
  }
  PrintBedragRegel("Premie-inkomen", Kolom3, VaItem(k, 1040));
  // This amount stands in Kolom2, apart from the Kolom3 figures, because it is no part of the
  // premium-income sum.
  if (VaItem(k, 1039) != 0) {
    PrintLegeRegel();
    PrintBedragRegel("In te houden loonheffing (nog niet eerder vermeld)", Kolom2, VaItem(k, 1039));
  }
  PrintBlok();
}
