#include "controls/KorArrow.h"

#include <algorithm>
#include <vector>

using namespace platform;

TKorArrow::TKorArrow(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 50, 25); }

void TKorArrow::SetBounds(int left, int top, int width, int height) {
  TGraphicControl::SetBounds(left, top, width, height);
  eind_ = Left() + Width();
}

void TKorArrow::SetEind(int waarde) {
  if (waarde == eind_) return;
  SetBounds(waarde - Width(), Top(), Width(), Height());
}

void TKorArrow::SetArrowStyle(TArrowStyle s) {
  stijl_ = s;
  Pas();
}

void TKorArrow::SetLineSize(int waarde) {
  lijn_ = waarde > 1 ? waarde : 2;
  Pas();
}

void TKorArrow::SetHeadSize(int waarde) {
  if (waarde < 1) return;
  kop_ = std::max(waarde, 2 * lijn_);
  Pas();
}

void TKorArrow::SetLineColor(TColor kleur) {
  kleur_ = kleur;
  Invalidate();
}

void TKorArrow::SetBestFit(bool) { Pas(); }

void TKorArrow::Pas() {
  const int vak = 2 * kop_;
  int b = std::max(Width(), vak), h = std::max(Height(), vak);
  if (stijl_ == arLeft || stijl_ == arRight) h = vak;
  if (stijl_ == arUp || stijl_ == arDown) b = vak;
  // The right end stays where it is.
  SetBounds(eind_ - b, Top(), b, h);
  Invalidate();
}

void TKorArrow::Paint() {
  const int W = Width(), H = Height(), h = kop_;
  if (W <= 0 || H <= 0) return;
  TCanvas& c = Canvas();
  const TPen oud = c.Pen();
  c.Pen().Color = kleur_;
  c.Brush().Color = kleur_;
  c.Brush().Style = bsSolid;
  c.Pen().Width = lijn_;
  std::vector<TPoint> schacht;
  switch (stijl_) {
    case arDownRight: schacht = {Point(h, 0), Point(h, H - h), Point(W - 2 * h, H - h)}; break;
    case arDownLeft: schacht = {Point(W - h, 0), Point(W - h, H - h), Point(2 * h, H - h)}; break;
    case arLeft: schacht = {Point(W, h), Point(2 * h, h)}; break;
    case arRight: schacht = {Point(0, h), Point(W - 2 * h, h)}; break;
    case arUp: schacht = {Point(h, H), Point(h, 2 * h)}; break;
    case arDown: schacht = {Point(h, 0), Point(h, H - 2 * h)}; break;
    case arUpRight: schacht = {Point(h, H), Point(h, h), Point(W - 2 * h, h)}; break;
    case arUpLeft: schacht = {Point(W - h, H), Point(W - h, h), Point(2 * h, h)}; break;
    case arLeftDown: schacht = {Point(W, h), Point(h, h), Point(h, H - 2 * h)}; break;
    case arRightDown: schacht = {Point(0, h), Point(W - h, h), Point(W - h, H - 2 * h)}; break;
    case arLeftUp: schacht = {Point(W, H - h), Point(h, H - h), Point(h, 2 * h)}; break;
    case arRightUp: schacht = {Point(0, H - h), Point(W - h, H - h), Point(W - h, 2 * h)}; break;
  }
  c.Polyline(schacht);

  // The head in the square of side 2h at its corner, one pixel in on each side.
  const bool links = stijl_ == arLeft || stijl_ == arUp || stijl_ == arUpLeft || stijl_ == arLeftUp ||
                     stijl_ == arDownLeft || stijl_ == arDown || stijl_ == arLeftDown;
  const bool boven = stijl_ == arLeft || stijl_ == arUp || stijl_ == arUpLeft || stijl_ == arLeftUp ||
                     stijl_ == arRight || stijl_ == arUpRight || stijl_ == arRightUp;
  const int L = (links ? 0 : W - 2 * h) + 1, T = (boven ? 0 : H - 2 * h) + 1;
  const int R = (links ? 2 * h : W) - 1, B = (boven ? 2 * h : H) - 1;
  std::vector<TPoint> kop;
  switch (stijl_) {
    case arDownLeft:
    case arLeft:
    case arUpLeft: kop = {Point(R, T), Point(L, T + (B - T) / 2), Point(R, B)}; break;
    case arUp:
    case arLeftUp:
    case arRightUp: kop = {Point(L, B), Point(L + (R - L) / 2, T), Point(R, B)}; break;
    case arDown:
    case arLeftDown:
    case arRightDown: kop = {Point(R, T), Point(L + (R - L) / 2, B), Point(L, T)}; break;
    default: kop = {Point(L, T), Point(R, T + (B - T) / 2), Point(L, B)}; break;
  }
  c.Pen().Width = 1;
  c.Polygon(kop);
  c.Pen() = oud;
}
