/*
 * Checks the steps of the return's computation one at a time, and then the driver that runs them
 * together. A test puts its input in the shared set behind QebHuidig, calls a step and reads the
 * outcome back from the same set, so cases in a loop must overwrite what the one before them left.
 * The driver also remembers when it last ran, which is why its state is restored around each test.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "import/solmer/QebBerekening.h"
#include "import/solmer/QebRekenRoutines.h"
#include "import/solmer/QebVariabelen.h"
#include "platform/core/Exceptions.h"

namespace {

// The reservation is declared before the reference, and members are built in that order, so it
// exists when set is bound to QebHuidig. It lasts until after TearDown.
class QebBerekening : public ::testing::Test {
 protected:
  void SetUp() override { HerstelVpbBerekening(); }
  void TearDown() override { HerstelVpbBerekening(); }
  TQebReservering reservering;
  TQebVariabelen& set = QebHuidig;
};

// Dates are texts of day, month and four-digit year; an empty one stands for a date not filled in.
// Nothing is computed until a step is called.
void ZetBoekjaar(TQebVariabelen& set, const char* begin, const char* einde) {
  set.Strings[QebStrBeginBoekjaar] = begin;
  set.Strings[QebStrEindeBoekjaar] = einde;
}

}  // namespace

// A full year gives f, also when broken: 01032021 to 28022022 is f, and one day less is d. Longer
// than a year is e, and exactly two years c. A begin before 2021 gives b. A missing date, a date
// that does not exist such as 29022021, or an end before the begin gives a.
TEST_F(QebBerekening, BookYearLetters) {
  struct Geval {
    const char* begin;
    const char* einde;
    const char* letter;
  } gevallen[] = {
      {"01012021", "31122021", "f"}, {"01012021", "30062021", "d"}, {"01012021", "30062022", "e"},
      {"01012021", "30122022", "e"}, {"01012021", "31122022", "c"}, {"01072020", "30062021", "b"},
      {"01012021", "", "a"},         {"", "31122021", "a"},         {"01012021", "31122020", "a"},
      {"01012021", "32122021", "a"}, {"01072021", "30062022", "f"}, {"01032021", "28022022", "f"},
      {"01032021", "27022022", "d"}, {"15052021", "14052022", "f"}, {"29022021", "28022022", "a"},
  };
  for (const Geval& g : gevallen) {
    ZetBoekjaar(set, g.begin, g.einde);
    ControleerBoekjaar(set);
    EXPECT_EQ(set.JaNee[QebJnIndicatorBoekjaar].Str(), g.letter) << g.begin << "-" << g.einde;
  }
}

// A begin year 00yy is read as 19yy and stored back: not a 2021 book year.
TEST_F(QebBerekening, BookYearCenturyRepaired) {
  ZetBoekjaar(set, "01010021", "31122021");
  ControleerBoekjaar(set);
  EXPECT_EQ(set.Strings[QebStrBeginBoekjaar].Str(), "01011921");
  EXPECT_EQ(set.JaNee[QebJnIndicatorBoekjaar].Str(), "b");
}

// July to December 2021 is 184 days and January to June 2022 is 181, together 365. In the last
// case the 181 days of 2023 count in the total of 730 only, so the two parts add up to 549.
TEST_F(QebBerekening, DaySplitOfABrokenYear) {
  ZetBoekjaar(set, "01072021", "30062022");
  BerekenDagSplitsing(set);
  EXPECT_EQ(set.BiljetArray[QebBZDag], 365);
  EXPECT_EQ(set.BiljetArray[QebBXDag], 184);
  EXPECT_EQ(set.BiljetArray[QebBYDag], 181);
  ZetBoekjaar(set, "01012022", "31122022");  // wholly after the change
  BerekenDagSplitsing(set);
  EXPECT_EQ(set.BiljetArray[QebBZDag], 365);
  EXPECT_EQ(set.BiljetArray[QebBXDag], 0);
  EXPECT_EQ(set.BiljetArray[QebBYDag], 365);
  ZetBoekjaar(set, "01072021", "30062023");  // part beyond 2022
  BerekenDagSplitsing(set);
  EXPECT_EQ(set.BiljetArray[QebBZDag], 730);
  EXPECT_EQ(set.BiljetArray[QebBXDag], 184);
  EXPECT_EQ(set.BiljetArray[QebBYDag], 365);
}

// A book year that does not run past 2021 has no split: a recomputation
// after the book year changed leaves no day counts of the old one.
TEST_F(QebBerekening, DaySplitOnlyPastTheChange) {
  struct Geval {
    const char* begin;
    const char* einde;
  } gevallen[] = {{"01012021", "31122021"}, {"01012021", "30062021"}, {"", "30062022"}, {"01072021", ""}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.begin) + "-" + g.einde);
    ZetBoekjaar(set, "01072021", "30062022");
    BerekenVpbAangifteGeforceerd(set);
    // Proves that the day counts were filled first, so the zeros below show that they were cleared
    // and not merely never set.
    ASSERT_EQ(set.BiljetArray[QebBZDag], 365);
    ZetBoekjaar(set, g.begin, g.einde);
    BerekenVpbAangifteGeforceerd(set);
    EXPECT_EQ(set.BiljetArray[QebBXDag], 0);
    EXPECT_EQ(set.BiljetArray[QebBYDag], 0);
    EXPECT_EQ(set.BiljetArray[QebBZDag], 0);
  }
}

// The products 0.01 and 2000 are still taken as the rate, though marked improbable. With 0.0001,
// or 100 x 25 = 2500, the rate falls back to 1 and the currency stays off, with the mark. A factor
// of 0, 0.00001 or NaN also gives 1, but without the mark.
TEST_F(QebBerekening, FunctionalRate) {
  struct Geval {
    long double factor, koers;
    long double rate;
    const char* aan;
    const char* onwaarschijnlijk;
  } gevallen[] = {
      {1, 25, 25, "j", "j"},     {100, 25, 1, "", "j"},  {1, 1.1L, 1.1L, "j", "n"},
      {0.00001L, 5, 1, "", "n"}, {0, 5, 1, "", "n"},     {1, 0.0001L, 1, "", "j"},
      {1, 0.01L, 0.01L, "j", "j"}, {1, 2000, 2000, "j", "j"},
      {std::numeric_limits<long double>::quiet_NaN(), 1, 1, "", "n"},
      {1, std::numeric_limits<long double>::quiet_NaN(), 1, "", "j"},
  };
  for (const Geval& g : gevallen) {
    set.BiljetArray[QebBFactorInvoer] = g.factor;
    set.BiljetArray[QebBKoersInvoer] = g.koers;
    BerekenFunctioneleKoers(set);
    EXPECT_EQ(set.BiljetArray[QebKoersFunctioneel], g.rate) << static_cast<double>(g.factor * g.koers);
    EXPECT_EQ(set.JaNee[QebJnFunctioneel].Str(), g.aan);
    EXPECT_EQ(set.JaNee[QebJnFvOnwaarschijnlijk].Str(), g.onwaarschijnlijk);
  }
}

TEST_F(QebBerekening, CurrencyTexts) {
  set.JaNee[QebJnFunctioneel] = "j";
  ZetValutaTeksten(set);
  EXPECT_EQ(set.Strings[QebStrFunctiValuta].Str(), "Invoer altijd in euro's");
  EXPECT_EQ(set.Strings[QebStrEldersValuta].Str(), "in Func.valuta");
  set.JaNee[QebJnFunctioneel] = "";
  ZetValutaTeksten(set);
  EXPECT_EQ(set.Strings[QebStrFunctiValuta].Str(), "");
  EXPECT_EQ(set.Strings[QebStrEldersValuta].Str(), "in euro's");
}

TEST_F(QebBerekening, CurrencyTable) {
  // The first three letters are enough and come back in capitals; the factor 7 typed in gives way
  // to the table's 100.
  set.Strings[QebStrOmschrFunctioneel] = "jpy yen";
  set.BiljetArray[QebBFactorInvoer] = 7;
  ZoekFunctioneleValuta(set);
  EXPECT_EQ(set.Strings[QebStrOmschrFunctioneel].Str(), "JPY");
  EXPECT_EQ(set.BiljetArray[QebBFactorInvoer], 100);
  EXPECT_EQ(FunctioneleValutaIndex(), 15);

  // An unknown code of three letters takes entry 31, with the factor cut to the whole unit 12. The
  // input itself keeps its 12.7.
  set.Strings[QebStrOmschrFunctioneel] = "abc";
  set.BiljetArray[QebBFactorInvoer] = 12.7L;
  ZoekFunctioneleValuta(set);
  EXPECT_EQ(FunctioneleValutaIndex(), 31);
  EXPECT_EQ(FunctioneleValutaCode(31), "ABC");
  EXPECT_EQ(FunctioneleValutaEenheid(31), 12);
  EXPECT_EQ(set.BiljetArray[QebBFactorInvoer], 12.7L);

  // Two letters are no code: the text, the factor and the rate are all cleared. The rate is set to
  // 3 first so that its clearing shows.
  set.Strings[QebStrOmschrFunctioneel] = "us";
  set.BiljetArray[QebBKoersInvoer] = 3;
  ZoekFunctioneleValuta(set);
  EXPECT_EQ(FunctioneleValutaIndex(), 0);
  EXPECT_EQ(set.Strings[QebStrOmschrFunctioneel].Str(), "");
  EXPECT_EQ(set.BiljetArray[QebBFactorInvoer], 0);
  EXPECT_EQ(set.BiljetArray[QebBKoersInvoer], 0);

  set.Strings[QebStrOmschrFunctioneel] = "xyz";
  set.BiljetArray[QebBFactorInvoer] = 1e30L;  // no unit an integer holds
  EXPECT_THROW(ZoekFunctioneleValuta(set), platform::ERangeError);
}

// Unforced runs within 500 ms are skipped, also across the tick's wrap; a
// forced run always computes.
TEST_F(QebBerekening, DriverThrottle) {
  // A skipped call does not move the remembered tick: 1500 runs because it is 500 after 1000, not
  // 1 after 1499. Likewise 0x100 is measured from 0xFFFFFF00, 256 + 256 = 512 ms, and not from the
  // skipped call at 0xF0.
  EXPECT_TRUE(BerekenVpbAangifteBijTik(set, 1000, false));
  EXPECT_FALSE(BerekenVpbAangifteBijTik(set, 1499, false));
  EXPECT_TRUE(BerekenVpbAangifteBijTik(set, 1500, false));
  EXPECT_TRUE(BerekenVpbAangifteBijTik(set, 1600, true));
  EXPECT_TRUE(BerekenVpbAangifteBijTik(set, 1700, true));
  EXPECT_TRUE(BerekenVpbAangifteBijTik(set, 0xFFFFFF00u, false));
  EXPECT_FALSE(BerekenVpbAangifteBijTik(set, 0xF0u, false));  // 496 ms later
  EXPECT_TRUE(BerekenVpbAangifteBijTik(set, 0x100u, false));  // 512 ms later
}

// The currency text follows the answer in JaNee, so it comes out right only if the driver
// determines the rate before it sets the texts.
TEST_F(QebBerekening, DriverRunsTheFirstSteps) {
  ZetBoekjaar(set, "01012021", "31122021");
  set.Strings[QebStrLand] = "bel";
  set.Strings[QebStrOmschrFunctioneel] = "usd";
  set.BiljetArray[QebBFactorInvoer] = 1;
  set.BiljetArray[QebBKoersInvoer] = 0.9L;
  BerekenVpbAangifteGeforceerd(set);
  EXPECT_EQ(set.JaNee[QebJnIndicatorBoekjaar].Str(), "f");
  EXPECT_EQ(set.JaNee[QebJnFunctioneel].Str(), "j");
  EXPECT_EQ(set.Strings[QebStrEldersValuta].Str(), "in Func.valuta");
  EXPECT_EQ(set.Strings[QebStrLand].Str(), "BEL");
  EXPECT_EQ(set.Strings[QebStrOmschrFunctioneel].Str(), "USD");
}
