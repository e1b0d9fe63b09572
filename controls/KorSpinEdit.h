// The system's spin edit: an emptied text takes the minimum, Enter and the
// arrow keys move the focus as in the data-entry screens, Left and Right step.
#pragma once
#include "platform/Spin.h"

class TKorSpinEdit : public platform::TSpinEdit {
 public:
  explicit TKorSpinEdit(platform::TComponent* owner) : platform::TSpinEdit(owner) {}

 protected:
  // An empty text, or equal MinValue and MaxValue, set the value to MinValue.
  void Change() override;
  void KeyDown(uint16_t& key, platform::TShiftState shift) override;
};
