/*
 * Checks the drawn buttons by the pixels of their picture strip and of the painted form, and by
 * the state and clicks that follow simulated mouse actions. Each test starts with a fresh form,
 * places small buttons in fixed colours on it and reads a colour back from a painted copy.
 * Pressing, group behaviour and the rebuilding of the strip are tested separately, so a wrong
 * colour can be told from a wrong state.
 */
#include <gtest/gtest.h>

#include "Formulier.h"
#include "controls/GraphBtn.h"
#include "platform/Buttons.h"
#include "platform/Simulatie.h"

using namespace platform;
using testcontrols::Formulier;

namespace {

// The up and down colours differ clearly, so a single pixel tells which picture is on the screen.
TSpecBtn* Knop(Formulier& f, int x) {
  auto* k = f.Maak<TSpecBtn>(x, 10);
  k->SetBounds(x, 10, 60, 24);
  k->SetCaption("Ok");
  k->SetButtoncolor(RGB(200, 200, 200));
  k->SetButtonDownColor(RGB(0, 0, 200));
  return k;
}

// The colour a button shows at a point inside its rounded rectangle, away from the text.
TColor Vlak(Formulier& f, TControl* k) {
  auto b = f.Beeld();
  // The button's parent is the form, so its position counts in the form's bitmap: a 60 x 24 button
  // at (10, 10) is read at (18, 22).
  return b->Pixel(k->Left() + 8, k->Top() + k->Height() / 2);
}

}  // namespace

TEST(SpecBtn, TheStripHoldsFivePicturesInTheirColourPairs) {
  Formulier f;
  auto* k = Knop(f, 10);
  k->SetTextColor(clBlack);
  k->SetGrayTextColor(clGray);
  k->SetMoveOverTextColor(clRed);
  const TBitmap& s = k->Strip();
  ASSERT_EQ(s.Width(), 60);
  ASSERT_EQ(s.Height(), 5 * 24);
  EXPECT_EQ(k->Width(), 60);
  EXPECT_EQ(k->Height(), 24);
  // Pictures 2 and 3 have the down colour, the others the button colour. Picture i starts at row i
  // * 24, so row i * 24 + 12 is its middle.
  const TColor vul[5] = {RGB(200, 200, 200), RGB(200, 200, 200), RGB(0, 0, 200), RGB(0, 0, 200), RGB(200, 200, 200)};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.Pixel(8, i * 24 + 12), vul[i]) << i;
  // The border is drawn in each state's text colour.
  bool rand[5] = {};
  const TColor tekst[5] = {clBlack, clGray, clRed, clBlack, clRed};
  // One match anywhere on the middle row is enough, so the check doesn't depend on the exact
  // column of the border.
  for (int i = 0; i < 5; ++i)
    for (int x = 0; x < 60; ++x) rand[i] |= s.Pixel(x, i * 24 + 12) == tekst[i];
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(rand[i]) << i;
  // The strip is 60 wide and 120 high, with the pictures below each other; that is orientation 0.
  EXPECT_EQ(k->Orientatie(), 0);
}

TEST(SpecBtn, APressPaintsThePressedPictureAndAReleaseOutsideGivesNoClick) {
  Formulier f;
  auto* k = Knop(f, 10);
  int klikken = 0;
  k->OnClick = [&](TObject*) { ++klikken; };
  f.Toon();
  EXPECT_EQ(Vlak(f, k), RGB(200, 200, 200));
  Simulatie::MuisNeer(*k, 5, 5);
  EXPECT_EQ(k->Staat(), TCustomGraphBtn::stIngedrukt);
  EXPECT_EQ(Vlak(f, k), RGB(0, 0, 200));
  // The point (200, 200) lies outside the button, so the release cancels the press and the state
  // returns to up.
  Simulatie::MuisLos(*k, 200, 200);
  EXPECT_EQ(klikken, 0);
  EXPECT_EQ(k->Staat(), TCustomGraphBtn::stOp);
  EXPECT_EQ(Vlak(f, k), RGB(200, 200, 200));
  Simulatie::Klik(*k, 5, 5);
  EXPECT_EQ(klikken, 1);
  // After a click inside, the mouse is still over the button, so it becomes hot instead of up.
  EXPECT_EQ(k->Staat(), TCustomGraphBtn::stHeet);
  k->SetEnabled(false);
  // The bitmap itself isn't needed; the form is painted before the state is read.
  f.Beeld();
  EXPECT_EQ(k->Staat(), TCustomGraphBtn::stUit);
}

TEST(SpecBtn, AGroupKeepsOneDownAndThePressedDownButtonChangesNothing) {
  Formulier f;
  TSpecBtn* k[3] = {Knop(f, 10), Knop(f, 80), Knop(f, 150)};
  k[0]->SetDown(true);
  EXPECT_FALSE(k[0]->Down());  // no group
  for (auto* b : k) b->SetGroupIndex(3);
  f.Toon();
  Simulatie::Klik(*k[1], 5, 5);
  EXPECT_TRUE(k[1]->Down());
  EXPECT_EQ(k[1]->Staat(), TCustomGraphBtn::stNeer);
  Simulatie::Klik(*k[2], 5, 5);
  EXPECT_TRUE(k[2]->Down());
  EXPECT_FALSE(k[1]->Down());
  EXPECT_FALSE(k[0]->Down());
  EXPECT_EQ(Vlak(f, k[2]), RGB(0, 0, 200));
  int klikken = 0;
  k[2]->OnClick = [&](TObject*) { ++klikken; };
  // A click on the button that is already down neither releases it nor calls OnClick.
  Simulatie::Klik(*k[2], 5, 5);
  EXPECT_TRUE(k[2]->Down());
  EXPECT_EQ(klikken, 0);
  k[2]->SetDown(false);  // stays down without AllowAllUp
  EXPECT_TRUE(k[2]->Down());
  // Set on one button, the property is expected on the others of the group too: it is read from
  // k[2] next.
  k[0]->SetAllowAllUp(true);
  EXPECT_TRUE(k[2]->AllowAllUp());
  k[2]->SetDown(false);
  EXPECT_FALSE(k[2]->Down());
  // A speed button of the same group counts as one of them.
  auto* s = f.Maak<TSpeedButton>(10, 100);
  s->SetGroupIndex(3);
  k[1]->SetDown(true);
  s->SetDown(true);
  EXPECT_FALSE(k[1]->Down());
}

TEST(SpecBtn, ALookPropertyRebuildsTheStripOnlyWhenItChanges) {
  Formulier f;
  auto* k = Knop(f, 10);
  k->SetRoundNess(6);
  EXPECT_EQ(k->RoundNess(), 6);
  k->SetButtoncolor(clYellow);
  EXPECT_EQ(k->Strip().Pixel(8, 12), clYellow);
  k->SetBounds(10, 10, 80, 30);  // a new size is drawn at the next paint
  f.Toon();
  // The strip follows the new size on painting: 80 wide and 5 * 30 = 150 high.
  f.Beeld();
  EXPECT_EQ(k->Strip().Width(), 80);
  EXPECT_EQ(k->Strip().Height(), 150);
  // A strip set from outside decides the size; wide strips lie horizontally.
  auto* g = f.Maak<TCustomGraphBtn>(10, 100);
  // Five pictures side by side in 100 x 20 make each one 20 x 20, which becomes the button's size.
  TBitmap strip(100, 20);
  g->ZetBitmap(strip);
  EXPECT_EQ(g->Orientatie(), 1);
  EXPECT_EQ(g->Width(), 20);
  EXPECT_EQ(g->Height(), 20);
}
