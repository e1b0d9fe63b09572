/*
 * Checks image lists, theme icons, picture and speed buttons, the spin edit and the scroll box.
 * The picture tests draw into a bitmap and read single pixels back, using a small red picture with
 * one white corner to see whether transparency is applied. The button tests follow a click through
 * groups, standard kinds and actions to its effect on the form. The edit and scroll tests check
 * how values are kept within their limits.
 */
#include <gtest/gtest.h>

#include "platform/ActnList.h"
#include "platform/Application.h"
#include "platform/Buttons.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/ImgList.h"
#include "platform/MessageDlg.h"
#include "platform/ScrollingWinControl.h"
#include "platform/Simulatie.h"
#include "platform/Spin.h"
#include "tests/support/TestFormulier.h"
#include "tests/support/TestSupport.h"

using namespace platform;

namespace {

using Formulier = testsupport::TTestFormulier;

// A 4 x 4 picture: red with a white bottom-left corner pixel.
void RoodBeeld(TBitmap& b) {
  b.SetSize(4, 4);
  b.Canvas().Brush().Color = clRed;
  b.Canvas().FillRect(Rect(0, 0, 4, 4));
  b.Canvas().SetPixel(0, 3, clWhite);
}

}  // namespace

TEST(ImageList, ThemePicturesTakeTheFirstNameFoundOnTheTransparentColour) {
  // The theme outlives this call, so the test resets it with empty names at the end to keep it
  // from reaching other tests.
  ZetPictogramThema(testsupport::TestPictogramThema(), "QuilorTest");
  TBitmap b(16, 16);
  // The first name does not exist, so the picture comes from the second. Transparent parts are
  // filled with the given colour.
  ASSERT_TRUE(ThemaPictogram({"geen-zulk-icoon", "dialog-ok"}, b, clFuchsia));
  EXPECT_EQ(b.Pixel(5, 5), clRed);
  EXPECT_EQ(b.Pixel(0, 0), clFuchsia);   // transparent in the icon
  EXPECT_EQ(b.Pixel(0, 15), clFuchsia);
  // An opaque pixel in exactly the transparent colour would vanish when drawn, so its red goes
  // from 0xFF to 0xFE.
  EXPECT_EQ(b.Pixel(1, 1), RGB(0xFE, 0, 0xFF));  // opaque: moved off the transparent colour
  EXPECT_EQ(b.Pixel(1, 2), clFuchsia);
  EXPECT_EQ(b.Pixel(1, 3), clBlue);
  TBitmap leeg(16, 16);
  leeg.Canvas().Brush().Color = clBlue;
  leeg.Canvas().FillRect(Rect(0, 0, 16, 16));
  EXPECT_FALSE(ThemaPictogram({"geen-zulk-icoon"}, leeg, clFuchsia));
  EXPECT_EQ(leeg.Pixel(5, 5), clBlue);  // unchanged
  ZetPictogramThema("", "");
}

TEST(ImageList, PicturesAreDrawnWithTheirTransparentColourLeftOut) {
  TImageList lijst(nullptr);
  lijst.SetSize(4, 4);
  TBitmap rood;
  RoodBeeld(rood);
  // The same picture goes in twice: item 0 treats white as transparent, item 1 has no mask. Drawn
  // over blue, the corner of the first shows blue and that of the second stays white.
  EXPECT_EQ(lijst.AddMasked(rood, clWhite), 0);
  EXPECT_EQ(lijst.Add(rood), 1);
  TBitmap doel(8, 4);
  doel.Canvas().Brush().Color = clBlue;
  doel.Canvas().FillRect(Rect(0, 0, 8, 4));
  lijst.Draw(doel.Canvas(), 0, 0, 0);
  lijst.Draw(doel.Canvas(), 4, 0, 1);
  lijst.Draw(doel.Canvas(), 4, 0, 7);  // outside the list: nothing
  EXPECT_EQ(doel.Pixel(1, 1), clRed);
  EXPECT_EQ(doel.Pixel(0, 3), clBlue);
  EXPECT_EQ(doel.Pixel(4, 3), clWhite);
  TBitmap kopie;
  EXPECT_TRUE(lijst.GetBitmap(0, kopie));
  EXPECT_EQ(kopie.Width(), 4);
  // The list holds items 0 and 1, so index 2 fails.
  EXPECT_FALSE(lijst.GetBitmap(2, kopie));
}

TEST(Image, ATransparentPictureLeavesOutItsBottomLeftColour) {
  Formulier f;
  auto* im = f.Maak<TImage>(0, 0);
  im->SetBounds(0, 0, 4, 4);
  TBitmap rood;
  RoodBeeld(rood);
  im->SetPicture(rood);
  // The bottom-left pixel is white, and that colour is then left out. The lime form shows through
  // at (0, 3).
  im->SetTransparent(true);
  f.form->SetColor(clLime);
  f.Toon();
  TBitmap beeld(4, 4);
  f.form->PaintTo(beeld.Canvas(), 0, 0);
  EXPECT_EQ(beeld.Pixel(2, 2), clRed);
  EXPECT_EQ(beeld.Pixel(0, 3), clLime);
}

