/*
 * Takes its place and size from its grid and hands the grid its canvas to draw on, both just while
 * the grid is set and not being destroyed.
 */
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

void TGridBorder::SetBounds(int left, int top, int width, int height) {
  // Left and Top count from the parent, so the grid's place is usable only under the same parent.
  if (grid_ && !grid_->Destroying() && grid_->Parent() == Parent()) {
    const int lw = grid_->GridLineWidth();
    TGraphicControl::SetBounds(grid_->Left() - lw, grid_->Top() - lw, grid_->Width() - lw, grid_->Height() - lw);
    return;
  }
  TGraphicControl::SetBounds(left, top, width, height);
}
