// The feedback service of the windowing side: the screen's hourglass cursor,
// the application's message loop, the registered progress bar and the
// platform's message dialog. The program and the test main put it in place at
// start-up; it also makes the error log the application's error report.
#pragma once
#include <cstdint>
#include <string>

#include "framework/core/Terugkoppeling.h"

// A progress bar (a window's, or the bar of the dialog that runs the work)
// that follows the progress of a run.
class TVoortgangsWeergave {
 public:
  virtual ~TVoortgangsWeergave() = default;
  virtual void Begin(const std::string& tekst, int32_t maximum, bool toonStop) = 0;
  virtual void Positie(int32_t positie) = 0;
  virtual void Einde() = 0;
};
// Registers the bar (null removes it); the caller keeps ownership.
void RegistreerVoortgang(TVoortgangsWeergave* weergave);

class TSchermTerugkoppeling : public TTerugkoppeling {
 public:
  void BezigBegin() override;
  void BezigEinde() override;
  void HoudLevend() override;
  void VoortgangBegin(const std::string& tekst, int32_t maximum, bool toonStop) override;
  void VoortgangPositie(int32_t positie) override;
  void VoortgangEinde() override;
  int Melding(const std::string& tekst, platform::TMsgDlgType soort, platform::TMsgDlgButtons knoppen,
              int helpContext) override;
};

// Makes the screen's service the feedback service and ErrorMessage the
// application's report of what escapes an event handler.
void InstalleerSchermTerugkoppeling();
