// Premium liability, premium records and the payroll-tax estimate on records
// built through their fields: distribution from the total, each row by itself
// with one row keeping its credit, part-year benefits and overrules after the
// AOW age, annuity buy-offs, and the notes beside the tables.
#include <gtest/gtest.h>

#include "platform/core/Checked.h"
#include "store/record/KadRecord.h"
#include "store/va/PremiesKortingen.h"
#include "store/va/VaIbLoonheffing.h"
#include "store/va/VaIbPremiePlicht.h"
#include "store/va/VaIbRekenVariabelen.h"
#include "store/va/VaJaarParameters.h"

namespace {

// The payroll-tax code works on two globals, the record Kad and the computed values in
// VaIbRekenVariabelen. Both are reset for every test, since notes or premium records left by
// another test would otherwise be read as current.
class VaIbLoonheffing : public ::testing::Test {
 protected:
  void SetUp() override {
    Kad = TKadRecord{};
    VaIbRekenVariabelen = TVaIbRekenVariabelen{};
    ZetVaJaarParameters();
    Leeftijd(40, 40);
  }
  static KadInt B(int32_t n) { return Kad.VaIbBedrag(n); }
  // The premium records are derived from the age items, so BepaalPremieDagen has to run after
  // every change of them; writing the items alone leaves the old days in place.
  static void Leeftijd(int32_t leeftijd, int32_t categorie) {
    B(1268) = leeftijd;
    B(1275) = categorie;
    B(1276) = 0;
    BepaalPremieDagen();
  }
  static TLoonRij Loon(int32_t r) { return {LoonTabel::Werkgevers, r}; }
  static TLoonRij Uitkering(int32_t r) { return {LoonTabel::Pensioenen, r}; }
  // The row is passed by value, yet the writes reach Kad because a row only refers to its place in
  // the record. The "X" column and the overrule are not reset here.
  static void Vul(TLoonRij rij, const std::string& naam, int32_t bedrag, int32_t maanden = 0) {
    rij.Naam() = naam;
    rij.Bedrag() = bedrag;
    rij.Maanden() = maanden;
  }
  // The credits a row of this labour income and income may take.
  static int32_t Kortingen(int32_t arbeid, int32_t inkomen) {
    // Reads the residence and country from Kad at the moment of the call, so tests must set those
    // first. The limited amount is an output too but is not used here.
    int32_t totaal = 0, begrensd = 0;
    BerekenKortingLoonregel(arbeid, inkomen, 0, totaal, begrensd);
    return totaal;
  }
};

// Anything other than "n" or "d" becomes "j" with the whole year. "n" drops its period, and "d"
// drops a period that covers the whole year because that is not a part of it. The same rules hold
// for both answers.
TEST_F(VaIbLoonheffing, LiabilityAnswersAndPeriods) {
  struct Geval {
    const char *antwoord, *periode, *antwoordNa, *periodeNa;
  } gevallen[] = {
      {"", "0107-3112", "j", "0101-3112"}, {"x", "", "j", "0101-3112"},         {"n", "0101-3006", "n", ""},
      {"d", "0101-3112", "d", ""},         {"d", "0107-3112", "d", "0107-3112"},
  };
  for (const Geval& g : gevallen) {
    Kad.VaKeuze(5015) = g.antwoord;
    Kad.Periode(1) = g.periode;
    Kad.VaKeuze(5016) = g.antwoord;
    Kad.Periode(2) = g.periode;
    NormaliseerPremiePlicht();
    EXPECT_EQ(Kad.VaKeuze(5015).Str(), g.antwoordNa) << g.antwoord;
    EXPECT_EQ(Kad.Periode(1).Str(), g.periodeNa) << g.antwoord;
    EXPECT_EQ(Kad.VaKeuze(5016).Str(), g.antwoordNa) << g.antwoord;
    EXPECT_EQ(Kad.Periode(2).Str(), g.periodeNa) << g.antwoord;
  }
}

TEST_F(VaIbLoonheffing, PremiumRecords) {
  Kad.VaKeuze(5015) = "d";
  Kad.Periode(1) = "0107-3112";
  Kad.VaKeuze(5016) = "j";
  Kad.Periode(2) = "0101-3112";
  Kad.Periode(3) = "0101-3006";
  B(1275) = 64;  // AOW age reached in October
  B(1276) = 10;
  // Needed because the age items were written directly and not through the helper.
  BepaalPremieDagen();
  const TPremieGegevens& p = VaIbRekenVariabelen.Premie;
  EXPECT_EQ(p.AowAnwCode, 2);
  EXPECT_EQ(p.WlzCode, 0);
  // The combined code takes over a value both codes share and becomes 2 as soon as they differ, as
  // the last four checks show.
  EXPECT_EQ(p.GecombineerdeCode, 2);
  EXPECT_EQ(p.AowAnwPeriode, "0107-3112");
  EXPECT_EQ(p.AowAnwDagen, 180);
  EXPECT_EQ(p.WlzDagen, 360);
  EXPECT_EQ(p.DienstplichtDagen, 179);  // 30 x 5 + 30 - 1
  EXPECT_EQ(p.AowAnwDagenVoorAow, 90);  // July to October
  // The second record is computed as if the client were liable for the whole year. It ignores the
  // answers and the service period but keeps the AOW month: January to October is 9 x 30 = 270
  // days.
  const TPremieGegevens& h = VaIbRekenVariabelen.PremieHeelJaar;
  EXPECT_EQ(h.GecombineerdeCode, 0);
  EXPECT_EQ(h.AowAnwDagen, 360);
  EXPECT_EQ(h.WlzDagen, 360);
  EXPECT_EQ(h.DienstplichtPeriode, "");
  EXPECT_EQ(h.DienstplichtDagen, 0);
  EXPECT_EQ(h.AowAnwDagenVoorAow, 270);

  EXPECT_EQ(MaakPremieGegevens(1, 1, "", "", "", 40, 0).GecombineerdeCode, 1);
  EXPECT_EQ(MaakPremieGegevens(1, 0, "", "", "", 40, 0).GecombineerdeCode, 2);
  EXPECT_EQ(MaakPremieGegevens(0, 2, "", "", "", 40, 0).GecombineerdeCode, 2);
  EXPECT_EQ(MaakPremieGegevens(0, 0, "", "", "", 40, 0).GecombineerdeCode, 0);
}

TEST_F(VaIbLoonheffing, DistributionFromTheTotal) {
  Vul(Loon(0), "Werkgever A", 30000);
  Vul(Loon(1), "Werkgever B", 10000);
  // A negative amount counts in the net total of 39,500 but not in the 40,000 over which the tax
  // is computed, and its row does not count as used.
  Vul(Loon(3), "", -500);
  VerdeelLoonheffing();
  EXPECT_EQ(B(1003), 39500);
  EXPECT_EQ(B(1373), 40000);
  EXPECT_EQ(B(1374), 2);
  EXPECT_EQ(B(1375), 1);  // an amount without a name
  EXPECT_EQ(Loon(3).NaamOntbreekt(), 1);
  EXPECT_EQ(Loon(3).Gebruikt(), 0);
  EXPECT_EQ(B(1385), 39500);

  const int32_t belasting = Box1BelastingEnPremie(40000, 40, 40, 0, 0);
  // 5,019 tax and 9,808 premiums, the same figures as for a single income of 40,000; splitting it
  // over two jobs makes no difference in this mode.
  EXPECT_EQ(belasting, 14827);
  EXPECT_EQ(B(1382), 5830);  // general credit 1,766 and labour credit 4,064
  EXPECT_EQ(B(1383), 5830);
  EXPECT_EQ(B(1370), Kortingen(0, 40000));
  // The shares are taken of the net 39,500. The first row gets 30,000 / 39,500 x 14,827 =
  // 11,261.01, truncated to 11,261.
  const long double a0 = 30000.0L / 39500, a1 = 10000.0L / 39500;
  EXPECT_EQ(Loon(0).LbPh(), platform::T32(a0 * belasting, 0.001L));
  EXPECT_EQ(Loon(1).LbPh(), platform::T32(a1 * belasting, 0.001L));
  EXPECT_EQ(Loon(0).Hk(), platform::T32(a0 * 5830, 0.001L));
  EXPECT_EQ(Loon(1).Hk(), platform::T32(a1 * 5830, 0.001L));
  EXPECT_EQ(Loon(0).Lh(), Loon(0).LbPh() - Loon(0).Hk());
  // The totals are added up from the rounded rows and not copied from the amounts that were
  // distributed, so table and totals agree.
  EXPECT_EQ(B(1372), Loon(0).LbPh() + Loon(1).LbPh());
  EXPECT_EQ(B(1371), Loon(0).Hk() + Loon(1).Hk());
  EXPECT_NE(B(1371), 5830);  // each share is truncated
  EXPECT_EQ(B(1384), B(1372));
  EXPECT_EQ(B(1129), B(1372) - B(1371));

  const TLoonheffingNotities& n = VaIbRekenVariabelen.Notities;
  // The texts are stored in a single-byte character set, hence the escapes. A hexadecimal escape
  // takes in every hex digit that follows, so it works here because "n" is not one; a letter from
  // a to f would need a split string.
  EXPECT_EQ(n.Dienstbetrekking, "(Bij meer dan \xE9\xE9n dienstbetrekking/uitkering na elkaar verdeling vanuit totaalbedrag)");
  EXPECT_EQ(n.Uitkering, "(Bij meer dan \xE9\xE9n uitkering/dienstbetrekking na elkaar verdeling vanuit totaalbedrag)");
  EXPECT_EQ(n.Voorspelling,
            "Loonheffing (LB+PH -/- heffingskorting) voorspelt berekening Belastingdienst (kan niet worden "
            "verzonden/zie F1-help)");
  EXPECT_EQ(n.Kolommen, "Kolommen \"Mnd\", \"X\" en \"overrule LH\" in deze situatie niet van toepassing. Zie F1-help");
}

// The first run computes each row by itself and fills all its columns; the second distributes from
// the total. A row that takes no part in the second run must still be written, or its old tax
// would stay visible beside totals that exclude it.
TEST_F(VaIbLoonheffing, RowsWithoutAmountLoseTheFiguresOfAnEarlierRun) {
  Vul(Loon(0), "Werkgever A", 30000);
  Vul(Loon(1), "Werkgever B", 10000);
  Kad.VaKeuze(5036) = "j";
  VerdeelLoonheffing();
  // Without a figure from the first run the zeros below would prove nothing, so the test stops
  // here if there is none.
  ASSERT_NE(Loon(1).LbPh(), 0);
  // The second job ends; the total is distributed again.
  Loon(1).Bedrag() = 0;
  Kad.VaKeuze(5036) = "n";
  VerdeelLoonheffing();
  EXPECT_EQ(Loon(1).LbPh(), 0);
  EXPECT_EQ(Loon(1).Hk(), 0);
  EXPECT_EQ(Loon(1).Lh(), 0);
  EXPECT_EQ(Loon(1).HkVoorSelectie(), 0);
  EXPECT_EQ(B(1372), Loon(0).LbPh());
  EXPECT_EQ(B(1371), Loon(0).Hk());
}

TEST_F(VaIbLoonheffing, EachRowByItselfBelowAowAge) {
  // The unnamed-row rules do not apply here; what matters is that month counts of 0 and 15 are
  // both replaced by 12 and stored in the record.
  Vul(Loon(0), "Werkgever A", 10000, 0);
  Vul(Loon(1), "Werkgever B", 30000, 15);
  Vul(Uitkering(0), "Uitkering", 5000);
  Kad.VaKeuze(5036) = "j";
  VerdeelLoonheffing();
  // Months 0 and above 12 become 12; the amount counts for the whole year.
  EXPECT_EQ(Loon(0).Maanden(), 12);
  EXPECT_EQ(Loon(1).Maanden(), 12);
  EXPECT_EQ(Loon(1).Jaarbedrag(), 30000);
  const int32_t belasting = Box1BelastingEnPremie(30000, 40, 40, 0, 0);
  EXPECT_EQ(Loon(1).LbPh(), belasting);
  // The credit can never exceed the tax of its own row.
  EXPECT_EQ(Loon(1).Hk(), std::min(Kortingen(30000, 30000), belasting));
  // Only the employment with the highest amount keeps its credit.
  EXPECT_EQ(Loon(0).Hk(), 0);
  // The credit before selection is kept beside the final one, so the table can still show what a
  // row would have had.
  EXPECT_EQ(Loon(0).HkVoorSelectie(), std::min(Kortingen(10000, 10000), Box1BelastingEnPremie(10000, 40, 40, 0, 0)));
  EXPECT_EQ(Uitkering(0).Hk(), 0);
  EXPECT_EQ(Uitkering(0).Lh(), Uitkering(0).LbPh());
  EXPECT_EQ(B(1371), Loon(1).Hk());
  EXPECT_EQ(VaIbRekenVariabelen.Notities.Dienstbetrekking,
            "Bij meer dan \xE9\xE9n dienstbetrekking/uitkering heffingskorting bij hoogste inkomen TA (of evt. VA)");

  // Without employments the benefit with the highest amount keeps it.
  Loon(0).Bedrag() = 0;
  // With the employments gone the selection moves to the benefits, and the old figures of the
  // employment rows are cleared.
  Loon(1).Bedrag() = 0;
  VerdeelLoonheffing();
  EXPECT_NE(Uitkering(0).Hk(), 0);
  EXPECT_EQ(Loon(0).Lh(), 0);
}

// The choice is now made on the credit and not on the amount, and over both tables together. The
// total of 28,000 stays below the limit for the elderly credit; above it the other mode applies.
TEST_F(VaIbLoonheffing, AfterAowAgeTheHighestCreditWins) {
  Leeftijd(70, 70);
  Vul(Loon(0), "Werkgever", 8000);
  Vul(Uitkering(0), "Pensioen", 20000);
  Kad.VaKeuze(5036) = "j";
  VerdeelLoonheffing();  // total 28,000: mode 2
  // Guards the scenario: if the benefit did not have the higher credit, the checks below would
  // test something else.
  ASSERT_GT(Uitkering(0).HkVoorSelectie(), Loon(0).HkVoorSelectie());
  EXPECT_EQ(Loon(0).Hk(), 0);
  EXPECT_EQ(Uitkering(0).Hk(), Uitkering(0).HkVoorSelectie());
  EXPECT_EQ(VaIbRekenVariabelen.Notities.Uitkering,
            "Bij meer dan \xE9\xE9n dienstbetrekking/uitkering: alleen hoogste heffingskorting (VA inc. TA)");
}

TEST_F(VaIbLoonheffing, PartYearBenefitAndOverruleAboveTheElderlyCreditLimit) {
  Leeftijd(70, 70);
  Vul(Loon(0), "Werkgever", 30000);
  Vul(Uitkering(0), "Pensioen", 20000, 6);
  Vul(Uitkering(1), "Lijfrente", 6000, 12);
  Vul(Uitkering(2), "Overrule", 4000);
  Kad.PensioenenKeuze(1) = "x";
  B(1443) = 1234;  // overrule of the third benefit row
  Kad.VaKeuze(5036) = "j";
  VerdeelLoonheffing();  // total 60,000 above 38,464: mode 3

  // An amount over 6 months is scaled to a year, 20,000 / 6 x 12 = 40,000, and tax and credit are
  // computed on that yearly amount.
  EXPECT_EQ(Uitkering(0).Jaarbedrag(), 40000);
  const int32_t g = Box1BelastingEnPremie(40000, 70, 70, 0, 0);
  // The yearly tax is first cut to a whole amount per month and then multiplied by the months. The
  // order matters: dropping the fraction after the multiplication could give a few more.
  EXPECT_EQ(Uitkering(0).LbPh(), platform::T32(g / 12.0L, 0.01L) * 6);
  const int32_t hk = std::min(platform::T32(Kortingen(0, 40000) / 12.0L, 0.01L) * 6, g);
  // The credit is limited twice, first by the tax of the whole year and then by the tax over the
  // months received.
  EXPECT_EQ(Uitkering(0).HkVoorSelectie(), std::min(hk, static_cast<int32_t>(Uitkering(0).LbPh())));
  EXPECT_EQ(Uitkering(0).Hk(), Uitkering(0).HkVoorSelectie());  // benefits keep their credit
  EXPECT_EQ(Uitkering(1).Hk(), 0);                               // "x": no credit
  // The "X" removes only the final credit; the figure before selection remains.
  EXPECT_NE(Uitkering(1).HkVoorSelectie(), 0);
  EXPECT_EQ(Uitkering(2).LbPh(), 1234);
  // An overrule replaces the computed tax and leaves no room for a credit, so the payroll tax
  // equals the amount entered.
  EXPECT_EQ(Uitkering(2).Hk(), 0);
  EXPECT_EQ(Uitkering(2).Lh(), 1234);

  const TLoonheffingNotities& n = VaIbRekenVariabelen.Notities;
  EXPECT_EQ(n.Dienstbetrekking, "Dubbele dienstbetrekking: Voorheffing vroegere arbeid wel verzendbaar (kies daar zelf)");
  EXPECT_EQ(n.Voorspelling,
            "Bij dubbele dienstbetrekking met totaal inkomen boven ouderenkortinggrens wordt LH (LB+PH minus HK) "
            "verzonden.");
  EXPECT_EQ(n.Uitkering, "Pas desgewenst aan (X=geen heffingskorting, of overrule LH in laatste kolom)");
  EXPECT_EQ(n.Kolommen, "");

  // An overrule on a row without an amount gives no payroll tax.
  Uitkering(2).Bedrag() = 0;
  VerdeelLoonheffing();
  EXPECT_EQ(Uitkering(2).LbPh(), 0);
  EXPECT_EQ(Uitkering(2).Lh(), 0);
}

// 52 % of 10,000 without any credit. A missing name is reported but does not stop the row from
// counting.
TEST_F(VaIbLoonheffing, AnnuityBuyOffsAtTheAnonymousRate) {
  Vul({LoonTabel::Afkooplijfrenten, 0}, "", 10000);
  // A negative buy-off is set to 0 in the record, whereas a negative wage stays and lowers its
  // total.
  Vul({LoonTabel::Afkooplijfrenten, 3}, "Verzekeraar", -50);
  Vul({LoonTabel::Afkooplijfrenten, 4}, "Vijfde rij", 9999);  // only four rows count
  VerdeelLoonheffing();
  TLoonRij eerste(LoonTabel::Afkooplijfrenten, 0), vierde(LoonTabel::Afkooplijfrenten, 3);
  EXPECT_EQ(eerste.LbPh(), 5200);
  EXPECT_EQ(eerste.Hk(), 0);
  EXPECT_EQ(eerste.Lh(), 5200);
  EXPECT_EQ(eerste.NaamOntbreekt(), 1);
  EXPECT_EQ(vierde.Bedrag(), 0);
  EXPECT_EQ(B(1272), 10000);
  EXPECT_EQ(B(1380), 5200);
  EXPECT_EQ(B(1379), 0);
  EXPECT_EQ(B(1381), 1);
  EXPECT_EQ(B(1384), 5200);
  EXPECT_EQ(B(1129), 5200);
}

TEST_F(VaIbLoonheffing, NonResidentCreditsOnlyForEuropeanCountries) {
  Kad.VaKeuze(5026) = "j";
  Kad.VaTekst50(2001) = "USA";
  // The country is changed between calls and not passed along, so each result belongs to the code
  // stored last.
  const int32_t elders = Kortingen(30000, 30000);  // only the premium parts
  Kad.VaTekst50(2001) = "DEU";
  const int32_t duitsland = Kortingen(30000, 30000);
  EXPECT_GT(duitsland, elders);
  Kad.VaTekst50(2001) = "GBR";
  // GBR is treated like a country outside Europe until 5057 is answered with "j".
  EXPECT_EQ(Kortingen(30000, 30000), elders);
  Kad.VaKeuze(5057) = "j";
  EXPECT_EQ(Kortingen(30000, 30000), duitsland);
}

TEST_F(VaIbLoonheffing, ComputingTwiceGivesTheSameBytes) {
  // The record is not emptied between the two answers, so the second round also starts from
  // figures the other mode left behind.
  for (const char* keuze : {"n", "j"}) {
    Leeftijd(70, 70);
    Vul(Loon(0), "Werkgever", 30000, 3);
    Vul(Loon(2), "", 5000);
    Vul(Uitkering(0), "Pensioen", 20000, 6);
    Vul({LoonTabel::Afkooplijfrenten, 1}, "Verzekeraar", 3000);
    Kad.VaKeuze(5036) = keuze;
    VerdeelLoonheffing();
    const TKadRecord eerste = Kad;
    VerdeelLoonheffing();
    EXPECT_TRUE(Kad == eerste) << keuze;
  }
}

}  // namespace

