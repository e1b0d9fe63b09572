// The string grid of the original class library (windowing): a grid that
// keeps a text per cell and draws it; choosing a cell asks OnSelectCell.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Grids.h"

namespace platform {

class TStringGrid : public TCustomGrid {
 public:
  explicit TStringGrid(TComponent* owner);
  // "" outside the grid; setting a cell outside it raises EInvalidGridOperation.
  std::string Cells(int col, int row) const;
  void SetCells(int col, int row, const std::string& tekst);
  std::function<void(TObject* sender, int col, int row, bool& magKiezen)> OnSelectCell;

 protected:
  void DrawCell(int col, int row, const TRect& r, TGridDrawState state) override;
  bool SelectCell(int col, int row) override;
  void SizeChanged(int oudeCols, int oudeRows) override;

 private:
  std::vector<std::vector<std::string>> cellen_;  // [row][col]
};

}  // namespace platform
