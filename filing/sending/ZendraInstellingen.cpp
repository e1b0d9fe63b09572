/*
 * Reads the module's folder settings into one static record, checks the installation against them,
 * derives the working folders and writes changed folders back. HaalZendradirsUitINI fills the
 * record: local values first, then the network file over them, then the module's own ini for mode
 * and version. The Haal… functions compute their folder from that record at call time, so they
 * give the fallback or nothing until it has been read or set. The Zet… functions change the record
 * and pass the folder to SchrijfBapiMap, which updates the settings files. StartZendra and
 * USeZendradatabase are shared flags that the read sets and that decide which checks and which
 * program file apply.
 */
#include "filing/sending/ZendraInstellingen.h"

#include <exception>
#include <memory>

#include "framework/core/Foutmelding.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "framework/core/OpslagMappen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/ProgrammaIni.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Systeem.h"
#include "platform/core/Drives.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"

bool StartZendra = true;
bool USeZendradatabase = false;

namespace {

// Line break for the message texts, which are put together from several lines.
const std::string kRegel = "\r\n";

// The folder keys of section "Bapi".
constexpr const char* kBapiDir = "Bapi_DIR";
constexpr const char* kBapiDirProg = "Bapi_DIR_PROG";
constexpr const char* kInDir = "In_Dir";
constexpr const char* kUitDir = "Uit_dir";
constexpr const char* kVerzendverslagDir = "Dir_Verzendverslag";
constexpr const char* kWebDir = "Web_dir";

// Default for a missing mode or version; as a mode it equals neither "db" nor "Veltra", so it
// never counts as valid.
constexpr const char* kNietGevonden = "Niet_gevonden";

bool GelijkZonderHoofdletters(const std::string& a, const std::string& b) { return HoofdLetters(a) == HoofdLetters(b); }

// An unset base folder stays empty, so that the default subfolder does not turn into a path
// relative to the current directory.
std::string Onder(const std::string& map, const std::string& deel) {
  return map.empty() ? std::string() : ZendraPad(map, deel);
}

// An unset folder counts as "not there", which keeps the test from looking for a bare file name in
// the current directory.
bool BestaatIn(const std::string& map, const std::string& naam) {
  return !map.empty() && platform::BestaatBestand(ZendraPad(map, naam));
}

// The rights message of the program and data areas.
std::string RechtenMelding(const std::string& gebied) {
  return "Uw account heeft onvoldoende rechten om het " + kRegel + gebied + kRegel +
         "Sluit het programma af, meld u af bij Windows en " + kRegel +
         "meld u weer aan met een Administrator account." + kRegel +
         "Start dan het programma op met Administrator rechten " + kRegel +
         "(klik met de rechtermuistoets op het programma-icoon)";
}

// An empty name means that no shared file is configured, and counts as not existing.
bool GedeeldeIniBestaat() {
  std::string naam = GeefGedeeldeIniNaam();
  return !naam.empty() && platform::BestaatBestand(naam);
}

// The shared-file check of the data and program areas: true when the value
// may be written further.
bool MagSchrijven(const std::string& sleutel, const std::string& map, bool voorAlle, const std::string& gebied) {
  // A failed write blocks the change only when the value is meant for this user alone and a shared
  // file exists. With `voorAlle`, or without a shared file, the caller goes on to SchrijfBapiMap
  // even though this write failed.
  bool geschreven = ZetInIniAdmin(kSectieBapi, sleutel, map);
  if (!geschreven && !voorAlle && GedeeldeIniBestaat()) {
    ToonMelding(RechtenMelding(gebied), platform::mtWarning, platform::mbOKOnly, 0);
    return false;
  }
  return true;
}

}  // namespace

// The record is built on the first call and handed out by reference, so a change through one
// caller is seen by the next.
TZendraOpslag& ZendraOpslag() {
  static TZendraOpslag opslag;
  return opslag;
}

