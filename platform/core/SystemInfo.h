// What the system asks about the machine and the program: the program file's
// version (there is no version resource on Linux: the program's own version is
// built in), and the operating system's name and version.
#pragma once
#include <string>

namespace platform {

struct TVersie {
  int major = 0, minor = 0, release = 0, build = 0;
};

// The version of a program file: the running program's built-in version for
// its own path; false for any other file (Linux files carry no version).
bool BestandsVersie(const std::string& bestand, TVersie& versie);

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
