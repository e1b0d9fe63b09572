/*
 * Exercises the calculator window through its buttons, through simulated keys and through the grid
 * cells that open it, and checks the display, the memory, the pasted result and the help requests.
 * Tests that need the modal window queue a callback with ModaalTest::Actie before the call that
 * opens it, because that call returns only after the window has closed. Tests that create the form
 * themselves can also feed it characters through Toets without showing it. A result leaves the
 * calculator through the global RekenmachineResultaat and, when a paste target is set, ends up in
 * the grid cell.
 */
#include "controls/RekenMachine.h"

#include <gtest/gtest.h>

#include "framework/core/Instellingen.h"
#include "framework/KorForm.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/TressomaIni.h"
#include "platform/Help.h"
#include "platform/core/IniFile.h"
#include "tests/controls/KolomScherm.h"

using namespace platform;
namespace sim = platform::Simulatie;

namespace {

// Scope guard for the tests in which something other than the test creates the calculator. The
// destructor empties the hook again, so the installation does not carry over into later tests.
struct Geregistreerd {
  Geregistreerd() { InstalleerRekenmachine(); }
  ~Geregistreerd() { HoofdvensterHaken().Rekenmachine = nullptr; }
};

// The form is created without an owner, so this guard frees it, also when a failed ASSERT leaves
// the test early.
struct Vrij {
  TRekenMachine* r = Create<TRekenMachine>(nullptr);
  ~Vrij() { r->Free(); }
};

std::string Display(const TRekenMachine& r) { return r.NewLabelRekm->Caption(); }

}  // namespace

TEST(RekenMachine, TheWindowItsButtonsAndTheDisplay) {
  Vrij v;
  TRekenMachine& r = *v.r;
  EXPECT_EQ(r.Caption(), "Calculator");
  EXPECT_EQ(r.BorderStyle(), bsToolWindow);
  EXPECT_EQ(r.Position, poScreenCenter);
  EXPECT_TRUE(r.KeyPreview);
  EXPECT_EQ(r.HelpContext, 789);
  EXPECT_EQ(r.HelpKeyword, "Rekenmachine");
  EXPECT_EQ(r.ButEtoF->Hint(), "Converteert huidig bedrag in Euro's naar Guldens (F)\r\nKoers = 2,20371");
  EXPECT_EQ(r.ButFtoE->Hint(), "Converteert huidig bedrag in Guldens naar Euro's (E)\r\nKoers = 1 / 2,20371");
  EXPECT_FALSE(r.ButtonKopie->Enabled());  // no paste target
  EXPECT_FALSE(r.MR1->Enabled());
  // The hidden button marks that no operator is pending: it is down at the start and after =, and
  // comes up as soon as an operator goes down.
  EXPECT_TRUE(r.NietZicht->Down());
  EXPECT_FALSE(r.NietZicht->Visible());
  EXPECT_EQ(Display(r), "0");

  r.Button[7]->Click();
  r.ButtonDiv->Click();
  EXPECT_TRUE(r.ButtonDiv->Down());
  EXPECT_FALSE(r.NietZicht->Down());
  r.ButtonMul->Click();  // the exclusive group: the new operator replaces the old
  EXPECT_TRUE(r.ButtonMul->Down());
  EXPECT_FALSE(r.ButtonDiv->Down());
  // Three operators in a row without a number between them leave only the last one pending, so
  // this still computes 7 / 2 = 3,5.
  r.ButtonDiv->Click();
  r.Button[2]->Click();
  r.ButtonIs->Click();
  EXPECT_EQ(Display(r), "3,5");
  EXPECT_TRUE(r.NietZicht->Down());
  // The stored 3,5 has to survive the rounding, clearing and converting below, until MR1 recalls
  // it and MC1 empties the memory.
  r.MS1->Click();
  EXPECT_TRUE(r.MR1->Enabled());
  r.ButtonKapOmhoog->Click();
  EXPECT_EQ(Display(r), "4");
  r.ButtonClear->Click();
  r.Button[1]->Click();
  r.Button[0]->Click();
  r.Button[0]->Click();
  r.ButEtoF->Click();
  EXPECT_EQ(Display(r), "220,371");
  // Backspace also shortens a computed value: 220,371 loses its last digit.
  r.ButtonBS->Click();
  EXPECT_EQ(Display(r), "220,37");
  r.ButtonSign->Click();
  EXPECT_EQ(Display(r), "-220,37");
  r.ButtonClearOperand->Click();
  EXPECT_EQ(Display(r), "0");
  r.MR1->Click();
  EXPECT_EQ(Display(r), "3,5");
  r.MC1->Click();
  EXPECT_FALSE(r.MR1->Enabled());
}

