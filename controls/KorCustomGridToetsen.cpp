// Keyboard, mouse, focus and the cell navigation of the system's grid base.
#include <algorithm>

#include "controls/KorCustomGrid.h"
#include "controls/KorInplaceEdit.h"
#include "framework/CelBericht.h"
#include "framework/KorForm.h"
#include "platform/Application.h"

using namespace platform;

namespace {

// The upper bound is tested first, so with an empty range (max below min) the result is max.
// KeyDown raises its top-left maximum to at least the fixed count for that reason.
void Beperk(TGridCoord& c, int minX, int minY, int maxX, int maxY) {
  if (c.X > maxX) c.X = maxX;
  else if (c.X < minX) c.X = minX;
  if (c.Y > maxY) c.Y = maxY;
  else if (c.Y < minY) c.Y = minY;
}

}  // namespace

bool TKorCustomGrid::KanFocusKrijgen() const { return CanFocus() && actief_ && !allesAlleenLezen_; }

// The column counts from the grid's edge but the row from the first data row: with one fixed row,
// Row() 3 gives rij 2. GaNaarCel takes the same numbering and WndProc adds the fixed rows again.
void TKorCustomGrid::HaalHuidigeCel(int& kolom, int& rij) const {
  kolom = Col();
  rij = Row() - FixedRows();
}

// SendMessage returns after WndProc has handled the move, so the caller finds the new cell in
// place.
void TKorCustomGrid::GaNaarCel(int kolom, int rij) {
  TMessage m = CelBericht(TCelPositie{ComponentIndex(), kolom, rij, 0});
  SendMessage(Handle(), WM_NAARGRIDCEL, m.WParam, m.LParam);
}

void TKorCustomGrid::SetCol(int c) {
  if (c == Col()) return;
  if (!actief_ || TabStops(c) || allesAlleenLezen_) {
    FocusCell(c, Row(), true);
    return;
  }
  // A column that is no tab stop hands over to the next input cell after it. The search may wrap
  // to a following row, but only its column is used. When the search fails, the current cell
  // stays.
  TGridCoord cel{c, Row()};
  if (ZoekInvoerCel(FocusVooruit, cel)) FocusCell(cel.X, Row(), true);
}

void TKorCustomGrid::SetRow(int r) {
  if (r == Row()) return;
  if (r > RowCount() - 1) r = RowCount() - 1;
  FocusCell(Col(), r, true);
}

void TKorCustomGrid::FocusCell(int col, int row, bool moveAnchor) {
  // The editor reads the current cell again first (its text went to the cell
  // with every change already).
  ZetEditorCel(-1, -1);
  UpdateEdit();
  MoveCurrent(col, row, moveAnchor, true);
  // Repeated after the move, because the first call ran while the editor had no cell.
  UpdateEdit();
  Click();
}

void TKorCustomGrid::SetFocus() {
  TCustomGrid::SetFocus();
  // Posted, so that the check in WndProc runs after this focus change is complete and can tell
  // whether the grid or its editor holds the focus.
  PostMessage(Handle(), WM_PLAATSFOCUS, 0, 0);
}

void TKorCustomGrid::WndProc(TMessage& m) {
  switch (m.Msg) {
    case WM_NAARGRIDCEL: {
      TCelPositie cel = LeesCelBericht(m.WParam, m.LParam);
      // A message meant for another component is dropped here and does not reach the base class.
      if (cel.Component != ComponentIndex()) return;
      int kolom = std::max(cel.Kolom, FixedCols());
      SetCol(kolom);
      SetRow(cel.Rij + FixedRows());
      return;
    }
    case WM_PLAATSFOCUS:
      // DoEnter runs only when the grid itself has the focus. With the editor focused, or the
      // focus gone elsewhere, the remembered direction is cleared instead.
      if (Focused() && !(editor_ && editor_->Focused())) DoEnter();
      else FocusRichting = 0;
      return;
    default: TCustomGrid::WndProc(m);
  }
}

