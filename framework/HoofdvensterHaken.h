// What the main window hands the framework's lower units once it exists: its
// version text, its settings object and the settings questions it answers.
// Empty while there is no main window.
#pragma once
#include <functional>
#include <string>

class TTressomaINI;
class TKorHoofdInstellingen;

struct THoofdvensterHaken {
  std::function<std::string()> Versienummer;  // the main window's version text
  std::function<TTressomaINI*()> IniBestand;   // the main window's settings object
  // The main window's settings access (its network settings file).
  std::function<TKorHoofdInstellingen*()> Instellingen;
  // A start-up timing entry (kept only while timing is on).
  std::function<void(const std::string& tekst)> LogOpstart;
  // The key exists in the network settings file or in the program settings.
  std::function<bool(const std::string& sectie, const std::string& sleutel)> InstellingBestaat;
  // A folder setting, from the network settings file when it names an
  // existing folder, else from the program settings; `standaard` when neither.
  std::function<std::string(const std::string& sectie, const std::string& sleutel, const std::string& standaard)>
      LeesMapInstelling;
};
THoofdvensterHaken& HoofdvensterHaken();
