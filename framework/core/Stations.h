// Drives: their types, the list of them, and mapping a network name to the
// folder it is mounted on. The drive of a path is the mount point that holds
// it; a drive letter means nothing on Linux.
#pragma once
#include <string>

#include "platform/core/Drives.h"
#include "platform/core/StringList.h"

// The drive type (platform::DRIVE_*) of the path's drive: 1 (no root folder)
// for an empty or relative path and for a single letter.
int StationsType(const std::string& pad);
// Adds the root of every drive ("/" first, then each mount point with "/").
// Raises platform::Exception with the system's error text when the drives
// cannot be listed.
void GeefStations(platform::TStringList& lijst);
// A path in network-name form ("//server/share/...") on the mount point whose
// source is the longest network name that starts the path; other paths, and
// a path no mount matches, come back unchanged. Reports its own errors.
std::string UNCNaarStationsLetter(const std::string& pad);
// The path's drive is a fixed drive.
bool IsLokaalStation(const std::string& pad);
// The folder is the root of its drive: "/" or a mount point itself.
bool IsStationsRoot(const std::string& map);
// The path's drive exists (any type but "no root folder"); false on any error.
bool StationBereikbaar(const std::string& pad);
// The mount point of the last CD-ROM drive, with "/"; empty when none.
std::string LaatsteCdRomStation();
