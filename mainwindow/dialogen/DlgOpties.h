// "Opties": the reference date for counts of this run ("Datum tbv tellingen",
// not saved), the number of warning days (saved as "AantWrschDagen" after a
// change) and where the help file lies.
#pragma once

#include "controls/KolomGrid.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "framework/KorDlgForm.h"
#include "platform/StdCtrls.h"

class TKorHoofdForm;

class TdlgOpties : public TKorDlgForm {
 public:
  explicit TdlgOpties(platform::TComponent* owner);

  TKolomGrid* kgDatumTbvTellingen = nullptr;
  TKolomGrid* kgAantDagWaarsch = nullptr;
  TNewLabel* lblHelpBestand = nullptr;
  platform::TCheckBox* cbxWilEersteRij = nullptr;
  platform::TCheckBox* cbxMeldjaarRecs = nullptr;
  platform::TCheckBox* cbxAutoFilter = nullptr;
  TKorBitBtn* btnAutoFilterWachtwoord = nullptr;
  TNewLabel* lblAutoFilterWachtwoord = nullptr;
  TNewLabel* lblKopTekstBestanden = nullptr;
  TNewLabel* lblTekstBestanden = nullptr;
  TKorSpeedButton* sbTekstBestanden = nullptr;
  TNewLabel* lblKopCentraalIni = nullptr;
  TNewLabel* lblCentraalIni = nullptr;
  TNewLabel* lblKopMigratieServer = nullptr;
  TNewLabel* lblMigratieServer = nullptr;
  TKorBitBtn* bbHelp = nullptr;
  TKorBitBtn* bbSluiten = nullptr;

  void initialiseer(void* data) override;
  void VulVarList() override;
  void cbxWilEersteRijClick();
  void cbxMeldjaarRecsClick();

 protected:
  void Bereken() override;
  void BepaalHelpOnderwerp() override;
};

// The dialog modally over the main window (over nothing without one).
void ToonOpties(TKorHoofdForm* hoofd);
