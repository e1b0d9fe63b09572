/*
 * Measures how long a run has taken and projects its total time from the percentage done. Start
 * must come before the first Tik, which counts from its moment.
 */
#include "framework/VoortgangsTijd.h"

#include <cmath>

#include "framework/core/StrTypes.h"

std::string VoortgangsTijdTekst(int64_t seconden) {
  if (seconden < 0) seconden = 0;
  return VoorloopNullen(std::to_string(seconden / 60), 2) + " min " + VoorloopNullen(std::to_string(seconden % 60), 2) +
         " sec ";
}

void TVoortgangsSchatting::Start(platform::TDateTime moment) {
  start_ = moment;
  verstreken_ = geschat_ = 0;
  verstrekenTekst_.clear();
  geschatTekst_.clear();
  perc_.clear();
}

void TVoortgangsSchatting::Tik(platform::TDateTime moment, int procent) {
  // A date-time counts in days, hence 86400; a clock set back gives 0.
  verstreken_ = std::llround((moment - start_) * 86400.0L);
  if (verstreken_ < 0) verstreken_ = 0;
  int p = procent <= 0 ? 1 : procent;
  verstrekenTekst_ = VoortgangsTijdTekst(verstreken_);
  if (p % 10 == 0) {
    // The whole run's time, not the remainder: 30 s at 20 % gives 30 + 80 / 20 * 30 = 150 s.
    geschat_ = std::llround(verstreken_ + (100.0L - p) / p * verstreken_);
    geschatTekst_ = VoortgangsTijdTekst(geschat_);
    perc_ = std::to_string(p) + " %";
  }
}

std::string TVoortgangsSchatting::VoortgangsTekst() const {
  return "Gebruikte tijd: " + verstrekenTekst_ + std::string(30, ' ') + "Geschatte tijd: " + geschatTekst_;
}
