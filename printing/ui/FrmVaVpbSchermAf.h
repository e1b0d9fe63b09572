// The preview of the VA corporate-tax estimate form of the current client.
#pragma once
#include "printing/ui/FrmSchermPrtStrList.h"

class TfrmVaVpbSchermAf : public TfrmSchermPrtStrList {
 public:
  explicit TfrmVaVpbSchermAf(platform::TComponent* owner) : TfrmSchermPrtStrList(owner) {}
  // Runs the form of Kad once in list mode on the screen.
  TfrmSchermPrtStrList* VulVoorbeeld() override;
};
