// "Importeer inleverschema": whether the filing schedule INLEVER.UB next to
// the client file is filled, and its copy from another folder chosen with
// the folder picker.
#pragma once

#include "controls/KorEtiket.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "framework/KorDlgForm.h"

class TKorHoofdForm;

class TdlgContrInlev : public TKorDlgForm {
 public:
  explicit TdlgContrInlev(platform::TComponent* owner);

  TNewLabel* lblVa_DirectoryNaam = nullptr;
  TKorEtiket* etiUitleg = nullptr;
  TNewLabel* lblInlevSchema = nullptr;
  TKorBitBtn* btnKopieInlev = nullptr;
  TKorBitBtn* bbHelp = nullptr;
  TKorBitBtn* bbSluiten = nullptr;

  void initialiseer(void* data) override;
  // "Leeg", or "Gevuld" when the schedule's first target is not 0.
  void ControleerInleverschema();
  // "Zoek en importeer".
  void btnKopieInlevClick();
  void bbSluitenClick();
  void bbHelpClick();

 protected:
  void BepaalHelpOnderwerp() override;
};

// The dialog modally over the main window (over nothing without one).
void ToonContrInlev(TKorHoofdForm* hoofd);
