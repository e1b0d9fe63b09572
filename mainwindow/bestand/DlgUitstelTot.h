// The dialog "Datum Uitstel tot (voor eigen gebruik)": which extension-until
// date the conversion and the imports give the clients they create, the date
// with the consultants' extension or the statutory dates without. Windowing
// code: the only unit of the import that shows a window.
#pragma once
#include <cstdint>

#include "controls/KorEtiket.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorRadioGroup.h"
#include "framework/KorDlgForm.h"

class TdlgUitstelTot : public TKorDlgForm {
 public:
  explicit TdlgUitstelTot(platform::TComponent* owner);

  // Item 0 the date with extension, 1 the dates without (UitstelDatumKeuze).
  TKorRadioGroup* rgUitstelDatumPerBiljet = nullptr;
  TKorEtiket* lblUitleg = nullptr;
  TNewLabel* lblLetOp = nullptr;
  TKorBitBtn* bbOK = nullptr;
  TKorBitBtn* btnAnnuleren = nullptr;
  TKorBitBtn* bbHelp = nullptr;

  // Keeps the chosen item in UitstelDatumKeuze; the dialog closes with OK.
  void bbOKClick();
  // Opens the help topic "Uitstel_tot".
  void bbHelpClick();
  // F1 opens the help topic.
  void FormKeyDown(uint16_t& key, platform::TShiftState shift);

 protected:
  // The current choice is selected at the first showing.
  void initialiseer(void* data) override;
  // The form's own keys before the dialog base's, so that F1 opens the topic once.
  void KeyDown(uint16_t& key, platform::TShiftState shift) override;
  // Help from the base (F1 of a dialog) opens the same topic.
  void ToonHelp() override;
};
