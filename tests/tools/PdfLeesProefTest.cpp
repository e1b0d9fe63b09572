// The PDF data fuzzer's entry point over its seed files.
#include <gtest/gtest.h>

#include "fuzz/BestandsProeven.h"
#include "tests/support/ProefFixtures.h"
#include "tests/support/ProefMeldingen.h"

namespace {

TEST(PdfLeesProef, DataFilesUnscrambleAndOnlyAPdfIsShown) {
  struct Geval {
    const char* bestand;
    bool geladen;
    int paginas, overzicht;
  } gevallen[] = {
      {"almanak.dat", true, 5, 6},
      {"kort.dat", false, 0, 0},
      {"geen-pdf.dat", false, 0, 0},
      {"leeg.dat", false, 0, 0},
      // A page the library cannot read, found by the fuzzer: searched past.
      {"onleesbare-pagina.dat", true, 5, 1},
  };
  TProefMeldingen meldingen;
  for (const Geval& g : gevallen) {
    std::vector<uint8_t> data = ProefFixture(g.bestand);
    TPdfLeesProef p = LeesPdfLeesProef(data.data(), data.size());
    EXPECT_TRUE(p.gelezen) << g.bestand;
    EXPECT_EQ(p.geladen, g.geladen) << g.bestand;
    EXPECT_EQ(p.paginas, g.paginas) << g.bestand;
    EXPECT_EQ(p.overzicht, g.overzicht) << g.bestand;
  }
  EXPECT_EQ(meldingen.aantal, 0);
}

}  // namespace
