// The screen preview of the list dialog's jobs: the client list and the
// labels are printed into the preview's page list when it is shown.
#pragma once
#include <functional>

#include "printing/ui/FrmSchermPrtStrList.h"

class TfrmLijstSchermAf : public TfrmSchermPrtStrList {
 public:
  explicit TfrmLijstSchermAf(platform::TComponent* owner) : TfrmSchermPrtStrList(owner) {}

  // The dialog's job of its list kind; set before the form is shown.
  std::function<void()> VoerLijstSoortUit;
  // Printing from the preview goes landscape.
  bool Liggend = false;

  // The print orientation, the job, then the pages of the base.
  TfrmSchermPrtStrList* VulVoorbeeld() override;
};
