#include <gtest/gtest.h>

#include "controls/GridBorder.h"
#include "platform/Graphics.h"
#include "tests/controls/GridProef.h"

using namespace platform;

namespace {

// A grid of three columns of 30 and two rows of 17 pixels at (20, 50) on a
// form in clMoneyGreen; each cell draws a 4 by 4 square in the text colour it
// was given at (left + 2, top + 2).
struct Schilderij : GridForm {
  std::vector<std::string> fonts;
  Schilderij(int kolommen = 3, int rijen = 2) {
    grid->SetKolomCount(kolommen);
    grid->SetRijen(rijen, rijen);
    grid->SetDefaultColWidth(30);
    grid->SetColor(clWhite);
    grid->OnDrawCell = [this](TObject*, int, int, const TRect& r, TGridDrawState) {
      TCanvas& c = grid->Canvas();
      fonts.push_back(c.Font().Name());
      c.Brush().Color = c.Font().Color();
      c.FillRect(Rect(r.Left + 2, r.Top + 2, r.Left + 6, r.Top + 6));
    };
  }
  // The form with the grid and its border, as the screen shows them.
  TColor Pixel(int x, int y) {
    if (!beeld) {
      beeld = std::make_unique<TBitmap>(form->Width(), form->Height());
      form->PaintTo(beeld->Canvas(), 0, 0);
    }
    return beeld->Pixel(x, y);
  }
  void Opnieuw() { beeld.reset(); }
  // Points of the grid in form coordinates: cell (c, r) at offset (dx, dy).
  int X(int col, int dx = 0) const { return grid->Left() + col * 31 + dx; }
  int Y(int row, int dy = 0) const { return grid->Top() + row * 18 + dy; }
  std::unique_ptr<TBitmap> beeld;
};

int32_t Rgb(TColor c) { return ColorToRGB(c); }

}  // namespace

TEST(KorGridTekenen, CellsLinesBorderAndTheAreaOutside) {
  Schilderij s;
  s.Toon();
  // Data cells in the grid's colour with the window text colour.
  EXPECT_EQ(s.Pixel(s.X(1, 15), s.Y(0, 10)), clWhite);
  EXPECT_EQ(s.Pixel(s.X(1, 3), s.Y(0, 3)), Rgb(clWindowText));
  // Lines in BorderColor on the right and bottom of each cell.
  EXPECT_EQ(s.Pixel(s.X(0, 30), s.Y(0, 5)), 0xC0C0C0);
  EXPECT_EQ(s.Pixel(s.X(1, 5), s.Y(0, 17)), 0xC0C0C0);
  // The border's top and left line just outside the grid's window.
  EXPECT_EQ(s.Pixel(s.X(1, 5), s.grid->Top() - 1), 0xC0C0C0);
  EXPECT_EQ(s.Pixel(s.grid->Left() - 1, s.Y(1, 5)), 0xC0C0C0);
  EXPECT_EQ(s.Pixel(s.grid->Left() - 2, s.Y(1, 5)), clMoneyGreen);
  // Right of and below the cells the form's colour, not the grid's.
  EXPECT_EQ(s.Pixel(s.X(3, 20), s.Y(0, 5)), clMoneyGreen);
  EXPECT_EQ(s.Pixel(s.X(1, 5), s.Y(2, 20)), clMoneyGreen);
}

TEST(KorGridTekenen, AnInactiveGridPaintsEveryCellReadOnlyWithGreyTextAndNoEditor) {
  Schilderij s;
  s.grid->SetOptions(s.grid->Options() | goEditing | goAlwaysShowEditor);
  s.grid->SetActief(false);
  s.Toon();
  s.grid->SetFocus();
  s.Verwerk();
  EXPECT_EQ(s.grid->InplaceEditor(), nullptr);
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 2; ++r) {
      EXPECT_EQ(s.Pixel(s.X(c, 15), s.Y(r, 10)), 0xF6F6F6) << c << "," << r;
      EXPECT_EQ(s.Pixel(s.X(c, 3), s.Y(r, 3)), Rgb(clGrayText)) << c << "," << r;
    }
}