// The flags go back to their start values together with the record; otherwise ZendraProgrammaNaam
// would still follow the mode of the cleared settings.
void WisZendraOpslag() {
  ZendraOpslag() = TZendraOpslag{};
  StartZendra = true;
  USeZendradatabase = false;
}

// Builds the path part by part, because the case of each folder has to be looked up inside the
// parent already found. With `map` "C:/Data" and `deel` "Status/Waiting.bpi" it resolves "Status",
// adds "/", then resolves "Waiting.bpi" and stops as no "/" follows. Empty parts, as in "a//b",
// are skipped.
std::string ZendraPad(const std::string& map, const std::string& deel) {
  if (map.empty()) return {};
  std::string pad = MetBackslash(map);
  size_t begin = 0;
  while (begin < deel.size()) {
    size_t eind = deel.find('/', begin);
    std::string stuk = deel.substr(begin, eind == std::string::npos ? std::string::npos : eind - begin);
    if (!stuk.empty()) {
      pad = platform::ZoekZonderHoofdletters(pad + stuk);
      // The separator is added only when one stood in `deel`: "Verzenden/EDIfact/" keeps its last
      // "/", while a file name gets none.
      if (eind != std::string::npos) pad += '/';
    }
    if (eind == std::string::npos) break;
    begin = eind + 1;
  }
  return pad;
}