TEST(BitBtn, AStandardKindSetsCaptionResultAndDefault) {
  Formulier f;
  auto* ok = f.Maak<TBitBtn>(10, 10);
  ok->SetKind(bkOK);
  EXPECT_EQ(ok->Caption(), "OK");
  EXPECT_EQ(ok->ModalResult, mrOk);
  EXPECT_TRUE(ok->Default());
  auto* nee = f.Maak<TBitBtn>(10, 40);
  nee->SetKind(bkNo);
  EXPECT_EQ(nee->Caption(), "&Nee");
  EXPECT_TRUE(nee->Cancel);
  auto* sluit = f.Maak<TBitBtn>(10, 70);
  sluit->SetKind(bkClose);
  f.Toon();
  EXPECT_TRUE(f.form->Visible());
  // A close button acts on its form: the click hides it without any handler being set.
  sluit->Click();
  EXPECT_FALSE(f.form->Visible());
}

TEST(SpeedButton, AGroupKeepsOneButtonDownAndAClickOutsideCountsNot) {
  Formulier f;
  auto* a = f.Maak<TSpeedButton>(10, 10);
  auto* b = f.Maak<TSpeedButton>(40, 10);
  int klikken = 0;
  b->OnClick = [&](TObject*) { ++klikken; };
  // Without a group index a button cannot stay down, so this has no effect until the group is set.
  a->SetDown(true);
  EXPECT_FALSE(a->Down());  // no group
  a->SetGroupIndex(1);
  b->SetGroupIndex(1);
  a->SetDown(true);
  f.Toon();
  Simulatie::Klik(*b, 5, 5);
  EXPECT_TRUE(b->Down());
  EXPECT_FALSE(a->Down());
  EXPECT_EQ(klikken, 1);
  Simulatie::Klik(*b, 5, 5);  // the down button stays down without AllowAllUp
  EXPECT_TRUE(b->Down());
  // Pressed on the button but released at (50, 50), outside it, so the press is dropped and button
  // a does not go down.
  Simulatie::MuisNeer(*a, 5, 5);
  Simulatie::MuisLos(*a, 50, 50);
  EXPECT_FALSE(a->Down());
  // The counter belongs to b: its second click still runs OnClick although the button was already
  // down.
  EXPECT_EQ(klikken, 2);
}

TEST(SpeedButton, TheActionGivesCaptionAndStateAndRunsOnTheClick) {
  Formulier f;
  auto* k = f.Maak<TSpeedButton>(10, 10);
  auto* actie = Create<TAction>(f.form);
  int uitgevoerd = 0;
  actie->OnExecute = [&](TObject*) { ++uitgevoerd; };
  actie->SetCaption("Opslaan");
  // The link stays live after this: disabling the action disables the button, and clicking the
  // button executes the action.
  k->SetAction(actie);
  EXPECT_EQ(k->Caption(), "Opslaan");
  actie->SetEnabled(false);
  EXPECT_FALSE(k->Enabled());
  actie->SetEnabled(true);
  k->Click();
  EXPECT_EQ(uitgevoerd, 1);
  // Freeing the action clears the button's reference, so the button does not keep a dangling
  // pointer.
  actie->Free();
  EXPECT_EQ(k->Action(), nullptr);
}

TEST(SpinEdit, ValuesKeepWithinTheLimitsAndTheKeysStep) {
  Formulier f;
  auto* s = f.Maak<TSpinEdit>(10, 10);
  EXPECT_EQ(s->Text(), "0");
  s->SetValue(-5);  // equal limits: none
  EXPECT_EQ(s->Value(), -5);
  s->SetMinValue(1);
  s->SetMaxValue(10);
  s->SetValue(12);
  EXPECT_EQ(s->Value(), 10);
  s->SetText("");
  EXPECT_EQ(s->Value(), 1);  // no number: the minimum
  s->SetValue(5);
  f.Toon();
  s->SetFocus();
  Simulatie::Toets(VK_UP);
  EXPECT_EQ(s->Value(), 6);
  Simulatie::Toets(VK_DOWN);
  Simulatie::Toets(VK_DOWN);
  EXPECT_EQ(s->Value(), 4);
  s->SelectAll();
  // The digit replaces the selected text and the letter is refused.
  Simulatie::Typ("7x");
  EXPECT_EQ(s->Text(), "7");
}

TEST(ScrollingWinControl, TheBarAppearsForALongerRangeAndScrollingMovesTheChildren) {
  Formulier f;
  auto* s = f.Maak<TScrollBox>(0, 0);
  s->SetBounds(0, 0, 100, 50);
  // The border takes 4 pixels in each direction: 100 - 4 = 96 and 50 - 4 = 46.
  EXPECT_EQ(s->ClientWidth(), 96);
  EXPECT_EQ(s->ClientHeight(), 46);
  auto* e = Create<TEdit>(f.form);
  e->SetParent(s);
  e->SetBounds(0, 80, 50, 20);
  // A range of 100 exceeds the 46 visible pixels, so the bar appears and takes 17 pixels of the
  // client width.
  s->VertScrollBar().SetRange(100);
  EXPECT_TRUE(s->VertScrollBar().IsScrollBarVisible());
  EXPECT_EQ(s->ClientWidth(), 96 - 17);
  // Scrolling moves the child itself: its top goes from 80 to 80 - 40 = 40.
  s->VertScrollBar().SetPosition(40);
  EXPECT_EQ(e->Top(), 40);
  s->VertScrollBar().SetPosition(500);  // kept to range - client height
  // The highest position is 100 - 46 = 54, which puts the child at 80 - 54 = 26.
  EXPECT_EQ(s->VertScrollBar().Position(), 54);
  EXPECT_EQ(e->Top(), 26);
  // Without a range the position returns to 0 and the child to its original top of 80.
  s->VertScrollBar().SetRange(0);
  EXPECT_FALSE(s->VertScrollBar().IsScrollBarVisible());
  EXPECT_EQ(s->VertScrollBar().Position(), 0);
  EXPECT_EQ(e->Top(), 80);
}
