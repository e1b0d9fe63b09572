// The framework's progress of a run: a text, a maximum and the position. Every
// change goes to the feedback service, which shows it on a window's own bar or
// its small popup; without one the state is only kept.
#pragma once
#include <cstdint>
#include <string>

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
// A new text for what shows the progress: the text of the run (when one is
// open) and the text the display shows, e.g. the label a dialog registered
// for its counts.
void ZetVoortgangTekst(const std::string& tekst);

// A run's progress for the life of the guard, without a stop button: opened
// with the text and maximum, closed also when an error passes.
class TLopendeVoortgang {
 public:
  TLopendeVoortgang(const std::string& tekst, int32_t maximum) { InitVoortgang(tekst, maximum, false); }
  ~TLopendeVoortgang() { SluitVoortgang(); }
  TLopendeVoortgang(const TLopendeVoortgang&) = delete;
  TLopendeVoortgang& operator=(const TLopendeVoortgang&) = delete;
  // One step further, the window kept alive.
  void Stap();
};