// Runs in a fixed order: local settings, network settings, program files, ZENDRA.INI, matching
// with the network file, and last the data area. Later steps use what earlier ones put in the
// record. A false result leaves in the record what had been read up to then. With StartZendra off,
// missing program files or a missing ZENDRA.INI do not stop the read.
bool HaalZendradirsUitINI(std::string& melding) {
  // Names the step in progress, so that the message of the outer catch can tell where an exception
  // came from.
  std::string stap;
  TZendraOpslag& o = ZendraOpslag();
  try {
    if (HoofdvensterHaken().LogOpstart) HoofdvensterHaken().LogOpstart("HaalZendradirsUitINI");
    stap = "init";
    StartZendra = true;
    melding.clear();
    // The origin flags are cleared first, since `neem` only ever sets them; a value that has left
    // the network file would otherwise still be marked as coming from it.
    o.NetwerkIniBestaat = false;
    o.NetBapiDir = o.NetBapiDirProg = o.NetInDir = o.NetVerzendverslag = o.NetWebDir = o.NetUitDir = false;

    stap = "Lezen uit TressomaLokaal.ini";
    {
      // The block ends the life of this holder before the network file is opened.
      TIniHouder ini = HaalIniBestand();
      o.BapiDir = ReadDirectory(*ini, kSectieBapi, kBapiDir);
      o.BapiDirProg = ReadDirectory(*ini, kSectieBapi, kBapiDirProg);
      o.InDir = ReadDirectory(*ini, kSectieBapi, kInDir);
      o.UitDir = ReadDirectory(*ini, kSectieBapi, kUitDir);
      o.VerzendverslagDir = ReadDirectory(*ini, kSectieBapi, kVerzendverslagDir);
      o.WebDir = ReadDirectory(*ini, kSectieBapi, kWebDir);
      o.LocalSettingsBapiDir = ini->ReadBool(kSectieBapi, "LocalSettingsBapiDir", false);
      // The switch is read only when the holder comes from the main window, whose section name it
      // needs; in other cases the true set above stands.
      if (ini.VanHoofdvenster()) StartZendra = ini->ReadBool(ini->pc_SectieNaam, "StartZendra", true);
    }

    stap = "Lezen uit TressomaNetwerk.ini";
    std::string netModus, netVersie;
    // Kept until the end of the function, because mode and version may be written back to this
    // file further down.
    TNetwerkIniHouder net = HaalNetwerkIni();
    if (net) {
      o.NetwerkIniBestaat = true;
      // Takes over a network value only if GeldigeMap leaves something of it; a missing or
      // rejected folder leaves the local value and its flag untouched.
      auto neem = [&](const char* sleutel, std::string& waarde, bool& vlag) {
        std::string map = GeldigeMap(net->ReadString(kSectieBapi, sleutel, ""));
        if (map.empty()) return;
        waarde = map;
        vlag = true;
      };
      // The data area is the one folder a workstation can keep for itself, through
      // LocalSettingsBapiDir; the other five follow the network file whenever it has a usable
      // value.
      if (!o.LocalSettingsBapiDir) neem(kBapiDir, o.BapiDir, o.NetBapiDir);
      neem(kBapiDirProg, o.BapiDirProg, o.NetBapiDirProg);
      neem(kInDir, o.InDir, o.NetInDir);
      neem(kVerzendverslagDir, o.VerzendverslagDir, o.NetVerzendverslag);
      neem(kWebDir, o.WebDir, o.NetWebDir);
      neem(kUitDir, o.UitDir, o.NetUitDir);
      netModus = net->ReadString(kSectieZendra, "ZendraMode", kNietGevonden);
      netVersie = VersieZonderNegen(net->ReadString(kSectieZendra, "Versie", "0.0"));
    }

    stap = "Controleren Zendra programmabestanden";
    // Without a program area in either file the subfolder DLL of the data area is assumed:
    // "C:/Bapi" gives "C:/Bapi/DLL/". This has to come after the network values, which may supply
    // either folder.
    if (o.BapiDirProg.empty() && !o.BapiDir.empty()) o.BapiDirProg = MetBackslash(o.BapiDir) + "DLL/";
    // Either program file is enough here, because the mode that tells them apart is not read until
    // the next step.
    if (StartZendra && !BestaatIn(o.BapiDirProg, kZendraDbProgramma) &&
        !BestaatIn(o.BapiDirProg, kZendraVeltraProgramma)) {
      std::string adres;
      {
        TIniHouder ini = HaalIniBestand();
        adres = ini->ReadString(kSectieBapi, kSleutelZendraDownload, kZendraDownloadStandaard);
      }
      melding = "Zendra is niet gevonden op uw systeem." + kRegel + "Download en installeer Zendra vanaf:" + kRegel +
                adres;
      return false;
    }

    stap = "Controleren Zendra.ini";
    const std::string zendraIni = ZendraIniNaam();
    // Becomes true only when ZENDRA.INI could be read and holds one of the two known modes; it
    // decides below which side supplies mode and version.
    bool geldig = false;
    if (!o.BapiDirProg.empty() && platform::BestaatBestand(zendraIni)) {
      try {
        platform::TIniFile z(zendraIni);
        o.ZendraModus = z.ReadString(kSectieZendra, "ZendraMode", kNietGevonden);
        o.ZendraVersie = VersieZonderNegen(z.ReadString(kSectieZendra, "Versie", kNietGevonden));
        // The data area is matched in one direction: a folder known here is written into the
        // module's file, and only when none is known is the module's own folder taken over.
        if (!o.BapiDir.empty()) {
          try {
            z.WriteString(kSectieBapi, kBapiDir, NaarUNCPadZonderBackslash(o.BapiDir));
          } catch (const std::exception&) {
            // the module's file may be read-only; the system's value still holds
          }
        } else {
          std::string map = Trim(z.ReadString(kSectieBapi, kBapiDir, ""));
          o.BapiDir = map.empty() ? map : MetBackslash(map);
        }
        geldig = GelijkZonderHoofdletters(o.ZendraModus, "db") || GelijkZonderHoofdletters(o.ZendraModus, "Veltra");
      } catch (const std::exception& e) {
        // An unreadable file is fatal only if the module is to be started; otherwise the network
        // file may still supply mode and version.
        if (StartZendra) {
          melding = "Fout bij lezen " + zendraIni + kRegel + e.what();
          return false;
        }
        geldig = false;
      }
    } else if (StartZendra) {
      melding = "Bestand niet gevonden:" + kRegel + zendraIni + kRegel + "De installatie is niet correct uitgevoerd en/of " +
                kRegel + "het opslaggebied programmabestanden is onjuist. ";
      return false;
    }

    // With a valid ZENDRA.INI the network file is brought into line with it; without one the
    // record takes the mode and version of the network file. If both agree, nothing is written.
    if (net) {
      if (!geldig) {
        o.ZendraModus = netModus;
        o.ZendraVersie = netVersie;
      } else if (!GelijkZonderHoofdletters(o.ZendraModus, netModus) ||
                 !GelijkZonderHoofdletters(o.ZendraVersie, netVersie)) {
        stap = "Bijwerken TressomaNetwerk.ini";
        // A version of fewer than three characters is not written, nor the mode with it.
        if (o.ZendraVersie.size() >= 3) {
          // The length test above also guards the index 2 used here. A version with its dot in
          // third place gets a "9" in front, so "12.5" is written as "912.5", while "9.1" has its
          // dot in second place and is written as it is.
          try {
            std::string versie = o.ZendraVersie[2] == '.' ? "9" + o.ZendraVersie : o.ZendraVersie;
            net->WriteString(kSectieZendra, "ZendraMode", o.ZendraModus);
            net->WriteString(kSectieZendra, "Versie", versie);
          } catch (const std::exception&) {
            // the network file may be read-only for this user
          }
        }
      }
    }

    stap = "Set USeZendradatabase";
    // Set after the exchange with the network file, because the mode may only have been filled in
    // there.
    USeZendradatabase = GelijkZonderHoofdletters(o.ZendraModus, "db");

    stap = "Check BAPI_DIR";
    std::string fout;
    // The data area must pass this check, since the default folders are built below it.
    if (!OKdir(o.BapiDir, fout, false, false)) {
      melding = "Opslaggebied gegevens Zendra:" + kRegel + o.BapiDir + kRegel + fout;
      return false;
    }
    // A received-files folder that fails the check is no error: the record falls back to the
    // subfolder EKA of the data area, and no settings file is changed.
    if (!OKdir(o.InDir, fout, false, false)) o.InDir = MetBackslash(o.BapiDir) + "EKA/";
    return true;
  } catch (const std::exception& e) {
    melding = "Fout in HaalZendradirsUitINI (" + stap + "): " + kRegel + e.what();
    return false;
  }
}

