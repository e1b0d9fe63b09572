/*
 * Turns type letter and selection into fixed colours.
 */
#include "mainwindow/lijst/KlantLijstKleuren.h"

bool KlantLijstFontKleur(const std::string& soort, platform::TColor& kleur) {
  // An empty letter counts as "p"; an unknown one returns false and leaves kleur untouched.
  if (soort == "p" || soort.empty()) kleur = platform::RGB(0, 0, 255);
  else if (soort == "d") kleur = platform::RGB(0, 96, 64);
  else if (soort == "o") kleur = platform::clBlack;
  else if (soort == "v") kleur = platform::RGB(255, 0, 0);
  else return false;
  return true;
}

platform::TColor KlantLijstAchtergrond(bool geselecteerd) {
  return geselecteerd ? platform::RGB(192, 192, 192) : platform::clWhite;
}
