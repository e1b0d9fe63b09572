// The main window's access to the settings: the program settings object, the
// network settings file (whose values win and which may be closed to writing),
// the default data folder and the lookup of the help file. Needs no window:
// the folder dialog it asks through is handed in (VraagMap), and the main
// window derives from it.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/core/TressomaIni.h"
#include "platform/core/IniFile.h"

// The data folders of this year and last year ("Dir_DitJaar", "Dir_VorigJaar").
extern std::string DirDitJaar;
extern std::string DirVorigJaar;
// The help file's name (Toepassing + ".html"); empty until ZoekHelpBestand fills it.
extern std::string HelpBestandsNaam;
// The currency text on screens: the euro sign, or a blank with the simple symbol.
extern std::string SchermValutaTeken;

class TKorHoofdInstellingen {
 public:
  TKorHoofdInstellingen();
  virtual ~TKorHoofdInstellingen();
  TKorHoofdInstellingen(const TKorHoofdInstellingen&) = delete;
  TKorHoofdInstellingen& operator=(const TKorHoofdInstellingen&) = delete;

  // The program settings object; raises "Inibestand nog niet gecreeerd"
  // before CreateIniBestanden.
  TTressomaINI& IniBestand() const;
  virtual TTressomaINI& GeefIni() { return IniBestand(); }
  // The program settings object; nullptr before CreateIniBestanden.
  TTressomaINI* IniBestandObject() const { return iniBestandObject_.get(); }
  // Opens the network settings file (the one named by the settings) and the
  // program settings object on the local settings file.
  void CreateIniBestanden();
  // Releases both settings objects and clears the hooks.
  void SluitIniBestanden();
  // Replaces the network settings file object by one on `pad` (none when the
  // path is empty or the file is missing). Reports its own errors.
  virtual void CreateNetwerkIni(const std::string& pad);

  // The network value when it is not empty, else the layered read.
  virtual std::string LeesInstelling(const std::string& sectie, const std::string& sleutel,
                                     const std::string& standaard);
  // To the network file and the program settings when the network file may be
  // written; nothing when it may not and holds the key; else the program settings.
  virtual void SchrijfInstelling(const std::string& sectie, const std::string& sleutel, const std::string& waarde);
  virtual void SchrijfMapInstelling(const std::string& sectie, const std::string& sleutel, const std::string& map);
  // The network value when it names an existing storage folder, else the
  // layered folder read, else `standaard`.
  std::string LeesMapInstelling(const std::string& sectie, const std::string& sleutel, const std::string& standaard);
  bool InstellingBestaat(const std::string& sectie, const std::string& sleutel);
  // `standaard` on any failure.
  int32_t LeesInstellingGetal(const std::string& sectie, const std::string& sleutel, int32_t standaard);
  // The folder dialog; on OK the folder is written under `sleutel` in the
  // program section and `map` gets a trailing "/".
  virtual bool KiesMap(std::string& map, const std::string& sleutel, const std::string& titel);
  // Writes the settings root's folder number as "CSIDL" into the file.
  virtual void SchrijfCsidl(const std::string& bestandsNaam);

  // DataMap when set, else the documents folder + "Tressoma/" + the edition year + "/".
  void GeefDataMap(std::string& map) const;
  static std::string GeefStandaardDataMap();
  virtual void GeefStandaardBestandsnaam(std::string& pad);
  // Reads DirDitJaar and DirVorigJaar from the program section.
  void LeesDataMappen();

  // The help file, looked up once at start-up: found, copied to a local
  // drive when needed, and made the application's help file.
  void SetHelpBestand();
  std::string ZoekHelpBestand();
  bool KiesLokaleHelpMap(std::string& map);

  // The print-settings folder and file (AfdrukOpslag.h): the folder setting
  // "Afdrukinstellingen", else "Dir_Kantoor", else the data folder's
  // "Afdrukinstellingen"; the file Toepassing + ".prs".
  void SetOpslagPrinter();
  // The selected printer's name; empty when there is none.
  std::string HuidigePrinterNaam();
  // Screen amounts without the euro sign (on) or with it; the screen is
  // rebuilt (HerbouwScherm) when it changes.
  void ZetEenvoudigValutaSymbool(bool aan);
  bool EenvoudigValutaSymbool = false;
  // SchermValutaTeken by EenvoudigValutaSymbool.
  void ZetValutaTeken();
  // The colour-scheme letter; "R" (read-only) leaves the preferred one.
  // Nothing when the letter is in force.
  void ZetKleurSchema(char letter);
  char KleurSchema = ' ';
  char VoorkeurKleurSchema = 'G';
  // Filled by the windowing side: rebuild the current screen, apply the colours.
  std::function<void()> HerbouwScherm;
  std::function<void()> PasKleurenToe;

  // Fills the framework's main-window hooks with this object; Ontkoppel clears them.
  void KoppelHaken();
  void OntkoppelHaken();

  platform::TIniFile* NetwerkIni() const { return netwerkIni_.get(); }
  bool NetwerkIniSchrijfbaar = false;
  std::string DataMap;
  std::string Toepassing;
  bool HelpNietLokaal = false;
  // The folder dialog (caption, folder in and out, default folder): true on
  // OK. Filled by the windowing side; without it every choice is cancelled.
  std::function<bool(const std::string& titel, std::string& map, const std::string& standaard)> VraagMap;
  // The program's own section of the settings.
  std::string ProgrammaSectie() const;

 private:
  std::unique_ptr<TTressomaINI> iniBestandObject_;
  std::unique_ptr<platform::TIniFile> netwerkIni_;
};
