/*
 * Holds one string per cell in a vector of rows that follows the grid's dimensions, draws a cell
 * from that store and lets a handler refuse the choice of a cell. SizeChanged keeps the store in
 * the grid's shape; SetCells relies on this when it indexes after checking against ColCount and
 * RowCount.
 */
#include "platform/StringGrid.h"

namespace platform {

TStringGrid::TStringGrid(TComponent* owner) : TCustomGrid(owner) { SizeChanged(0, 0); }

std::string TStringGrid::Cells(int col, int row) const {
  if (row < 0 || col < 0 || row >= static_cast<int>(cellen_.size())) return {};
  const auto& rij = cellen_[static_cast<size_t>(row)];
  return col < static_cast<int>(rij.size()) ? rij[static_cast<size_t>(col)] : std::string();
}

void TStringGrid::SetCells(int col, int row, const std::string& tekst) {
  if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) throw EInvalidGridOperation("Grid index out of range");
  cellen_[static_cast<size_t>(row)][static_cast<size_t>(col)] = tekst;
  InvalidateCell(col, row);
}

// Reads the new dimensions from the grid and ignores its arguments. Cells that remain keep their
// text.
void TStringGrid::SizeChanged(int, int) {
  cellen_.resize(static_cast<size_t>(RowCount()));
  for (auto& rij : cellen_) rij.resize(static_cast<size_t>(ColCount()));
}

void TStringGrid::DrawCell(int col, int row, const TRect& r, TGridDrawState) {
  Canvas().TextRect(r, r.Left + 2, r.Top + 2, Cells(col, row));
}

bool TStringGrid::SelectCell(int col, int row) {
  bool mag = true;
  if (OnSelectCell) OnSelectCell(this, col, row, mag);
  return mag;
}

}  // namespace platform
