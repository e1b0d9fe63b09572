// The framework's progress display of a run: a text, a maximum and the
// position. A progress bar (a window's, or the bar of the dialog that runs the
// work) registers itself and follows every change; without one the state is
// only kept.
#pragma once
#include <cstdint>
#include <string>

class TVoortgangsWeergave {
 public:
  virtual ~TVoortgangsWeergave() = default;
  virtual void Begin(const std::string& tekst, int32_t maximum, bool toonStop) = 0;
  virtual void Positie(int32_t positie) = 0;
  virtual void Einde() = 0;
};
// Registers the bar (null removes it); the caller keeps ownership.
void RegistreerVoortgang(TVoortgangsWeergave* weergave);

struct TVoortgangsStand {
  bool actief = false;
  std::string tekst;
  int32_t maximum = 0;
  int32_t positie = 0;
};
const TVoortgangsStand& VoortgangsStand();

void InitVoortgang(const std::string& tekst, int32_t maximum, bool toonStop);
// 0 moves one step further; another value is the new position.
void ZetVoortgang(int32_t positie);
void SluitVoortgang();