TEST(KorGridTekenen, TheScreensCellColourDecidesBetweenWhiteAndBlackText) {
  struct Geval {
    TColor achter;
    TColor tekst;
  };
  for (const Geval& g : {Geval{clBlack, clWhite}, Geval{clNavy, clWhite}, Geval{clYellow, clWindowText},
                         Geval{RGB(200, 100, 100), clWindowText}}) {
    Schilderij s;
    s.grid->OnCelKleur = [&](TObject*, int c, int r, TColor& k) {
      EXPECT_EQ(k, c == 1 && r == 0 ? clWhite : k);  // the colour chosen so far
      if (c == 1 && r == 0) k = g.achter;
    };
    s.Toon();
    EXPECT_EQ(s.Pixel(s.X(1, 15), s.Y(0, 10)), g.achter);
    EXPECT_EQ(s.Pixel(s.X(1, 3), s.Y(0, 3)), Rgb(g.tekst));
    EXPECT_EQ(s.Pixel(s.X(0, 3), s.Y(0, 3)), Rgb(clWindowText));
  }
}

TEST(KorGridTekenen, AReadOnlyColumnBetweenEditableOnesKeepsTheLineColourBesideIt) {
  Schilderij s;
  s.grid->ZetKolomAlleenLezen(1, true);
  s.Toon();
  EXPECT_EQ(s.Pixel(s.X(1, 15), s.Y(0, 10)), 0xF6F6F6);            // its background
  EXPECT_EQ(s.Pixel(s.X(1, 15), s.Y(0, 17)), 0xF6F6F6);            // its horizontal lines
  EXPECT_EQ(s.Pixel(s.X(1, 15), s.Y(1, 17)), 0xF6F6F6);
  EXPECT_EQ(s.Pixel(s.X(0, 15), s.Y(0, 17)), 0xC0C0C0);            // the neighbours' lines
  EXPECT_EQ(s.Pixel(s.X(0, 30), s.Y(0, 8)), 0xC0C0C0);             // the vertical line on its left
  EXPECT_EQ(s.Pixel(s.X(1, 30), s.Y(0, 8)), 0xC0C0C0);             // and on its right
  // Without fixed rows the top line takes the column colour.
  EXPECT_EQ(s.Pixel(s.X(1, 15), s.grid->Top() - 1), 0xF6F6F6);
  EXPECT_EQ(s.Pixel(s.X(2, 15), s.grid->Top() - 1), 0xC0C0C0);
}

TEST(KorGridTekenen, AReadOnlyLastColumnAndFirstColumnColourTheirOwnLines) {
  Schilderij s;
  s.grid->ZetKolomAlleenLezen(0, true);
  s.grid->ZetKolomAlleenLezen(2, true);
  s.Toon();
  EXPECT_EQ(s.Pixel(s.X(2, 30), s.Y(0, 8)), 0xF6F6F6);         // the last column keeps its own
  EXPECT_EQ(s.Pixel(s.X(0, 30), s.Y(0, 8)), 0xC0C0C0);         // next column editable
  EXPECT_EQ(s.Pixel(s.X(2, 10), s.grid->Top() - 1), 0xF6F6F6);  // top segment in the column colour
  EXPECT_EQ(s.Pixel(s.grid->Left() - 1, s.Y(1, 5)), 0xF6F6F6);  // left line: column 0 read-only
}

