// The feedback service of the windowing side: the screen's hourglass cursor,
// the application's message loop, the registered progress bar and the
// platform's message dialog. The program and the test main put it in place at
// start-up; it also makes the error log the application's error report.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "framework/core/Terugkoppeling.h"

// One display of the progress: a window's own bar (with its label and stop
// button) or the small popup. A window registers its own bar; without one the
// popup shows the run, except while a modal dialog is open, when the position
// is only counted.
class TVoortgangsWeergave {
 public:
  virtual ~TVoortgangsWeergave() = default;
  // Prepares the bar (0 .. maximum, position 0), shows the text and the stop
  // button when asked.
  virtual void Begin(const std::string& tekst, int32_t maximum, bool toonStop) = 0;
  virtual void Positie(int32_t positie) = 0;
  // Hides the display (the popup is released as well).
  virtual void Einde() = 0;
  // A new text for the run on display.
  virtual void Tekst(const std::string& tekst) { (void)tekst; }
  virtual bool Zichtbaar() const { return true; }
};
// Registers a window's bar (null removes it); the caller keeps ownership.
void RegistreerVoortgang(TVoortgangsWeergave* weergave);
void VergeetVoortgang();

// What the progress display needs of the windows.
struct TVoortgangsHaken {
  // A modal dialog is open (the popup would stand over it).
  std::function<bool()> ModaleDialoogOpen;
  // Lets the message loop handle what is pending.
  std::function<void()> VerwerkBerichten;
  // Makes the popup; it releases itself in Einde.
  std::function<TVoortgangsWeergave*()> MaakVenster;
};
TVoortgangsHaken& VoortgangsHaken();
// The popup tells the display that it is gone (freed with its owner).
void VoortgangsVensterWeg(TVoortgangsWeergave* venster);

class TSchermTerugkoppeling : public TTerugkoppeling {
 public:
  void BezigBegin() override;
  void BezigEinde() override;
  void HoudLevend() override;
  void VoortgangBegin(const std::string& tekst, int32_t maximum, bool toonStop) override;
  void VoortgangPositie(int32_t positie) override;
  void VoortgangEinde() override;
  void VoortgangTekst(const std::string& tekst) override;
  bool VoortgangWeerTonen() override;
  void Piep() override;
  int Melding(const std::string& tekst, platform::TMsgDlgType soort, platform::TMsgDlgButtons knoppen,
              int helpContext) override;
};

// Makes the screen's service the feedback service and ErrorMessage the
// application's report of what escapes an event handler.
void InstalleerSchermTerugkoppeling();
