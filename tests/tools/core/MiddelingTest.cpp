// The averaging computation on the worked figures: the tariffs of the young
// and the old, the AOW premium, the threshold and the shared years.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "platform/core/Exceptions.h"
#include "tools/core/Middeling.h"
#include "tools/core/MiddelingTarief.h"

namespace {

class MiddelingTest : public testing::Test {
 protected:
  void SetUp() override { InitMiddeling(); }
  // Period, birth date and the three incomes; then the computation.
  static void Bereken(int32_t periode, const std::string& geboren, std::array<int32_t, 3> inkomens) {
    MiddelingGegevens.Periode = periode;
    MiddelingGegevens.Geboortedatum = geboren;
    for (int32_t n = 1; n <= 3; ++n) MiddelingGegevens.Jaar(n).InkomenBox1 = inkomens[static_cast<size_t>(n - 1)];
    BerekenMiddeling();
  }
  static std::array<int32_t, 3> Kolom(int32_t TMiddelingJaar::*veld) {
    return {MiddelingGegevens.Jaar(1).*veld, MiddelingGegevens.Jaar(2).*veld, MiddelingGegevens.Jaar(3).*veld};
  }
};

using Drie = std::array<int32_t, 3>;

TEST_F(MiddelingTest, TheWorkedFiguresOfBothPeriods) {
  struct Geval {
    int32_t periode;
    std::string geboren;
    Drie inkomens, geheven, herrekend;
    int32_t gemiddeld, totaalInkomen, totaalGeheven, totaalHerrekend, teruggaaf;
  };
  const Geval gevallen[] = {
      // Born after 1946: the young tariff with AOW premium.
      {2, "", {20000, 80000, 20000}, {7470, 31104, 7414}, {14939, 14839, 14827}, 40000, 120000, 45988, 44605, 838},
      {2, "15061970", {20000, 80000, 20000}, {7470, 31104, 7414}, {14939, 14839, 14827}, 40000, 120000, 45988, 44605,
       838},
      // A negative income counts as 0; levied minus recomputed below the threshold: no refund.
      {1, "", {16000, 46000, -3000}, {5864, 17180, 0}, {7577, 7718, 7666}, 20666, 62000, 23044, 22961, 0},
      // Born before 1946, AOW reached in 2020: the old limits and premiums at 9.75 % in all three years.
      {2, "01011940", {20000, 80000, 20000}, {3890, 24670, 3834}, {8607, 8405, 8309}, 40000, 120000, 32394, 25321,
       6528},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.geboren + " " + std::to_string(g.inkomens[2]));
    InitMiddeling();
    Bereken(g.periode, g.geboren, g.inkomens);
    EXPECT_EQ(Kolom(&TMiddelingJaar::GehevenBox1), g.geheven);
    EXPECT_EQ(Kolom(&TMiddelingJaar::Herrekend), g.herrekend);
    EXPECT_EQ(MiddelingGegevens.Gemiddeld, g.gemiddeld);
    EXPECT_EQ(MiddelingGegevens.Totaal.InkomenBox1, g.totaalInkomen);
    EXPECT_EQ(MiddelingGegevens.Totaal.GehevenBox1, g.totaalGeheven);
    EXPECT_EQ(MiddelingGegevens.Totaal.Herrekend, g.totaalHerrekend);
    EXPECT_EQ(MiddelingGegevens.Teruggaaf, g.teruggaaf);
    EXPECT_EQ(MiddelingGegevens.Totaal.InkomBel + MiddelingGegevens.Totaal.Premie, g.totaalHerrekend);
  }
  // The parts of the first case: tax and premiums on the average of 2020.
  InitMiddeling();
  Bereken(2, "", {20000, 80000, 20000});
  EXPECT_EQ(Kolom(&TMiddelingJaar::InkomBel), (Drie{5342, 5126, 5019}));
  EXPECT_EQ(Kolom(&TMiddelingJaar::Premie), (Drie{9597, 9713, 9808}));
}

TEST_F(MiddelingTest, The1946LimitFallsBetween31DecemberAnd1January) {
  struct Geval {
    std::string geboren;
    bool voor1946;
    int32_t belasting2022, belasting2019;
  };
  // 2022 on 40,000: first bracket up to 36,409 (old) or 35,472 (young); 2019
  // on 40,000: bracket 2 of 14,433 or 13,916.
  const Geval gevallen[] = {
      {"31121945", true, 3429 + 1331, 1834 + 1508 + 1974},
      {"01011946", false, 3341 + 1678, 1834 + 1454 + 2171},
      {"", false, 3341 + 1678, 1834 + 1454 + 2171},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.geboren);
    MiddelingGegevens.Geboortedatum = g.geboren;
    EXPECT_EQ(BerekenBelastingBox1(40000, 2022), g.belasting2022);
    EXPECT_EQ(GeborenVoor1946, g.voor1946);
    EXPECT_EQ(MiddelingTariefVan(2022).EindeEersteSchijfVoor1946, 36409);
    EXPECT_EQ(BerekenBelastingBox1(40000, 2019), g.belasting2019);
  }
}

