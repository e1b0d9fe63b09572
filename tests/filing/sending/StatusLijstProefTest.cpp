// The status-list fuzzer's entry point over its fixture files.
#include <gtest/gtest.h>

#include "fuzz/BestandsProeven.h"
#include "tests/support/ProefFixtures.h"
#include "tests/support/ProefMeldingen.h"

namespace {

TEST(StatusLijstProef, StatusListsOfTheSendingModule) {
  struct Geval {
    const char* bestand;
    bool gelezen;
    int records, inGebruik;
  } gevallen[] = {
      {"statuslijst/een.bin", true, 1, 1},
      {"statuslijst/half.bin", true, 1, 0},
      {"statuslijst/lengtes.bin", true, 2, 0},
  };
  TProefMeldingen meldingen;
  for (const Geval& g : gevallen) {
    std::vector<uint8_t> data = ProefFixture(g.bestand);
    // An empty fixture would test nothing, so the test stops here with the file's name.
    ASSERT_FALSE(data.empty()) << g.bestand;
    TStatusLijstProef p = LeesStatusLijstProef(data.data(), data.size());
    EXPECT_EQ(p.gelezen, g.gelezen) << g.bestand;
    EXPECT_EQ(p.records, g.records) << g.bestand;
    EXPECT_EQ(p.inGebruik, g.inGebruik) << g.bestand;
  }
  // Checked once after the loop, so a message counted during any of the three reads fails the
  // test, while the checks above each name their own file.
  EXPECT_EQ(meldingen.aantal, 0);
}

}  // namespace
