/*
 * Lays tabs out from left to right, draws them and turns a click into a change of the selected
 * index. Paint and TabAt both start at x = 4 and add up Breedte, so what is drawn and what is hit
 * agree as long as they change together.
 */
#include "platform/Tabs.h"

#include <algorithm>

namespace platform {

TTabSet::TTabSet(TComponent* owner)
    : TCustomControl(owner), tabs_([this](TStrings::Wijziging, int) {
        // Removing tabs can leave the index past the end; it then moves to the last tab, or to -1
        // when none remain, without asking OnChange.
        if (index_ >= tabs_.Count()) index_ = tabs_.Count() - 1;
        Invalidate();
      }) {
  SetColor(clBtnFace);
  SetBounds(0, 0, 185, 21);
}

void TTabSet::SetTabIndex(int index) {
  if (index < -1 || index >= tabs_.Count() || index == index_) return;
  bool toestaan = true;
  if (OnChange && index >= 0) OnChange(this, index, toestaan);
  if (!toestaan) return;
  index_ = index;
  Invalidate();
}

int TTabSet::Breedte(int index) const {
  // Five characters give 5 * 7 + 16 = 51 pixels; one character would give 23 and gets 40.
  return std::max(40, static_cast<int>(tabs_[index].size()) * 7 + 16);
}

int TTabSet::TabAt(int x, int y) const {
  if (y < 0 || y >= Height()) return -1;
  int links = 4;
  for (int i = 0; i < tabs_.Count(); ++i) {
    const int b = Breedte(i);
    if (x >= links && x < links + b) return i;
    links += b;
  }
  return -1;
}

void TTabSet::Paint() {
  TCanvas& c = Canvas();
  int links = 4;
  for (int i = 0; i < tabs_.Count(); ++i) {
    const int b = Breedte(i);
    c.Brush().Color = i == index_ ? SelectedColor : UnselectedColor;
    c.Brush().Style = bsSolid;
    c.Pen().Color = clBtnShadow;
    c.Rectangle(links, 0, links + b, Height() - 2);
    c.TextOut(links + 8, 3, tabs_[i]);
    links += b;
  }
}

void TTabSet::MouseDown(TMouseButton knop, TShiftState shift, int x, int y) {
  TCustomControl::MouseDown(knop, shift, x, y);
  if (knop != mbLeft) return;
  const int tab = TabAt(x, y);
  if (tab >= 0) SetTabIndex(tab);
}

}  // namespace platform
