/*
 * Sets up the grid's defaults, keeps its row and column counts consistent, fits it to the screen
 * and keeps a companion border control in step with it. Whole counts include fixed rows and
 * columns; the logical row counts are derived by subtracting FixedRows. Changing a whole count
 * makes all its rows or columns count as shown, so a smaller shown count has to be set afterwards.
 * Changes to bounds, parent, visibility and name are passed on to the border, which may not exist
 * yet when they arrive.
 */
#include "controls/KorCustomGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "controls/GridBorder.h"
#include "controls/KorInplaceEdit.h"
#include "framework/core/Afronding.h"
#include "framework/KorForm.h"

using namespace platform;

// No grid at the start: far below every component index, so that the exits'
// increments never reach one.
int LaatsteMuisGrid = INT32_MIN;

TKorCustomGrid::TKorCustomGrid(TComponent* owner) : TCustomGrid(owner) {
  VorigeCel = TGridCoord{-1, -1};
  colCount_ = 1;
  rowCount_ = 1;
  fixedCols_ = 0;
  fixedRows_ = 0;
  defaultColWidth_ = 92;
  defaultRowHeight_ = 17;
  fixedColor_ = 0xE0E0E0;
  fixedFont_.SetName("Arial");
  fixedFont_.SetSize(9);
  fixedFont_.SetStyle(fsBold);
  // Changes made directly in the font object repaint the grid through this hook, so SetFixedFont
  // only needs to assign.
  fixedFont_.OnChange = [this] { InvalidateGrid(); };
  SetScrollBars(ssNone);
  SetBorderStyle(bsNone);
  SetColor(clWindow);
  SetParentColor(false);
  SetTabStop(true);
  Initialize();
}

TKorCustomGrid::~TKorCustomGrid() {
  MarkeerVernietigen();
  // The hook captures the grid and must not fire while the grid is being taken down.
  fixedFont_.OnChange = nullptr;
  // The border has no owner, so the grid frees it. The pointer is cleared and the notification
  // withdrawn first, so nothing reaches a border that is going away.
  if (TGridBorder* b = border_) {
    border_ = nullptr;
    RemoveFreeNotification(b);
    b->Free();
  }
}

void TKorCustomGrid::AfterConstruction() {
  TCustomGrid::AfterConstruction();
  // The first placement: the border comes and Eind follows.
  eind_ = Left() + Width();
  PlaatsRand();
}

// ---- Counts ----

void TKorCustomGrid::SetColCount(int n) {
  if (n == ColCount()) return;
  if (n < 1) n = 1;
  // At least one column stays unfixed: three columns with three fixed leave two fixed.
  if (fixedCols_ >= n) SetFixedCols(n - 1);
  ChangeSize(n, rowCount_);
  colCountShow_ = n;
  if (options_ & goRowSelect) {
    // With whole-row selection the anchor belongs on the last column, which has just moved.
    anchor_.X = colCount_ - 1;
    InvalidateGrid();
  }
}

void TKorCustomGrid::SetKolomCountShow(int n) {
  if (n == colCountShow_) return;
  if (n > colCount_) n = colCount_;
  colCountShow_ = n;
}

void TKorCustomGrid::SetRowCount(int n) {
  if (n == rowCount_) return;
  // The field is set directly, because SetFixedRows would call this method again. At least one
  // data row stays when n is above 1: n = 2 with three fixed rows leaves one fixed.
  if (fixedRows_ >= n) {
    fixedRows_ = std::max(n - 1, 0);
    Initialize();
  }
  if (n < 1) n = 1;
  ChangeSize(colCount_, n);
  rowCountShow_ = n;
}

void TKorCustomGrid::SetZichtbareRijen(int n) {
  if (n == rowCountShow_) return;
  // Shown rows stay between 1 and the whole count, so the whole count must be raised before the
  // shown one.
  if (n > rowCount_) n = rowCount_;
  if (n < 1) n = 1;
  rowCountShow_ = n;
}

void TKorCustomGrid::SetRijen(int count, int countShow) {
  // The order matters, since the first call can reset the shown count. With one fixed row,
  // SetRijen(10, 4) gives RowCount 11 and ZichtbareRijen 5.
  SetRijCount(std::max(count, 1));
  SetRijCountShow(std::max(countShow, 1));
}

void TKorCustomGrid::SetFixedRows(int n) {
  if (n < 0) n = 0;
  if (n == fixedRows_) return;
  // Both logical counts depend on fixedRows_, so they are read before it changes. Ten rows with
  // one fixed hold nine data rows; with two fixed RowCount becomes 11 and the nine remain.
  int rijen = GetRijCount(), getoond = GetRijCountShow();
  fixedRows_ = n;
  SetRijCount(rijen);
  SetRijCountShow(getoond);
  Initialize();
  InvalidateGrid();
}

