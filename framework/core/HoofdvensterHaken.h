// The framework's calls upward, in one place: what the main window hands the
// framework's lower units once it exists (its version text, its settings
// object, the settings questions it answers, the results window) and the
// calculator, which sits above the framework. Filled by the program's
// start-up routine, empty while there is no main window; tests reset them
// with HerstelHoofdvensterHaken.
#pragma once
#include <cstdint>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/StringList.h"

class TTressomaINI;
class TKorTarvokKoppeling;
class TKorUpdateKoppeling;
class TKorRSSLezer;
class TKorHoofdInstellingen;
class TKorDlgForm;
namespace platform {
class TComponent;
class TIniFile;
class TCustomForm;
class TWinControl;
}  // namespace platform

struct THoofdvensterHaken {
  std::function<std::string()> Versienummer;  // the main window's version text
  std::function<TTressomaINI*()> IniBestand;   // the main window's settings object
  // The main window's settings access (its network settings file).
  std::function<TKorHoofdInstellingen*()> Instellingen;
  // Its network settings file (nullptr when it has none), the replacement of
  // that file by one on `pad`, and whether the program may write it.
  std::function<platform::TIniFile*()> NetwerkIni;
  std::function<void(const std::string& pad)> MaakNetwerkIni;
  std::function<bool()> NetwerkIniSchrijfbaar;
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
  // The results window: shows the lines under a title, modally with print and copy.
  std::function<void(const platform::TStringList& regels, const std::string& titel)> ResultatenVenster;
  // Makes the calculator owned by `eigenaar`, pasting into `plakDoel` (may be
  // null) and started with the operator typed in a grid cell and the cell's
  // text (operator 0: none); ToonRekenmachine shows and releases it.
  std::function<platform::TCustomForm*(platform::TComponent* eigenaar, platform::TWinControl* plakDoel,
                                       char operatorTeken, const std::string& tekst)>
      Rekenmachine;
  // Reads the print settings (from AfdrukMap/AfdrukBestand) and runs the
  // print-settings dialog modally; filled by the program, which has printing.
  std::function<void()> AfdrukinstellingenDialoog;
  // The reference links and the savings calculator, which sit above the
  // framework (framework/core/Naslag.h). The makers return a component owned
  // by `eigenaar`; ToonSpaarRekenmachine runs the savings calculator modally.
  std::function<TKorTarvokKoppeling*(platform::TComponent* eigenaar)> MaakTarvok;
  std::function<TKorUpdateKoppeling*(platform::TComponent* eigenaar)> MaakUpdate;
  std::function<void(platform::TComponent* eigenaar)> ToonSpaarRekenmachine;
  // The news-feed reader with the owner's stop flag and result callback (the
  // flag and the callback outlive the reader); the caller owns it.
  std::function<std::unique_ptr<TKorRSSLezer>(const std::atomic<bool>* stop,
                                              std::function<void(const std::string& titel, uint8_t code)> resultaat)>
      MaakRssLezer;
  // The note window over the page's note (TfrmNotitie), which sits above the
  // framework; without it a page's note cannot be edited.
  std::function<void(bool uitgebreid, const std::string& subFormNaam, const std::string& paginaNaam)> BewerkNotitie;
  // The main window's layer: the office-data dialog, made owned by `eigenaar`
  // (the main frame runs it modally without data).
  std::function<TKorDlgForm*(platform::TComponent* eigenaar)> MaakKantoorDialoog;
  // Electronic filing: the sending module's storage-area form, owned by
  // `eigenaar`, shown modally with its start check box set to `opstarten`;
  // true on OK, with `opstarten` the check box afterwards. The form saves the
  // storage areas itself.
  std::function<bool(platform::TComponent* eigenaar, bool& opstarten)> ZendraOpslaggebieden;
};
THoofdvensterHaken& HoofdvensterHaken();
// Empties every hook.
void HerstelHoofdvensterHaken();
