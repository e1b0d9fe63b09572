/*
 * Paints a caption on a vertical colour gradient within the panel's bevels, or leaves the painting
 * to the platform panel while the gradient is off. The setters skip an unchanged value and
 * otherwise repaint; a new gradient colour also renews Color, which Paint uses for the border and
 * for space bevels. Paint calls TekenVerloop once the frames have narrowed the rectangle, and
 * writes the text last.
 */
#include "controls/KorPanel.h"

#include "framework/SchermHulp.h"

using namespace platform;

void TKorPanel::SetGradient(bool aan) {
  if (aan == gradient_) return;
  gradient_ = aan;
  Invalidate();
}

void TKorPanel::SetColorHigh(TColor kleur) {
  if (kleur == hoog_) return;
  hoog_ = kleur;
  SetColor(MengKleuren(hoog_, laag_));
  Invalidate();
}

void TKorPanel::SetColorLow(TColor kleur) {
  if (kleur == laag_) return;
  laag_ = kleur;
  SetColor(MengKleuren(hoog_, laag_));
  Invalidate();
}

void TekenVerloop(TCanvas& canvas, const TRect& r, TColor boven, TColor onder) {
  int h = r.Bottom - r.Top;
  if (h <= 0) return;
  int32_t b = ColorToRGB(boven), o = ColorToRGB(onder);
  // Counts away from the top value, so n = h gives exactly the bottom value: 200 to 100 over 4
  // lines gives 175, 150, 125, 100.
  auto deel = [h](int top, int bodem, int n) { return top - MulDiv(n, top - bodem, h); };
  TPen oud = canvas.Pen();
  canvas.Pen().Style = psSolid;
  canvas.Pen().Width = 1;
  canvas.Pen().Mode = pmCopy;
  for (int n = 1; n <= h; ++n) {
    int y = r.Top + n;
    canvas.Pen().Color = RGB(deel(GetRValue(b), GetRValue(o), n), deel(GetGValue(b), GetGValue(o), n),
                             deel(GetBValue(b), GetBValue(o), n));
    canvas.MoveTo(r.Left, y);
    canvas.LineTo(r.Right - 1, y);
  }
  canvas.Pen() = oud;
}

void TKorPanel::Paint() {
  if (!gradient_) {
    TCustomPanel::Paint();
    return;
  }
  TCanvas& c = Canvas();
  TRect r = ClientRect();
  auto bevel = [&](TBevelCut soort) {
    if (soort == bvNone) return;
    TColor boven = soort == bvLowered ? clBtnShadow : clBtnHighlight;
    TColor onder = soort == bvLowered ? clBtnHighlight : clBtnShadow;
    if (soort == bvSpace) boven = onder = Color();
    Frame3D(c, r, boven, onder, BevelWidth());
  };
  bevel(BevelOuter());
  Frame3D(c, r, Color(), Color(), BorderWidth());
  bevel(BevelInner());
  TekenVerloop(c, r, hoog_, laag_);
  // With a filled brush the text would paint its own background over the gradient.
  c.Brush().Style = bsClear;
  c.SetFont(Font());
  TTekstOpties o = DT_EXPANDTABS | DT_SINGLELINE;
  if (Alignment() == taCenter) o |= DT_CENTER;
  if (Alignment() == taRightJustify) o |= DT_RIGHT;
  if (VerticalAlignment() == tlCenter) o |= DT_VCENTER;
  if (VerticalAlignment() == tlBottom) o |= DT_BOTTOM;
  c.DrawText(Caption(), r, o);
}