// Each path here returns true, which tells ZoekInvoerCel to end its walk. False means that the
// walk may go on.
bool TKorCustomGrid::VerlaatGrid(uint8_t richting) {
  // Going to the first cell may walk to the end of the grid again; that walk
  // does not leave the grid a second time.
  if (verlaatBezig_) return true;
  verlaatBezig_ = true;
  // Resets the flag at whichever return ends the method, so that a later walk can leave the grid
  // again.
  struct Klaar {
    bool& vlag;
    ~Klaar() { vlag = false; }
  } klaar{verlaatBezig_};
  // A nonzero answer from VerlaatCel keeps the focus here: no message is posted and the direction
  // is cleared.
  if (VerlaatCel(-1, -1) != 0) {
    FocusRichting = 0;
    return true;
  }
  // Column 0 is raised to the first non-fixed column by WndProc, and row 0 is the first data row.
  // The grid therefore starts at its beginning on the next visit.
  GaNaarCel(0, 0);
  if (TCustomForm* f = GetParentForm(this)) PostMessage(f->Handle(), WM_NEXTDLGCTL, richting == FocusAchteruit ? 1 : 0, 0);
  FocusRichting = richting;
  return true;
}

// Steps before it tests, so the cell passed in is not itself a candidate. With FixedCols 1,
// ColCount 4 and RowCount 3, a forward walk from (3,1) reaches X 4, wraps to (1,2) and stops there
// if column 1 is a tab stop. On false the caller must not use cel, since it may lie outside the
// grid.
bool TKorCustomGrid::ZoekInvoerCel(uint8_t richting, TGridCoord& cel) {
  if (richting == FocusVooruit) {
    // From below the last row the next step has to wrap at once, which brings the walk to
    // VerlaatGrid.
    if (cel.Y > RowCount() - 1) cel.X = ColCount();
    while (true) {
      ++cel.X;
      if (cel.X > ColCount() - 1) {
        cel.X = FixedCols();
        ++cel.Y;
        if (cel.Y > RowCount() - 1) {
          if (VerlaatGrid(FocusVooruit)) return false;
          // The descendant added rows and keeps the walk going.
          if (cel.Y > RowCount() - 1) return false;
        }
      }
      if (TabStops(cel.X)) return true;
      // The last cell is no tab stop either. Without this exit, a grid that has no tab stops would
      // be walked in vain.
      if (cel.X == ColCount() - 1 && cel.Y == RowCount() - 1) return !VerlaatGrid(FocusVooruit);
    }
  }
  // From above the first data row the first step back drops below FixedCols and leaves the grid.
  if (cel.Y < FixedRows()) cel.X = FixedCols();
  while (true) {
    --cel.X;
    if (cel.X < FixedCols()) {
      cel.X = ColCount() - 1;
      --cel.Y;
      if (cel.Y < FixedRows()) {
        VerlaatGrid(FocusAchteruit);
        return false;
      }
    }
    if (TabStops(cel.X)) return true;
    if (cel.X == FixedCols() && cel.Y == FixedRows()) return !VerlaatGrid(FocusAchteruit);
  }
}

