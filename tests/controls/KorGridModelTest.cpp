/*
 * Drives a test grid on a form and checks its numbers and state, not its pixels: counts, fixed
 * rows and columns, cell sizes, placement, border, scaling and focus. Each test builds its own
 * GridForm and works on the grid through a reference into it, so grid changes do not carry over to
 * the next test. The screen metrics are the exception: two tests install their own through
 * ZetSchermMaten and have to put nullptr back. Expected values often depend on the steps before
 * them, because scaling, resizing and clamping build on the state already reached.
 */
#include <gtest/gtest.h>

#include "controls/GridBorder.h"
#include "controls/KolomGrid.h"
#include "framework/KorDlgForm.h"
#include "platform/SchermMaten.h"
#include "tests/controls/GridProef.h"

using namespace platform;

TEST(KorGridModel, DefaultsAreTheSystemsNotTheClassLibrarys) {
  GridForm f;
  ProefGrid& g = *f.grid;
  EXPECT_TRUE(g.Actief());
  EXPECT_FALSE(g.AllesAlleenLezen());
  EXPECT_EQ(g.KolomCount(), 1);
  EXPECT_EQ(g.KolomCountShow(), 1);
  EXPECT_EQ(g.RijCount(), 1);
  EXPECT_EQ(g.RijCountShow(), 1);
  EXPECT_EQ(g.FixedCols(), 0);
  EXPECT_EQ(g.FixedRows(), 0);
  EXPECT_EQ(g.DefaultColWidth(), 92);
  EXPECT_EQ(g.DefaultRowHeight(), 17);
  EXPECT_EQ(g.FixedColor(), 0xE0E0E0);
  EXPECT_EQ(g.ReadOnlyColor(), 0xF6F6F6);
  EXPECT_EQ(g.BorderColor(), 0xC0C0C0);
  EXPECT_TRUE(g.BorderVisible());
  EXPECT_EQ(g.BorderStyle(), bsNone);
  EXPECT_EQ(g.ScrollBars(), ssNone);
  EXPECT_EQ(g.Options(), goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect);
  EXPECT_EQ(g.FixedFont().Name(), "Arial");
  EXPECT_EQ(g.FixedFont().Size(), 9);
  EXPECT_EQ(g.FixedFont().Style(), fsBold);
  EXPECT_EQ(g.Color(), clWindow);
  EXPECT_TRUE(g.TabStop());
  // The pair -1,-1 stands for no previous cell, as distinct from the current cell, which starts at
  // a real position.
  EXPECT_EQ(g.VorigeCel, (TGridCoord{-1, -1}));
  EXPECT_EQ(g.Huidig(), (TGridCoord{0, 0}));
  EXPECT_FALSE(g.DoorgaandeCursor);
  EXPECT_FALSE(g.OverwriteMode);
  // The border came with the first placement, named after the grid, under it.
  ASSERT_NE(g.Border(), nullptr);
  EXPECT_EQ(g.Border()->Name(), "BorderOfGrid");
  EXPECT_EQ(g.Border()->Parent(), f.form);
  // The grid lies at (20, 50) and measures 300 by 120. One line width off the position gives (19,
  // 49), and one off the size gives 299 by 119.
  EXPECT_EQ(g.Border()->BoundsRect(), Rect(19, 49, 19 + 299, 49 + 119));
  EXPECT_EQ(g.Eind(), 320);
}

TEST(KorGridModel, TheBorderStaysJustOutsideTheGridWhenTheWindowIsScaled) {
  GridForm f;
  ProefGrid& g = *f.grid;
  // The window's children scaled together: the border was a child too and
  // must not be moved a second time.
  for (const auto& [m, d] : {std::pair{8, 9}, std::pair{12, 9}}) {
    // The two steps add up: the second one scales what the first one left, so a border moved twice
    // would drift further with each round.
    SchaalControls(*f.form, m, d);
    const int lw = g.GridLineWidth();
    EXPECT_EQ(g.Border()->BoundsRect(),
              Rect(g.Left() - lw, g.Top() - lw, g.Left() + g.Width() - 2 * lw, g.Top() + g.Height() - 2 * lw))
        << m << "/" << d;
  }
}

