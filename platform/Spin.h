// The spin edit: an edit for a whole number with up and down buttons. With
// MinValue and MaxValue equal the value has no limits; otherwise it is kept
// within them.
#pragma once
#include <cstdint>

#include "platform/StdCtrls.h"

class QToolButton;

namespace platform {

class TSpinEdit : public TCustomEdit {
 public:
  explicit TSpinEdit(TComponent* owner);
  // The number in the text; MinValue when the text is no number.
  int32_t Value() const;
  void SetValue(int32_t v);
  int32_t MinValue() const { return min_; }
  void SetMinValue(int32_t v);
  int32_t MaxValue() const { return max_; }
  void SetMaxValue(int32_t v);
  int32_t Increment = 1;
  bool EditorEnabled = true;

  // The buttons: a step up or down (a beep when the edit is read-only).
  virtual void UpClick();
  virtual void DownClick();

 protected:
  int32_t CheckValue(int32_t v) const;
  // Digits, "+", "-" and the decimal comma; other characters beep.
  void KeyPress(char& key) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void Resize() override;

 private:
  QToolButton* op_ = nullptr;
  QToolButton* neer_ = nullptr;
  int32_t min_ = 0, max_ = 0;
};

}  // namespace platform
