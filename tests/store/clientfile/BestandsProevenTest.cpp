// The office-data and client-file fuzzers' entry points over their fixture files.
#include <gtest/gtest.h>

#include "fuzz/BestandsProeven.h"
#include "tests/support/ProefFixtures.h"
#include "tests/support/ProefMeldingen.h"

namespace {

TEST(BestandsProeven, OfficeDataFromOutside) {
  struct Geval {
    const char* bestand;
    int gevuld;
    int32_t regels;
  } gevallen[] = {
      {"kantoor/kant.txt", 10, 0},
      {"kantoor/kort.txt", 2, 0},
      {"kantoor/lang.txt", 10, 0},
  };
  // One recorder spans all three office files, so the zero checked after the loop holds for their
  // messages together.
  TProefMeldingen meldingen;
  for (const Geval& g : gevallen) {
    std::vector<uint8_t> data = ProefFixture(g.bestand);
    // An empty result ends the whole test here and names the file, before any bytes reach the
    // reader.
    ASSERT_FALSE(data.empty()) << g.bestand;
    TKantoorProef p = LeesKantoorProef(data.data(), data.size());
    EXPECT_TRUE(p.gelezen) << g.bestand;
    EXPECT_EQ(p.gevuld, g.gevuld) << g.bestand;
    EXPECT_EQ(p.regels, g.regels) << g.bestand;
  }
  EXPECT_EQ(meldingen.aantal, 0);
}

TEST(BestandsProeven, ClientFilesOfAnotherWorkstation) {
  struct Geval {
    const char* bestand;
    int32_t records;
    // In each case rows and computed rows equal the record count and none is refused, so the
    // damage in index_fout.bin and rommel.bin shows only in the message count.
    int rijen, berekend, geweigerd, meldingen;
  } gevallen[] = {
      {"klantbestand/een.bin", 1, 1, 1, 0, 0},
      {"klantbestand/index_fout.bin", 2, 2, 2, 0, 2},
      {"klantbestand/rommel.bin", 1, 1, 1, 0, 1},
  };
  for (const Geval& g : gevallen) {
    // Made anew for each file because the counts differ: a shared recorder would carry the 2
    // messages of index_fout.bin into the check of rommel.bin, which expects 1.
    TProefMeldingen meldingen;
    std::vector<uint8_t> data = ProefFixture(g.bestand);
    ASSERT_FALSE(data.empty()) << g.bestand;
    TKlantBestandProef p = LeesKlantBestandProef(data.data(), data.size());
    EXPECT_EQ(p.records, g.records) << g.bestand;
    EXPECT_EQ(p.rijen, g.rijen) << g.bestand;
    EXPECT_EQ(p.berekend, g.berekend) << g.bestand;
    EXPECT_EQ(p.geweigerd, g.geweigerd) << g.bestand;
    EXPECT_EQ(meldingen.aantal, g.meldingen) << g.bestand;
  }
}

}  // namespace
