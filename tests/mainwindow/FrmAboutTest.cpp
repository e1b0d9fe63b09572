// The about box offscreen: the version label, "Programma info..." toggling
// the list, the credits panel toggled by the maker's notice, and the start-up
// picture without the information button.
#include <gtest/gtest.h>

#include "framework/core/Systeem.h"
#include "framework/core/VersieInfo.h"
#include "mainwindow/dialogen/FrmAbout.h"
#include "mainwindow/start/HakenStart.h"
#include "mainwindow/lijst/KlantLijstHoofd.h"
#include "platform/Application.h"
#include "platform/Simulatie.h"
#include "platform/core/SpecialFolders.h"

using namespace platform;

namespace {

// The form is made through the hook that InstalleerInfoVenster fills, the same way the rest of the
// program asks for it, so these tests cover the hook as well.
class FrmAboutTest : public testing::Test {
 protected:
  void SetUp() override { InstalleerInfoVenster(); }
  void TearDown() override {
    Free(info);
    // The hooks are global; emptying them keeps the about box from reaching tests that do not
    // install it.
    SchermHaken() = {};
    Application().ProcessAlleBerichten();
  }
  TfrmAbout* Maak(bool startPlaatje) {
    // A form of another class gives null here, which is why the tests assert on the result before
    // they use info.
    info = dynamic_cast<TfrmAbout*>(SchermHaken().MaakInfoVenster(nullptr, startPlaatje));
    return info;
  }
  TfrmAbout* info = nullptr;
};

TEST_F(FrmAboutTest, ActivationShowsTheVersionAndHidesTheCredits) {
  ASSERT_NE(Maak(false), nullptr);
  EXPECT_EQ(info->Caption(), "Info ");
  EXPECT_TRUE(info->sbProgInfo->Visible());
  // A toggle before the activation, so the checks below show that Activate itself hides the panel
  // and stops the scrolling, however the click left them.
  info->lblCompanyClick();
  info->Activate();
  EXPECT_FALSE(info->KorPanel1->Visible());
  EXPECT_FALSE(info->KorKrediet1->Scrolling());
  EXPECT_EQ(info->lblVersie->Caption(), "Veltra   Versie " + GeefBestandsVersie(ProgrammaPad()));
}

// The picture area shows a picture of its own size, not an empty field: more
// than the band's colours (the program's name on it).
TEST_F(FrmAboutTest, ThePictureFillsItsArea) {
  ASSERT_NE(Maak(false), nullptr);
  TBitmap& b = info->Image1->Picture();
  // The sizes are asserted rather than expected: when they differ, the picture is not what the
  // pixel checks below assume, and the test stops here.
  ASSERT_EQ(b.Width(), info->Image1->Width());
  ASSERT_EQ(b.Height(), info->Image1->Height());
  EXPECT_NE(b.Canvas().Pixel(0, 0), ColorToRGB(clBtnFace));
  // Counts the pure white pixels. More than 100 of them are taken as proof that the name has been
  // drawn on the coloured band.
  int wit = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) wit += b.Canvas().Pixel(x, y) == clWhite;
  EXPECT_GT(wit, 100);
}

TEST_F(FrmAboutTest, TheNoticeTogglesTheScrollingCredits) {
  ASSERT_NE(Maak(false), nullptr);
  info->Activate();
  info->lblCompanyClick();
  EXPECT_TRUE(info->KorPanel1->Visible());
  EXPECT_TRUE(info->KorKrediet1->Scrolling());
  EXPECT_EQ(info->KorKrediet1->Height(), 20);
  EXPECT_GT(info->KorKrediet1->Lines().Count(), 0);
  info->lblCompanyClick();
  EXPECT_FALSE(info->KorPanel1->Visible());
  EXPECT_FALSE(info->KorKrediet1->Scrolling());
}

TEST_F(FrmAboutTest, ProgramInfoTogglesTheListAndRefillsIt) {
  ASSERT_NE(Maak(false), nullptr);
  TFileVersionInfo v;
  LeesVersieInfo(ProgrammaPad(), v);
  info->sbProgInfo->Click();
  EXPECT_TRUE(info->ListBox1->Visible());
  // A reference to the live items, not a copy, so the count after the second click is that of the
  // list at that moment.
  const TStrings& r = info->ListBox1->Items();
  // Seven lines of name, colon, tab and value; the even ones are compared with the version data
  // read from the program itself. Had the second click appended its lines, the last count would be
  // 14 instead of 7.
  ASSERT_EQ(r.Count(), 7);
  EXPECT_EQ(r[0], "CompanyName:\t" + v.CompanyName);
  EXPECT_EQ(r[2], "FileVersion:\t" + v.FileVersion);
  EXPECT_EQ(r[4], "OriginalFileName:\t" + v.OriginalFileName);
  EXPECT_EQ(r[6], "ProductVersion:\t" + v.ProductVersion);
  info->sbProgInfo->Click();
  EXPECT_FALSE(info->ListBox1->Visible());
  EXPECT_EQ(r.Count(), 7);
}

TEST_F(FrmAboutTest, TheAboutBoxClosesByItsButtonEnterOrEsc) {
  // 0 is no key but stands for a click on the button; the other two rounds send Enter and Esc.
  for (uint16_t toets : {uint16_t{0}, uint16_t{VK_RETURN}, uint16_t{VK_ESCAPE}}) {
    ASSERT_NE(Maak(false), nullptr);
    bool gesloten = false;
    ModaalTest::Actie([&](TCustomForm& f) {
      auto& a = dynamic_cast<TfrmAbout&>(f);
      EXPECT_TRUE(a.btnSluiten->Visible());
      EXPECT_EQ(a.btnSluiten->Caption(), "Sluiten");
      // The bottom edge of the button must lie within the client area, or the user could not see
      // or reach all of it.
      EXPECT_LE(a.btnSluiten->Top() + a.btnSluiten->Height(), a.ClientHeight());
      if (toets == 0) {
        a.btnSluiten->Click();
      } else {
        Application().ProcessAlleBerichten();
        Simulatie::Toets(toets);
      }
      gesloten = ModaalTest::Sluit(a);
      // When the button or key did nothing, the dialog is closed by force, so that ShowModal
      // returns and the test fails instead of hanging.
      if (!gesloten) a.SetModalResult(mrCancel);
    });
    info->ShowModal();
    EXPECT_TRUE(gesloten) << toets;
    Free(info);
    // Each round makes its own form. Clearing the pointer keeps TearDown from freeing the last one
    // a second time.
    info = nullptr;
  }
}

TEST_F(FrmAboutTest, TheStartUpPictureHasNoInformationButton) {
  // With true the hook makes the start-up picture: the same form class, but without its buttons
  // and with a raised border.
  ASSERT_NE(Maak(true), nullptr);
  EXPECT_FALSE(info->btnSluiten->Visible());
  EXPECT_FALSE(info->sbProgInfo->Visible());
  EXPECT_EQ(info->pnlRandje->BevelOuter(), bvRaised);
}

}  // namespace
