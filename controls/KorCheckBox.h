// The system's check box: bound to a one-character text ("j" when checked) or
// an integer (1 or 0) through the binding list, answering the form-wide
// read-only switch, and moving the focus with Enter and the arrow keys.
#pragma once
#include <cstdint>

#include "framework/GebondenControls.h"
#include "platform/StdCtrls.h"

class TKorCheckBox : public platform::TCustomCheckBox, public IGebondenControl, public IAlleenLezenControl {
 public:
  explicit TKorCheckBox(platform::TComponent* owner);

  // Bound control.
  platform::TControl& AlsControl() override { return *this; }
  TKoppelSoort KoppelSoort() const override { return TKoppelSoort::CheckBox; }
  // Kinds 0 and 1: checked for exactly "j"; kind 9: checked for an integer
  // other than 0; other kinds leave the state. The kind is remembered.
  void SetWaarde(const TWaardeRec& waarde) override;
  // The remembered kind: "j" or empty for 0 and 1, 1 or 0 for 9.
  void GetWaarde(TWaardeRec& waarde) override;
  int32_t ItemNr() const override { return itemNr_; }
  void SetItemNr(int32_t n) override { itemNr_ = n; }

  // Ignored while the read-only switch is on; otherwise the screen's wish.
  void SetEnabled(bool aan) override;
  void ZetAlleenLezen(bool aan) override;
  bool AlleenLezen() const { return alleenLezen_; }
  bool NegeerAlleenLezen() const { return negeer_; }
  void SetNegeerAlleenLezen(bool aan);
  bool StaatOpKorVlak() const { return opVlak_; }
  // On a coloured rectangle the box takes the scheme's rectangle colour.
  void SetStaatOpKorVlak(bool aan);

  void WndProc(platform::TMessage& bericht) override;

 protected:
  // The user's toggle, reported to the binding list.
  void Toggle() override;
  void DoEnter() override;
  void DoExit() override;
  void KeyPress(char& key) override;
  void KeyDown(uint16_t& key, platform::TShiftState shift) override;

 private:
  // A state the user chose by a key, reported like a toggle.
  void ZetDoorGebruiker(bool aan);
  int32_t itemNr_ = 0;
  TvalType soort_ = val1KarStr;
  bool eigenEnabled_ = true;
  bool alleenLezen_ = false;
  bool opVlak_ = false;
  bool negeer_ = false;
};
