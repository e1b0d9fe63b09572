/*
 * Normalises, compares, displays and checks the paths of storage folders. Comparisons go through
 * NaarUNCPad, which makes valid, reachable paths absolute before their texts are compared. The
 * checks go from the text of the path to its drive and then to the folder itself. NaarUNCPad,
 * DisplayPath and OKdir catch standard exceptions and still return a result.
 */
#include "framework/core/OpslagMappen.h"

#include <exception>

#include "framework/core/Foutmelding.h"
#include "framework/core/Instellingen.h"
#include "framework/core/Mappen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/SpecialeMappen.h"
#include "framework/core/Stations.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Files.h"

std::string NaarUNCPad(const std::string& pad) {
  std::string uit = Trim(pad);
  try {
    // A path that is invalid or on an unreachable drive comes back merely trimmed, so ZelfdePad
    // then compares it as typed.
    if (IsGeldigPad(uit) && StationBereikbaar(uit)) {
      if (uit.size() > 2) uit = KorteNaarLangeNaam(uit);
      if (uit.rfind("//", 0) != 0) uit = platform::AbsoluutPad(uit);
    }
  } catch (const std::exception& e) {
    MeldFout("Fout bij omzetten naar UNC-pad: \r\n" + pad + "\r\n" + e.what());
    uit = Trim(pad);
  }
  return uit;
}

std::string NaarUNCPadZonderBackslash(const std::string& pad) { return ZonderBackslash(NaarUNCPad(pad)); }

bool ZelfdePad(const std::string& a, const std::string& b) {
  std::string x = NaarUNCPadZonderBackslash(a), y = NaarUNCPadZonderBackslash(b);
  return !x.empty() && !y.empty() && x == y;
}

bool ZelfdeMap(const std::string& a, const std::string& b) { return ZelfdePad(a, b); }

std::string DisplayPath(const std::string& pad) {
  std::string tekst = pad;
  try {
    if (BestaatOpslaggebied(pad, false)) {
      if (DisplayPathMode == 1) tekst = UNCNaarStationsLetter(pad);
      else if (DisplayPathMode == 2) tekst = NaarUNCPad(pad);
    }
    // Done in every mode and also for a folder that does not exist: "c:/x" is shown as "C:/x".
    if (tekst.size() >= 2 && tekst[1] == ':' && tekst[0] >= 'a' && tekst[0] <= 'z')
      tekst[0] = static_cast<char>(tekst[0] - 32);
  } catch (const std::exception& e) {
    MeldFout(std::string("DisplayPath: ") + e.what(), true);
  }
  return tekst;
}

bool BestaatOpslaggebied(const std::string& map, bool testSchrijven) {
  // The order matters: && stops at the first failure, so an invalid or unreachable path does not
  // get to the write test or the existence check.
  return !map.empty() && IsGeldigPad(map) && StationBereikbaar(map) && (!testSchrijven || IsSchrijfbareMap(map)) &&
         platform::BestaatMap(map);
}

std::string GeldigeMap(const std::string& map) { return BestaatOpslaggebied(map, false) ? MetBackslash(map) : ""; }

bool OKdir(const std::string& map, std::string& melding, bool moetBestaan, bool testSchrijven) {
  melding.clear();
  try {
    if (map.empty()) {
      melding = "Het opslaggebied is niet opgegeven";
      return false;
    }
    if (!IsGeldigPad(map)) {
      melding = "Het opslaggebied (" + map + ") is ongeldig";
      return false;
    }
    if (!StationBereikbaar(map)) {
      melding = "Station " + DisplayPath(platform::StationVan(map)) + " kon niet worden benaderd: ";
      return false;
    }
    // Has to come before EnsureDir, which creates a missing folder and would hide that it was
    // absent.
    if (moetBestaan && !platform::BestaatMap(map)) {
      melding = "Het opslaggebied (" + map + ") bestaat niet";
      return false;
    }
    if (testSchrijven) return EnsureDir(map, melding);
    std::string fout;
    if (!platform::BestaatMap(map) && !platform::MaakMappen(map, fout)) {
      melding = "Het opslaggebied (" + map + ") kon niet worden aangemaakt: " + fout;
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    melding = std::string("OKdir: ") + e.what();
    return false;
  }
}

bool IsPersoonlijkeMap(const std::string& map) {
  std::string pad = NaarUNCPadZonderBackslash(map);
  if (pad.empty()) return false;
  for (const std::string& persoonlijk : {GeefMijnDocumentenMap(), GeefBureaubladMap()}) {
    std::string p = NaarUNCPadZonderBackslash(persoonlijk);
    // An empty p is skipped because p + "/" would then match every absolute path. The added "/"
    // keeps "/home/x/Documents2" from counting as part of "/home/x/Documents".
    if (!p.empty() && (pad == p || pad.rfind(p + "/", 0) == 0)) return true;
  }
  return false;
}

// MapVanPad leaves a trailing "/", which ZelfdePad removes before comparing. A subfolder of the
// desktop gives false here, unlike in IsPersoonlijkeMap.
bool ProgrammaOpBureaublad() { return ZelfdePad(MapVanPad(platform::ProgrammaPad()), GeefBureaubladMap()); }
