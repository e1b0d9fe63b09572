/*
 * Layers up to three settings files behind the ordinary ini interface: the object itself is the
 * local file, and the two pointers hold the shared and Windows files when these are in use. Reads
 * go down the layers until one gives a value, and writes touch the local file only. The folder
 * functions at the end apply the same order but judge each layer's value as a folder. Errors in
 * reading and writing values are caught and reported here, so callers get a default or an empty
 * result.
 */
#include "framework/core/TressomaIni.h"

#include <exception>

#include "framework/core/Foutmelding.h"
#include "framework/core/Instellingen.h"
#include "framework/core/OpslagMappen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/SpecialeMappen.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Files.h"

TTressomaINI::TTressomaINI(const std::string&) : TKorIniFile(GeefLokaleIniNaam()) {
  std::string gedeeld = GeefGedeeldeIniNaam();
  if (!gedeeld.empty() && platform::BestaatBestand(gedeeld)) gedeeld_ = std::make_unique<platform::TIniFile>(gedeeld);
  auto windows = std::make_unique<platform::TIniFile>(kTressomaIni);
  platform::TStringList secties;
  windows->ReadSections(secties);
  // A file without sections is dropped, so a null pointer tells the other methods to skip this
  // layer.
  if (secties.Count() > 0) windows_ = std::move(windows);
  // A first start has no settings folder yet; the local file must be writable.
  std::string fout;
  platform::MaakMappen(MapVanPad(Pad()), fout);
}

TTressomaINI::~TTressomaINI() = default;

bool TTressomaINI::KanSchrijven() const {
  // The outcome is kept for the object's life; a later change in the file's rights is noticed only
  // by a new object.
  if (!kanSchrijven_) kanSchrijven_ = KanSchrijvenNaarIni(Pad());
  return *kanSchrijven_;
}

std::string TTressomaINI::EigenWaarde(const std::string& sectie, const std::string& sleutel) {
  // The qualified call goes past this class's ReadString, which itself calls this method and would
  // otherwise recurse without end.
  return platform::TIniFile::ReadString(sectie, sleutel, "");
}

void TTressomaINI::SchrijfEigen(const std::string& sectie, const std::string& sleutel, const std::string& waarde) {
  // Qualified for the same reason: WriteString ends up here.
  platform::TIniFile::WriteString(sectie, sleutel, waarde);
}

std::string TTressomaINI::ReadString(const std::string& sectie, const std::string& sleutel,
                                     const std::string& standaard) {
  try {
    std::string w = EigenWaarde(sectie, sleutel);
    // An empty text moves the search on, so an empty local value cannot hide a shared one.
    if (w.empty() && gedeeld_) w = gedeeld_->ReadString(sectie, sleutel, "");
    if (w.empty() && windows_) w = windows_->ReadString(sectie, sleutel, "");
    return w.empty() ? standaard : w;
  } catch (const std::exception& e) {
    ToonMelding("ReadString(" + sectie + ", " + sleutel + ", " + standaard + "): \r\n" + e.what(), platform::mtError,
                platform::mbOKOnly, 0);
    return standaard;
  }
}

void TTressomaINI::WriteString(const std::string& sectie, const std::string& sleutel, const std::string& waarde) {
  try {
    // With "Ja" in the shared file, writing "JA" removes the local key and later reads give "Ja".
    // A key absent from the shared file reads as empty, so writing an empty value then also
    // removes the local key.
    if (gedeeld_ && HoofdLetters(gedeeld_->ReadString(sectie, sleutel, "")) == HoofdLetters(waarde))
      DeleteKey(sectie, sleutel);
    else
      SchrijfEigen(sectie, sleutel, waarde);
  } catch (const std::exception& e) {
    MeldFout("yxAlg32 - WriteString()\r\nKon \"" + waarde + "\" niet schrijven naar instellingenbestand:\r\n" +
             FileName() + "\r\n" + e.what());
  }
}

