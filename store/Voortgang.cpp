/*
 * Shows progress in the active dialog's title or in a separate window, through a registered
 * pointer that is not owned here. With gebruikStatus, ToonVoortgang saves the title,
 * ZetVoortgangTekst replaces it and VerbergVoortgang restores it, so the calls belong in that
 * order.
 */
#include "store/Voortgang.h"

#include "store/UitstelBestand.h"

std::string VoortgangBewaardeTekst;

namespace {
TVoortgangVensters* vensters = nullptr;
}

void RegistreerVoortgangVensters(TVoortgangVensters* v) { vensters = v; }

void ToonVoortgang(bool gebruikStatus, const std::string& tekst, const std::string&) {
  if (!vensters) return;
  if (gebruikStatus && vensters->ErIsActieveDialoog()) {
    VoortgangBewaardeTekst = vensters->ActieveDialoogTitel();
    return;
  }
  if (AantalKlantRecords > VoortgangDrempel) vensters->ToonVoortgangVenster(tekst);
}

void ZetVoortgangTekst(const std::string& tekst) {
  if (vensters && vensters->ErIsActieveDialoog()) vensters->ZetActieveDialoogTitel(tekst);
}

void VerbergVoortgang(bool gebruikStatus) {
  if (!vensters) return;
  if (gebruikStatus && vensters->ErIsActieveDialoog()) vensters->ZetActieveDialoogTitel(VoortgangBewaardeTekst);
  else vensters->VerbergVoortgangVenster();
}
