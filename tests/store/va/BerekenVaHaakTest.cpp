// A locked read of a client runs the VA computation: the hook holds BerekenVa
// from the start, and a client read from the file arrives computed.
#include <functional>

#include "store/va/BerekenVa.h"
#include "tests/store/UitstelFixture.h"

namespace {

// The hook as the program starts, taken before any test replaces it.
std::function<void()> HaakBijStart;

class HaakBijStartOmgeving : public ::testing::Environment {
 public:
  void SetUp() override { HaakBijStart = BerekenVaHaak; }
};
[[maybe_unused]] const ::testing::Environment* const kOmgeving =
    ::testing::AddGlobalTestEnvironment(new HaakBijStartOmgeving);

class BerekenVaHaakTest : public UitstelTest {
 protected:
  // Record 0 an employee with a wage of 40,000, record 1 a company.
  void OpenKlanten() {
    Open(2, [](int32_t i, TKadRecord& r) {
      r.FiscaalNummer() = i == 0 ? "12345678" : "81234567";
      r.KlantSoort() = i == 0 ? "p" : "v";
      r.GeboorteDatum() = "15061981";
      r.WerkgeversOmschrijving(0) = "Bouwbedrijf De Vries";
      r.WerkgeversBedrag(0, 1) = 40000;
      r.VaVpbBedrag(6004) = 100000;
    });
  }
};

TEST_F(BerekenVaHaakTest, TheHookHoldsBerekenVaFromTheStart) {
  ASSERT_TRUE(HaakBijStart);
  auto* functie = HaakBijStart.target<void (*)()>();
  ASSERT_NE(functie, nullptr);
  EXPECT_EQ(*functie, &BerekenVa);
}

TEST_F(BerekenVaHaakTest, ALockedReadComputesTheClient) {
  BerekenVaHaak = HaakBijStart;
  OpenKlanten();
  ASSERT_TRUE(LeesKadVanDisk(Kad, 1, true));
  EXPECT_EQ(Kad.FiscaalNummer().Str(), "012345678");
  EXPECT_EQ(Kad.VaIbBedrag(1268), 40);
  EXPECT_EQ(Kad.VaIbBedrag(1129), 8997);  // payroll tax of the wage
  EXPECT_EQ(Kad.VaIbBedrag(1044), 0);
  EXPECT_TRUE(SchrijfKadNaarDisk(Kad, 1, true));

  ASSERT_TRUE(LeesKadVanDisk(Kad, 2, true));
  EXPECT_GT(Kad.VaVpbBedrag(6005), 0);  // the corporate-tax computation
  EXPECT_EQ(Kad.VaIbBedrag(1129), 0);
  EXPECT_TRUE(SchrijfKadNaarDisk(Kad, 2, true));

  // Without a lock the record is read as it lies in the file.
  TKadRecord buffer;
  ASSERT_TRUE(LeesKadVanDisk(buffer, 1, false));
  EXPECT_EQ(buffer.VaIbBedrag(1129), 8997);  // written back computed
  EXPECT_EQ(RecordInBestand(1).VaIbBedrag(1268), 0);
}

}  // namespace
