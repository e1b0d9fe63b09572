#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/Graphics.h"
#include "platform/SchermMaten.h"
#include "platform/StdCtrls.h"

using namespace platform;

namespace {

// A control that paints a frame, a filled square and a line, as the system's
// own controls paint themselves.
class Tekenaar : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  int keer = 0;

 protected:
  void Paint() override {
    ++keer;
    Canvas().Brush().Color = clRed;
    Canvas().FillRect(Rect(10, 10, 20, 20));
    Canvas().Pen().Color = clBlue;
    Canvas().MoveTo(0, 30);
    Canvas().LineTo(10, 30);
  }
};

}  // namespace

TEST(Canvas, ColoursAreTheOriginals32BitValuesWithBlueInTheHighByte) {
  EXPECT_EQ(RGB(1, 2, 3), 0x030201);
  EXPECT_EQ(GetRValue(clRed), 255);
  EXPECT_EQ(GetBValue(clBlue), 255);
  EXPECT_EQ(clWindow, static_cast<TColor>(0x80000005u));
  EXPECT_EQ(ColorToRGB(clMoneyGreen), clMoneyGreen);
  // System colours are resolved through the palette: plain values, a light
  // window and dark window text, and what is painted in them reads back so.
  int32_t venster = ColorToRGB(clWindow), tekst = ColorToRGB(clWindowText);
  EXPECT_GE(venster, 0);
  EXPECT_GT(GetRValue(venster) + GetGValue(venster) + GetBValue(venster), 3 * 128);
  EXPECT_LT(GetRValue(tekst) + GetGValue(tekst) + GetBValue(tekst), 3 * 128);
  TBitmap b(4, 4);
  b.Canvas().Brush().Color = clBtnFace;
  b.Canvas().FillRect(Rect(0, 0, 4, 4));
  EXPECT_EQ(b.Pixel(1, 1), ColorToRGB(clBtnFace));
}