void TKorCustomGrid::SetFixedCols(int n) {
  if (n < 0) n = 0;
  // One column is left unfixed, also when more are asked for.
  if (n > colCount_ - 1) n = colCount_ - 1;
  if (n == fixedCols_) return;
  fixedCols_ = n;
  Initialize();
  InvalidateGrid();
}

void TKorCustomGrid::PasScrollBarsAan() {
  // The count setters do not call this method, so it is called after both the whole and the shown
  // counts are set.
  bool kolommen = KolomCountShow() < KolomCount();
  bool rijen = RijCountShow() < RijCount();
  if (kolommen && rijen) SetScrollBars(ssBoth);
  else if (kolommen) SetScrollBars(ssHorizontal);
  else if (rijen) SetScrollBars(ssVertical);
  else SetScrollBars(ssNone);
}

// ---- Properties ----

void TKorCustomGrid::SetActief(bool v) {
  if (v == actief_) return;
  if (!v) VernietigEditor();
  if (IsActiveControl()) {
    // WM_NEXTDLGCTL with two zeros moves the focus to the next control. It is posted, so it is
    // handled after actief_ has its new value.
    if (TCustomForm* f = GetParentForm(this)) PostMessage(f->Handle(), WM_NEXTDLGCTL, 0, 0);
  }
  InvalidateGrid();
  actief_ = v;
}

void TKorCustomGrid::ZetAllesAlleenLezen(bool v) {
  if (v && !allesAlleenLezen_) VernietigEditor();
  allesAlleenLezen_ = v;
}

void TKorCustomGrid::SetEind(int x) {
  // Moves the grid and keeps its width: with Width 200, SetEind(500) puts Left at 300.
  if (x != eind_) SetLeft(x - Width());
}

void TKorCustomGrid::SetFixedFont(const TFont& f) { fixedFont_.Assign(f); }

void TKorCustomGrid::SetReadOnlyColor(TColor c) {
  if (c == readOnlyColor_) return;
  readOnlyColor_ = c;
  InvalidateGrid();
}

void TKorCustomGrid::SetBorderColor(TColor c) {
  borderColor_ = c;
  if (borderVisible_) {
    InvalidateGrid();
    if (border_) border_->Invalidate();
  }
}

void TKorCustomGrid::SetBorderVisible(bool v) {
  if (v == borderVisible_) return;
  borderVisible_ = v;
  if (border_) {
    border_->SetVisible(v && Visible());
    PlaatsRand();
    border_->Invalidate();
  }
  InvalidateGrid();
}

void TKorCustomGrid::KleurGewijzigd() {
  TCustomGrid::KleurGewijzigd();
  if (editor_) editor_->SetColor(Color());
}

void TKorCustomGrid::FontGewijzigd() {
  TCustomGrid::FontGewijzigd();
  if (editor_) editor_->SetFont(Font());
}

// ---- Placement and the companion border ----

void TKorCustomGrid::PlaatsRand() {
  // Without this test a call during destruction could create a new border.
  if (Destroying()) return;
  int lw = GridLineWidth();
  if (!border_) {
    border_ = Create<TGridBorder>(nullptr, this);
    // Asks to be told when the border is destroyed by another, for example its parent, so that
    // Notification can clear border_.
    border_->FreeNotification(this);
    border_->SetName("BorderOf" + Name());
    border_->SetVisible(borderVisible_ && Visible());
    border_->SetParent(Parent());
  }
  // The border starts one line width above and left of the grid, so its top and left edges stick
  // out. For a line of 1, a grid at (10, 20) of 200 by 100 gives (9, 19) and 199 by 99.
  border_->SetBounds(Left() - lw, Top() - lw, Width() - lw, Height() - lw);
  if (border_->Visible() && border_->Parent()) {
    border_->BringToFront();
    StapelOnder(*border_, *this);
  }
}

void TKorCustomGrid::SetBounds(int left, int top, int width, int height) {
  TCustomGrid::SetBounds(left, top, width, height);
  eind_ = Left() + Width();
  PlaatsRand();
}

void TKorCustomGrid::SetParent(TWinControl* parent) {
  TCustomGrid::SetParent(parent);
  if (border_) {
    border_->SetParent(parent);
    PlaatsRand();
  }
}

void TKorCustomGrid::SetVisible(bool v) {
  TCustomGrid::SetVisible(v);
  if (border_) {
    border_->SetVisible(v && borderVisible_);
    PlaatsRand();
  }
}

