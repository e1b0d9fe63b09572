/*
 * Fills two grids from the column grid: Grid1 with the texts to look at and select in, Grid2 with
 * the same cells in edit form. The constructor does all the filling, so later changes of the
 * column grid do not reach the dialog. The user selects a block in Grid1 and Kopieer reads the
 * same columns and rows from Grid2, so both must keep the same indexes. Buttons and keys copy and
 * set a modal result; ToonGridCopyDlg returns that with the block, and the wiping is left to its
 * caller.
 */
#include "controls/GridCopyDlg.h"

#include <algorithm>

#include "controls/KolomGrid.h"
#include "framework/KleurSchema.h"
#include "platform/Clipboard.h"
#include "platform/ControlBouw.h"
#include "platform/MessageDlg.h"

using namespace platform;

// ---- The plain text grid ------------------------------------------------------------------

TTekstGrid::TTekstGrid(TComponent* owner) : TCustomGrid(owner) {}

const std::string& TTekstGrid::Cells(int col, int row) const {
  static const std::string leeg;
  auto i = cellen_.find({col, row});
  return i == cellen_.end() ? leeg : i->second;
}

void TTekstGrid::SetCells(int col, int row, const std::string& tekst) {
  // An empty text is removed rather than stored, so cellen_ holds just the filled cells and Cells
  // answers for the rest with one shared empty string.
  if (tekst.empty()) cellen_.erase({col, row});
  else cellen_[{col, row}] = tekst;
  InvalidateCell(col, row);
}

void TTekstGrid::DrawCell(int col, int row, const TRect& r, TGridDrawState state) {
  TCanvas& c = Canvas();
  if (state & gdFixed) {
    c.SetFont(KopFont);
  } else if ((state & gdSelected) && (!(state & gdFocused) || (Options() & (goDrawFocusSelected | goRowSelect)))) {
    // The selected block in the colour scheme's selection colours.
    c.Brush().Color = KleurSelectie;
    c.Font().SetColor(KleurSelectieTekst);
  }
  c.TextRect(r, r.Left + 2, r.Top + 2, Cells(col, row));
}

// ---- The dialog -----------------------------------------------------------------------

namespace {

TButton* Knop(TGridCopyDlg* dlg, TPanel* paneel, const std::string& caption, int links, int resultaat) {
  auto* k = MaakMetTekst<TButton>({dlg, paneel}, "", caption, links, 8, 100, 25);
  k->ModalResult = resultaat;
  k->Font().SetName("Arial");
  k->Font().SetStyle(fsBold);
  return k;
}

}  // namespace

