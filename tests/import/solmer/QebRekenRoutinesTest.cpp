/*
 * Checks the small arithmetic helpers of the calculation: currency conversion, rounding,
 * proportional shares, percentages and yes/no answers. Tests on the fixture write rates, shares
 * and answers into a variable set and pass that set to the helper; the others need plain numbers
 * only and hold no reservation. Results too large to represent are expected as ERangeError, except
 * in RondAfInt, which clamps them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "import/solmer/QebRekenRoutines.h"
#include "import/solmer/QebVariabelen.h"
#include "platform/core/Exceptions.h"

namespace {

class QebRekenRoutines : public ::testing::Test {
 protected:
  TQebReservering reservering;
};

// Both values matter: conversion needs the answer "j" as well as a rate other than 0.
void ZetKoers(TQebVariabelen& set, const char* functioneel, long double koers) {
  set.JaNee[QebJnFunctioneel] = functioneel;
  set.BiljetArray[QebKoersFunctioneel] = koers;
}

}  // namespace

// Each set converts with its own rate.
TEST_F(QebRekenRoutines, ConversionsUseTheSetTheyAreGiven) {
  ZetKoers(QebHuidig, "j", 2);
  ZetKoers(QebVorig, "j", 4);
  // Whole euros, rounded to nearest: 20.6 becomes 21 and 41.2 becomes 41.
  EXPECT_EQ(NaarEuro(QebHuidig, 10.3L), 21);
  EXPECT_EQ(NaarEuro(QebVorig, 10.3L), 41);
  EXPECT_EQ(NaarFunctioneel(QebHuidig, 11), 6);
  EXPECT_EQ(NaarFunctioneel(QebVorig, 11), 3);
  ZetKoers(QebVorig, "J", 4);  // only "j" switches it on
  EXPECT_EQ(NaarEuro(QebVorig, 10.3L), 10.3L);
  ZetKoers(QebHuidig, "j", 0);
  // A rate of 0 cannot be divided by, so the amount comes back unchanged and unrounded.
  EXPECT_EQ(NaarFunctioneel(QebHuidig, 10.3L), 10.3L);
  ZetKoers(QebHuidig, "j", 1e30L);
  EXPECT_THROW(NaarEuro(QebHuidig, 1e10L), platform::ERangeError);
}

// RondAfInt clamps; NaN, which nothing clamps, is the range error.
TEST(QebRekenRoutinesVrij, RondAfInt) {
  // The fraction is cut toward zero, unless the value lies a hair below the next whole number:
  // 12.9995 becomes 13, 12.9989 stays 12. The clamps lie just inside the int32_t limits.
  struct Geval {
    long double x;
    int32_t verwacht;
  } gevallen[] = {
      {12.9989L, 12}, {12.9995L, 13}, {-12.9995L, -13}, {-12.5L, -12}, {0, 0},
      {1e12L, 2147483646}, {-1e12L, -2147483645}, {std::numeric_limits<long double>::infinity(), 2147483646},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(RondAfInt(g.x), g.verwacht) << static_cast<double>(g.x);
  EXPECT_THROW(RondAfInt(std::nanl("")), platform::ERangeError);
}

TEST(QebRekenRoutinesVrij, SmallRoutines) {
  // 1000 x 100 / 400; a whole of 0 gives 0 instead of a division by zero.
  EXPECT_EQ(EvenredigDeel(1000, 400, 100), 250);
  EXPECT_EQ(EvenredigDeel(1000, 400, 800), 1000);  // at most the whole
  EXPECT_EQ(EvenredigDeel(-1000, 400, 100), 0);
  EXPECT_EQ(EvenredigDeel(1000, 0, 100), 0);
  EXPECT_EQ(EvenredigDeel(1000, 400, -100), 0);
  EXPECT_EQ(EvenredigDeel(333, 3, 1), 111);
  EXPECT_THROW(EvenredigDeel(1e30L, 1, 1), platform::ERangeError);
  EXPECT_EQ(Max0(-3), 0);
  EXPECT_EQ(Min(2, -3), -3);
  EXPECT_TRUE(IsMiaCategorie("3"));
  EXPECT_FALSE(IsMiaCategorie("4"));
  EXPECT_FALSE(IsMiaCategorie(""));
  // Right-aligned in 15 characters, so that positive amounts sort as text in order of size; halves
  // round away from zero.
  EXPECT_EQ(BedragSorteerTekst(1234.5L), "           1235");
  EXPECT_EQ(BedragSorteerTekst(-2.5L), "             -3");
  EXPECT_EQ(JaNeeGetal(true), 1);
  EXPECT_EQ(JaNeeGetal(false), 0);
  EXPECT_EQ(QebInt(-7.9L), -7);
  EXPECT_THROW(QebInt(std::nanl("")), platform::ERangeError);
  EXPECT_THROW(QebInt(1e19L), platform::ERangeError);
}

TEST_F(QebRekenRoutines, EnterprisesPercentagesAndFlags) {
  TQebVariabelen& v = QebHuidig;
  v.VpArray[233] = 40;  // enterprise 4
  EXPECT_EQ(AandeelOnderneming(v, 4), 40);
  EXPECT_EQ(AandeelOnderneming(v, 10), 0);
  EXPECT_EQ(DeelVanOnderneming(v, 4, 1001), 401);  // 400.4 rounded up from 0.1
  EXPECT_EQ(DeelVanOnderneming(v, 4, 1000), 400);
  EXPECT_EQ(DeelVanOnderneming(v, 0, 1000), 0);

  v.BiljetArray[10] = 25;
  v.BiljetArray[11] = 1001;
  // 1,001 x 25 % is 250.25, here rounded to nearest, unlike the share of an enterprise above.
  EXPECT_EQ(PercentageVan(v, 11, 10), 250);
  EXPECT_THROW(PercentageVan(v, 301, 10), platform::ERangeError);

  EXPECT_FALSE(EenJaNeeGezet(v, 1, 200));
  v.JaNee[120] = "n";
  // The upper bound takes part, and "n" counts as an answer given.
  EXPECT_TRUE(EenJaNeeGezet(v, 100, 120));
  EXPECT_FALSE(EenJaNeeGezet(v, 121, 200));

  v.LaatsteRegel[QebTaalNL][25] = 3;
  v.JaNee[89] = "j";
  ZetJaNeeUitTabel(v, 25, 88);
  // Table 26 has no lines, so the "j" set earlier is cleared.
  ZetJaNeeUitTabel(v, 26, 89);
  EXPECT_EQ(v.JaNee[88].Str(), "j");
  EXPECT_EQ(v.JaNee[89].Str(), "");
}