// Stands outside the unnamed namespace but can still use the fixture, because names in it are
// visible throughout the same source file.
TEST_F(VaIbLoonheffing, TheModeOfARecordAsItsRunSetIt) {
  const int32_t grens = OuderenkortingGrens();
  // Without "j" the mode is 0, whatever the age or total. With it, an age category below 64 gives
  // 1; from 64 on the total decides, and a total exactly on the limit still gives 2.
  const struct {
    const char* Keuze;
    int32_t Categorie, Totaal, Modus;
  } gevallen[] = {
      {"n", 70, grens + 1, 0}, {"", 70, grens + 1, 0}, {"j", 63, grens + 1, 1},
      {"j", 64, grens, 2},     {"j", 64, grens + 1, 3},
  };
  for (const auto& g : gevallen) {
    // A local record shows that the mode is derived from stored items alone, without a run and
    // without Kad.
    TKadRecord r;
    r.VaKeuze(5036) = g.Keuze;
    r.VaIbBedrag(1275) = g.Categorie;
    r.VaIbBedrag(1373) = g.Totaal;
    EXPECT_EQ(LoonheffingModus(r), g.Modus) << g.Keuze << " " << g.Categorie << " " << g.Totaal;
  }
  // The run itself uses the same mode: above the limit each benefit row keeps its credit.
  Leeftijd(70, 64);
  // The total in item 1373 is not set by hand this time; the run has to store it, after which the
  // same function must arrive at mode 3.
  Kad.VaKeuze(5036) = "j";
  Vul(Uitkering(0), "AOW", grens + 5000);
  VerdeelLoonheffing();
  EXPECT_EQ(LoonheffingModus(Kad), 3);
  EXPECT_EQ(VaIbRekenVariabelen.Notities.Dienstbetrekking,
            "Dubbele dienstbetrekking: Voorheffing vroegere arbeid wel verzendbaar (kies daar zelf)");
}
