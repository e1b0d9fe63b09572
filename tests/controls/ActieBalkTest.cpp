/*
 * Tests the action panel with its menu bar and tool bar, the colour map, the gradient tool bar,
 * the scrolling credits and the stacking of bars in a frame. Each test builds its controls on a
 * Formulier of its own. The panel tests pass the actions of Acties to the panel, directly or
 * through a frame, and check the items built from them, mostly by their captions. Simulated clicks
 * then show, through the log in Acties, which actions ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Formulier.h"
#include "controls/InfoBar.h"
#include "controls/KorActionPanel.h"
#include "controls/KorActionToolBar.h"
#include "controls/KorColorMap.h"
#include "controls/KorHeader.h"
#include "controls/KorKrediet.h"
#include "controls/KorPanel.h"
#include "platform/MessageDlg.h"
#include "platform/Simulatie.h"

using namespace platform;
using testcontrols::Formulier;

namespace {

// Reads one level only; a submenu is compared by passing its own item, as in
// Teksten(*menu.Items(0)).
std::vector<std::string> Teksten(const TActionClientItem& items) {
  std::vector<std::string> t;
  for (int i = 0; i < items.Count(); ++i) t.push_back(items.Items(i)->Tekst());
  return t;
}

// An action list holding some of the designed actions, one in other case.
struct Acties {
  TActionList* lijst;
  std::vector<std::string> uitgevoerd;
  explicit Acties(TComponent* eigenaar) : lijst(Create<TActionList>(eigenaar)) {
    // The order differs from that of the expected menus and tool bar, and axOnbekend belongs in
    // neither, so the tests also show that the panel picks and orders the actions itself.
    for (const char* naam : {"axNieuw", "AXOPSLAAN", "axKnippen", "axHelp", "axTerug", "axInfo", "axOnbekend"}) {
      auto* a = Create<TAction>(eigenaar);
      a->SetName(naam);
      // Dropping the two letters "ax" gives the captions the tests expect: "axNieuw" becomes
      // "Nieuw", "AXOPSLAAN" becomes "OPSLAAN".
      a->SetCaption(std::string(naam).substr(2));
      a->SetActionList(lijst);
      // The handler keeps this, so an Acties must stay in place for as long as its actions can
      // run. Keeping the bare pointer naam is fine because it points to a string literal.
      a->OnExecute = [this, naam](TObject*) { uitgevoerd.push_back(naam); };
    }
  }
};

}  // namespace

TEST(KorColorMap, SchemeZGivesTheDarkMapAndAnyOtherLetterTheStandardMap) {
  Formulier f;
  auto* k = Create<TKorColorMap>(f.form);
  EXPECT_EQ(k->Kleurschema(), "W");
  EXPECT_EQ(k->MenuColor, clWindow);
  EXPECT_EQ(k->SelectedColor, 15717318);
  EXPECT_EQ(k->FrameTopLeftOuter, 8029834);
  EXPECT_EQ(k->HighlightColor, GetHighLightColor(clBtnFace, 15));
  k->SetKleurschema("Z");
  EXPECT_EQ(k->Color, clBlack);
  EXPECT_EQ(k->MenuColor, clBlack);
  EXPECT_EQ(k->FontColor, clWhite);
  EXPECT_EQ(k->HotFontColor, clWhite);
  EXPECT_EQ(k->SelectedColor, cl3DDkShadow);
  EXPECT_EQ(k->BtnFrameColor, clBtnShadow);  // unchanged
  // Starting from the dark map shows that its colours are put back, and that BtnFrameColor, which
  // Z leaves alone, does change here.
  k->SetKleurschema("B");
  EXPECT_EQ(k->Color, clBtnFace);
  EXPECT_EQ(k->FontColor, clWindowText);
  EXPECT_EQ(k->BtnFrameColor, 13003057);
  EXPECT_EQ(k->HotFontColor, clDefault);
  // Each channel goes up by 15 and stops at 255: 250 would become 265 and is held at 255, 10
  // becomes 25 and 0 becomes 15.
  EXPECT_EQ(GetHighLightColor(RGB(250, 10, 0), 15), RGB(255, 25, 15));
}

TEST(KorActionToolBar, TheGradientRunsFromColorHighToColorLowAndTheColourIsTheirAverage) {
  Formulier f;
  auto* bar = f.Maak<TKorActionToolBar>(0, 0);
  bar->SetBounds(0, 0, 200, 30);
  bar->SetColorHigh(RGB(250, 250, 250));
  bar->SetColorLow(RGB(10, 20, 30));
  // Averaged per channel: (250 + 10) / 2 = 130, (250 + 20) / 2 = 135, (250 + 30) / 2 = 140.
  EXPECT_EQ(bar->Color(), RGB(130, 135, 140));
  bar->SetGradient(true);
  f.Toon();
  TBitmap beeld(200, 30), verwacht(200, 30);
  bar->PaintTo(beeld.Canvas(), 0, 0);
  TekenVerloop(verwacht.Canvas(), Rect(0, 0, 200, 30), RGB(250, 250, 250), RGB(10, 20, 30));
  EXPECT_EQ(beeld.Pixel(100, 1), verwacht.Pixel(100, 1));
  EXPECT_EQ(beeld.Pixel(100, 29), verwacht.Pixel(100, 29));
  // Without this check two evenly coloured pictures would pass; it proves that the colour changes
  // from top to bottom.
  EXPECT_NE(beeld.Pixel(100, 1), beeld.Pixel(100, 29));
}

TEST(KorActionPanel, APartialActionListBuildsTheSixMenusAndTheToolBarInOrder) {
  Formulier f;
  Acties a(f.form);
  auto* kleuren = Create<TKorColorMap>(f.form);
  auto* paneel = f.Maak<TKorActionPanel>(0, 0);
  EXPECT_EQ(paneel->Align(), alTop);
  EXPECT_EQ(paneel->Height(), 54);
  paneel->Bouw(a.lijst, kleuren, nullptr);
  EXPECT_EQ(paneel->ActionManager()->Name(), "ActionManager1");
  EXPECT_EQ(paneel->ActionToolBar()->Name(), "KorActionToolBar1");
  EXPECT_EQ(paneel->ActionMainMenuBar()->Name(), "ActionMainMenuBar1");
  EXPECT_EQ(paneel->ActionMainMenuBar()->ColorMap(), kleuren);
  EXPECT_EQ(paneel->ActionToolBar()->ColorMap(), kleuren);
  EXPECT_TRUE(paneel->ActionToolBar()->Gradient());

  const TActionClientItem& menu = *paneel->ActionMainMenuBar()->ActionClient();
  EXPECT_EQ(Teksten(menu),
            (std::vector<std::string>{"Bestand", "Bewerken", "Onderwerpen", "Instellingen", "Extra", "Help"}));
  // OPSLAAN is found although its name is in capitals. The separators stay even where no action is
  // left between them.
  EXPECT_EQ(Teksten(*menu.Items(0)), (std::vector<std::string>{"Nieuw", "OPSLAAN", "-", "-", "-", "-"}));
  EXPECT_EQ(Teksten(*menu.Items(1)), (std::vector<std::string>{"-", "Knippen"}));
  // A menu without matching actions is still made, so the positions of the menus after it do not
  // shift.
  EXPECT_EQ(menu.Items(2)->Count(), 0);
  EXPECT_EQ(Teksten(*menu.Items(5)), (std::vector<std::string>{"Help", "-", "-", "-", "Info"}));

  const TActionClientItem& knoppen = *paneel->ActionToolBar()->ActionClient();
  EXPECT_EQ(Teksten(knoppen), (std::vector<std::string>{"Terug", "-", "Nieuw", "OPSLAAN", "-", "Help"}));
  EXPECT_TRUE(knoppen.Items(0)->ShowCaption);
  EXPECT_FALSE(knoppen.Items(2)->ShowCaption);
  auto* bar = paneel->ActionToolBar();
  // Four actions and two separators. The check stops the test here because the controls are
  // fetched by index below.
  ASSERT_EQ(bar->ActionControlCount(), 6);
  EXPECT_TRUE(bar->ActionControls(3)->Transparent());

  f.Toon();
  TCustomActionControl* terug = bar->ActionControls(0);
  Simulatie::Klik(*terug, 3, 3);
  EXPECT_EQ(a.uitgevoerd, (std::vector<std::string>{"axTerug"}));
  auto* menuBalk = paneel->ActionMainMenuBar();
  Simulatie::Klik(*menuBalk->ActionControls(0), 3, 3);
  EXPECT_TRUE(menuBalk->MenuOpen());
}

TEST(KorActionPanel, AtLoadingItFindsTheManagerAndTheBarsAndAFreedActionIsForgotten) {
  Formulier f;
  Acties a(f.form);
  auto* eerste = f.Maak<TKorActionPanel>(0, 0);
  eerste->Bouw(a.lijst, nullptr, nullptr);
  auto* tweede = f.Maak<TKorActionPanel>(0, 60);
  tweede->Loaded();
  EXPECT_EQ(tweede->ActionManager(), eerste->ActionManager());
  EXPECT_EQ(tweede->ActionToolBar(), nullptr);  // not among its own children
  // This clears only the panel's reference; the bar is still its child, so Loaded can find it
  // again.
  eerste->SetActionToolBar(nullptr);
  eerste->Loaded();
  EXPECT_EQ(eerste->ActionToolBar()->Name(), "KorActionToolBar1");

  TActionClientItem& knoppen = *eerste->ActionToolBar()->ActionClient();
  // The same action hangs in the tool bar, third after Terug and a separator, and first in the
  // Bestand menu; both items must let go of it.
  static_cast<TComponent*>(f.form->FindComponent("axNieuw"))->Free();
  EXPECT_EQ(knoppen.Items(2)->Action, nullptr);
  EXPECT_EQ(eerste->ActionMainMenuBar()->ActionClient()->Items(0)->Items(0)->Action, nullptr);
  f.Toon();
  // The button outlives its action, and a click on it must do nothing.
  Simulatie::Klik(*eerste->ActionToolBar()->ActionControls(2), 3, 3);
  EXPECT_TRUE(a.uitgevoerd.empty());
}

TEST(KorActionPanel, WithoutAFrameTheBarsStayEmptyAndTheUserIsWarned) {
  Formulier f;
  auto* paneel = f.Maak<TKorActionPanel>(0, 0);
  // The answer has to be ready before BouwInFrame, which shows the message during the call.
  MeldingTest::Antwoord(mrOk);
  paneel->BouwInFrame();
  EXPECT_EQ(MeldingTest::Getoond().back().tekst, "Frame niet gevonden...");
  ASSERT_NE(paneel->ActionToolBar(), nullptr);
  EXPECT_EQ(paneel->ActionToolBar()->ActionControlCount(), 0);

  auto* frame = f.Maak<TFrame>(0, 100);
  frame->SetName("HoofdFrame");
  Acties a(frame);
  a.lijst->SetName("ActieLijst");
  auto* kleuren = Create<TKorColorMap>(frame);
  kleuren->SetName("KorColorMap1");
  auto* inFrame = Create<TKorActionPanel>(frame);
  inFrame->SetParent(frame);
  // The panel is handed neither list nor colour map; it has to find both in the frame that owns
  // them.
  inFrame->BouwInFrame();
  EXPECT_EQ(inFrame->ColorMap(), kleuren);
  EXPECT_EQ(inFrame->ActieLijst(), a.lijst);
  EXPECT_EQ(inFrame->ActionToolBar()->ActionControlCount(), 6);
}

TEST(KorKrediet, TheSpeedStaysWithinOneAnd500AndTheTextScrollsUpFromBelow) {
  struct Geval {
    int snelheid, bewaard;
    unsigned interval;
  };
  // Speeds are held within 1 to 500 and the interval is 500 divided by the stored speed: 10 gives
  // 50, -5 is stored as 1 and gives 500, and 499 gives 1 as a whole number.
  const Geval gevallen[] = {{0, 1, 500}, {1000, 500, 1}, {10, 10, 50}, {-5, 1, 500}, {499, 499, 1}};
  Formulier f;
  auto* k = f.Maak<TKorKrediet>(10, 10);
  EXPECT_EQ(k->ScrollSpeed(), 10);
  k->SetBounds(10, 10, 120, 40);
  TStringList regels;
  for (const char* r : {"Een", "Twee", "Drie"}) regels.Add(r);
  k->SetLines(regels);
  EXPECT_EQ(k->Height(), 40);  // no auto-size
  k->SetScrolling(true);
  ASSERT_NE(k->Timer(), nullptr);
  for (const Geval& g : gevallen) {
    k->SetScrollSpeed(g.snelheid);
    EXPECT_EQ(k->ScrollSpeed(), g.bewaard);
    EXPECT_EQ(k->Timer()->Interval(), g.interval) << g.snelheid;
  }
  // Minus the height of 40 puts the first line just below the visible area; changing the speed has
  // not moved it.
  EXPECT_EQ(k->Offset(), -40);
  EXPECT_EQ(k->TotaleHoogte(), 3 * k->RegelHoogte() + 2 * k->LineSpacing());
  // Fires the timer by hand, so the test does not wait for real time; one tick moves the text up
  // one pixel.
  k->Timer()->Timer();
  EXPECT_EQ(k->Offset(), -39);
  EXPECT_TRUE(k->Timer()->Enabled());
  while (k->Offset() < k->TotaleHoogte()) k->Stap();
  // The loop ends once the offset reaches the full text height, with the last line gone at the
  // top; one more step starts again from below.
  k->Stap();
  EXPECT_EQ(k->Offset(), -40);
  k->SetScrolling(false);
  EXPECT_FALSE(k->Scrolling());
  EXPECT_EQ(k->Timer(), nullptr);
}

TEST(KorActionPanel, AFrameHoldsTheActionPanelTheHeaderAndTheInformationBar) {
  Formulier f;
  auto* frame = f.Maak<TFrame>(0, 0);
  frame->SetAlign(alClient);
  auto* paneel = Create<TKorActionPanel>(frame);
  paneel->SetParent(frame);
  auto* header = Create<TKorHeader>(frame);
  header->SetParent(frame);
  header->SetAlign(alTop);
  auto* bar = Create<TInfoBar>(frame);
  bar->SetParent(frame);
  bar->SetHeight(20);
  bar->SetAantal(4);
  f.Toon();
  EXPECT_EQ(paneel->Top(), 0);
  EXPECT_EQ(paneel->Width(), frame->ClientWidth());
  // The panel was placed first and keeps its default height of 54, so the header begins right
  // under it.
  EXPECT_EQ(header->Top(), 54);
  EXPECT_EQ(bar->Top(), frame->ClientHeight() - 20);
  // The first 5 pixels are left out before the width is divided by four: a client width of 405
  // would put this label at 5 + 400 / 4 = 105.
  EXPECT_EQ(bar->Labels().GetItem(1)->Left(), 5 + (frame->ClientWidth() - 5) / 4);
}
