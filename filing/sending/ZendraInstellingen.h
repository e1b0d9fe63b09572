// Where the sending module Zendra lives: its storage areas (section "Bapi" of
// the settings files, the network settings file taking precedence), the check
// that the module is installed, its own settings file "ZENDRA.INI", the folder
// names derived from them, and writing the storage areas back.
#pragma once
#include <string>

#include "platform/core/StringList.h"

// The storage areas as last read or set, each as stored (empty = not set), and
// per value whether it came from the network settings file.
struct TZendraOpslag {
  std::string BapiDir;            // Bapi_DIR: data area
  std::string BapiDirProg;        // Bapi_DIR_PROG: program area
  std::string InDir;              // In_Dir: received files
  std::string UitDir;             // Uit_dir: separate to-send folder
  std::string VerzendverslagDir;  // Dir_Verzendverslag: send reports
  std::string WebDir;             // Web_dir: web-service folder
  bool LocalSettingsBapiDir = false;

  bool NetwerkIniBestaat = false;
  bool NetBapiDir = false, NetBapiDirProg = false, NetInDir = false;
  bool NetVerzendverslag = false, NetWebDir = false, NetUitDir = false;

  // The module's mode ("db", "Veltra") and version text, from ZENDRA.INI or
  // the network settings file.
  std::string ZendraModus;
  std::string ZendraVersie;
};
TZendraOpslag& ZendraOpslag();
// Clears everything held in memory.
void WisZendraOpslag();

// Whether the system loads and starts the module (program section, key
// "StartZendra"); true before every read and without a main window.
extern bool StartZendra;
// The module is its database version (mode "db").
extern bool USeZendradatabase;

// Names of the module's files and settings.
inline constexpr const char* kZendraBibliotheek = "Zendra2002.dll";
inline constexpr const char* kZendraIni = "ZENDRA.INI";
inline constexpr const char* kZendraDbProgramma = "ZendraDb.exe";
inline constexpr const char* kZendraVeltraProgramma = "ZendraVeltra.exe";
inline constexpr const char* kSectieBapi = "Bapi";
inline constexpr const char* kSectieZendra = "Zendra";
inline constexpr const char* kSectieZendraInstanties = "ZendraInstanties";
// The setting that holds the address of the module's download page, and the
// address used while it is not set (a reserved example address: the office
// enters the maker's real download page).
inline constexpr const char* kSleutelZendraDownload = "Zendra_Download";
inline constexpr const char* kZendraDownloadStandaard = "https://zendra.example/download";

// A path below a folder of the module, each part matched without regard to
// case (the module made them, not we). A trailing "/" of `deel` stays; an
// empty folder gives an empty path.
std::string ZendraPad(const std::string& map, const std::string& deel);

// Reads all storage-area settings afresh and checks the installation and the
// data area; true when the storage areas are usable, else false with the
// reason in `melding`.
bool HaalZendradirsUitINI(std::string& melding);

// "inst" + the instance number in two digits.
std::string InstantieSleutel(int n);
// Adds the data area of every module instance (only with a main window);
// true when at least one was added.
bool IniReadZendrainstanties(platform::TStringList& lijst);
// With the database version and known instances: the folder is one of them;
// in every other case true.
bool IsZendraInstantieMap(const std::string& map);

// The module's program file by USeZendradatabase.
std::string ZendraProgrammaNaam();

// The folders, each with one trailing "/"; an unset folder gives "".
std::string HaalBapiDir();
std::string HaalBapiDirProg();
std::string HaalInDir();
std::string HaalUitDir();
bool HeeftUitDir();
bool HeeftWebDir();
std::string HaalEdifactDir();         // <data area>Verzenden/EDIfact/
std::string HaalTeVerzendenDir();     // the separate to-send folder, else the EDIfact folder
std::string HaalWebDir();             // the web-service folder, else the to-send folder
std::string HaalVerzendverslagDir();  // the send-report folder, else <data area>Verzendverslagen/
std::string HaalNetwerkIniMap();
std::string ZendraIniNaam();          // <program area>ZENDRA.INI

// Writing the storage areas. `voorAlle`: also in the network settings file.
void ZetBapiDir(const std::string& map, bool voorAlle);
void ZetBapiDirProg(const std::string& map, bool voorAlle);
void ZetUitDir(const std::string& map, bool voorAlle);
void ZetWebDir(const std::string& map, bool voorAlle);
void ZetInDir(const std::string& map, bool voorAlle);
void ZetDirVerzendverslag(const std::string& map, bool voorAlle);
// Writes one folder key into the own, the Windows-folder and the network
// settings file (an empty folder deletes it). Reports its own errors.
void SchrijfBapiMap(const std::string& map, const std::string& sleutel, bool voorAlle);
