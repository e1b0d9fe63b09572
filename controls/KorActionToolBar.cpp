#include "controls/KorActionToolBar.h"

#include "controls/KorPanel.h"
#include "framework/SchermHulp.h"

using namespace platform;

TKorActionToolBar::TKorActionToolBar(TComponent* owner) : TCustomActionToolBar(owner) {
  SetParentColor(true);
}

void TKorActionToolBar::SetGradient(bool aan) {
  if (aan == gradient_) return;
  gradient_ = aan;
  Invalidate();
}

void TKorActionToolBar::SetColorHigh(TColor kleur) {
  if (kleur == hoog_) return;
  hoog_ = kleur;
  SetColor(MengKleuren(hoog_, laag_));
  Invalidate();
}

void TKorActionToolBar::SetColorLow(TColor kleur) {
  if (kleur == laag_) return;
  laag_ = kleur;
  SetColor(MengKleuren(hoog_, laag_));
  Invalidate();
}

void TKorActionToolBar::ControlCreated(TCustomActionControl* control) { control->SetTransparent(true); }

void TKorActionToolBar::Paint() {
  TCustomActionToolBar::Paint();
  if (gradient_) TekenVerloop(Canvas(), ClientRect(), hoog_, laag_);
}

void TKorActionToolBar::ZetVerloop(platform::TColor hoog, platform::TColor laag) {
  SetGradient(true);
  SetColorHigh(hoog);
  SetColorLow(laag);
  Invalidate();
}
