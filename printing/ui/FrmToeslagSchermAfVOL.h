// The preview of the full allowance printout of the current client.
#pragma once
#include "printing/ui/FrmSchermPrtStrList.h"

class TfrmToeslagSchermAfVOL : public TfrmSchermPrtStrList {
 public:
  explicit TfrmToeslagSchermAfVOL(platform::TComponent* owner) : TfrmSchermPrtStrList(owner) {}
  // Runs the printout of Kad once in list mode on the screen.
  TfrmSchermPrtStrList* VulVoorbeeld() override;
};
