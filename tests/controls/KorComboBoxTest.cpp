/*
 * Exercises the combo box by setting and reading values directly, through variables bound in the
 * binding list, and through simulated keys on a shown form. The validation type decides which
 * value records a box accepts and whether it may be edited or left empty. Keyboard tests need the
 * form shown and the box focused first, and some focus moves take effect once the waiting messages
 * are processed. The clock, the search text, the focus direction and the main window are shared
 * between boxes, so tests that replace the clock or the main window put it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Formulier.h"
#include "controls/KorComboBox.h"
#include "controls/KorFocus.h"
#include "controls/KorKnoppen.h"
#include "framework/KorDlgForm.h"
#include "framework/VarList.h"
#include "platform/Clipboard.h"
#include "platform/core/DatumTijd.h"
#include "platform/core/ShortString.h"
#include "platform/Simulatie.h"

using namespace platform;
using testcontrols::Formulier;

namespace {

// Item order matters to the tests: index 0 is "Ja" and index 1 "Nee", which are also the integers
// a valPosInt box gives.
TKorComboBox* JaNee(Formulier& f, int y = 10) {
  auto* c = f.Maak<TKorComboBox>(10, y);
  c->Items().Add("Ja");
  c->Items().Add("Nee");
  return c;
}

TWaardeRec Tekst(TvalType soort, const std::string& t) {
  TWaardeRec w;
  w.Soort = soort;
  w.Tekst = t;
  return w;
}

// Carries valInt even for boxes of type valPosInt, which accept it and answer with their own type
// when read.
TWaardeRec Getal(int32_t i) {
  TWaardeRec w;
  w.Soort = valInt;
  w.Int = i;
  return w;
}

// Now() at a fixed moment plus the given seconds.
void Klok(double seconden) { KlokTest::Zet(45000.5 + seconden / 86400.0); }

}  // namespace

TEST(KorComboBox, TheTypeForcesReadOnlyAndMustBeSelected) {
  Formulier f;
  auto* c = JaNee(f);
  EXPECT_EQ(c->HetType(), valTekst);
  EXPECT_TRUE(c->AlleenLezen());
  EXPECT_EQ(c->Font().Name(), "Courier New");
  EXPECT_EQ(c->Height(), 20);
  c->SetAlleenLezen(false);
  c->SetCaseSensitive(true);
  EXPECT_TRUE(c->CaseSensitive());
  // An integer box stores an index, so free text and an empty choice make no sense for it. The
  // type therefore switches on AlleenLezen and MustBeSelected and switches off CaseSensitive, and
  // the setters below cannot undo that.
  c->SetHetType(valPosInt);
  EXPECT_TRUE(c->AlleenLezen());
  EXPECT_TRUE(c->MustBeSelected());
  EXPECT_FALSE(c->CaseSensitive());
  c->SetAlleenLezen(false);
  c->SetMustBeSelected(false);
  c->SetCaseSensitive(true);
  EXPECT_TRUE(c->AlleenLezen());
  EXPECT_TRUE(c->MustBeSelected());
  EXPECT_FALSE(c->CaseSensitive());
  c->SetWaarde(Getal(-1));
  EXPECT_EQ(c->ItemIndex(), 0);
  c->SetWaarde(Getal(5));  // outside the items: the first with MustBeSelected
  EXPECT_EQ(c->ItemIndex(), 0);
  c->SetWaarde(Getal(1));
  TWaardeRec w;
  c->GetWaarde(w);
  EXPECT_EQ(w.Soort, valPosInt);
  EXPECT_EQ(w.Int, 1);
  // Bound through the binding list, whose records carry valInt for it.
  int32_t keuze = 0;
  KoppelComboBoxInteger(*c, keuze);
  ZetAllesOpScherm();
  EXPECT_EQ(c->ItemIndex(), 0);
  // A box for text with accents is bound to a string and looks the text up among its items: "Nee"
  // selects index 1.
  auto* acc = JaNee(f, 40);
  acc->SetHetType(valTekstMetAcc);
  platform::ShortString<10> tekst("Nee");
  KoppelComboBoxString(*acc, tekst);
  ZetAllesOpScherm();
  EXPECT_EQ(acc->ItemIndex(), 1);
}

TEST(KorComboBox, AYesNoBoxGivesTheLetterAndFindsItWithoutRegardToCase) {
  Formulier f;
  auto* c = JaNee(f);
  c->SetHetType(valJN);
  // A yes/no box accepts a one-character record as well as its own type and ignores case on the
  // way in. On the way out it gives a small letter, or empty text when nothing is selected.
  c->SetWaarde(Tekst(val1KarStr, "N"));
  EXPECT_EQ(c->ItemIndex(), 1);
  EXPECT_EQ(c->Text(), "Nee");
  TWaardeRec w;
  c->GetWaarde(w);
  EXPECT_EQ(w.Soort, valJN);
  EXPECT_EQ(w.Tekst.Str(), "n");
  c->SetWaarde(Tekst(valJN, "x"));
  EXPECT_EQ(c->ItemIndex(), -1);
  c->GetWaarde(w);
  EXPECT_EQ(w.Tekst.Str(), "");
  EXPECT_THROW(c->SetWaarde(Tekst(valDatum, "01012022")), EvalError);
  c->SetName("cbJaNee");
  auto* t = JaNee(f, 40);
  t->SetName("cbTekst");
  // The message is checked as well, because it names the control that got the wrong type;
  // ADD_FAILURE catches the case where nothing is thrown.
  try {
    t->SetWaarde(Getal(1));  // a text box takes no index
    ADD_FAILURE();
  } catch (const EvalError& e) {
    EXPECT_STREQ(e.what(), "Verkeerd validatietype in SetWaarde bij cbTekst");
  }
}

TEST(KorComboBox, TextBoxesFindTheLastMatchingItemAndAnEditableBoxKeepsFreeText) {
  Formulier f;
  auto* c = f.Maak<TKorComboBox>(10, 10);
  for (const char* s : {"Alfa", "beta", "Beta"}) c->Items().Add(s);
  // Without regard to case both "beta" and "Beta" match, and the last one, index 2, wins. With
  // CaseSensitive on, "beta" matches index 1 alone.
  c->SetWaarde(Tekst(valTekst, "BETA"));
  EXPECT_EQ(c->ItemIndex(), 2);
  c->SetCaseSensitive(true);
  c->SetWaarde(Tekst(valTekst, "beta"));
  EXPECT_EQ(c->ItemIndex(), 1);
  c->SetWaarde(Tekst(valTekst, "Gamma"));
  // A read-only box drops a text that is not among its items; once editable it keeps the same
  // text.
  EXPECT_EQ(c->ItemIndex(), -1);
  EXPECT_EQ(c->Text(), "");
  c->SetAlleenLezen(false);
  c->SetWaarde(Tekst(valTekst, "Gamma"));
  EXPECT_EQ(c->Text(), "Gamma");
  // Spaces at both ends are removed when the value is read.
  c->SetText("  vrij  ");
  TWaardeRec w;
  c->GetWaarde(w);
  EXPECT_EQ(w.Tekst.Str(), "vrij");
}

TEST(KorComboBox, TheIncrementalSearchCollectsLettersWithinThreeSeconds) {
  Formulier f;
  auto* c = f.Maak<TKorComboBox>(10, 10);
  for (const char* s : {"Amsterdam", "Nederland", "Nijmegen", "Zwolle"}) c->Items().Add(s);
  f.Toon();
  c->SetFocus();
  // The search measures the time between keys with Now(), so the clock is set by hand: 2 seconds
  // after "n" the "i" extends the search, 3.5 seconds later "z" starts a new one.
  Klok(0);
  Simulatie::Typ("n");
  EXPECT_EQ(c->ItemIndex(), 1);
  Klok(2);
  Simulatie::Typ("i");
  EXPECT_EQ(c->ItemIndex(), 2);  // "NI"
  EXPECT_EQ(TKorCustomComboBox::ZoekTekst(), "ni");
  Klok(5.5);  // a pause of 3 seconds or more starts a new search
  Simulatie::Typ("z");
  EXPECT_EQ(c->ItemIndex(), 3);
  EXPECT_EQ(TKorCustomComboBox::ZoekTekst(), "z");
  Klok(6);
  // Half a second after "z" this makes "zx", which sorts after "Zwolle", so the choice stays on
  // the last item.
  Simulatie::Typ("x");  // nothing begins with ZX: the first item after it, or the last
  EXPECT_EQ(c->ItemIndex(), 3);
  Klok(10);
  Simulatie::Typ("b");
  EXPECT_EQ(c->ItemIndex(), 1);  // the first item sorting after "B"
  Klok(20);
  Simulatie::Typ("aaaaaaaaaa");  // ten quick letters, then an eleventh starts anew
  EXPECT_EQ(TKorCustomComboBox::ZoekTekst(), "aaaaaaaaaa");
  Simulatie::Typ("n");
  EXPECT_EQ(TKorCustomComboBox::ZoekTekst(), "n");
  EXPECT_EQ(c->ItemIndex(), 1);
  // The fixed clock would otherwise stay in force for later tests.
  KlokTest::Herstel();
}

TEST(KorComboBox, BackspaceEmptiesAReadOnlyBoxUnlessAnItemMustBeSelected) {
  Formulier f;
  auto* c = JaNee(f);
  int wijzigingen = 0;
  c->OnChange = [&](TObject*) { ++wijzigingen; };
  c->SetItemIndex(1);
  f.Toon();
  c->SetFocus();
  // Reset here, so that a change reported while setting the item or showing the form is not
  // counted with the key.
  wijzigingen = 0;
  Simulatie::Toets(VK_DELETE);
  EXPECT_EQ(c->ItemIndex(), -1);
  EXPECT_EQ(c->Text(), "");
  EXPECT_EQ(wijzigingen, 1);
  // This type forces MustBeSelected, so the same Delete key now leaves the choice and the text
  // alone.
  c->SetHetType(valPosInt);
  c->SetItemIndex(1);
  Simulatie::Toets(VK_DELETE);
  EXPECT_EQ(c->ItemIndex(), 1);
  EXPECT_EQ(c->Text(), "Nee");
}

TEST(KorComboBox, UpAndDownMoveTheFocusAndShiftDownOpensTheList) {
  Formulier f;
  auto* a = f.Maak<TKorButton>(10, 10);
  auto* c = JaNee(f, 40);
  auto* b = f.Maak<TKorButton>(10, 80);
  std::vector<std::string> log;
  c->OnDropDown = [&](TObject*) { log.push_back("open"); };
  c->OnCloseUp = [&](TObject*) { log.push_back("dicht"); };
  f.Toon();
  c->SetFocus();
  Simulatie::Toets(VK_DOWN);
  // The arrow keys move the focus by way of a message, so the active control is checked after
  // processing. Tab below needs no such step.
  Application().ProcessAlleBerichten();
  EXPECT_EQ(f.form->ActiveControl(), b);
  c->SetFocus();
  Simulatie::Toets(VK_UP);
  // Checked before the messages run, because the button clears the direction when it is entered.
  EXPECT_EQ(FocusRichting, FocusAchteruit);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(f.form->ActiveControl(), a);
  c->SetFocus();
  Simulatie::ToetsLos(VK_DOWN, ssShift);
  EXPECT_TRUE(c->DroppedDown());
  c->SetDroppedDown(false);
  EXPECT_EQ(log, (std::vector<std::string>{"open", "dicht"}));
  Simulatie::Toets(VK_LEFT);  // a read-only box does not move its caret
  Simulatie::Toets(VK_TAB);
  EXPECT_EQ(f.form->ActiveControl(), b);
  c->SetFocus();
  Simulatie::Toets(VK_TAB, ssShift);
  EXPECT_EQ(f.form->ActiveControl(), a);
  EXPECT_EQ(FocusRichting, FocusGeen);
}

TEST(KorComboBox, PageKeysGoToTheOwningForm) {
  Formulier f;
  auto* c = JaNee(f);
  std::vector<uint16_t> toetsen;
  // The form's handler sees both page keys, and the list does not move: ItemIndex is still -1 at
  // the end.
  f.form->OnKeyDown = [&](TObject*, uint16_t& k, TShiftState) { toetsen.push_back(k); };
  f.Toon();
  c->SetFocus();
  Simulatie::Toets(VK_NEXT);
  Simulatie::Toets(VK_PRIOR);
  EXPECT_EQ(toetsen, (std::vector<uint16_t>{VK_NEXT, VK_PRIOR}));
  EXPECT_EQ(c->ItemIndex(), -1);
}

TEST(KorComboBox, TheChoiceIsCommittedWhenTheListClosesAndWhenTheBoxIsLeft) {
  Formulier f;
  auto* c = JaNee(f);
  auto* b = f.Maak<TKorButton>(10, 80);
  c->SetHetType(valJN);
  platform::ShortString<1> waarde("j");
  KoppelComboBoxString(*c, waarde);
  ZetAllesOpScherm();
  EXPECT_EQ(c->Text(), "Ja");
  f.Toon();
  c->SetFocus();
  Simulatie::Typ("n");
  // Typing changes the choice on screen, but the bound variable follows when the box loses the
  // focus. Closing the list, further down, writes it without leaving the box.
  EXPECT_EQ(waarde.Str(), "j");
  b->SetFocus();
  EXPECT_EQ(waarde.Str(), "n");
  c->SetFocus();
  c->SetDroppedDown(true);
  c->SetItemIndex(0);
  c->SetDroppedDown(false);
  EXPECT_EQ(waarde.Str(), "j");
  // The form-wide read-only switch disables it; the screen's Enabled waits.
  c->ZetAlleenLezen(true);
  EXPECT_FALSE(c->Enabled());
  // The wish to enable is remembered while the switch is on and takes effect when the switch goes
  // off.
  c->SetEnabled(true);
  EXPECT_FALSE(c->Enabled());
  c->ZetAlleenLezen(false);
  EXPECT_TRUE(c->Enabled());
  // A box with this property set is exempt from the switch and stays enabled.
  c->SetNegeerAlleenLezen(true);
  c->ZetAlleenLezen(true);
  EXPECT_TRUE(c->Enabled());
}

TEST(KorComboBox, AnEditableBoxWithHistoryGainsOnlyNewTexts) {
  Formulier f;
  auto* c = f.Maak<TKorComboBox>(10, 10);
  auto* b = f.Maak<TKorButton>(10, 80);
  c->Items().Add("Utrecht");
  c->SetAlleenLezen(false);
  c->GeschiedenisOpslaan = true;
  f.Toon();
  c->SetFocus();
  // The text is trimmed before it is stored and goes in at the top of the list, where it also
  // becomes the choice. "Utrecht" is already there, so the second visit adds nothing.
  c->SetText("Delft ");
  b->SetFocus();
  EXPECT_EQ(c->Items().Count(), 2);
  EXPECT_EQ(c->Items()[0], "Delft");
  EXPECT_EQ(c->ItemIndex(), 0);
  c->SetFocus();
  c->SetText("Utrecht");
  b->SetFocus();
  EXPECT_EQ(c->Items().Count(), 2);
}

TEST(KorComboBox, TheEditMenuFollowsTheBoxAndUndoGoesBackToTheEntryChoice) {
  Formulier f;
  auto* c = JaNee(f);
  auto* menu = c->BewerkMenu();
  ASSERT_EQ(menu->Count(), 5);
  EXPECT_EQ(menu->Items(0)->Caption(), "Ongedaan maken");
  EXPECT_TRUE(menu->Items(1)->IsLine());
  c->SetItemIndex(0);
  f.Toon();
  c->SetFocus();
  Klok(0);
  Simulatie::Typ("n");
  // Opening the menu brings the items' Enabled and Visible up to date, so it is opened and closed
  // before each look at them.
  menu->Popup(0, 0);
  menu->Sluit();
  EXPECT_TRUE(menu->Items(0)->Enabled);
  EXPECT_FALSE(menu->Items(3)->Visible);  // Plak and Knip only for an editable box
  EXPECT_FALSE(menu->Items(4)->Visible);
  // Undo returns to the item chosen when the box got the focus, index 0, and not just to the state
  // before the last key. After that there is nothing left to undo.
  menu->Items(0)->Click();
  EXPECT_EQ(c->ItemIndex(), 0);
  menu->Popup(0, 0);
  menu->Sluit();
  EXPECT_FALSE(menu->Items(0)->Enabled);
  // Ctrl+V pastes nothing into a read-only box (its character goes to the search).
  Clipboard().SetAsText("Misschien");
  // Ten seconds on, so the character of Ctrl+V starts a new search and does not extend the earlier
  // "n".
  Klok(10);
  Simulatie::Toets('V', ssCtrl);
  EXPECT_EQ(c->Text(), "Ja");
  KlokTest::Herstel();
  c->SetAlleenLezen(false);
  // Everything is selected first, so the paste replaces "Ja" and the cut later empties the box.
  c->SelectAll();
  Simulatie::Toets('V', ssCtrl);
  EXPECT_EQ(c->Text(), "Misschien");
  EXPECT_TRUE(c->Gewijzigd());
  c->SelectAll();
  Simulatie::Toets('X', ssCtrl);
  EXPECT_EQ(c->Text(), "");
  EXPECT_EQ(Clipboard().AsText(), "Misschien");
}

TEST(KorComboBox, EnteringTellsTheMainWindow) {
  Formulier f;
  struct Hoofd : public TKorForm {
    explicit Hoofd(TComponent* o) : TKorForm(o) {}
    std::vector<TWinControl*> focus;
    void VerwerkWijziging() override {}
    void WndProc(TMessage& m) override {
      // WParam holds the address of a variable that contains the control, hence the pointer to a
      // pointer. It is read at once and the control itself is stored.
      if (m.Msg == WM_FOCUSWISSEL) focus.push_back(*reinterpret_cast<TWinControl**>(m.WParam));
      else TKorForm::WndProc(m);
    }
  };
  auto* hoofd = Create<Hoofd>(nullptr);
  HoofdForm = hoofd;
  auto* c = JaNee(f);
  f.Toon();
  c->SetFocus();
  EXPECT_EQ(hoofd->focus, (std::vector<TWinControl*>{c}));
  // Cleared before the window is freed, since f is destroyed after this line and its controls must
  // not find a pointer to a freed window.
  HoofdForm = nullptr;
  hoofd->Free();
}
