/*
 * Finds the network settings file through references kept in several settings files, and derives
 * the settings root from the folder number in that file. Both results live in globals,
 * NetwerkIniNaam and InstellingenCsidl, whose start values "*" and -1 make the first request run
 * ZoekNetwerkIni. A reference that is found or chosen is written back to other settings files,
 * where a later search can pick it up. The log's folder also depends on this root, so error
 * reports and the search can call into each other.
 */
#include "framework/core/Instellingen.h"

#include <exception>
#include <memory>

#include "framework/core/BestandsKenmerken.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/InstellingenBestanden.h"
#include "framework/core/OpslagMappen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/SpecialeMappen.h"
#include "framework/core/Stations.h"
#include "framework/core/StrTypes.h"
#include "framework/core/TressomaIni.h"
#include "platform/core/Files.h"

std::string ReserveStation;
int InstellingenCsidl = -1;
std::string NetwerkIniNaam = "*";
uint8_t DisplayPathMode = 1;
bool UNCOpslag = true;

namespace {

constexpr const char* kSectieTorvix = "Torvix";

// "Tressoma.ini" of the Windows folder, with its path.
std::string WindowsIniPad() { return VoegSamen(GeefWindowsMap(), kTressomaIni); }

// Writes the reference into a settings file whose folder exists, when it
// holds another one; with `bewaarOud` a replaced reference is first kept as
// the old one. Errors are ignored.
void SchrijfNetwerkVerwijzing(const std::string& bestand, const std::string& pad, bool bewaarOud = false) {
  try {
    if (bestand.empty() || !platform::BestaatMap(MapVanPad(bestand))) return;
    platform::TIniFile ini(bestand);
    const std::string oud = ini.ReadString(kSectieAlgemeen, kNetwerkIniSleutel, "");
    if (oud == pad) return;
    // A path that differs only in case replaces the reference without being kept as the old one.
    if (bewaarOud && !oud.empty() && HoofdLetters(oud) != HoofdLetters(pad))
      ini.WriteString(kSectieAlgemeen, kOudNetwerkIniSleutel, oud);
    ini.WriteString(kSectieAlgemeen, kNetwerkIniSleutel, pad);
  } catch (const std::exception&) {
  }
}

// A central file chosen by the user (`gekozen`) keeps the reference it replaces.
void SchrijfVerwijzingOveral(const std::string& pad, bool ookProgrammaIni, bool gekozen = false) {
  SchrijfNetwerkVerwijzing(GeefLokaleIniNaam(), pad, gekozen);
  SchrijfNetwerkVerwijzing(GeefGedeeldeIniNaam(), pad, gekozen);
  SchrijfNetwerkVerwijzing(WindowsIniPad(), pad, gekozen);
  if (ookProgrammaIni) SchrijfNetwerkVerwijzing(GeefProgrammaIniNaam(), pad, gekozen);
}

}  // namespace

void BepaalReserveStation() {
  if (!ReserveStation.empty()) return;
  try {
    std::string lokaal = GeefSpecialeMap(platform::CSIDL_LOCAL_APPDATA);
    // A profile folder on a drive that is not fixed, such as a network drive, is passed over for
    // the first fixed drive.
    if (!lokaal.empty() && StationsType(lokaal) == platform::DRIVE_FIXED) {
      ReserveStation = platform::StationVan(lokaal);
      return;
    }
    for (const auto& s : platform::Stations())
      if (s.type == platform::DRIVE_FIXED) {
        ReserveStation = s.map;
        return;
      }
  } catch (const std::exception&) {
  }
  // Reached without a fixed drive or after an exception; a filled value also keeps later calls
  // from looking again.
  ReserveStation.assign(1, '/');
}

