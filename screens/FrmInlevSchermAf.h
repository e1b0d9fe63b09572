// The screen preview of the filing schedule: the schedule printout in
// landscape, printed into the preview's page list when it is shown.
#pragma once
#include "printing/ui/FrmSchermPrtStrList.h"

class TfrmInlevSchermAf : public TfrmSchermPrtStrList {
 public:
  explicit TfrmInlevSchermAf(platform::TComponent* owner) : TfrmSchermPrtStrList(owner) {}
  TfrmSchermPrtStrList* VulVoorbeeld() override;
};