TEST(KorGridModel, AColumnGridScaledWithItsWindowSizesItsColumnsToTheNewFont) {
  GridForm f;
  auto* g = Create<TKolomGrid>(f.form);
  g->SetParent(f.form);
  g->SetBounds(100, 20, 50, 24);
  g->SetKolomCount(1);
  g->SetFixedRows(0);
  g->SetRijen(1, 1);
  g->Kolom(0).SetValidatie(valInt);
  // Loaded is called by hand, after the columns are set up. The width read next is the baseline
  // for the last check of this test.
  g->Loaded();
  const int breedte = g->ColWidths(0);
  ASSERT_LE(breedte + g->GridLineWidth(), g->Width());
  for (const auto& [m, d] : {std::pair{8, 9}, std::pair{12, 8}}) {
    SchaalControls(*f.form, m, d);
    // The column is never wider than the grid shows, so no figure is cut off.
    EXPECT_LE(g->ColWidths(0) + g->GridLineWidth(), g->Width()) << m << "/" << d;
  }
  // The upper bound in the loop would also hold for a column that never grows back, so this asks
  // for real growth over the starting width.
  EXPECT_GT(g->ColWidths(0), breedte);  // 9 -> 8 -> 12 points
}

TEST(KorGridModel, ColumnCountsClampInsteadOfRaising) {
  GridForm f;
  ProefGrid& g = *f.grid;
  g.SetKolomCount(0);
  EXPECT_EQ(g.KolomCount(), 1);
  EXPECT_EQ(g.FixedCols(), 0);
  g.SetKolomCount(4);
  g.SetFixedCols(3);
  EXPECT_EQ(g.FixedCols(), 3);
  // Three fixed columns no longer fit in three columns, since one must stay free to hold data. The
  // fixed count therefore drops to 2 by itself.
  g.SetKolomCount(3);
  EXPECT_EQ(g.FixedCols(), 2);
  g.SetFixedCols(7);  // at most KolomCount - 1
  EXPECT_EQ(g.FixedCols(), 2);
  g.SetFixedCols(-1);
  EXPECT_EQ(g.FixedCols(), 0);
  g.SetKolomCount(4);
  g.SetKolomCountShow(2);
  EXPECT_EQ(g.KolomCountShow(), 2);
  // Setting the count discards the earlier choice of 2 shown columns, so a caller that wants fewer
  // shown must set that number after the count.
  g.SetKolomCount(6);
  EXPECT_EQ(g.KolomCountShow(), 6);  // follows the count
  g.SetKolomCount(4);
  g.SetKolomCountShow(10);
  EXPECT_EQ(g.KolomCountShow(), 4);
}

TEST(KorGridModel, LogicalRowsStayWhenTheFixedRowsChange) {
  GridForm f;
  ProefGrid& g = *f.grid;
  g.SetRijCountShow(0);
  EXPECT_EQ(g.RijCountShow(), 1);
  g.SetRijCount(5);
  EXPECT_EQ(g.RijCountShow(), 5);
  g.SetRijCountShow(3);
  // The Rij methods leave out the fixed rows and the Row methods count them. One fixed row on top
  // of 5 logical rows gives RowCount 6, and 3 shown rows become 4 visible ones. The current cell
  // moves from row 0 to row 1, out of the fixed area.
  g.SetFixedRows(1);
  EXPECT_EQ(g.RowCount(), 6);
  EXPECT_EQ(g.RijCount(), 5);
  EXPECT_EQ(g.RijCountShow(), 3);
  EXPECT_EQ(g.ZichtbareRijen(), 4);
  EXPECT_EQ(g.Huidig(), (TGridCoord{0, 1}));
  // With one fixed row the conversion subtracts 1 one way and adds it the other: 3 becomes 2, and
  // 2 becomes 3.
  EXPECT_EQ(g.RowNaarRij(3), 2);
  EXPECT_EQ(g.RijNaarRow(2), 3);
  g.SetFixedRows(-2);
  EXPECT_EQ(g.FixedRows(), 0);
  EXPECT_EQ(g.RowCount(), 5);
  g.SetRijen(0, 0);
  EXPECT_EQ(g.RijCount(), 1);
  EXPECT_EQ(g.RijCountShow(), 1);
  g.SetRijCountShow(9);  // at most the rows there are
  EXPECT_EQ(g.RijCountShow(), 1);
}