TEST_F(MiddelingTest, TheAOWFlagTakesTheAgeOfThePeriodsFirstYear) {
  // Without a birth date neither flag; the premium 27.65 % up to the limit.
  EXPECT_EQ(BerekenPremieVV(100000, 2021), 9713);
  EXPECT_FALSE(AOWBereikt);
  EXPECT_EQ(BerekenPremieVV(-5000, 2021), 0);
  // Old enough in 2019 and 2020: 9.75 %, on the old limit.
  MiddelingGegevens.Geboortedatum = "01011945";
  EXPECT_EQ(BerekenPremieVV(100000, 2021), 3504);
  EXPECT_TRUE(AOWBereikt);
  // A birth date whose age for 2019 is below 65 and for 2020 65 or more: the
  // flag follows the period.
  std::string wissel;
  for (int jaar = 1950; jaar <= 1956 && wissel.empty(); ++jaar)
    for (int maand = 1; maand <= 12 && wissel.empty(); ++maand) {
      char d[9];
      std::snprintf(d, sizeof d, "01%02d%04d", maand, jaar);
      if (MiddelingLeeftijd(d, 2019) < 65 && MiddelingLeeftijd(d, 2020) >= 65) wissel = d;
    }
  ASSERT_FALSE(wissel.empty());
  MiddelingGegevens.Geboortedatum = wissel;
  MiddelingGegevens.Periode = 1;
  BerekenPremieVV(10000, 2020);
  EXPECT_FALSE(AOWBereikt);
  MiddelingGegevens.Periode = 2;
  EXPECT_EQ(BerekenPremieVV(10000, 2020), 975);
  EXPECT_TRUE(AOWBereikt);
}

TEST_F(MiddelingTest, ALeviedTaxEnteredByHandStaysUntilItIsRecomputed) {
  MiddelingGegevens.Periode = 2;
  MiddelingGegevens.Jaar(1).InkomenBox1 = 20000;
  MiddelingGegevens.Jaar(1).GehevenBox1 = 5000;
  MiddelingGegevens.Jaar(2).InkomenBox1 = 80000;
  BerekenMiddeling();
  EXPECT_EQ(MiddelingGegevens.Jaar(1).GehevenBox1, 5000);
  EXPECT_EQ(MiddelingGegevens.Jaar(2).GehevenBox1, 31104);
  EXPECT_EQ(MiddelingGegevens.Jaar(3).GehevenBox1, 0);  // no income, no tax
  HerberekenGeheven(1);
  EXPECT_EQ(MiddelingGegevens.Jaar(1).GehevenBox1, 7470);
}

TEST_F(MiddelingTest, SwitchingThePeriodKeepsTheSharedYears) {
  Bereken(1, "", {16000, 46000, 30000});
  MiddelingGegevens.Jaren[3].InkomenBox1 = 12345;  // 2022
  MiddelingGegevens.Periode = 2;
  EXPECT_EQ(MiddelingGegevens.Jaar(1).InkomenBox1, 46000);
  EXPECT_EQ(MiddelingGegevens.Jaar(2).InkomenBox1, 30000);
  EXPECT_EQ(MiddelingGegevens.Jaar(3).InkomenBox1, 12345);
  EXPECT_EQ(MiddelingGegevens.Jaar(1).GehevenBox1, 17180);
}

TEST_F(MiddelingTest, AYearOutsideTheTablesAndAnOverflowAreRangeErrors) {
  EXPECT_THROW(BerekenBelastingBox1(10000, 2018), platform::ERangeError);
  EXPECT_THROW(BerekenPremieVV(10000, 2023), platform::ERangeError);
  MiddelingGegevens.Periode = 1;
  for (int32_t n = 1; n <= 3; ++n) MiddelingGegevens.Jaar(n).InkomenBox1 = 2000000000;
  EXPECT_THROW(BerekenMiddeling(), platform::ERangeError);
}

TEST_F(MiddelingTest, ClearingEmptiesTextsAndFiguresAndKeepsThePeriod) {
  Bereken(2, "01011960", {1, 2, 3});
  MiddelingGegevens.Naam = "Jansen";
  WisMiddeling();
  EXPECT_EQ(MiddelingGegevens.Naam.Str(), "");
  EXPECT_EQ(MiddelingGegevens.Geboortedatum.Str(), "");
  EXPECT_EQ(MiddelingGegevens.Jaar(3).InkomenBox1, 0);
  EXPECT_EQ(MiddelingGegevens.Teruggaaf, 0);
  EXPECT_EQ(MiddelingGegevens.Periode, 2);
}

}  // namespace
