/*
 * Shows busy cursors, progress and messages on the screen on behalf of the feedback service. A
 * progress run goes to the window bar registered with RegistreerVoortgang, or else to a popup made
 * through the hooks in VoortgangsHaken; OpScherm picks the one that gets positions and texts. The
 * two display pointers and the stack of replaced cursors are shared by all instances. Hooks may be
 * left empty, and each is tested before it is called.
 */
#include "framework/SchermTerugkoppeling.h"

#include <vector>

#include "framework/core/Foutmelding.h"
#include "framework/core/VoortgangsWeergave.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/MessageDlg.h"

namespace {

TVoortgangsWeergave* balk = nullptr;
TVoortgangsWeergave* venster = nullptr;

void VerwerkBerichten() {
  if (VoortgangsHaken().VerwerkBerichten) VoortgangsHaken().VerwerkBerichten();
}

bool ModaalOpen() { return VoortgangsHaken().ModaleDialoogOpen && VoortgangsHaken().ModaleDialoogOpen(); }

void SluitVenster() {
  if (!venster) return;
  // The pointer is cleared before Einde, because the popup releases itself there and venster would
  // otherwise point to freed memory.
  TVoortgangsWeergave* v = venster;
  venster = nullptr;
  v->Einde();
}

// The display the position goes to; null when nothing is shown.
TVoortgangsWeergave* OpScherm() {
  if (balk && balk->Zichtbaar()) return balk;
  return venster;
}

// The cursors that the open busy passes replaced, innermost last.
std::vector<platform::TCursor>& VorigeCursors() {
  static std::vector<platform::TCursor> v;
  return v;
}

}  // namespace

TVoortgangsHaken& VoortgangsHaken() {
  static TVoortgangsHaken haken;
  return haken;
}

void VoortgangsVensterWeg(TVoortgangsWeergave* v) {
  // The comparison keeps a late report from an older popup from dropping a newer one.
  if (venster == v) venster = nullptr;
}

void RegistreerVoortgang(TVoortgangsWeergave* w) { balk = w; }
void VergeetVoortgang() { balk = nullptr; }

void TSchermTerugkoppeling::BezigBegin() {
  VorigeCursors().push_back(platform::Screen().Cursor());
  platform::Screen().SetCursor(platform::crHourGlass);
}

void TSchermTerugkoppeling::BezigEinde() {
  auto& v = VorigeCursors();
  // An end without a begin leaves the cursor as it is.
  if (v.empty()) return;
  platform::Screen().SetCursor(v.back());
  v.pop_back();
}

void TSchermTerugkoppeling::HoudLevend() { platform::Application().ProcessMessages(); }

void TSchermTerugkoppeling::VoortgangBegin(const std::string& tekst, int32_t maximum, bool toonStop) {
  VerwerkBerichten();
  if (balk) {
    // The popup goes first, so that a bar registered during a run does not show beside it.
    SluitVenster();
    balk->Begin(tekst, maximum, toonStop);
  } else if (!ModaalOpen()) {
    // A popup that is still open is reused for the new run.
    if (!venster && VoortgangsHaken().MaakVenster) venster = VoortgangsHaken().MaakVenster();
    if (venster) venster->Begin(tekst, maximum, toonStop);
  }
  VerwerkBerichten();
}

void TSchermTerugkoppeling::VoortgangPositie(int32_t positie) {
  try {
    if (TVoortgangsWeergave* w = OpScherm()) w->Positie(positie);
    VerwerkBerichten();
  } catch (const std::exception& e) {
    ErrorMessage(e.what(), platform::mtError, platform::mbOKOnly, 0, 0);
    SluitVoortgang();
  }
}

void TSchermTerugkoppeling::VoortgangEinde() {
  try {
    SluitVenster();
    if (balk) balk->Einde();
  } catch (const std::exception& e) {
    ErrorMessage(e.what(), platform::mtError, platform::mbOKOnly, 0, 0);
  }
}

void TSchermTerugkoppeling::VoortgangTekst(const std::string& tekst) {
  if (TVoortgangsWeergave* w = OpScherm()) w->Tekst(tekst);
  VerwerkBerichten();
}

bool TSchermTerugkoppeling::VoortgangWeerTonen() {
  // True when nothing is on display but VoortgangBegin would now find a bar or could make a popup,
  // for instance once a modal dialog has closed.
  return !OpScherm() && (balk || (VoortgangsHaken().MaakVenster && !ModaalOpen()));
}

void TSchermTerugkoppeling::Piep() { platform::MessageBeep(0); }

int TSchermTerugkoppeling::Melding(const std::string& tekst, platform::TMsgDlgType soort,
                                  platform::TMsgDlgButtons knoppen, int helpContext) {
  return platform::MessageDlg(tekst, soort, knoppen, helpContext);
}

void InstalleerSchermTerugkoppeling() {
  // Static, because the service is handed over by address and must outlive this call.
  static TSchermTerugkoppeling scherm;
  ZetTerugkoppeling(&scherm);
  platform::Application().OnException = [](const std::exception& e) {
    ErrorMessage(e.what(), platform::mtError, platform::mbOKOnly, 0, 0);
  };
}
