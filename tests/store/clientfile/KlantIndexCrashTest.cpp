// A workstation killed while it sorts the index, and the side files of the
// lock table held open while the client file is.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "platform/core/Files.h"
#include "tests/store/UitstelFixture.h"
#include "tests/store/Werkstation.h"

namespace {

using Lijst = std::vector<int32_t>;

class KlantIndexCrashTest : public UitstelTest {
 protected:
  void TearDown() override {
    platform::TijdelijkTest::VoorHernoemen(nullptr);
    UitstelTest::TearDown();
  }
  std::vector<std::string> TijdelijkeBestanden() const {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(map_))
      if (e.path().extension() == ".tmp") namen.push_back(e.path().filename().string());
    return namen;
  }
};

TEST_F(KlantIndexCrashTest, AWorkstationKilledDuringTheSortLeavesEveryClientInTheListOnce) {
  const int32_t n = 600;
  Open(n, [](int32_t i, TKadRecord& r) { r.FiscaalNummer() = std::to_string(100000000 + (i * 7919) % 1000); });
  ASSERT_EQ(SorteerIndex(3, "DESC"), n - 1);
  const Lijst voor = IndexInhoud();
  // The process dies after the new index is written, before it takes its place.
  testing::FLAGS_gtest_death_test_style = "fast";
  EXPECT_EXIT(
      {
        platform::TijdelijkTest::VoorHernoemen([](const std::string&) { ::_exit(9); });
        SorteerIndex(3, "ASC");
      },
      testing::ExitedWithCode(9), "");
  EXPECT_EQ(IndexInhoud(), voor);
  ASSERT_EQ(TijdelijkeBestanden().size(), 1u);
  EXPECT_EQ(TijdelijkeBestanden()[0].rfind(".UitSchat21.UIN~", 0), 0u);
  // Every row shows its own client, each once, with no repair.
  std::set<int32_t> getoond;
  for (int32_t rij = 0; rij < n; ++rij) getoond.insert(RecNrUitIndex(rij));
  EXPECT_EQ(getoond.size(), static_cast<size_t>(n));
  // The program started again on this workstation removes the dead writer's file.
  TWerkstation opnieuw(map_);
  ASSERT_EQ(opnieuw.Doe("open 1"), "0");
  EXPECT_TRUE(TijdelijkeBestanden().empty());
  // The sort here still works on the index it holds open.
  EXPECT_EQ(SorteerIndex(3, "ASC"), 0);
  EXPECT_EQ(IndexInhoud().size(), static_cast<size_t>(n));
}

TEST_F(KlantIndexCrashTest, TheSideFilesStayOpenWhileTheClientFileIsAndExcludeAsBefore) {
  Open(3);
  ASSERT_EQ(LockRecord(naam_, 2), 0);
  // Between operations nobody holds them: another opening may take them alone.
  {
    platform::TTypedFile ander(128);
    ASSERT_EQ(ander.Open(naam_ + "!", platform::TToegang::Lezen, platform::TDeling::Exclusief), 0);
    pauzes_.clear();
    EXPECT_EQ(LockRecord(naam_, 1), 5);
    EXPECT_EQ(pauzes_, (Lijst{0, 7, 14, 21, 28, 35, 42, 49, 56, 63}));
  }
  // A semaphore or table deleted meanwhile is not recreated while they are held.
  std::filesystem::remove(naam_ + "!");
  EXPECT_EQ(LockRecord(naam_, 1), 0);
  EXPECT_FALSE(std::filesystem::exists(naam_ + "!"));
  EXPECT_EQ(LockTabelInhoud(), (Lijst{2, 1}));
  // Closed with the client file; the next operation opens them again.
  EXPECT_EQ(SluitUitstelBestand(1), 0);
  EXPECT_EQ(UnlockRecord(naam_, 2), 0);
  EXPECT_TRUE(std::filesystem::exists(naam_ + "!"));
  EXPECT_EQ(LockTabelInhoud(), (Lijst{0, 1}));
}

}  // namespace
