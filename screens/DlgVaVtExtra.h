// "Voorlopige aangifte/voorlopige teruggave" with two pages: the received
// periodic benefits and the expenses for income provisions of the current
// client Kad, behind the "=" buttons of their totals on the VA IB screen.
// Every change runs the VA computation.
#pragma once
#include <cstdint>

#include "controls/CalcLabel.h"
#include "controls/KolomGrid.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "framework/KorDlgForm.h"
#include "platform/StdCtrls.h"

class TdlgVaVtExtra : public TKorDlgForm {
 public:
  explicit TdlgVaVtExtra(platform::TComponent* owner);

  int32_t Pagina() const { return pagina_; }

  TNewLabel* lblNaam = nullptr;
  TKorBitBtn* bbSluiten = nullptr;
  platform::TPanel* pgPeriodiekeUitkeringen = nullptr;
  platform::TPanel* pgLijfEnInkVoorz = nullptr;

  TKolomGrid* kgPU = nullptr;
  TCalcLabel* clPUSubTotaal = nullptr;
  TKolomGrid* kgPUKosten = nullptr;
  TCalcLabel* clTotaalPU = nullptr;
  TKolomGrid* kgUitgavenInkVz = nullptr;
  TCalcLabel* clTotaalUitgavenInkV = nullptr;

  void initialiseer(void* data) override;
  void VulVarList() override;
  void Bereken() override;

 protected:
  void NaLaden() override;

 private:
  int32_t pagina_ = -1;
};
