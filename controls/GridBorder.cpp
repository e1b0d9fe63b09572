#include "controls/GridBorder.h"

#include "controls/KorCustomGrid.h"

using namespace platform;

TGridBorder::TGridBorder(TComponent* owner, TKorCustomGrid* grid) : TGraphicControl(owner), grid_(grid) {
  Canvas().Brush().Style = bsClear;
  Canvas().Pen().Style = psSolid;
  Canvas().Pen().Mode = pmCopy;
  Canvas().Pen().Width = grid ? grid->GridLineWidth() : 1;
}

void TGridBorder::Paint() {
  if (grid_ && !grid_->Destroying()) grid_->TekenRand(Canvas());
}
