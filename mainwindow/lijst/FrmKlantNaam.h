// The dialog "Klant toevoegen": the type of the new client and its name.
#pragma once
#include <string>

#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorRadioGroup.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TfrmKlantNaam : public platform::TForm {
 public:
  explicit TfrmKlantNaam(platform::TComponent* owner);

  // "Particulier", "DGA", "Ondernemer (met winst)", "Vennootschap"; p, d, o, v choose them.
  TKorRadioGroup* ergTypeKlant = nullptr;
  TNewLabel* lblNaam = nullptr;
  platform::TEdit* edKlantNaam = nullptr;
  TKorBitBtn* bbOk = nullptr;
  TKorBitBtn* bbCancel = nullptr;

  // "p", "d", "o" or "v" in item order; empty when no item is chosen.
  std::string GeefTypeKlant() const;
  std::string GeefKlantNaam() const { return edKlantNaam->Text(); }
  // "Bedrijfsnaam" for a company, else "Achternaam".
  void TypeGewijzigd();
  // Closes with mrOk only with a type and a name; else the error and the focus.
  void bbOkClick();
};