TEST(RekenMachine, TheKeysOfTheWindow) {
  Vrij v;
  ModaalTest::Actie([](TCustomForm& f) {
    auto& r = dynamic_cast<TRekenMachine&>(f);
    // The colon divides, just as ButtonDiv does.
    sim::Typ("7:2=");
    EXPECT_EQ(Display(r), "3,5");
    sim::Typ("c100f");  // lower case is upper case; F converts euros to guilders
    EXPECT_EQ(Display(r), "220,371");
    sim::Typ("cg");
    // E divides by the rate: 100 / 2,20371 is shown as 45,3780216.
    sim::Typ("100e");
    EXPECT_EQ(Display(r), "45,3780216");
    sim::Typ("5x3");
    sim::Toets(VK_DELETE);  // clear entry
    EXPECT_EQ(Display(r), "0");
    // Delete dropped only the 3; the 5 and the pending multiplication remain, so 5 x 4 gives 20.
    sim::Typ("4=");
    EXPECT_EQ(Display(r), "20");
    sim::Toets(VK_BACK);
    EXPECT_EQ(Display(r), "2");
    sim::Toets(VK_ESCAPE);
  });
  EXPECT_EQ(v.r->ShowModal(), mrCancel);
}

TEST(RekenMachine, TheScientificModeLivesInTheLocalSettings) {
  {
    TTressomaINI ini(GeefLokaleIniNaam());
    ini.WriteInteger("RekenMachine", "Wetenschappelijk", 1);
  }
  {
    // The form must be created after the setting is written, as the menu item is expected to be
    // checked from the start.
    Vrij v;
    EXPECT_TRUE(v.r->Wetenschappelijk1->Checked());
    // Scientific mode multiplies first: 2 + (3 x 4) = 14. The same keys further down work from
    // left to right: (2 + 3) x 4 = 20.
    for (char c : std::string("2+3X4=")) v.r->Toets(c);
    EXPECT_EQ(Display(*v.r), "14");
    v.r->Wetenschappelijk1->SetChecked(false);  // a click clears all
    EXPECT_EQ(Display(*v.r), "0");
    EXPECT_FALSE(v.r->Kern().Wetenschappelijk());
    for (char c : std::string("2+3X4=")) v.r->Toets(c);
    EXPECT_EQ(Display(*v.r), "20");
  }
  // Read once the form is gone; the default "?" tells a missing key from a stored 0.
  TIniFile ini(GeefLokaleIniNaam());
  EXPECT_EQ(ini.ReadString("RekenMachine", "Wetenschappelijk", "?"), "0");
}

TEST(RekenMachine, AnOperatorTypedInANumberCellPastesTheResultIntoTheCell) {
  Geregistreerd g;
  KolomScherm s;
  s.Toon();
  s.Naar(1, 0);
  s.Typ("12");
  ModaalTest::Actie([&](TCustomForm& f) {
    auto& r = dynamic_cast<TRekenMachine&>(f);
    // The opener replaces the form's own context, 789, with 102.
    EXPECT_EQ(r.HelpContext, 102);
    EXPECT_EQ(r.PlakDoel(), s.grid->Handle());
    EXPECT_TRUE(r.ButtonKopie->Enabled());
    EXPECT_EQ(Display(r), "12");
    EXPECT_TRUE(r.ButtonPlus->Down());
    EXPECT_EQ(r.ButtonKopie->TabOrder(), 0);
    // The 12 and the plus came from the cell, so the 3 completes 12 + 3; the copy button finishes
    // the sum without an = key.
    sim::Typ("3");
    r.ButtonKopie->Click();
  });
  s.Typ("+");
  EXPECT_EQ(RekenmachineResultaat.Str(), "15");
  EXPECT_EQ(s.Cel(1, 0), "15");
  // Shows that the callback really ran; otherwise its expectations would have been skipped
  // unnoticed.
  EXPECT_EQ(ModaalTest::OpenActies(), 0);
  // The key P pastes as well; a product in the same cell.
  ModaalTest::Actie([](TCustomForm&) { sim::Typ("4p"); });
  s.Typ("*");
  EXPECT_EQ(s.Cel(1, 0), "60");
  // Tab leaves the cell, after which the record is expected to hold the amount 15 x 4 = 60.
  s.Druk(VK_TAB);
  EXPECT_EQ(s.rec.Bedrag[0], 60);
}

