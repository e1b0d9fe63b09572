#include "platform/DrawGrid.h"

namespace platform {

TDrawGrid::TDrawGrid(TComponent* owner) : TCustomGrid(owner) {}

void TDrawGrid::DrawCell(int col, int row, const TRect& r, TGridDrawState state) {
  if (OnDrawCell) OnDrawCell(this, col, row, r, state);
}

bool TDrawGrid::SelectCell(int col, int row) {
  bool mag = true;
  if (OnSelectCell) OnSelectCell(this, col, row, mag);
  return mag;
}

}  // namespace platform
