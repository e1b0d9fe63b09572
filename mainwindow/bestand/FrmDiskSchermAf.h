// The screen preview of the extension send dialogs: the report of the last
// run, printed into the preview's page list when it is shown.
#pragma once
#include <functional>

#include "printing/ui/FrmSchermPrtStrList.h"

class TfrmDiskSchermAf : public TfrmSchermPrtStrList {
 public:
  explicit TfrmDiskSchermAf(platform::TComponent* owner) : TfrmSchermPrtStrList(owner) {}

  // The print routine of the report; set before the form is shown.
  std::function<void()> Rapport;

  // The print settings read, output kind screen, the report, then the pages of the base.
  TfrmSchermPrtStrList* VulVoorbeeld() override;
};

class TKorDlgForm;
// The preview of `rapport` as a modal child of the dialog; released when it closes.
void ToonUitstelVoorbeeld(TKorDlgForm& dialoog, std::function<void()> rapport);
