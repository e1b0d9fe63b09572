// The preview of the extension-date check: the report of the open check
// dialog (its owner) in the line-report preview.
#pragma once
#include "printing/ui/FrmSchermPrtStrList.h"

class TfrmChkUitSchermAf : public TfrmSchermPrtStrList {
 public:
  explicit TfrmChkUitSchermAf(platform::TComponent* owner) : TfrmSchermPrtStrList(owner) {}
  TfrmSchermPrtStrList* VulVoorbeeld() override;
};
