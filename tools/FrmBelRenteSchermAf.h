// The page preview of "Berekening belastingrente": the printout runs again
// for every page shown.
#pragma once
#include "printing/ui/FrmSchermAf.h"

class TfrmBelRenteSchermAf : public TfrmSchermAf {
 public:
  explicit TfrmBelRenteSchermAf(platform::TComponent* owner);
  void ToonNavigatie() override;
};
