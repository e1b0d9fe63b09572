/*
 * Keeps the state of a cell grid: counts, sizes, scroll position, current cell, selection and
 * in-place editor. Setters store a value and then bring the rest into line: size tables, scroll
 * range, editor and repaint. Positions are not cached: CalcDrawInfo works out the layout anew from
 * topLeft_, the size tables and the client size, and hit testing, cell rectangles and scrolling
 * build on its result. An empty size table means that the default holds for the whole axis, and a
 * filled one must be as long as the count. Qt focus and mouse events enter through GridWidget,
 * scroll bar changes through ScrollBarGewijzigd.
 */
#include "platform/Grids.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <chrono>

#include "platform/Application.h"
#include "platform/QtIntern.h"
#include "platform/Timer.h"

namespace platform {

namespace {

// Extent tables hold at most this many entries.
constexpr long long MaxExtents = 134217726;

const char* const SIndexOutOfRange = "Grid index out of range";
const char* const STooManyDeleted = "Too many rows or columns deleted";
const char* const SGridTooLarge = "Grid too large for operation";
const char* const SFixedColTooBig = "Fixed column count must be less than column count";
const char* const SFixedRowTooBig = "Fixed row count must be less than row count";

[[noreturn]] void InvalidOp(const char* tekst) { throw EInvalidGridOperation(tekst); }

// Keeps an index on the same column or row after a move from van to naar. For a move from 2 to 5,
// index 2 becomes 5, 3 to 5 become 2 to 4, and 1 and 6 stay. An index of -1 (no editor cell) stays
// too, since both ends are at least 0.
void MoveAdjust(int& pos, int van, int naar) {
  if (pos == van) {
    pos = naar;
    return;
  }
  int lo = std::min(van, naar), hi = std::max(van, naar);
  if (pos >= lo && pos <= hi) pos += van > naar ? 1 : -1;
}

// The insert position counts after the erase, so the entry ends up exactly at naar: moving 0 to 2
// in {10, 20, 30, 40} gives {20, 30, 10, 40}. An empty table has equal entries throughout, so
// there is nothing to move. The callers have checked both indexes.
void MoveExtent(std::vector<int>& tabel, int van, int naar) {
  if (tabel.empty()) return;
  int w = tabel[static_cast<size_t>(van)];
  tabel.erase(tabel.begin() + van);
  tabel.insert(tabel.begin() + naar, w);
}

}  // namespace

// ---- Widgets ------------------------------------------------------------------------

// The grid's window: the focus messages go to the grid's own handling, and mouse
// positions are taken relative to the client area inside the frame.
struct GridWidget : public KorQt<QWidget> {
  // Reaches the base class's event handling without passing the override below, which would send a
  // focus event round in a circle.
  bool Basis(QEvent* e) { return KorQt<QWidget>::event(e); }

