// The page preview of "Berekening heffingsrente": the printout runs again for
// every page shown.
#pragma once
#include "printing/ui/FrmSchermAf.h"

class TfrmHefSchermAf : public TfrmSchermAf {
 public:
  explicit TfrmHefSchermAf(platform::TComponent* owner);
  void ToonNavigatie() override;
};
