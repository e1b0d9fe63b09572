// The VA corporate-tax computation on records built through their fields: loss
// offset and its limit, the base in multiples of 5, the functional currency,
// the brackets, the book year over two or three calendar years and the offset
// of tax already withheld.
#include <gtest/gtest.h>

#include "store/record/KadRecord.h"
#include "store/va/VaVpb.h"

namespace {

class VaVpb : public ::testing::Test {
 protected:
  void SetUp() override { Kad = TKadRecord{}; }
  static KadExt V(int32_t n) { return Kad.VaVpbBedrag(n); }
  static long double W(int32_t n) { return Kad.VaVpbBedrag(n); }
};

TEST(VaVpbFormules, LossLimitAndBookYearShares) {
  EXPECT_EQ(VerliesVerrekenGrens(-5), 0.0L);
  EXPECT_EQ(VerliesVerrekenGrens(800000), 800000.0L);
  EXPECT_EQ(VerliesVerrekenGrens(5000000), 3000000.0L);

  long double s1, s2, s3;
  BoekjaarVerdeling("01072022", "30062023", s1, s2, s3);
  EXPECT_EQ(s1, 184.0L / 365);
  EXPECT_EQ(s2, 181.0L / 365);
  EXPECT_EQ(s3, 0.0L);
  BoekjaarVerdeling("01072022", "31122024", s1, s2, s3);
  EXPECT_EQ(s1, 184.0L / 915);
  EXPECT_EQ(s2, 365.0L / 915);
  EXPECT_EQ(s3, 366.0L / 915);
  for (auto [begin, einde] : {std::pair{"01012022", "31122022"}, {"01072022", "3006202"}, {"", "30062023"},
                              {"31022022", "30062023"}}) {
    BoekjaarVerdeling(begin, einde, s1, s2, s3);
    EXPECT_EQ(s1, 1.0L) << begin << " " << einde;
    EXPECT_EQ(s2, 0.0L);
    EXPECT_EQ(s3, 0.0L);
  }
}

TEST_F(VaVpb, LossesAgainstALargeProfit) {
  V(6004) = 5000000;
  V(6007) = 3000000;
  BerekenVaVpb();
  EXPECT_EQ(Kad.VaKeuze(5014).Str(), "n");
  EXPECT_EQ(W(6016), 3000000.0L);
  EXPECT_EQ(W(6002), 3000000.0L);
  EXPECT_EQ(W(6010), 2000000.0L);
  EXPECT_EQ(W(6009), 2000000.0L);
  EXPECT_EQ(W(6020), 395000.0L);
  EXPECT_NEAR(W(6021), 59250.0L, 1e-6L);
  EXPECT_EQ(W(6022), 1605000.0L);
  EXPECT_NEAR(W(6023), 414090.0L, 1e-6L);
  EXPECT_EQ(W(6005), 473340.0L);
  EXPECT_EQ(W(6017), 473340.0L);
  EXPECT_EQ(W(6014), 0.0L);

  // More losses than profit: the loss offset is limited to the profit.
  V(6004) = 400000;
  V(6007) = 900000;
  BerekenVaVpb();
  EXPECT_EQ(W(6002), 400000.0L);
  EXPECT_EQ(W(6010), 0.0L);
  // A loss year offsets nothing and pays nothing.
  V(6004) = -50000;
  V(6007) = -10;
  V(6015) = -3;
  BerekenVaVpb();
  EXPECT_EQ(W(6007), 0.0L);
  EXPECT_EQ(W(6002), 0.0L);
  EXPECT_EQ(W(6015), 0.0L);
  EXPECT_EQ(W(6016), 0.0L);
  EXPECT_EQ(W(6010), -50000.0L);
  EXPECT_EQ(W(6020), 0.0L);
  EXPECT_EQ(W(6022), 0.0L);
  EXPECT_EQ(W(6005), 0.0L);
}

TEST_F(VaVpb, TheBaseIsAMultipleOfFive) {
  V(6004) = 100007;
  BerekenVaVpb();
  EXPECT_EQ(W(6009), 100007.0L);  // stored unrounded
  EXPECT_EQ(W(6020), 100005.0L);  // taxed rounded down
  EXPECT_EQ(W(6005), 15000.75L);

  // The functional currency converts first and stores the rounded value.
  Kad.VaKeuze(5014) = "j";
  V(6011) = 1;
  V(6006) = 1;
  BerekenVaVpb();
  EXPECT_EQ(W(6009), 100005.0L);
  V(6004) = 100000;
  V(6011) = 0.9L;
  BerekenVaVpb();
  EXPECT_EQ(W(6009), 90000.0L);
  EXPECT_EQ(W(6020), 90000.0L);
  // A rate of (almost) 0 counts as 1.
  V(6011) = 0;
  BerekenVaVpb();
  EXPECT_EQ(W(6009), 100000.0L);
}

TEST_F(VaVpb, BookYearOverTwoCalendarYearsAndWithheldTax) {
  V(6004) = 500000;
  V(6001) = 100000;
  Kad.VaBoekjaarBegin() = "01072022";
  Kad.VaBoekjaarEinde() = "30062023";
  BerekenVaVpb();
  EXPECT_NEAR(W(6021) + W(6023), 86340.0L, 1e-6L);
  EXPECT_EQ(W(6017), 86340.0L);
  EXPECT_EQ(W(6018), 86340.0L);
  EXPECT_EQ(W(6014), 0.0L);
  EXPECT_EQ(W(6005), 0.0L);

  // Reductions come off first; withheld tax only up to what is left.
  V(6015) = 6340;
  V(6001) = 20000;
  Kad.VaBoekjaarEinde() = "31122022";
  BerekenVaVpb();
  EXPECT_EQ(W(6017), 80000.0L);
  EXPECT_EQ(W(6005), 60000.0L);
  EXPECT_EQ(W(6014), 0.0L);
}

// Without figures the assessment items are 0, not the brackets' tolerance,
// in a calendar year, a book year over two years and a functional currency.
TEST_F(VaVpb, NoFiguresGiveZeroAssessments) {
  struct Geval {
    const char* naam;
    const char* begin;
    const char* einde;
    const char* valuta;
  } gevallen[] = {
      {"calendar year", "01012022", "31122022", "n"},
      {"no book year", "", "", ""},
      {"two calendar years", "01072022", "30062023", "n"},
      {"functional currency", "01012022", "31122022", "j"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Kad = TKadRecord{};
    Kad.VaBoekjaarBegin() = g.begin;
    Kad.VaBoekjaarEinde() = g.einde;
    Kad.VaKeuze(5014) = g.valuta;
    V(6006) = 1;
    V(6011) = 1.1L;
    BerekenVaVpb();
    for (int32_t n : {6005, 6017, 6018, 6014}) EXPECT_EQ(W(n), 0.0L) << n;
  }
}

TEST_F(VaVpb, ComputingTwiceGivesTheSameBytes) {
  Kad.VaKeuze(5014) = "j";
  V(6004) = 1234567.89L;
  V(6007) = 2000000;
  V(6011) = 1.1L;
  V(6006) = 0.95L;
  V(6001) = 1000;
  V(6015) = 500;
  Kad.VaBoekjaarBegin() = "01042022";
  Kad.VaBoekjaarEinde() = "31032023";
  BerekenVaVpb();
  const TKadRecord eerste = Kad;
  BerekenVaVpb();
  EXPECT_TRUE(Kad == eerste);
}

}  // namespace
