// The grid's mouse handling: sizing and moving rows and columns, selecting
// with the mouse and the wheel.
#include "platform/Grids.h"

#include <QCursor>

#include "platform/Application.h"
#include "platform/QtIntern.h"
#include "platform/Timer.h"

namespace platform {

// ---- Mouse ----

void TCustomGrid::CalcSizingState(int x, int y, TGridState& state, int& index, int& sizingPos, int& sizingOfs,
                                  TGridDrawInfo& info) {
  // Without a hit the result is gsNormal and -1, while sizingPos and sizingOfs keep what the
  // caller had in them.
  state = gsNormal;
  index = -1;
  if (!(options_ & (goColSizing | goRowSizing))) return;
  auto as = [&](const TGridAxisDrawInfo& a, int pos, TGridState nieuw) {
    int lijn = a.FixedBoundary;
    int bereik = a.EffectiveLineWidth, terug = 0;
    if (bereik < 7) {
      bereik = 7;
      terug = (bereik - a.EffectiveLineWidth) >> 1;
    }
    for (int i = a.FirstGridCell; i < a.GridCellCount; ++i) {
      lijn += a.GetExtent(i);
      if (lijn > a.GridBoundary) break;
      if (pos >= lijn - terug && pos <= lijn - terug + bereik) {
        state = nieuw;
        sizingPos = lijn;
        sizingOfs = lijn - pos;
        index = i;
        return;
      }
      lijn += a.EffectiveLineWidth;
    }
    // When the cells run up to the client edge, that edge serves as the border of the cell after
    // the last fully visible one. The index can then equal the number of cells, which MouseUp
    // checks before it sets a size.
    if (a.GridBoundary == a.GridExtent && pos >= a.GridExtent - terug && pos <= a.GridExtent) {
      state = nieuw;
      sizingPos = a.GridExtent;
      sizingOfs = a.GridExtent - pos;
      index = a.LastFullVisibleCell + 1;
    }
  };
  // The caller's info is changed here: both extents become the full client size.
  info.Vert.GridExtent = ClientHeight();
  info.Horz.GridExtent = ClientWidth();
  // Columns are sized only from within the fixed rows, and rows only from within the fixed
  // columns.
  if (x > info.Horz.FixedBoundary && (options_ & goColSizing)) {
    if (y >= info.Vert.FixedBoundary) return;
    as(info.Horz, x, gsColSizing);
  } else if (y > info.Vert.FixedBoundary && (options_ & goRowSizing)) {
    if (x >= info.Horz.FixedBoundary) return;
    as(info.Vert, y, gsRowSizing);
  }
}

TCursor TCustomGrid::BepaalCursor(int x, int y) {
  if (gridState_ == gsNormal) {
    TGridDrawInfo info;
    CalcDrawInfo(info);
    // Hovering is tested with local variables, so the sizing fields keep their values.
    TGridState s = gsNormal;
    int index = 0, pos = 0, ofs = 0;
    CalcSizingState(x, y, s, index, pos, ofs, info);
    if (s == gsRowSizing) return crVSplit;
    if (s == gsColSizing) return crHSplit;
    return crDefault;
  }
  // During a sizing drag the split cursor stays, even when the mouse has left the border.
  if (gridState_ == gsRowSizing) return crVSplit;
  if (gridState_ == gsColSizing) return crHSplit;
  return Cursor();
}

void TCustomGrid::MouseDown(TMouseButton knop, TShiftState shift, int x, int y) {
  bool verplaatsGetekend = false;
  // TInplaceEdit::MouseDown compares against this time, since the second press of a double click
  // can land on the editor that the first one opened.
  if (knop == mbLeft) klikTijd_ = MilliSeconden();
  HideEdit();
  if (!MuisNeerFocus()) return;
  if (knop == mbLeft && (shift & ssDouble)) {
    // The platform reported the double click already.
  } else if (knop == mbLeft) {
    TGridDrawInfo info;
    CalcDrawInfo(info);
    // The result goes straight into the grid's fields, so a hit on a border starts the sizing drag
    // at once; that path returns before the inherited MouseDown.
    CalcSizingState(x, y, gridState_, sizingIndex_, sizingPos_, sizingOfs_, info);
    if (gridState_ != gsNormal) {
      InvalidateGrid();
      return;
    }
    TGridCoord hit = CalcCoordFromPoint(x, y, info);
    if (hit.X >= fixedCols_ && hit.Y >= fixedRows_) {
      if (options_ & goEditing) {
        // With goEditing a press does not start a drag selection: the current cell opens its
        // editor, another cell becomes current first.
        if (hit == current_) {
          ShowEditor();
        } else {
          MoveCurrent(hit.X, hit.Y, true, true);
          UpdateEdit();
        }
        Click();
      } else {
        gridState_ = gsSelecting;
        // The timer keeps the selection scrolling while the mouse is held still outside the cells;
        // MouseUp stops it.
        timer_->SetEnabled(true);
        if (shift & ssShift) MoveAnchor(hit);
        else MoveCurrent(hit.X, hit.Y, true, true);
      }
    } else if ((options_ & goRowMoving) && hit.X >= 0 && hit.X < fixedCols_ && hit.Y >= fixedRows_) {
      // moveIndex_ is the row being dragged and movePos_ its target so far. If BeginRowDrag
      // refuses, the state stays gsNormal and no drag begins.
      moveIndex_ = hit.Y;
      movePos_ = moveIndex_;
      if (BeginRowDrag(moveIndex_, movePos_, Point(x, y))) {
        gridState_ = gsRowMoving;
        verplaatsGetekend = true;
        InvalidateGrid();
        timer_->SetEnabled(true);
      }
    } else if ((options_ & goColMoving) && hit.Y >= 0 && hit.Y < fixedRows_ && hit.X >= fixedCols_) {
      moveIndex_ = hit.X;
      movePos_ = moveIndex_;
      if (BeginColumnDrag(moveIndex_, movePos_, Point(x, y))) {
        gridState_ = gsColMoving;
        verplaatsGetekend = true;
        InvalidateGrid();
        timer_->SetEnabled(true);
      }
    }
  }
  try {
    TCustomControl::MouseDown(knop, shift, x, y);
  } catch (...) {
    // A drag that had just begun is repainted before the exception travels on.
    if (verplaatsGetekend) InvalidateGrid();
    throw;
  }
}

bool TCustomGrid::MuisNeerFocus() {
  // A control that cannot take the focus, but does have a parent form, skips this and still
  // returns true. Only a failed attempt to become active returns false, after which MouseDown
  // stops.
  if (CanFocus() || GetParentForm(this) == nullptr) {
    SetFocus();
    if (!IsActiveControl()) {
      Widget()->releaseMouse();
      return false;
    }
  }
  return true;
}

void TCustomGrid::MoveAndScroll(int muis, int celHit, TGridDrawInfo& info, bool horizontaal, TPoint p) {
  TGridAxisDrawInfo* a = horizontaal ? &info.Horz : &info.Vert;
  // Nothing happens while the target is unchanged, or when it is already the first or last movable
  // cell and the mouse is beyond that end.
  if (celHit != movePos_ && !(movePos_ == a->FixedCellCount && muis < a->FixedBoundary) &&
      !(movePos_ == a->GridCellCount - 1 && muis > a->GridBoundary)) {
    if (muis < a->FixedBoundary) {
      if (movePos_ > a->FixedCellCount) {
        if (horizontaal) MoveTopLeft(std::max(LeftCol() - 1, fixedCols_), TopRow());
        else MoveTopLeft(LeftCol(), std::max(TopRow() - 1, fixedRows_));
        // Scrolling makes the draw info stale, and the first visible cell read below must be the
        // new one.
        CalcDrawInfo(info);
        a = horizontaal ? &info.Horz : &info.Vert;
      }
      celHit = a->FirstGridCell;
    } else if (muis >= a->FullVisBoundary) {
      // Forward scrolling waits until the target is the last fully visible cell; an earlier call
      // only brings it there. Later calls, also from the timer, scroll one cell each.
      if (movePos_ == a->LastFullVisibleCell && movePos_ < a->GridCellCount - 1) {
        if (horizontaal) MoveTopLeft(LeftCol() + 1, TopRow());
        else MoveTopLeft(LeftCol(), TopRow() + 1);
        CalcDrawInfo(info);
        a = horizontaal ? &info.Horz : &info.Vert;
      }
      celHit = a->LastFullVisibleCell;
    } else if (celHit < 0) {
      // The mouse is on no cell, so the target stays where it was.
      celHit = movePos_;
    }
    // The drag check for the current direction can refuse the cell, and then movePos_ keeps its
    // old value.
    if ((gridState_ == gsColMoving && CheckColumnDrag(moveIndex_, celHit, p)) ||
        (gridState_ == gsRowMoving && CheckRowDrag(moveIndex_, celHit, p)))
      movePos_ = celHit;
    InvalidateGrid();
  }
}

void TCustomGrid::MouseMove(TShiftState shift, int x, int y) {
  hitTest_ = Point(x, y);
  TGridDrawInfo info;
  CalcDrawInfo(info);
  switch (gridState_) {
    case gsSelecting:
    case gsColMoving:
    case gsRowMoving: {
      TGridCoord hit = CalcCoordFromPoint(x, y, info);
      // One cell past the last fully visible one still counts, so a partly visible cell can be
      // reached. Positions further out are left to TimerTik.
      if (hit.X >= fixedCols_ && hit.Y >= fixedRows_ && hit.X <= info.Horz.LastFullVisibleCell + 1 &&
          hit.Y <= info.Vert.LastFullVisibleCell + 1) {
        if (gridState_ == gsSelecting) {
          if (hit.X != anchor_.X || hit.Y != anchor_.Y) MoveAnchor(hit);
        } else if (gridState_ == gsColMoving) {
          MoveAndScroll(x, hit.X, info, true, Point(x, y));
        } else {
          MoveAndScroll(y, hit.Y, info, false, Point(x, y));
        }
      }
      break;
    }
    case gsRowSizing:
    case gsColSizing:
      // The offset from the press keeps the line from jumping to the mouse: pressed at 98 for a
      // line at 100 gives 2, so moving to 120 puts the line at 122.
      sizingPos_ = (gridState_ == gsRowSizing ? y : x) + sizingOfs_;
      InvalidateGrid();
      break;
    default: break;
  }
  TCursor c = BepaalCursor(x, y);
  if (c != Cursor()) SetCursor(c);
  TCustomControl::MouseMove(shift, x, y);
}

void TCustomGrid::NormaleMuisLos() { UpdateEdit(); }

void TCustomGrid::MouseUp(TMouseButton knop, TShiftState shift, int x, int y) {
  // Puts the state back to gsNormal on every way out, also after an exception, unless the grid is
  // being destroyed. As it runs at the very end, the inherited MouseUp still sees the old state.
  struct Herstel {
    TCustomGrid* g;
    ~Herstel() {
      if (!g->Destroying()) g->gridState_ = gsNormal;
    }
  } herstel{this};
  // The new size is the dragged line minus the start of the sized cell. With FixedBoundary 20 and
  // two visible cells of 50 before it, each with a line of 1, the start is 122; a line dragged to
  // 180 gives 58.
  auto nieuweMaat = [this](const TGridAxisDrawInfo& a) {
    int r = a.FixedBoundary;
    for (int i = a.FirstGridCell; i < sizingIndex_; ++i) r += a.GetExtent(i) + a.EffectiveLineWidth;
    return sizingPos_ - r;
  };
  switch (gridState_) {
    case gsSelecting:
      // Brings the selection up to the point of release before the timer stops.
      MouseMove(shift, x, y);
      timer_->SetEnabled(false);
      UpdateEdit();
      Click();
      break;
    case gsRowSizing:
    case gsColSizing: {
      TGridDrawInfo info;
      CalcDrawInfo(info);
      InvalidateGrid();
      if (gridState_ == gsColSizing) {
        int maat = nieuweMaat(info.Horz);
        // Sizes of 1 or less are dropped, and the index test catches the edge case of
        // CalcSizingState where no such column exists.
        if (maat > 1 && sizingIndex_ < colCount_) SetColWidths(sizingIndex_, maat);
      } else {
        int maat = nieuweMaat(info.Vert);
        if (maat > 1 && sizingIndex_ < rowCount_) SetRowHeights(sizingIndex_, maat);
      }
      break;
    }
    case gsColMoving:
      InvalidateGrid();
      timer_->SetEnabled(false);
      // EndColumnDrag stands first in the condition, so it is called even when the column ends
      // where it began.
      if (EndColumnDrag(moveIndex_, movePos_, Point(x, y)) && moveIndex_ != movePos_)
        MoveColumn(moveIndex_, movePos_);
      UpdateEdit();
      break;
    case gsRowMoving:
      InvalidateGrid();
      timer_->SetEnabled(false);
      if (EndRowDrag(moveIndex_, movePos_, Point(x, y)) && moveIndex_ != movePos_) MoveRow(moveIndex_, movePos_);
      UpdateEdit();
      break;
    default: NormaleMuisLos(); break;
  }
  // Handlers called above may have started destroying the grid, and then the inherited handler is
  // skipped.
  if (Destroying()) return;
  TCustomControl::MouseUp(knop, shift, x, y);
}

void TCustomGrid::TimerTik() {
  if (gridState_ != gsSelecting && gridState_ != gsRowMoving && gridState_ != gsColMoving) return;
  // The cursor is asked for its position because no mouse move arrives while the mouse is held
  // still.
  QPoint q = QCursor::pos();
  TPoint p = ScreenToClient(Point(q.x(), q.y()));
  // Takes off the border that UpdateLoc adds, so the point fits the cell coordinates.
  p.X -= Rand();
  p.Y -= Rand();
  TGridDrawInfo info;
  CalcDrawInfo(info);
  TGridCoord hit = CalcCoordFromPoint(p.X, p.Y, info);
  switch (gridState_) {
    case gsColMoving: MoveAndScroll(p.X, hit.X, info, true, p); break;
    case gsRowMoving: MoveAndScroll(p.Y, hit.Y, info, false, p); break;
    default: {
      // Both axes are tested on their own, so a corner gives two directions at once. Within the
      // boundaries r stays 0 and nothing scrolls.
      TGridScrollDirection r = 0;
      if (p.X < info.Horz.FixedBoundary) r |= sdLeft;
      else if (p.X > info.Horz.FullVisBoundary) r |= sdRight;
      if (p.Y < info.Vert.FixedBoundary) r |= sdUp;
      else if (p.Y > info.Vert.FullVisBoundary) r |= sdDown;
      if (r) TimedScroll(r);
    }
  }
}

void TCustomGrid::TimedScroll(TGridScrollDirection richting) {
  // Each tick moves the anchor at most one cell per axis and stops at the fixed cells and the last
  // cell. From (3, 4), left and down together give (2, 5) if both cells exist and are not fixed.
  TGridCoord nieuw = anchor_;
  if ((richting & sdLeft) && anchor_.X > fixedCols_) --nieuw.X;
  if ((richting & sdRight) && anchor_.X < colCount_ - 1) ++nieuw.X;
  if ((richting & sdUp) && anchor_.Y > fixedRows_) --nieuw.Y;
  if ((richting & sdDown) && anchor_.Y < rowCount_ - 1) ++nieuw.Y;
  if (!(nieuw == anchor_)) MoveAnchor(nieuw);
}

bool TCustomGrid::DoMouseWheel(TShiftState shift, int delta, TPoint muis) {
  // The inherited handler goes first. Otherwise each event moves one row, whatever the size of
  // delta, and counts as handled even at the first or last row.
  if (TCustomControl::DoMouseWheel(shift, delta, muis)) return true;
  if (delta < 0) {
    if (Row() < rowCount_ - 1) SetRow(Row() + 1);
  } else if (Row() > fixedRows_) {
    SetRow(Row() - 1);
  }
  return true;
}

}  // namespace platform
