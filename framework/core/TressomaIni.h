// The layered settings file: reads the local settings file, then the shared
// one, then "Tressoma.ini" of the Windows folder; writes only the local file,
// and a write equal to the shared value deletes the local key instead.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/core/IniFile.h"
#include "platform/core/StringList.h"

// The settings-file base that carries the program's constants, filled by the
// main window at start-up.
class TKorIniFile : public platform::TIniFile {
 public:
  using platform::TIniFile::TIniFile;
  std::string pc_ExtensieCode;
  std::string pc_BestandsOmschrijving;
  std::string pc_SectieNaam;
  std::string pc_DisplayNaam;
  std::string pc_Versienummer;
  int pc_Constante = 0;
};

class TTressomaINI : public TKorIniFile {
 public:
  // The own file is always the local settings file; the argument, which every
  // caller gives as that same file, is not used.
  explicit TTressomaINI(const std::string& bestandsNaam);
  ~TTressomaINI() override;

  // The own file's value, else the shared layer's, else the Windows layer's
  // (an empty value counts as missing), else the default. Shows its errors.
  std::string ReadString(const std::string& sectie, const std::string& sleutel,
                         const std::string& standaard) override;
  // Deletes the own key when the shared layer holds the same value (ignoring
  // case), else writes the own file. Reports its errors.
  void WriteString(const std::string& sectie, const std::string& sleutel, const std::string& waarde) override;
  // The union of the names in the three files, sorted, without duplicates.
  void ReadSection(const std::string& sectie, platform::TStringList& namen) override;
  void ReadSections(platform::TStringList& namen) override;

  // The layers; null when not in use.
  platform::TIniFile* GedeeldeLaag() const { return gedeeld_.get(); }
  platform::TIniFile* WindowsLaag() const { return windows_.get(); }
  // The own file's own value, without the layers.
  std::string EigenWaarde(const std::string& sectie, const std::string& sleutel);
  // Writes the own file plainly, without the comparison with the shared layer.
  void SchrijfEigen(const std::string& sectie, const std::string& sleutel, const std::string& waarde);
  // Asked of the file at the first call (a test write), not for every object made.
  bool KanSchrijven() const;

  std::string GetNetwerkIniNaam();
  void SetNetwerkIniNaam(const std::string& pad);

  // For the preferences dialog: which Windows-folder and shared files are in use.
  void BeschrijfHerkomst(std::string& windowsBestand, std::string& gedeeldBestand, bool& heeftWindowsBestand,
                         bool uitgebreid);

 private:
  std::unique_ptr<platform::TIniFile> gedeeld_;
  std::unique_ptr<platform::TIniFile> windows_;
  mutable std::optional<bool> kanSchrijven_;
};

// A folder setting: the first of the own, shared and Windows-layer values
// that is an existing storage folder, with a trailing "/"; empty when none.
std::string ReadDirectory(TTressomaINI& ini, const std::string& sectie, const std::string& sleutel);
// Writes the folder in its stored form, or deletes the own key for an empty
// folder or one that names the same place as the shared value.
void WriteDirectory(TTressomaINI& ini, const std::string& sectie, const std::string& sleutel, const std::string& map);
