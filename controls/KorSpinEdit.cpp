/*
 * Turns Enter, Down and Up into focus moves and puts an emptied field back at its minimum value.
 */
#include "controls/KorSpinEdit.h"

#include "controls/KorFocus.h"

using namespace platform;

void TKorSpinEdit::Change() {
  if (Text().empty() || MinValue() == MaxValue()) SetValue(MinValue());
  TSpinEdit::Change();
}

void TKorSpinEdit::KeyDown(uint16_t& key, TShiftState shift) {
  switch (key) {
    case VK_RETURN:
    case VK_DOWN:
      VerlaatControl(this, FocusVooruit);
      // Zero marks the key as handled; the return keeps it from TSpinEdit.
      key = 0;
      return;
    case VK_UP:
      VerlaatControl(this, FocusAchteruit);
      key = 0;
      return;
    case VK_LEFT: DownClick(); break;
    case VK_RIGHT: UpClick(); break;
    default: break;
  }
  TSpinEdit::KeyDown(key, shift);
}
