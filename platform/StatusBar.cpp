/*
 * Paints text panels side by side from the left, each closed by a shadow line on its right.
 */
#include "platform/StatusBar.h"

#include "platform/Graphics.h"

namespace platform {

TStatusBar::TStatusBar(TComponent* owner) : TCustomControl(owner) {
  SetColor(clBtnFace);
  SetBounds(0, 0, 200, 19);
  SetAlign(alBottom);
}

// Repaints by itself, which a write through Panels() does not.
void TStatusBar::SetPanelText(int index, const std::string& tekst) {
  if (index < 0 || index >= static_cast<int>(panels_.size())) return;
  panels_[static_cast<size_t>(index)].Text = tekst;
  Invalidate();
}

void TStatusBar::Paint() {
  TCanvas& c = Canvas();
  int x = 0;
  c.Pen().Color = clBtnShadow;
  for (const TStatusPanel& p : panels_) {
    // Widths 50 and 80 put the lines at x 49 and 129.
    c.MoveTo(x + p.Width - 1, 2);
    c.LineTo(x + p.Width - 1, Height() - 2);
    c.TextOut(x + 3, 3, p.Text);
    x += p.Width;
  }
}

}  // namespace platform
