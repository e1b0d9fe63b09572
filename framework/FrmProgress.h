// The progress window "Melding": a bar of 0 .. 100 set by its owner, the
// percentage, and the used and estimated time, renewed every 100 ms from the
// platform's clock (which tests set).
#pragma once
#include "framework/VoortgangsTijd.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/Timer.h"

class TfrmProgress : public platform::TForm {
 public:
  explicit TfrmProgress(platform::TComponent* owner);
  platform::TLabel* lblPerc = nullptr;
  platform::TProgressBar* ProgressBar1 = nullptr;
  platform::TLabel* lblVoortgang = nullptr;
  platform::TTimer* Timer1 = nullptr;
  // One timer tick.
  void Tik();

 protected:
  void DoShow() override;
  void DoHide() override;

 private:
  TVoortgangsSchatting schatting_;
};
