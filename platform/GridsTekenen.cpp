// Painting the grid: the cells, the grid lines, the focus rectangle and the
// marks of moving and sizing.
#include "platform/Grids.h"

#include <QPainter>

#include "platform/QtIntern.h"

namespace platform {

namespace {

bool PointInGridRect(int col, int row, const TGridRect& r) {
  return col >= r.Left && col <= r.Right && row >= r.Top && row <= r.Bottom;
}

}  // namespace

// ---- Painting ----

void TCustomGrid::Teken() {
  QPainter p(Widget());
  int d = Rand();
  // The frame colour goes over the whole widget, because the client area is painted on top of it
  // afterwards.
  if (d) {
    p.setPen(Qt::NoPen);
    p.fillRect(QRect(0, 0, Width(), Height()), NaarQColor(clWindowFrame));
  }
  // The square where the two scroll bars meet lies outside the client clip set below, so Paint
  // cannot reach it and it is filled here.
  if (HeeftVerticaleBalk() && HeeftHorizontaleBalk())
    p.fillRect(QRect(d + ClientWidth(), d + ClientHeight(), Width(), Height()), NaarQColor(clBtnFace));
  // From here on (0, 0) is the top left of the client area, so Paint and the cell code count
  // without the border.
  p.translate(d, d);
  p.setClipRect(QRect(0, 0, ClientWidth(), ClientHeight()));
  TCanvas& c = Canvas();
  // The canvas borrows this local painter while Paint runs. It is detached on both ways out, also
  // when Paint throws, or the canvas would keep a pointer to a painter that no longer exists.
  c.KoppelPainter(&p, ClientWidth(), ClientHeight());
  try {
    Paint();
  } catch (...) {
    c.KoppelPainter(nullptr, 0, 0);
    throw;
  }
  c.KoppelPainter(nullptr, 0, 0);
}

void TCustomGrid::TekenRasterLijnen(const TGridDrawInfo& info) {
  TCanvas& c = Canvas();
  // Silver lines would vanish on a silver grid, so there they turn gray. ColorToRGB comes first so
  // that a system colour that resolves to silver counts too.
  TColor lijnKleur = ColorToRGB(Color()) == clSilver ? clGray : clSilver;
  // Draws the lines of one block, whose top left cell is (col, row). Each line follows its cell:
  // with extents of 64 and a line width of 1 from x = 0, the lines fill pixel 64 and then pixel
  // 129. The loops stop at the block's edge or after the last cell, whichever comes first.
  auto lijnen = [&](bool horz, bool vert, int col, int row, TRect gebied, TColor kleur) {
    c.Brush().Style = bsSolid;
    c.Brush().Color = kleur;
    int lw = gridLineWidth_;
    if (vert && info.Horz.EffectiveLineWidth > 0) {
      int x = gebied.Left;
      for (int i = col; i < colCount_ && x < gebied.Right; ++i) {
        x += info.Horz.GetExtent(i);
        c.FillRect(Rect(x, gebied.Top, x + lw, gebied.Bottom));
        x += lw;
      }
    }
    if (horz && info.Vert.EffectiveLineWidth > 0) {
      int y = gebied.Top;
      for (int j = row; j < rowCount_ && y < gebied.Bottom; ++j) {
        y += info.Vert.GetExtent(j);
        c.FillRect(Rect(gebied.Left, y, gebied.Right, y + lw));
        y += lw;
      }
    }
  };
  const auto& h = info.Horz;
  const auto& v = info.Vert;
  bool fh = options_ & goFixedHorzLine, fv = options_ & goFixedVertLine;
  // Four blocks: the corner, the fixed rows, the fixed columns and the scrolling cells. The fixed
  // rows start at LeftCol() and the fixed columns at TopRow(), so headings scroll along with their
  // cells.
  lijnen(fh, fv, 0, 0, Rect(0, 0, h.FixedBoundary, v.FixedBoundary), clBlack);
  lijnen(fh, fv, LeftCol(), 0, Rect(h.FixedBoundary, 0, h.GridBoundary, v.FixedBoundary), clBlack);
  lijnen(fh, fv, 0, TopRow(), Rect(0, v.FixedBoundary, h.FixedBoundary, v.GridBoundary), clBlack);
  lijnen(options_ & goHorzLine, options_ & goVertLine, LeftCol(), TopRow(),
         Rect(h.FixedBoundary, v.FixedBoundary, h.GridBoundary, v.GridBoundary), lijnKleur);
}

void TCustomGrid::TekenCel(int col, int row, const TRect& r, TGridDrawState state, TColor gebiedKleur) {
  TCanvas& c = Canvas();
  if (defaultDrawing_) {
    // The font is set anew for each cell, or the highlight text colour of one cell would carry
    // over into the next.
    c.SetFont(Font());
    c.Brush().Style = bsSolid;
    // The focused cell is highlighted only with goDrawFocusSelected or goRowSelect; otherwise it
    // keeps the block's colour. A selected cell without gdFocused is highlighted whatever the
    // options.
    if ((state & gdSelected) && (!(state & gdFocused) || (options_ & (goDrawFocusSelected | goRowSelect)))) {
      c.Brush().Color = clHighlight;
      c.Font().SetColor(clHighlightText);
    } else {
      c.Brush().Color = gebiedKleur;
    }
    c.FillRect(r);
  }
  // Without defaultDrawing_ no background or font has been prepared for DrawCell. The finishing
  // comes after it, so that edges and focus rectangle lie on top of what it draws.
  DrawCell(col, row, r, state);
  TekenCelAfwerking(r, state);
}

void TCustomGrid::TekenCelAfwerking(const TRect& r, TGridDrawState state) {
  TCanvas& c = Canvas();
  // The light and dark edges lie inside the cell, one pixel wide. Where they share a corner pixel
  // the dark one wins, being drawn second.
  if (defaultDrawing_ && (state & gdFixed) && ctl3D_ && (options_ & (goFixedVertLine | goFixedHorzLine))) {
    c.Brush().Style = bsSolid;
    c.Brush().Color = clBtnHighlight;
    if (options_ & goFixedVertLine) c.FillRect(Rect(r.Left, r.Top, r.Left + 1, r.Bottom));
    if (options_ & goFixedHorzLine) c.FillRect(Rect(r.Left, r.Top, r.Right, r.Top + 1));
    c.Brush().Color = clBtnShadow;
    if (options_ & goFixedVertLine) c.FillRect(Rect(r.Right - 1, r.Top, r.Right, r.Bottom));
    if (options_ & goFixedHorzLine) c.FillRect(Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom));
  }
  // No rectangle when goEditing and goAlwaysShowEditor are both on, nor with goRowSelect, where
  // Paint draws a single one round the whole selection.
  if (defaultDrawing_ && (state & gdFocused) &&
      (options_ & (goEditing | goAlwaysShowEditor)) != (goEditing | goAlwaysShowEditor) && !(options_ & goRowSelect))
    c.DrawFocusRect(r);
}

