/*
 * Checks the preferences record: its defaults, how it is fitted to the screen, the page measures
 * derived from the form size, and its reading from and writing to an ini file. StandaardVoorkeuren
 * supplies the starting record for the other steps; LeesVoorkeuren overwrites only what the file
 * holds, and KlemVoorkeuren is a separate call that corrects the values. Screen size and dpi come
 * from the measures set through ZetSchermMaten, 1024 by 768 at 96 dpi unless a test replaces them.
 */
#include <gtest/gtest.h>

#include "framework/Voorkeuren.h"
#include "platform/SchermMaten.h"
#include "platform/core/IniFile.h"
#include "tests/support/TestSupport.h"

using namespace platform;

namespace {

class VoorkeurenTest : public testing::Test {
 protected:
  void SetUp() override { ZetSchermMaten(&scherm_); }
  void TearDown() override { ZetSchermMaten(nullptr); }
  VasteSchermMaten scherm_{1024, 768, 96};
};

TEST_F(VoorkeurenTest, TheDefaultsCentreTheWindowOnTheScreen) {
  TVoorkeurenRec v = StandaardVoorkeuren();
  EXPECT_EQ(v.FormGrootte, 9);
  // Width and height follow from form size 9: 9 * 95 = 855 and 9 * 71 = 639. Centred, that gives a
  // left of 84 and a top of 64 in whole numbers.
  EXPECT_EQ(v.Width, 855);
  EXPECT_EQ(v.Height, 639);
  EXPECT_EQ(v.Left, (1024 - 855) / 2);
  EXPECT_EQ(v.Top, (768 - 639) / 2);
  EXPECT_EQ(v.Vensterstatus, "Normaal");
  EXPECT_EQ(v.Kleur, "W");
  EXPECT_EQ(v.Font, "Arial");
  EXPECT_EQ(v.Hintpauze, 100);
  EXPECT_EQ(v.RssModus, 1);
  EXPECT_EQ(v.DisplayPathMode, 0);
  EXPECT_EQ(v.Afdrukwijze, 0);
  EXPECT_TRUE(v.Hints);
  EXPECT_TRUE(v.MetPDF);
  EXPECT_FALSE(v.AutomatischeOpslag || v.EenvoudigValutaSymbool || v.Overstrike || v.GebruikWord);

  // A screen smaller than the window: the window takes the screen.
  VasteSchermMaten klein{800, 600, 96};
  ZetSchermMaten(&klein);
  v = StandaardVoorkeuren();
  EXPECT_EQ(v.Width, 800);
  EXPECT_EQ(v.Height, 600);
  EXPECT_EQ(v.Left, 0);
  EXPECT_EQ(v.Top, 0);
}

TEST_F(VoorkeurenTest, ClampingToA1024By768Screen) {
  struct Geval {
    int grootte, x, y, b, h;
    int verwachtGrootte, verwachtX, verwachtY, verwachtB, verwachtH;
  };
  // The form size is corrected first, because the least window size depends on it: 95 wide and 71
  // high per step. The position comes last, as its limit depends on the final width: in the fifth
  // case the left becomes 1024 - 855 = 169. In the second, both 1024 div 95 and 768 div 71 give
  // 10, so the window is at least 950 by 710.
  const Geval gevallen[] = {
      {9, 10, 20, 900, 700, 9, 10, 20, 900, 700},      // fits
      {30, 0, 0, 100, 100, 10, 0, 0, 950, 710},        // size min(1024 div 95, 768 div 71); window widened to it
      {9, 0, 0, 100, 100, 9, 0, 0, 855, 639},          // too small a window is widened
      {9, 5000, 5000, 3000, 3000, 9, 0, 0, 1024, 768}, // never beyond the screen
      {9, 900, -40, 855, 639, 9, 169, 0, 855, 639},    // pulled back on screen, never negative
      {0, 10, 10, 855, 639, 9, 10, 10, 855, 639},      // size below 1 counts as 9
      {-4, 10, 10, 100, 100, 9, 10, 10, 855, 639},
  };
  for (const Geval& g : gevallen) {
    TVoorkeurenRec v = StandaardVoorkeuren();
    v.FormGrootte = g.grootte;
    v.Left = g.x;
    v.Top = g.y;
    v.Width = g.b;
    v.Height = g.h;
    v.Kleur = "n";
    KlemVoorkeuren(v);
    EXPECT_EQ(v.FormGrootte, g.verwachtGrootte) << g.grootte;
    EXPECT_EQ(v.Left, g.verwachtX) << g.grootte << " " << g.x;
    EXPECT_EQ(v.Top, g.verwachtY) << g.grootte << " " << g.y;
    EXPECT_EQ(v.Width, g.verwachtB) << g.grootte << " " << g.b;
    EXPECT_EQ(v.Height, g.verwachtH) << g.grootte << " " << g.h;
    // Clamping also turns the colour letter into a capital.
    EXPECT_EQ(v.Kleur, "N");
  }
}

TEST_F(VoorkeurenTest, ThePagePanelsMeasuresAt96Dpi) {
  // The width is 74 per size step, so 9 gives 666. From size 10 on each step adds 16 more: size 12
  // is three steps into that range, which gives the extra 48.
  EXPECT_EQ(FormulierWijdteVoor(9), 666);
  EXPECT_EQ(FormulierWijdteVoor(10), 756);  // 740 by the linear rule, 16 more from size 10 on
  EXPECT_EQ(FormulierWijdteVoor(12), 12 * 74 + 48);
  EXPECT_EQ(ExtraFormulierWijdte(8), 0);
  EXPECT_EQ(FormulierMinHoogteVoor(9), 432);
  VasteSchermMaten hoog{1920, 1080, 144};
  ZetSchermMaten(&hoog);
  // The measure grows with the dpi: 666 * 144 / 96 = 999.
  EXPECT_EQ(FormulierWijdteVoor(9), 999);
}

TEST_F(VoorkeurenTest, ReadWithTheRecordsValuesAsDefaultsAndWrittenInTheFixedKeyOrder) {
  const std::string pad = testsupport::NieuweMap("voorkeuren") + "/v.ini";
  testsupport::SchrijfBestand(pad, "[P]\r\nFormGrootte=11\r\nKleur=z\r\nHints=0\r\nRSS Productservice mode=2\r\n");
  TIniFile ini(pad);
  TVoorkeurenRec v = StandaardVoorkeuren();
  // Keys missing from the file leave the record's value alone, so the record has to be filled
  // before reading.
  LeesVoorkeuren(ini, "P", v);
  EXPECT_EQ(v.FormGrootte, 11);
  // The letter stays small here: reading does not clamp.
  EXPECT_EQ(v.Kleur, "z");
  EXPECT_FALSE(v.Hints);
  EXPECT_EQ(v.RssModus, 2);
  EXPECT_EQ(v.Font, "Arial");  // the default stays
  EXPECT_TRUE(v.MetPDF);

  const std::string uit = testsupport::NieuweMap("voorkeuren-uit") + "/u.ini";
  TIniFile schrijf(uit);
  SchrijfVoorkeuren(schrijf, "P", v);
  // The whole text is compared, which fixes the key order and the writing of booleans as 0 or 1.
  // The window's position, size and state are not among these keys.
  EXPECT_EQ(testsupport::LeesBestand(uit),
            "[P]\r\nFormGrootte=11\r\nKleur=z\r\nFont=Arial\r\nHintpauze=100\r\nAfdrukwijze=0\r\n"
            "RSS Productservice mode=2\r\nDisplayPathMode=0\r\nAutomatische_opslag=0\r\nHints=0\r\n"
            "GebruikWord=0\r\nMetPDF=1\r\nGebruikEenvoudigValutaSymbool=0\r\nOverstrikemode=0\r\n");

  // An empty letter (no scheme chosen) leaves the stored one.
  v.Kleur.clear();
  SchrijfVoorkeuren(schrijf, "P", v);
  EXPECT_EQ(schrijf.ReadString("P", "Kleur", ""), "z");
}

}  // namespace
