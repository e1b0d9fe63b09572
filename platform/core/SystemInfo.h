// What the system asks about the machine and the program: the program file's
// version (there is no version resource on Linux: the program's own version is
// built in), and the operating system's name and version.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

struct TVersie {
  int major = 0, minor = 0, release = 0, build = 0;
};

// The version of a program file: the running program's built-in version for
// its own path; false for any other file (Linux files carry no version).
bool BestandsVersie(const std::string& bestand, TVersie& versie);

// The version record of a program file, filled at build time for the running
// program; the flags as bits of `vlaggen` (debug 1, pre-release 2, patched 4,
// private build 8, inferred 16, special build 32).
struct TVersieRecord {
  std::string CompanyName, FileDescription, FileVersion, InternalName, LegalCopyRight, LegalTradeMarks,
      OriginalFileName, ProductName, ProductVersion, Comments, SpecialBuild, PrivateBuild;
  uint32_t vlaggen = 0;
  uint32_t bestandsType = 0, subType = 0;  // 1: application
};
// False for any file but the running program's own.
bool BestandsVersieRecord(const std::string& bestand, TVersieRecord& record);
// The system's description of the file's type; empty for an unknown file.
std::string BestandsTypeNaam(const std::string& bestand);

// The operating system: its name and version from the kernel ("Linux", 6, 1,
// the kernel release text) and the distribution's descriptive name.
struct TSysteemVersie {
  std::string naam;
  int major = 0, minor = 0;
  std::string build;
  std::string omschrijving;
};
TSysteemVersie SysteemVersie();

}  // namespace platform
