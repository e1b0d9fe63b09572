// TKorScrambler: the almanacs' PDF data files are scrambled by filler blocks
// at three fixed block positions; every other block is a data block, and the
// document is the data blocks in order. The sizes and positions are settings
// (section "Scrambler" of the almanac settings file) with the defaults below.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/Stream.h"

class TKorScrambler {
 public:
  static constexpr int32_t StandaardVulGrootte = 509;
  static constexpr int32_t StandaardBlokGrootte = 8192;
  static constexpr std::array<int32_t, 3> StandaardVulPosities{1, 4, 9};

  int32_t VulGrootte = StandaardVulGrootte;    // bytes of a filler block
  int32_t BlokGrootte = StandaardBlokGrootte;  // bytes of a data block
  std::array<int32_t, 3> VulPosities = StandaardVulPosities;  // block numbers, from 0

  // The settings "Vulgrootte", "Blokgrootte" and "Vulpositie1" .. 3 of the
  // almanac settings file; a missing or invalid value keeps the default.
  void LeesInstellingen();

  // Appends the file's data blocks to `stroom` and sets its position to 0. A
  // missing file shows "Kan bestand <naam> niet vinden" and gives false; a
  // file that cannot be read gives false.
  bool LeesInStream(const std::string& bestand, platform::TStream& stroom) const;
  // Writes `data` scrambled into the file (the filler blocks are padding
  // bytes): what LeesInStream reads back byte for byte. False when it cannot.
  bool SchrijfBestand(const std::string& bestand, const std::string& data) const;

 private:
  bool IsVulPositie(int64_t blok) const;
};
