// The tax-plan calculator's rules on the worked figures and the five-year table.
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "store/record/KadRecord.h"
#include "tools/core/Belastingplan.h"

namespace {

// Fixture around the global BelastingplanGegevens. Since that global outlives a test, SetUp
// refills the tables and puts a fresh record in place, so inputs and year results of one test
// cannot reach the next.
class BelastingplanTest : public testing::Test {
 protected:
  void SetUp() override {
    VulBelastingplanTabellen();
    BelastingplanGegevens = TBelastingplanGegevens();
  }
  // Turns a calendar year into an index counted from BPEersteJaar. The year may not lie before it:
  // the negative difference would become a huge size_t and read far outside Jaren.
  static const TBelastingplanJaar& Jaar(int32_t jaar) {
    return BelastingplanGegevens.Jaren[static_cast<size_t>(jaar - BPEersteJaar)];
  }
};

TEST_F(BelastingplanTest, TaxAndPremiumsOfAYear) {
  struct Geval {
    int32_t inkomen, jaar, belasting, premie;
  };
  // Amounts are cut to whole euros, not rounded: 35,286 x 9.40 % is 3,316.88 and gives 3316. A
  // negative income gives 0 for both tax and premium. The first tax is written as a sum of its
  // brackets, so a wrong bracket can be traced.
  const Geval gevallen[] = {
      {80000, 2020, 2008 + 1358 + 12622 + 5689, 9597},
      // Bracket 1 has length 0 from 2022: the first 35,286 at 9.40 % in bracket 2.
      {35286, 2022, 3316, 9756},
      {35286, 2023, 3316, 9756},
      {20000, 2019, 1800, 5530},
      {-100, 2021, 0, 0},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.jaar);
    EXPECT_EQ(BerekenBelastingBP(g.inkomen, g.jaar), g.belasting);
    EXPECT_EQ(BerekenPremieBP(g.inkomen, g.jaar), g.premie);
  }
  EXPECT_EQ(BerekenBelastingBP(80000, 2020), 21677);
  // The years just outside the five of the table. All four routines must refuse them with
  // ERangeError.
  for (int32_t jaar : {2018, 2024}) {
    EXPECT_THROW(BerekenBelastingBP(1000, jaar), platform::ERangeError);
    EXPECT_THROW(BerekenPremieBP(1000, jaar), platform::ERangeError);
    EXPECT_THROW(BPTariefsaanpassing(1000, 1000, jaar), platform::ERangeError);
    EXPECT_THROW(BerekenEigenwoningforfait(1000, jaar), platform::ERangeError);
  }
}

// The adjustment depends on the income as well as the deduction: 10,000 gives 422 at an income of
// 65,000 but 0 at 50,000. A negative deduction gives 0.
TEST_F(BelastingplanTest, RateAdjustmentAndImputedRent) {
  EXPECT_EQ(BPTariefsaanpassing(65000, 10000, 2021), 422);
  EXPECT_EQ(BPTariefsaanpassing(50000, 10000, 2021), 0);
  EXPECT_EQ(BPTariefsaanpassing(90000, -10000, 2021), 0);
  // With a home value of zero or less the entered amount is returned unchanged; a positive value
  // is computed from the rates, whatever was entered.
  BelastingplanGegevens.Eigenwoningforfait = 1234;
  EXPECT_EQ(BerekenEigenwoningforfait(0, 2019), 1234);
  EXPECT_EQ(BerekenEigenwoningforfait(-5, 2022), 1234);
  // Up to 1,080,000 the rate of 2019 is 0.65 %, which gives 7020; the 120,000 above it counts at
  // 2.35 %, which gives 2820.
  EXPECT_EQ(BerekenEigenwoningforfait(1200000, 2019), 7020 + 2820);
  EXPECT_EQ(BerekenEigenwoningforfait(1080000, 2019), 7020);
  EXPECT_EQ(BerekenEigenwoningforfait(500000, 2023), 2250);
  // Whole results are not lost to binary fractions; the parts are cut.
  EXPECT_EQ(BerekenEigenwoningforfait(350000, 2019), 2275);
  EXPECT_EQ(BerekenEigenwoningforfait(123456, 2020), 740);
  // The part above the limit is cut by itself: 99 x 0.0235 = 2.33 becomes 2.
  EXPECT_EQ(BerekenEigenwoningforfait(1080099, 2019), 7020 + 2);
}

