// The system's memo: bound to a text through the binding list; leaving it
// with a changed text reports the change.
#pragma once
#include <cstdint>
#include <string>

#include "framework/GebondenControls.h"
#include "platform/StdCtrls.h"

class TKorMemo : public platform::TMemo, public IGebondenControl {
 public:
  explicit TKorMemo(platform::TComponent* owner) : platform::TMemo(owner) {}

  platform::TControl& AlsControl() override { return *this; }
  TKoppelSoort KoppelSoort() const override { return TKoppelSoort::Memo; }
  // The text; it is remembered as the text last shown.
  void SetWaarde(const TWaardeRec& waarde) override;
  // Kind 2 and the text cut to 255 characters.
  void GetWaarde(TWaardeRec& waarde) override;
  int32_t ItemNr() const override { return itemNr_; }
  void SetItemNr(int32_t n) override { itemNr_ = n; }
  // A text that differs from the remembered one is reported and remembered.
  void VerwerkVerlaten() override;

 protected:
  void DoEnter() override;
  void DoExit() override;

 private:
  int32_t itemNr_ = 0;
  std::string onthouden_;
};
