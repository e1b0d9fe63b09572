// The update notice: shown once per start to users of the first release of
// the year's edition ("1.0") from 61 days after 15-12-2021, until they tick
// "Deze melding niet meer weergeven" (the key "UpdateMelding" becomes 0).
#pragma once
#include <cstdint>
#include <string>

#include "platform/Forms.h"
#include "platform/StdCtrls.h"

// Whether the notice is due: the version text is exactly "1.0", the day
// number of today lies more than 60 days after that of "15122021", and the
// key's value is not 0.
bool UpdateMeldingNodig(const std::string& versie, int32_t dagnummerVandaag, int32_t updateMelding);

// "UpdateMelding" of the section (default -1); the section is kept for the writer.
int32_t LeesUpdateMelding(const std::string& sectie);
void SchrijfUpdateMelding(int32_t waarde);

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
