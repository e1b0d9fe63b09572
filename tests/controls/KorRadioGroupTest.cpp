/*
 * Exercises a radio group whose value can be an accelerator letter, a substitute character or an
 * index plus an offset. Groep puts a group on a test form. The tests then drive it through setters
 * or through simulated clicks and keys, and check choice, focus, layout and drawing. For bound
 * variables the path runs both ways: ZetAllesOpScherm brings a value changed in code to the group,
 * and a user's click reaches the variable by the time the waiting messages are processed.
 * Variables linked with KoppelVariabele need neither step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Formulier.h"
#include "controls/KorFocus.h"
#include "controls/KorKnoppen.h"
#include "controls/KorRadioGroup.h"
#include "framework/KorDlgForm.h"
#include "framework/VarList.h"
#include "platform/core/ShortString.h"
#include "platform/Simulatie.h"

using namespace platform;
using testcontrols::Formulier;
using testcontrols::VasteMaten;

namespace {

// The bounds are set before the items, so the buttons are made in a group that already has its
// width of 200. The list lives only for this call, while the tests go on using the buttons and
// texts made from it.
TKorRadioGroup* Groep(Formulier& f, std::vector<std::string> items, int y = 10) {
  auto* g = f.Maak<TKorRadioGroup>(10, y);
  g->SetBounds(10, y, 200, 24);
  TStringList l;
  for (const auto& s : items) l.Add(s);
  g->SetItems(l);
  return g;
}

}  // namespace

TEST(KorRadioGroup, TheValueIsTheAcceleratorLetterOrTheReturnedCharacter) {
  Formulier f;
  auto* g = Groep(f, {"&Ja", "&Nee"});
  ASSERT_EQ(g->ButtonCount(), 2);
  EXPECT_EQ(g->Letter(0), 'j');
  // All items start enabled. The letters come back in lower case and in item order, although the
  // captions write them in upper case.
  EXPECT_EQ(g->EnabledChars(), "jn");
  EXPECT_EQ(g->SelectedCh(), "");
  g->SetSelectedCh("N");
  EXPECT_EQ(g->ItemIndex(), 1);
  EXPECT_TRUE(g->Buttons(1)->Checked());
  EXPECT_EQ(g->SelectedCh(), "n");
  // ReturnedChars works by position: item 1 now reads as "2", the second character, without the
  // choice itself moving. Setting goes through the same table, so "1" selects item 0.
  g->ReturnedChars = "12";
  EXPECT_EQ(g->SelectedCh(), "2");
  g->SetSelectedCh("1");
  EXPECT_EQ(g->ItemIndex(), 0);
  EXPECT_FALSE(g->Buttons(1)->Checked());
  // "3" does not occur in "12". A character without an item clears the choice instead of leaving
  // the old one.
  g->SetSelectedCh("3");
  EXPECT_EQ(g->ItemIndex(), -1);
  // A new group is of no kind and gives its letter as a one-character text.
  EXPECT_EQ(g->Soortgroep(), sgGeen);
  g->ReturnedChars.clear();
  g->SetSelectedCh("j");
  TWaardeRec w;
  g->GetWaarde(w);
  EXPECT_EQ(w.Soort, val1KarStr);
  EXPECT_EQ(w.Tekst.Str(), "j");
  // The kind brings its own items with "Nee" first, so the choice is kept by letter and not by
  // position: "j" was item 0 and is now item 1.
  g->SetSoortgroep(oudNeeJa);
  EXPECT_EQ(g->Soortgroep(), sgNeeJa);
  EXPECT_EQ(g->Items()[0], "Nee");
  EXPECT_EQ(g->Width(), 120);
  EXPECT_EQ(g->SelectedCh(), "j");  // the items changed, the choice stayed
  EXPECT_EQ(g->ItemIndex(), 1);
  g->GetWaarde(w);
  EXPECT_EQ(w.Soort, valJN);
}

TEST(KorRadioGroup, EnabledLettersDisableItemsAndADisabledChoiceIsDroppedQuietly) {
  Formulier f;
  auto* g = Groep(f, {"&Ja", "&Nee"});
  int meldingen = 0;
  g->OnDataModify = [&](TObject*) { ++meldingen; };
  g->SetSelectedCh("n");
  EXPECT_EQ(meldingen, 1);
  // Only "j" stays enabled, so the choice "n" at index 1 falls back to -1. The counter stays at 1
  // because this loss does not fire OnDataModify, unlike the SetSelectedCh above.
  g->SetEnabledChars("J");
  EXPECT_EQ(g->EnabledChars(), "j");
  EXPECT_FALSE(g->Buttons(1)->Enabled());
  EXPECT_TRUE(g->Buttons(0)->Enabled());
  EXPECT_EQ(g->ItemIndex(), -1);
  EXPECT_EQ(meldingen, 1);
  g->SetItemIndex(1);  // a disabled item is not selected
  EXPECT_EQ(g->ItemIndex(), -1);
  g->SetEnabled(false);
  g->SetEnabledChars("jn");  // ignored while the group is disabled
  EXPECT_EQ(g->EnabledChars(), "j");
  EXPECT_FALSE(g->Buttons(0)->Enabled());
  // Enabling the group does not simply enable every button: the letters set earlier still apply,
  // so "Nee" stays disabled.
  g->SetEnabled(true);
  EXPECT_TRUE(g->Buttons(0)->Enabled());
  EXPECT_FALSE(g->Buttons(1)->Enabled());
}

TEST(KorRadioGroup, IndexesAreClampedAndMustBeSelectedKeepsAChoice) {
  Formulier f;
  auto* g = Groep(f, {"&Een", "&Twee", "&Drie"});
  g->SetItemIndex(9);
  EXPECT_EQ(g->ItemIndex(), 2);
  g->SetItemIndex(-5);
  EXPECT_EQ(g->ItemIndex(), -1);
  // The tab stop moves with the choice. Without one the group itself must take the focus; with
  // one, the chosen button does.
  EXPECT_TRUE(g->TabStop());
  g->SetItemIndex(1);
  EXPECT_FALSE(g->TabStop());
  EXPECT_TRUE(g->Buttons(1)->TabStop());
  g->MustBeSelected = true;
  // Clearing falls back to the first item, not to the previous choice: index 1 becomes 0.
  g->SetItemIndex(-1);
  EXPECT_EQ(g->ItemIndex(), 0);
  g->SetSelectedCh("");
  EXPECT_EQ(g->ItemIndex(), 0);
}

TEST(KorRadioGroup, AnIntegerGroupGivesTheIndexPlusTheOffset) {
  Formulier f;
  auto* g = Groep(f, {"&Een", "&Twee", "&Drie"});
  // The offset is subtracted on the way in and added on the way out: 0 shows as index -1 and reads
  // back as 0, 2 shows as index 1, and a click on index 2 stores 3.
  g->ZerobasedOffset = 1;
  int32_t waarde = 0;
  KoppelRadioGroepInteger(*g, waarde);
  ZetAllesOpScherm();
  EXPECT_EQ(g->ItemIndex(), -1);
  TWaardeRec w;
  g->GetWaarde(w);
  EXPECT_EQ(w.Soort, valInt);
  EXPECT_EQ(w.Int, 0);
  waarde = 2;
  ZetAllesOpScherm();
  EXPECT_EQ(g->ItemIndex(), 1);
  f.Toon();
  Simulatie::Klik(*g->Buttons(2), 5, 6);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(waarde, 3);
  EXPECT_TRUE(BestandGewijzigd);
}

TEST(KorRadioGroup, ALetterBindingTakesTheUsersChoiceAndTheReadOnlySwitchStopsIt) {
  Formulier f;
  auto* g = Groep(f, {"&Ja", "&Nee"});
  platform::ShortString<1> waarde("j");
  KoppelRadioGroepString(*g, waarde);
  EXPECT_EQ(g->ItemNr(), 1);
  ZetAllesOpScherm();
  EXPECT_EQ(g->ItemIndex(), 0);
  f.Toon();
  Simulatie::Klik(*g->Buttons(1), 5, 6);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(waarde.Str(), "n");
  g->ZetAlleenLezen(true);
  EXPECT_FALSE(g->Buttons(0)->Enabled());
  EXPECT_FALSE(g->Buttons(1)->Enabled());
  waarde = "j";
  ZetAllesOpScherm();  // shown also while read-only
  EXPECT_EQ(g->ItemIndex(), 0);
  EXPECT_FALSE(g->Buttons(1)->Enabled());
  // Ignoring read-only takes effect at once on a group that is already read-only, and a later
  // ZetAlleenLezen(true) no longer disables the buttons.
  g->SetNegeerAlleenLezen(true);
  EXPECT_TRUE(g->Buttons(1)->Enabled());
  g->ZetAlleenLezen(true);
  EXPECT_TRUE(g->Buttons(1)->Enabled());
}

TEST(KorRadioGroup, TabShiftTabUpAndDownLeaveTheGroupAndLeftRightChoose) {
  Formulier f;
  auto* voor = f.Maak<TKorButton>(10, 100);
  auto* g = Groep(f, {"&Ja", "&Nee", "&Misschien"});
  auto* na = f.Maak<TKorButton>(10, 150);
  // Puts this button ahead of the group, so that leaving backwards ends on voor and leaving
  // forwards on na.
  voor->SetTabOrder(0);
  f.Toon();
  g->SetFocus();  // nothing chosen: the group itself holds the focus
  EXPECT_EQ(f.form->ActiveControl(), g);
  EXPECT_TRUE(g->FrameGetoond());
  Simulatie::Toets(VK_RIGHT);
  EXPECT_EQ(g->ItemIndex(), 0);
  EXPECT_EQ(f.form->ActiveControl(), g->Buttons(0));
  Simulatie::Toets(VK_RIGHT);
  EXPECT_EQ(g->ItemIndex(), 1);
  EXPECT_EQ(f.form->ActiveControl(), g->Buttons(1));
  // From index 1 the first Left gives 0 and the second wraps to 2.
  Simulatie::Toets(VK_LEFT);
  Simulatie::Toets(VK_LEFT);
  EXPECT_EQ(g->ItemIndex(), 2);  // round to the last
  Simulatie::Toets(VK_DOWN);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(f.form->ActiveControl(), na);
  EXPECT_FALSE(g->FrameGetoond());
  // Each key that leaves the group moves the focus away, so it has to be put back before the next
  // one is tried.
  g->Buttons(2)->SetFocus();
  Simulatie::Toets(VK_UP);  // also a horizontal group is left backwards with Up
  Application().ProcessAlleBerichten();
  EXPECT_EQ(f.form->ActiveControl(), voor);
  g->Buttons(2)->SetFocus();
  Simulatie::Toets(VK_TAB, ssShift);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(f.form->ActiveControl(), voor);
  g->Buttons(2)->SetFocus();
  Simulatie::Toets(VK_RETURN);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(f.form->ActiveControl(), na);
  g->Buttons(2)->SetFocus();
  Simulatie::Typ("j");  // a letter chooses its item
  EXPECT_EQ(g->ItemIndex(), 0);
  EXPECT_EQ(f.form->ActiveControl(), g->Buttons(0));
  // With the choice gone no button can hold the focus, so it returns to the group.
  Simulatie::Toets(VK_DELETE);
  EXPECT_EQ(g->ItemIndex(), -1);
  EXPECT_EQ(f.form->ActiveControl(), g);
  Simulatie::Toets(VK_RIGHT, ssShift);  // a modifier in a horizontal group: nothing
  EXPECT_EQ(g->ItemIndex(), -1);
}

TEST(KorRadioGroup, ArrangementsLayTheButtonsInColumnsAndSizeTheGroup) {
  // Declared before the form, so the fixed metrics are in place before any control is made and
  // remain until the form is gone.
  VasteMaten maten(6, 13);
  Formulier f;
  auto* g = Groep(f, {"A", "B", "C", "D", "E"});
  g->OldHorzSizingMethod = false;
  // Buttons run down a column before starting the next. Five in two columns make three rows, with
  // items 0 to 2 on the left and 3 and 4 on the right, giving a height of 1 + 42 + 1 + 1 = 45.
  g->SetArrangement(baTwoCols);
  // Width per button: its text (6) + X (6) + 12 + X (6) + GapHorz (1) = 31.
  EXPECT_EQ(g->Buttons(0)->Left(), 1);
  EXPECT_EQ(g->Buttons(2)->Left(), 1);
  EXPECT_EQ(g->Buttons(3)->Left(), 31);
  EXPECT_EQ(g->Buttons(4)->Left(), 31);
  EXPECT_EQ(g->Buttons(0)->Top(), 1);
  EXPECT_EQ(g->Buttons(1)->Top(), 1 + 14);
  EXPECT_EQ(g->Buttons(3)->Top(), 1);
  EXPECT_EQ(g->Width(), 1 + 31 + 31 + 1);
  EXPECT_EQ(g->Height(), 1 + 3 * 14 + 1 + 1);
  g->SetArrangement(baVertical);
  EXPECT_EQ(g->Buttons(4)->Top(), 1 + 4 * 14);
  EXPECT_EQ(g->Width(), 1 + 31 + 1);
  auto* drie = Groep(f, {"A", "B", "C"}, 100);
  drie->OldHorzSizingMethod = false;
  drie->SetArrangement(baThreeCols);  // three buttons in three columns: one row
  EXPECT_EQ(drie->Buttons(0)->Top(), drie->Buttons(2)->Top());
  EXPECT_EQ(drie->Buttons(1)->Left(), 1 + 31);
  EXPECT_EQ(drie->Width(), 1 + 31 + 31 + 24 + 1);  // the last one has no gap
  int breedte = drie->Width();
  // Best fit does not take hold in this arrangement: the property reads back false and the width
  // is unchanged.
  drie->SetBestFit(true);
  EXPECT_FALSE(drie->BestFit());
  EXPECT_EQ(drie->Width(), breedte);
  // Tabbed items start at their tab.
  TStringList tabs;
  // Two tabs serve three buttons. The last has none of its own and follows its neighbour at 80 +
  // 31 = 111.
  tabs.Add("");
  tabs.Add("80");
  drie->SetItemTabs(tabs);
  drie->SetItemTabbed(true);
  EXPECT_EQ(drie->Buttons(1)->Left(), 80);
  EXPECT_EQ(drie->Buttons(2)->Left(), 80 + 31);
  // The old horizontal method spreads the buttons over the group's width.
  drie->OldHorzSizingMethod = true;
  // The tabs are still set, but the old method does not follow them: button 1 moves from 80 to 58.
  drie->SetBounds(10, 100, 160, 20);
  EXPECT_EQ(drie->Buttons(1)->Left(), 50 + 8);
  EXPECT_EQ(drie->Buttons(1)->Width(), 50);
}

TEST(KorRadioGroup, TheFocusFrameIsDrawnInTheBorderColour) {
  Formulier f;
  auto* knop = f.Maak<TKorButton>(10, 100);
  auto* g = Groep(f, {"&Ja", "&Nee"});
  // Gives the other button the first turn for the focus, so the first picture shows the group
  // without its frame.
  knop->SetTabOrder(0);
  g->SetBorderColor(clRed);
  f.Toon();
  auto beeld = f.Beeld();
  EXPECT_NE(beeld->Pixel(g->Left(), g->Top()), clRed);
  g->SetFocus();
  beeld = f.Beeld();
  EXPECT_EQ(beeld->Pixel(g->Left(), g->Top()), clRed);
  EXPECT_EQ(beeld->Pixel(g->Left() + g->Width() - 1, g->Top() + g->Height() - 1), clRed);
  g->ZetAlleenLezen(true);
  beeld = f.Beeld();
  EXPECT_NE(beeld->Pixel(g->Left(), g->Top()), clRed);
}

TEST(KorRadioGroup, AnUnboundGroupFillsItsLinkedVariable) {
  Formulier f;
  auto* g = Groep(f, {"&Man", "&Vrouw"});
  platform::ShortString<1> geslacht("v");
  g->KoppelVariabele(geslacht);
  // Linking shows the variable's value at once, "v" being item 1. After unlinking, the variable
  // keeps the last value written, "m".
  EXPECT_EQ(g->ItemIndex(), 1);
  g->SetItemIndex(0);
  EXPECT_EQ(geslacht.Str(), "m");
  g->OntkoppelVariabele();
  g->SetItemIndex(1);
  EXPECT_EQ(geslacht.Str(), "m");
  g->VervangTeksten([](const std::string& s) { return s + " ###+"; });
  EXPECT_EQ(g->Buttons(0)->Caption(), "&Man ###+");
  EXPECT_EQ(g->ItemIndex(), 1);
}

// A form scaled to a larger font: the groups lay their buttons out for the
// new font over the scaled ones, so every button stays inside its group.
TEST(KorRadioGroupSchaal, AFormScaledToALargerFontKeepsEveryButtonInsideItsGroup) {
  auto* f = platform::Create<platform::TForm>(nullptr);
  f->SetBounds(0, 0, 600, 200);
  const struct {
    bool oud;
    TArrangement schikking;
  } gevallen[] = {{false, baHorizontal}, {true, baHorizontal}, {false, baTwoCols}};
  std::vector<TKorRadioGroup*> groepen;
  int y = 4;
  for (const auto& g : gevallen) {
    auto* r = platform::Create<TKorRadioGroup>(f);
    r->SetParent(f);
    // Starting from size 9 makes the 14 to 9 scaling below end at exactly 14.
    r->Font().SetSize(9);
    r->OldHorzSizingMethod = g.oud;
    r->SetArrangement(g.schikking);
    r->SetBounds(10, y, 360, 22);
    platform::TStringList items;
    for (const char* t : {"Loopt", "Aangevraagd", "Muteert", "Stoppend", "Niet"}) items.Add(t);
    r->SetItems(items);
    // The group's own height is read back after its items are set, since the arrangement may have
    // changed the 22 given above.
    y += r->Height() + 4;
    groepen.push_back(r);
  }
  f->Show();
  SchaalControls(*f, 14, 9);
  for (size_t i = 0; i < groepen.size(); ++i) {
    TKorRadioGroup* r = groepen[i];
    EXPECT_EQ(r->Font().Size(), 14) << i;
    for (int k = 0; k < r->ButtonCount(); ++k) {
      const platform::TControl* b = r->Buttons(k);
      EXPECT_GE(b->Left(), 0) << i << " " << k;
      EXPECT_GE(b->Top(), 0) << i << " " << k;
      // Positions are relative to the group, so the right and bottom edges are compared with its
      // size after scaling, not with the original 360 by 22.
      EXPECT_LE(b->Left() + b->Width(), r->Width()) << i << " " << k;
      EXPECT_LE(b->Top() + b->Height(), r->Height()) << i << " " << k;
    }
  }
  f->Free();
}
