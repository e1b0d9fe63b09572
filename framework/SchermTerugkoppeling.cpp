#include "framework/SchermTerugkoppeling.h"

#include <vector>

#include "framework/core/Foutmelding.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/MessageDlg.h"

namespace {

TVoortgangsWeergave* weergave = nullptr;

// The cursors that the open busy passes replaced, innermost last.
std::vector<platform::TCursor>& VorigeCursors() {
  static std::vector<platform::TCursor> v;
  return v;
}

}  // namespace

void RegistreerVoortgang(TVoortgangsWeergave* w) { weergave = w; }

void TSchermTerugkoppeling::BezigBegin() {
  VorigeCursors().push_back(platform::Screen().Cursor());
  platform::Screen().SetCursor(platform::crHourGlass);
}

void TSchermTerugkoppeling::BezigEinde() {
  auto& v = VorigeCursors();
  if (v.empty()) return;
  platform::Screen().SetCursor(v.back());
  v.pop_back();
}

void TSchermTerugkoppeling::HoudLevend() { platform::Application().ProcessMessages(); }

void TSchermTerugkoppeling::VoortgangBegin(const std::string& tekst, int32_t maximum, bool toonStop) {
  if (weergave) weergave->Begin(tekst, maximum, toonStop);
}

void TSchermTerugkoppeling::VoortgangPositie(int32_t positie) {
  if (weergave) weergave->Positie(positie);
}

void TSchermTerugkoppeling::VoortgangEinde() {
  if (weergave) weergave->Einde();
}

int TSchermTerugkoppeling::Melding(const std::string& tekst, platform::TMsgDlgType soort,
                                  platform::TMsgDlgButtons knoppen, int helpContext) {
  return platform::MessageDlg(tekst, soort, knoppen, helpContext);
}

void InstalleerSchermTerugkoppeling() {
  static TSchermTerugkoppeling scherm;
  ZetTerugkoppeling(&scherm);
  platform::Application().OnException = [](const std::exception& e) {
    ErrorMessage(e.what(), platform::mtError, platform::mbOKOnly, 0, 0);
  };
}
