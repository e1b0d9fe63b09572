// What the main window hands the framework's lower units once it exists: its
// version text, its settings object and the settings questions it answers.
// Empty while there is no main window.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

class TTressomaINI;

struct THoofdvensterHaken {
  std::function<std::string()> Versienummer;  // the main window's version text
  std::function<TTressomaINI*()> IniBestand;   // the main window's settings object
  // A start-up timing entry (kept only while timing is on).
  std::function<void(const std::string& tekst)> LogOpstart;
  // The key exists in the network settings file or in the program settings.
  std::function<bool(const std::string& sectie, const std::string& sleutel)> InstellingBestaat;
  // A folder setting, from the network settings file when it names an
  // existing folder, else from the program settings; `standaard` when neither.
  std::function<std::string(const std::string& sectie, const std::string& sleutel, const std::string& standaard)>
      LeesMapInstelling;
  // The first entry of the table of contents whose caption (ZoekTocOpTitel) or
  // key text (ZoekTocOpSleutel) contains the text: true and its index.
  std::function<bool(const std::string& tekst, int32_t& index)> ZoekTocOpTitel;
  std::function<bool(const std::string& tekst, int32_t& index)> ZoekTocOpSleutel;
};
THoofdvensterHaken& HoofdvensterHaken();