TEST(RekenMachine, F5InACellOpensTheCalculatorAndATextCellGetsTheResultAfterItsText) {
  Geregistreerd g;
  KolomScherm s;
  s.Toon();
  s.Naar(0, 0);
  s.Typ("ab");
  ModaalTest::Actie([&](TCustomForm& f) {
    auto& r = dynamic_cast<TRekenMachine&>(f);
    EXPECT_EQ(r.PlakDoel(), s.grid->Handle());
    // The text "ab" is not taken over as a number, so the calculation starts at 0.
    EXPECT_EQ(Display(r), "0");
    sim::Typ("6x7");
    r.ButtonKopie->Click();
  });
  s.Druk(VK_F5);
  EXPECT_EQ(s.Cel(0, 0), "ab42");
  // A result of 0 is not pasted: the cell keeps its text.
  ModaalTest::Actie([](TCustomForm& f) { dynamic_cast<TRekenMachine&>(f).ButtonKopie->Click(); });
  s.Druk(VK_F5);
  EXPECT_EQ(s.Cel(0, 0), "ab42");
}

TEST(RekenMachine, PlakWithAnErrorShownKeepsTheCalculatorOpen) {
  Vrij v;
  KolomScherm s;
  v.r->ZetPlakDoel(s.grid);
  ModaalTest::Actie([](TCustomForm& f) {
    auto& r = dynamic_cast<TRekenMachine&>(f);
    sim::Typ("5/0");
    // Copying first completes 5 / 0, and the error keeps the window open; Escape then ends it,
    // hence mrCancel.
    r.ButtonKopie->Click();
    EXPECT_FALSE(ModaalTest::Sluit(f));
    EXPECT_EQ(Display(r), "Deling door nul");
    sim::Toets(VK_ESCAPE);
  });
  EXPECT_EQ(v.r->ShowModal(), mrCancel);
}

TEST(RekenMachine, AGridClosedMeanwhileGetsNothing) {
  Vrij v;
  {
    KolomScherm s;
    v.r->ZetPlakDoel(s.grid);
    v.r->Toets('5');
    v.r->Toets('P');  // posted while the grid still exists
  }
  // The posted paste is handled only here, after the grid was destroyed, so it must cope with a
  // target that no longer exists.
  Application().ProcessAlleBerichten();
  v.r->Toets('C');
  v.r->Toets('7');
  v.r->Toets('P');  // the grid is gone
  Application().ProcessAlleBerichten();
  // Without a target the result is still stored; C cleared the earlier 5, so this is the 7 of the
  // second paste.
  EXPECT_EQ(RekenmachineResultaat.Str(), "7");
}

TEST(RekenMachine, HelpGoesByTheContextTheOpenerSet) {
  Geregistreerd g;
  // Requests are collected in a list instead of being acted on, and the list is emptied first
  // because its exact contents are compared below.
  HelpTest::Vang(true);
  HelpTest::Wis();
  platform::ZetHelpBestand("/help/Quilor2022.html");
  ModaalTest::Actie([](TCustomForm& f) {
    auto& r = dynamic_cast<TRekenMachine&>(f);
    sim::Toets(VK_F1);
    r.bbhelp->Click();
    sim::Toets(VK_ESCAPE);
  });
  EXPECT_EQ(ToonRekenmachine(nullptr, nullptr, 0, ""), mrCancel);
  EXPECT_EQ(HelpTest::Gevraagd(), (std::vector<std::string>{"file:///help/Quilor2022.html#context-102",
                                      "file:///help/Quilor2022.html#context-102"}));
  Vrij v;
  // With context 0 the help falls back on HelpKeyword, which becomes the anchor in the address.
  v.r->HelpContext = 0;
  v.r->ToonHelp();
  ASSERT_EQ(HelpTest::Gevraagd().size(), 3u);
  EXPECT_EQ(HelpTest::Gevraagd().back(), "file:///help/Quilor2022.html#Rekenmachine");
  HelpTest::Vang(false);
  platform::ZetHelpBestand("");
}
