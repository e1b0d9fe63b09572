#include "framework/core/VoortgangsWeergave.h"

#include <algorithm>

#include "framework/core/Terugkoppeling.h"

bool VoortgangGestopt = false;

namespace {
TVoortgangsStand stand;
// The run that was on display when the last one began (an outer run).
TVoortgangsStand vorige;
}  // namespace

const TVoortgangsStand& VoortgangsStand() { return stand; }

int32_t VoortgangsMaximum(int32_t maximum) { return std::clamp<int32_t>(maximum, 1, 65534); }

void InitVoortgang(const std::string& tekst, int32_t maximum, bool toonStop) {
  VoortgangGestopt = false;
  vorige = stand;
  stand = TVoortgangsStand{true, tekst, VoortgangsMaximum(maximum), 0, toonStop};
  if (auto* t = Terugkoppeling()) t->VoortgangBegin(tekst, stand.maximum, toonStop);
}

void ZetVoortgang(int32_t positie) {
  // A display that went away comes back with its run's text and position
  // (after an inner run closed: the outer run's), and that position replaces
  // the requested one.
  if (auto* t = Terugkoppeling(); t && t->VoortgangWeerTonen()) {
    TVoortgangsStand bron = stand.actief ? stand : vorige;
    if (bron.actief) {
      InitVoortgang(bron.tekst, bron.maximum, bron.toonStop);
      positie = bron.positie;
      stand.positie = bron.positie;
    }
  }
  if (positie == 0) positie = stand.positie + 1;
  stand.positie = std::clamp<int32_t>(positie, 0, stand.maximum);
  if (auto* t = Terugkoppeling()) t->VoortgangPositie(stand.positie);
}

void SluitVoortgang() {
  stand.actief = false;
  if (auto* t = Terugkoppeling()) t->VoortgangEinde();
}

void ZetVoortgangTekst(const std::string& tekst) {
  if (stand.actief) stand.tekst = tekst;
  if (auto* t = Terugkoppeling()) t->VoortgangTekst(tekst);
}

void TLopendeVoortgang::Stap() {
  ZetVoortgang(0);
  HoudVensterLevend();
}
