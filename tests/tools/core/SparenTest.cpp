// The savings calculator's computations: each of the five items, the
// searches, the items that cannot be computed and the inflation correction.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/core/Sparen.h"

namespace {

class SparenTest : public testing::Test {
 protected:
  // Begin 1,000, 100 a month over 12 months, no inflation.
  void SetUp() override {
    SpaarGegevens = TSpaarGegevens();
    SpaarGegevens.Beginkapitaal = 1000;
    SpaarGegevens.Spaarbedrag = 100;
    SpaarGegevens.Looptijd = 12;
  }
  static TSpaarGegevens& G() { return SpaarGegevens; }
  static void Bereken(int32_t item) {
    G().TeBerekenen = item;
    BerekenSparen();
  }
};

TEST_F(SparenTest, TheEndCapitalAndBackFromIt) {
  Bereken(siEindkapitaal);
  EXPECT_EQ(G().Eindkapitaal, 2200);
  EXPECT_TRUE(G().Berekenbaar);
  EXPECT_EQ(G().EindkapitaalGecorrigeerd, 2200);  // no inflation
  Bereken(siLooptijd);
  EXPECT_EQ(G().Looptijd, 12);
  G().Beginkapitaal = 0;
  Bereken(siBeginkapitaal);
  EXPECT_EQ(G().Beginkapitaal, 1000);
  G().Rente = 5;
  Bereken(siEindkapitaal);
  EXPECT_EQ(G().Eindkapitaal, 2277);
  EXPECT_NEAR(static_cast<double>(G().WerkEind), 2277.26, 0.005);
  G().Spaarbedrag = 0;
  Bereken(siSpaarbedrag);
  EXPECT_EQ(G().Spaarbedrag, 100);
  EXPECT_TRUE(G().Berekenbaar);
  G().Rente = 0;
  Bereken(siRente);
  EXPECT_TRUE(G().Berekenbaar);
  EXPECT_NEAR(static_cast<double>(G().Rente), 5, 0.1);
}

TEST_F(SparenTest, TheInflationCorrectionTakesTheWorkingEndCapital) {
  G().Rente = 5;
  G().Inflatie = 2;
  // Just computed: the unrounded 2,277.26 / 1.02.
  Bereken(siEindkapitaal);
  EXPECT_EQ(G().Eindkapitaal, 2277);
  EXPECT_EQ(G().EindkapitaalGecorrigeerd, 2233);
  EXPECT_TRUE(G().CorrectieBerekenbaar);
  // Computing another item: the end capital on screen, 2,277 / 1.02.
  Bereken(siLooptijd);
  EXPECT_EQ(G().Looptijd, 12);
  EXPECT_EQ(G().EindkapitaalGecorrigeerd, 2232);
}

TEST_F(SparenTest, ANegativeRateUsesTheInverseFactor) {
  EXPECT_NEAR(static_cast<double>(MaandFactor(-5)), std::pow(1.05, -1.0 / 12), 1e-15);
  EXPECT_NEAR(static_cast<double>(MaandFactor(5)), std::pow(1.05, 1.0 / 12), 1e-15);
  EXPECT_EQ(MaandFactor(0), 1.0L);
  G().Spaarbedrag = 0;
  G().Rente = -5;
  Bereken(siEindkapitaal);
  EXPECT_EQ(G().Eindkapitaal, 952);  // 1,000 / 1.05
}

TEST_F(SparenTest, ItemsThatCannotBeComputed) {
  // No monthly saving: no term, also with a positive rate.
  G().Spaarbedrag = 0;
  G().Rente = 3;
  G().Eindkapitaal = 5000;
  Bereken(siLooptijd);
  EXPECT_FALSE(G().Berekenbaar);
  // More than 999 months: the term 0.
  G().Spaarbedrag = 1;
  G().Rente = 0;
  Bereken(siLooptijd);
  EXPECT_FALSE(G().Berekenbaar);
  EXPECT_EQ(G().Looptijd, 0);
  // A negative saving counts down to the end capital.
  G().Spaarbedrag = -100;
  G().Eindkapitaal = 500;
  Bereken(siLooptijd);
  EXPECT_TRUE(G().Berekenbaar);
  EXPECT_EQ(G().Looptijd, 5);
  // No rate between -100 % and 100 % reaches the target.
  G().Spaarbedrag = 0;
  G().Looptijd = 12;
  G().Eindkapitaal = 1000000000;
  G().Rente = 4;
  Bereken(siRente);
  EXPECT_FALSE(G().Berekenbaar);
  EXPECT_EQ(G().Rente, 0);
  // No saving to find without a term.
  G().Looptijd = 0;
  G().Spaarbedrag = 77;
  Bereken(siSpaarbedrag);
  EXPECT_FALSE(G().Berekenbaar);
  EXPECT_EQ(G().Spaarbedrag, 0);
  // Beyond the 32-bit range: Afronden's range error.
  G().Beginkapitaal = 2000000000;
  G().Looptijd = 120;
  G().Rente = 100;
  Bereken(siEindkapitaal);
  EXPECT_FALSE(G().Berekenbaar);
  EXPECT_FALSE(G().CorrectieBerekenbaar);
}

TEST_F(SparenTest, TheRateIsZeroWithoutASearchWhenNothingGrows) {
  struct Geval {
    int32_t begin, spaar, looptijd;
  };
  for (const Geval& g : {Geval{0, 0, 12}, Geval{1000, 100, 0}, Geval{0, 100, 1}}) {
    G().Beginkapitaal = g.begin;
    G().Spaarbedrag = g.spaar;
    G().Looptijd = g.looptijd;
    G().Eindkapitaal = 1500;
    G().Rente = 7;
    Bereken(siRente);
    EXPECT_EQ(G().Rente, 0);
    EXPECT_FALSE(G().Berekenbaar);
  }
}

TEST_F(SparenTest, TheBisectionFindsTheTargetOrReportsItOutsideTheBounds) {
  bool ok = false;
  auto kwadraat = [](long double x) { return x * x; };
  EXPECT_NEAR(static_cast<double>(Bisectie(kwadraat, ok, 2, 0, 10, 1e-9L, 1e-9L)), std::sqrt(2.0), 1e-6);
  EXPECT_TRUE(ok);
  // Decreasing functions too, and a bound that hits the target.
  auto dalend = [](long double x) { return -x; };
  EXPECT_NEAR(static_cast<double>(Bisectie(dalend, ok, -3, 0, 10, 1e-6L, 1e-9L)), 3, 1e-5);
  EXPECT_EQ(Bisectie(dalend, ok, -10, 0, 10, 1e-6L, 1e-9L), 10);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Bisectie(kwadraat, ok, 200, 0, 10, 1e-6L, 1e-9L), 0);
  EXPECT_FALSE(ok);
}

TEST_F(SparenTest, TheComputationDoesNotRunInsideItself) {
  G().Bezig = true;
  Bereken(siEindkapitaal);
  EXPECT_EQ(G().Eindkapitaal, 0);
  G().Bezig = false;
  Bereken(siEindkapitaal);
  EXPECT_FALSE(G().Bezig);
}

}  // namespace
