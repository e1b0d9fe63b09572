// The window of the status recompute: Start runs the pass over all client
// records (store/clientfile/StatusHerberekening.h) inside the click, Stop asks
// the running pass to end before its next row.
#pragma once
#include <cstdint>

#include "controls/KorEtiket.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"

// A pass is running; it decides what the start/stop button does.
extern bool HerberekenLoopt;

class TfrmZendraMagHerberek : public platform::TForm {
 public:
  explicit TfrmZendraMagHerberek(platform::TComponent* owner);

  TNewLabel* lblAantHerBerek = nullptr;
  platform::TProgressBar* Gauge1 = nullptr;
  TKorEtiket* etiToeli = nullptr;
  TKorBitBtn* bbSluiten = nullptr;
  TKorBitBtn* bbStartStop = nullptr;

  int32_t AantalGewijzigdeVelden = 0;
  bool StopGevraagd = false;

  void FormActivate();
  void bbStartStopClick();
  // The pass; the window is idle again afterwards, also after an error,
  // which then goes on to the caller.
  void HerberekenAlleRecords();

 private:
  void ZetKnop(bool loopt);
};
