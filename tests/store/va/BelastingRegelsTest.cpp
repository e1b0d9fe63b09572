/*
 * Checks tax-rule calculations against worked figures: investment deductions, tonnage profit,
 * corporate tax and table lookups. Most cases call a function with plain numbers and look on both
 * sides of a limit, where rounding or an off-by-one would show. Some results come back through
 * reference arguments, so those are read right after the call that fills them. The year figures
 * and the corporate-tax limits are shared globals, which the tests set through their own init
 * calls before checking them.
 */
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"

#include "framework/core/Datum.h"
#include "store/va/FiscParameters.h"
#include "store/va/Investeringsaftrek.h"
#include "store/allowances/StaffelTabellen.h"
#include "store/va/TonnageWinst.h"
#include "store/va/VpbTarieven.h"

TEST(Investeringsaftrek, KiaScales) {
  // Amounts sit in pairs around each edge: 2400 gives nothing and 2401 gives 673, since 28 % is
  // 672.28 and rounds up. The two years share the rising part, then differ in their plateau, 16307
  // against 16568, and in where the deduction ends.
  struct { int bedrag, kia2020, kia2021; } gevallen[] = {
      {2400, 0, 0},          {2401, 673, 673},       {10000, 2800, 2800},
      {58238, 16307, 16307}, {59170, 16307, 16568},  {80000, 16307, 16568},
      {107848, 16307, 16568}, {200000, 9341, 9732},  {323544, 1, 392},
      {323545, 0, 392},        {328721, 0, 1},         {328722, 0, 0},
  };
  for (auto& g : gevallen) {
    EXPECT_EQ(KiaBedrag2020(g.bedrag), g.kia2020) << g.bedrag;
    EXPECT_EQ(KiaBedrag2021(g.bedrag), g.kia2021) << g.bedrag;
  }
  EXPECT_FALSE(BovenKiaDrempel(2400));
  EXPECT_TRUE(BovenKiaDrempel(2401));
  EXPECT_EQ(KiaPercentage2021(2400), 0.0L);
  // Exactly 28, although the rounded amount 16568 / 59170 would give slightly more: the percentage
  // here is not derived from the rounded deduction.
  EXPECT_EQ(KiaPercentage2021(59170), 28.0L);
  // On the plateau the amount is fixed, so the percentage falls as the investment grows: 16568 /
  // 80000 is 20.71 %.
  EXPECT_NEAR(static_cast<double>(KiaPercentage2021(80000)), 16568.0 / 80000 * 100, 1e-12);
  EXPECT_EQ(KiaPercentage2020(400000), 0.0L);
}

TEST(Investeringsaftrek, MinimumsPercentagesAndReportNumbers) {
  EXPECT_TRUE(VoldoetAanMinimumInvestering(0, 450, false));
  // For kind 0 the flag does not lift the minimum of 450; for kind 1 it does lift the 2500, even
  // at an amount of 0. Kind 2 is refused whatever the amount.
  EXPECT_FALSE(VoldoetAanMinimumInvestering(0, 449, true));
  EXPECT_TRUE(VoldoetAanMinimumInvestering(1, 2500, false));
  EXPECT_TRUE(VoldoetAanMinimumInvestering(1, 0, true));
  EXPECT_FALSE(VoldoetAanMinimumInvestering(1, 2499, false));
  EXPECT_FALSE(VoldoetAanMinimumInvestering(2, 100000, true));
  EXPECT_EQ(EiaPercentage(true), 45.5L);
  EXPECT_EQ(EiaPercentage(false), 0.0L);
  EXPECT_EQ(MiaPercentage("1", true), 36.0L);
  EXPECT_EQ(MiaPercentage("2", true), 27.0L);
  EXPECT_EQ(MiaPercentage("3", true), 13.5L);
  EXPECT_EQ(MiaPercentage("1", false), 0.0L);
  // The result is true for a wrong number. A right one is the given capital letter followed by
  // nine digits.
  EXPECT_FALSE(IsOngeldigMeldingsnummer("E123456789", 'E'));
  EXPECT_TRUE(IsOngeldigMeldingsnummer("M123456789", 'E'));
  EXPECT_TRUE(IsOngeldigMeldingsnummer("E12345678", 'E'));
  EXPECT_TRUE(IsOngeldigMeldingsnummer("E12345678X", 'E'));
  EXPECT_TRUE(IsOngeldigMeldingsnummer("e123456789", 'E'));
  EXPECT_EQ(PromilleOmhoog(1000), 7);
  // 7 per mille of 1001 is 7.007, and any fraction goes up to 8.
  EXPECT_EQ(PromilleOmhoog(1001), 8);
  EXPECT_EQ(PromilleOmhoog(-50), 0);
}