TGridCopyDlg::TGridCopyDlg(TKolomGrid& g) : TForm(&g) {
  SetCaption("Bewerken meerdere cellen");
  SetBorderStyle(bsToolWindow);
  SetBorderIcons(biSystemMenu);
  SetClientWidth(460);
  SetClientHeight(140);

  Paneel = Create<TPanel>(this);
  Paneel->SetParent(this);
  Paneel->SetAlign(alBottom);
  Paneel->SetHeight(41);
  Paneel->SetBevelOuter(bvNone);
  Kopieren = Knop(this, Paneel, "Kopiëren", 8, mrOk);
  Kopieren->SetDefault(true);
  Kopieren->OnClick = [this](TObject*) { Kopieer(); };
  // Wissen and Knippen end in the same mrYes; the difference is that Knippen's OnClick also puts
  // the block on the clipboard.
  Wissen = Knop(this, Paneel, "Wissen", 116, mrYes);
  Knippen = Knop(this, Paneel, "Knippen", 224, mrYes);
  Knippen->OnClick = [this](TObject*) { Kopieer(); };
  Annuleren = Knop(this, Paneel, "Annuleren", 332, mrCancel);
  Annuleren->Cancel = true;

  Grid1 = Create<TTekstGrid>(this);
  Grid2 = Create<TTekstGrid>(this);
  for (TTekstGrid* t : {Grid1, Grid2}) {
    t->SetParent(this);
    t->SetLeft(0);
    t->SetTop(0);
  }
  Grid2->SetTabStop(false);
  Grid1->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect |
                    goDrawFocusSelected);
  Grid1->OnKeyDown = [this](TObject*, uint16_t& key, TShiftState shift) { Grid1KeyDown(key, shift); };

  // The grid's measures and cells.
  Grid1->SetFont(g.Font());
  Grid1->KopFont = g.FixedFont();
  Grid1->SetDefaultRowHeight(g.DefaultRowHeight());
  for (TTekstGrid* t : {Grid1, Grid2}) {
    t->SetColCount(g.ColCount());
    t->SetRowCount(g.RowCount());
  }
  Grid1->SetFixedCols(g.FixedCols());
  Grid1->SetFixedRows(g.FixedRows());
  Grid1->SetScrollBars(g.ScrollBars());
  Grid1->SetBounds(0, 0, g.Width() + 1, g.Height() + 1);
  Grid2->SetBounds(0, 0, g.Width() + 1, g.Height() + 1);
  // The cell being edited holds its edit form in the grid, so it is formatted with MaakWeergave
  // for Grid1 and goes unchanged to Grid2. The other cells hold their display form and are
  // stripped for Grid2 instead.
  const bool editorOpen = g.InplaceEditor() && g.InplaceEditor()->Visible();
  for (int i = 0; i < g.ColCount(); ++i) {
    Grid1->SetColWidths(i, g.ColWidths(i));
    const TColObject& k = g.Kolom(i);
    for (int j = 0; j < g.RowCount(); ++j) {
      const std::string& tekst = g.Cells(i, j);
      if (i == g.Col() && j == g.Row() && editorOpen) {
        Grid1->SetCells(i, j, MaakWeergave(tekst, k.DisplayNul(), k.Decs(), k.Validatie(), k.CelLengte(),
                                           k.ValutaDisp() != vdGeen, k.ValutaStr()));
        Grid2->SetCells(i, j, tekst);
      } else {
        Grid1->SetCells(i, j, tekst);
        Grid2->SetCells(i, j, g.StripString(tekst, i));
      }
    }
  }
  Grid1->FocusCell(g.Col(), g.Row(), true);

  SetClientWidth(std::max(Grid1->Width() + 8, 460));
  SetClientHeight(Grid1->Height() + Paneel->Height() + 8);
  TPoint scherm = g.ClientToScreen(Point(0, 0));
  SetBounds(scherm.X - Grid1->Left(), scherm.Y - Grid1->Top(), Width(), Height());
}

void TGridCopyDlg::DoShow() {
  TForm::DoShow();
  // The top lies 100 below the dialog's full height, so Grid2 stays out of sight while its cells
  // remain readable.
  Grid2->SetTop(Height() + 100);
  SetActiveControl(Grid1);
}

// The selection includes both its ends: columns 1 to 2 of rows 3 to 4 give two lines of two texts,
// and a single cell gives its text with CR LF.
void TGridCopyDlg::Kopieer() {
  TGridRect s = Grid1->Selection();
  std::string tekst;
  for (int j = s.Top; j <= s.Bottom; ++j) {
    for (int i = s.Left; i <= s.Right; ++i) {
      if (i > s.Left) tekst += '\t';
      tekst += Grid2->Cells(i, j);
    }
    tekst += "\r\n";
  }
  Clipboard().SetAsText(tekst);
}

// A key set to 0 counts as handled. Shift+Delete wipes too, as just Ctrl and Alt are excluded.
void TGridCopyDlg::Grid1KeyDown(uint16_t& key, TShiftState shift) {
  if (key == VK_DELETE && !(shift & (ssCtrl | ssAlt))) {
    SetModalResult(mrYes);
    key = 0;
  } else if (key == 'C' && (shift & ssCtrl)) {
    Kopieer();
    SetModalResult(mrOk);
    key = 0;
  } else if (key == 'X' && (shift & ssCtrl)) {
    Kopieer();
    SetModalResult(mrYes);
    key = 0;
  }
}

int ToonGridCopyDlg(TKolomGrid& grid, TGridRect& blok) {
  auto* dlg = Create<TGridCopyDlg>(grid);
  int resultaat = mrCancel;
  try {
    resultaat = dlg->ShowModal();
    // The block must be read before the dialog is freed, as Grid1 goes with it; it is filled in
    // after a cancel too.
    blok = dlg->Grid1->Selection();
  } catch (...) {
    dlg->Free();
    throw;
  }
  dlg->Free();
  return resultaat;
}