TEST_F(BelastingplanTest, TheFiveYearsFromTheInputs) {
  TBelastingplanGegevens& g = BelastingplanGegevens;
  g.InkomenBox1 = 100000;
  g.WOZWaarde = 500000;
  g.Hypotheekrente = 15000;
  BerekenBelastingplan();
  struct Rij {
    int32_t jaar, belastbaar, puur, aanpassing;
  };
  // For 2019: 500,000 x 0.65 % = 3250 imputed rent, so 100,000 + 3250 - 15,000 = 88,250. The
  // adjustment takes the full interest, not the interest less the rent: 15,000 x 0.0275 = 412.5,
  // cut to 412. BelastingPuur holds tax and premiums together.
  const Rij rijen[] = {
      {2019, 88250, 26537 + 9483, 412},
      {2022, 87500, 34781, 1425},
  };
  for (const Rij& r : rijen) {
    SCOPED_TRACE(r.jaar);
    EXPECT_EQ(Jaar(r.jaar).Belastbaar, r.belastbaar);
    EXPECT_EQ(Jaar(r.jaar).BelastingPuur, r.puur);
    EXPECT_EQ(Jaar(r.jaar).Tariefsaanpassing, r.aanpassing);
    EXPECT_EQ(Jaar(r.jaar).NaAanpassing, r.puur + r.aanpassing);
  }
  // Income 80,000 without own home or deductions in 2020.
  g = TBelastingplanGegevens();
  g.InkomenBox1 = 80000;
  BerekenBelastingplan();
  EXPECT_EQ(Jaar(2020).Belastbaar, 80000);
  EXPECT_EQ(Jaar(2020).BelastingPuur, 21677 + 9597);
  EXPECT_EQ(Jaar(2020).Tariefsaanpassing, 0);
}

TEST_F(BelastingplanTest, ExcessImputedRentIsPhasedOutAndOtherItemsCountFrom2020) {
  TBelastingplanGegevens& g = BelastingplanGegevens;
  g.InkomenBox1 = 100000;
  g.Eigenwoningforfait = 5000;
  g.Hypotheekrente = 2000;
  g.AndereAftrek = 10000;
  BerekenBelastingplan();
  // 3,000 above the interest: 3,000 x 4/30 added in 2022, x 1/30 in 2019.
  EXPECT_EQ(Jaar(2022).Belastbaar, 90000 + 400);
  EXPECT_EQ(Jaar(2019).Belastbaar, 90000 + 100);
  // 2019: only the interest as base; 2020: interest and other items.
  EXPECT_EQ(Jaar(2019).Tariefsaanpassing, 55);  // 2,000 x 0.0275
  EXPECT_EQ(Jaar(2020).Tariefsaanpassing, 420);  // 12,000 x 0.035
}

// The client's items fill the inputs, and whatever the record held before is cleared, including
// the home value and the computed years.
TEST_F(BelastingplanTest, TheInputsComeFromTheClientsVaItems) {
  TKadRecord klant;
  klant.VaIbBedrag(1126) = 61000;
  klant.VaIbBedrag(1088) = 1500;
  klant.VaIbBedrag(1092) = 7000;
  klant.VaIbBedrag(1014) = 800;
  BelastingplanGegevens.WOZWaarde = 999;
  BelastingplanGegevens.Jaren[2].Belastbaar = 5;
  InitBelastingplan(klant);
  const TBelastingplanGegevens& g = BelastingplanGegevens;
  EXPECT_EQ(g.InkomenBox1, 61000);
  EXPECT_EQ(g.Eigenwoningforfait, 1500);
  EXPECT_EQ(g.Hypotheekrente, 7000);
  EXPECT_EQ(g.AndereAftrek, 800);
  EXPECT_EQ(g.WOZWaarde, 0);
  EXPECT_EQ(g.Jaren[2].Belastbaar, 0);
}

// Income less deductions is -4,000,000,000, outside the signed 32-bit range. The computation must
// raise an error instead of wrapping round to a plausible amount.
TEST_F(BelastingplanTest, AnOverflowEndsTheComputation) {
  BelastingplanGegevens.InkomenBox1 = -2000000000;
  BelastingplanGegevens.AndereAftrek = 2000000000;
  EXPECT_THROW(BerekenBelastingplan(), platform::ERangeError);
}

}  // namespace
