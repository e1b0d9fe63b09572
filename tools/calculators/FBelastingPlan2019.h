// The tax-plan calculator's dialog, "Belastingplan 2019 / 2020": the current
// client's box-1 figures, which the user may change, and for 2019 to 2023
// the taxable income, tax and premiums, rate adjustment and the tax after it.
// It writes nothing to the client and leaves its modified state as it was.
#pragma once
#include <array>

#include "framework/KorDlgForm.h"

class TKolomGrid;
class TCalcLabel;
class TKorPanel;
class TKorSpeedButton;
class TNewLabel;

class TfBelastingPlan2019 : public TKorDlgForm {
 public:
  explicit TfBelastingPlan2019(platform::TComponent* owner);

  TKolomGrid *kgInkomenbox1, *kgWOZwaarde, *kgEwf, *kgHypotheekrente, *kgPersoonsgebondenAftrek;
  // Per year 2019 .. 2023 (clInkomenBox119 .. clInkomenBox123 and so on).
  std::array<TCalcLabel*, 5> clInkomenBox1{}, clBelastingBox1Puur{}, clTariefsaanpassing{},
      clBelastingNaAanpassing{};
  TKorPanel* pnlKnop;
  TKorSpeedButton* spbTerug;

  void initialiseer(void* data) override;
  void VulVarList() override;
  void Bereken() override;

  // The colour-scheme letter the dialog takes its colours from: the main
  // window's when the owner is the main window, the owner's owner's when the
  // owner is a dialog; ' ' when there is none.
  char SchemaLetter() const;
  // The modified flag as it was when the dialog was shown.
  bool BewaardGewijzigd() const { return bewaardGewijzigd_; }

 protected:
  void DoShow() override;
  void DoHide() override;

 private:
  bool bewaardGewijzigd_ = false;
};

// The form and panel colours of a scheme letter; false (colours unchanged)
// for a letter without them.
bool BelastingplanKleuren(char letter, platform::TColor& form, platform::TColor& paneel);

// The VA income-tax screen's button: the dialog modally over the main window,
// else over the owner.
void ToonBelastingplan(platform::TComponent* eigenaar);
