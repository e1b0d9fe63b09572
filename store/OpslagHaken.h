// The store's calls upward, in one place: the content checks of the VA
// screens and the schedule dialog's label. The program's start-up routine
// fills them; tests reset them with HerstelOpslagHaken. An empty hook is
// reported or skipped where it is used.
#pragma once
#include <functional>
#include <string>

class TWarningList;

struct TOpslagHaken {
  // The content checks of the VA screens, filled in by the checks themselves:
  // each appends its findings on Kad to the list, level 9 for an error that
  // blocks sending. BepaalVaStatus raises platform::Exception while the one it
  // needs is empty.
  std::function<void(TWarningList&)> ControleerVaIbInhoud;
  std::function<void(TWarningList&)> ControleerVaVpb;
  // The label of the schedule dialog while it is open: a count of sent
  // returns shows its progress there; without it nothing is shown.
  std::function<void(const std::string&)> InleverVoortgangTekst;
};
TOpslagHaken& OpslagHaken();
// Empties every hook.
void HerstelOpslagHaken();
