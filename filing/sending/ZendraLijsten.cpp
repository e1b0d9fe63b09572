/*
 * Works out where the module's list files lie and finds a message's send file or send report by
 * trying folders and extensions in a fixed order. The folders come from the settings record on
 * each call, so a changed folder takes effect at once. Both searches check the id before it
 * becomes part of a path, and clear the result path first.
 */
#include "filing/sending/ZendraLijsten.h"

#include <array>

#include "filing/sending/ZendraInstellingen.h"
#include "platform/core/Files.h"

namespace {

// The order is the priority within one folder; the empty entry tries the id as it stands, for ids
// that already carry an extension or files without one.
constexpr std::array<const char*, 4> kVerzendExtensies = {".xbrl", ".xml", "", ".edi"};
constexpr std::array<const char*, 6> kVerslagExtensies = {".pdf", ".rtf", ".txt", ".htm", ".xml", ".xbrl"};

template <std::size_t N>
bool ZoekIn(const std::string& map, const std::string& naam, const std::array<const char*, N>& extensies,
            std::string& pad) {
  if (map.empty()) return false;
  for (const char* ext : extensies) {
    std::string kandidaat = ZendraPad(map, naam + ext);
    if (platform::BestaatBestand(kandidaat)) {
      pad = kandidaat;
      return true;
    }
  }
  return false;
}

}  // namespace

// The separate to-send folder has its own waiting list under another name, directly in the folder
// and not below Status.
std::string WaitingLijstNaam() {
  if (HeeftUitDir()) return ZendraPad(HaalUitDir(), "Waiting2.bpi");
  return ZendraPad(HaalBapiDir(), "Status/Waiting.bpi");
}

std::string ProcessingLijstNaam() {
  if (HeeftUitDir()) return ZendraPad(HaalUitDir(), "Processing.bpi");
  return ZendraPad(HaalBapiDir(), "Status/Processing.bpi");
}

std::string SendedLijstNaam() { return ZendraPad(HaalBapiDir(), "Status/Sended.bpi"); }
std::string AcceptedLijstNaam() { return ZendraPad(HaalBapiDir(), "Status/Accepted.bpi"); }
std::string ArchiveLijstNaam() { return ZendraPad(HaalBapiDir(), "Status/Archive.bpi"); }

// Refuses ".." anywhere in the name, so "a..b" is turned down too.
bool IsVeiligeBerichtNaam(const std::string& naam) {
  return !naam.empty() && naam.find('/') == std::string::npos && naam.find('\\') == std::string::npos &&
         naam.find("..") == std::string::npos;
}

// The folder goes before the extension: with 12.xml in the separate to-send folder and 12.xbrl in
// the EDIfact folder, the result is 12.xml.
bool ZoekVerzendbestand(const std::string& naam, std::string& pad) {
  pad.clear();
  if (!IsVeiligeBerichtNaam(naam)) return false;
  if (HeeftUitDir() && ZoekIn(HaalUitDir(), naam, kVerzendExtensies, pad)) return true;
  if (ZoekIn(HaalEdifactDir(), naam, kVerzendExtensies, pad)) return true;
  // The test on HeeftWebDir saves a second search, since HaalWebDir falls back to a folder already
  // searched above.
  return HeeftWebDir() && ZoekIn(HaalWebDir(), naam, kVerzendExtensies, pad);
}

bool ZoekVerzendverslag(const std::string& naam, std::string& pad) {
  pad.clear();
  if (!IsVeiligeBerichtNaam(naam)) return false;
  return ZoekIn(HaalVerzendverslagDir(), naam, kVerslagExtensies, pad);
}
