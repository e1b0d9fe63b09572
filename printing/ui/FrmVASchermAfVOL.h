// The preview of the full VA income-tax printout of the current client.
#pragma once
#include "printing/ui/FrmSchermPrtStrList.h"

class TfrmVASchermAfVOL : public TfrmSchermPrtStrList {
 public:
  explicit TfrmVASchermAfVOL(platform::TComponent* owner) : TfrmSchermPrtStrList(owner) {}
  // Runs the printout of Kad once in list mode on the screen, not as the send report.
  TfrmSchermPrtStrList* VulVoorbeeld() override;
};
