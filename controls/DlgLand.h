// The country dialog of the column grid: a list of countries as radio buttons,
// of which the chosen one's three-letter code goes into the cell.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/LandRegel.h"
#include "platform/Forms.h"
#include "platform/RadioGroup.h"
#include "platform/ScrollingWinControl.h"
#include "platform/StdCtrls.h"

class TdlgLand : public platform::TForm {
 public:
  explicit TdlgLand(platform::TComponent* owner);

  platform::TLabel* Zoek = nullptr;
  platform::TScrollBox* Lijst = nullptr;
  platform::TRadioGroup* rgLand = nullptr;
  platform::TButton* Ok = nullptr;
  platform::TButton* Annuleren = nullptr;

  // Fills the list of the kind through the controls' hook LandenlijstVuller
  // (no list while it is empty) and sizes the form.
  void ZetLijst(uint8_t soort);
  // Selects the first entry with exactly this code; item 95 (or the last)
  // when none has it.
  void ZoekCode(const std::string& code);
  // The code of the selected entry; an error "Landenlijst niet geset" before
  // a list was set.
  std::string GeefCode() const;
  const std::vector<TLandRegel>& Landen() const { return landen_; }
  uint8_t Soort() const { return soort_; }
  // The vertical scroll bar is needed for the list.
  bool ScrollBalkNodig() const { return scrollBalk_; }

 private:
  void ToetsTeken(char& key);
  void Schik();
  uint8_t soort_ = 0;
  int ontwerpBreedte_ = 678;
  std::vector<TLandRegel> landen_;
  bool scrollBalk_ = false;
  int groepBreedte_ = 0;
};
