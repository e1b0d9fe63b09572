// "Zoek in de klantenlijst": what to look for (row number, BSN part or
// surname part, ZoekWat) and the text (ZoekTekst); both are remembered
// between searches. ZoekGeannuleerd tells the caller not to search.
#pragma once

#include "controls/KolomGrid.h"
#include "controls/KorKnoppen.h"
#include "controls/KorRadioGroup.h"
#include "framework/KorDlgForm.h"
#include "platform/core/ShortString.h"

class TfrmZoekInKLijst : public TKorDlgForm {
 public:
  explicit TfrmZoekInKLijst(platform::TComponent* owner);

  TKorRadioGroup* ergZoekWat = nullptr;
  TKolomGrid* kgZoekTekst = nullptr;
  TKorBitBtn* bbZoeken = nullptr;
  TKorBitBtn* bbAnnuleren = nullptr;

  void VulVarList() override;
  // Closes; an empty text counts as cancelled.
  void bbZoekenClick();

 protected:
  void initialiseer(void* data) override;
  // Every other way out (Annuleren, Esc, the window's close) is a cancel.
  bool CloseQuery() override;

 private:
  platform::ShortString<15> tekst_;
  bool gezocht_ = false;
};
