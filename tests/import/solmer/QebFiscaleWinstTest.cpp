/*
 * Checks the tax calculation on the shared variable set, from balance and profit totals through
 * gifts and interest limits to the taxable amount. Each test fills numbered array elements, runs
 * one step or the whole chain with BerekenVpbAangifteGeforceerd, and reads the results back from
 * the same arrays. Inputs and outcomes thus live side by side in one set, and cases in a loop see
 * what the earlier ones left unless they overwrite or reset it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "import/solmer/QebBerekening.h"
#include "import/solmer/QebFiscaleWinst.h"
#include "import/solmer/QebRekenRoutines.h"
#include "import/solmer/QebVariabelen.h"
#include "import/solmer/QebVerliesverrekening.h"
#include "platform/core/Exceptions.h"

namespace {

// Every test works on the set behind QebHuidig. The reservation is declared before the reference
// because members are initialised in that order, so it is in place before the set is used and is
// released after the test.
class QebFiscaleWinst : public ::testing::Test {
 protected:
  TQebReservering reservering;
  TQebVariabelen& set = QebHuidig;
};

}  // namespace

// From equity to the taxable amount: the parent's earlier loss is set off.
TEST_F(QebFiscaleWinst, ChainFromEquityToTaxableAmount) {
  set.Strings[QebStrBeginBoekjaar] = "01012021";
  set.Strings[QebStrEindeBoekjaar] = "31122021";
  // The profit is the growth of equity: 400000 - 100000 = 300000. Setting off the loss of 70000
  // from the earlier year leaves 230000, and the tax in BiljetArray[74] is 15 % of that, 34500.
  set.VpArray[39] = 400000;
  set.VpVjArray[39] = 100000;
  TCFMoederRec& rij = set.CFMoederList->Regel(0);
  rij.Boekjaarbegin = "01012020";
  rij.boekjaareind = "31122020";
  rij.VerliesDochter = 70000;
  BerekenVpbAangifteGeforceerd(set);
  EXPECT_EQ(set.GwwArray[10], 400000);
  EXPECT_EQ(set.GwwVjArray[10], 100000);
  EXPECT_EQ(set.BiljetArray[8], 300000);
  EXPECT_EQ(set.BiljetArray[61], 300000);
  EXPECT_EQ(set.BiljetArray[63], 70000);
  EXPECT_EQ(set.BiljetArray[64], 230000);
  EXPECT_EQ(set.GwwArray[49], 230000);
  EXPECT_EQ(set.BiljetArray[74], 34500);
  EXPECT_EQ(rij.Verrekening, 70000);
  EXPECT_EQ(rij.FoutBoekjaar, 0);
  EXPECT_EQ(set.VpArray[181], 0);
}

TEST_F(QebFiscaleWinst, BalanceAndProfitTotals) {
  set.VpArray[1] = 10;
  set.VpArray[440] = 5;
  set.VpArray[34] = 7;
  set.VpArray[90] = 100;
  set.VpArray[94] = 1000;  // not among the reserves
  set.VpArray[48] = 3;
  set.VpArray[121] = 500;
  set.VpArray[139] = 80;
  set.VpArray[143] = 30;
  set.VpArray[166] = 20;
  set.VpArray[171] = 5;
  BerekenBalansTotalen(set);
  BerekenResultaatTotalen(set);
  // The balance adds up in steps: 10 + 5 = 15, and with 7 it is 22. On the other side 100 + 3 =
  // 103, and the difference 22 - 103 gives -81.
  EXPECT_EQ(set.GwwArray[3], 15);
  EXPECT_EQ(set.GwwArray[14], 22);
  EXPECT_EQ(set.GwwArray[10], 100);
  EXPECT_EQ(set.GwwArray[15], 103);
  EXPECT_EQ(set.GwwArray[27], -81);
  // The profit side: 80 - 30 = 50 goes off 500, leaving 450; 20 - 5 = 15 is added to reach 465.
  EXPECT_EQ(set.GwwArray[20], 50);
  EXPECT_EQ(set.GwwArray[23], 15);
  EXPECT_EQ(set.GwwArray[26], 450);
  EXPECT_EQ(set.GwwArray[24], 465);
}

TEST_F(QebFiscaleWinst, Gifts) {
  struct Geval {
    long double voorGiften, gewoon, cultureel;
    // The limit is half the profit, rounded up, at most 100000 and never negative: 50001 gives
    // 25001. The increase is half the cultural gifts, at most 2500. For 3000 that is 1500, so 4500
    // is deducted.
    long double max, verhoging, aftrek;
  } gevallen[] = {
      {300000, 200000, 0, 100000, 0, 100000}, {50000, 200000, 0, 25000, 0, 25000},
      {50001, 200000, 0, 25001, 0, 25001},    {300000, 0, 10000, 100000, 2500, 12500},
      {300000, 0, 3000, 100000, 1500, 4500},  {300000, 0, 5001, 100000, 2500, 7501},
      {-1000, 500, 0, 0, 0, 0},               {199999, 100001, 0, 100000, 0, 100000},
  };
  for (const Geval& g : gevallen) {
    set.BiljetArray[31] = g.voorGiften;
    set.BiljetArray[183] = g.gewoon;
    set.BiljetArray[182] = g.cultureel;
    BerekenGiften(set);
    EXPECT_EQ(set.BiljetArray[187], g.max) << static_cast<double>(g.voorGiften);
    EXPECT_EQ(set.BiljetArray[184], g.verhoging) << static_cast<double>(g.cultureel);
    EXPECT_EQ(set.BiljetArray[60], g.aftrek);
    EXPECT_EQ(set.BiljetArray[252], g.voorGiften - g.aftrek);
  }
}

TEST_F(QebFiscaleWinst, GiftLimitsInTheFunctionalCurrency) {
  set.JaNee[QebJnFunctioneel] = "j";
  // The limits are divided by this rate: 100000 becomes 50000 and 2500 becomes 1250. Profit and
  // gifts are large enough for the limits, not the halves, to decide.
  set.BiljetArray[QebKoersFunctioneel] = 2;
  set.BiljetArray[31] = 1000000;
  set.BiljetArray[183] = 80000;
  set.BiljetArray[182] = 10000;
  BerekenGiften(set);
  EXPECT_EQ(set.BiljetArray[187], 50000);
  EXPECT_EQ(set.BiljetArray[184], 1250);
}

TEST_F(QebFiscaleWinst, EarningsStripping) {
  struct Geval {
    long double winst, rentekosten;
    // Without interest the ceiling is 30 % of the profit, rounded up, but at least 1000000:
    // 3333334 gives 1000000.2 and so 1000001. Interest above the ceiling is not deductible:
    // 1200000 - 1000000 = 200000.
    long double hoogste, nietAftrekbaar;
  } gevallen[] = {
      {2000000, 0, 1000000, 0},        {5000000, 0, 1500000, 0},
      {2000000, 800000, 1000000, 0},   {2000000, 1200000, 1000000, 200000},
      {2333334, 0, 1000000, 0},        {3333334, 0, 1000001, 0},
  };
  for (const Geval& g : gevallen) {
    set.BiljetArray[31] = g.winst;
    set.VpArray[156] = g.rentekosten;
    BerekenRenteaftrekBeperking(set);
    EXPECT_EQ(set.VpArray[315], g.hoogste) << static_cast<double>(g.winst);
    EXPECT_EQ(set.VpArray[316], g.nietAftrekbaar) << static_cast<double>(g.rentekosten);
    EXPECT_EQ(set.VpArray[328], g.nietAftrekbaar);
  }
}

TEST_F(QebFiscaleWinst, BankLeverage) {
  set.JaNee[29] = "j";
  set.VpArray[207] = 96000;
  set.VpArray[208] = 12;  // 9 at most
  BerekenRenteaftrekBeperking(set);
  EXPECT_EQ(set.VpArray[211], 0);
  EXPECT_EQ(set.VpArray[210], 0);
  set.VpArray[208] = 4;
  BerekenRenteaftrekBeperking(set);
  // The ratio 4 falls 5 short of 9, giving the fraction 5/96. Applied to 96000 that makes 5000 not
  // deductible. A ratio of 12 is above 9 and gives zero, not a negative fraction.
  EXPECT_EQ(set.VpArray[211], 5.0L / 96.0L);
  EXPECT_EQ(set.VpArray[210], 5000);
  // The same element received the excess in the earnings-stripping test, so it collects the
  // disallowed interest of either rule.
  EXPECT_EQ(set.VpArray[328], 5000);
}

// A change of control marked "v" sends "j" and deducts the imputed loss.
TEST_F(QebFiscaleWinst, ChangeOfControl) {
  set.Strings[QebStrBeginBoekjaar] = "01012021";
  set.Strings[QebStrEindeBoekjaar] = "31122021";
  set.VpArray[39] = 100000;
  set.JaNee[143] = "v";
  set.BiljetArray[228] = 30000;
  BerekenVpbAangifteGeforceerd(set);
  EXPECT_EQ(set.JaNee[144].Str(), "j");
  EXPECT_EQ(set.BiljetArray[226], 30000);
  // The imputed loss goes off the profit, 100000 - 30000 = 70000. There is no earlier loss to set
  // off, so the taxable amount is the same.
  EXPECT_EQ(set.BiljetArray[61], 70000);
  EXPECT_EQ(set.BiljetArray[64], 70000);
}

// A return filled with extreme values: every value no 64-bit integer holds
// ends with the range error once the first phase has written its totals, and
// zeros compute to zeros; either way the set holds no NaN.
TEST_F(QebFiscaleWinst, ExtremeValuesEndWithTheRangeError) {
  const struct {
    long double waarde;
    // 1e30 is finite but beyond the 64-bit integer limit of about 9.2e18. 1e4000 also exceeds a
    // double and needs the wider long double range.
    bool bereikFout;
  } gevallen[] = {{1e4000L, true}, {-1e4000L, true}, {1e30L, true}, {-1e30L, true}, {0, false}};
  for (const auto& g : gevallen) {
    const long double w = g.waarde;
    // Clears what the previous value left. The two passes of the inner loop share one filling, so
    // the second runs on the results of the first.
    set.Reset();
    // A financial year from July to June; the indicator "f" is expected for it below.
    set.Strings[QebStrBeginBoekjaar] = "01072021";
    set.Strings[QebStrEindeBoekjaar] = "30062022";
    for (int i = 1; i <= 500; ++i) set.VpArray[i] = set.VpVjArray[i] = w;
    for (int i = 1; i <= 300; ++i) set.BiljetArray[i] = w;
    for (int i = 1; i <= 150; ++i) set.GwwArray[i] = w;
    for (int i = 1; i <= 50; ++i) set.GwwVjArray[i] = w;
    set.CFMoederList->Regel(0).VerliesDochter = w;
    set.CFDochterList->Regel(0).Verrekening = w;
    set.CarryBackList->Regel(0).VerliesDochter = w;
    set.CarryForwardFeRabList->Regel(0).VerrekeningRente = w;
    for (const char* jn : {"", "j"}) {
      SCOPED_TRACE(std::to_string(static_cast<double>(w)) + " '" + jn + "'");
      set.JaNee[13] = jn;
      set.JaNee[29] = jn;
      set.JaNee[30] = jn;
      bool bereikFout = false;
      try {
        // Only the range error is caught, so any other exception fails the test.
        BerekenVpbAangifteGeforceerd(set);
      } catch (const platform::ERangeError&) {
        bereikFout = true;
      }
      EXPECT_EQ(bereikFout, g.bereikFout);
      // Holds after a range error too, so the indicator must be written before the phase that
      // throws.
      EXPECT_EQ(set.JaNee[QebJnIndicatorBoekjaar].Str(), "f");
      // Counts the NaN elements over the arrays, which are used from element 1. After an aborted
      // calculation the set may hold partial totals, but no NaN.
      int nan = 0;
      for (int i = 1; i <= 500; ++i) nan += std::isnan(set.VpArray[i]) + std::isnan(set.VpVjArray[i]);
      for (int i = 1; i <= 300; ++i) nan += std::isnan(set.BiljetArray[i]);
      for (int i = 1; i <= 150; ++i) nan += std::isnan(set.GwwArray[i]);
      EXPECT_EQ(nan, 0);
      if (g.bereikFout) {
        // The fiscal profit of the first phase, with the sign of the values.
        EXPECT_EQ(std::signbit(set.BiljetArray[8]), std::signbit(w));
        EXPECT_NE(set.BiljetArray[8], 0);
      } else {
        for (long double uitkomst : {set.BiljetArray[8], set.BiljetArray[61], set.BiljetArray[64], set.BiljetArray[74],
                                     set.GwwArray[10], set.VpArray[181], set.VpArray[241]})
          EXPECT_EQ(uitkomst, 0);
      }
    }
  }
}