std::string GeefInstellingenRoot() {
  // Must come before the folder lookup, which needs the number; the search leaves at least 28 in
  // it.
  if (InstellingenCsidl == -1) ZoekNetwerkIni();
  std::string map = GeefSpecialeMap(InstellingenCsidl);
  if (map.empty()) {
    BepaalReserveStation();
    return MetBackslash(ReserveStation) + "Tressoma/";
  }
  return MetBackslash(map) + "Tressoma/";
}

std::string GeefInstellingenMap() { return GeefInstellingenRoot() + "Instellingen/"; }
std::string GeefHelpMap() { return GeefInstellingenRoot() + "Help/"; }
std::string GeefLokaleIniNaam() { return GeefInstellingenMap() + kLokaleIni; }

std::string GeefGedeeldeIniNaam() {
  std::string map = GeefSpecialeMap(platform::CSIDL_COMMON_APPDATA);
  return map.empty() ? std::string() : MetBackslash(map) + "Tressoma/" + kTressomaIni;
}

std::string GeefProgrammaIniNaam() { return ZonderExtensie(platform::ProgrammaPad()) + ".ini"; }

void LeesCsidl() {
  // Set before anything can fail, so a missing file, an exception or another number (35, say)
  // leaves 28.
  InstellingenCsidl = 28;
  try {
    if (NetwerkIniNaam.empty() || NetwerkIniNaam == "*" || !platform::BestaatBestand(NetwerkIniNaam)) return;
    platform::TIniFile ini(NetwerkIniNaam);
    int csidl = ini.ReadInteger(kSectieAlgemeen, "CSIDL", 28);
    if (csidl == 5 || csidl == 26 || csidl == 28) InstellingenCsidl = csidl;
  } catch (const std::exception&) {
  }
}

void ZoekNetwerkIni() {
  NetwerkIniNaam.clear();
  // Must precede the reads: GeefLokaleIniNaam and the log of a reported error both ask for the
  // settings root, which would start this search again while the number is -1.
  InstellingenCsidl = 28;
  // The program's own file goes first, and its reference is then spread to the local, shared and
  // Windows-folder files.
  if (ReadIniNetwerk(GeefProgrammaIniNaam(), NetwerkIniNaam)) {
    LeesCsidl();
    SchrijfVerwijzingOveral(NetwerkIniNaam, false);
    return;
  }
  // The Torvix program's file is asked for only when the others give nothing.
  bool gevonden = ReadIniNetwerk(GeefLokaleIniNaam(), NetwerkIniNaam) ||
                  ReadIniNetwerk(GeefGedeeldeIniNaam(), NetwerkIniNaam) ||
                  ReadIniNetwerk(WindowsIniPad(), NetwerkIniNaam) ||
                  ReadIniNetwerk(GeefTorvixIniNaam(), NetwerkIniNaam);
  if (!gevonden) return;
  LeesCsidl();
  // Stored in the program's own file, so that the next search can end at its first step.
  SchrijfNetwerkVerwijzing(GeefProgrammaIniNaam(), NetwerkIniNaam);
}

std::string GetTressomaNetwerkIniNaam() {
  if (NetwerkIniNaam == "*") ZoekNetwerkIni();
  return NetwerkIniNaam;
}

void SetTressomaNetwerkIniNaam(const std::string& pad) {
  try {
    // Converted before comparing, since ReadIniNetwerk also delivers the UNC form; the same file
    // given through a mapped drive then counts as unchanged.
    std::string nieuw = NaarUNCPad(pad);
    if (nieuw == NetwerkIniNaam || !BestaatOpslaggebied(MapVanPad(nieuw), true)) return;
    NetwerkIniNaam = nieuw;
    // Follows the assignment because it reads the file named there, and precedes the writing
    // because the local settings file lies under the root it determines: with CSIDL 26 the
    // reference goes into the roaming folder's file.
    LeesCsidl();
    SchrijfVerwijzingOveral(nieuw, true, true);
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in SetTressomaNetwerkIniNaam: \r\n") + e.what());
  }
}

