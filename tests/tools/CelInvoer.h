// Typing into a grid cell the way a user does, for the calculators' tests.
#pragma once
#include <string>

#include "controls/KolomGrid.h"
#include "platform/Application.h"
#include "platform/Simulatie.h"

namespace celinvoer {

inline void Verwerk() { platform::Application().ProcessAlleBerichten(); }

// Goes to the cell, erases what it shows with Backspace, types the text and
// commits it with Enter.
inline void TypInCel(TKolomGrid& grid, int kol, int rij, const std::string& tekst) {
  grid.GaNaarCel(kol, rij);
  grid.SetFocus();
  Verwerk();
  for (int i = 0; i < 16; ++i) platform::Simulatie::Toets(platform::VK_BACK);
  platform::Simulatie::Typ(tekst.c_str());
  platform::Simulatie::Toets(platform::VK_RETURN);
  Verwerk();
}

}  // namespace celinvoer
