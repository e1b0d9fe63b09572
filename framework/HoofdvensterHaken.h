// What the main window hands the framework's lower units once it exists: its
// version text and its settings object. Empty while there is no main window.
#pragma once
#include <functional>
#include <string>

class TTressomaINI;

struct THoofdvensterHaken {
  std::function<std::string()> Versienummer;  // the main window's version text
  std::function<TTressomaINI*()> IniBestand;   // the main window's settings object
};
THoofdvensterHaken& HoofdvensterHaken();
