// Drives on Linux. A drive letter has no meaning here: the "drive" of a path is
// the mount point that holds it, and the drive types come from the file-system
// type of that mount. A network drive's network name is its mount source in
// the form "//server/share" (cifs and the like).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The original's drive types.
enum : int {
  DRIVE_UNKNOWN = 0, DRIVE_NO_ROOT_DIR = 1, DRIVE_REMOVABLE = 2, DRIVE_FIXED = 3,
  DRIVE_REMOTE = 4, DRIVE_CDROM = 5, DRIVE_RAMDISK = 6
};

struct TStation {
  std::string map;    // the mount point, without trailing "/" except for "/"
  std::string bron;   // the mount source ("/dev/sda1", "//srv/data", "srv:/export")
  std::string soort;  // the file-system type
  int type = DRIVE_UNKNOWN;
};

// The mounted drives in the order of the mount table, "/" first; pseudo file
// systems (proc, sysfs, cgroup, ...) are left out. Raises platform::Exception
// with the system's error text when the mount table cannot be read.
std::vector<TStation> Stations();

// The mount point that holds the path (links resolved as far as the path
// exists); empty for an empty or relative path.
std::string StationVan(const std::string& pad);

// The drive type of a mount point: its type from the mount table, or
// DRIVE_NO_ROOT_DIR when the mount point is no mounted folder that can be reached.
int StationsTypeVan(const std::string& station);

// The bytes free for the user on the file system that holds the path (an
// empty path: the current folder); -1 when the path does not exist or its file
// system cannot be asked.
int64_t VrijeRuimte(const std::string& pad);

// Test hook: reads the mount table from this file instead of /proc/self/mounts
// ("" restores the real table).
void ZetKoppeltabel(const std::string& bestand);

}  // namespace platform
