/*
 * Forwards the grid's virtual calls to the screen's handlers. Each handler is optional: without
 * one, a notification does nothing and a question gets the default set before the call.
 */
#include "controls/KorDrawGrid.h"

using namespace platform;

void TKorCustomDrawGrid::ColumnMoved(int van, int naar) {
  if (OnColumnMoved) OnColumnMoved(this, van, naar);
}

void TKorCustomDrawGrid::RowMoved(int van, int naar) {
  if (OnRowMoved) OnRowMoved(this, van, naar);
}

std::string TKorCustomDrawGrid::GetEditMask(int col, int row) {
  std::string masker;
  if (OnGetEditMask) OnGetEditMask(this, col, row, masker);
  return masker;
}

std::string TKorCustomDrawGrid::GetEditText(int col, int row) {
  std::string tekst;
  if (OnGetEditText) OnGetEditText(this, col, row, tekst);
  return tekst;
}

void TKorCustomDrawGrid::SetEditText(int col, int row, const std::string& tekst) {
  if (OnSetEditText) OnSetEditText(this, col, row, tekst);
}

bool TKorCustomDrawGrid::SelectCell(int col, int row) {
  // A cell can be chosen unless the handler sets this to false.
  bool kan = true;
  if (OnSelectCell) OnSelectCell(this, col, row, kan);
  return kan;
}

void TKorCustomDrawGrid::DrawCell(int col, int row, const TRect& r, TGridDrawState state) {
  if (OnDrawCell) OnDrawCell(this, col, row, r, state);
}

void TKorCustomDrawGrid::TopLeftChanged() {
  // The base class handles the scroll first, so the handler runs after it.
  TKorCustomGrid::TopLeftChanged();
  if (OnTopLeftChanged) OnTopLeftChanged(this);
}
