/*
 * Exercises check boxes, radio buttons, memos, list and combo boxes, popup menus, key messages and
 * the group box frame. Most tests place controls on a test form, show it, send simulated input and
 * then process the waiting messages before looking at the result. Event handlers count or log
 * their calls, which pins down which changes from code run an event and which stay silent. That
 * differs per control: a check box runs its click for a change from code, a list box does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Simulatie.h"
#include "platform/StdCtrls.h"
#include "tests/support/TestFormulier.h"

using namespace platform;

namespace {

using Formulier = testsupport::TTestFormulier;

}  // namespace

TEST(CheckBox, AClickTogglesThroughToggleAndEveryStateChangeRunsClick) {
  Formulier f;
  auto* b = f.Maak<TCheckBox>(10, 10);
  int klikken = 0;
  b->OnClick = [&](TObject*) { ++klikken; };
  f.Toon();
  Simulatie::Klik(*b, 5, 8);
  Application().ProcessAlleBerichten();
  EXPECT_TRUE(b->Checked());
  EXPECT_EQ(klikken, 1);
  b->SetChecked(false);  // from code: Click as well
  EXPECT_EQ(klikken, 2);
  b->SetChecked(false);  // no change: no click
  EXPECT_EQ(klikken, 2);
  // With the third state allowed, space goes from unchecked to grayed and then to checked.
  b->AllowGrayed = true;
  b->SetFocus();
  Simulatie::Toets(VK_SPACE);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(b->State(), cbGrayed);
  Simulatie::Toets(VK_SPACE);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(b->State(), cbChecked);
}

TEST(RadioButton, CheckingOneUnchecksItsSiblingsAndMakesItTheTabStop) {
  Formulier f;
  auto* a = f.Maak<TRadioButton>(10, 10);
  auto* b = f.Maak<TRadioButton>(10, 40);
  int klikken = 0;
  b->OnClick = [&](TObject*) { ++klikken; };
  f.Toon();
  a->SetChecked(true);
  EXPECT_TRUE(a->TabStop());
  Simulatie::Klik(*b, 5, 8);
  Application().ProcessAlleBerichten();
  EXPECT_TRUE(b->Checked());
  EXPECT_FALSE(a->Checked());
  // The tab stop moves along with the check, so the unchecked button gives up the one it had
  // gained.
  EXPECT_FALSE(a->TabStop());
  EXPECT_EQ(klikken, 1);
  Simulatie::Klik(*b, 5, 8);  // a checked radio button stays checked
  Application().ProcessAlleBerichten();
  EXPECT_TRUE(b->Checked());
}

TEST(Memo, TextHasCrLfBetweenLinesAndEveryChangeRunsOnChange) {
  Formulier f;
  auto* m = f.Maak<TMemo>(10, 10);
  int wijzigingen = 0;
  m->OnChange = [&](TObject*) { ++wijzigingen; };
  f.Toon();
  // Mixed line ends become CR LF. The LF CR pair counts as one break, otherwise there would be
  // four lines instead of three.
  m->SetText("een\rtwee\n\rdrie");
  EXPECT_EQ(m->Text(), "een\r\ntwee\r\ndrie");
  EXPECT_EQ(m->LineCount(), 3);
  EXPECT_EQ(wijzigingen, 1);
  m->SetText("");
  m->SetFocus();
  Simulatie::Typ("ab");
  Simulatie::Toets(VK_RETURN);  // a new line, not the default button
  Simulatie::Typ("c");
  Application().ProcessAlleBerichten();
  EXPECT_EQ(m->Text(), "ab\r\nc");
  // One change for the first text, one for clearing it, then one for each of a, b, Enter and c: 2
  // + 4 = 6.
  EXPECT_EQ(wijzigingen, 6);
  // Tab leaves the memo.
  auto* e = f.Maak<TEdit>(10, 200);
  Simulatie::Toets(VK_TAB);
  EXPECT_EQ(f.form->ActiveControl(), e);
}

TEST(Memo, MaxLengthCutsTypingPastingAndSetting) {
  Formulier f;
  auto* m = f.Maak<TMemo>(10, 10);
  f.Toon();
  m->SetText("abcdefgh");
  // Lowering the limit also cuts the text already there, from eight characters to six.
  m->SetMaxLength(6);  // a line break counts as two
  EXPECT_EQ(m->Text(), "abcdef");
  // Two letters, two characters for the break and two more letters make six, so "ef" is dropped.
  m->SetText("ab\r\ncdef");
  EXPECT_EQ(m->Text(), "ab\r\ncd");
  m->SetText("");
  m->SetFocus();
  Simulatie::Typ("abcdefgh");
  Application().ProcessAlleBerichten();
  EXPECT_EQ(m->Text(), "abcdef");
  m->SetText("");
  Clipboard().SetAsText("1234567890");
  // The paste is cut to the part that fits, not refused as a whole.
  Simulatie::Toets('V', ssCtrl);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(m->Text(), "123456");
  // Zero means no limit, so typing goes on after the six pasted characters.
  m->SetMaxLength(0);
  Simulatie::Typ("78");
  Application().ProcessAlleBerichten();
  EXPECT_EQ(m->Text(), "12345678");
}

TEST(ListBox, ItemsFollowTheListAndOnlyTheUsersChoiceRunsClick) {
  Formulier f;
  auto* l = f.Maak<TListBox>(10, 10);
  int klikken = 0;
  l->OnClick = [&](TObject*) { ++klikken; };
  l->Items().Add("een");
  l->Items().Add("twee");
  // The list is now nul, een, twee, so index 1 below is "een" and the down key leads to "twee" at
  // 2.
  l->Items().Insert(0, "nul");
  EXPECT_EQ(l->ItemIndex(), -1);
  l->SetItemIndex(1);
  EXPECT_EQ(l->ItemIndex(), 1);
  EXPECT_EQ(klikken, 0);
  f.Toon();
  l->SetFocus();
  Simulatie::Toets(VK_DOWN);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(l->ItemIndex(), 2);
  EXPECT_EQ(klikken, 1);
  // Deleting the chosen item leaves no choice; the selection does not move to a neighbour.
  l->Items().Delete(2);
  EXPECT_EQ(l->ItemIndex(), -1);
  // The search ignores case: "EEN" finds "een".
  EXPECT_EQ(l->Items().IndexOf("EEN"), 1);
}

TEST(ComboBox, ItemChangesKeepTheChoiceAndTheTextPart) {
  Formulier f;
  auto* c = f.Maak<TComboBox>(10, 10);
  int wijzigingen = 0;
  c->OnChange = [&](TObject*) { ++wijzigingen; };
  c->Items().Add("Ja");
  c->Items().Add("Nee");
  EXPECT_EQ(c->ItemIndex(), -1);
  EXPECT_EQ(c->Text(), "");
  c->SetItemIndex(1);
  EXPECT_EQ(c->Text(), "Nee");
  // Inserting above the chosen item shifts its index from 1 to 2, so the same item stays chosen.
  c->Items().Insert(0, "Misschien");
  EXPECT_EQ(c->ItemIndex(), 2);
  EXPECT_EQ(c->Text(), "Nee");
  // Deleting the chosen item drops the index to -1 but leaves its text in the edit part. Setting
  // the index to -1 explicitly, below, does clear the text.
  c->Items().Delete(2);
  EXPECT_EQ(c->ItemIndex(), -1);
  EXPECT_EQ(c->Text(), "Nee");
  c->SetItemIndex(-1);
  EXPECT_EQ(c->Text(), "");
  c->SetText("vrij");
  // Nothing done from code above, neither item changes nor SetText, has run OnChange.
  EXPECT_EQ(wijzigingen, 0);
}

TEST(ComboBox, TypingRunsChangeAndAChoiceRunsClickAndSelect) {
  Formulier f;
  auto* c = f.Maak<TComboBox>(10, 10);
  std::vector<std::string> log;
  c->OnChange = [&](TObject*) { log.push_back("change " + c->Text()); };
  c->OnClick = [&](TObject*) { log.push_back("click"); };
  c->OnDropDown = [&](TObject*) { log.push_back("dropdown"); };
  c->OnCloseUp = [&](TObject*) { log.push_back("closeup"); };
  c->Items().Add("Alfa");
  c->Items().Add("Beta");
  c->SetAutoComplete(false);
  f.Toon();
  c->SetFocus();
  Simulatie::Typ("x");
  Application().ProcessAlleBerichten();
  EXPECT_EQ(log, (std::vector<std::string>{"change x"}));
  log.clear();
  // The typed "x" matches no item, so the choice starts before the list and down takes the first
  // one. OnClick runs before OnChange, and the text is already "Alfa" when OnChange reads it.
  Simulatie::Toets(VK_DOWN);  // the platform's own handling chooses the next item
  Application().ProcessAlleBerichten();
  EXPECT_EQ(c->ItemIndex(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"click", "change Alfa"}));
  log.clear();
  c->SetDroppedDown(true);
  EXPECT_TRUE(c->DroppedDown());
  c->SetDroppedDown(false);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(log, (std::vector<std::string>{"dropdown", "closeup"}));
  EXPECT_GT(c->ItemHeight(), 0);
  c->SelectAll();
  EXPECT_EQ(c->SelText(), "Alfa");
  // The whole text is selected, so this replaces all of it, also with a text that is not in the
  // list.
  c->SetSelText("Gamma");
  EXPECT_EQ(c->Text(), "Gamma");
}

TEST(PopupMenu, ItsShortcutsComeBeforeTheFormsAndADisabledItemLeavesTheKey) {
  Formulier f;
  auto* e = f.Maak<TEdit>(10, 10);
  auto* menu = Create<TPopupMenu>(f.form);
  std::vector<std::string> log;
  TMenuItem* kopie = menu->Add("Kopieer", ShortCut('C', ssCtrl), [&](TObject*) { log.push_back("kopieer"); });
  menu->Add("-");
  int getoond = 0;
  menu->OnPopup = [&](TObject*) { ++getoond; };
  f.form->SetPopupMenu(menu);  // the parent's menu serves its children too
  f.Toon();
  e->SetText("abc");
  e->SetFocus();
  // The edit has the focus, but the menu's shortcut takes the key first.
  Simulatie::Toets('C', ssCtrl);
  EXPECT_EQ(log, (std::vector<std::string>{"kopieer"}));
  kopie->Enabled = false;
  // Emptied first, so that "abc" on the clipboard below can only come from the edit's own copy.
  Clipboard().SetAsText("");
  e->SelectAll();
  Simulatie::Toets('C', ssCtrl);  // the edit copies itself
  Application().ProcessAlleBerichten();
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(Clipboard().AsText(), "abc");
  menu->Popup(20, 20);
  EXPECT_EQ(getoond, 1);
  EXPECT_TRUE(menu->Open());
  menu->Sluit();
  EXPECT_FALSE(menu->Open());
  // Freeing the menu also clears the form's reference to it, so no dangling pointer stays behind.
  menu->Free();
  EXPECT_EQ(f.form->PopupMenu(), nullptr);
}

TEST(KeyMessages, AKeyDownMessageRunsTheControlsKeyHandlingWithThePreviewFirst) {
  Formulier f;
  auto* e = f.Maak<TEdit>(10, 10);
  std::vector<std::string> log;
  // KeyPreview lets the form see the key before the edit does, which is the order the log must
  // show.
  f.form->KeyPreview = true;
  f.form->OnKeyDown = [&](TObject*, uint16_t& k, TShiftState s) {
    log.push_back("form " + std::to_string(k) + (s & ssShift ? " shift" : ""));
  };
  e->OnKeyDown = [&](TObject*, uint16_t& k, TShiftState) { log.push_back("edit " + std::to_string(k)); };
  e->OnKeyPress = [&](TObject*, char& k) { log.push_back(std::string("char ") + k); };
  // The shift state travels as the last argument. VK_NEXT is 34, the number in the log.
  e->Perform(WM_KEYDOWN, VK_NEXT, ssShift);
  e->Perform(WM_CHAR, 'q', 0);
  EXPECT_EQ(log, (std::vector<std::string>{"form 34 shift", "edit 34", "char q"}));
  EXPECT_EQ(e->Text(), "");  // the widget's own handling does not run
}

TEST(GroupBox, TheFrameLineStopsAtTheCaptionInsteadOfStrikingItThrough) {
  auto* f = Create<TForm>(nullptr);
  f->SetBounds(0, 0, 300, 200);
  auto* g = Create<TGroupBox>(f);
  g->SetParent(f);
  g->SetBounds(10, 10, 260, 120);
  g->SetCaption("Geslacht en burgerlijke staat");
  f->Show();
  Application().ProcessAlleBerichten();
  TBitmap b(f->Width(), f->Height());
  f->PaintTo(b.Canvas(), 0, 0);
  TCanvas& c = g->Canvas();
  c.SetFont(g->Font());
  // The frame's top line runs through the middle of the caption's height. The box starts at y =
  // 10, so with a text height of 16 the line would be at 10 + 8 - 1 = 17.
  const int lijn = 10 + c.TextHeight("0") / 2 - 1;
  const int tekstBreedte = c.TextWidth(g->Caption());
  // Along the frame's top line: over the caption's span hardly any line pixel, beyond it the line.
  auto lijnPixels = [&](int x0, int x1) {
    int n = 0;
    // The comparison adds 1 for each pixel in the shadow colour and 0 for the others.
    for (int x = x0; x < x1; ++x) n += b.Pixel(x, lijn) == ColorToRGB(clBtnShadow);
    return n;
  };
  // The caption starts 8 pixels into the box. Under a quarter of its width may match, which leaves
  // room for glyph pixels that happen to have the line's colour.
  EXPECT_LT(lijnPixels(10 + 8, 10 + 8 + tekstBreedte), tekstBreedte / 4);
  // The stretch measured is 260 - (24 + text width) = 236 - text width pixels, so requiring more
  // than 200 - text width allows for the box's corner and small gaps.
  EXPECT_GT(lijnPixels(10 + 8 + tekstBreedte + 6, 10 + 250), 200 - tekstBreedte);
  f->Free();
}
