// "Belastingkantoren": the 96 tax offices of the office table in a grid,
// sorted on the header section clicked, and printed in landscape.
#pragma once
#include <string>

#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "framework/KorDlgForm.h"
#include "platform/HeaderControl.h"
#include "platform/StringGrid.h"

class TKorHoofdForm;

class TdlgAlleInspecties : public TKorDlgForm {
 public:
  explicit TdlgAlleInspecties(platform::TComponent* owner);

  platform::THeaderControl* hcHeader = nullptr;
  platform::TStringGrid* sgBelKantoren = nullptr;
  TNewLabel* lblAantal = nullptr;
  TNewLabel* lblHoeveelRegels = nullptr;
  TNewLabel* NewLabel1 = nullptr;
  TKorBitBtn* btnAfdrukken = nullptr;
  TKorBitBtn* bbSluiten = nullptr;

  void initialiseer(void* data) override;
  void hcHeaderSectionClick(int sectie);
  void hcHeaderSectionResize(int sectie);
  void btnAfdrukkenClick();
  void Escape() override;
};

// The overview modally over the main window (over nothing without one).
void ToonAlleInspecties(TKorHoofdForm* hoofd);
