// The preview of the van declaration's printout of the current client.
#pragma once
#include "printing/ui/FrmSchermPrtStrList.h"

class TfrmUzgbSchermAf : public TfrmSchermPrtStrList {
 public:
  explicit TfrmUzgbSchermAf(platform::TComponent* owner) : TfrmSchermPrtStrList(owner) {}
  // Runs the printout of Kad once on a fresh screen page list.
  TfrmSchermPrtStrList* VulVoorbeeld() override;
};