TEST(KorGridTekenen, FixedCellsInTheirOwnColourAndFontAndLines) {
  Schilderij s;
  s.grid->SetFixedRows(1);
  s.grid->SetFixedCols(1);
  s.Toon();
  EXPECT_EQ(s.Pixel(s.X(0, 15), s.Y(0, 10)), 0xE0E0E0);
  EXPECT_EQ(s.Pixel(s.X(1, 15), s.Y(0, 10)), 0xE0E0E0);
  EXPECT_EQ(s.Pixel(s.X(0, 15), s.Y(1, 10)), 0xE0E0E0);
  EXPECT_EQ(s.Pixel(s.X(1, 15), s.Y(1, 10)), clWhite);
  // The fixed font for the fixed areas, the grid's font for the data.
  ASSERT_EQ(s.fonts.size() % 9, 0u);
  EXPECT_EQ(s.fonts[0], "Arial");
  EXPECT_EQ(s.fonts.back(), s.grid->Font().Name());
  // Fixed column: its lines in FixedColor; under the fixed row the column colour.
  EXPECT_EQ(s.Pixel(s.X(0, 15), s.Y(1, 17)), 0xE0E0E0);
  EXPECT_EQ(s.Pixel(s.X(1, 15), s.Y(0, 17)), 0xC0C0C0);
  EXPECT_EQ(s.Pixel(s.X(1, 30), s.Y(0, 8)), 0xE0E0E0);  // beside the fixed row
  EXPECT_EQ(s.Pixel(s.X(1, 30), s.Y(1, 8)), 0xC0C0C0);  // beside the data rows
  // The border: top line and the left line in FixedColor.
  EXPECT_EQ(s.Pixel(s.X(1, 15), s.grid->Top() - 1), 0xE0E0E0);
  EXPECT_EQ(s.Pixel(s.grid->Left() - 1, s.Y(1, 5)), 0xE0E0E0);
}

TEST(KorGridTekenen, WithoutBorderTheLinesTakeTheFormsColour) {
  Schilderij s;
  s.grid->SetBorderVisible(false);
  s.Toon();
  EXPECT_FALSE(s.grid->Border()->Visible());
  EXPECT_EQ(s.Pixel(s.X(0, 30), s.Y(0, 8)), clMoneyGreen);
  EXPECT_EQ(s.Pixel(s.X(1, 15), s.Y(0, 17)), clMoneyGreen);
  EXPECT_EQ(s.Pixel(s.X(1, 15), s.grid->Top() - 1), clMoneyGreen);
  EXPECT_EQ(s.Pixel(s.grid->Left() - 1, s.Y(1, 5)), clMoneyGreen);
  s.grid->SetBorderVisible(true);
  s.Opnieuw();
  EXPECT_TRUE(s.grid->Border()->Visible());
  EXPECT_EQ(s.Pixel(s.X(1, 15), s.grid->Top() - 1), 0xC0C0C0);
}

TEST(KorGridTekenen, SelectedCellsGetNoHighlight) {
  Schilderij s;
  s.Toon();
  s.grid->SetSelection(TGridRect{0, 0, 2, 1});
  EXPECT_EQ(s.Pixel(s.X(1, 15), s.Y(1, 10)), clWhite);
  EXPECT_EQ(s.Pixel(s.X(1, 3), s.Y(1, 3)), Rgb(clWindowText));
}

TEST(KorGridTekenen, ReadOnlyColourChangesRepaint) {
  Schilderij s;
  s.grid->ZetKolomAlleenLezen(2, true);
  s.Toon();
  s.grid->SetReadOnlyColor(clAqua);
  EXPECT_EQ(s.Pixel(s.X(2, 15), s.Y(0, 10)), clAqua);
  EXPECT_EQ(s.Pixel(s.X(1, 15), s.Y(0, 10)), clWhite);
}

TEST(KorGridTekenen, TheEditorTakesTheGridsColourAndTheCellsColour) {
  Schilderij s;
  s.grid->SetOptions(s.grid->Options() | goEditing | goAlwaysShowEditor);
  s.Toon();
  s.grid->SetFocus();
  s.Verwerk();
  ASSERT_NE(s.grid->InplaceEditor(), nullptr);
  EXPECT_EQ(s.grid->InplaceEditor()->Color(), clWhite);
  EXPECT_TRUE(s.grid->InplaceEditor()->Visible());
  s.grid->SetColor(clYellow);
  EXPECT_EQ(s.grid->InplaceEditor()->Color(), clYellow);
  s.grid->Font().SetName("Courier New");
  EXPECT_EQ(s.grid->InplaceEditor()->Font().Name(), "Courier New");
  s.grid->OnCelKleur = [](TObject*, int c, int, TColor& k) {
    if (c == 1) k = clLime;
  };
  s.grid->SetCol(1);
  EXPECT_EQ(s.grid->InplaceEditor()->Color(), clLime);
  // The editor lies on the current cell; the cell under it is not painted.
  EXPECT_EQ(s.grid->InplaceEditor()->BoundsRect(), s.grid->CellRect(1, 0));
}
