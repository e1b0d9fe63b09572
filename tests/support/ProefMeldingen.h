// While it lives, the messages of the windowless layers are counted and
// answered with their cancel button, as the fuzzers answer them; afterwards
// the service it replaced is back.
#pragma once
#include "framework/core/Terugkoppeling.h"

class TProefMeldingen : public TTerugkoppeling {
 public:
  TProefMeldingen() : vorige_(ZetTerugkoppeling(this)) {}
  ~TProefMeldingen() override { ZetTerugkoppeling(vorige_); }
  TProefMeldingen(const TProefMeldingen&) = delete;
  TProefMeldingen& operator=(const TProefMeldingen&) = delete;

  void BezigBegin() override {}
  void BezigEinde() override {}
  void HoudLevend() override {}
  void VoortgangBegin(const std::string&, int32_t, bool) override {}
  void VoortgangPositie(int32_t) override {}
  void VoortgangEinde() override {}
  int Melding(const std::string&, platform::TMsgDlgType, platform::TMsgDlgButtons knoppen, int) override {
    ++aantal;
    return platform::KnopResultaat(platform::AnnuleerKnop(knoppen));
  }
  int aantal = 0;

 private:
  TTerugkoppeling* vorige_;
};
