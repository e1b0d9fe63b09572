/*
 * Checks the results window: how its lines are prepared, how its size and place follow from the
 * text, copying to the clipboard and showing a file. The fixture supplies fixed screen and font
 * measures, so that the expected positions can be calculated. The window is modal, so a test first
 * registers an action that works on the open form, copies out what it wants to check and closes
 * the form again.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/ResultatenVenster.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Resultaten.h"
#include "platform/Clipboard.h"
#include "platform/Forms.h"
#include "platform/Graphics.h"
#include "platform/MessageDlg.h"
#include "platform/SchermMaten.h"
#include "tests/support/TestSupport.h"

namespace {

class ResultatenVensterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ZetSchermMaten(&scherm);
    platform::ZetFontMeter(&meter);
  }
  // The services point at members of this fixture and must be detached before it is destroyed.
  // Emptying the hooks keeps what one test installs away from the next.
  void TearDown() override {
    platform::ZetSchermMaten(nullptr);
    platform::ZetFontMeter(nullptr);
    HoofdvensterHaken() = {};
  }
  platform::VasteSchermMaten scherm{1024, 768, 96};
  platform::VasteFontMeter meter{7, 16};
};

TEST_F(ResultatenVensterTest, RegelsMetKopEnGesplitstBijCr) {
  platform::TStringList in;
  in.Add("a\rb\tc");
  in.Add("");
  platform::TStringList uit;
  TfrmResults::MaakRegels(in, "Kop", "", uit);
  // The CR splits the first line and the tab is dropped, giving a and bc. The empty line is kept.
  EXPECT_EQ(uit.Lines(), (std::vector<std::string>{"Kop", "a", "bc", ""}));
}

TEST_F(ResultatenVensterTest, MeerRegelsDanHetSchermTonenKan) {
  platform::TStringList regels;
  for (int i = 0; i < 200; ++i) regels.Add("regel " + std::to_string(i));
  int hoogte = -1;
  std::string caption, tekst;
  platform::ModaalTest::Actie([&](platform::TCustomForm& f) {
    auto& r = dynamic_cast<TfrmResults&>(f);
    hoogte = r.Height();
    caption = r.Caption();
    tekst = r.mResults->Caption();
    r.bbOk->Click();
  });
  InstalleerResultatenVenster();
  ToonResultaten(regels, "Titel");
  EXPECT_EQ(caption, "Titel");
  // 200 lines of 16 pixels would need 3200, so the height stops at 768 - 80 = 688.
  EXPECT_EQ(hoogte, 768 - 80);
  EXPECT_EQ(tekst.substr(0, 9), "regel 0\r\n");
  // Placed before showing: 40 from the top, narrow so centred across.
  auto* f = platform::Create<TfrmResults>(nullptr);
  f->PasAan(regels);
  EXPECT_EQ(f->Top(), 40);
  EXPECT_EQ(f->Height(), 768 - 80);
  EXPECT_LT(f->Width(), 1024 - 80);
  EXPECT_EQ(f->Left(), (1024 - f->Width()) / 2);
  platform::TStringList breed;
  // 200 characters of 7 pixels make 1400, more than the 1024 - 80 = 944 allowed, so the width is
  // capped. The single line is low, so now the window is centred vertically instead.
  breed.Add(std::string(200, 'x'));
  f->PasAan(breed);
  EXPECT_EQ(f->Left(), 80);
  EXPECT_EQ(f->Width(), 1024 - 80);
  EXPECT_EQ(f->Top(), (768 - f->Height()) / 2);
  // The form was created without an owner, so the test has to free it.
  f->Free();
}

TEST_F(ResultatenVensterTest, KopierenZetDeTekstOpHetKlembord) {
  platform::TStringList regels;
  regels.Add("een");
  regels.Add("twee");
  // Copying reports its success in a message, so the answer must be ready before the button is
  // clicked.
  platform::MeldingTest::Antwoord(platform::mrOk);
  platform::ModaalTest::Actie([&](platform::TCustomForm& f) {
    auto& r = dynamic_cast<TfrmResults&>(f);
    r.bbKopieeren->Click();
    r.bbOk->Click();
  });
  ToonResultatenMetKop(regels, "T", "", "");
  EXPECT_EQ(platform::Clipboard().AsText(), "een\r\ntwee\r\n");
  ASSERT_EQ(platform::MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(platform::MeldingTest::Getoond()[0].soort, platform::mtInformation);
}

TEST_F(ResultatenVensterTest, EenBestandWordtGetoond) {
  std::string pad = testsupport::NieuweMap("res") + "/r.txt";
  testsupport::SchrijfBestand(pad, "x\r\ny\r\n");
  std::string tekst;
  platform::ModaalTest::Actie([&](platform::TCustomForm& f) {
    tekst = dynamic_cast<TfrmResults&>(f).mResults->Caption();
    f.Close();
  });
  InstalleerResultatenVenster();
  ToonBestandResultaten(pad, "B");
  EXPECT_EQ(tekst, "x\r\ny\r\n");
}

}  // namespace
