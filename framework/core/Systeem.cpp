/*
 * Turns version numbers and platform facts into the texts the program shows. File versions are
 * read through the platform layer and joined by one formatter. The system's text takes a code,
 * looks it up in the table and falls back to the platform's own name when no row has that code,
 * which is the case for code 0.
 */
#include "framework/core/Systeem.h"

#include "framework/core/PadTeksten.h"
#include "platform/core/Files.h"
#include "platform/core/SpecialFolders.h"
#include "platform/core/SystemInfo.h"

namespace {

// The Windows version codes and their texts.
struct TWindowsVersie {
  int code;
  int major, minor, platformId;  // -1: any
  const char* tekst;
};
// Code 12 has two rows, as minor 2 and 3 share it, so a code does not identify a single row.
const TWindowsVersie kWindowsVersies[] = {
    {1, 3, -1, 0, "Windows 3.1"},    {2, 3, -1, 2, "Windows NT 3.51"}, {3, 4, 0, 1, "Windows 95"},
    {4, 4, 10, 1, "Windows 98"},     {5, 4, 90, 1, "Windows ME"},      {6, 4, -1, 2, "Windows NT 4"},
    {7, 5, 0, -1, "Windows 2000"},   {8, 5, 1, -1, "Windows XP"},      {9, 5, 2, -1, "Windows 2003"},
    {10, 6, 0, -1, "Windows Vista"}, {11, 6, 1, -1, "Windows 7"},      {12, 6, 2, -1, "Windows 8"},
    {12, 6, 3, -1, "Windows 8"},     {13, 10, -1, -1, "Windows 10"},
};

}  // namespace

std::string GeefBestandsVersie(const std::string& bestand) {
  platform::TVersie v;
  if (!platform::BestandsVersie(bestand, v)) return "Geen versie-informatie beschikbaar voor " + bestand;
  return VersieTekst(v.major, v.minor, v.release);
}

// 3, 2, 0 gives "3.2" and 3, 2, 5 gives "3.2.5".
std::string VersieTekst(int major, int minor, int release) {
  std::string t = std::to_string(major) + "." + std::to_string(minor);
  if (release != 0) t += "." + std::to_string(release);
  return t;
}

std::string VersieZonderNegen(const std::string& tekst) {
  // The size test comes first because it guards the look at the second character. "95.1" becomes
  // "5.1", while "9.5" and "9" stay as they are.
  if (tekst.size() > 1 && tekst[1] != '.' && tekst[0] == '9') return tekst.substr(1);
  return tekst;
}

std::string GeefProgrammaNaam() { return ZonderExtensie(BestandsNaam(platform::ProgrammaPad())); }

std::string GeefComputerNaam() { return platform::ComputerNaam().substr(0, 16); }

int BepaalWindowsVersie(int major, int minor, int platformId) {
  // The first row that fits wins: 6, 3, 2 passes over the rows for 6.0 to 6.2 and returns 12.
  for (const auto& v : kWindowsVersies)
    if (v.major == major && (v.minor < 0 || v.minor == minor) && (v.platformId < 0 || v.platformId == platformId))
      return v.code;
  return 0;
}

// Linux is no Windows version.
int BepaalWindowsVersie() { return 0; }

std::string WindowsVersieTekst() {
  platform::TSysteemVersie s = platform::SysteemVersie();
  int code = BepaalWindowsVersie();
  std::string tekst;
  // The empty test keeps the first matching row's text when a code has more rows.
  for (const auto& v : kWindowsVersies)
    if (v.code == code && tekst.empty()) tekst = v.tekst;
  if (tekst.empty()) tekst = s.naam + " versie " + std::to_string(s.major) + "." + std::to_string(s.minor);
  return tekst + " build " + s.build + " " + s.omschrijving;
}
