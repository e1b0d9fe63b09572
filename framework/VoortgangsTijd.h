// The used and estimated time of a long run as the progress window shows
// them (windowless): every tick takes the elapsed time and the percentage
// done; the estimate is renewed at each multiple of 10 %.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/DatumTijd.h"

// "mm min ss sec " with the total minutes (65 minutes stay "65 min").
std::string VoortgangsTijdTekst(int64_t seconden);

class TVoortgangsSchatting {
 public:
  void Start(platform::TDateTime moment);
  // One tick at `moment` with the bar at `procent` (0 counts as 1).
  void Tik(platform::TDateTime moment, int procent);
  // The texts after the last tick: the percentage label (renewed with the
  // estimate) and the line "Gebruikte tijd: ... Geschatte tijd: ...".
  const std::string& PercentageTekst() const { return perc_; }
  std::string VoortgangsTekst() const;
  int64_t VerstrekenSeconden() const { return verstreken_; }
  int64_t GeschatteSeconden() const { return geschat_; }

 private:
  platform::TDateTime start_ = 0;
  int64_t verstreken_ = 0, geschat_ = 0;
  std::string verstrekenTekst_, geschatTekst_, perc_;
};