bool ReadIniNetwerk(const std::string& bestand, std::string& pad) {
  try {
    if (bestand.empty() || !platform::BestaatBestand(bestand)) return false;
    platform::TIniFile ini(bestand);
    return ReadIniNetwerk(ini, pad);
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in ReadIniNetwerk:\r\n") + e.what());
    return false;
  }
}

bool ReadIniNetwerk(platform::TIniFile& ini, std::string& pad) {
  try {
    pad = ini.ReadString(kSectieAlgemeen, kNetwerkIniSleutel, "");
    if (pad.empty()) return false;
    // The existence check is done on the converted path, which is also the one the caller gets.
    pad = NaarUNCPad(pad);
    return platform::BestaatBestand(pad);
  } catch (const std::exception& e) {
    MeldFout(std::string("ReadIniNetwerk: ") + e.what());
    return false;
  }
}

bool KanSchrijvenNaarIni(const std::string& bestand) {
  try {
    platform::TIniFile ini(bestand);
    // Noted before the test write, which may create the file; only a file that was absent is
    // removed afterwards.
    bool bestond = platform::BestaatBestand(ini.Pad());
    if (bestond && IsAlleenLezen(ini.Pad())) return false;
    // A write that throws ends in the handler and gives false, without a report.
    ini.WriteString("CanWriteToINiFileTestSection", "TestIdent", "TestValue");
    ini.EraseSection("CanWriteToINiFileTestSection");
    if (!bestond) {
      int nr = 0;
      platform::VerwijderPad(ini.Pad(), nr);
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool LeesProgrammaInfo(const std::string& sectie, std::string& programmaNaam, std::string& versie) {
  programmaNaam.clear();
  versie.clear();
  for (const std::string& bestand : {GeefGedeeldeIniNaam(), GeefLokaleIniNaam(), WindowsIniPad()}) {
    // Caught per file, so one unreadable file does not stop the search in the next.
    try {
      if (!platform::BestaatBestand(bestand)) continue;
      platform::TIniFile ini(bestand);
      programmaNaam = ini.ReadString(sectie, "Programma_naam", "");
      versie = ini.ReadString(sectie, "Versie", "");
      // A section naming a program that no longer exists is passed over. After a false result the
      // two texts can still hold what the last file read gave.
      if (!programmaNaam.empty() && platform::BestaatBestand(programmaNaam)) return true;
    } catch (const std::exception&) {
    }
  }
  return false;
}

bool LeesTorvixInfo(std::string& programmaNaam, std::string& versie) {
  return LeesProgrammaInfo(kSectieTorvix, programmaNaam, versie);
}

std::string GeefTorvixIniNaam() {
  std::string naam, versie;
  if (!LeesTorvixInfo(naam, versie)) return {};
  // The settings file is looked for beside the program: "/apps/x.exe" leads to "/apps/x.ini", in
  // whatever case it is stored.
  return platform::ZoekZonderHoofdletters(ZonderExtensie(naam) + ".ini");
}

bool ZetInIniAdmin(const std::string& sectie, const std::string& sleutel, const std::string& waarde) {
  try {
    // The main window's object is used but not owned; without one, a temporary object on the local
    // settings file serves this call and is freed on return.
    TTressomaINI* ini = HoofdvensterHaken().IniBestand ? HoofdvensterHaken().IniBestand() : nullptr;
    std::unique_ptr<TTressomaINI> eigen;
    if (!ini) {
      eigen = std::make_unique<TTressomaINI>(GeefLokaleIniNaam());
      ini = eigen.get();
    }
    platform::TIniFile* gedeeld = ini->GedeeldeLaag();
    // Tested before writing, so a read-only shared file gives false and not an error report.
    if (!gedeeld || !KanSchrijvenNaarIni(gedeeld->FileName())) return false;
    gedeeld->WriteString(sectie, sleutel, waarde);
    return true;
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in ZetInIniAdmin: \r\n") + e.what());
    return false;
  }
}