void TTressomaINI::ReadSection(const std::string& sectie, platform::TStringList& namen) {
  try {
    platform::TStringList alle, deel;
    alle.SetSorted(true);
    alle.Duplicates = false;
    platform::TIniFile::ReadSection(sectie, deel);
    alle.AddStrings(deel);
    // The same helper list serves each layer; names met in more than one layer are merged in the
    // sorted list.
    for (platform::TIniFile* laag : {gedeeld_.get(), windows_.get()}) {
      if (!laag) continue;
      laag->ReadSection(sectie, deel);
      alle.AddStrings(deel);
    }
    // The caller's list is touched only after all layers were read, so an error while reading
    // leaves its old content.
    namen.Clear();
    namen.AddStrings(alle);
  } catch (const std::exception& e) {
    ToonMelding("ReadSection(" + sectie + "): \r\n" + e.what(), platform::mtError, platform::mbOKOnly, 0);
  }
}

void TTressomaINI::ReadSections(platform::TStringList& namen) {
  try {
    platform::TStringList alle, deel;
    alle.SetSorted(true);
    alle.Duplicates = false;
    platform::TIniFile::ReadSections(deel);
    alle.AddStrings(deel);
    for (platform::TIniFile* laag : {gedeeld_.get(), windows_.get()}) {
      if (!laag) continue;
      laag->ReadSections(deel);
      alle.AddStrings(deel);
    }
    namen.Clear();
    namen.AddStrings(alle);
  } catch (const std::exception& e) {
    ToonMelding(std::string("ReadSections: \r\n") + e.what(), platform::mtError, platform::mbOKOnly, 0);
  }
}

std::string TTressomaINI::GetNetwerkIniNaam() { return GetTressomaNetwerkIniNaam(); }
void TTressomaINI::SetNetwerkIniNaam(const std::string& pad) { SetTressomaNetwerkIniNaam(pad); }

void TTressomaINI::BeschrijfHerkomst(std::string& windowsBestand, std::string& gedeeldBestand,
                                     bool& heeftWindowsBestand, bool uitgebreid) {
  windowsBestand.clear();
  gedeeldBestand.clear();
  heeftWindowsBestand = false;
  if (windows_) {
    std::string pad = VoegSamen(GeefWindowsMap(), kTressomaIni);
    // The bare name is given when no file is found at the Windows folder's path.
    windowsBestand = platform::BestaatBestand(pad) ? pad : std::string(kTressomaIni);
    heeftWindowsBestand = true;
  } else if (uitgebreid) {
    // With uitgebreid set the result may be a notice instead of a path; the flag stays false in
    // that case.
    windowsBestand = "Geen gegevens bekend over Tressoma.Ini zonder pad (dus in de Windows-map)";
  }
  if (gedeeld_) gedeeldBestand = gedeeld_->FileName();
  else if (uitgebreid) gedeeldBestand = GeefGedeeldeIniNaam() + " bestaat niet";
}

std::string ReadDirectory(TTressomaINI& ini, const std::string& sectie, const std::string& sleutel) {
  try {
    // Each layer is read separately instead of through ReadString, which would stop at the first
    // value that is not empty. If the local folder no longer passes the check but the shared one
    // does, the shared folder is returned.
    std::string map = GeldigeMap(ini.EigenWaarde(sectie, sleutel));
    for (platform::TIniFile* laag : {ini.GedeeldeLaag(), ini.WindowsLaag()})
      if (map.empty() && laag) map = GeldigeMap(laag->ReadString(sectie, sleutel, ""));
    return map;
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in ReadDirectory: ") + e.what());
    return {};
  }
}

void WriteDirectory(TTressomaINI& ini, const std::string& sectie, const std::string& sleutel, const std::string& map) {
  try {
    // Removing the local key lets the lower layers' folder show through again, so an empty folder
    // means "no local choice", not "no folder".
    if (map.empty() || (ini.GedeeldeLaag() && ZelfdePad(map, ini.GedeeldeLaag()->ReadString(sectie, sleutel, ""))))
      ini.DeleteKey(sectie, sleutel);
    else
      ini.SchrijfEigen(sectie, sleutel, NaarUNCPad(map));
  } catch (const std::exception& e) {
    MeldFout("yxAlg32 - WriteDirectory()\r\nKon opslaggebied niet schrijven naar instellingenbestand:\r\n" +
             ini.FileName() + "\r\n" + map + "\r\n" + e.what());
  }
}
