// The link-file fuzzer's entry point over its seed files.
#include <gtest/gtest.h>

#include "fuzz/BestandsProeven.h"
#include "tests/support/ProefFixtures.h"
#include "tests/support/ProefMeldingen.h"

namespace {

TEST(KtlProef, LinkFilesFromOutsideAreReadWholeOrLeaveNoTopics) {
  struct Geval {
    const char* bestand;
    bool gelezen;
    int onderwerpen, regels;
  } gevallen[] = {
      {"goed.ktl", true, 6, 4},
      {"ktl1.ktl", false, 0, 0},
      {"kort.ktl", false, 0, 0},
      {"te-lang.ktl", false, 0, 0},
  };
  // Made before the loop, so that its count covers all four files: a refused file must not put up
  // a message.
  TProefMeldingen meldingen;
  for (const Geval& g : gevallen) {
    std::vector<uint8_t> data = ProefFixture(g.bestand);
    // Without this stop, a missing fixture could pass for a refused file, which also gives false
    // and two zeros.
    ASSERT_FALSE(data.empty()) << g.bestand;
    TKtlProef p = LeesKtlProef(data.data(), data.size());
    EXPECT_EQ(p.gelezen, g.gelezen) << g.bestand;
    EXPECT_EQ(p.onderwerpen, g.onderwerpen) << g.bestand;
    EXPECT_EQ(p.regels, g.regels) << g.bestand;
  }
  EXPECT_EQ(meldingen.aantal, 0);
}

}  // namespace
