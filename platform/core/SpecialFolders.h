// The special folders of the original platform, mapped to XDG folders. With the
// environment variable QUILOR_ROOT set, every one of them lies under that folder
// (and is created there when missing), so a run never touches the home folder.
#pragma once
#include <string>

namespace platform {

// The original's folder numbers (CSIDL) that the system asks for.
enum : int {
  CSIDL_PERSONAL = 5,              // documents:            XDG documents  | ROOT/Documents
  CSIDL_DESKTOPDIRECTORY = 16,     // desktop:              XDG desktop    | ROOT/Desktop
  CSIDL_APPDATA = 26,              // roaming app data:     ~/.config      | ROOT/config
  CSIDL_LOCAL_APPDATA = 28,        // local app data:       ~/.local/share | ROOT/data
  CSIDL_COMMON_APPDATA = 35,       // all users' app data:  /etc/xdg       | ROOT/common
  CSIDL_WINDOWS = 36,              // the "Windows folder": ~/.config      | ROOT/windows
};

// The folder's path without a trailing "/"; empty for an unknown number or
// when the folder cannot be determined.
std::string SpecialeMap(int csidl);

// The temporary folder (TMPDIR or /tmp | ROOT/tmp) without a trailing "/".
std::string TempMap();

// The program file's path: the running executable, or with QUILOR_ROOT
// ROOT/programma/ + the executable's name (its folder is created).
std::string ProgrammaPad();

// QUILOR_ROOT in the system's text form; empty when it is not set.
std::string QuilorRoot();

}  // namespace platform
