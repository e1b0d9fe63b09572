// The framework's progress display of a run: a text, a maximum and the
// position (windowless). A window registers its own bar; without one the
// windowing side's small popup shows it, except while a modal dialog is open,
// when the position is only counted.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

// One display of the progress: a window's own bar (with its label and stop
// button) or the popup.
class TVoortgangsWeergave {
 public:
  virtual ~TVoortgangsWeergave() = default;
  // Prepares the bar (0 .. maximum, position 0), shows the text and the stop
  // button when asked.
  virtual void Begin(const std::string& tekst, int32_t maximum, bool toonStop) = 0;
  virtual void Positie(int32_t positie) = 0;
  // Hides the display (the popup is released as well).
  virtual void Einde() = 0;
  virtual bool Zichtbaar() const { return true; }
};
// Registers a window's bar (null removes it); the caller keeps ownership.
void RegistreerVoortgang(TVoortgangsWeergave* weergave);
void VergeetVoortgang();

// What the display needs of the windowing side; empty in a windowless run.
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

// Set by the stop button of the display; cleared by InitVoortgang.
extern bool VoortgangGestopt;

struct TVoortgangsStand {
  bool actief = false;
  std::string tekst;
  int32_t maximum = 0;  // the bar's maximum, 1 .. 65534
  int32_t positie = 0;
  bool toonStop = false;
};
const TVoortgangsStand& VoortgangsStand();

// The bar's maximum for a requested one: at least 1, at most 65534.
int32_t VoortgangsMaximum(int32_t maximum);

void InitVoortgang(const std::string& tekst, int32_t maximum, bool toonStop);
// 0 moves one step further; another value is the new position, kept within
// 0 .. maximum. A display that went away is shown again with its run's text
// and position (after an inner run closed: the outer run's), and that
// position replaces the requested one.
void ZetVoortgang(int32_t positie);
void SluitVoortgang();
