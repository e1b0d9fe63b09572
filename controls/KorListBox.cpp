/*
 * Passes page keys to the parent and turns Enter into a double click. Both halves of a page key,
 * down and up, are forwarded, so the parent sees a complete key press.
 */
#include "controls/KorListBox.h"

#include "controls/KorFocus.h"

using namespace platform;

namespace {
bool IsPaginaToets(uint16_t key) { return key == VK_PRIOR || key == VK_NEXT; }
}  // namespace

void TKorListBox::SetFocus() {
  TListBox::SetFocus();
  if (ItemIndex() < 0 && Count() > 0) SetItemIndex(0);
}

void TKorListBox::DoEnter() {
  MeldFocusAanHost(this);
  TListBox::DoEnter();
}

void TKorListBox::KeyDown(uint16_t& key, TShiftState shift) {
  if (IsPaginaToets(key) && Parent()) {
    Parent()->Perform(WM_KEYDOWN, key, shift);
    // Zero marks the key as handled; without a parent the list handles page keys itself.
    key = 0;
    return;
  }
  if (key == VK_RETURN) {
    DblClick();
    key = 0;
    return;
  }
  TListBox::KeyDown(key, shift);
}

void TKorListBox::KeyUp(uint16_t& key, TShiftState shift) {
  if (IsPaginaToets(key) && Parent()) {
    Parent()->Perform(WM_KEYUP, key, shift);
    key = 0;
    return;
  }
  TListBox::KeyUp(key, shift);
}
