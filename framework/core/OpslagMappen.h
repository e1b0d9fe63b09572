// Stored folder names: their stored (UNC) form, their display form, the checks
// of a storage folder, and the places the program compares them with.
#pragma once
#include <string>

// The stored form of a path: trimmed; a valid path on a reachable drive is made
// absolute and normalised ("//server/share" forms stay as they are). On Linux
// this absolute path is the one form that names a folder for every workstation.
std::string NaarUNCPad(const std::string& pad);
std::string NaarUNCPadZonderBackslash(const std::string& pad);
// Both given and naming the same place (stored forms equal; Linux names are
// case-sensitive). ZelfdeMap is the same operation.
bool ZelfdePad(const std::string& a, const std::string& b);
bool ZelfdeMap(const std::string& a, const std::string& b);
// The display form of a stored folder by DisplayPathMode.
std::string DisplayPath(const std::string& pad);
// Given, valid, on a reachable drive, (with testSchrijven) writable, and existing.
bool BestaatOpslaggebied(const std::string& map, bool testSchrijven);
// The folder with a trailing "/" when it is an existing storage folder, else empty.
std::string GeldigeMap(const std::string& map);
// Checks (and creates) a storage folder; false with a Dutch message.
bool OKdir(const std::string& map, std::string& melding, bool moetBestaan, bool testSchrijven);
// The folder lies in the user's documents or desktop folder.
bool IsPersoonlijkeMap(const std::string& map);
// The program's folder is the desktop folder.
bool ProgrammaOpBureaublad();
