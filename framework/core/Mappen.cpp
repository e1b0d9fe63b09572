/*
 * Checks folders by trying them out and gives a few path answers. EnsureDir makes a missing
 * folder, then creates and removes a small test file in it, so the result rests on a real write.
 */
#include "framework/core/Mappen.h"

#include <exception>
#include <random>

#include "framework/core/Foutmelding.h"
#include "framework/core/PadTeksten.h"
#include "platform/core/Files.h"
#include "platform/core/SpecialFolders.h"

namespace {

constexpr int kBestaatAl = 80;  // the platform's "the file exists"

std::mt19937& Toeval() {
  static std::mt19937 gen{std::random_device{}()};
  return gen;
}

std::string TestNaam() {
  std::uniform_int_distribution<int32_t> d(0, 2147483646);
  return "test" + std::to_string(d(Toeval())) + ".txt";
}

}  // namespace

bool EnsureDir(const std::string& map, std::string& melding) {
  melding.clear();
  if (map.empty()) return false;
  try {
    std::string fout;
    if (!platform::BestaatMap(map) && !platform::MaakMappen(map, fout)) {
      melding = "Kon opslaggebied niet maken:\r\n" + map + "\r\n" + fout;
      return false;
    }
    // A new file of a random name; another name when one of that name is there.
    std::string test;
    int nr = 0;
    bool gemaakt = false;
    for (int poging = 0; poging < 10 && !gemaakt; ++poging) {
      test = VoegSamen(map, TestNaam());
      gemaakt = platform::MaakNieuwBestand(test, nr);
      // Only a name that is already taken is worth another try, ten at most; `nr` keeps the last
      // error for the message.
      if (!gemaakt && platform::SysteemFoutCode(nr) != kBestaatAl) break;
    }
    if (!gemaakt) {
      melding = platform::SysteemFoutTekst(nr) + "\r\n" + map;
      return false;
    }
    // A test file that cannot be removed gives a warning but not a false result, since writing did
    // work. One that is already gone gives no warning.
    if (!platform::VerwijderPad(test, nr) && platform::BestaatIets(test))
      MeldFout("Geen verwijderrechten op:\r\n" + map);
    return true;
  } catch (const std::exception& e) {
    melding = std::string("EnsureDir: ") + e.what() + "\r\n" + map;
    return false;
  }
}

// Not a pure question: a missing folder is created by asking.
bool IsSchrijfbareMap(const std::string& map) {
  std::string melding;
  return EnsureDir(map, melding);
}

std::string GeefTempMap() {
  try {
    return ZonderBackslash(platform::TempMap());
  } catch (const std::exception&) {
    return {};
  }
}

std::string GeefHuidigeMap() { return platform::HuidigeMap(); }

bool InVerborgenMap(const std::string& map) {
  if (map.empty() || !platform::BestaatMap(map)) return false;
  // Made absolute so that hidden folders above a relative path count too.
  std::string pad = platform::AbsoluutPad(map);
  size_t i = 0;
  while (i < pad.size()) {
    size_t j = pad.find('/', i);
    if (j == std::string::npos) j = pad.size();
    std::string deel = pad.substr(i, j - i);
    // "." and ".." are not hidden names. For "/home/u/.cache/x" the parts "", "home" and "u" pass,
    // and ".cache" gives true.
    if (deel.size() > 1 && deel[0] == '.' && deel != "..") return true;
    i = j + 1;
  }
  return false;
}

std::string KorteNaarLangeNaam(const std::string& pad) { return pad; }
std::string LangePadNaam(const std::string& pad) { return pad; }
