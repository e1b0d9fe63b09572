/*
 * Checks that a form's bounds and window state are written to an ini section and put back within
 * the limits of the screen. LeesVensterPositie uses the form's current bounds where the file has
 * none, and SchrijfVensterPositie is tested for a normal form, a maximised one and a file that
 * cannot be written. The fixture replaces the real screen with one of 1024 by 768, on which the
 * expected numbers rest.
 */
#include <gtest/gtest.h>

#include "framework/VensterPositie.h"
#include "platform/Forms.h"
#include "platform/core/IniFile.h"
#include "platform/MessageDlg.h"
#include "platform/SchermMaten.h"
#include "tests/support/TestSupport.h"

using namespace platform;

namespace {

class VensterPositieTest : public testing::Test {
 protected:
  void SetUp() override {
    ZetSchermMaten(&scherm_);
    pad_ = testsupport::NieuweMap("positie") + "/pos.ini";
    form_ = Create<TForm>(nullptr);
    form_->SetBounds(100, 50, 400, 300);
  }
  // The screen measures are registered by pointer to a member of this fixture, so they are
  // unregistered before the fixture goes.
  void TearDown() override {
    form_->Free();
    ZetSchermMaten(nullptr);
  }
  VasteSchermMaten scherm_{1024, 768, 96};
  std::string pad_;
  TForm* form_ = nullptr;
};

TEST_F(VensterPositieTest, StoredBoundsAreKeptOnTheScreenAndAtLeastThirtyPixels) {
  struct Geval {
    const char* inhoud;
    int x, y, b, h;
  };
  // The size is limited first, then the position to what remains. In the third case the width 2000
  // becomes 1024 and the top 900 becomes 768 - 100 = 668. In the last, 10 by 5 becomes 30 by 30
  // and the left 1020 becomes 1024 - 30 = 994.
  const Geval gevallen[] = {
      {"", 100, 50, 400, 300},  // the form's own
      {"[P]\r\nBreedte=500\r\nHoogte=400\r\nPosX=20\r\nPosY=30\r\n", 20, 30, 500, 400},
      {"[P]\r\nBreedte=2000\r\nHoogte=100\r\nPosX=-50\r\nPosY=900\r\n", 0, 668, 1024, 100},
      {"[P]\r\nBreedte=10\r\nHoogte=5\r\nPosX=1020\r\nPosY=10\r\n", 994, 10, 30, 30},
  };
  for (const Geval& g : gevallen) {
    testsupport::SchrijfBestand(pad_, g.inhoud);
    // Restored for each case, as these bounds are the defaults and the previous case changed them.
    form_->SetBounds(100, 50, 400, 300);
    TIniFile ini(pad_);
    LeesVensterPositie(*form_, ini, "P");
    EXPECT_EQ(form_->Left(), g.x) << g.inhoud;
    EXPECT_EQ(form_->Top(), g.y) << g.inhoud;
    EXPECT_EQ(form_->Width(), g.b) << g.inhoud;
    EXPECT_EQ(form_->Height(), g.h) << g.inhoud;
    EXPECT_EQ(form_->WindowState(), wsNormal);
  }
}

TEST_F(VensterPositieTest, AMaximisedWindowStoresOnlyItsState) {
  TIniFile ini(pad_);
  SchrijfVensterPositie(*form_, ini, "DirDlg");
  EXPECT_EQ(testsupport::LeesBestand(pad_),
            "[DirDlg]\r\nWindowsState=Normaal\r\nBreedte=400\r\nHoogte=300\r\nPosX=100\r\nPosY=50\r\n");
  form_->SetWindowState(wsMaximized);
  // Only WindowsState is rewritten; the normal bounds from the first call stay in the file.
  SchrijfVensterPositie(*form_, ini, "DirDlg");
  EXPECT_EQ(testsupport::LeesBestand(pad_),
            "[DirDlg]\r\nWindowsState=Maximaal\r\nBreedte=400\r\nHoogte=300\r\nPosX=100\r\nPosY=50\r\n");
  LeesVensterPositie(*form_, ini, "DirDlg");  // only a normal window reads
  EXPECT_EQ(form_->WindowState(), wsMaximized);

  auto* ander = Create<TForm>(nullptr);
  ander->SetBounds(0, 0, 200, 100);
  // A form in its normal state does take over the stored state, and then fills the whole test
  // screen.
  LeesVensterPositie(*ander, ini, "DirDlg");
  EXPECT_EQ(ander->WindowState(), wsMaximized);
  EXPECT_EQ(ander->Width(), 1024);
  EXPECT_EQ(ander->Height(), 768);
  ander->Free();
}

TEST_F(VensterPositieTest, ASettingsFileThatCannotBeWrittenGivesOneMessage) {
  TIniFile ini("/bestaat/niet/pos.ini");
  // The answer is set beforehand, because the message is shown inside the next call.
  MeldingTest::Antwoord(mrOk);
  SchrijfVensterPositie(*form_, ini, "P");
  // A normal form has five keys to write, yet the failure is reported once and not per key.
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst,
            "Fout bij schrijven naar /bestaat/niet/pos.ini\n\rIs het bestand soms Alleen-lezen (Read-only)?");
  EXPECT_EQ(MeldingTest::Getoond()[0].soort, mtError);
  EXPECT_EQ(MeldingTest::Getoond()[0].helpContext, 205);
}

}  // namespace