// Instance 7 gives "inst07"; the numbering in IniReadZendrainstanties starts at "inst00".
std::string InstantieSleutel(int n) { return "inst" + IntMetVoorloopNullen(n, 2); }

// Counts up until the first key that does not exist, so the keys have to be consecutive: with
// inst00 and inst02 but no inst01, only inst00 is read. An exception is reported, and folders
// added before it stay in the list and in the result.
bool IniReadZendrainstanties(platform::TStringList& lijst) {
  bool gevonden = false;
  try {
    const THoofdvensterHaken& h = HoofdvensterHaken();
    // Both hooks are called in the loop, so a main window without either of them counts as having
    // no instances.
    if (!HoofdvensterBestaat() || !h.InstellingBestaat || !h.LeesMapInstelling) return false;
    // A bound on the count keeps a damaged settings file from looping forever.
    for (int n = 0; n < 1000 && h.InstellingBestaat(kSectieZendraInstanties, InstantieSleutel(n)); ++n) {
      std::string map = h.LeesMapInstelling(kSectieZendraInstanties, InstantieSleutel(n), "");
      // A key that exists without a folder is passed over and does not end the count.
      if (map.empty()) continue;
      lijst.Add(map);
      gevonden = true;
    }
  } catch (const std::exception& e) {
    MeldFout("Fout in IniReadZendrainstanties: " + kRegel + e.what());
  }
  return gevonden;
}

// The test can refuse a folder only when there is a list to compare with; an empty or unreadable
// list must not rule out every folder.
bool IsZendraInstantieMap(const std::string& map) {
  if (!USeZendradatabase) return true;
  platform::TStringList instanties;
  if (!IniReadZendrainstanties(instanties)) return true;
  for (int i = 0; i < instanties.Count(); ++i)
    if (ZelfdePad(map, instanties[i])) return true;
  return false;
}

