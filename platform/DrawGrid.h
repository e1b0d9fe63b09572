// The owner-drawn grid of the original class library: every cell is drawn by
// the OnDrawCell event on the grid's canvas; cell choices may be refused. The
// keys walk it as the class library's grid does: arrows, PgUp and PgDn by a
// page, Home and End (with whole rows selected: the first and last row;
// with Ctrl: the first and last cell); Shift widens a range selection.
#pragma once
#include <functional>

#include "platform/Grids.h"

namespace platform {

class TDrawGrid : public TCustomGrid {
 public:
  explicit TDrawGrid(TComponent* owner);
  std::function<void(TObject* sender, int col, int row, const TRect& r, TGridDrawState state)> OnDrawCell;
  std::function<void(TObject* sender, int col, int row, bool& magKiezen)> OnSelectCell;
  // The cell's rectangle and the canvas, also for a descendant's drawing.
  using TCustomGrid::CellRect;

 protected:
  void DrawCell(int col, int row, const TRect& r, TGridDrawState state) override;
  bool SelectCell(int col, int row) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
};

}  // namespace platform
