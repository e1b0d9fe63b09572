#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ActnList.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/Simulatie.h"
#include "platform/StdCtrls.h"

using namespace platform;

namespace {

using Log = std::vector<std::string>;

// A form as the system's screens have them: key preview on, an action list
// with page keys, an edit that logs its keys.
struct Scherm {
  TForm* form = Create<TForm>(nullptr);
  TActionList* acties = Create<TActionList>(form);
  TAction* volgende = Create<TAction>(form);
  TEdit* edit = Create<TEdit>(form);
  TButton* ok = Create<TButton>(form);
  TButton* annuleer = Create<TButton>(form);
  Log log;
  Scherm() {
    volgende->SetActionList(acties);
    volgende->SetShortCut(ShortCut(VK_NEXT, 0));
    volgende->OnExecute = [this](TObject*) { log.push_back("actie PgDn"); };
    edit->SetParent(form);
    edit->OnKeyDown = [this](TObject*, uint16_t& k, TShiftState) { log.push_back("edit neer " + std::to_string(k)); };
    edit->OnKeyPress = [this](TObject*, char& c) { log.push_back(std::string("edit teken ") + c); };
    edit->OnKeyUp = [this](TObject*, uint16_t& k, TShiftState) { log.push_back("edit los " + std::to_string(k)); };
    for (TButton* k : {ok, annuleer}) k->SetParent(form);
    ok->SetDefault(true);
    ok->OnClick = [this](TObject*) { log.push_back("ok"); };
    annuleer->Cancel = true;
    annuleer->OnClick = [this](TObject*) { log.push_back("annuleer"); };
    form->Show();
    Application().ProcessAlleBerichten();
  }
  ~Scherm() { form->Free(); }
  Log Neem() {
    auto l = log;
    log.clear();
    return l;
  }
};

}  // namespace

TEST(Toetsen, ActionShortcutsReachTheFormBeforeTheFocusedControl) {
  Scherm s;
  ASSERT_EQ(s.form->ActiveControl(), s.edit);
  Simulatie::ToetsNeer(VK_NEXT);
  EXPECT_EQ(s.Neem(), (Log{"actie PgDn"}));
  // A disabled action lets the key through to the control.
  s.volgende->SetEnabled(false);
  Simulatie::ToetsNeer(VK_NEXT);
  EXPECT_EQ(s.Neem(), (Log{"edit neer 34"}));
  // An action that enables itself in OnUpdate runs.
  s.volgende->OnUpdate = [&](TObject*) { s.volgende->SetEnabled(true); };
  Simulatie::ToetsNeer(VK_NEXT);
  EXPECT_EQ(s.Neem(), (Log{"actie PgDn"}));
}

TEST(Toetsen, TheReleaseOfAKeyAShortcutUsedIsUsedUpToo) {
  Scherm s;
  Simulatie::Toets(VK_NEXT);
  EXPECT_EQ(s.Neem(), (Log{"actie PgDn"}));
  // Held down: each repeat runs the action, the one release reaches nobody.
  Simulatie::ToetsNeer(VK_NEXT);
  Simulatie::ToetsNeer(VK_NEXT, 0, 0, true);
  Simulatie::ToetsLos(VK_NEXT);
  EXPECT_EQ(s.Neem(), (Log{"actie PgDn", "actie PgDn"}));
  // A key the control got keeps its release, also after a shortcut.
  Simulatie::ToetsNeer(VK_NEXT);
  Simulatie::Toets(VK_F2);
  Simulatie::ToetsLos(VK_NEXT);
  EXPECT_EQ(s.Neem(), (Log{"actie PgDn", "edit neer 113", "edit los 113"}));
  s.volgende->SetEnabled(false);
  Simulatie::Toets(VK_NEXT);
  EXPECT_EQ(s.Neem(), (Log{"edit neer 34", "edit los 34"}));
}

TEST(Toetsen, KeyPreviewGivesTheFormTheKeysFirst) {
  Scherm s;
  s.form->KeyPreview = true;
  s.form->OnKeyDown = [&](TObject*, uint16_t& k, TShiftState shift) {
    s.log.push_back("form neer " + std::to_string(k));
    if (k == VK_F8 && shift == 0) k = 0;  // used up
  };
  s.form->OnKeyPress = [&](TObject*, char& c) {
    s.log.push_back(std::string("form teken ") + c);
    if (c == 'x') c = 'X';
  };
  Simulatie::ToetsNeer(VK_F8);
  EXPECT_EQ(s.Neem(), (Log{"form neer 119"}));
  Simulatie::Toets('X', 0, 'x');
  EXPECT_EQ(s.Neem(), (Log{"form neer 88", "edit neer 88", "form teken x", "edit teken X", "edit los 88"}));
  EXPECT_EQ(s.edit->Text(), "X");  // the character as the handlers left it
}

