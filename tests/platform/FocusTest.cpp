/*
 * Tests where the keyboard focus goes and which enter, exit and activation events that causes.
 * Most tests build a Formulier, show it with Toon, move the focus with simulated keys, clicks,
 * messages or SetFocus, and compare the events with Log(), which also empties the log. The form's
 * active control and the real focus are checked apart, since a form keeps its active control while
 * another window has the focus. Showing and activating are followed by ProcessAlleBerichten where
 * the test depends on pending messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/Simulatie.h"
#include "platform/StdCtrls.h"

using namespace platform;

namespace {

// A form with edits E0..En-1 on it, each logging its enter and exit.
struct Formulier {
  // Initialized before the constructor body runs, which needs it as owner of the edits.
  TForm* form = Create<TForm>(nullptr);
  std::vector<TEdit*> e;
  std::vector<std::string> log;
  explicit Formulier(int n, TWinControl* ouder = nullptr) {
    form->SetBounds(10, 10, 300, 40 * n + 20);
    for (int i = 0; i < n; ++i) {
      auto* ed = Create<TEdit>(form);
      ed->SetName("E" + std::to_string(i));
      ed->SetParent(ouder ? ouder : form);
      ed->SetBounds(10, 10 + 40 * i, 100, 21);
      // The handlers hold this, so a Formulier must stay where it was built: those of a copy would
      // still write to the first one's log.
      ed->OnEnter = [this](TObject* s) { log.push_back("in " + static_cast<TComponent*>(s)->Name()); };
      ed->OnExit = [this](TObject* s) { log.push_back("uit " + static_cast<TComponent*>(s)->Name()); };
      e.push_back(ed);
    }
  }
  // The body runs before the members are destroyed, so a handler that fires while the form goes
  // can still reach log.
  ~Formulier() { form->Free(); }
  void Toon() {
    form->Show();
    Application().ProcessAlleBerichten();
  }
  // Hands over the events since the previous call and starts afresh, so each comparison covers one
  // step of a test.
  std::vector<std::string> Log() {
    auto l = log;
    log.clear();
    return l;
  }
};

using Log = std::vector<std::string>;

}  // namespace

TEST(Focus, ShowingTheFormEntersTheFirstControlInTabOrder) {
  Formulier f(3);
  // Must come before Toon, because showing the form picks the first control.
  f.e[2]->SetTabOrder(0);
  f.Toon();
  EXPECT_EQ(f.form->ActiveControl(), f.e[2]);
  EXPECT_TRUE(f.e[2]->Focused());
  EXPECT_EQ(f.Log(), (Log{"in E2"}));
  EXPECT_EQ(Screen().ActiveForm(), f.form);
  EXPECT_EQ(Screen().ActiveControl(), f.e[2]);
}

TEST(Focus, TabAndShiftTabFollowTheTabOrderAndSkipWhatCannotTakeTheFocus) {
  Formulier f(4);
  f.e[1]->SetTabStop(false);
  f.e[2]->SetEnabled(false);
  f.Toon();
  // Drops the "in E0" that showing the form produced.
  f.Log();
  // E1 is no tab stop and E2 is disabled, so one Tab goes from E0 to E3.
  Simulatie::Toets(VK_TAB);
  EXPECT_EQ(f.form->ActiveControl(), f.e[3]);
  EXPECT_EQ(f.Log(), (Log{"uit E0", "in E3"}));
  Simulatie::Toets(VK_TAB);  // wraps around
  EXPECT_EQ(f.form->ActiveControl(), f.e[0]);
  Simulatie::Toets(VK_TAB, ssShift);
  EXPECT_EQ(f.form->ActiveControl(), f.e[3]);
  f.e[2]->SetEnabled(true);
  f.e[2]->SetVisible(false);
  // E2 is enabled again but hidden, and E1 is still no tab stop, so going back from E3 ends at E0.
  Simulatie::Toets(VK_TAB, ssShift);
  EXPECT_EQ(f.form->ActiveControl(), f.e[0]);
  // A control that is no tab stop can still be given the focus.
  f.Log();
  f.e[1]->SetFocus();
  EXPECT_EQ(f.form->ActiveControl(), f.e[1]);
  EXPECT_EQ(f.Log(), (Log{"uit E0", "in E1"}));
}

TEST(Focus, ArrowsInAControlThatDoesNotWantThemMoveAmongItsSiblings) {
  TForm* form = Create<TForm>(nullptr);
  std::vector<TButton*> k;
  for (int i = 0; i < 3; ++i) {
    k.push_back(Create<TButton>(form));
    k.back()->SetParent(form);
  }
  form->Show();
  Application().ProcessAlleBerichten();
  ASSERT_EQ(form->ActiveControl(), k[0]);
  // Right and Down go forward, Up goes back. The buttons are given no positions, so their order
  // among the siblings decides.
  Simulatie::Toets(VK_RIGHT);
  EXPECT_EQ(form->ActiveControl(), k[1]);
  Simulatie::Toets(VK_DOWN);
  EXPECT_EQ(form->ActiveControl(), k[2]);
  Simulatie::Toets(VK_UP);
  EXPECT_EQ(form->ActiveControl(), k[1]);
  form->Free();
}

TEST(Focus, EnterAndExitFireOnlyWhenTheActiveControlReallyChanges) {
  Formulier f(2);
  f.Toon();
  f.e[1]->SetFocus();
  // The log was not emptied after Toon, so the entry of E0 is still in it.
  EXPECT_EQ(f.Log(), (Log{"in E0", "uit E0", "in E1"}));
  // Another window (a popup, a menu, another program) takes the focus and gives it back.
  Simulatie::AnderVensterActief();
  // The focus is gone, but the form remembers E1 and can give the focus back without an enter or
  // exit.
  EXPECT_FALSE(f.e[1]->Focused());
  EXPECT_EQ(f.form->ActiveControl(), f.e[1]);
  Simulatie::AnderVensterWeg();
  f.form->BringToFrontEnActiveer();
  Application().ProcessAlleBerichten();
  EXPECT_TRUE(f.e[1]->Focused());
  EXPECT_EQ(f.Log(), Log{});
  // Focusing the active control again is no change either, nor is a click on
  // the form's own surface.
  f.e[1]->SetFocus();
  // The edits start at y = 10 and end at x = 110, so this point hits the bare form.
  Simulatie::Klik(*f.form, 250, 5);
  EXPECT_TRUE(f.e[1]->Focused());
  EXPECT_EQ(f.Log(), Log{});
}

TEST(Focus, AnExitHandlerThatTakesTheFocusBackKeepsIt) {
  Formulier f(3);
  f.Toon();
  f.Log();
  // Validation on exit: E0 refuses to be left.
  f.e[0]->OnExit = [&](TObject*) {
    f.log.push_back("uit E0, geweigerd");
    // Runs while the move to E1 is still under way; the focus set here must win over that move.
    f.e[0]->SetFocus();
  };
  Simulatie::Toets(VK_TAB);
  EXPECT_EQ(f.form->ActiveControl(), f.e[0]);
  EXPECT_TRUE(f.e[0]->Focused());
  // As in the original: the form had already left E0, so taking the focus back
  // enters it again; E1 is never entered.
  EXPECT_EQ(f.Log(), (Log{"uit E0, geweigerd", "in E0"}));
}

TEST(Focus, ContainersAreEnteredAndLeftAroundTheirControls) {
  TForm* form = Create<TForm>(nullptr);
  auto* paneel = Create<TPanel>(form);
  // The panel joins the form before the outer edit, so the edit inside it comes first in tab order
  // although it is made last.
  paneel->SetParent(form);
  paneel->SetName("P");
  auto* buiten = Create<TEdit>(form);
  buiten->SetParent(form);
  buiten->SetName("B");
  auto* binnen = Create<TEdit>(form);
  binnen->SetParent(paneel);
  binnen->SetName("I");
  Log log;
  // The element type is spelled out because a braced list of TPanel* and TEdit* has no common type
  // to deduce.
  for (TWinControl* c : std::vector<TWinControl*>{paneel, buiten, binnen}) {
    c->OnEnter = [&log](TObject* s) { log.push_back("in " + static_cast<TComponent*>(s)->Name()); };
    c->OnExit = [&log](TObject* s) { log.push_back("uit " + static_cast<TComponent*>(s)->Name()); };
  }
  form->Show();
  Application().ProcessAlleBerichten();
  EXPECT_EQ(form->ActiveControl(), binnen);  // the panel is no tab stop; its edit is
  EXPECT_EQ(log, (Log{"in P", "in I"}));
  log.clear();
  Simulatie::Toets(VK_TAB);
  EXPECT_EQ(form->ActiveControl(), buiten);
  // Leaving goes from the inside out, entering from the outside in; B lies outside the panel, so
  // the panel is left too.
  EXPECT_EQ(log, (Log{"uit I", "uit P", "in B"}));
  form->Free();
}

TEST(Focus, HidingTheActiveControlLeavesItAndDestroyingItDoesNot) {
  Formulier f(2);
  f.Toon();
  f.Log();
  // Hiding fires the exit but does not pass the focus on: no control is active afterwards,
  // although E1 could take it.
  f.e[0]->SetVisible(false);
  EXPECT_EQ(f.form->ActiveControl(), nullptr);
  EXPECT_EQ(f.Log(), (Log{"uit E0"}));
  f.e[1]->SetFocus();
  f.Log();
  f.e[1]->Free();
  // The edit is destroyed, so its pointer goes out of the list as well.
  f.e.pop_back();
  EXPECT_EQ(f.form->ActiveControl(), nullptr);
  EXPECT_EQ(f.Log(), Log{});
}

TEST(Focus, SwitchingBetweenFormsActivatesAndDeactivatesThem) {
  Formulier a(1), b(1);
  Log log;
  a.form->OnActivate = [&](TObject*) { log.push_back("A aan"); };
  a.form->OnDeactivate = [&](TObject*) { log.push_back("A uit"); };
  b.form->OnActivate = [&](TObject*) { log.push_back("B aan"); };
  a.Toon();
  b.Toon();
  a.form->BringToFrontEnActiveer();
  Application().ProcessAlleBerichten();
  // Showing B gives "A uit" and "B aan". Going back to A logs no exit for B, because B has no
  // OnDeactivate handler here.
  EXPECT_EQ(log, (Log{"A aan", "A uit", "B aan", "A aan"}));
  // Another program's window is no form of ours: no deactivation.
  log.clear();
  Simulatie::AnderVensterActief();
  Simulatie::AnderVensterWeg();
  a.form->BringToFrontEnActiveer();
  EXPECT_EQ(log, Log{});
  // Each form kept its own active control; no enter or exit on the way.
  EXPECT_EQ(a.Log(), (Log{"in E0"}));
  EXPECT_EQ(b.Log(), (Log{"in E0"}));
}

TEST(Focus, NextControlMessageMovesTheFocusLikeTab) {
  Formulier f(3);
  f.Toon();
  // With a last parameter of 0 the one before it gives the direction: 0 is next, 1 is previous.
  // With 1 it is the handle of the control to go to.
  PostMessage(f.form->Handle(), WM_NEXTDLGCTL, 0, 0);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(f.form->ActiveControl(), f.e[1]);
  PostMessage(f.form->Handle(), WM_NEXTDLGCTL, 1, 0);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(f.form->ActiveControl(), f.e[0]);
  PostMessage(f.form->Handle(), WM_NEXTDLGCTL, f.e[2]->Handle(), 1);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(f.form->ActiveControl(), f.e[2]);
}

TEST(Focus, FocusingAControlThatCannotTakeItIsAnError) {
  Formulier f(2);
  f.Toon();
  f.e[1]->SetEnabled(false);
  EXPECT_FALSE(f.e[1]->CanFocus());
  EXPECT_THROW(f.e[1]->SetFocus(), EInvalidOperation);
  // The refused call leaves the active control as it was.
  EXPECT_EQ(f.form->ActiveControl(), f.e[0]);
}

TEST(Focus, AnEmbeddedFormsControlsBelongToTheOuterFormsFocus) {
  Formulier buiten(1);
  auto* binnen = Create<TForm>(buiten.form);
  binnen->SetParent(buiten.form);
  binnen->SetBounds(0, 100, 200, 100);
  auto* ed = Create<TEdit>(binnen);
  ed->SetParent(binnen);
  binnen->Show();
  buiten.Toon();
  // GetParentForm climbs to the outermost form, while GetNearestForm stops at the first one it
  // meets.
  EXPECT_EQ(GetParentForm(ed), buiten.form);
  EXPECT_EQ(GetNearestForm(ed), binnen);
  Simulatie::Toets(VK_TAB);
  EXPECT_EQ(buiten.form->ActiveControl(), ed);
  // Both forms name the same edit, so the inner form keeps track as well.
  EXPECT_EQ(binnen->ActiveControl(), ed);
  EXPECT_TRUE(ed->Focused());
}
