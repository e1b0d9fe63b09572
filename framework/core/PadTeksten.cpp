/*
 * Cuts, joins and checks path texts by looking at their characters; only StationMetBackslash asks
 * the platform about the drive.
 */
#include "framework/core/PadTeksten.h"

#include "platform/core/Drives.h"

std::string BestandsExtensie(const std::string& naam) {
  // Searching for "." and "/" together finds whichever comes last, so the dot in "a.b/c" is not
  // taken for the start of an extension.
  size_t p = naam.find_last_of("./");
  if (p == std::string::npos || naam[p] != '.' || p + 1 == naam.size()) return {};
  return naam.substr(p + 1, 255);
}

std::string ZonderExtensie(const std::string& naam) {
  size_t p = naam.find_last_of("./");
  if (p == std::string::npos || naam[p] != '.') return naam;
  return naam.substr(0, p);
}

std::string MapVanPad(const std::string& pad) {
  size_t p = pad.find_last_of('/');
  return p == std::string::npos ? std::string() : pad.substr(0, p + 1);
}

std::string BestandsNaam(const std::string& pad) {
  size_t p = pad.find_last_of('/');
  return (p == std::string::npos ? pad : pad.substr(p + 1)).substr(0, 255);
}

std::string MetBackslash(const std::string& pad) {
  if (pad.empty()) return pad;
  std::string uit = pad[0] == '/' ? pad : "/" + pad;
  if (uit.back() != '/') uit += '/';
  return uit;
}

std::string ZonderBackslash(const std::string& pad) {
  if (!pad.empty() && pad.back() == '/') return pad.substr(0, pad.size() - 1);
  return pad;
}

std::string StationMetBackslash(const std::string& pad) {
  if (pad.empty() || pad.back() == '/') return pad;
  return platform::StationVan(pad) == pad ? pad + "/" : pad;
}

std::string DubbelePunt(const std::string& stationsLetter) { return stationsLetter.empty() ? "" : ":"; }

bool IsGeldigPad(const std::string& pad) {
  if (pad.empty()) return false;
  // The search starts at 1 so that a leading "//server" passes; "///x" is refused because a second
  // pair starts there.
  if (pad.find("//", 1) != std::string::npos) return false;
  for (char c : pad) {
    // Where char is signed, bytes 128 to 255 would be negative and fail the test against the
    // blank; the cast keeps them allowed.
    unsigned char u = static_cast<unsigned char>(c);
    if (u < ' ' || u == 127) return false;
    switch (c) {
      case '"': case '*': case ':': case '<': case '>': case '?': case '\\': case '|':
        return false;
      default:
        break;
    }
  }
  return true;
}

std::string VoegSamen(const std::string& map, const std::string& naam) {
  if (map.empty()) return naam;
  // Leading slashes go, so an absolute name still lands below the folder: "/data" and "/x" give
  // "/data/x". With an empty folder the name keeps them.
  std::string n = naam;
  while (!n.empty() && n.front() == '/') n.erase(0, 1);
  return map.back() == '/' ? map + n : map + "/" + n;
}
