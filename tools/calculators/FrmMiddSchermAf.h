// The averaging report's preview: the line-report preview filled by one run
// of the report in list mode.
#pragma once
#include "printing/ui/FrmSchermPrtStrList.h"

class TfrmMiddSchermAf : public TfrmSchermPrtStrList {
 public:
  explicit TfrmMiddSchermAf(platform::TComponent* owner) : TfrmSchermPrtStrList(owner) {}
  TfrmSchermPrtStrList* VulVoorbeeld() override;
};