void TKorCustomGrid::KeyDown(uint16_t& key, TShiftState shift) {
  TCustomGrid::KeyDown(key, shift);
  // A refused key becomes 0 and ends in the default branch, without a move.
  if (!CanGridAcceptKey(key, shift)) key = 0;
  TGridCoord nieuw = current_, nieuwTL = topLeft_;
  TGridDrawInfo info;
  CalcDrawInfo(info);
  // With LeftCol 2 and last full column 6 a page is 4 columns; the minimum of 1 keeps Ctrl+Left
  // and Ctrl+Right moving in a narrow grid.
  int pagina = std::max(info.Horz.LastFullVisibleCell - LeftCol(), 1);
  bool rijSelectie = options_ & goRowSelect;
  bool ctrl = shift & ssCtrl;
  switch (key) {
    case VK_TAB:
    case VK_RETURN:
      if (shift & ssAlt) return;
      if (!ZoekInvoerCel((shift & ssShift) ? FocusAchteruit : FocusVooruit, nieuw)) return;
      break;
    case VK_HOME:
      if (ctrl) nieuw = TGridCoord{FixedCols(), FixedRows()};
      else if (rijSelectie) nieuw.Y = FixedRows();
      else nieuw.X = FixedCols();
      break;
    case VK_END:
      if (ctrl) nieuw = TGridCoord{ColCount() - 1, RowCount() - 1};
      else if (rijSelectie) nieuw.Y = RowCount() - 1;
      else nieuw.X = ColCount() - 1;
      break;
    case VK_LEFT:
      if (ctrl) {
        if (!rijSelectie) {
          nieuw.X -= pagina;
          nieuwTL.X -= pagina;
        }
      } else if (rijSelectie) {
        --nieuw.Y;
      } else if (DoorgaandeCursor || nieuw.X != FixedCols()) {
        // May step onto a fixed column on purpose. From (1,3) with one fixed column X becomes 0,
        // and the backward search below turns that into the last input cell of row 2.
        --nieuw.X;
      }
      break;
    case VK_RIGHT:
      if (ctrl) {
        if (!rijSelectie) {
          nieuw.X += pagina;
          nieuwTL.X += pagina;
        }
      } else if (rijSelectie) {
        ++nieuw.Y;
      } else if (DoorgaandeCursor || nieuw.X != ColCount() - 1) {
        ++nieuw.X;
      }
      break;
    case VK_UP:
      if (ctrl) {
        // Ctrl with Up or Down changes only the top row, so the view scrolls and the current cell
        // stays.
        --nieuwTL.Y;
      } else if (shift & ssShift) {
        MeerdereCellen();
        return;
      } else {
        --nieuw.Y;
      }
      break;
    case VK_DOWN:
      if (ctrl) {
        ++nieuwTL.Y;
      } else if (shift & ssShift) {
        MeerdereCellen();
        return;
      } else {
        ++nieuw.Y;
      }
      break;
    case VK_DELETE:
      if (!ctrl) BewaarUndo();
      return;
    default: return;
  }
  // Targets outside the data cells are resolved by a search. Up from the first data row gives a Y
  // below FixedRows, so that search leaves the grid backwards; Down from the last row leaves it
  // forwards in the same way.
  if (nieuw.X < FixedCols() || nieuw.Y < FixedRows()) {
    if (!ZoekInvoerCel(FocusAchteruit, nieuw)) return;
  }
  if (nieuw.X > ColCount() - 1 || nieuw.Y > RowCount() - 1) {
    if (!ZoekInvoerCel(FocusVooruit, nieuw)) return;
  }
  if (!TabStops(nieuw.X)) {
    uint8_t r = (key == VK_LEFT || key == VK_UP) ? FocusAchteruit : FocusVooruit;
    if (!ZoekInvoerCel(r, nieuw)) return;
  }
  TGridCoord max = CalcMaxTopLeft(TGridCoord{ColCount() - 1, RowCount() - 1}, info);
  Beperk(nieuwTL, FixedCols(), FixedRows(), std::max(max.X, FixedCols()), std::max(max.Y, FixedRows()));
  if (!(nieuwTL == topLeft_)) MoveTopLeft(nieuwTL.X, nieuwTL.Y);
  Beperk(nieuw, FixedCols(), FixedRows(), ColCount() - 1, RowCount() - 1);
  if (!(nieuw == current_)) {
    // Must come before the move, while the old cell is still current. It can end in the
    // destruction of the grid, hence the check that follows.
    VerlaatCel(nieuw.X, nieuw.Y);
    if (Destroying()) return;
    // RowCount is read again because VerlaatCel may have changed the number of rows.
    if (key == VK_DOWN && nieuw.Y > RowCount() - 1) nieuw.Y = RowCount() - 1;
    FocusCell(nieuw.X, nieuw.Y, !(shift & ssShift));
  }
}

