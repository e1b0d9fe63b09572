// The VA income totals on a record built through its fields: negative inputs
// cleared, own-home lines with their ownership percentage and kind, the
// partner's share of the own home, and the sums of the income grids.
#include <gtest/gtest.h>

#include <utility>

#include "store/record/KadRecord.h"
#include "store/va/VaIbInkomsten.h"
#include "store/va/VaJaarParameters.h"

namespace {

// Every test writes inputs into the global Kad, runs the totals and reads the results back from
// the same record. B returns an accessor rather than a number, which is why it can stand on both
// sides of an assignment.
class VaIbInkomsten : public ::testing::Test {
 protected:
  void SetUp() override {
    Kad = TKadRecord{};
    ZetVaJaarParameters();
  }
  static KadInt B(int32_t n) { return Kad.VaIbBedrag(n); }
  // A home of 300,000 for the whole year: 0.45 % notional income, 1,350.
  static void Woning(long double percentage, const std::string& soort) {
    // Only the inputs of the first home are set and nothing is cleared, so results of an earlier
    // run remain until TotaliseerInkomsten overwrites them.
    B(1086) = 300000;
    Kad.Periode(7) = "0101-3112";
    Kad.VaBedragX(1) = percentage;
    Kad.VaKeuze(5053) = soort;
  }
};

// A percentage of 0, below 0 or above 100 is read as 100 and written back to the record. The kind
// is stored as a capital: L gives no notional income, T gives 0.75 %, and an unknown letter is
// erased and treated as an ordinary home.
TEST_F(VaIbInkomsten, OwnHomeLineByPercentageAndKind) {
  struct Geval {
    long double percentage;
    const char* soort;
    int32_t forfait;
    long double percentageNa;
    const char* soortNa;
  } gevallen[] = {
      {100, "", 1350, 100, ""},  {0, "", 1350, 100, ""},    {150, "", 1350, 100, ""},
      {-5, "", 1350, 100, ""},   {50, "", 675, 50, ""},     {100, "l", 0, 100, "L"},
      {100, "T", 2250, 100, "T"},  // the flat 0.75 %
      {50, "t", 1125, 50, "T"},  {100, "x", 1350, 100, ""},
  };
  for (const Geval& g : gevallen) {
    Woning(g.percentage, g.soort);
    TotaliseerInkomsten();
    EXPECT_EQ(B(1088), g.forfait) << g.percentage << " " << g.soort;
    EXPECT_EQ(static_cast<long double>(Kad.VaBedragX(1)), g.percentageNa) << g.percentage;
    EXPECT_EQ(Kad.VaKeuze(5053).Str(), g.soortNa);
  }
  // Without a value the percentage stays as it is.
  Kad = TKadRecord{};
  // The second home has no value, so the 0 is not turned into 100 as it would be for a home in
  // use.
  Kad.VaBedragX(2) = 0;
  TotaliseerInkomsten();
  EXPECT_EQ(static_cast<long double>(Kad.VaBedragX(2)), 0.0L);

  long double percentage = 0;
  // Periods count calendar days here, not months of thirty days: 1,350 x 184 / 365 = 680.5,
  // truncated to 680. The percentage is passed by reference and comes back as 100.
  EXPECT_EQ(EigenWoningRegel(300000, "0107-3112", "", percentage), 680);  // 184 of 365 days
  EXPECT_EQ(percentage, 100.0L);
}

// An end on 29 February is moved to the 28th, even though neither home has a value; other dates
// are left alone.
TEST_F(VaIbInkomsten, LeapDayOfTheOwnHomePeriodsIsCorrected) {
  Kad.Periode(7) = "0101-2902";
  Kad.Periode(8) = "0103-3112";
  TotaliseerInkomsten();
  EXPECT_EQ(Kad.Periode(7).Str(), "0101-2802");
  EXPECT_EQ(Kad.Periode(8).Str(), "0103-3112");
}

TEST_F(VaIbInkomsten, OwnHomeBalanceAndHillenDeduction) {
  Woning(100, "");
  TotaliseerInkomsten();
  EXPECT_EQ(B(1091), 1350);
  EXPECT_EQ(B(1095), 1350);
  EXPECT_EQ(B(1097), 1350);
  EXPECT_EQ(B(1011), 1350);
  // 1,350 x 0.86667 is just above 1,170, so rounding up gives 1,171 and leaves 179 taxable.
  EXPECT_EQ(B(1012), 1171);  // 86.667 % rounded up
  EXPECT_EQ(B(1153), 179);
  EXPECT_EQ(B(1264), 0);

  // Interest above the notional income: no Hillen deduction.
  B(1425) = 5000;
  // Interest received is set off against interest paid, 5,000 - 1,000 = 4,000, which turns the
  // balance into 1,350 - 4,000 = -2,650. The Hillen deduction needs a positive balance and drops
  // to 0.
  B(1426) = 1000;
  TotaliseerInkomsten();
  EXPECT_EQ(B(1092), 4000);
  EXPECT_EQ(B(1427), 0);
  EXPECT_EQ(B(1094), 4000);
  EXPECT_EQ(B(1095), -2650);
  EXPECT_EQ(B(1097), 0);
  EXPECT_EQ(B(1012), 0);
  B(1425) = 1000;
  // With the amounts exchanged the excess goes to item 1427 and the deductible interest stays 0,
  // so neither item turns negative; only item 1094 carries the sign.
  B(1426) = 5000;
  TotaliseerInkomsten();
  EXPECT_EQ(B(1092), 0);
  EXPECT_EQ(B(1427), 4000);
  EXPECT_EQ(B(1094), -4000);
}

TEST_F(VaIbInkomsten, PartnerShareOfTheOwnHome) {
  Woning(100, "");
  Kad.VaKeuze(5022) = "j";
  B(1096) = 675;
  TotaliseerInkomsten();
  EXPECT_EQ(B(1258), 675);
  EXPECT_EQ(B(1011), 675);
  EXPECT_EQ(B(1429), 675);
  EXPECT_EQ(B(1430), 675);
  EXPECT_EQ(B(1252), 675);
  EXPECT_EQ(B(1253), 0);
  // Client and partner each round their own half up, so 586 + 586 is one more than the 1,171 of a
  // client alone.
  EXPECT_EQ(B(1012), 586);
  EXPECT_EQ(B(1264), 586);
  EXPECT_EQ(B(1153), 89);

  // A share larger than the balance is cut back; a negative balance keeps its sign.
  B(1096) = 5000;
  TotaliseerInkomsten();
  EXPECT_EQ(B(1258), 1350);
  EXPECT_EQ(B(1011), 0);
  B(1425) = 5000;
  // A negative balance is divided by negative shares. Of -3,650 the partner takes -1,000 and the
  // client keeps -2,650.
  B(1096) = -1000;
  TotaliseerInkomsten();
  EXPECT_EQ(B(1095), -3650);
  EXPECT_EQ(B(1258), -1000);
  EXPECT_EQ(B(1011), -2650);
  EXPECT_EQ(B(1252), 980);  // 2650 / 3650 of 1350
  // The interest of 5,000 follows the same ratio, and 980 - 3,630 gives the client's -2,650 again.
  EXPECT_EQ(B(1253), 3630);

  // Without a partner the partner items are 0 again.
  Kad.VaKeuze(5022) = "n";
  // Item 1096 still holds the share asked for; the answer "n" alone must be enough to clear the
  // partner's results.
  TotaliseerInkomsten();
  EXPECT_EQ(B(1258), 0);
  EXPECT_EQ(B(1430), 0);
  EXPECT_EQ(B(1264), 0);
  EXPECT_EQ(B(1011), B(1095));
}

TEST_F(VaIbInkomsten, IncomeGroupsAndGridsTaxedAbroad) {
  // Each item gets its own value, so a sum that takes a wrong item shows. The loop also fills 1066
  // and 1071, which are totals themselves: they must be replaced, not added to.
  for (int32_t n = 1062; n <= 1079; ++n) B(n) = n - 1000;
  Kad.InkomensgridBedrag(1, 1, 1) = 100;
  // Row 10 is the last of a grid, so this amount is lost if the summing stops one row early.
  Kad.InkomensgridBedrag(1, 10, 1) = 50;
  Kad.InkomensgridBedrag(2, 3, 1) = 2000;
  Kad.InkomensgridBedrag(2, 3, 2) = 300;
  Kad.InkomensgridLand(2, 3) = "deu";
  Kad.InkomensgridBedrag(3, 1, 1) = 400;
  Kad.InkomensgridBedrag(3, 1, 2) = 40;
  Kad.InkomensgridBedrag(4, 2, 1) = 700;
  Kad.InkomensgridBedrag(4, 2, 2) = 70;
  Kad.InkomensgridBedrag(5, 1, 1) = 800;
  Kad.InkomensgridBedrag(7, 1, 1) = 900;
  Kad.InkomensgridBedrag(8, 1, 1) = 1100;
  Kad.InkomensgridBedrag(8, 1, 2) = 110;
  Kad.InkomensgridBedrag(10, 1, 1) = 1200;
  Kad.InkomensgridBedrag(11, 1, 1) = 1300;
  Kad.InkomensgridBedrag(11, 1, 2) = 130;
  Kad.InkomensgridBedrag(13, 1, 1) = 99999;  // column A of grid 13 is not summed
  Kad.InkomensgridBedrag(13, 1, 3) = 1400;
  Kad.InkomensgridLand(15, 10) = "bel";
  Kad.VaTekst35(3048) = "fra";
  Kad.AliOntWoonLand() = "esp";
  B(1149) = 10;
  B(1150) = 20;
  TotaliseerInkomsten();

  EXPECT_EQ(B(1066), 62 + 63 + 64 + 65);
  EXPECT_EQ(B(1071), 67 + 68 + 69 + 70);
  EXPECT_EQ(B(1005), 72 + 73 + 74 + 75);
  EXPECT_EQ(B(1006), 76 + 77 + 78 + 79);
  EXPECT_EQ(B(1240), 150);
  EXPECT_EQ(B(1241), 2000);
  EXPECT_EQ(B(1243), 300);
  EXPECT_EQ(B(1223), 400);
  EXPECT_EQ(B(1227), 40);
  EXPECT_EQ(B(1231), 700);
  EXPECT_EQ(B(1238), 70);
  EXPECT_EQ(B(1247), 800);
  EXPECT_EQ(B(1410), 900);
  EXPECT_EQ(B(1121), 1100);
  EXPECT_EQ(B(1122), 110);
  EXPECT_EQ(B(1411), 1200);
  EXPECT_EQ(B(1123), 1300);
  EXPECT_EQ(B(1124), 130);
  EXPECT_EQ(B(1125), 1400);
  EXPECT_EQ(B(1239), 2150);
  EXPECT_EQ(B(1218), 950);
  EXPECT_EQ(B(1219), 3100);
  // The grids contribute selectively: the 900, 1,100, 1,200, 1,300 and 1,400 of the other grids
  // have totals of their own but stay out of this one.
  EXPECT_EQ(B(1119), 400 + 700 + 2150 + 800);
  EXPECT_EQ(B(1120), 40 + 70 + 300);
  EXPECT_EQ(B(1151), 30);
  // Country codes are stored in capitals, also in rows without an amount such as the last one of
  // grid 15.
  EXPECT_EQ(Kad.InkomensgridLand(2, 3).Str(), "DEU");
  EXPECT_EQ(Kad.InkomensgridLand(15, 10).Str(), "BEL");
  EXPECT_EQ(Kad.VaTekst35(3048).Str(), "FRA");
  EXPECT_EQ(Kad.AliOntWoonLand().Str(), "ESP");

  // A non-resident has no income groups here.
  Kad.VaKeuze(5026) = "j";
  // The inputs of the groups are still filled, so the zeros come from the non-resident answer.
  TotaliseerInkomsten();
  EXPECT_EQ(B(1066), 0);
  EXPECT_EQ(B(1071), 0);
  EXPECT_EQ(B(1005), 0);
  EXPECT_EQ(B(1006), 0);
}

TEST_F(VaIbInkomsten, NegativeInputsAreCleared) {
  const int32_t items[] = {1051, 1062, 1065, 1086, 1092, 1147, 1279, 1290, 1311, 1364, 1041};
  for (int32_t n : items) B(n) = -7;
  // Results may rightly be negative, so clearing them along with the inputs would destroy valid
  // totals.
  B(1001) = -7;  // a result, not an input
  // The grids' corners and a cell inside.
  const std::pair<int32_t, int32_t> cellen[] = {{1, 1}, {1, 10}, {6, 4}, {15, 1}, {15, 10}};
  // The first and last grid and row catch a loop bound that is one off.
  for (auto [g, r] : cellen)
    for (int32_t k = 1; k <= 4; ++k) Kad.InkomensgridBedrag(g, r, k) = -7;
  Kad.InkomensgridBedrag(6, 5, 2) = 12;
  int32_t x = -3;
  NietNegatief(x);
  EXPECT_EQ(x, 0);
  ZetVaIbInvoerNietNegatief();
  for (int32_t n : items) EXPECT_EQ(B(n), 0) << n;
  EXPECT_EQ(B(1001), -7);
  for (auto [g, r] : cellen) {
    for (int32_t k = 1; k <= 3; ++k) EXPECT_EQ(Kad.InkomensgridBedrag(g, r, k), 0) << g << "," << r << "," << k;
    EXPECT_EQ(Kad.InkomensgridBedrag(g, r, 4), -7);  // the fourth column is not an input of these totals
  }
  EXPECT_EQ(Kad.InkomensgridBedrag(6, 5, 2), 12);
}

// Every input here is one the run rewrites: a percentage of 0, a small letter, a leap day, a
// negative amount. The whole record is compared, so a correction that kept shifting at each run
// would show.
TEST_F(VaIbInkomsten, ComputingTwiceGivesTheSameBytes) {
  Woning(0, "t");
  Kad.Periode(7) = "2902-3112";
  Kad.VaKeuze(5022) = "j";
  B(1096) = 300;
  B(1425) = 800;
  Kad.InkomensgridLand(4, 4) = "usa";
  Kad.InkomensgridBedrag(4, 4, 1) = -20;
  ZetVaIbInvoerNietNegatief();
  TotaliseerInkomsten();
  const TKadRecord eerste = Kad;
  ZetVaIbInvoerNietNegatief();
  TotaliseerInkomsten();
  EXPECT_TRUE(Kad == eerste);
}

}  // namespace
