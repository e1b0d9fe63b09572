/*
 * Paints a row of sections and turns the left mouse button into either a width drag or a click.
 * Only widths are stored; positions are summed from the left each time, so a changed width shifts
 * every section after it. A press picks the mode: maatSectie_ holds the section being sized,
 * ingedrukt_ the one pressed, and -1 means none. Moves act on the first, and the release ends the
 * mode and may report a click.
 */
#include "platform/HeaderControl.h"

#include <algorithm>

namespace platform {

THeaderControl::THeaderControl(TComponent* owner) : TCustomControl(owner) {
  SetBounds(0, 0, 200, 17);
  VolgMuis(true);
}

int THeaderControl::AddSection(const std::string& tekst, int breedte) {
  THeaderSection s;
  s.Text = tekst;
  s.Width = breedte;
  secties_.push_back(s);
  Invalidate();
  return SectionCount() - 1;
}

void THeaderControl::SetSectionWidth(int i, int breedte) {
  // Widths below MinWidth are raised to it: 5 with a minimum of 20 gives 20. An index outside the
  // list throws from at().
  secties_.at(static_cast<size_t>(i)).Width = std::max(breedte, Section(i).MinWidth);
  Invalidate();
}

void THeaderControl::ChangeScale(int m, int d) {
  // The sections first: what follows the control's resize sees them scaled.
  if (m != d && d != 0)
    for (THeaderSection& s : secties_) {
      s.Width = MulDiv(s.Width, m, d);
      // The minimum scales too, so it keeps its proportion to the width: at 120 / 96 a width of
      // 100 becomes 125 and a minimum of 20 becomes 25.
      s.MinWidth = MulDiv(s.MinWidth, m, d);
    }
  TCustomControl::ChangeScale(m, d);
  Invalidate();
}

void THeaderControl::SetSectionText(int i, const std::string& tekst) {
  secties_.at(static_cast<size_t>(i)).Text = tekst;
  Invalidate();
}

void THeaderControl::SetSectionOwnerDraw(int i, bool aan) {
  secties_.at(static_cast<size_t>(i)).OwnerDraw = aan;
  Invalidate();
}

// No repaint, as Paint does not look at AllowClick.
void THeaderControl::SetSectionAllowClick(int i, bool aan) { secties_.at(static_cast<size_t>(i)).AllowClick = aan; }

int THeaderControl::SectionLeft(int i) const {
  int x = 0;
  // An index past the end gives the total width instead of throwing: widths 50 and 80 give 130 for
  // 2 and for 3.
  for (int k = 0; k < i && k < SectionCount(); ++k) x += secties_[static_cast<size_t>(k)].Width;
  return x;
}

int THeaderControl::SectionAt(int x) const {
  if (x < 0) return -1;
  int links = 0;
  for (int i = 0; i < SectionCount(); ++i) {
    links += secties_[static_cast<size_t>(i)].Width;
    // A section's right edge belongs to the next one: with widths 50 and 80, x = 50 gives 1.
    if (x < links) return i;
  }
  return -1;
}

int THeaderControl::RandBij(int x) const {
  int rand = 0;
  for (int i = 0; i < SectionCount(); ++i) {
    rand += secties_[static_cast<size_t>(i)].Width;
    // Where two edges are in reach the left one wins: edges at 50 and 54 give section 0 for x =
    // 52.
    if (x >= rand - 3 && x <= rand + 3) return i;
  }
  return -1;
}

void THeaderControl::Paint() {
  TCanvas& c = Canvas();
  const int h = Height();
  for (int i = 0; i < SectionCount(); ++i) {
    TRect r{SectionLeft(i), 0, SectionRight(i), h};
    // Without a handler an owner-drawn section falls back to the standard drawing.
    if (Section(i).OwnerDraw && OnDrawSection) {
      OnDrawSection(this, i, r, i == ingedrukt_);
      continue;
    }
    c.Brush().Color = clBtnFace;
    c.FillRect(r);
    c.Font() = Font();
    c.TextOut(r.Left + 4, 2, Section(i).Text);
    c.Pen().Color = clBtnShadow;
    c.MoveTo(r.Right - 1, 0);
    c.LineTo(r.Right - 1, h);
  }
  int eind = SectionCount() > 0 ? SectionRight(SectionCount() - 1) : 0;
  if (eind < Width()) {
    c.Brush().Color = clBtnFace;
    c.FillRect(TRect{eind, 0, Width(), h});
  }
}

void THeaderControl::MouseDown(TMouseButton knop, TShiftState shift, int x, int y) {
  TCustomControl::MouseDown(knop, shift, x, y);
  if (knop != mbLeft) return;
  // Edges are tested before sections, so a press near an edge sizes and does not click.
  maatSectie_ = RandBij(x);
  if (maatSectie_ >= 0) {
    maatBegin_ = x;
    maatBreedte_ = Section(maatSectie_).Width;
    return;
  }
  ingedrukt_ = SectionAt(x);
  if (ingedrukt_ >= 0 && !Section(ingedrukt_).AllowClick) ingedrukt_ = -1;
  Invalidate();
}

void THeaderControl::MouseMove(TShiftState shift, int x, int y) {
  if (maatSectie_ >= 0) {
    // Counted from the start of the drag, not from the last move, so stopping at the minimum
    // builds up no error. Width 50 pressed at x = 100 becomes 80 at x = 130.
    int breedte = std::max(maatBreedte_ + x - maatBegin_, Section(maatSectie_).MinWidth);
    if (breedte != Section(maatSectie_).Width) {
      secties_[static_cast<size_t>(maatSectie_)].Width = breedte;
      Invalidate();
      if (OnSectionResize) OnSectionResize(this, maatSectie_);
    }
  } else {
    SetCursor(RandBij(x) >= 0 ? crHSplit : crDefault);
  }
  TCustomControl::MouseMove(shift, x, y);
}

void THeaderControl::MouseUp(TMouseButton knop, TShiftState shift, int x, int y) {
  if (knop == mbLeft) {
    if (maatSectie_ >= 0) {
      maatSectie_ = -1;
    } else if (ingedrukt_ >= 0) {
      int sectie = ingedrukt_;
      // Cleared before the handler runs, so that it finds the control no longer pressed.
      ingedrukt_ = -1;
      Invalidate();
      if (SectionAt(x) == sectie && y >= 0 && y < Height() && OnSectionClick) OnSectionClick(this, sectie);
    }
  }
  TCustomControl::MouseUp(knop, shift, x, y);
}

}  // namespace platform
