#include "store/clientfile/Voortgang.h"

#include "store/OpslagHaken.h"
#include "store/clientfile/UitstelBestand.h"

std::string VoortgangBewaardeTekst;

void ToonVoortgang(bool gebruikStatus, const std::string& tekst, const std::string&) {
  TVoortgangVensters* vensters = OpslagHaken().VoortgangVensters;
  if (!vensters) return;
  if (gebruikStatus && vensters->ErIsActieveDialoog()) {
    VoortgangBewaardeTekst = vensters->ActieveDialoogTitel();
    return;
  }
  if (AantalKlantRecords > VoortgangDrempel) vensters->ToonVoortgangVenster(tekst);
}

void ZetVoortgangTekst(const std::string& tekst) {
  TVoortgangVensters* vensters = OpslagHaken().VoortgangVensters;
  if (vensters && vensters->ErIsActieveDialoog()) vensters->ZetActieveDialoogTitel(tekst);
}

void VerbergVoortgang(bool gebruikStatus) {
  TVoortgangVensters* vensters = OpslagHaken().VoortgangVensters;
  if (!vensters) return;
  if (gebruikStatus && vensters->ErIsActieveDialoog()) vensters->ZetActieveDialoogTitel(VoortgangBewaardeTekst);
  else vensters->VerbergVoortgangVenster();
}
