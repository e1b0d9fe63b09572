/*
 * Forwards cell drawing and cell selection to optional events and turns navigation keys into a
 * move of the current cell, a scroll of the top-left cell, or both. KeyDown works out both targets
 * first, clamps them to the non-fixed cells, scrolls, and then asks SelectCell before it focuses
 * the new cell. A refused cell therefore does not undo the scroll.
 */
#include "platform/DrawGrid.h"

#include <algorithm>

namespace platform {

TDrawGrid::TDrawGrid(TComponent* owner) : TCustomGrid(owner) {}

void TDrawGrid::DrawCell(int col, int row, const TRect& r, TGridDrawState state) {
  if (OnDrawCell) OnDrawCell(this, col, row, r, state);
}

bool TDrawGrid::SelectCell(int col, int row) {
  // Starts as allowed, so a grid without a handler accepts the cell.
  bool mag = true;
  if (OnSelectCell) OnSelectCell(this, col, row, mag);
  return mag;
}

void TDrawGrid::KeyDown(uint16_t& key, TShiftState shift) {
  TCustomGrid::KeyDown(key, shift);
  // The base class runs first; a key it has set to 0 counts as handled.
  if (key == 0 || !CanGridAcceptKey(key, shift)) return;
  const bool ctrl = shift & ssCtrl;
  const bool rijen = options_ & goRowSelect;
  const int pagina = std::max(VisibleRowCount(), 1);
  TGridCoord nieuw = current_, nieuwTL = topLeft_;
  switch (key) {
    case VK_UP:
      if (ctrl) --nieuwTL.Y;
      else --nieuw.Y;
      break;
    case VK_DOWN:
      if (ctrl) ++nieuwTL.Y;
      else ++nieuw.Y;
      break;
    case VK_LEFT:
      if (rijen) --nieuwTL.X;
      else --nieuw.X;
      break;
    case VK_RIGHT:
      if (rijen) ++nieuwTL.X;
      else ++nieuw.X;
      break;
    case VK_NEXT:
      nieuw.Y += pagina;
      nieuwTL.Y += pagina;
      break;
    case VK_PRIOR:
      nieuw.Y -= pagina;
      nieuwTL.Y -= pagina;
      break;
    case VK_HOME:
      if (ctrl) nieuw = TGridCoord{fixedCols_, fixedRows_};
      else if (rijen) nieuw.Y = fixedRows_;
      else nieuw.X = fixedCols_;
      break;
    case VK_END:
      if (ctrl) nieuw = TGridCoord{colCount_ - 1, rowCount_ - 1};
      else if (rijen) nieuw.Y = rowCount_ - 1;
      else nieuw.X = colCount_ - 1;
      break;
    default: return;
  }
  // Marks the key as consumed, even when the clamps below leave nothing to move.
  key = 0;
  TGridDrawInfo info;
  CalcDrawInfo(info);
  TGridCoord max = CalcMaxTopLeft(TGridCoord{colCount_ - 1, rowCount_ - 1}, info);
  // std::clamp needs its low bound not above its high one, so the maximum is raised where needed:
  // with fixedCols_ 1 and max.X 0 the range becomes 1 to 1.
  nieuwTL.X = std::clamp(nieuwTL.X, fixedCols_, std::max(max.X, fixedCols_));
  nieuwTL.Y = std::clamp(nieuwTL.Y, fixedRows_, std::max(max.Y, fixedRows_));
  if (!(nieuwTL == topLeft_)) MoveTopLeft(nieuwTL.X, nieuwTL.Y);
  nieuw.X = std::clamp(nieuw.X, fixedCols_, colCount_ - 1);
  nieuw.Y = std::clamp(nieuw.Y, fixedRows_, rowCount_ - 1);
  if (!(nieuw == current_) && SelectCell(nieuw.X, nieuw.Y))
    FocusCell(nieuw.X, nieuw.Y, !((shift & ssShift) && (options_ & goRangeSelect)));
}

}  // namespace platform
