/*
 * Remembers whether a run is shown and its last percentage, so that repeated positions do not
 * reach the display and updates without a shown run do nothing.
 */
#include "store/clientfile/Voortgang.h"

#include <algorithm>

#include "framework/core/VoortgangsWeergave.h"
#include "store/clientfile/UitstelBestand.h"

namespace {
bool getoond = false;
int32_t laatste = 0;
}  // namespace

void ToonVoortgang(bool vanuitDialoog, const std::string& tekst) {
  if (!vanuitDialoog && AantalKlantRecords <= VoortgangDrempel) return;
  InitVoortgang(tekst, 100, false);
  getoond = true;
  laatste = 0;
}

void ZetVoortgangProcent(int32_t procent) {
  procent = std::clamp<int32_t>(procent, 0, 100);
  if (!getoond || procent == laatste) return;
  // Position 0 is where the run begins; ZetVoortgang(0) would step on.
  laatste = procent;
  if (procent > 0) ZetVoortgang(procent);
}

void VerbergVoortgang() {
  if (!getoond) return;
  getoond = false;
  SluitVoortgang();
}

int32_t Procent(int64_t deel, int64_t geheel) {
  if (geheel <= 0) return 0;
  // Multiplying first keeps the fraction until the division: 1 of 3 gives 100 / 3 = 33.
  return static_cast<int32_t>(deel * 100 / geheel);
}
