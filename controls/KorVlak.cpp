/*
 * Fills its client rectangle with one solid colour and repaints when that colour changes.
 */
#include "controls/KorVlak.h"

using namespace platform;

TKorVlak::TKorVlak(TComponent* owner) : TGraphicControl(owner) {
  TGraphicControl::SetColor(14737632);
  SetBounds(0, 0, 100, 50);
}

void TKorVlak::SetColor(TColor kleur) {
  // Setting the same colour again causes no repaint.
  if (kleur == Color()) return;
  TGraphicControl::SetColor(kleur);
  Invalidate();
}

void TKorVlak::Paint() {
  Canvas().Brush().Color = Color();
  Canvas().Brush().Style = bsSolid;
  Canvas().FillRect(ClientRect());
}