TEST(TonnageWinst, BandsAndDays) {
  // Starting at -1 shows that the call writes both outputs.
  int32_t dagBedrag = -1, dagen = -1;
  // 60,000 net tons: 908 + 9 x 681 + 15 x 454 + 25 x 227 + 10 x 227 cents a day.
  EXPECT_EQ(TonnageWinst("", 60000, "0101-3112", dagBedrag, dagen), 365 * 21792 / 100);
  EXPECT_EQ(dagBedrag, 908 + 6129 + 6810 + 5675 + 2270);
  EXPECT_EQ(dagen, 365);
  TonnageWinst("x", 60000, "0101-3112", dagBedrag, dagen);
  // With "x" the last 10,000 tons count for 500 cents a day instead of 2,270; the lower bands stay
  // the same.
  EXPECT_EQ(dagBedrag, 908 + 6129 + 6810 + 5675 + 500);
  // Half of the first 1,000 tons costs half of 908, so 454 cents; 28 days give 12712 cents, cut to
  // 127 whole euros.
  EXPECT_EQ(TonnageWinst("", 500, "0102-2802", dagBedrag, dagen), 28 * 454 / 100);
  EXPECT_EQ(dagBedrag, 454);
  EXPECT_EQ(TonnageWinst("", 500, "", dagBedrag, dagen), 0);
  // Both outputs are reset, so nothing of the previous call's 454 and 28 remains.
  EXPECT_EQ(dagBedrag, 0);
  EXPECT_EQ(dagen, 0);
}

TEST(VpbTarieven, BracketsAndTax) {
  ZetVpbSchijfgrenzen();
  EXPECT_EQ(VpbSchijfgrenzen, (std::array<int32_t, 3>{245000, 395000, 395000}));
  // 15 % of the first 395,000 is 59,250 and 25.8 % of the other 105,000 is 27,090.
  EXPECT_EQ(VpbBelasting2022(500000), 59250 + 27090);
  EXPECT_EQ(VpbBelasting2023(500000), 86340);
  EXPECT_EQ(VpbBelasting2021(500000), 36750 + 63750);
  EXPECT_EQ(VpbBelasting2021(-10), 0);
  EXPECT_EQ(VpbBelasting2022(-10), 0);
  EXPECT_EQ(VpbBelasting2022(100), 15);
  long double s1, b1, s2, b2;
  long double totaal = VpbBelastingSchijven(500000, s1, b1, s2, b2);
  EXPECT_EQ(s1, 395000.0L);
  EXPECT_EQ(s2, 105000.0L);
  EXPECT_NEAR(static_cast<double>(b1), 59250.0, 1e-9);
  EXPECT_NEAR(static_cast<double>(b2), 27090.0, 1e-9);
  // The total carries 0.0001 on top of b1 + b2; the tolerance of 1e-9 is tight enough to notice if
  // that margin disappears.
  EXPECT_NEAR(static_cast<double>(totaal), 86340.0001, 1e-9);
  EXPECT_NEAR(static_cast<double>(VpbBelastingJaar(100000)), 15000.0001, 1e-9);
}

