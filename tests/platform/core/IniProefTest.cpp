// The settings fuzzer's entry point over its fixture files.
#include <gtest/gtest.h>

#include "fuzz/BestandsProeven.h"
#include "tests/support/ProefFixtures.h"
#include "tests/support/ProefMeldingen.h"

namespace {

TEST(IniProef, SettingsFilesFromOutsideAreReadWholeOrNotAtAll) {
  struct Geval {
    const char* bestand;
    int secties, sleutels, getallen;
  } gevallen[] = {
      {"ini/goed.ini", 2, 4, 2},
      {"ini/rommel.ini", 5, 4, 4},
      {"ini/leeg.ini", 0, 0, 0},
  };
  // Made before the loop and checked after it, so one count covers the three files together.
  TProefMeldingen meldingen;
  for (const Geval& g : gevallen) {
    std::vector<uint8_t> data = ProefFixture(g.bestand);
    // Only leeg.ini may be empty. For the other two, empty data ends the test here, so a fixture
    // without contents is not mistaken for a parser that finds nothing.
    ASSERT_TRUE(!data.empty() || std::string(g.bestand) == "ini/leeg.ini") << g.bestand;
    TIniProef p = LeesIniProef(data.data(), data.size());
    EXPECT_EQ(p.secties, g.secties) << g.bestand;
    EXPECT_EQ(p.sleutels, g.sleutels) << g.bestand;
    EXPECT_EQ(p.getallen, g.getallen) << g.bestand;
  }
  EXPECT_EQ(meldingen.aantal, 0);
}

}  // namespace