// Disabled texts (a greyed button, a greyed label) must still be legible on
// the button face and the window: a contrast of at least 4.5 to 1.
TEST(Canvas, GreyTextReadsOnTheButtonFaceAndTheWindow) {
  auto licht = [](int32_t c) {
    auto lin = [](int v) {
      const double s = v / 255.0;
      return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(GetRValue(c)) + 0.7152 * lin(GetGValue(c)) + 0.0722 * lin(GetBValue(c));
  };
  const double grijs = licht(ColorToRGB(clGrayText));
  for (TColor achter : {clBtnFace, clWindow}) {
    const double a = licht(ColorToRGB(achter));
    EXPECT_GE((std::max(a, grijs) + 0.05) / (std::min(a, grijs) + 0.05), 4.5) << achter;
  }
}

TEST(Canvas, APaintedControlReadBackGivesItsColours) {
  auto* form = Create<TForm>(nullptr);
  auto* t = Create<Tekenaar>(form);
  t->SetParent(form);
  t->SetBounds(0, 0, 40, 40);
  t->SetColor(clYellow);
  form->Show();
  TBitmap beeld(40, 40);
  t->PaintTo(beeld.Canvas(), 0, 0);
  EXPECT_GE(t->keer, 1);
  EXPECT_EQ(beeld.Pixel(15, 15), clRed);
  EXPECT_EQ(beeld.Pixel(10, 10), clRed);
  EXPECT_EQ(beeld.Pixel(20, 20), clYellow);  // the right and bottom edges are outside
  EXPECT_EQ(beeld.Pixel(2, 2), clYellow);    // the background is the control's Color
  EXPECT_EQ(beeld.Pixel(9, 30), clBlue);
  EXPECT_EQ(beeld.Pixel(10, 30), clYellow);  // a line leaves out its end point
  form->Free();
}

TEST(Canvas, RectangleLinesFramesAndClippedText) {
  TBitmap b(30, 30);
  TCanvas& c = b.Canvas();
  c.Brush().Color = clWhite;
  c.FillRect(Rect(0, 0, 30, 30));
  c.Pen().Color = clBlack;
  c.Brush().Color = clLime;
  c.Rectangle(2, 2, 12, 12);
  EXPECT_EQ(b.Pixel(2, 2), clBlack);
  EXPECT_EQ(b.Pixel(11, 11), clBlack);
  EXPECT_EQ(b.Pixel(12, 12), clWhite);
  EXPECT_EQ(b.Pixel(6, 6), clLime);
  c.Brush().Color = clNavy;
  c.FrameRect(Rect(15, 15, 25, 25));
  EXPECT_EQ(b.Pixel(15, 20), clNavy);
  EXPECT_EQ(b.Pixel(24, 20), clNavy);
  EXPECT_EQ(b.Pixel(20, 20), clWhite);
  // A diagonal line, without its end point.
  c.Pen().Color = clRed;
  c.MoveTo(0, 20);
  c.LineTo(5, 25);
  EXPECT_EQ(b.Pixel(4, 24), clRed);
  EXPECT_EQ(b.Pixel(5, 25), clWhite);
  // TextRect fills its rectangle with a solid brush and draws nothing outside it.
  c.Brush().Color = clAqua;
  c.Font().SetColor(clBlack);
  c.TextRect(Rect(0, 26, 4, 30), 0, 26, "WWWWWWWW");
  EXPECT_EQ(b.Pixel(5, 27), clWhite);
  EXPECT_NE(b.Pixel(1, 27), clWhite);
}

TEST(Canvas, WindowsFamiliesAreDrawnInMetricCompatibleInstalledFamilies) {
  struct Geval {
    const char *naam, *familie;
  } gevallen[] = {
      {"Arial", "Liberation Sans"},           {"arial", "Liberation Sans"},
      {"MS Sans Serif", "Liberation Sans"},   {"Microsoft Sans Serif", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"},
      {"Courier", "Liberation Mono"},         {"Tahoma", "Liberation Sans"},
      {"Verdana", "DejaVu Sans"},             {"Liberation Sans", "Liberation Sans"},
      {"Eigen Letter", "Eigen Letter"},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(GetekendeFamilie(g.naam), g.familie) << g.naam;
}

TEST(Canvas, FontMetricsAndScreenMeasuresCanBeFixed) {
  VasteFontMeter meter(7, 13, 2);
  VasteSchermMaten scherm(1280, 1024, 120);
  ZetFontMeter(&meter);
  ZetSchermMaten(&scherm);
  TBitmap b(10, 10);
  EXPECT_EQ(b.Canvas().TextWidth("abc"), 21);
  EXPECT_EQ(b.Canvas().TextHeight("abc"), 13);
  EXPECT_EQ(b.Canvas().TextMetrics().ExternalLeading, 2);
  EXPECT_EQ(Screen().Width(), 1280);
  EXPECT_EQ(Screen().PixelsPerInch(), 120);
  TFont f;  // a new font takes the screen's pixels per inch: 8 points is 13 pixels at 120
  EXPECT_EQ(f.Height(), -13);
  EXPECT_EQ(f.Size(), 8);
  f.SetSize(10);
  EXPECT_EQ(f.Height(), -17);
  // A label sizes itself by the metrics.
  auto* form = Create<TForm>(nullptr);
  auto* l = Create<TLabel>(form);
  l->SetParent(form);
  l->SetCaption("&Naam");
  EXPECT_EQ(l->Width(), 28);
  EXPECT_EQ(l->Height(), 13);
  form->Free();
  ZetFontMeter(nullptr);
  ZetSchermMaten(nullptr);
}

TEST(Canvas, ChildrenTakeTheParentsFontAndColourUntilTheyGetTheirOwn) {
  auto* form = Create<TForm>(nullptr);
  auto* paneel = Create<TPanel>(form);
  paneel->SetParent(form);
  paneel->SetParentColor(true);
  auto* label = Create<TLabel>(form);
  label->SetParent(paneel);
  form->Font().SetName("Arial");
  form->Font().SetHeight(-13);
  form->SetColor(clSkyBlue);
  EXPECT_EQ(label->Font().Name(), "Arial");
  EXPECT_EQ(label->Font().Height(), -13);
  EXPECT_TRUE(label->ParentFont());
  EXPECT_EQ(paneel->Color(), clSkyBlue);
  label->Font().SetStyle(fsBold);  // its own font from now on
  EXPECT_FALSE(label->ParentFont());
  form->Font().SetName("Courier New");
  EXPECT_EQ(label->Font().Name(), "Arial");
  EXPECT_EQ(paneel->Font().Name(), "Courier New");
  form->Free();
}
