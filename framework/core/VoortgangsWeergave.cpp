#include "framework/core/VoortgangsWeergave.h"

#include "framework/core/Terugkoppeling.h"

namespace {
TVoortgangsStand stand;
}  // namespace

const TVoortgangsStand& VoortgangsStand() { return stand; }

void InitVoortgang(const std::string& tekst, int32_t maximum, bool toonStop) {
  stand = TVoortgangsStand{true, tekst, maximum, 0};
  if (auto* t = Terugkoppeling()) t->VoortgangBegin(tekst, maximum, toonStop);
}

void ZetVoortgang(int32_t positie) {
  stand.positie = positie == 0 ? stand.positie + 1 : positie;
  if (auto* t = Terugkoppeling()) t->VoortgangPositie(stand.positie);
}

void SluitVoortgang() {
  stand.actief = false;
  if (auto* t = Terugkoppeling()) t->VoortgangEinde();
}
