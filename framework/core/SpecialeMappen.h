// The special folders the system asks for (documents, desktop, application
// data, the "Windows folder"), by the original's folder numbers.
#pragma once
#include <string>

#include "platform/core/SpecialFolders.h"

// The folder's path without a trailing "/"; empty for an unknown number, when
// the folder cannot be determined, or on any error.
std::string GeefSpecialeMap(int csidl);

// Desktop folder; "/Desktop" when unknown.
std::string GeefBureaubladMap();
// The "Windows folder" (where "Tressoma.ini" without a path lies); "/etc" when unknown.
std::string GeefWindowsMap();
// The user's documents folder (may be empty).
std::string GeefMijnDocumentenMap();
// The all-users application-data folder, else the settings root; always with a
// trailing "/".
std::string GeefAlgemeneDataMap();
