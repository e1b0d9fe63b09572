// The update notice: shown once per start to users of the first release of
// the year's edition ("1.0") from 61 days after 15-12-2021, until they tick
// "Deze melding niet meer weergeven" (the key "UpdateMelding" becomes 0).
#pragma once
#include <cstdint>
#include <string>

#include "mainwindow/core/UpdateMeldingRegel.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TdlgUpdateMelding : public platform::TForm {
 public:
  explicit TdlgUpdateMelding(platform::TComponent* owner);
  platform::TCheckBox* cbxMeldingWeergeven = nullptr;
  platform::TButton* btnAfsluiten = nullptr;
  // "Verder...": a ticked box switches the notice off.
  void btnAfsluitenClick();
};

// Shows the notice modally, owned by `eigenaar`, and releases it.
void ToonUpdateMelding(platform::TComponent* eigenaar);
