// The folder of one process's fuzz files under the temporary folder, made at
// the first call; and a file in it written with the given bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "platform/core/SpecialFolders.h"

inline const std::string& ProefMap(const char* soort) {
  static const std::string wortel = platform::TempMap() + "/quilor-proef-" + std::to_string(std::random_device{}()) + "/";
  static std::string map;
  map = wortel + soort + "/";
  std::filesystem::create_directories(map);
  return map;
}

inline void SchrijfProefBestand(const std::string& pad, const uint8_t* data, size_t grootte) {
  std::filesystem::remove(pad);
  FILE* f = std::fopen(pad.c_str(), "wb");
  if (!f) return;
  if (grootte > 0) std::fwrite(data, 1, grootte, f);
  std::fclose(f);
}
