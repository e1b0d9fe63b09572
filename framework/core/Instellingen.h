// Where the program keeps its settings: the settings root and its folders, the
// names of the settings files, and the search for the network settings file
// through the others.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/IniFile.h"

// Fallback drive (a mount point) for a settings root whose special folder
// cannot be found: the mount of the local application-data folder when it is
// a fixed drive, else the first fixed drive, else "/". Empty until first needed.
extern std::string ReserveStation;
// The special folder under which the settings root lies: 28 (local application
// data, the default), 26 (roaming application data) or 5 (documents); -1 = not
// yet determined.
extern int InstellingenCsidl;
// Full path of the network settings file; "*" = not yet searched; empty = none.
extern std::string NetwerkIniNaam;
// How stored folders are shown: 1 the mapped drive's form (default), 2 the
// stored (UNC) form, 0 as stored.
extern uint8_t DisplayPathMode;
// Folder settings are written in their stored (UNC) form; always on.
extern bool UNCOpslag;

// The settings files and their keys.
inline constexpr const char* kLokaleIni = "TressomaLokaal.ini";
inline constexpr const char* kTressomaIni = "Tressoma.ini";
inline constexpr const char* kNetwerkIniSleutel = "TressomaNetwerk.ini";
inline constexpr const char* kSectieAlgemeen = "Algemeen";
// The program section of the program settings object.
inline constexpr const char* kProgrammaSectie = "Quilor2022Veltra";

// Fills ReserveStation when it is still empty.
void BepaalReserveStation();

// The settings root ("Tressoma/" under the special folder InstellingenCsidl),
// its "Instellingen/" and "Help/" folders; all end in "/".
std::string GeefInstellingenRoot();
std::string GeefInstellingenMap();
std::string GeefHelpMap();
// The local settings file, the shared one (all users' application data +
// "Tressoma/Tressoma.ini"; empty when that folder is unknown), and the
// program's own settings file (the program path with ".ini").
std::string GeefLokaleIniNaam();
std::string GeefGedeeldeIniNaam();
std::string GeefProgrammaIniNaam();

// The network settings file, searched the first time it is asked for.
std::string GetTressomaNetwerkIniNaam();
// Takes a new network settings file when it differs from the current one and
// its folder is a writable storage folder, and writes the reference into the
// local, shared and Windows-folder settings files and the program's own file.
void SetTressomaNetwerkIniNaam(const std::string& pad);
// The search itself, and reading the settings root's folder number from it.
void ZoekNetwerkIni();
void LeesCsidl();

// The reference (key "TressomaNetwerk.ini" of "Algemeen") in a settings file:
// true when it names an existing file. Reports its own errors.
bool ReadIniNetwerk(const std::string& bestand, std::string& pad);
bool ReadIniNetwerk(platform::TIniFile& ini, std::string& pad);

// Whether the settings file can be written (a test key is written and erased;
// a file that did not exist is removed again).
bool KanSchrijvenNaarIni(const std::string& bestand);

// Keys "Programma_naam" and "Versie" of the section in the shared, the local
// and the Windows-folder settings file: true at the first whose program exists.
bool LeesProgrammaInfo(const std::string& sectie, std::string& programmaNaam, std::string& versie);
bool LeesTorvixInfo(std::string& programmaNaam, std::string& versie);
// The Torvix program's own settings file (its name matched without regard to
// case); empty when the program is not found.
std::string GeefTorvixIniNaam();

// Writes the value into the shared settings file when that layer exists and
// may be written; true when written. Reports its own errors.
bool ZetInIniAdmin(const std::string& sectie, const std::string& sleutel, const std::string& waarde);
