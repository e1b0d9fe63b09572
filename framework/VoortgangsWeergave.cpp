#include "framework/VoortgangsWeergave.h"

namespace {
TVoortgangsWeergave* weergave = nullptr;
TVoortgangsStand stand;
}  // namespace

void RegistreerVoortgang(TVoortgangsWeergave* w) { weergave = w; }

const TVoortgangsStand& VoortgangsStand() { return stand; }

void InitVoortgang(const std::string& tekst, int32_t maximum, bool toonStop) {
  stand = TVoortgangsStand{true, tekst, maximum, 0};
  if (weergave) weergave->Begin(tekst, maximum, toonStop);
}

void ZetVoortgang(int32_t positie) {
  stand.positie = positie == 0 ? stand.positie + 1 : positie;
  if (weergave) weergave->Positie(stand.positie);
}

void SluitVoortgang() {
  stand.actief = false;
  if (weergave) weergave->Einde();
}