TEST(VpbTarieven, SmallComputations) {
  EXPECT_EQ(ZevenProcent(100), 7);
  EXPECT_EQ(ZevenProcent(-100), 0);
  EXPECT_EQ(ZevenProcent(50), 4);  // 3.5 rounds up
  EXPECT_EQ(VijfentwintigProcent(10), 3);
  EXPECT_EQ(VijftienProcentBegrensd(1000, 10000), 1000);
  // The result is the smaller of the amount and 15 % of the second argument, here 1500.
  EXPECT_EQ(VijftienProcentBegrensd(2000, 10000), 1500);
  EXPECT_EQ(VijftienProcentBegrensd(-5, 10000), 0);
  EXPECT_EQ(DeelDoorTarief25(100, 0.25L), 99);  // 100 less the 0.001 margin, truncated
  EXPECT_EQ(DeelDoorTarief25(100, 0.5L), 199);
  EXPECT_EQ(DeelDoorTarief25(100, 0), 0);
  EXPECT_EQ(InnovatieboxMaximum(), 25000);

  // No change of rate: (0.25 - 0.09) x 1000 / 0.25 = 640.
  EXPECT_EQ(InnovatieboxVoordeel(1, 365, 0, false, 0.09L, 1000), 640);
  // The flag adds 0.9 before truncation, so a whole 640 stays 640 while a fraction of 0.1 or more
  // moves up.
  EXPECT_EQ(InnovatieboxVoordeel(1, 365, 0, true, 0.09L, 1000), 640);
  EXPECT_EQ(InnovatieboxVoordeel(1, 365, 0, true, 0.09L, 1001), 641);  // 640.64 + 0.9
  // A change after day 100 of a 200-day book year: the rate is 0.254.
  EXPECT_EQ(InnovatieboxVoordeel(1, 200, 100, false, 0.09L, 1000), 645);
  // A change on the last day is no change.
  EXPECT_EQ(InnovatieboxVoordeel(1, 200, 200, false, 0.09L, 1000), 640);

  int32_t rest = -1;
  EXPECT_EQ(BerekenRestRuimte(1000, 200, 500, 100, rest), 400);
  EXPECT_EQ(rest, 300);
  EXPECT_EQ(BerekenRestRuimte(100, 200, 500, 0, rest), 0);
  EXPECT_EQ(rest, 0);
  // The smaller figure is settled and rest keeps what remains of the second: 500 - 300 = 200. A
  // negative first figure counts as 0 and leaves all 500.
  EXPECT_EQ(VerrekenMetRest(300, 500, rest), 300);
  EXPECT_EQ(rest, 200);
  EXPECT_EQ(VerrekenMetRest(-5, 500, rest), 0);
  EXPECT_EQ(rest, 500);
  EXPECT_EQ(KleinsteDouble(1.5, -2.0), -2.0);
  EXPECT_EQ(PositiefDouble(-3.0), 0.0);
}

TEST(FiscParameters, InitFiscDatRestoresTheYearFigures) {
  // Both globals are spoiled first, so the checks can pass only if InitFiscDat really writes them
  // again.
  FiscParameters.KiaDrempel = 1;
  VpbSchijfgrenzen[0] = 1;
  InitFiscDat();
  EXPECT_EQ(FiscParameters.KiaDrempel, 2400);
  EXPECT_EQ(FiscParameters.Kia2021.Maximum, 328721);
  EXPECT_EQ(FiscParameters.Kia2020.Maximum, 323544);
  EXPECT_EQ(FiscParameters.TonnageBand4, 227.0L);
  EXPECT_EQ(VpbSchijfgrenzen[0], 245000);
  EXPECT_EQ(PeilJaar, 2021);
}

TEST(StaffelTabellen, FirstRowAtOrAboveTheAmount) {
  EXPECT_EQ(StaffelWaarde(0, 0, true), 9600);
  EXPECT_EQ(StaffelWaarde(0, 20302, false), 9600);
  EXPECT_EQ(StaffelWaarde(1, 27437, true), 9550);
  EXPECT_EQ(StaffelWaarde(1, 27437, false), 9560);
  // A limit belongs to its own row: 27437 still gives 9550, one more moves to the next row.
  EXPECT_EQ(StaffelWaarde(1, 27438, true), 9440);
  // Incomes in the rows not yet entered are refused rather than given the top row.
  EXPECT_EQ(StaffelWaarde(1, 37546, true), 8950);
  EXPECT_THROW(StaffelWaarde(1, 37547, true), platform::ERangeError);
  EXPECT_THROW(StaffelWaarde(0, 2000000000, false), platform::ERangeError);
  EXPECT_EQ(StaffelWaarde(2, 0, true), 0);
  for (int t = 0; t < 2; ++t) {
    auto rijen = StaffelTabel(t);
    ASSERT_FALSE(rijen.empty());
    // The last limit covers the largest int32_t and the limits rise strictly, so a search for the
    // first row at or above an amount finds one and picks the right one.
    EXPECT_EQ(rijen.back().Grens, INT32_MAX);
    for (size_t i = 1; i < rijen.size(); ++i) EXPECT_LT(rijen[i - 1].Grens, rijen[i].Grens);
  }
}
