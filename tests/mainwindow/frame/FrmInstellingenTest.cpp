/*
 * Tests the preferences dialog from the main frame's action through to the settings file.
 * Voorkeuren queues a function for the dialog, runs the action and returns once the dialog is
 * closed; the checks after it then look at the stored keys and at the main window. Colours are
 * applied to the window as soon as they are chosen, but are stored only when the dialog ends with
 * mrOk. The log time box is the exception, as it writes its key at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/Instellingen.h"
#include "mainwindow/frame/FrmInstellingen.h"
#include "platform/Forms.h"
#include "platform/Simulatie.h"
#include "tests/mainwindow/frame/FrameHoofdvenster.h"

using namespace platform;
using namespace testframe;

namespace {

class VoorkeurenTest : public FrameTest {
 protected:
  // Runs the preferences action with `actie` on the dialog while it is shown.
  template <class F>
  void Voorkeuren(F actie) {
    // Queued before the action runs, because the action does not return until the modal dialog is
    // closed.
    ModaalTest::Actie([&](TCustomForm& form) {
      auto* d = dynamic_cast<TfrmInstellingen*>(&form);
      ASSERT_NE(d, nullptr);
      actie(*d);
    });
    f->axVoorkeurenExecute(nullptr);
    // An action still in the queue would mean that the dialog was not shown and that the checks
    // inside it did not run.
    EXPECT_EQ(ModaalTest::OpenActies(), 0);
  }
};

// The items stand in another order than the modes: mode 1 is item 2 and mode 2 is item 1. An
// unknown mode such as 7 falls back to item 2 and is read back as 1.
TEST_F(VoorkeurenTest, TheNewsModeGoesToItsChoiceAndBack) {
  Start();
  auto* d = Create<TfrmInstellingen>(f);
  struct {
    int modus, item, terug;
  } tabel[] = {{0, 0, 0}, {1, 2, 1}, {2, 1, 2}, {7, 2, 1}};
  for (auto [modus, item, terug] : tabel) {
    d->ZetRssModus(modus);
    EXPECT_EQ(d->rgRSS->ItemIndex(), item) << modus;
    EXPECT_EQ(d->GeefRssModus(), terug) << modus;
  }
  d->Free();
}

TEST_F(VoorkeurenTest, AColourChosenAndNotConfirmedStaysOnScreenButIsNotStored) {
  Start();
  ASSERT_EQ(h->KleurSchema, 'W');
  Voorkeuren([](TfrmInstellingen& d) {
    EXPECT_EQ(d.Caption(), "Voorkeuren");
    EXPECT_EQ(d.rgKleurNw->ItemIndex(), 0);
    d.rgKleurNw->SetItemIndex(3);
    d.KleurGekozen();
    EXPECT_EQ(d.Color(), KleurAchtergrond);
    // Closing without mrOk leaves the settings file alone, but the scheme 'Z' that KleurGekozen
    // applied stays on the window.
    d.Close();
  });
  EXPECT_EQ(h->KleurSchema, 'Z');
  EXPECT_EQ(f->KorColorMap1->Kleurschema(), "Z");
  EXPECT_EQ(Ini("Kleur"), "<geen>");
  EXPECT_EQ(Ini("FormGrootte"), "<geen>");
}

TEST_F(VoorkeurenTest, OkStoresThePreferencesOfTheDialog) {
  Start();
  const int links = h->Left(), boven = h->Top();
  Voorkeuren([](TfrmInstellingen& d) {
    ASSERT_TRUE(d.TrackBarSize->Visible()) << "the screen allows up to size 10";
    EXPECT_EQ(d.TrackBarSize->Min(), 8);
    EXPECT_EQ(d.TrackBarSize->Max(), 10);
    d.rgKleurNw->SetItemIndex(1);
    d.KleurGekozen();
    d.TrackBarSize->SetPosition(10);
    // Called directly, so the test need not wait for the timer that normally follows a move of the
    // bar.
    d.TrackBarRust();
    d.cbxValutateken->SetChecked(true);
    d.ZetRssModus(2);
    d.SetModalResult(mrOk);
  });
  EXPECT_EQ(Ini("Kleur"), "N");
  EXPECT_EQ(Ini("FormGrootte"), "10");
  EXPECT_EQ(Ini("GebruikEenvoudigValutaSymbool"), "1");
  // The mode is stored and not the item: mode 2 is item 1 in the dialog.
  EXPECT_EQ(Ini("RSS Productservice mode"), "2");
  EXPECT_EQ(h->HuidigeFontGrootte, 10);
  EXPECT_EQ(h->Width(), 950);
  EXPECT_EQ(h->Height(), 710);
  // The window is moved only as far as needed to fit: with 950 by 710 on a screen of 1024 by 768,
  // left is at most 74 and top at most 58.
  EXPECT_EQ(h->Left(), std::min(links, 1024 - 950));
  EXPECT_EQ(h->Top(), std::min(boven, 768 - 710));
}

TEST_F(VoorkeurenTest, WithoutTheTrackBarTheSizeAndBoundsStayAndShiftF5ClearsTheStorageDisplay) {
  // SetUp already gave the platform a pointer to scherm_, so this assignment changes the screen in
  // place. It comes before Start so that the window is built for the small screen.
  scherm_ = VasteSchermMaten{800, 600, 96};
  Start();
  h->SetBounds(20, 30, 700, 500);
  const int grootte = h->HuidigeFontGrootte;
  Voorkeuren([](TfrmInstellingen& d) {
    EXPECT_FALSE(d.TrackBarSize->Visible());
    EXPECT_FALSE(d.LLettergrootte->Visible());
    EXPECT_FALSE(d.cbxLogTime->Visible());
    EXPECT_EQ(d.rgOpslag->ItemIndex(), 0);
    // The simulated key goes to the control with the focus, so the dialog has to have it first.
    d.bbOk->SetFocus();
    Simulatie::Toets(VK_F5, ssShift);
    Application().ProcessAlleBerichten();
    EXPECT_TRUE(d.cbxLogTime->Visible());
    EXPECT_EQ(d.rgOpslag->ItemIndex(), -1);
    d.SetModalResult(mrOk);
  });
  EXPECT_EQ(Ini("FormGrootte"), std::to_string(grootte));
  // The cleared choice is stored as -1, while the running value becomes 0.
  EXPECT_EQ(Ini("DisplayPathMode"), "-1");
  EXPECT_EQ(DisplayPathMode, 0) << "stored folders are shown as stored";
  EXPECT_EQ(h->Left(), 20);
  EXPECT_EQ(h->Top(), 30);
  EXPECT_EQ(h->Width(), 700);
  EXPECT_EQ(h->Height(), 500);
}

TEST_F(VoorkeurenTest, AReadOnlyDocumentKeepsTheUsersSchemeOnOk) {
  Start();
  h->ZetKleurSchema('N');
  h->ZetAlleenLezen(true);
  // While the document is read-only this changes only the colours on screen. VoorkeurKleurSchema
  // keeps 'N', which is also what the dialog shows and stores.
  h->ZetKleurSchema('R');
  ASSERT_EQ(h->VoorkeurKleurSchema, 'N');
  Voorkeuren([](TfrmInstellingen& d) {
    EXPECT_EQ(d.rgKleurNw->ItemIndex(), 1);
    d.SetModalResult(mrOk);
  });
  EXPECT_EQ(Ini("Kleur"), "N");
  EXPECT_EQ(h->KleurSchema, 'R') << "the document is still read-only";
  EXPECT_EQ(h->VoorkeurKleurSchema, 'N');
  h->ZetAlleenLezen(false);
}

TEST_F(VoorkeurenTest, TheDefaultsButtonSetsTheStandardValues) {
  // Each value differs from its standard, so the button has something to change in every one of
  // these settings.
  Start("Kleur=Z\r\nHints=0\r\nRSS Productservice mode=0\r\nDisplayPathMode=1\r\nFont=Courier New\r\n");
  Voorkeuren([this](TfrmInstellingen& d) {
    EXPECT_EQ(d.rgKleurNw->ItemIndex(), 3);
    EXPECT_FALSE(d.cbxHint->Checked());
    EXPECT_FALSE(d.cxSpinEdit1->Enabled());
    EXPECT_EQ(d.rgRSS->ItemIndex(), 0);
    EXPECT_EQ(d.rgOpslag->ItemIndex(), 1);
    EXPECT_EQ(d.FontDialog1->Font().Name(), "Courier New");
    d.bbStandaardwaarden->Click();
    EXPECT_EQ(h->KleurSchema, 'W') << "applied at once";
    EXPECT_EQ(d.rgKleurNw->ItemIndex(), 0);
    EXPECT_TRUE(d.cbxHint->Checked());
    EXPECT_TRUE(d.cxSpinEdit1->Enabled());
    EXPECT_EQ(d.cxSpinEdit1->Value(), 100);
    EXPECT_EQ(d.GeefRssModus(), 1);
    EXPECT_EQ(d.rgOpslag->ItemIndex(), 0);
    EXPECT_EQ(d.FontDialog1->Font().Name(), "Arial");
    EXPECT_EQ(d.TrackBarSize->Position(), 9);
    d.SetModalResult(mrOk);
  });
  EXPECT_EQ(Ini("Kleur"), "W");
  EXPECT_EQ(Ini("Hints"), "1");
  EXPECT_EQ(Ini("Hintpauze"), "100");
  EXPECT_EQ(Ini("RSS Productservice mode"), "1");
  EXPECT_EQ(Ini("DisplayPathMode"), "0");
  EXPECT_EQ(Ini("Font"), "Arial");
  EXPECT_EQ(Ini("FormGrootte"), "9");
}

TEST_F(VoorkeurenTest, TheTrackBarPreviewWaitsUntilTheBarRests) {
  Start();
  Voorkeuren([](TfrmInstellingen& d) {
    const int begin = d.FontDialog1->Font().Size();
    // Picks a position that differs from the current size, 8 when that is 10 and otherwise 10, so
    // that the bar really moves.
    d.TrackBarSize->SetPosition(begin == 10 ? 8 : 10);
    const int doel = d.TrackBarSize->Position();
    EXPECT_TRUE(d.TrackBarTimer->Enabled());
    EXPECT_EQ(d.FontDialog1->Font().Size(), begin) << "no preview while the bar moves";
    d.TrackBarRust();
    EXPECT_FALSE(d.TrackBarTimer->Enabled());
    EXPECT_EQ(d.FontDialog1->Font().Size(), doel);
    EXPECT_EQ(d.FontDialog1->MinFontSize, doel);
    EXPECT_EQ(d.FontDialog1->MaxFontSize, doel);
    d.Close();
  });
}

TEST_F(VoorkeurenTest, TheFontDialogOffersTheFaceAtTheCurrentSize) {
  Start();
  std::string gekozen;
  Voorkeuren([&](TfrmInstellingen& d) {
    gekozen = d.FontDialog1->Font().Name();
    // The second action is queued inside the first, because the button opens a font dialog on top
    // of the preferences. On a machine with a single font no other face is found, and the test
    // goes on with the current name.
    ModaalTest::Actie([&](TCustomForm& form) {
      auto* fd = dynamic_cast<TFontDialoogForm*>(&form);
      ASSERT_NE(fd, nullptr);
      EXPECT_EQ(fd->Grootten->Count(), 1) << "minimum and maximum are the current size";
      // Another face when the machine has one.
      for (int i = 0; i < fd->Namen->Count(); ++i)
        if (fd->Namen->Items()[i] != gekozen) {
          gekozen = fd->Namen->Items()[i];
          fd->Namen->SetItemIndex(i);
          break;
        }
      fd->SetModalResult(mrOk);
    });
    d.bbLettertype->Click();
    EXPECT_EQ(d.FontDialog1->Font().Name(), gekozen);
    d.SetModalResult(mrOk);
  });
  EXPECT_EQ(Ini("Font"), gekozen);
}

TEST_F(VoorkeurenTest, LogTimeIsWrittenAtOnceOnceTheDialogShows) {
  // With LogTime on, the box is visible straight away, without Shift+F5.
  Start("LogTime=1\r\n");
  // LogTime on also shows the start-up timings once.
  Voorkeuren([this](TfrmInstellingen& d) {
    EXPECT_TRUE(d.cbxLogTime->Visible());
    EXPECT_TRUE(d.cbxLogTime->Checked());
    d.cbxLogTime->SetChecked(false);
    // Read while the dialog is still open, so it is the click that writes the key and not the
    // closing.
    EXPECT_EQ(Ini("LogTime"), "0");
    d.Close();
  });
}

}  // namespace