// ---- Mouse ----

void TKorCustomGrid::MuisNeer(TMouseButton knop, TShiftState shift, int x, int y) {
  if (CelNietKiesbaar(x, y)) return;
  FocusRichting = 0;
  LaatsteMuisGrid = ComponentIndex();
  // Has to be stored before the base class handles the press and moves the current cell.
  VorigeCel = current_;
  HideEdit();
  if (KanFocusKrijgen() || GetParentForm(this) == nullptr) {
    SetFocus();
    if (!IsActiveControl()) return;
  }
  TCustomGrid::MouseDown(knop, shift, x, y);
}

void TKorCustomGrid::MouseDown(TMouseButton knop, TShiftState shift, int x, int y) {
  if (knop == mbRight) {
    // The clicked cell becomes current first, as with the left button. The
    // release leaves the cell the press left, whatever focus moves the
    // pending messages bring.
    MuisNeer(mbLeft, shift, x, y);
    if (Destroying()) return;
    const TGridCoord verlaten = VorigeCel;
    Application().ProcessMessages();
    if (Destroying()) return;
    TCustomGrid::MouseDown(knop, shift, x, y);
    if (!Destroying()) VorigeCel = verlaten;
    return;
  }
  MuisNeer(knop, shift, x, y);
}

void TKorCustomGrid::NormaleMuisLos() {
  // Only for a press that began in this grid; DoExit changes LaatsteMuisGrid so that a release
  // after leaving no longer matches.
  if (LaatsteMuisGrid == ComponentIndex()) VerlaatCel(Col(), Row());
  if (Destroying()) return;
  UpdateEdit();
}

TCursor TKorCustomGrid::BepaalCursor(int x, int y) {
  TCursor c = TCustomGrid::BepaalCursor(x, y);
  if (c == crHSplit || c == crVSplit || GridState() != gsNormal) return c;
  TGridCoord cel = MouseCoord(std::max(x, 0), std::max(y, 0));
  if (cel.X < 0 || cel.Y < 0) return crDefault;
  if (KolomAlleenLezen(cel.X) || !actief_ || cel.X < FixedCols() || cel.Y < FixedRows()) return crNo;
  return crDefault;
}

// ---- Focus ----

void TKorCustomGrid::WMSetFocus(bool vanEditor) {
  if (allesAlleenLezen_ || !actief_) {
    // The focus passes on in the direction it came from; the target is the
    // control after this grid, as the dialog manager finds it from the window
    // that has the focus.
    if (TCustomForm* f = GetParentForm(this)) {
      TWinControl* volgende = f->FindNextControl(this, FocusRichting != FocusAchteruit, true, false);
      // With 1 as the last argument the message carries the handle of the target control instead
      // of a direction.
      if (volgende && volgende != this) PostMessage(f->Handle(), WM_NEXTDLGCTL, volgende->Handle(), 1);
    }
    return;
  }
  TCustomGrid::WMSetFocus(vanEditor);
  VorigeCel = current_;
}

void TKorCustomGrid::DoExit() {
  ++LaatsteMuisGrid;
  VorigeCel = current_;
  VerlaatCel(-1, -1);
  TCustomGrid::DoExit();
}

// ---- Editor ----

TInplaceEdit* TKorCustomGrid::CreateEditor() {
  auto* e = Create<TKorInplaceEdit>(this);
  e->SetColor(Color());
  return e;
}

bool TKorCustomGrid::CanEditShow() const { return TCustomGrid::CanEditShow() && actief_ && !allesAlleenLezen_; }

void TKorCustomGrid::EditorGeladen() {
  // With the whole text selected, the first typed character replaces it.
  if (OverwriteMode) editor_->SelectAll();
  else editor_->Deselect();
}
