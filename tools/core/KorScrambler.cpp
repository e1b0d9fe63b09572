/*
 * Reads and writes files in which filler blocks stand between the data blocks at configured
 * positions. LeesInStream drops the fillers and SchrijfBestand inserts them; the data bytes
 * themselves are not changed. Both walk the same block count, so a file reads back correctly only
 * with the sizes and positions it was written with.
 */
#include "tools/core/KorScrambler.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "framework/core/StrTypes.h"
#include "platform/core/FileStream.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "tools/core/AlmanakInstellingen.h"

void TKorScrambler::LeesInstellingen() {
  if (!AlmanakIniBestaat()) return;
  platform::TIniFile ini(AlmanakIniPad());
  auto lees = [&ini](const char* sleutel, int32_t standaard, int32_t minimum) {
    int32_t w = ini.ReadInteger("Scrambler", sleutel, standaard);
    // A value below the minimum gives way to the default, not to the minimum.
    return w < minimum ? standaard : w;
  };
  VulGrootte = lees("Vulgrootte", StandaardVulGrootte, 0);
  BlokGrootte = lees("Blokgrootte", StandaardBlokGrootte, 1);
  for (size_t i = 0; i < VulPosities.size(); ++i)
    VulPosities[i] = lees(("Vulpositie" + std::to_string(i + 1)).c_str(), StandaardVulPosities[i], 0);
}

// Positions count from 0 and include the fillers themselves; a position listed twice still gives
// one filler.
bool TKorScrambler::IsVulPositie(int64_t blok) const {
  for (int32_t p : VulPosities)
    if (p == blok) return true;
  return false;
}

bool TKorScrambler::LeesInStream(const std::string& bestand, platform::TStream& stroom) const {
  if (!platform::BestaatBestand(bestand)) {
    ToonMelding("Kan bestand " + bestand + " niet vinden", platform::mtCustom, platform::mbOKOnly, 0);
    return false;
  }
  // With a block size of 0 the loop below would never reach its end.
  if (BlokGrootte <= 0 || VulGrootte < 0) return false;
  try {
    platform::TFileStream in(bestand, platform::TFileMode::fmOpenRead);
    std::vector<char> buffer(static_cast<size_t>(std::max(BlokGrootte, VulGrootte)) + 1);
    for (int64_t blok = 0;; ++blok) {
      if (IsVulPositie(blok)) {
        if (in.Read(buffer.data(), VulGrootte) < VulGrootte) break;
        continue;
      }
      int64_t gelezen = in.Read(buffer.data(), BlokGrootte);
      if (gelezen > 0) stroom.WriteBuffer(buffer.data(), gelezen);
      if (gelezen < BlokGrootte) break;
    }
  } catch (const std::exception&) {
    // Data copied before the failure stays in stroom, so its content counts only after a true
    // result.
    return false;
  }
  stroom.SetPosition(0);
  return true;
}

bool TKorScrambler::SchrijfBestand(const std::string& bestand, const std::string& data) const {
  if (BlokGrootte <= 0 || VulGrootte < 0) return false;
  std::string uit;
  size_t pos = 0;
  // With blocks of 100, a filler at position 1 and 250 data bytes, the file holds 100 data, the
  // filler, 100 and 50. A filler due right after a full last block is still written.
  for (int64_t blok = 0; pos < data.size() || IsVulPositie(blok); ++blok) {
    if (IsVulPositie(blok)) {
      uit.append(static_cast<size_t>(VulGrootte), static_cast<char>(0xA5));
      continue;
    }
    size_t stuk = std::min(data.size() - pos, static_cast<size_t>(BlokGrootte));
    uit.append(data, pos, stuk);
    pos += stuk;
    if (stuk < static_cast<size_t>(BlokGrootte)) break;
  }
  int fout = 0;
  return platform::VervangBestand(bestand, uit, fout);
}