void TCustomGrid::Paint() {
  TGridDrawInfo info;
  CalcDrawInfo(info);
  TCanvas& c = Canvas();
  TekenRasterLijnen(info);
  TGridRect sel = Selection();
  bool actief = IsActiveControl();
  // Paints the cells of one block from (col0, row0). Each next cell starts past the grid line, so
  // the lines drawn before stay visible: width 64 and line width 1 give cells at 0 to 64 and 65 to
  // 129.
  auto cellen = [&](int col0, int row0, int startX, int startY, int stopX, int stopY, TColor kleur,
                    TGridDrawState basis) {
    int row = row0;
    int top = startY;
    while (top < stopY && row < rowCount_) {
      int col = col0;
      int links = startX;
      int onder = top + info.Vert.GetExtent(row);
      while (links < stopX && col < colCount_) {
        int rechts = links + info.Horz.GetExtent(col);
        if (rechts > links) {
          TGridDrawState s = basis;
          // Without the input focus no cell gets gdFocused, so the current cell is then painted as
          // an ordinary selected one.
          if (actief && row == Row() && col == Col()) s |= gdFocused;
          if (PointInGridRect(col, row, sel)) s |= gdSelected;
          // In editor mode the focused cell is left unpainted.
          if (!(s & gdFocused) || !(options_ & goEditing) || !editorMode_)
            TekenCel(col, row, Rect(links, top, rechts, onder), s, kleur);
        }
        links = rechts + info.Horz.EffectiveLineWidth;
        ++col;
      }
      top = onder + info.Vert.EffectiveLineWidth;
      ++row;
    }
  };
  const auto& h = info.Horz;
  const auto& v = info.Vert;
  cellen(0, 0, 0, 0, h.FixedBoundary, v.FixedBoundary, fixedColor_, gdFixed);
  cellen(LeftCol(), 0, h.FixedBoundary, 0, h.GridBoundary, v.FixedBoundary, fixedColor_, gdFixed);
  cellen(0, TopRow(), 0, v.FixedBoundary, h.FixedBoundary, v.GridBoundary, fixedColor_, gdFixed);
  cellen(LeftCol(), TopRow(), h.FixedBoundary, v.FixedBoundary, h.GridBoundary, v.GridBoundary, Color(), 0);
  if ((options_ & goRowSelect) && defaultDrawing_ && actief) {
    TRect f;
    GridRectToScreenRect(sel, f, false);
    c.DrawFocusRect(f);
  }
  c.Brush().Style = bsSolid;
  c.Brush().Color = KleurBuitenCellen();
  // The right strip ends at the last row and the bottom strip takes the full width, so the two do
  // not overlap. With cells up to (200, 100) in an area of 300 by 150 they are 200 to 300 by 0 to
  // 100, and 0 to 300 by 100 to 150.
  if (h.GridBoundary < h.GridExtent) c.FillRect(Rect(h.GridBoundary, 0, h.GridExtent, v.GridBoundary));
  if (v.GridBoundary < v.GridExtent) c.FillRect(Rect(0, v.GridBoundary, h.GridExtent, v.GridExtent));
  // The line that follows the mouse while a column or row is sized or moved.
  c.Brush().Color = clBlack;
  if (gridState_ == gsColSizing) c.FillRect(Rect(sizingPos_, 0, sizingPos_ + 1, v.GridBoundary));
  if (gridState_ == gsRowSizing) c.FillRect(Rect(0, sizingPos_, h.GridBoundary, sizingPos_ + 1));
  if (gridState_ == gsColMoving || gridState_ == gsRowMoving) {
    // Only the coordinate in the direction of the move matters; LeftCol() or TopRow() merely
    // completes the cell.
    TRect r = CellRect(gridState_ == gsColMoving ? movePos_ : LeftCol(), gridState_ == gsRowMoving ? movePos_ : TopRow());
    if (gridState_ == gsColMoving) {
      // The mark stands on the far side of the target when moving up in index, else on the near
      // side. From column 2 to 4 it is at the right edge of 4, from 2 to 1 at the left edge of 1.
      // It is three pixels wide, centred on that edge.
      int x = movePos_ > moveIndex_ ? r.Right : r.Left;
      c.FillRect(Rect(x - 1, 0, x + 2, v.GridBoundary));
    } else {
      int y = movePos_ > moveIndex_ ? r.Bottom : r.Top;
      c.FillRect(Rect(0, y - 1, h.GridBoundary, y + 2));
    }
  }
}

}  // namespace platform