TEST(KorGridModel, ExtentsAndIndexErrors) {
  GridForm f;
  ProefGrid& g = *f.grid;
  g.SetKolomCount(3);
  EXPECT_FALSE(g.HeeftColWidths());
  g.SetColWidths(1, 92);  // the default: no table
  EXPECT_FALSE(g.HeeftColWidths());
  // The first width that differs from the default creates the table. Columns without a width of
  // their own still report 92.
  g.SetColWidths(1, 40);
  EXPECT_TRUE(g.HeeftColWidths());
  EXPECT_EQ(g.ColWidths(0), 92);
  EXPECT_EQ(g.ColWidths(1), 40);
  g.SetKolomCount(5);  // new columns get the default
  EXPECT_EQ(g.ColWidths(4), 92);
  try {
    g.ColWidths(5);
    FAIL();
  } catch (const EInvalidGridOperation& e) {
    EXPECT_STREQ(e.what(), "Grid index out of range");
  }
  // The grid still has a single row, so index 1 is already out of range for writing.
  EXPECT_THROW(g.SetRowHeights(1, 20), EInvalidGridOperation);
  g.SetRowHeights(0, 30);
  g.SetDefaultRowHeight(15);  // empties the row table
  EXPECT_FALSE(g.HeeftRowHeights());
  EXPECT_EQ(g.RowHeights(0), 15);
  // A table cannot grow past its limit; the old counts stay.
  try {
    // The width table exists by now because column 1 was set to 40, so this count would have to
    // enlarge it.
    g.SetKolomCount(200000000);
    FAIL();
  } catch (const EInvalidGridOperation& e) {
    EXPECT_STREQ(e.what(), "Grid too large for operation");
  }
  EXPECT_EQ(g.KolomCount(), 5);
  EXPECT_EQ(g.ColWidths(1), 40);
}

TEST(KorGridModel, AFailedResizeRestoresTheOldCounts) {
  GridForm f;
  ProefGrid& g = *f.grid;
  g.SetKolomCount(3);
  // The current column is the one about to vanish. Shrinking to two columns touches both the count
  // and the position, and after the exception both must be back at their old values.
  g.SetCol(2);
  g.syncFoutBij = 2;
  EXPECT_THROW(g.SetKolomCount(2), Exception);
  EXPECT_EQ(g.ColCount(), 3);
  EXPECT_EQ(g.Col(), 2);
}

TEST(KorGridModel, EindFollowsEveryPlacementAndMovesTheGrid) {
  GridForm f;
  ProefGrid& g = *f.grid;
  g.SetBounds(30, 40, 100, 50);
  EXPECT_EQ(g.Eind(), 130);
  // The right edge moves and the width stays 100, so Left becomes 200 - 100 = 100.
  g.SetEind(200);
  EXPECT_EQ(g.Left(), 100);
  EXPECT_EQ(g.Eind(), 200);
  // The border follows, one line width up and left, one line smaller.
  EXPECT_EQ(g.Border()->BoundsRect(), Rect(99, 39, 99 + 99, 39 + 49));
}

TEST(KorGridModel, ScrollBarsFromShownAndWholeCounts) {
  struct Geval {
    int kolommen, kolommenGetoond, rijen, rijenGetoond;
    TScrollStyle verwacht;
  };
  for (const Geval& c : {Geval{3, 3, 4, 4, ssNone}, Geval{3, 2, 4, 4, ssHorizontal}, Geval{3, 3, 4, 2, ssVertical},
                         Geval{3, 2, 4, 2, ssBoth}}) {
    // A fresh form for each case keeps the counts and scroll bars of one case out of the next.
    GridForm f;
    ProefGrid& g = *f.grid;
    g.SetKolomCount(c.kolommen);
    g.SetKolomCountShow(c.kolommenGetoond);
    g.SetRijen(c.rijen, c.rijenGetoond);
    g.PasScrollBarsAan();
    EXPECT_EQ(g.ScrollBars(), c.verwacht) << c.kolommenGetoond << " " << c.rijenGetoond;
  }
}