void TKorCustomGrid::SetName(const std::string& naam) {
  TCustomGrid::SetName(naam);
  if (border_) border_->SetName("BorderOf" + naam);
}

void TKorCustomGrid::Notification(TComponent* component, TOperation operatie) {
  TCustomGrid::Notification(component, operatie);
  if (operatie == opRemove && component == border_) border_ = nullptr;
}

// ---- Scaling ----

void TKorCustomGrid::ChangeScale(int m, int d) {
  TCustomGrid::ChangeScale(m, d);
  if (m != d) {
    // The row is scaled together with one pixel of grid line: 17 at 144/96 becomes 18 * 1.5 - 1 =
    // 26.
    SetDefaultRowHeight(MulDiv(DefaultRowHeight() + 1, m, d) - 1);
    Font().SetName(DefaultRowHeight() == 15 ? "MS Sans Serif" : "Courier New");
  }
  SetSizeGridGoed();
}

void TKorCustomGrid::VoorIndeling() {
  if (!passenKolommen_ && !passenRijen_) return;
  // The fit stays pending until the layout is known; at 96 pixels per inch it is not needed.
  if (Screen().PixelsPerInch() == 96 || !IndelingBekend()) return;
  if (passenKolommen_) {
    // Cleared before the fit, so that a layout caused by the resizing does not start it again.
    passenKolommen_ = false;
    PasKolommenAan();
  }
  if (passenRijen_) {
    passenRijen_ = false;
    PasRijenAan();
  }
}

void TKorCustomGrid::PasKolommenAan() {
  int lw = (options_ & (goFixedVertLine | goVertLine)) ? gridLineWidth_ : 0;
  int laatste = std::min(colCountShow_, colCount_) - 1;
  auto totaal = [&] {
    long long t = 0;
    for (int i = 0; i < fixedCols_; ++i) t += ColWidths(i) + lw;
    for (int i = std::max(LeftCol(), fixedCols_); i <= laatste; ++i) t += ColWidths(i) + lw;
    return t;
  };
  int balk = rowCountShow_ < rowCount_ ? VerticaleScrollBarBreedte() : 0;
  // The width the columns and a vertical scroll bar share.
  int breedte = ClientWidth() + (ScrollBars() == ssVertical || ScrollBars() == ssBoth ? VerticaleScrollBarBreedte() : 0);
  long long oud = totaal() + balk;
  long double factor = oud == 0 ? 1.0L : static_cast<long double>(breedte) / static_cast<long double>(oud);
  // Hidden columns are scaled too, so they keep their proportion: 500 available for 400 gives
  // 1.25, and a column of 80 becomes 100.
  for (int i = 0; i < colCount_; ++i) SetColWidths(i, Afkappen(factor * ColWidths(i)));
  if (laatste < 0) return;
  long long d = breedte - totaal() - balk;
  // Spreads what rounding left over: a rest of 5 gives the two columns before the last 1 each and
  // the last one 3. A rest of at most 2 goes to the last column whole.
  if (std::llabs(d) > 2 && colCountShow_ > 2 && laatste >= 2) {
    int stap = d > 0 ? 1 : -1;
    SetColWidths(laatste - 1, ColWidths(laatste - 1) + stap);
    SetColWidths(laatste - 2, ColWidths(laatste - 2) + stap);
    d -= 2 * stap;
  }
  SetColWidths(laatste, ColWidths(laatste) + static_cast<int>(d));
}

void TKorCustomGrid::PasRijenAan() {
  int lw = (options_ & (goFixedHorzLine | goHorzLine)) ? gridLineWidth_ : 0;
  int laatste = std::min(rowCountShow_, rowCount_) - 1;
  auto totaal = [&] {
    long long t = 0;
    for (int j = 0; j < fixedRows_; ++j) t += RowHeights(j) + lw;
    for (int j = std::max(TopRow(), fixedRows_); j <= laatste; ++j) t += RowHeights(j) + lw;
    return t;
  };
  long long oud = totaal();
  long double factor = oud == 0 ? 1.0L : static_cast<long double>(ClientHeight()) / static_cast<long double>(oud);
  for (int j = 0; j < rowCount_; ++j) SetRowHeights(j, Afronden(factor * RowHeights(j)));
  // Unlike the columns, the rows keep their rounded heights and the grid's own height follows
  // their new total, with room for the lines and a horizontal scroll bar if columns are hidden.
  int hoogte = static_cast<int>(totaal()) + 2 * lw;
  if (colCountShow_ < colCount_) hoogte += HorizontaleScrollBarHoogte();
  SetHeight(hoogte);
}
