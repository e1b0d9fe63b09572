/*
 * Tests the grid base class through TekstGrid, which supplies cell texts from a map and records
 * what it is asked to draw and told about changes. GridVenster puts such a grid of 320 by 120 on a
 * form; tests that need painting, focus or the mouse call Toon first. The expected pixel positions
 * follow from the column widths and row heights plus one pixel of line after each cell. The other
 * tests cover moving, deleting and shrinking, the in-place editor, sizing by mouse and the wheel.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/Grids.h"
#include "platform/Simulatie.h"

using namespace platform;
namespace sim = platform::Simulatie;

namespace {

// The class library's grid with its defaults, cells kept in a map, and a log
// of the cells drawn with their states.
class TekstGrid : public TCustomGrid {
 public:
  using TCustomGrid::TCustomGrid;
  // Reading through operator[] adds an empty text for a cell that has none, so any cell can be
  // asked for.
  std::map<std::pair<int, int>, std::string> cellen;
  // Grows with every paint, so a test clears it just before the paint it examines.
  std::vector<std::pair<TGridCoord, TGridDrawState>> getekend;
  std::vector<std::string> log;
  using TCustomGrid::MoveCurrent;
  using TCustomGrid::ShowEditor;

 protected:
  // Draws nothing itself, so the pixels of a cell show the background that the grid has filled in.
  void DrawCell(int col, int row, const TRect&, TGridDrawState state) override {
    getekend.push_back({TGridCoord{col, row}, state});
  }
  std::string GetEditText(int col, int row) override { return cellen[{col, row}]; }
  void SetEditText(int col, int row, const std::string& t) override { cellen[{col, row}] = t; }
  // Receives the counts from before the change: deleting one of five columns logs 5,5.
  void SizeChanged(int cols, int rows) override {
    log.push_back("SizeChanged " + std::to_string(cols) + "," + std::to_string(rows));
  }
  void ColumnMoved(int van, int naar) override {
    log.push_back("ColumnMoved " + std::to_string(van) + "," + std::to_string(naar));
  }
};

struct GridVenster {
  TForm* form = Create<TForm>(nullptr);
  TekstGrid* grid = Create<TekstGrid>(form);
  GridVenster() {
    form->SetBounds(0, 0, 400, 300);
    grid->SetParent(form);
    grid->SetBounds(10, 10, 320, 120);
  }
  ~GridVenster() { form->Free(); }
  void Toon() {
    form->Show();
    Application().ProcessAlleBerichten();
  }
};

}  // namespace

TEST(Grid, TheClassLibrarysDefaultsAndItsIndexErrors) {
  GridVenster v;
  TekstGrid& g = *v.grid;
  EXPECT_EQ(g.ColCount(), 5);
  EXPECT_EQ(g.RowCount(), 5);
  EXPECT_EQ(g.FixedCols(), 1);
  EXPECT_EQ(g.FixedRows(), 1);
  EXPECT_EQ(g.DefaultColWidth(), 64);
  EXPECT_EQ(g.DefaultRowHeight(), 24);
  EXPECT_EQ(g.ScrollBars(), ssBoth);
  EXPECT_EQ(g.BorderStyle(), bsSingle);
  EXPECT_EQ(g.Col(), 1);
  EXPECT_EQ(g.Row(), 1);
  // With five columns, five fixed ones would leave none to scroll, so that is refused, as is a
  // negative number.
  EXPECT_THROW(g.SetFixedCols(5), EInvalidGridOperation);
  EXPECT_THROW(g.SetFixedRows(-1), EInvalidGridOperation);
  EXPECT_THROW(g.MoveCurrent(5, 1, true, true), EInvalidGridOperation);
  EXPECT_THROW(g.SetTabStops(5, false), EInvalidGridOperation);
}

TEST(Grid, CellGeometryWithFixedCellsLinesAndScrolling) {
  GridVenster v;
  TekstGrid& g = *v.grid;
  g.SetScrollBars(ssNone);
  g.SetBorderStyle(bsNone);
  g.SetRowCount(20);
  g.SetColWidths(0, 20);
  v.Toon();
  EXPECT_EQ(g.CellRect(0, 0), Rect(0, 0, 20, 24));
  // Column 0 takes 20 + 1 pixels and column 1 takes 64 + 1, so column 2 starts at 86; row 1 starts
  // at 24 + 1 = 25.
  EXPECT_EQ(g.CellRect(2, 1), Rect(21 + 65, 25, 21 + 65 + 64, 25 + 24));
  EXPECT_EQ(g.MouseCoord(21 + 65 + 3, 25 + 3), (TGridCoord{2, 1}));
  EXPECT_EQ(g.MouseCoord(20, 3), (TGridCoord{0, 0}));  // the line belongs to the cell before it
  // The columns end at 21 + 4 * 65 = 281, so x = 319 lies beyond the last one and belongs to no
  // cell.
  EXPECT_EQ(g.MouseCoord(319, 3), (TGridCoord{-1, -1}));
  EXPECT_EQ(g.VisibleRowCount(), 3);  // (120 - 25) / 25 whole rows under the fixed one
  // Rows 1 to 4 are now scrolled away, and row 5 takes the place directly under the fixed row.
  g.SetTopRow(5);
  EXPECT_TRUE(g.CellRect(2, 1).IsEmpty());
  EXPECT_EQ(g.CellRect(2, 5), Rect(86, 25, 150, 49));
  EXPECT_EQ(g.CellRect(2, 0), Rect(86, 0, 150, 24));  // the fixed row stays
  // Moving the current cell out of view scrolls it in.
  g.MoveCurrent(1, 15, true, true);
  // Three rows fit, so row 15 comes in as the last of 13, 14 and 15.
  EXPECT_EQ(g.TopRow(), 13);
}

TEST(Grid, FrameAndScrollBarsTakeTheirRoomFromTheClientArea) {
  GridVenster v;
  TekstGrid& g = *v.grid;
  int balk = VerticaleScrollBarBreedte();
  // The 2 is the frame, one pixel on either side. Five columns need 325 pixels and five rows 125,
  // more than the grid has, so there is something to scroll both ways.
  EXPECT_EQ(g.ClientWidth(), 320 - 2 - balk);
  EXPECT_EQ(g.ClientHeight(), 120 - 2 - HorizontaleScrollBarHoogte());
  g.SetScrollBars(ssVertical);
  g.SetBorderStyle(bsNone);
  EXPECT_EQ(g.ClientWidth(), 320 - balk);
  EXPECT_EQ(g.ClientHeight(), 120);
}

TEST(Grid, MovingAndDeletingColumnsAndRowsCarryTheirExtents) {
  GridVenster v;
  TekstGrid& g = *v.grid;
  g.SetColWidths(1, 11);
  g.SetTabStops(1, false);
  g.MoveCurrent(1, 1, true, false);
  // Columns 2 and 3 shift down to 1 and 2. Width, tab stop and the current cell go along with the
  // moved column.
  g.MoveColumn(1, 3);
  EXPECT_EQ(g.ColWidths(3), 11);
  EXPECT_FALSE(g.TabStops(3));
  EXPECT_TRUE(g.TabStops(1));
  EXPECT_EQ(g.Col(), 3);
  // The log below shows that the column is first moved to the end, 3 to 4, before the count drops.
  // Index 3 then holds the former column 4 with its default width.
  g.DeleteColumn(3);
  EXPECT_EQ(g.ColCount(), 4);
  EXPECT_EQ(g.Col(), 3);
  EXPECT_EQ(g.ColWidths(3), 64);
  g.SetRowHeights(4, 9);
  g.DeleteRow(4);
  EXPECT_EQ(g.RowCount(), 4);
  // The height of 9 disappears with row 4; row 3 keeps the default.
  EXPECT_EQ(g.RowHeights(3), 24);
  EXPECT_EQ(g.log, (std::vector<std::string>{"ColumnMoved 1,3", "ColumnMoved 3,4", "SizeChanged 5,5",
                                             "SizeChanged 4,5"}));
}

TEST(Grid, ShrinkingMovesTheCurrentCellIntoTheGrid) {
  GridVenster v;
  TekstGrid& g = *v.grid;
  // Starts in the last cell, so both shrinking steps cut off the current cell: 4 becomes 2 and
  // then 1 for the row.
  g.MoveCurrent(4, 4, true, false);
  g.SetColCount(3);
  g.SetRowCount(2);
  EXPECT_EQ(g.Col(), 2);
  EXPECT_EQ(g.Row(), 1);
  g.SetRowCount(1);  // the fixed rows give way
  EXPECT_EQ(g.FixedRows(), 0);
}

TEST(Grid, CellsArePaintedInFourAreasWithTheirStates) {
  GridVenster v;
  TekstGrid& g = *v.grid;
  // Three by three cells take 195 by 75 pixels, so all nine are in view and each must be drawn.
  g.SetColCount(3);
  g.SetRowCount(3);
  v.Toon();
  g.SetFocus();
  Application().ProcessAlleBerichten();
  // Showing and focusing may have painted already; only the PaintTo below should count.
  g.getekend.clear();
  TBitmap beeld(320, 120);
  g.PaintTo(beeld.Canvas(), 0, 0);
  std::map<std::pair<int, int>, TGridDrawState> staat;
  for (auto& [c, s] : g.getekend) staat[std::make_pair(c.X, c.Y)] = s;
  auto st = [&](int c, int r) { return staat[std::make_pair(c, r)]; };
  ASSERT_EQ(staat.size(), 9u);
  EXPECT_EQ(st(0, 0), gdFixed);
  EXPECT_EQ(st(2, 0), gdFixed);
  EXPECT_EQ(st(0, 2), gdFixed);
  EXPECT_EQ(st(1, 1), gdFocused | gdSelected);
  EXPECT_EQ(st(2, 2), 0);
  // The class library fills fixed cells in FixedColor and the others in Color.
  TRect vast = g.CellRect(1, 0), data = g.CellRect(2, 2);
  // The 1 steps over the frame, which is in the picture but not in the client coordinates of
  // CellRect; the 5 goes well inside the cell.
  EXPECT_EQ(beeld.Pixel(vast.Left + 1 + 5, vast.Top + 1 + 5), ColorToRGB(clBtnFace));
  EXPECT_EQ(beeld.Pixel(data.Left + 1 + 5, data.Top + 1 + 5), ColorToRGB(clWindow));
}

TEST(Grid, ACharacterTypedInAnEditingGridOpensTheEditorAndGoesToIt) {
  GridVenster v;
  TekstGrid& g = *v.grid;
  g.SetOptions(g.Options() | goEditing);
  g.cellen[{1, 1}] = "ab";
  v.Toon();
  g.SetFocus();
  Application().ProcessAlleBerichten();
  EXPECT_EQ(g.InplaceEditor(), nullptr);
  sim::Typ("c");
  Application().ProcessAlleBerichten();
  ASSERT_NE(g.InplaceEditor(), nullptr);
  EXPECT_TRUE(g.EditorMode());
  EXPECT_TRUE(g.InplaceEditor()->Focused());
  // The editor has the focus, but to the form the grid remains the active control.
  EXPECT_EQ(v.form->ActiveControl(), &g);
  // The class library selects all on entry, so the character replaces the text.
  EXPECT_EQ(g.InplaceEditor()->Text(), "c");
  // Placed one pixel further right and down than the cell rectangle, for the grid's frame.
  EXPECT_EQ(g.InplaceEditor()->BoundsRect(), Bounds(g.CellRect(1, 1).Left + 1, g.CellRect(1, 1).Top + 1, 64, 24));
  // Leaving the cell writes the text back and hides the editor.
  g.MoveCurrent(2, 2, true, true);
  EXPECT_EQ(g.cellen[std::make_pair(1, 1)], "c");
  // The editor is hidden and not destroyed, so it can still be asked; the focus returns to the
  // grid.
  EXPECT_FALSE(g.InplaceEditor()->Visible());
  EXPECT_TRUE(g.Focused());
}

TEST(Grid, DraggingAColumnBorderInTheFixedRowSizesTheColumn) {
  GridVenster v;
  TekstGrid& g = *v.grid;
  // Without a frame the mouse positions and the cell rectangles count from the same corner.
  g.SetBorderStyle(bsNone);
  g.SetOptions(g.Options() | goColSizing);
  v.Toon();
  int rand = g.CellRect(1, 0).Right;  // right edge of column 1
  sim::MuisBeweeg(g, rand + 1, 5);
  EXPECT_EQ(g.Cursor(), crHSplit);
  sim::MuisNeer(g, rand + 1, 5);
  EXPECT_EQ(g.GridState(), gsColSizing);
  // From rand + 1 to rand + 21 is a drag of 20, which is what the width must gain.
  sim::MuisBeweeg(g, rand + 21, 5);
  sim::MuisLos(g, rand + 21, 5);
  EXPECT_EQ(g.GridState(), gsNormal);
  EXPECT_EQ(g.ColWidths(1), 64 + 20);
}

TEST(Grid, TheWheelMovesTheCurrentRowWithinTheGrid) {
  GridVenster v;
  TekstGrid& g = *v.grid;
  v.Toon();
  // A positive turn goes up and a negative one down; 120 is one notch and moves one row.
  sim::Wiel(g, 120);
  EXPECT_EQ(g.Row(), 1);  // not into the fixed row
  sim::Wiel(g, -120);
  EXPECT_EQ(g.Row(), 2);
}
