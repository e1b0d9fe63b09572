// The world-income worksheet of a non-resident on a record built through its
// fields: the Dutch column from the items, world totals, the share earned in
// the Netherlands, the box-3 lines and the items of the premium income.
#include <gtest/gtest.h>

#include "platform/core/Checked.h"
#include "store/record/KadRecord.h"
#include "store/va/VaHulpfuncties.h"
#include "store/va/VaIbWereldinkomen.h"
#include "store/va/VaJaarParameters.h"

namespace {

class VaIbWereldinkomen : public ::testing::Test {
 protected:
  void SetUp() override {
    Kad = TKadRecord{};
    ZetVaJaarParameters();
  }
  static KadInt B(int32_t n) { return Kad.VaIbBedrag(n); }
  static KadInt W(int32_t p, int32_t c, int32_t l) { return Kad.Wereldinkomen(p, c, l); }
};

TEST_F(VaIbWereldinkomen, IncomeLinesAndTotals) {
  B(1001) = 10000;
  B(1003) = 30000;
  B(1080) = 1000;
  B(1011) = 1200;
  B(1095) = 2000;  // the partner's own home is the rest: 800
  B(1264) = 50;
  B(1014) = 500;
  B(1045) = 70;
  W(0, 42, 102) = 20000;
  W(0, 42, 113) = -400;  // a negative foreign deduction counts as 0 in the world column
  W(0, 41, 106) = 999;   // cleared
  W(1, 41, 110) = 999;   // cleared
  VulWereldinkomen();

  EXPECT_EQ(W(0, 41, 101), 10000);
  EXPECT_EQ(W(0, 41, 106), 0);
  EXPECT_EQ(W(1, 41, 110), 0);
  EXPECT_EQ(W(1, 41, 119), 800);
  EXPECT_EQ(W(1, 41, 120), 50);
  EXPECT_EQ(W(0, 43, 102), 50000);
  EXPECT_EQ(W(0, 43, 113), 600);
  EXPECT_EQ(W(0, 41, 126), 10000 + 30000 - 1000 - 70);
  EXPECT_EQ(W(0, 43, 126), 10000 + 50000 - 600);
  EXPECT_EQ(W(0, 43, 127), 65);  // 38,930 of 59,400
  EXPECT_EQ(W(0, 43, 119), 1200);
  EXPECT_EQ(W(0, 43, 128), 59400 + 1200);
  EXPECT_EQ(W(0, 43, 129), 60600);
  EXPECT_EQ(W(0, 43, 130), 500);
  EXPECT_EQ(W(0, 43, 131), 60100);
  EXPECT_EQ(W(1, 43, 126), 0);
  EXPECT_EQ(W(1, 43, 128), 800 - 50);
  EXPECT_EQ(W(2, 41, 126), W(0, 41, 126) + W(1, 41, 126));
  EXPECT_EQ(W(2, 43, 127), VerhoudingProcent(W(2, 41, 126), W(2, 43, 126)));

  EXPECT_EQ(B(1321), 10000);
  EXPECT_EQ(B(1322), 30000);
  EXPECT_EQ(B(1324), 20000);
  EXPECT_EQ(B(1335), 600);
  EXPECT_EQ(B(1333), 1200);
  EXPECT_EQ(B(1337), 500);
  EXPECT_EQ(B(1340), 10000 + 30000 + 20000 + 1200);
  EXPECT_EQ(B(1338), 600 + 500);
  EXPECT_EQ(B(1339), 61200 - 1100);
}

TEST_F(VaIbWereldinkomen, Box3Lines) {
  B(1234) = 100000;  // assets
  B(1244) = 10000;   // debts
  B(1235) = 50000;   // the part with a reduction
  B(1236) = 20000;   // foreign assets
  B(1273) = -5000;
  B(1307) = 50650;
  B(1232) = 30000;   // the partner
  B(1245) = 2000;
  B(1306) = 50650;
  VulWereldinkomen();

  EXPECT_EQ(W(0, 41, 137), 100000);
  EXPECT_EQ(W(0, 41, 139), 3200);
  EXPECT_EQ(W(0, 41, 125), 93200);
  EXPECT_EQ(W(0, 41, 124), 42550);
  const int32_t rendement = Box3RendementTotaal(42550);
  EXPECT_EQ(W(0, 41, 135), rendement);
  const int32_t vermindering = platform::T32(BegrensdeVerhouding(50000, 90000) * rendement, 0.9999L);
  EXPECT_EQ(W(0, 41, 136), vermindering);
  EXPECT_EQ(W(0, 41, 115), rendement - vermindering);
  EXPECT_EQ(W(0, 43, 137), 120000);
  EXPECT_EQ(W(0, 43, 138), 5000);
  EXPECT_EQ(W(0, 43, 139), 3200);
  EXPECT_EQ(W(0, 43, 125), 118200);
  EXPECT_EQ(W(0, 43, 115), Box3RendementTotaal(118200 - 50650));
  EXPECT_EQ(W(0, 43, 126), W(0, 43, 115));
  EXPECT_EQ(W(1, 41, 138), 2000);
  EXPECT_EQ(W(1, 41, 139), 2000);  // all of the partner's debts are below the threshold
  EXPECT_EQ(W(1, 41, 125), 30000);
  EXPECT_EQ(W(1, 41, 124), 0);
  EXPECT_EQ(W(1, 41, 115), 0);
}

TEST_F(VaIbWereldinkomen, ComputingTwiceGivesTheSameBytes) {
  B(1001) = -3000;
  B(1004) = 12000;
  B(1234) = 70000;
  B(1291) = 400;
  W(1, 42, 104) = 9000;
  W(0, 42, 130) = 300;
  VulWereldinkomen();
  const TKadRecord eerste = Kad;
  VulWereldinkomen();
  EXPECT_TRUE(Kad == eerste);
}

}  // namespace
