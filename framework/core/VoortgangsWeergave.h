// The framework's progress of a run: a text, a maximum and the position. Every
// change goes to the feedback service, which shows it on a progress bar;
// without one the state is only kept.
#pragma once
#include <cstdint>
#include <string>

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
