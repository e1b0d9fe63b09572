/*
 * Checks how progress runs reach a bar. InitVoortgang opens a run, ZetVoortgang moves it and
 * SluitVoortgang ends it; the display may be a registered bar, a popup made when needed, a
 * window's own controls or a dialog's title bar. Runs can be nested, and the current run, the stop
 * flag and the hooks are shared state, which the fixture clears after each test. The last tests
 * cover the time texts and the separate progress window that estimates the total time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/FrmProgress.h"
#include "framework/VoortgangsTijd.h"
#include "framework/VoortgangsVenster.h"
#include "framework/SchermTerugkoppeling.h"
#include "framework/core/VoortgangsWeergave.h"
#include "platform/Application.h"
#include "platform/core/DatumTijd.h"
#include "platform/Forms.h"
#include "platform/MessageDlg.h"
#include "tests/support/TestFormulier.h"

using namespace platform;

namespace {

// A bar that records what the display asks of it.
struct TRecorder : TVoortgangsWeergave {
  // Each call is kept as one text in the order of arrival, so a test can compare a complete run in
  // a single expectation.
  std::vector<std::string> gebeurd;
  bool zichtbaar = false;
  void Begin(const std::string& t, int32_t m, bool s) override {
    zichtbaar = true;
    gebeurd.push_back(t + " " + std::to_string(m) + (s ? " stop" : ""));
  }
  void Positie(int32_t p) override { gebeurd.push_back(std::to_string(p)); }
  void Einde() override {
    zichtbaar = false;
    gebeurd.push_back("einde");
  }
  bool Zichtbaar() const override { return zichtbaar; }
};

class VoortgangTest : public testing::Test {
 protected:
  // The window maker is removed before the run is closed, so that closing, which can bring an
  // outer run back, has no means to make a popup. The messages are processed last, to let windows
  // that are closing disappear before the next test counts them.
  void TearDown() override {
    VergeetVoortgang();
    VoortgangsHaken().MaakVenster = nullptr;
    SluitVoortgang();
    VoortgangsHaken() = {};
    Application().ProcessAlleBerichten();
  }
  static int Popups() {
    int n = 0;
    for (int i = 0; i < Screen().FormCount(); ++i)
      if (dynamic_cast<TfrmShowVoortGang*>(Screen().Forms(i))) ++n;
    return n;
  }
  // Gives the first popup among the open forms, or null when there is none.
  static TfrmShowVoortGang* Popup() {
    for (int i = 0; i < Screen().FormCount(); ++i)
      if (auto* p = dynamic_cast<TfrmShowVoortGang*>(Screen().Forms(i))) return p;
    return nullptr;
  }
};

TEST_F(VoortgangTest, TheBarsRangeAndStepsFollowTheRequests) {
  struct Geval {
    int32_t gevraagd, maximum;
  };
  // The maximum is kept within 1 to 65534: 0 and -5 become 1, and 100000 becomes 65534.
  for (Geval g : {Geval{0, 1}, Geval{-5, 1}, Geval{100, 100}, Geval{65534, 65534}, Geval{100000, 65534}})
    EXPECT_EQ(VoortgangsMaximum(g.gevraagd), g.maximum) << g.gevraagd;

  TRecorder r;
  RegistreerVoortgang(&r);
  InitVoortgang("Bijwerken", 100000, true);
  // Position 0 does not mean the start but one step further, hence 1, 2 and 3 in the record.
  for (int i = 0; i < 3; ++i) ZetVoortgang(0);
  ZetVoortgang(70000);  // the bar keeps it within its range
  SluitVoortgang();
  EXPECT_EQ(r.gebeurd, (std::vector<std::string>{"Bijwerken 65534 stop", "1", "2", "3", "65534", "einde"}));
}

TEST_F(VoortgangTest, WhileAModalDialogIsOpenWithoutABarTheStepsAreOnlyCounted) {
  int gemaakt = 0, verwerkt = 0;
  TRecorder popup;
  VoortgangsHaken().ModaleDialoogOpen = [] { return true; };
  VoortgangsHaken().VerwerkBerichten = [&] { ++verwerkt; };
  VoortgangsHaken().MaakVenster = [&]() -> TVoortgangsWeergave* {
    ++gemaakt;
    return &popup;
  };
  InitVoortgang("Verwerken", 10, false);
  // Set after InitVoortgang as a marker: a step that started the run again would clear it.
  VoortgangGestopt = true;
  // Messages handled while the run was opened do not count; the three expected below come from the
  // three steps.
  verwerkt = 0;
  for (int i = 0; i < 3; ++i) ZetVoortgang(0);
  // With a modal dialog open the maker is never called, but the position still advances and
  // messages are still processed at each step.
  EXPECT_EQ(gemaakt, 0);
  EXPECT_TRUE(popup.gebeurd.empty());
  EXPECT_EQ(VoortgangsStand().positie, 3);
  EXPECT_EQ(verwerkt, 3);
  EXPECT_TRUE(VoortgangGestopt);  // not set up again at every step
}

TEST_F(VoortgangTest, AnInnerRunsCloseBringsTheOuterRunBackAtItsPosition) {
  TRecorder r;
  RegistreerVoortgang(&r);
  InitVoortgang("Buiten", 10, false);
  ZetVoortgang(4);
  InitVoortgang("Binnen", 5, true);
  ZetVoortgang(0);
  // The inner run ends with its own "einde". The outer one then returns with its text and maximum
  // at position 4; the first step after the close shows that 4, and only the second moves on to 5.
  SluitVoortgang();
  ZetVoortgang(0);  // the remembered position replaces the step
  ZetVoortgang(0);
  EXPECT_EQ(r.gebeurd, (std::vector<std::string>{"Buiten 10", "4", "Binnen 5 stop", "1", "einde", "Buiten 10", "4",
                                                 "5"}));
}

TEST_F(VoortgangTest, ThePopupShowsTheRunAndItsStopButtonStopsIt) {
  testsupport::TTestFormulier hoofd;
  Application().SetMainForm(hoofd.form);
  hoofd.Toon();
  InstalleerVoortgangsVenster();
  InitVoortgang("Kort", 0, true);
  TfrmShowVoortGang* p = Popup();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->Visible());
  EXPECT_EQ(p->FormStyle(), fsStayOnTop);
  EXPECT_EQ(p->BorderStyle(), bsNone);
  // A requested maximum of 0 becomes 1.
  EXPECT_EQ(p->ProgressBar1->Max(), 1);
  EXPECT_TRUE(p->bbStop->Visible());
  EXPECT_GE(p->ClientWidth(), 224);
  int smal = p->ClientWidth();
  // Opened without closing the first run: the same popup is reused, grows to fit the longer text
  // and hides the stop button, as this run cannot be stopped.
  InitVoortgang("Een veel langere tekst over wat er nu allemaal wordt bijgewerkt in het bestand", 40, false);
  EXPECT_EQ(Popup(), p);  // made once
  EXPECT_GT(p->ClientWidth(), smal);
  EXPECT_FALSE(p->bbStop->Visible());
  ZetVoortgang(0);
  ZetVoortgang(0);
  EXPECT_EQ(p->ProgressBar1->Position(), 2);
  EXPECT_FALSE(VoortgangGestopt);
  // The click is made from code and works although the button is hidden in this run.
  p->bbStop->Click();
  EXPECT_TRUE(VoortgangGestopt);
  SluitVoortgang();
  // The popup is counted only after the queue is emptied, as its closing may still be under way.
  Application().ProcessAlleBerichten();
  EXPECT_EQ(Popups(), 0);
  // The main form is cleared while hoofd still exists, so the application does not keep a pointer
  // to a form that is gone.
  Application().SetMainForm(nullptr);
}

TEST_F(VoortgangTest, AModalDialogKeepsThePopupAway) {
  testsupport::TTestFormulier hoofd;
  Application().SetMainForm(hoofd.form);
  hoofd.Toon();
  InstalleerVoortgangsVenster();
  // Starts at -1, so that a dialog action that never ran cannot pass for zero popups.
  int popups = -1;
  // Handed over beforehand, because ShowModal does not return until the action has set a modal
  // result.
  ModaalTest::Actie([&](TCustomForm& f) {
    InitVoortgang("Onder de dialoog", 10, false);
    ZetVoortgang(0);
    ZetVoortgang(0);
    popups = Popups();
    f.SetModalResult(mrOk);
  });
  auto* dialoog = Create<TForm>(nullptr);
  EXPECT_EQ(dialoog->ShowModal(), mrOk);
  dialoog->Free();
  EXPECT_EQ(popups, 0);
  EXPECT_EQ(VoortgangsStand().positie, 2);
  // The two steps taken under the dialog were counted. This call brings up the popup at 2 and does
  // not add a step itself.
  ZetVoortgang(0);  // the dialog is gone: the popup comes, at the counted position
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->ProgressBar1->Position(), 2);
  Application().SetMainForm(nullptr);
}

TEST_F(VoortgangTest, AWindowsOwnBarShowsItsLabelAndStopButton) {
  testsupport::TTestFormulier f;
  auto* balk = f.Maak<TProgressBar>(8, 8);
  auto* label = f.Maak<TLabel>(8, 30);
  auto* stop = f.Maak<TButton>(8, 50);
  // All three start hidden, so their being visible later is the work of InitVoortgang.
  balk->SetVisible(false);
  label->SetVisible(false);
  stop->SetVisible(false);
  f.Toon();
  RegistreerVoortgang(balk, label, stop);
  InitVoortgang("Klanten bijwerken", 50, true);
  EXPECT_TRUE(balk->Visible());
  EXPECT_EQ(balk->Max(), 50);
  EXPECT_EQ(label->Caption(), "Klanten bijwerken");
  EXPECT_TRUE(stop->Visible());
  ZetVoortgang(7);
  EXPECT_EQ(balk->Position(), 7);
  SluitVoortgang();
  EXPECT_FALSE(balk->Visible());
  EXPECT_FALSE(label->Visible());
  EXPECT_FALSE(stop->Visible());
  // The controls are unregistered before the form that holds them goes out of scope.
  RegistreerVoortgang(nullptr, nullptr, nullptr);
}

// A dialog's title bar shows the run while the guard lives: its text and the
// per cent of the position, and the dialog's own caption after the run and
// after the guard.
TEST_F(VoortgangTest, ADialogsTitleBarShowsTheRunsPerCent) {
  auto* f = Create<TForm>(nullptr);
  f->SetCaption("Afdrukken");
  f->Show();
  std::vector<std::string> titels;
  {
    // The guard's scope is the inner block; its end gives the dialog its own caption back, even
    // with the second run still open.
    TTitelAlsVoortgang titel(*f);
    InitVoortgang("Inladen van VA-gegevens", 100, false);
    titels.push_back(f->Caption());
    for (int32_t p : {3, 52, 100}) {
      ZetVoortgang(p);
      titels.push_back(f->Caption());
    }
    SluitVoortgang();
    titels.push_back(f->Caption());
    // A run of 40 steps: the title gives its per cent.
    InitVoortgang("Doorzoeken van het bestand:", 40, false);
    // The title shows a share, not the position: 10 of 40 steps is 25 %. At the start of a run the
    // text stands without a percentage.
    ZetVoortgang(10);
    titels.push_back(f->Caption());
  }
  titels.push_back(f->Caption());
  EXPECT_EQ(titels, (std::vector<std::string>{"Inladen van VA-gegevens", "Inladen van VA-gegevens 3 %",
                                              "Inladen van VA-gegevens 52 %", "Inladen van VA-gegevens 100 %",
                                              "Afdrukken", "Doorzoeken van het bestand: 25 %", "Afdrukken"}));
  f->Free();
}

TEST(VoortgangsTijd, TheTextsCountTheWholeMinutes) {
  struct Geval {
    int64_t seconden;
    const char* tekst;
  };
  // Minutes are not split into hours: 3900 seconds is 65 minutes and 6001 is 100 minutes and 1
  // second. The space at the end is part of the text.
  for (Geval g : {Geval{0, "00 min 00 sec "}, Geval{150, "02 min 30 sec "}, Geval{3900, "65 min 00 sec "},
                  Geval{6001, "100 min 01 sec "}})
    EXPECT_EQ(VoortgangsTijdTekst(g.seconden), g.tekst);
}

TEST(VoortgangsTijd, TheProgressWindowEstimatesAtEveryTenPercent) {
  const TDateTime begin = EncodeDate(2022, 3, 1) + EncodeTime(9, 0, 0, 0);
  // The clock is fixed before the window is made, so that the time used counts from begin. Tik is
  // called directly, and the test does not wait for the timer.
  KlokTest::Zet(begin);
  auto* venster = Create<TfrmProgress>(nullptr);
  venster->Show();
  EXPECT_TRUE(venster->Timer1->Enabled());
  EXPECT_EQ(venster->lblVoortgang->Caption(), "");
  const std::string tussen(30, ' ');
  venster->ProgressBar1->SetPosition(20);
  KlokTest::Zet(begin + EncodeTime(0, 0, 30, 0));
  venster->Tik();
  EXPECT_EQ(venster->lblPerc->Caption(), "20 %");
  // The estimate is the total time, not what remains: 30 seconds at 20 % gives 30 * 100 / 20 = 150
  // seconds, or 02 min 30 sec.
  EXPECT_EQ(venster->lblVoortgang->Caption(), "Gebruikte tijd: 00 min 30 sec " + tussen + "Geschatte tijd: 02 min 30 sec ");
  venster->ProgressBar1->SetPosition(25);
  KlokTest::Zet(begin + EncodeTime(0, 0, 40, 0));
  venster->Tik();
  // 25 is not a multiple of ten, so the percentage and the estimate stay as they were; only the
  // time used moves on.
  EXPECT_EQ(venster->lblPerc->Caption(), "20 %");
  EXPECT_EQ(venster->lblVoortgang->Caption(), "Gebruikte tijd: 00 min 40 sec " + tussen + "Geschatte tijd: 02 min 30 sec ");
  venster->ProgressBar1->SetPosition(50);
  KlokTest::Zet(begin + EncodeTime(1, 5, 0, 0));
  venster->Tik();
  // 65 minutes at 50 % gives an estimate of 130 minutes.
  EXPECT_EQ(venster->lblVoortgang->Caption(), "Gebruikte tijd: 65 min 00 sec " + tussen + "Geschatte tijd: 130 min 00 sec ");
  venster->ProgressBar1->SetPosition(0);  // counts as 1 %
  venster->Tik();
  // Counted as 1 %, position 0 is no multiple of ten and causes no division by zero; the label
  // keeps its 50 %.
  EXPECT_EQ(venster->lblPerc->Caption(), "50 %");
  venster->Hide();
  EXPECT_FALSE(venster->Timer1->Enabled());
  venster->Free();
  // The clock is shared, so it is put back for the tests that follow.
  KlokTest::Herstel();
}

}  // namespace
