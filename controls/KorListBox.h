// The system's list box: page keys go to its parent (page navigation keeps
// working over a list), Enter acts as a double click, and taking the focus
// chooses the first item when none is chosen.
#pragma once
#include "platform/StdCtrls.h"

class TKorListBox : public platform::TListBox {
 public:
  explicit TKorListBox(platform::TComponent* owner) : platform::TListBox(owner) {}
  void SetFocus() override;

 protected:
  void DoEnter() override;
  void KeyDown(uint16_t& key, platform::TShiftState shift) override;
  void KeyUp(uint16_t& key, platform::TShiftState shift) override;
};
