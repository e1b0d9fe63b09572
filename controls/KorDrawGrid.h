// The owner-drawn grid of the system: the grid base whose cell drawing, edit
// texts, cell choice, moves and scrolling are events of the screen.
#pragma once
#include <functional>
#include <string>

#include "controls/KorCustomGrid.h"

using TSelectCellEvent = std::function<void(platform::TObject* sender, int aCol, int aRow, bool& canSelect)>;
using TDrawCellEvent = std::function<void(platform::TObject* sender, int aCol, int aRow, const platform::TRect& rect,
                                          platform::TGridDrawState state)>;
using TGetEditEvent = std::function<void(platform::TObject* sender, int aCol, int aRow, std::string& value)>;
using TSetEditEvent = std::function<void(platform::TObject* sender, int aCol, int aRow, const std::string& value)>;
using TMovedEvent = std::function<void(platform::TObject* sender, int fromIndex, int toIndex)>;

class TKorCustomDrawGrid : public TKorCustomGrid {
 public:
  using TKorCustomGrid::TKorCustomGrid;

  TMovedEvent OnColumnMoved, OnRowMoved;
  TGetEditEvent OnGetEditMask, OnGetEditText;
  TSetEditEvent OnSetEditText;
  TSelectCellEvent OnSelectCell;
  TDrawCellEvent OnDrawCell;
  platform::TNotifyEvent OnTopLeftChanged;

 protected:
  void ColumnMoved(int van, int naar) override;
  void RowMoved(int van, int naar) override;
  std::string GetEditMask(int col, int row) override;
  std::string GetEditText(int col, int row) override;
  void SetEditText(int col, int row, const std::string& tekst) override;
  bool SelectCell(int col, int row) override;
  void DrawCell(int col, int row, const platform::TRect& r, platform::TGridDrawState state) override;
  void TopLeftChanged() override;
};

// The owner-drawn grid as forms place it; no behaviour of its own.
class TKorDrawGrid : public TKorCustomDrawGrid {
 public:
  using TKorCustomDrawGrid::TKorCustomDrawGrid;
};
