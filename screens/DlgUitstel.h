// The dialog "Uitstelregeling belastingconsulenten": the four motivation lines
// of an additional extension request, placed left of and above the point the
// screen gives.
#pragma once
#include <cstdint>

#include "controls/KolomGrid.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorNb.h"
#include "framework/KorDlgForm.h"

// The data of initialiseer: the page to show, the left edge and the bottom
// edge in screen coordinates.
struct TDlgUitstelGegevens {
  int32_t Pagina = 0;
  int32_t Links = 0;
  int32_t Onder = 0;
};

class TdlgUitstel : public TKorDlgForm {
 public:
  explicit TdlgUitstel(platform::TComponent* owner);

  TKorNb* nbUitstelSpecialiteiten = nullptr;
  TNewLabel *LKop = nullptr, *LInfo = nullptr, *lblNaam = nullptr;
  TKolomGrid* kgMotivering = nullptr;
  TKorBitBtn* bbSluiten = nullptr;

  void initialiseer(void* data) override;
  void VulVarList() override;
  // The designed position stays (not centred on the screen).
  void FormCreate() { Position = platform::poDesigned; }

 protected:
  void NaLaden() override {
    TKorDlgForm::NaLaden();
    FormCreate();
  }
};
