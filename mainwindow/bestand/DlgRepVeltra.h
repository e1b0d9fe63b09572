// "Speciale aanpassingen": the client numbers taken once more from last
// year's client file, and the return send dates repaired from the sending
// module's status lists (mainwindow/core/RepVeltra.h), with their results.
#pragma once

#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "framework/KorDlgForm.h"
#include "platform/ComCtrls.h"
#include "platform/StdCtrls.h"
#include "platform/core/StringList.h"

class TKorHoofdForm;

class TdlgRepVeltra : public TKorDlgForm {
 public:
  explicit TdlgRepVeltra(platform::TComponent* owner);

  TNewLabel* lblDirVorigJaar = nullptr;
  TNewLabel* lblDirDitJaar = nullptr;
  platform::TGroupBox* gbKlantNrs = nullptr;
  TNewLabel* lblAantGedaan = nullptr;
  TNewLabel* lblMislukt = nullptr;
  TKorBitBtn* btnKlantNrsOverhalen = nullptr;
  TKorBitBtn* btnToonMislukt = nullptr;
  platform::TGroupBox* gbVerzendData = nullptr;
  TKorBitBtn* btnVerzDatLeegMaken = nullptr;
  platform::TProgressBar* pbVoortgang = nullptr;
  TKorBitBtn* bbSluiten = nullptr;

  // The failure lines of "Overnemen" and the lines of the date repair.
  platform::TStringList Resultaten;

  void initialiseer(void* data) override;
  // "Overnemen".
  void btnKlantNrsOverhalenClick();
  // "Toon oorzaak".
  void btnToonMisluktClick();
  // "repareren".
  void btnVerzDatLeegMakenClick();

 protected:
  void DoClose(platform::TCloseAction& actie) override;
};

// The dialog modally over the main window (over nothing without one).
void ToonRepVeltra(TKorHoofdForm* hoofd);