TEST(Toetsen, AClearedCharacterIsNotTypedAndAClearedKeyStillGivesItsCharacter) {
  Scherm s;
  s.edit->OnKeyPress = [](TObject*, char& c) {
    if (c < '0' || c > '9') c = 0;
  };
  Simulatie::Typ("a1b2");
  EXPECT_EQ(s.edit->Text(), "12");
  // KeyDown clearing the key does not stop its character, as in the original.
  s.edit->OnKeyPress = nullptr;
  s.edit->OnKeyDown = [](TObject*, uint16_t& k, TShiftState) { k = 0; };
  Simulatie::Typ("3");
  EXPECT_EQ(s.edit->Text(), "123");
  // An edit's own keys (Home, Backspace, Delete) work when nobody took them.
  s.edit->OnKeyDown = nullptr;
  Simulatie::Toets(VK_BACK);
  EXPECT_EQ(s.edit->Text(), "12");
  Simulatie::Toets(VK_HOME);
  Simulatie::Toets(VK_DELETE);
  EXPECT_EQ(s.edit->Text(), "2");
}

TEST(Toetsen, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
  Scherm s;
  Simulatie::ToetsNeer(VK_RETURN);
  Simulatie::ToetsNeer(VK_ESCAPE);
  EXPECT_EQ(s.Neem(), (Log{"ok", "annuleer"}));
  // A focused button is the one Enter presses.
  s.annuleer->SetFocus();
  Simulatie::ToetsNeer(VK_RETURN);
  EXPECT_EQ(s.Neem(), (Log{"annuleer"}));
  // A control that wants Enter gets it itself.
  struct WilAlles : TWinControl {
    using TWinControl::TWinControl;
    LRESULT DialogCode() const override { return DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTARROWS; }
  };
  auto* w = Create<WilAlles>(s.form);
  w->SetParent(s.form);
  w->OnKeyDown = [&](TObject*, uint16_t& k, TShiftState) { s.log.push_back("wil " + std::to_string(k)); };
  w->SetFocus();
  Simulatie::ToetsNeer(VK_RETURN);
  Simulatie::ToetsNeer(VK_TAB);
  Simulatie::ToetsNeer(VK_LEFT);
  EXPECT_EQ(s.Neem(), (Log{"wil 13", "wil 9", "wil 37"}));
  EXPECT_EQ(s.form->ActiveControl(), w);
}

TEST(Toetsen, ChildKeysPassUpThroughTheParents) {
  struct Houder : TPanel {
    using TPanel::TPanel;
    Log* log = nullptr;
    void WndProc(TMessage& m) override {
      if (m.Msg == CM_CHILDKEY) {
        log->push_back("kind " + std::to_string(m.WParam));
        if (m.WParam == VK_ESCAPE) {
          m.Result = 1;
          return;
        }
      }
      TPanel::WndProc(m);
    }
  };
  Scherm s;
  auto* h = Create<Houder>(s.form);
  h->log = &s.log;
  h->SetParent(s.form);
  s.edit->SetParent(h);
  s.edit->SetFocus();
  Simulatie::ToetsNeer(VK_ESCAPE);  // taken by the holder: the cancel button never sees it
  Simulatie::ToetsNeer('A', 0, 'a');
  EXPECT_EQ(s.Neem(), (Log{"kind 27", "kind 65", "edit neer 65", "edit teken a"}));
}

TEST(Toetsen, RepeatedKeysComeAsKeyDownsWithoutReleases) {
  Scherm s;
  Simulatie::ToetsNeer(VK_F2);
  Simulatie::ToetsNeer(VK_F2, 0, 0, true);
  Simulatie::ToetsLos(VK_F2);
  EXPECT_EQ(s.Neem(), (Log{"edit neer 113", "edit neer 113", "edit los 113"}));
  // A character with Ctrl is a control character.
  Simulatie::ToetsNeer('V', ssCtrl);
  EXPECT_EQ(s.Neem(), (Log{"edit neer 86", std::string("edit teken \x16")}));
}

TEST(Toetsen, ClicksMouseAndWheelReachTheControl) {
  Scherm s;
  auto* p = Create<TPanel>(s.form);
  p->SetParent(s.form);
  p->SetBounds(0, 100, 100, 50);
  p->OnClick = [&](TObject*) { s.log.push_back("klik"); };
  p->OnDblClick = [&](TObject*) { s.log.push_back("dubbel"); };
  p->OnMouseDown = [&](TObject*, TMouseButton b, TShiftState sh, int x, int y) {
    s.log.push_back("neer " + std::to_string(b) + ((sh & ssDouble) ? "d" : "") + " " + std::to_string(x) + "," +
                    std::to_string(y));
  };
  p->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { s.log.push_back("los"); };
  p->OnMouseWheelDown = [&](TObject*, TShiftState, TPoint, bool& h) {
    s.log.push_back("wiel omlaag");
    h = true;
  };
  Simulatie::Klik(*p, 5, 6);
  EXPECT_EQ(s.Neem(), (Log{"neer 0 5,6", "klik", "los"}));
  Simulatie::DubbelKlik(*p, 5, 6);
  EXPECT_EQ(s.Neem(), (Log{"neer 0 5,6", "klik", "los", "dubbel", "neer 0d 5,6", "los"}));
  Simulatie::Klik(*p, 5, 6, mbRight);
  EXPECT_EQ(s.Neem(), (Log{"neer 1 5,6", "los"}));
  Simulatie::Wiel(*p, -120);
  EXPECT_EQ(s.Neem(), (Log{"wiel omlaag"}));
  // A click on a panel does not take the focus.
  EXPECT_EQ(s.form->ActiveControl(), s.edit);
}
