// The companion of a grid that shows its outer top and left line just outside
// the grid's window: a control without a window of its own under the grid, on
// whose canvas the grid draws those lines.
#pragma once
#include "platform/Controls.h"

class TKorCustomGrid;

class TGridBorder : public platform::TGraphicControl {
 public:
  TGridBorder(platform::TComponent* owner, TKorCustomGrid* grid);
  TKorCustomGrid* Grid() const { return grid_; }
  // The border always lies just outside its grid: a move of its own (a whole
  // window scaled with its children, the grid included) is not followed.
  void SetBounds(int left, int top, int width, int height) override;

 protected:
  // Asks the grid for its lines; the border paints nothing itself.
  void Paint() override;

 private:
  TKorCustomGrid* grid_;
};