// Follows the flag, so the answer depends on the last read of the settings; before it the Veltra
// name is given.
std::string ZendraProgrammaNaam() { return USeZendradatabase ? kZendraDbProgramma : kZendraVeltraProgramma; }

std::string HaalBapiDir() { return MetBackslash(ZendraOpslag().BapiDir); }
std::string HaalBapiDirProg() { return MetBackslash(ZendraOpslag().BapiDirProg); }
std::string HaalInDir() { return MetBackslash(ZendraOpslag().InDir); }
std::string HaalUitDir() { return MetBackslash(ZendraOpslag().UitDir); }
bool HeeftUitDir() { return !ZendraOpslag().UitDir.empty(); }
bool HeeftWebDir() { return !ZendraOpslag().WebDir.empty(); }
std::string HaalEdifactDir() { return Onder(HaalBapiDir(), "Verzenden/EDIfact/"); }

// This folder is also the fallback of HaalWebDir, so a change of the separate to-send folder, or
// of the data area below it, moves the web folder along while that has no value of its own.
std::string HaalTeVerzendenDir() {
  if (HeeftUitDir()) return HaalUitDir();
  return HaalEdifactDir();
}

std::string HaalWebDir() { return HeeftWebDir() ? MetBackslash(ZendraOpslag().WebDir) : HaalTeVerzendenDir(); }

std::string HaalVerzendverslagDir() {
  if (!ZendraOpslag().VerzendverslagDir.empty()) return MetBackslash(ZendraOpslag().VerzendverslagDir);
  return Onder(HaalBapiDir(), "Verzendverslagen/");
}

std::string HaalNetwerkIniMap() {
  std::string naam = GetTressomaNetwerkIniNaam();
  return naam.empty() ? naam : MapVanPad(naam);
}

// Without a program area only the bare file name is left, which is why HaalZendradirsUitINI tests
// the area before it looks for the file.
std::string ZendraIniNaam() {
  std::string map = HaalBapiDirProg();
  return map.empty() ? std::string(kZendraIni) : ZendraPad(map, kZendraIni);
}

// The folder is checked and if needed created before any key is written, so a wrong path changes
// no settings file here. Then follow the own file, the Windows layer and the network file. An
// exception outside the Windows layer ends the function with a message, and the files after that
// point are not touched.
void SchrijfBapiMap(const std::string& map, const std::string& sleutel, bool voorAlle) {
  try {
    if (!map.empty()) {
      // A path without a drive or network share would mean something different for each current
      // directory.
      if (platform::StationVan(map).empty())
        throw platform::Exception("Aanduiding schijf of netwerk ontbreekt of is onjuist");
      std::string fout;
      if (!platform::BestaatMap(map) && !platform::MaakMappen(map, fout)) throw platform::Exception(fout);
    }
    {
      TIniHouder ini = HaalIniBestand();
      platform::TIniFile* windows = ini->WindowsLaag();
      if (!map.empty()) {
        WriteDirectory(*ini, kSectieBapi, sleutel, map);
      } else {
        ini->DeleteKey(kSectieBapi, sleutel);
        // For the two send folders an empty value is also removed from the shared layer, provided
        // that layer exists and its file can be written.
        if ((sleutel == kUitDir || sleutel == kWebDir) && ini->GedeeldeLaag() &&
            KanSchrijvenNaarIni(ini->GedeeldeLaag()->Pad()))
          ini->GedeeldeLaag()->DeleteKey(kSectieBapi, sleutel);
      }
      if (windows) {
        // Has its own catch: this copy serves older software, and a failure there gives a warning
        // without holding up the network file below.
        try {
          if (!map.empty()) windows->WriteString(kSectieBapi, sleutel, map);
          else windows->DeleteKey(kSectieBapi, sleutel);
        } catch (const std::exception& e) {
          ToonMelding("Instellingenbestand tbv oudere software kon niet worden bijgewerkt:" + kRegel + e.what(),
                      platform::mtWarning, platform::mbOKOnly, 0);
        }
      }
    }
    // When the folder is not meant for everyone the network key is deleted rather than left alone,
    // because on the next read a network value would override the folder just stored locally.
    if (TNetwerkIniHouder net = HaalNetwerkIni()) {
      if (voorAlle && !map.empty()) net->WriteString(kSectieBapi, sleutel, map);
      else net->DeleteKey(kSectieBapi, sleutel);
    }
  } catch (const std::exception& e) {
    ErrorMessage("Fout bij het wijzigen of aanmaken van het opslaggebied" + kRegel + map + kRegel + e.what(),
                 platform::mtError, platform::mbOKOnly, 0, 0);
  }
}