 protected:
  bool event(QEvent* e) override {
    auto* g = static_cast<TCustomGrid*>(control);
    // During construction and teardown the grid may not be usable, so events then get the standard
    // handling.
    if (!g || g->Destroying()) return Basis(e);
    switch (e->type()) {
      case QEvent::FocusIn: {
        // The flag is read and cleared at once, so it holds for a single focus event and a later
        // one does not count as coming from the editor.
        bool van = g->vanEditor_;
        g->vanEditor_ = false;
        // Lent to StandaardFocusIn for the duration of the call. It must be cleared afterwards,
        // because the event does not outlive its delivery.
        g->focusEvent_ = e;
        Veilig([&] { g->WMSetFocus(van); });
        g->focusEvent_ = nullptr;
        return true;
      }
      case QEvent::FocusOut: {
        bool r = Basis(e);
        // Asked after the base handling; when the focus went to the editor, WMKillFocus must leave
        // that editor open.
        bool naar = g->editor_ && QApplication::focusWidget() == g->editor_->Widget();
        if (!g->Destroying()) Veilig([&] { g->WMKillFocus(naar); });
        return r;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove: {
        int d = g->Rand();
        // Without a frame the client area starts at the widget's corner and the event can go on
        // unchanged.
        if (d == 0) break;
        auto* m = static_cast<QMouseEvent*>(e);
        // With a frame of 1 pixel, widget point (10, 10) becomes client point (9, 9). The global
        // position stays as it is, since the screen point does not change.
        QMouseEvent kopie(e->type(), m->position() - QPointF(d, d), m->globalPosition(), m->button(), m->buttons(),
                          m->modifiers());
        bool r = Basis(&kopie);
        // The base handling saw the copy, so its verdict must be carried back; Qt uses the flag on
        // the original to decide whether the parent gets the event.
        e->setAccepted(kopie.isAccepted());
        return r;
      }
      default: break;
    }
    return Basis(e);
  }
};


namespace {
KorWidgetBasis* MaakGridWidget() {
  // Qt demands an application object before the first widget is made.
  VerzekerApplicatie();
  return new GridWidget;
}
}  // namespace

// ---- Free functions -------------------------------------------------------------------

TGridRect GridRect(TGridCoord a, TGridCoord b) {
  // The corners may come in either order: (4, 1) and (2, 3) give columns 2 to 4 and rows 1 to 3.
  // Selection() relies on this, as the anchor can lie on any side of the current cell.
  TGridRect r;
  r.Left = std::min(a.X, b.X);
  r.Right = std::max(a.X, b.X);
  r.Top = std::min(a.Y, b.Y);
  r.Bottom = std::max(a.Y, b.Y);
  return r;
}

int VerticaleScrollBarBreedte() {
  VerzekerApplicatie();
  return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// Qt's style has one measure for both, the thickness of a bar.
int HorizontaleScrollBarHoogte() { return VerticaleScrollBarBreedte(); }

unsigned DubbelKlikTijd() {
  VerzekerApplicatie();
  return static_cast<unsigned>(QApplication::doubleClickInterval());
}

uint64_t MilliSeconden() {
  using namespace std::chrono;
  // The steady clock does not jump when the system time is set, but its start is arbitrary: use
  // the difference of two readings, not one value.
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void StapelOnder(TControl& onder, TControl& boven) {
  // Qt can stack a widget under a sibling only, so controls without a widget or with different
  // parents are left as they are.
  if (onder.Widget() && boven.Widget() && onder.Widget()->parentWidget() == boven.Widget()->parentWidget())
    onder.Widget()->stackUnder(boven.Widget());
}

// ---- Grid -----------------------------------------------------------------------------

struct TCustomGrid::Balken {
  // Both bars are children of the grid's widget, which deletes them; these pointers own nothing.
  QScrollBar* verticaal = nullptr;
  QScrollBar* horizontaal = nullptr;
};

TCustomGrid::TCustomGrid(TComponent* owner)
    : TCustomControl(owner, MaakGridWidget()), balken_(std::make_unique<Balken>()) {
  QWidget* w = Widget();
  w->setFocusPolicy(Qt::TabFocus);
  w->setMouseTracking(true);
  for (int i = 0; i < 2; ++i) {
    auto* b = new QScrollBar(i == 0 ? Qt::Vertical : Qt::Horizontal, w);
    b->setFocusPolicy(Qt::NoFocus);
    b->hide();
    bool vert = i == 0;
    QObject::connect(b, &QScrollBar::valueChanged, [this, vert](int v) {
      // A bar can still report a change while the grid is being torn down, when its members may no
      // longer be used.
      if (!Destroying()) Veilig([&] { ScrollBarGewijzigd(vert, v); });
    });
    (vert ? balken_->verticaal : balken_->horizontaal) = b;
  }
  SetColor(clWindow);
  SetParentColor(false);
  SetTabStop(true);
  // Made without an owner, so the destructor has to free it.
  timer_ = Create<TTimer>(nullptr);
  timer_->SetEnabled(false);
  timer_->SetInterval(60);
  timer_->SetOnTimer([this](TObject*) { TimerTik(); });
  Initialize();
  SetBounds(0, 0, 320, 120);
}

TCustomGrid::~TCustomGrid() {
  // Comes first, so that the Destroying() checks in the event and scroll bar handlers turn away
  // whatever arrives during the rest of the teardown.
  MarkeerVernietigen();
  FreeAndNil(timer_);
  editor_ = nullptr;  // a child: the control frees it
}

// ---- Counts and extents ----

void TCustomGrid::ModifyExtents(std::vector<int>& tabel, int aantal, int standaard) {
  // Here aantal is the number of entries to add, or to drop from the end when negative. The sum is
  // made in long long so that it cannot overflow, and both checks come before the resize, so a
  // refused change leaves the table as it was.
  if (aantal == 0) return;
  long long nieuw = static_cast<long long>(tabel.size()) + aantal;
  if (nieuw < 0) InvalidOp(STooManyDeleted);
  if (nieuw > MaxExtents) InvalidOp(SGridTooLarge);
  tabel.resize(static_cast<size_t>(nieuw), standaard);
}

// Here aantal is the wanted length: a table of 5 with aantal 8 grows by 3 default entries. An
// empty table stays empty, which keeps the default in force for the whole axis.
void TCustomGrid::UpdateExtents(std::vector<int>& tabel, int aantal, int standaard) {
  if (tabel.empty()) return;
  ModifyExtents(tabel, aantal - static_cast<int>(tabel.size()), standaard);
}

void TCustomGrid::ChangeSize(int nieuweCols, int nieuweRows) {
  int oudeCols = colCount_, oudeRows = rowCount_;
  TGridDrawInfo oud;
  if (IndelingBekend()) CalcDrawInfo(oud);
  // Works from the stored counts and not from the parameters, so the same steps serve for the
  // change and for undoing it.
  auto doeWijziging = [&] {
    AantallenGezet();
    UpdateExtents(colWidths_, colCount_, defaultColWidth_);
    UpdateExtents(tabStops_, colCount_, 1);
    UpdateExtents(rowHeights_, rowCount_, defaultRowHeight_);
    TGridCoord c = current_;
    // Cells beyond the new counts move to the last one: with the current column at 4, shrinking to
    // 3 columns makes it 2.
    if (c.Y >= rowCount_) c.Y = rowCount_ - 1;
    if (c.X >= colCount_) c.X = colCount_ - 1;
    if (!(c == current_)) {
      current_ = c;
      if (!(options_ & goAlwaysShowEditor)) HideEditor();
      ClampInView(current_);
    }
    if (anchor_.X >= colCount_) anchor_.X = colCount_ - 1;
    if (anchor_.Y >= rowCount_) anchor_.Y = rowCount_ - 1;
    // The first scrolled column may not fall among the fixed ones, hence the lower limit.
    if (topLeft_.X >= colCount_) topLeft_.X = std::max(fixedCols_, colCount_ - 1);
    if (topLeft_.Y >= rowCount_) topLeft_.Y = std::max(fixedRows_, rowCount_ - 1);
    InvalidateGrid();
    UpdateScrollRange();
    SizeChanged(oudeCols, oudeRows);
  };
  colCount_ = nieuweCols;
  rowCount_ = nieuweRows;
  if (fixedCols_ > nieuweCols) fixedCols_ = nieuweCols - 1;
  if (fixedRows_ > nieuweRows) fixedRows_ = nieuweRows - 1;
  try {
    doeWijziging();
  } catch (...) {
    // Hooks and table growth can throw. The old counts are put back and the steps run again so
    // that the tables match them, and the caller still gets the exception.
    colCount_ = oudeCols;
    rowCount_ = oudeRows;
    doeWijziging();
    InvalidateGrid();
    throw;
  }
}

void TCustomGrid::SetColCount(int n) {
  if (n == colCount_) return;
  if (n < 1) n = 1;
  // At least one column must stay unfixed, so the fixed count gives way first: 2 columns with 2
  // fixed leaves 1 fixed. This also resets the current cell and scroll position through
  // Initialize.
  if (n <= fixedCols_) SetFixedCols(n - 1);
  ChangeSize(n, rowCount_);
  if (options_ & goRowSelect) {
    // In row selection the anchor marks the row's right end, so it must follow the new last
    // column.
    anchor_.X = colCount_ - 1;
    Invalidate();
  }
}

void TCustomGrid::SetRowCount(int n) {
  if (n == rowCount_) return;
  if (n < 1) n = 1;
  if (n <= fixedRows_) SetFixedRows(n - 1);
  ChangeSize(colCount_, n);
}

// Sets the cells directly, without asking SelectCell and without closing the editor.
void TCustomGrid::Initialize() {
  topLeft_ = TGridCoord{fixedCols_, fixedRows_};
  current_ = topLeft_;
  anchor_ = current_;
  if (options_ & goRowSelect) anchor_.X = colCount_ - 1;
}

void TCustomGrid::SetFixedCols(int n) {
  if (n == fixedCols_) return;
  if (n < 0) InvalidOp(SIndexOutOfRange);
  // The fixed count must stay below the column count, so that a data cell remains for the current
  // cell to stand on.
  if (n >= colCount_) InvalidOp(SFixedColTooBig);
  fixedCols_ = n;
  Initialize();
  InvalidateGrid();
  UpdateScrollRange();
}

void TCustomGrid::SetFixedRows(int n) {
  if (n == fixedRows_) return;
  if (n < 0) InvalidOp(SIndexOutOfRange);
  if (n >= rowCount_) InvalidOp(SFixedRowTooBig);
  fixedRows_ = n;
  Initialize();
  InvalidateGrid();
  UpdateScrollRange();
}

// Clearing the table drops the individually set widths. There is no early return for an equal
// value, so setting the same default again still resets them.
void TCustomGrid::SetDefaultColWidth(int w) {
  colWidths_.clear();
  defaultColWidth_ = w;
  ColWidthsChanged();
  InvalidateGrid();
}

void TCustomGrid::SetDefaultRowHeight(int h) {
  rowHeights_.clear();
  defaultRowHeight_ = h;
  RowHeightsChanged();
  InvalidateGrid();
}

int TCustomGrid::ColWidths(int i) const {
  if (i < 0 || i >= colCount_) InvalidOp(SIndexOutOfRange);
  return colWidths_.empty() ? defaultColWidth_ : colWidths_[static_cast<size_t>(i)];
}

// The table comes into being at the first width that differs, filled with the default for all
// columns, so it is either empty or colCount_ long. Setting a column to the width it already has
// creates nothing.
void TCustomGrid::SetColWidths(int i, int w) {
  if (i < 0 || i >= colCount_) InvalidOp(SIndexOutOfRange);
  if (w == ColWidths(i)) return;
  if (colWidths_.empty()) ModifyExtents(colWidths_, colCount_, defaultColWidth_);
  colWidths_[static_cast<size_t>(i)] = w;
  InvalidateGrid();
  ColWidthsChanged();
}

int TCustomGrid::RowHeights(int i) const {
  if (i < 0 || i >= rowCount_) InvalidOp(SIndexOutOfRange);
  return rowHeights_.empty() ? defaultRowHeight_ : rowHeights_[static_cast<size_t>(i)];
}

void TCustomGrid::SetRowHeights(int i, int h) {
  if (i < 0 || i >= rowCount_) InvalidOp(SIndexOutOfRange);
  if (h == RowHeights(i)) return;
  if (rowHeights_.empty()) ModifyExtents(rowHeights_, rowCount_, defaultRowHeight_);
  rowHeights_[static_cast<size_t>(i)] = h;
  InvalidateGrid();
  RowHeightsChanged();
}

bool TCustomGrid::TabStops(int i) const {
  if (i < 0 || i >= colCount_) InvalidOp(SIndexOutOfRange);
  // Without a table each column is a tab stop, which is why the table is filled with 1 when it is
  // made.
  return tabStops_.empty() || tabStops_[static_cast<size_t>(i)] != 0;
}

void TCustomGrid::SetTabStops(int i, bool t) {
  if (i < 0 || i >= colCount_) InvalidOp(SIndexOutOfRange);
  if (t == TabStops(i)) return;
  if (tabStops_.empty()) ModifyExtents(tabStops_, colCount_, 1);
  tabStops_[static_cast<size_t>(i)] = t ? 1 : 0;
}

void TCustomGrid::SetGridLineWidth(int w) {
  if (w == gridLineWidth_) return;
  gridLineWidth_ = w;
  InvalidateGrid();
  UpdateScrollRange();
}

void TCustomGrid::ColWidthsChanged() {
  // The scroll range goes first: it may shift the top-left cell, and UpdateEdit then places the
  // editor by the final layout.
  UpdateScrollRange();
  UpdateEdit();
}

void TCustomGrid::RowHeightsChanged() {
  UpdateScrollRange();
  UpdateEdit();
}

// ---- Options and looks ----

void TCustomGrid::SetOptions(TGridOptions o) {
  if (o == options_) return;
  // Row selection and a permanently shown editor exclude each other; row selection wins.
  if (o & goRowSelect) o &= ~goAlwaysShowEditor;
  options_ = o;
  if (!editorMode_) {
    if (o & goAlwaysShowEditor) ShowEditor();
    else HideEditor();
  }
  // Stretches the selection over the row: with 5 columns, 1 fixed, and the current cell at (3, 2),
  // the current cell becomes (1, 2) and the anchor (4, 2). SelectCell may refuse this.
  if (o & goRowSelect) MoveCurrent(Col(), Row(), true, false);
  InvalidateGrid();
}

void TCustomGrid::SetScrollBars(TScrollStyle s) {
  if (s == scrollBars_) return;
  scrollBars_ = s;
  PlaatsScrollBars();
  UpdateScrollRange();
  InvalidateGrid();
}

void TCustomGrid::SetBorderStyle(TFormBorderStyle b) {
  // Any style other than bsNone counts as bsSingle, so Rand() has just the values 0 and 1.
  if (b != bsNone) b = bsSingle;
  if (b == borderStyle_) return;
  borderStyle_ = b;
  PlaatsScrollBars();
  UpdateScrollRange();
  InvalidateGrid();
}

void TCustomGrid::SetCtl3D(bool c) {
  if (c == ctl3D_) return;
  ctl3D_ = c;
  InvalidateGrid();
}

void TCustomGrid::SetDefaultDrawing(bool d) {
  if (d == defaultDrawing_) return;
  defaultDrawing_ = d;
  InvalidateGrid();
}

void TCustomGrid::SetFixedColor(TColor c) {
  if (c == fixedColor_) return;
  fixedColor_ = c;
  InvalidateGrid();
}

// A scroll bar takes its room whenever the style includes it, even with nothing to scroll. Width
// 320 with a frame and a 17-pixel bar leaves 320 - 2 - 17 = 301. A grid smaller than its frame and
// bar gives 0, not a negative size.
int TCustomGrid::ClientWidth() const {
  int w = Width() - 2 * Rand();
  if (HeeftVerticaleBalk()) w -= VerticaleScrollBarBreedte();
  return std::max(w, 0);
}

int TCustomGrid::ClientHeight() const {
  int h = Height() - 2 * Rand();
  if (HeeftHorizontaleBalk()) h -= HorizontaleScrollBarHoogte();
  return std::max(h, 0);
}

void TCustomGrid::ChangeScale(int m, int d) {
  if (m == d) return;
  SetBounds(MulDiv(Left(), m, d), MulDiv(Top(), m, d), MulDiv(Width(), m, d), MulDiv(Height(), m, d));
  // A font shared with the parent is left alone, so that this grid does not scale it by itself.
  if (!ParentFont()) Font().SetHeight(MulDiv(Font().Height(), m, d));
}

// ---- Layout ----

bool TCustomGrid::IndelingBekend() const { return Widget() && Widget()->isVisible(); }

void TCustomGrid::CalcFixedInfo(TGridDrawInfo& info) const {
  auto vast = [&](TGridAxisDrawInfo& a, TGridOptions lijnen, int vastAantal, int eerste, int aantal,
                  const std::vector<int>& tabel, int standaard) {
    // One width serves the whole axis: lines in either the fixed or the data area make all its
    // cells count one.
    a.EffectiveLineWidth = (options_ & lijnen) ? gridLineWidth_ : 0;
    // Points at the grid's own table, so the layout must not be used after that table changes or
    // the grid is gone.
    a.Extents = &tabel;
    a.DefaultExtent = standaard;
    a.FixedBoundary = 0;
    // With one fixed column of 64 and a line of 1, the data cells begin at 65.
    for (int i = 0; i < vastAantal; ++i) a.FixedBoundary += a.GetExtent(i) + a.EffectiveLineWidth;
    a.FixedCellCount = vastAantal;
    a.FirstGridCell = eerste;
    a.GridCellCount = aantal;
  };
  vast(info.Horz, goFixedVertLine | goVertLine, fixedCols_, topLeft_.X, colCount_, colWidths_, defaultColWidth_);
  vast(info.Vert, goFixedHorzLine | goHorzLine, fixedRows_, topLeft_.Y, rowCount_, rowHeights_, defaultRowHeight_);
}

void TCustomGrid::CalcDrawInfoXY(TGridDrawInfo& info, int breedte, int hoogte) const {
  CalcFixedInfo(info);
  auto as = [](TGridAxisDrawInfo& a, int extent) {
    a.GridExtent = extent;
    a.GridBoundary = a.FixedBoundary;
    a.FullVisBoundary = a.FixedBoundary;
    // Starts at the first scrolled cell, so that cell counts as fully visible even when it does
    // not fit. VisibleColCount and VisibleRowCount are therefore at least 1.
    a.LastFullVisibleCell = a.FirstGridCell;
    for (int i = a.FirstGridCell; i < a.GridCellCount; ++i) {
      a.GridBoundary += a.GetExtent(i) + a.EffectiveLineWidth;
      // The last cell may lose its closing line and still count as whole. With extent 301, fixed
      // part 65 and cells of 64 plus 1, the ends are 130, 195, 260 and 325. As 325 exceeds 302,
      // column 3 is the last whole one, FullVisBoundary is 260 and GridBoundary becomes 301.
      if (a.GridBoundary > a.GridExtent + a.EffectiveLineWidth) {
        a.GridBoundary = a.GridExtent;
        break;
      }
      a.LastFullVisibleCell = i;
      a.FullVisBoundary = a.GridBoundary;
    }
  };
  as(info.Horz, breedte);
  as(info.Vert, hoogte);
}

void TCustomGrid::CalcDrawInfo(TGridDrawInfo& info) const {
  // The layout may first fit the grid to the screen once (a descendant's hook).
  const_cast<TCustomGrid*>(this)->VoorIndeling();
  // The client size is read after the hook, so that a change made there is taken into account.
  CalcDrawInfoXY(info, ClientWidth(), ClientHeight());
}

// Treats each axis on its own, adding up cells until the sum passes the point. With a fixed part
// of 65 and column 3 scrolled to the front, x = 70 gives column 3. A grid line belongs to the cell
// before it, and a point past the last cell gives -1.
TGridCoord TCustomGrid::CalcCoordFromPoint(int x, int y, const TGridDrawInfo& info) const {
  auto bereken = [](const TGridAxisDrawInfo& a, int n) {
    int start, stop, lijn;
    if (n < a.FixedBoundary) {
      start = 0;
      stop = a.FixedCellCount - 1;
      lijn = 0;
    } else {
      start = a.FirstGridCell;
      stop = a.GridCellCount - 1;
      lijn = a.FixedBoundary;
    }
    for (int i = start; i <= stop; ++i) {
      lijn += a.GetExtent(i) + a.EffectiveLineWidth;
      if (n < lijn) return i;
    }
    return -1;
  };
  return TGridCoord{bereken(info.Horz, x), bereken(info.Vert, y)};
}

TGridCoord TCustomGrid::MouseCoord(int x, int y) const {
  TGridDrawInfo info;
  CalcDrawInfo(info);
  TGridCoord c = CalcCoordFromPoint(x, y, info);
  // A point beside the cells on one axis is outside on both, so callers can test either
  // coordinate.
  if (c.X < 0) c.Y = -1;
  else if (c.Y < 0) c.X = -1;
  return c;
}

TGridCoord TCustomGrid::CalcMaxTopLeft(const TGridCoord& coord, const TGridDrawInfo& info) const {
  auto maxCel = [](const TGridAxisDrawInfo& a, int start) {
    int resultaat = start;
    int lijn = a.GridExtent + a.EffectiveLineWidth;
    for (int i = start; i >= a.FixedCellCount; --i) {
      int extent = a.GetExtent(i);
      // Cells of size 0 or less take no room and are passed over, so the result does not land on a
      // hidden one while a visible one is found.
      if (extent > 0) {
        lijn -= extent + a.EffectiveLineWidth;
        if (lijn < a.FixedBoundary) {
          // The starting cell is hidden and the nearest visible one does not fit whole; that one
          // is still a better answer than the hidden cell.
          if (resultaat == start && a.GetExtent(start) <= 0) resultaat = i;
          break;
        }
        resultaat = i;
      }
    }
    return resultaat;
  };
  return TGridCoord{maxCel(info.Horz, coord.X), maxCel(info.Vert, coord.Y)};
}

void TCustomGrid::GridRectToScreenRect(TGridRect gr, TRect& scherm, bool metLijn) const {
  // The result stays empty on each early return, which is how callers learn that nothing of the
  // block is on screen.
  scherm = TRect{};
  if (gr.Left > gr.Right || gr.Top > gr.Bottom) return;
  TGridDrawInfo info;
  CalcDrawInfo(info);
  // One cell past the last whole one may be partly visible; anything further cannot be.
  if (gr.Left > info.Horz.LastFullVisibleCell + 1 || gr.Top > info.Vert.LastFullVisibleCell + 1) return;
  // Gives the pixel where a cell starts. The value 0 has a second meaning, namely a cell scrolled
  // away or past the extent, and the code below has to tell the two apart.
  auto lijnPos = [](const TGridAxisDrawInfo& a, int lijn) {
    int r = 0, start;
    if (lijn < a.FixedCellCount) {
      start = 0;
    } else {
      if (lijn >= a.FirstGridCell) r = a.FixedBoundary;
      start = a.FirstGridCell;
    }
    for (int i = start; i < lijn; ++i) {
      r += a.GetExtent(i) + a.EffectiveLineWidth;
      if (r > a.GridExtent) return 0;
    }
    return r;
  };
  auto as = [&](const TGridAxisDrawInfo& a, int lo, int hi, int& sLo, int& sHi) {
    // The block starts in cells scrolled away behind the fixed ones: it is cut to the first shown
    // cell, or has no rectangle when it ends there too.
    if (lo >= a.FixedCellCount && lo < a.FirstGridCell) {
      if (hi < a.FirstGridCell) return false;
      lo = a.FirstGridCell;
    }
    if (hi > a.LastFullVisibleCell) {
      hi = a.LastFullVisibleCell;
      // Takes in the partly visible cell, and the next line drops it again if it starts beyond the
      // extent. In the example of extent 301, column 4 starts at 260 and stays in.
      if (hi < a.GridCellCount - 1) ++hi;
      if (lijnPos(a, hi) == 0) --hi;
    }
    sLo = lijnPos(a, lo);
    sHi = lijnPos(a, hi);
    // An end position of 0 means cell 0 itself or a cell without a place; the rectangle then
    // covers just the first cell, for column 0 of width 64 from 0 to 64.
    if (sHi == 0) sHi = sLo + a.GetExtent(lo);
    else sHi += a.GetExtent(hi);
    if (sHi > a.GridExtent) sHi = a.GridExtent;
    if (metLijn) sHi += a.EffectiveLineWidth;
    return true;
  };
  TRect r;
  if (!as(info.Horz, gr.Left, gr.Right, r.Left, r.Right)) return;
  if (!as(info.Vert, gr.Top, gr.Bottom, r.Top, r.Bottom)) return;
  scherm = r;
}

TRect TCustomGrid::BoxRect(int left, int top, int right, int bottom) const {
  TRect r;
  GridRectToScreenRect(GridRect(TGridCoord{left, top}, TGridCoord{right, bottom}), r, false);
  return r;
}

TRect TCustomGrid::CellRect(int col, int row) const { return BoxRect(col, row, col, row); }

int TCustomGrid::VisibleColCount() const {
  TGridDrawInfo info;
  CalcDrawInfo(info);
  return info.Horz.LastFullVisibleCell - LeftCol() + 1;
}

int TCustomGrid::VisibleRowCount() const {
  TGridDrawInfo info;
  CalcDrawInfo(info);
  return info.Vert.LastFullVisibleCell - TopRow() + 1;
}

// ---- Scrolling ----

void TCustomGrid::TopLeftMoved(const TGridCoord&) {
  // The bars follow the new position before the TopLeftChanged hook runs, so a descendant finds
  // them up to date.
  UpdateScrollPos();
  InvalidateGrid();
  TopLeftChanged();
}

void TCustomGrid::TopLeftChanged() {
  // The editor is a window of its own, so it has to be moved along with its cell when the grid
  // scrolls.
  if (editorMode_ && editor_) editor_->UpdateLoc(CellRect(Col(), Row()));
}

void TCustomGrid::MoveTopLeft(int left, int top) {
  if (left == topLeft_.X && top == topLeft_.Y) return;
  TGridCoord oud = topLeft_;
  topLeft_ = TGridCoord{left, top};
  TopLeftMoved(oud);
}

void TCustomGrid::SetLeftCol(int c) {
  if (c != topLeft_.X) MoveTopLeft(c, TopRow());
}

void TCustomGrid::SetTopRow(int r) {
  if (r != topLeft_.Y) MoveTopLeft(LeftCol(), r);
}

// Scrolls no further than needed: a cell before the shown range becomes the first, a cell after it
// the last whole one. With columns 1 to 3 whole, extent 301 and columns of 64, going to column 5
// makes column 3 the first.
void TCustomGrid::ClampInView(const TGridCoord& c) {
  if (!IndelingBekend()) return;
  TGridDrawInfo info;
  CalcDrawInfo(info);
  if (c.X > info.Horz.LastFullVisibleCell || c.Y > info.Vert.LastFullVisibleCell || c.X < LeftCol() ||
      c.Y < TopRow()) {
    TGridCoord oud = topLeft_;
    TGridCoord max = CalcMaxTopLeft(c, info);
    if (c.X < LeftCol()) topLeft_.X = c.X;
    else if (c.X > info.Horz.LastFullVisibleCell) topLeft_.X = max.X;
    if (c.Y < TopRow()) topLeft_.Y = c.Y;
    else if (c.Y > info.Vert.LastFullVisibleCell) topLeft_.Y = max.Y;
    if (!(oud == topLeft_)) TopLeftMoved(oud);
  }
}

void TCustomGrid::PlaatsScrollBars() {
  // Until the constructor has made the bars there is nothing to place.
  if (!balken_ || !balken_->verticaal) return;
  int d = Rand();
  bool v = HeeftVerticaleBalk(), h = HeeftHorizontaleBalk();
  int sb = VerticaleScrollBarBreedte(), sh = HorizontaleScrollBarHoogte();
  // The bars lie inside the frame and are as long as the client area, which leaves the corner
  // between them free when both are shown.
  balken_->verticaal->setGeometry(Width() - d - sb, d, sb, ClientHeight());
  balken_->horizontaal->setGeometry(d, Height() - d - sh, ClientWidth(), sh);
  balken_->verticaal->setVisible(v);
  balken_->horizontaal->setVisible(h);
}

void TCustomGrid::UpdateScrollRange() {
  if (!balken_ || !balken_->verticaal) return;
  PlaatsScrollBars();
  if (!IndelingBekend()) return;
  TGridDrawInfo info;
  CalcDrawInfo(info);
  // The furthest scroll position is the one that shows the last cell whole, so the bars cannot run
  // past the cells.
  TGridCoord max = CalcMaxTopLeft(TGridCoord{colCount_ - 1, rowCount_ - 1}, info);
  max.X = std::max(max.X, fixedCols_);
  max.Y = std::max(max.Y, fixedRows_);
  // After a larger window or fewer cells the old position may lie too far on, and would leave
  // empty room behind the last cell.
  if (topLeft_.X > max.X || topLeft_.Y > max.Y)
    MoveTopLeft(std::min(topLeft_.X, max.X), std::min(topLeft_.Y, max.Y));
  // Changing a range can change the bar's value and so emit valueChanged; the flag stops
  // ScrollBarGewijzigd from taking that for a user's scroll.
  scrollBezig_ = true;
  balken_->verticaal->setRange(fixedRows_, max.Y);
  balken_->verticaal->setPageStep(std::max(1, info.Vert.LastFullVisibleCell - TopRow() + 1));
  balken_->horizontaal->setRange(fixedCols_, max.X);
  balken_->horizontaal->setPageStep(std::max(1, info.Horz.LastFullVisibleCell - LeftCol() + 1));
  balken_->verticaal->setTracking(options_ & goThumbTracking);
  balken_->horizontaal->setTracking(options_ & goThumbTracking);
  scrollBezig_ = false;
  // Must follow the new ranges, because a Qt scroll bar limits its value to the range in force.
  UpdateScrollPos();
}

void TCustomGrid::UpdateScrollPos() {
  if (!balken_ || !balken_->verticaal) return;
  scrollBezig_ = true;
  balken_->verticaal->setValue(TopRow());
  balken_->horizontaal->setValue(LeftCol());
  scrollBezig_ = false;
}

void TCustomGrid::ScrollBarGewijzigd(bool verticaal, int waarde) {
  // The change came from the grid itself, and acting on it would scroll again.
  if (scrollBezig_) return;
  if (verticaal) SetTopRow(std::max(waarde, fixedRows_));
  else SetLeftCol(std::max(waarde, fixedCols_));
}

void TCustomGrid::Resize() {
  PlaatsScrollBars();
  UpdateScrollRange();
  if (editorMode_ && editor_ && editor_->Zichtbaar()) editor_->UpdateLoc(CellRect(Col(), Row()));
  TCustomControl::Resize();
}

// ---- Current cell and selection ----

TGridRect TCustomGrid::Selection() const { return GridRect(current_, anchor_); }

// Sets both corners as given, without a range check, SelectCell or scrolling. The bottom right
// cell becomes the current one.
void TCustomGrid::SetSelection(const TGridRect& s) {
  TGridRect oud = Selection();
  anchor_ = TGridCoord{s.Left, s.Top};
  current_ = TGridCoord{s.Right, s.Bottom};
  SelectionMoved(oud);
}

void TCustomGrid::SelectionMoved(const TGridRect&) { InvalidateGrid(); }

void TCustomGrid::MoveCurrent(int col, int row, bool moveAnchor, bool show) {
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) InvalidOp(SIndexOutOfRange);
  // A refusal by the hook leaves the current cell, selection and editor untouched.
  if (!SelectCell(col, row)) return;
  TGridRect oud = Selection();
  current_ = TGridCoord{col, row};
  // The current cell has already changed here, but the text still reaches the old cell, because
  // UpdateText writes to inplaceCol_ and inplaceRow_.
  if (!(options_ & goAlwaysShowEditor)) HideEditor();
  if (moveAnchor || !(options_ & goRangeSelect)) {
    anchor_ = current_;
    if (options_ & goRowSelect) anchor_.X = colCount_ - 1;
  }
  // Comes after the anchor was taken from the current cell. The two then span the row, from the
  // first unfixed column to the last.
  if (options_ & goRowSelect) current_.X = fixedCols_;
  if (show) ClampInView(current_);
  SelectionMoved(oud);
}

void TCustomGrid::MoveAnchor(const TGridCoord& anker) {
  // A block can be stretched only while editing is off; otherwise the anchor and the current cell
  // move together.
  if ((options_ & (goRangeSelect | goEditing)) == goRangeSelect) {
    TGridRect oud = Selection();
    anchor_ = anker;
    if (options_ & goRowSelect) anchor_.X = colCount_ - 1;
    ClampInView(anker);
    SelectionMoved(oud);
  } else {
    MoveCurrent(anker.X, anker.Y, true, true);
  }
}

// The editor is updated after the move, so that it opens on the new cell. Click() follows even
// when SelectCell refused the move.
void TCustomGrid::FocusCell(int col, int row, bool moveAnchor) {
  MoveCurrent(col, row, moveAnchor, true);
  UpdateEdit();
  Click();
}

void TCustomGrid::SetCol(int c) {
  if (c != Col()) FocusCell(c, Row(), true);
}

void TCustomGrid::SetRow(int r) {
  if (r != Row()) FocusCell(Col(), r, true);
}

void TCustomGrid::MoveColumn(int van, int naar) {
  if (van == naar) return;
  if (van < 0 || naar < 0 || van >= colCount_ || naar >= colCount_) InvalidOp(SIndexOutOfRange);
  MoveExtent(colWidths_, van, naar);
  MoveExtent(tabStops_, van, naar);
  // The current cell, the anchor and the editor's cell stay with their contents, so an open editor
  // still writes to the column it was loaded from.
  MoveAdjust(current_.X, van, naar);
  MoveAdjust(anchor_.X, van, naar);
  MoveAdjust(inplaceCol_, van, naar);
  InvalidateGrid();
  ColumnMoved(van, naar);
  if (!colWidths_.empty()) ColWidthsChanged();
  UpdateEdit();
}

void TCustomGrid::MoveRow(int van, int naar) {
  if (van == naar) return;
  if (van < 0 || naar < 0 || van >= rowCount_ || naar >= rowCount_) InvalidOp(SIndexOutOfRange);
  MoveExtent(rowHeights_, van, naar);
  MoveAdjust(current_.Y, van, naar);
  MoveAdjust(anchor_.Y, van, naar);
  MoveAdjust(inplaceRow_, van, naar);
  InvalidateGrid();
  RowMoved(van, naar);
  if (!rowHeights_.empty()) RowHeightsChanged();
  UpdateEdit();
}

// Moving the column to the end first lets the shrinking table drop its entry and not that of
// another column. An index out of range throws in the move, and the last remaining column stays,
// since SetColCount keeps at least 1.
void TCustomGrid::DeleteColumn(int col) {
  MoveColumn(col, colCount_ - 1);
  SetColCount(colCount_ - 1);
}

void TCustomGrid::DeleteRow(int row) {
  MoveRow(row, rowCount_ - 1);
  SetRowCount(rowCount_ - 1);
}

void TCustomGrid::InvalidateCell(int, int) { InvalidateGrid(); }
void TCustomGrid::InvalidateCol(int) { InvalidateGrid(); }
void TCustomGrid::InvalidateRow(int) { InvalidateGrid(); }
void TCustomGrid::InvalidateGridRect(const TGridRect&) { InvalidateGrid(); }

bool TCustomGrid::IsActiveControl() const {
  if (TCustomForm* f = GetParentForm(this)) return f->ActiveControl() == this;
  QWidget* fw = QApplication::focusWidget();
  // Without a form, focus in a child such as the editor counts as the grid's own.
  return fw && (fw == Widget() || Widget()->isAncestorOf(fw));
}

// ---- Editor ----

TInplaceEdit* TCustomGrid::CreateEditor() { return Create<TInplaceEdit>(this); }

bool TCustomGrid::CanEditShow() const {
  return (options_ & (goRowSelect | goEditing)) == goEditing && editorMode_ && IndelingBekend() &&
         ((options_ & goAlwaysShowEditor) || IsActiveControl());
}

void TCustomGrid::EditorGeladen() { editor_->SelectAll(); }

// Makes, reloads or just moves the editor, depending on whether it exists and still belongs to the
// current cell. Does nothing when the editor may not be shown.
void TCustomGrid::UpdateEdit() {
  if (!CanEditShow()) return;
  auto laad = [this] {
    inplaceCol_ = Col();
    inplaceRow_ = Row();
    editor_->UpdateContents();
    // A limit of -1 marks text that may be viewed and selected but not changed.
    canEditModify_ = editor_->MaxLength() != -1;
    static_cast<QLineEdit*>(editor_->Widget())->setReadOnly(!canEditModify_);
    EditorGeladen();
  };
  if (!editor_) {
    editor_ = CreateEditor();
    editor_->SetGrid(this);
    editor_->SetParent(this);
    laad();
  } else if (Col() != inplaceCol_ || Row() != inplaceRow_) {
    // Writes the text to the old cell before laad replaces it; the other way round the user's
    // input would be lost.
    HideEdit();
    laad();
  }
  // Asked again because saving and loading call hooks of descendants, which may have ended
  // editing.
  if (CanEditShow()) editor_->Move(CellRect(Col(), Row()));
}

void TCustomGrid::UpdateText() {
  if (editor_ && inplaceCol_ != -1 && inplaceRow_ != -1) SetEditText(inplaceCol_, inplaceRow_, editor_->Text());
}

void TCustomGrid::HideEdit() {
  if (!editor_) return;
  // Done in a destructor so that the editor is also released and hidden when SetEditText throws.
  // The pointer is checked again there, as that hook may have removed the editor.
  struct Opruimen {
    TCustomGrid* g;
    ~Opruimen() {
      g->inplaceCol_ = -1;
      g->inplaceRow_ = -1;
      if (g->editor_) g->editor_->Verberg();
    }
  } opruimen{this};
  UpdateText();
}

void TCustomGrid::ShowEditor() {
  editorMode_ = true;
  UpdateEdit();
}

void TCustomGrid::HideEditor() {
  // Cleared before the text is written, so that an UpdateEdit called from SetEditText does not
  // bring the editor back.
  editorMode_ = false;
  HideEdit();
}

void TCustomGrid::SetEditorMode(bool m) {
  if (!m) {
    HideEditor();
  } else {
    ShowEditor();
    if (editor_) editor_->Deselect();
  }
}

void TCustomGrid::InvalidateEditor() {
  // With no cell noted, UpdateText writes nothing, so UpdateEdit drops the typed text and reloads
  // the cell's own.
  inplaceCol_ = -1;
  inplaceRow_ = -1;
  UpdateEdit();
}

void TCustomGrid::VernietigEditor() {
  if (!editor_) return;
  TInplaceEdit* e = editor_;
  // The grid takes over the focus while the editor still exists, so that the focus does not vanish
  // with it.
  if (e->Widget()->hasFocus()) Widget()->setFocus(Qt::OtherFocusReason);
  // Cleared before Free, so that code running during the release finds no editor. The text is not
  // written back here.
  editor_ = nullptr;
  inplaceCol_ = -1;
  inplaceRow_ = -1;
  e->Free();
}

void TCustomGrid::ShowEditorChar(char teken) {
  ShowEditor();
  if (!editor_) return;
  // The call keeps the handle and not the pointer; by the time it runs the editor may be gone, and
  // the lookup then yields nothing.
  HWND h = editor_->Handle();
  PlaatsAanroep([h, teken] {
    if (auto* e = dynamic_cast<TInplaceEdit*>(TWinControl::VanHandle(h)); e && !e->Destroying()) e->VerwerkTeken(teken);
  });
}

// ---- Keys ----

bool TCustomGrid::WMChar(char& key) {
  // Where char is signed, characters from 128 up are negative and would fail the test against 32.
  // Enter, Tab and Escape lie below 32 and take the normal route.
  auto c = static_cast<unsigned char>(key);
  if ((options_ & goEditing) && (key == '\b' || c >= 32)) {
    ShowEditorChar(key);
    return true;
  }
  return TCustomControl::WMChar(key);
}

void TCustomGrid::KeyPress(char& key) {
  // The base handling goes first, so the test below sees the key as that left it. Enter then
  // switches the editor on or off, and 0 marks it as used.
  TCustomControl::KeyPress(key);
  if (!(options_ & goAlwaysShowEditor) && key == '\r') {
    if (editorMode_) HideEditor();
    else ShowEditor();
    key = 0;
  }
}

LRESULT TCustomGrid::DialogCode() const {
  LRESULT r = DLGC_WANTARROWS;
  // Row selection has no cell to tab to or type in, so Tab and characters are then left to the
  // form.
  if (!(options_ & goRowSelect)) {
    if (options_ & goTabs) r |= DLGC_WANTTAB;
    if (options_ & goEditing) r |= DLGC_WANTCHARS;
  }
  return r;
}

void TCustomGrid::WndProc(TMessage& m) {
  if (m.Msg == CM_WANTSPECIALKEY) {
    TCustomControl::WndProc(m);
    // Set after the base handling, which could otherwise overwrite the answer. It claims Enter for
    // the grid, so that KeyPress can switch the editor.
    if ((options_ & goEditing) && m.WParam == VK_RETURN) m.Result = 1;
    return;
  }
  TCustomControl::WndProc(m);
}

// ---- Focus ----

void TCustomGrid::StandaardFocusIn() {
  // Works only during a focus event, while GridWidget has lent it; at other times it does nothing.
  if (focusEvent_) static_cast<GridWidget*>(Widget())->Basis(static_cast<QEvent*>(focusEvent_));
}

void TCustomGrid::WMSetFocus(bool vanEditor) {
  StandaardFocusIn();
  // The focus handling may run other code, after which the grid can already be on its way out.
  if (Destroying()) return;
  // When the focus comes back from the editor, UpdateEdit is left out, since placing the editor
  // would hand it the focus again.
  if (!editor_ || !vanEditor) {
    InvalidateGrid();
    UpdateEdit();
  }
}

void TCustomGrid::WMKillFocus(bool naarEditor) {
  InvalidateGrid();
  // Saves and hides but leaves editorMode_ on, so that the editor returns when the grid regains
  // the focus.
  if (editor_ && !naarEditor) HideEdit();
}

void TCustomGrid::DoExit() {
  TCustomControl::DoExit();
  // Leaving the control ends edit mode itself, unlike a mere loss of window focus.
  if (!(options_ & goAlwaysShowEditor)) HideEditor();
}


}  // namespace platform
