/*
 * Answers questions about drives from the platform's mount list. A network path is rewritten by
 * comparing it with the source of each remote mount and swapping the best match for that mount's
 * folder. The reachability, CD-ROM and network-name routines catch standard exceptions; the others
 * let them through to the caller.
 */
#include "framework/core/Stations.h"

#include <exception>

#include "framework/core/Foutmelding.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Files.h"

namespace {

// The network name starts the path and ends at one of its folder boundaries.
bool BeginMetNetwerknaam(const std::string& pad, const std::string& netwerknaam) {
  if (netwerknaam.size() < 3 || pad.size() < netwerknaam.size()) return false;
  if (HoofdLetters(pad.substr(0, netwerknaam.size())) != HoofdLetters(netwerknaam)) return false;
  // The next character must be a "/", so "//srv/data" does not claim "//srv/database".
  return pad.size() == netwerknaam.size() || pad[netwerknaam.size()] == '/';
}

}  // namespace

int StationsType(const std::string& pad) {
  if (pad.size() == 1) return pad == "/" ? platform::StationsTypeVan("/") : platform::DRIVE_NO_ROOT_DIR;
  std::string station = platform::StationVan(pad);
  if (station.empty()) return platform::DRIVE_NO_ROOT_DIR;
  return platform::StationsTypeVan(station);
}

void GeefStations(platform::TStringList& lijst) {
  for (const auto& s : platform::Stations()) lijst.Add(MetBackslash(s.map));
}

std::string UNCNaarStationsLetter(const std::string& pad) {
  std::string uit = pad;
  try {
    if (pad.rfind("//", 0) != 0) return uit;
    size_t langste = 0;
    for (const auto& s : platform::Stations()) {
      if (s.type != platform::DRIVE_REMOTE) continue;
      std::string netwerknaam = ZonderBackslash(s.bron);
      // Strictly longer wins, so a mount of "//srv/data/x" beats "//srv/data" in either list
      // order.
      if (netwerknaam.rfind("//", 0) != 0 || !BeginMetNetwerknaam(pad, netwerknaam) || netwerknaam.size() <= langste)
        continue;
      langste = netwerknaam.size();
      uit = VoegSamen(MetBackslash(s.map), pad.substr(netwerknaam.size()));
    }
  } catch (const std::exception& e) {
    MeldFout(std::string("Kon UNCpath niet naar DriveLetter omzetten:\r\n") + e.what());
    // An error can come after a match was already stored, so the input is put back.
    uit = pad;
  }
  return uit;
}

bool IsLokaalStation(const std::string& pad) { return StationsType(pad) == platform::DRIVE_FIXED; }

bool StationBereikbaar(const std::string& pad) {
  try {
    return StationsType(pad) != platform::DRIVE_NO_ROOT_DIR;
  } catch (const std::exception&) {
    return false;
  }
}

std::string LaatsteCdRomStation() {
  std::string uit;
  try {
    // No stop at the first hit: each later CD-ROM drive replaces the one before.
    for (const auto& s : platform::Stations())
      if (s.type == platform::DRIVE_CDROM) uit = MetBackslash(s.map);
  } catch (const std::exception&) {
  }
  return uit;
}

bool IsStationsRoot(const std::string& map) {
  std::string pad = Trim(map);
  if (pad.empty() || pad[0] != '/') return false;
  while (pad.size() > 1 && pad.back() == '/') pad.pop_back();
  // Trailing slashes are gone by now, so "/mnt/x/" is judged as "/mnt/x" and "//" as "/".
  return pad == "/" || platform::StationVan(pad) == platform::ReeelPad(pad);
}
