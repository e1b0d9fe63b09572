#include "framework/VoortgangsWeergave.h"

#include <algorithm>
#include <exception>

#include "framework/Foutmelding.h"

bool VoortgangGestopt = false;

namespace {
TVoortgangsWeergave* balk = nullptr;
TVoortgangsWeergave* venster = nullptr;
TVoortgangsStand stand;
// The run that was on display when the last one began (an outer run).
TVoortgangsStand vorige;

void VerwerkBerichten() {
  if (VoortgangsHaken().VerwerkBerichten) VoortgangsHaken().VerwerkBerichten();
}

bool ModaalOpen() { return VoortgangsHaken().ModaleDialoogOpen && VoortgangsHaken().ModaleDialoogOpen(); }

void SluitVenster() {
  if (!venster) return;
  TVoortgangsWeergave* v = venster;
  venster = nullptr;
  v->Einde();
}

// The display the position goes to; null when nothing is shown.
TVoortgangsWeergave* OpScherm() {
  if (balk && balk->Zichtbaar()) return balk;
  return venster;
}
}  // namespace

TVoortgangsHaken& VoortgangsHaken() {
  static TVoortgangsHaken haken;
  return haken;
}

void VoortgangsVensterWeg(TVoortgangsWeergave* v) {
  if (venster == v) venster = nullptr;
}

void RegistreerVoortgang(TVoortgangsWeergave* w) { balk = w; }
void VergeetVoortgang() { balk = nullptr; }

const TVoortgangsStand& VoortgangsStand() { return stand; }

int32_t VoortgangsMaximum(int32_t maximum) { return std::clamp<int32_t>(maximum, 1, 65534); }

void InitVoortgang(const std::string& tekst, int32_t maximum, bool toonStop) {
  VerwerkBerichten();
  VoortgangGestopt = false;
  vorige = stand;
  stand = TVoortgangsStand{true, tekst, VoortgangsMaximum(maximum), 0, toonStop};
  if (balk) {
    SluitVenster();
    balk->Begin(tekst, stand.maximum, toonStop);
  } else if (!ModaalOpen()) {
    if (!venster && VoortgangsHaken().MaakVenster) venster = VoortgangsHaken().MaakVenster();
    if (venster) venster->Begin(tekst, stand.maximum, toonStop);
  }
  VerwerkBerichten();
}

void ZetVoortgang(int32_t positie) {
  try {
    // A display that went away (closed by an inner run, or kept away by a
    // modal dialog) comes back with its run's text and position; while a
    // modal dialog keeps the popup away the position is only counted.
    if (!OpScherm() && (balk || (VoortgangsHaken().MaakVenster && !ModaalOpen()))) {
      TVoortgangsStand bron = stand.actief ? stand : vorige;
      if (bron.actief) {
        InitVoortgang(bron.tekst, bron.maximum, bron.toonStop);
        positie = bron.positie;
        stand.positie = bron.positie;
      }
    }
    if (positie == 0) positie = stand.positie + 1;
    stand.positie = std::clamp<int32_t>(positie, 0, stand.maximum);
    if (TVoortgangsWeergave* w = OpScherm()) w->Positie(stand.positie);
    VerwerkBerichten();
  } catch (const std::exception& e) {
    ErrorMessage(e.what(), platform::mtError, platform::mbOKOnly, 0, 0);
    SluitVoortgang();
  }
}

void SluitVoortgang() {
  stand.actief = false;
  try {
    SluitVenster();
    if (balk) balk->Einde();
  } catch (const std::exception& e) {
    ErrorMessage(e.what(), platform::mtError, platform::mbOKOnly, 0, 0);
  }
}
