/*
 * Builds the almanac list in steps: ZoekLinkBestanden fills it from a folder,
 * ZoekNieuwereLinkBestanden rereads almanacs from newer files found through the registry, and
 * ZoekLezers attaches the PDF reader. The last two work on the almanacs already listed, so the
 * filling comes first. The registry lookups start from one root key, and a root that is missing or
 * has no subkeys counts as nothing installed.
 */
#include "tools/core/TarvokZoeken.h"

#include <algorithm>

#include "framework/core/StrTypes.h"
#include "platform/core/Files.h"
#include "platform/core/Registry.h"

namespace {

// The almanac family whose installation key carries a legacy prefix.
constexpr const char* kLegacyFamilie = "tb";
constexpr const char* kLegacyPrefix = "Tarvok Belasting ";

bool HeeftSubsleutels(platform::TRegistry& reg) {
  std::vector<std::string> namen;
  // The comma expression fills namen before it is tested; a key that does not open skips both.
  return reg.OpenKeyReadOnly(TarvokRegisterSleutel) && (reg.GetKeyNames(namen), !namen.empty());
}

std::string StandaardWaarde(platform::TRegistry& reg, const std::string& sub) {
  if (!reg.OpenKeyReadOnly(std::string(TarvokRegisterSleutel) + "\\" + sub)) return {};
  return Trim(reg.ReadString(""));
}

bool IsNieuwer(const std::string& nieuw, const std::string& inGebruik) {
  int64_t a = 0, b = 0;
  // A candidate without a readable time is not newer; equal times keep the file in use.
  if (!platform::Wijzigingstijd(nieuw, a)) return false;
  if (!platform::Wijzigingstijd(inGebruik, b)) return true;
  return a > b;
}

}  // namespace

std::string ProgrammaSleutel(const std::string& programmaPad) {
  // Without a '/' the search gives npos, and npos + 1 wraps to 0, so the whole text is kept.
  // "/opt/Abc12.exe" ends as "abc".
  std::string naam = programmaPad.substr(programmaPad.find_last_of('/') + 1);
  naam = naam.substr(0, naam.find('.'));
  auto cijfer = std::find_if(naam.begin(), naam.end(), [](char c) { return c >= '0' && c <= '9'; });
  naam.erase(cijfer, naam.end());
  return KleineLetters(naam);
}

std::string EersteCijfers(const std::string& tekst) {
  size_t b = tekst.find_first_of("0123456789");
  if (b == std::string::npos) return {};
  size_t e = tekst.find_first_not_of("0123456789", b);
  // "ab12c34" gives "12".
  return tekst.substr(b, e == std::string::npos ? std::string::npos : e - b);
}

void ZoekLinkBestanden(const std::string& map, TAlmanakLijst& lijst) {
  lijst.clear();
  std::vector<platform::TMapItem> items;
  int fout = 0;
  if (!platform::LeesMap(map, items, fout)) return;
  std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.naam < b.naam; });
  for (const auto& item : items) {
    std::string naam = KleineLetters(item.naam);
    // The length test goes first, as it keeps the start position of compare from wrapping below
    // zero.
    if (!item.bestand || naam.size() <= 4 || naam.compare(naam.size() - 4, 4, ".ktl") != 0) continue;
    TAlmanak a;
    a.Naam = Trim(naam.substr(0, naam.size() - 4));
    a.Info = std::make_unique<TKTLInfo>();
    // Opened by its original name, since the lower-case one need not exist where case counts.
    a.Info->LeesBestand((map.empty() || map.back() == '/' ? map : map + "/") + item.naam);
    a.Info->HeeftPdf = a.Info->HeeftViewer = a.Info->HeeftOmp = false;
    a.Info->SchaduwBestand.clear();
    a.Info->OmpBestand.clear();
    lijst.push_back(std::move(a));
  }
}

bool InstallatieMap(const std::string& code, std::string& map) {
  map.clear();
  platform::TRegistry reg;
  if (code.empty() || !HeeftSubsleutels(reg)) return false;
  map = StandaardWaarde(reg, "NET_" + code);
  if (map.empty()) map = StandaardWaarde(reg, code);
  // rfind from position 0 tests for a prefix only. "tb2014" without a folder of its own looks
  // under the legacy prefix followed by "2014".
  if (map.empty() && KleineLetters(code).rfind(kLegacyFamilie, 0) == 0 && !EersteCijfers(code).empty())
    map = StandaardWaarde(reg, kLegacyPrefix + EersteCijfers(code));
  return !map.empty();
}

void ZoekNieuwereLinkBestanden(TAlmanakLijst& lijst) {
  platform::TRegistry reg;
  if (!HeeftSubsleutels(reg)) return;
  for (auto& a : lijst) {
    std::string map;
    if (!InstallatieMap(a.Info->Code, map)) continue;
    // InstallatieMap returned true, so map is not empty and back() is valid.
    std::string nieuw = platform::ZoekZonderHoofdletters((map.back() == '/' ? map : map + "/") + a.Info->Code + ".ktl");
    if (platform::BestaatBestand(nieuw) && IsNieuwer(nieuw, a.Info->Pad)) a.Info->LeesBestand(nieuw);
  }
}

bool ZoekLezers(TAlmanakLijst& lijst, IPdfLezer* lezer) {
  // A separate loop, because the search below stops at the first match while every almanac needs
  // the reader; null takes an earlier reader away.
  for (auto& a : lijst) a.Info->PdfLezer = lezer;
  if (lezer)
    for (auto& a : lijst)
      if (lezer->HeeftDocument(a.Info->Code)) {
        a.Info->HeeftPdf = true;
        break;
      }
  platform::TRegistry reg;
  return HeeftSubsleutels(reg);
}