// Checks for the program file that fits the current mode and lets the user keep a folder without
// it only through Ignore. The rights check comes next, before the settings files and the record
// are changed.
void ZetBapiDirProg(const std::string& map, bool voorAlle) {
  std::string d = NaarUNCPadZonderBackslash(map);
  if (!BestaatIn(d, ZendraProgrammaNaam()) &&
      ToonMelding("Programmabestand Zendra " + kRegel + "niet gevonden in :" + kRegel + d, platform::mtWarning,
                  platform::Knoppen({platform::mbOK, platform::mbIgnore}), 0) != platform::mrIgnore)
    return;
  if (!MagSchrijven(kBapiDirProg, d, voorAlle, "opslaggebied programmabestanden Zendra te wijzigen.")) return;
  SchrijfBapiMap(d, kBapiDirProg, voorAlle);
  ZendraOpslag().BapiDirProg = d;
}

// The folder is kept without a trailing separator; HaalBapiDir adds it on reading. Folders left at
// their default move along with the new data area at once, since they are derived on each call.
void ZetBapiDir(const std::string& map, bool voorAlle) {
  std::string d = NaarUNCPadZonderBackslash(map);
  if (!MagSchrijven(kBapiDir, d, voorAlle, "opslaggebied gegevens Zendra te wijzigen.")) return;
  SchrijfBapiMap(d, kBapiDir, voorAlle);
  ZendraOpslag().BapiDir = d;
}

// Choosing the default EDIfact folder is stored as "not set": the key is deleted, and the to-send
// folder keeps following the data area.
void ZetUitDir(const std::string& map, bool voorAlle) {
  std::string d = NaarUNCPadZonderBackslash(map);
  if (ZelfdePad(d, HaalEdifactDir())) d.clear();
  ZendraOpslag().UitDir = d;
  SchrijfBapiMap(d, kUitDir, voorAlle);
}

// Compares with the current to-send folder, so when both change ZetUitDir has to run first;
// otherwise the comparison is made with the old folder.
void ZetWebDir(const std::string& map, bool voorAlle) {
  std::string d = NaarUNCPadZonderBackslash(map);
  if (ZelfdePad(d, HaalTeVerzendenDir())) d.clear();
  ZendraOpslag().WebDir = d;
  SchrijfBapiMap(d, kWebDir, voorAlle);
}

void ZetInDir(const std::string& map, bool voorAlle) {
  std::string d = NaarUNCPadZonderBackslash(map);
  ZendraOpslag().InDir = d;
  SchrijfBapiMap(d, kInDir, voorAlle);
}

void ZetDirVerzendverslag(const std::string& map, bool voorAlle) {
  std::string d = NaarUNCPadZonderBackslash(map);
  // Without a data area there is no default to compare with, and the test would run against the
  // bare name "Verzendverslagen".
  if (!HaalBapiDir().empty() && ZelfdePad(d, HaalBapiDir() + "Verzendverslagen")) d.clear();
  ZendraOpslag().VerzendverslagDir = d;
  SchrijfBapiMap(d, kVerzendverslagDir, voorAlle);
}
