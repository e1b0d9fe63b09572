// The folder of one process's fuzz files under the temporary folder, made at
// the first call; and a file in it written with the given bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <unistd.h>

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

// The file emptied in place and written; removed and made again only when it
// cannot be opened for writing (a reader may have left it read-only).
inline void SchrijfProefBestand(const std::string& pad, const uint8_t* data, size_t grootte) {
  int fd = ::open(pad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    std::error_code fout;
    std::filesystem::remove(pad, fout);
    fd = ::open(pad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
  }
  for (size_t gedaan = 0; gedaan < grootte;) {
    const ssize_t n = ::write(fd, data + gedaan, grootte - gedaan);
    if (n <= 0) break;
    gedaan += static_cast<size_t>(n);
  }
  ::close(fd);
}
