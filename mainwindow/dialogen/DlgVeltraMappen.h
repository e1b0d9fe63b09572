// The storage-folder dialog: the folder of the client file and the folder of
// its index, each chosen anew with the folder picker and stored in the
// program's settings on OK.
#pragma once

#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "framework/KorDlgForm.h"

class TdlgVeltraMappen : public TKorDlgForm {
 public:
  explicit TdlgVeltraMappen(platform::TComponent* owner);

  TNewLabel* lblKopUitstelbestand = nullptr;
  TNewLabel* lblDirUitstel = nullptr;
  TKorSpeedButton* sbUitstelBestand = nullptr;
  TNewLabel* blbKopIndexBestand = nullptr;
  TNewLabel* lblDirIndex = nullptr;
  TKorSpeedButton* sbIndexBestand = nullptr;
  TKorBitBtn* bbSluiten = nullptr;

  void initialiseer(void* data) override;
  void sbUitstelBestandClick();
  void sbIndexBestandClick();
};
