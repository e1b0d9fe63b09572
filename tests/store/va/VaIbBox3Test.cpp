// The box-3 stage on records built through their fields: debt thresholds, the
// tax-free capital, the split of the base with a partner, the yields, the
// offset of personal deductions and the non-resident's reduction.
#include <gtest/gtest.h>

#include "platform/core/Checked.h"
#include "store/record/KadRecord.h"
#include "store/va/VaHulpfuncties.h"
#include "store/va/VaIbBox3.h"
#include "store/va/VaJaarParameters.h"

namespace {

class VaIbBox3 : public ::testing::Test {
 protected:
  void SetUp() override {
    Kad = TKadRecord{};
    ZetVaJaarParameters();
  }
  static KadInt B(int32_t n) { return Kad.VaIbBedrag(n); }
};

TEST_F(VaIbBox3, ClientWithoutPartner) {
  B(1279) = 60000;
  B(1289) = 40000;
  B(1317) = 3000;
  B(1387) = 5;  // partner items of an earlier run
  B(1413) = 7;
  B(1407) = 9;
  BerekenBox3VaIb();
  EXPECT_EQ(B(1296), 100000);
  EXPECT_EQ(B(1290), 3000);
  EXPECT_EQ(B(1301), 3000);  // below the threshold of 3,200: nothing deductible
  EXPECT_EQ(B(1297), 0);
  EXPECT_EQ(B(1302), 100000);
  EXPECT_EQ(B(1307), 50650);
  EXPECT_EQ(B(1306), 0);
  EXPECT_EQ(B(1303), 50650);
  EXPECT_EQ(B(1299), 49350);
  EXPECT_EQ(B(1463), 31747);
  EXPECT_EQ(B(1462), 0);
  EXPECT_EQ(B(1465), 68253);
  EXPECT_EQ(B(1293), 49350);
  EXPECT_EQ(B(1461), 100000);
  EXPECT_EQ(B(1304), 49350);
  // Bracket 1 only: savings 33,065 yield -4, investments 16,285 yield 900.
  EXPECT_EQ(B(1341), 49350);
  EXPECT_EQ(B(1344), 33065);
  EXPECT_EQ(B(1345), 16285);
  EXPECT_EQ(B(1348), -4);
  EXPECT_EQ(B(1349), 900);
  EXPECT_EQ(B(1309), 896);
  EXPECT_EQ(B(1358), 0);
  EXPECT_EQ(B(1017), 896);
  EXPECT_EQ(B(1155), 896);
  EXPECT_EQ(B(1186), 0);
  for (int32_t n : {1387, 1413, 1407, 1408, 1409}) EXPECT_EQ(B(n), 0) << n;

  // Debts above the threshold: only the part above it is deducted.
  B(1318) = 7000;
  BerekenBox3VaIb();
  EXPECT_EQ(B(1290), 10000);
  EXPECT_EQ(B(1301), 3200);
  EXPECT_EQ(B(1297), 6800);
  EXPECT_EQ(B(1302), 93200);
}

TEST_F(VaIbBox3, PersonalDeductionsLeftFromBox1) {
  B(1279) = 100000;
  struct Geval {
    int32_t rest, belastbaar, restNa;
  } gevallen[] = {{0, 896, 0}, {500, 396, 0}, {1000, 0, 104}};
  for (const Geval& g : gevallen) {
    B(1022) = g.rest;
    BerekenBox3VaIb();
    EXPECT_EQ(B(1155), g.belastbaar) << g.rest;
    EXPECT_EQ(B(1186), g.restNa) << g.rest;
  }
}

TEST_F(VaIbBox3, PartnerThresholdsAndSmallJointBase) {
  Kad.VaKeuze(5022) = "j";
  B(1279) = 60000;
  B(1317) = 6400;
  B(1305) = 20000;  // shares asked for
  B(1460) = 30000;
  B(1467) = 777;    // of an earlier run
  B(1311) = 10000;
  BerekenBox3VaIb();
  EXPECT_EQ(B(1301), 6400);
  EXPECT_EQ(B(1297), 0);
  EXPECT_EQ(B(1302), 60000);
  EXPECT_EQ(B(1306), 50650);
  EXPECT_EQ(B(1303), 101300);
  EXPECT_EQ(B(1462), 31747);
  EXPECT_EQ(B(1464), 63494);
  // A joint base of 63,494 or less stays with the client.
  EXPECT_EQ(B(1305), 0);
  EXPECT_EQ(B(1460), 0);
  EXPECT_EQ(B(1467), 0);
  EXPECT_EQ(B(1461), 60000);
  EXPECT_EQ(B(1304), 0);
  EXPECT_EQ(B(1309), 0);
  EXPECT_EQ(B(1407), 0);
}

TEST_F(VaIbBox3, PartnerShareOfTheBase) {
  Kad.VaKeuze(5022) = "j";
  B(1311) = 10000;
  // Between 63,494 and 101,300: the share of the base asked for (B1460).
  B(1279) = 100000;
  B(1460) = 25000;
  BerekenBox3VaIb();
  EXPECT_EQ(B(1305), 0);
  EXPECT_EQ(B(1460), 25000);
  EXPECT_EQ(B(1467), 2500);
  EXPECT_EQ(B(1461), 75000);
  B(1460) = 150000;  // more than the base
  BerekenBox3VaIb();
  EXPECT_EQ(B(1460), 100000);
  EXPECT_EQ(B(1467), 10000);
  EXPECT_EQ(B(1461), 0);

  // Above 101,300: the share of the taxable base asked for (B1305).
  B(1279) = 300000;
  B(1305) = 99350;
  BerekenBox3VaIb();
  EXPECT_EQ(B(1293), 198700);
  EXPECT_EQ(B(1460), 150000);
  EXPECT_EQ(B(1467), 5000);
  EXPECT_EQ(B(1461), 150000);
  EXPECT_EQ(B(1304), 99350);
  EXPECT_EQ(B(1309), Box3RendementTotaal(99350));
  EXPECT_EQ(B(1407), Box3RendementTotaal(99350));
  EXPECT_EQ(B(1409), B(1407));
  EXPECT_EQ(B(1387), 50650);
  EXPECT_EQ(B(1388), 48700);
  EXPECT_EQ(B(1392), 10227);  // bracket-2 savings, 21 %
  EXPECT_EQ(B(1396), -2);     // their yield
  EXPECT_EQ(B(1413), 0);
  B(1305) = 250000;
  BerekenBox3VaIb();
  EXPECT_EQ(B(1305), 198700);
  EXPECT_EQ(B(1460), 300000);
  EXPECT_EQ(B(1304), 0);
  EXPECT_EQ(B(1407), Box3RendementTotaal(198700));
}

TEST_F(VaIbBox3, NonResident) {
  Kad.VaKeuze(5026) = "j";
  B(1279) = 50000;  // only the real estate (B1284) and the rights (B1288) count
  B(1284) = 80000;
  B(1288) = 20000;
  B(1317) = 3000;
  B(1318) = 9999;
  B(1357) = 48500;
  B(1118) = 1000;
  B(1291) = 300;
  B(1267) = 40;
  B(1237) = 10;
  B(1232) = 100;
  BerekenBox3VaIb();
  EXPECT_EQ(B(1296), 100000);
  EXPECT_EQ(B(1290), 3000);
  EXPECT_EQ(B(1301), 0);  // not qualifying: no debt threshold
  EXPECT_EQ(B(1297), 3000);
  EXPECT_EQ(B(1302), 97000);
  EXPECT_EQ(B(1298), 97000);
  const int32_t rendement = Box3RendementTotaal(97000 - 50650);
  EXPECT_EQ(B(1309), rendement);
  EXPECT_EQ(B(1358), platform::T32(0.5L * rendement, 0.999L));
  EXPECT_EQ(B(1017), rendement - B(1358));
  // Without a partner the partner's parts are taken off.
  EXPECT_EQ(B(1292), 700);
  EXPECT_EQ(B(1236), 30);
  EXPECT_EQ(B(1234), 99900);
  EXPECT_EQ(B(1244), 3000);
  EXPECT_EQ(B(1235), 48500);

  Kad.VaKeuze(5030) = "j";  // qualifying
  BerekenBox3VaIb();
  EXPECT_EQ(B(1301), 3000);
  EXPECT_EQ(B(1302), 100000);

  Kad.VaKeuze(5026) = "n";
  BerekenBox3VaIb();
  for (int32_t n : {1292, 1234, 1244, 1273, 1235, 1236, 1358}) EXPECT_EQ(B(n), 0) << n;
}

TEST_F(VaIbBox3, ComputingTwiceGivesTheSameBytes) {
  Kad.VaKeuze(5022) = "j";
  B(1280) = 250000;
  B(1319) = 12000;
  B(1305) = 80000;
  B(1311) = 5000;
  B(1022) = 300;
  BerekenBox3VaIb();
  const TKadRecord eerste = Kad;
  BerekenBox3VaIb();
  EXPECT_TRUE(Kad == eerste);
}

}  // namespace