TEST(KorGridModel, ScaleChangeSetsRowHeightAndFont) {
  GridForm f;
  ProefGrid& g = *f.grid;
  // The 1 added and taken off again is the grid line: row plus line are scaled together, 18 * 16 /
  // 18 = 16, and the row keeps 15.
  g.ChangeScale(16, 18);  // MulDiv(17 + 1, 16, 18) - 1 = 15
  EXPECT_EQ(g.DefaultRowHeight(), 15);
  EXPECT_EQ(g.Font().Name(), "MS Sans Serif");
  EXPECT_EQ(g.log.back(), "SetSizeGridGoed");
  // This starts from the 15 just reached, not from 17: 16 * 5 / 4 = 20, less the line is 19. The
  // font changes along with the scale.
  g.ChangeScale(5, 4);  // MulDiv(16, 5, 4) - 1 = 19
  EXPECT_EQ(g.DefaultRowHeight(), 19);
  EXPECT_EQ(g.Font().Name(), "Courier New");
}

TEST(KorGridModel, OnAScreenOf120PixelsPerInchTheColumnsFillTheClientWidthOnce) {
  VasteSchermMaten maten(1280, 1024, 120);
  ZetSchermMaten(&maten);
  {
    GridForm f;
    ProefGrid& g = *f.grid;
    g.SetKolomCount(4);
    g.SetRijen(3, 3);
    g.SetBounds(20, 50, 301, 60);
    // The columns become 50, 60, 70 and 80 wide, 260 in all before the lines. Unequal widths that
    // do not add up to the grid's width leave the fitting something to do.
    for (int i = 0; i < 4; ++i) g.SetColWidths(i, 50 + 10 * i);
    f.Toon();
    // The call is made for its side effect: asking for the visible columns runs the layout that
    // fits the widths, and its result is not used.
    g.VisibleColCount();  // the layout
    int totaal = 0;
    for (int i = 0; i < 4; ++i) totaal += g.ColWidths(i) + g.GridLineWidth();
    EXPECT_EQ(totaal, g.ClientWidth());
    // Rows: scaled by the client height, the grid's height follows them.
    int rijen = 0;
    for (int j = 0; j < 3; ++j) rijen += g.RowHeights(j) + g.GridLineWidth();
    EXPECT_EQ(g.Height(), rijen + 2 * g.GridLineWidth());
    int breedte0 = g.ColWidths(0);
    g.SetWidth(500);
    g.VisibleColCount();
    EXPECT_EQ(g.ColWidths(0), breedte0);  // fitted once only
  }
  // The metrics object lives on this function's stack, so the pointer must be withdrawn before it
  // goes. The inner block has already destroyed the form by then.
  ZetSchermMaten(nullptr);
}

TEST(KorGridModel, At96PixelsPerInchNothingIsFitted) {
  VasteSchermMaten maten(1280, 1024, 96);
  ZetSchermMaten(&maten);
  {
    GridForm f;
    f.grid->SetKolomCount(2);
    f.Toon();
    f.grid->VisibleColCount();
    EXPECT_EQ(f.grid->ColWidths(0), 92);
    EXPECT_EQ(f.grid->Height(), 120);
  }
  ZetSchermMaten(nullptr);
}

TEST(KorGridModel, SwitchingOffDestroysTheEditorAndPassesTheFocusOn) {
  GridForm f;
  ProefGrid& g = *f.grid;
  g.SetKolomCount(2);
  g.SetOptions(g.Options() | goEditing | goAlwaysShowEditor);
  f.Toon();
  g.SetFocus();
  f.Verwerk();
  ASSERT_NE(g.InplaceEditor(), nullptr);
  // The editor is gone as soon as the call returns, while the focus is checked on the next control
  // after Verwerk.
  g.SetActief(false);
  EXPECT_EQ(g.InplaceEditor(), nullptr);
  f.Verwerk();
  EXPECT_EQ(f.form->ActiveControl(), f.na);
  EXPECT_FALSE(g.KanFocusKrijgen());
  EXPECT_FALSE(g.KanTonen());
  // Being active and being read-only as a whole are separate switches, and either one is enough to
  // refuse the focus. Hence the grid is switched on again before ZetAlles is tried.
  g.SetActief(true);
  EXPECT_TRUE(g.KanFocusKrijgen());
  g.ZetAlles(true);
  EXPECT_FALSE(g.KanFocusKrijgen());
}
