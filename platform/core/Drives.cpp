/*
 * Answers questions about mounted file systems from the system's mount table. AlleKoppelingen
 * reads and parses that table anew on every call, so nothing is cached and a changed mount shows
 * at the next question. Stations filters its result down to real drives, while StationVan and
 * StationsTypeVan search the unfiltered list. The one shared state is the table's file name, which
 * ZetKoppeltabel replaces. VrijeRuimte leaves the table alone and asks the file system directly.
 */
#include "platform/core/Drives.h"

#include <sys/statvfs.h>

#include <sstream>

#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"

namespace platform {
namespace {

std::string& Koppeltabel() {
  static std::string bestand;
  return bestand;
}

// File-system type -> drive type. Types not listed are pseudo file systems.
struct TSoort {
  const char* soort;
  int type;
};
// Names must match in full: "fuse.sshfs" is found, but another "fuse." type gives DRIVE_UNKNOWN
// and is thereby left out of Stations.
const TSoort kSoorten[] = {
    {"ext2", DRIVE_FIXED},      {"ext3", DRIVE_FIXED},        {"ext4", DRIVE_FIXED},
    {"xfs", DRIVE_FIXED},       {"btrfs", DRIVE_FIXED},       {"zfs", DRIVE_FIXED},
    {"f2fs", DRIVE_FIXED},      {"jfs", DRIVE_FIXED},         {"reiserfs", DRIVE_FIXED},
    {"bcachefs", DRIVE_FIXED},  {"nilfs2", DRIVE_FIXED},      {"overlay", DRIVE_FIXED},
    {"hfsplus", DRIVE_FIXED},   {"ntfs", DRIVE_FIXED},        {"ntfs3", DRIVE_FIXED},
    {"fuseblk", DRIVE_FIXED},   {"vfat", DRIVE_FIXED},        {"exfat", DRIVE_FIXED},
    {"msdos", DRIVE_FIXED},     {"nfs", DRIVE_REMOTE},        {"nfs4", DRIVE_REMOTE},
    {"cifs", DRIVE_REMOTE},     {"smb3", DRIVE_REMOTE},       {"smbfs", DRIVE_REMOTE},
    {"ncpfs", DRIVE_REMOTE},    {"afs", DRIVE_REMOTE},        {"9p", DRIVE_REMOTE},
    {"ceph", DRIVE_REMOTE},     {"glusterfs", DRIVE_REMOTE},  {"fuse.sshfs", DRIVE_REMOTE},
    {"fuse.glusterfs", DRIVE_REMOTE}, {"fuse.davfs2", DRIVE_REMOTE}, {"davfs", DRIVE_REMOTE},
    {"fuse.rclone", DRIVE_REMOTE},    {"iso9660", DRIVE_CDROM},      {"udf", DRIVE_CDROM},
    {"tmpfs", DRIVE_RAMDISK},   {"ramfs", DRIVE_RAMDISK},
};

int TypeVanSoort(const std::string& soort, const std::string& map) {
  for (const auto& s : kSoorten) {
    if (soort != s.soort) continue;
    // Only a fixed type changes by its place: ext4 on /media/usb becomes removable, nfs there
    // stays remote. The closing slash keeps /media itself out.
    bool media = map.rfind("/media/", 0) == 0 || map.rfind("/run/media/", 0) == 0;
    if (s.type == DRIVE_FIXED && media) return DRIVE_REMOVABLE;
    return s.type;
  }
  return DRIVE_UNKNOWN;
}

// The mount table's octal escapes (\040 for a blank and so on).
std::string Ontsnap(const std::string& s) {
  std::string uit;
  for (size_t i = 0; i < s.size(); ++i) {
    // A first digit of at most 3 keeps the value within one byte (\377 is 255). For \040 the sum
    // is 0*64 + 4*8 + 0 = 32, the blank.
    if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '3') {
      uit += static_cast<char>((s[i + 1] - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0'));
      i += 3;
    } else {
      uit += s[i];
    }
  }
  return uit;
}

std::string ZonderSlash(std::string p) {
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

// Every entry of the mount table, pseudo file systems included.
std::vector<TStation> AlleKoppelingen() {
  std::string bestand = Koppeltabel().empty() ? "/proc/self/mounts" : Koppeltabel();
  std::string inhoud;
  int fout = 0;
  if (!LeesBestand(SysteemPad(bestand), inhoud, fout)) throw Exception(SysteemFoutTekst(fout));
  std::vector<TStation> uit;
  std::istringstream in(inhoud);
  std::string regel;
  while (std::getline(in, regel)) {
    // Splitting on blanks works because blanks within a field are escaped in the table; the fields
    // may therefore be decoded only after the split.
    std::istringstream r(regel);
    std::string bron, map, soort;
    if (!(r >> bron >> map >> soort)) continue;
    TStation s;
    s.bron = SysteemPad(Ontsnap(bron));
    s.map = ZonderSlash(SysteemPad(Ontsnap(map)));
    s.soort = soort;
    s.type = TypeVanSoort(soort, s.map);
    uit.push_back(std::move(s));
  }
  return uit;
}

// Compares whole path parts, so /dev/shm falls under /dev but /devices does not. /run/media is
// exempt because removable drives are mounted there.
bool OnderSysteemMap(const std::string& map) {
  for (const char* p : {"/proc", "/sys", "/dev", "/run"}) {
    std::string s = p;
    if (map == s || map.rfind(s + "/", 0) == 0) return !(map.rfind("/run/media/", 0) == 0);
  }
  return false;
}

// The character after the prefix must be a slash: /mnt/a holds /mnt/a/b, not /mnt/ab. The size
// test comes first so that this character exists.
bool Onder(const std::string& pad, const std::string& map) {
  if (map == "/") return !pad.empty() && pad[0] == '/';
  return pad == map || (pad.size() > map.size() && pad.compare(0, map.size(), map) == 0 && pad[map.size()] == '/');
}

}  // namespace

void ZetKoppeltabel(const std::string& bestand) { Koppeltabel() = bestand; }

std::vector<TStation> Stations() {
  std::vector<TStation> uit;
  for (auto& s : AlleKoppelingen()) {
    if (s.type == DRIVE_UNKNOWN || OnderSysteemMap(s.map)) continue;
    bool dubbel = false;
    for (auto& u : uit)
      if (u.map == s.map) {
        u = s;  // a later mount hides the earlier one on the same folder
        dubbel = true;
      }
    if (!dubbel) uit.push_back(s);
  }
  for (size_t i = 0; i < uit.size(); ++i)
    if (uit[i].map == "/" && i > 0) std::swap(uit[0], uit[i]);
  return uit;
}

std::string StationVan(const std::string& pad) {
  if (pad.empty() || pad[0] != '/') return {};
  std::string p = ZonderSlash(ReeelPad(pad));
  std::string beste = "/";
  try {
    // The longest mount point that holds the path wins: with /, /mnt and /mnt/data mounted,
    // /mnt/data/x gives /mnt/data. If the table cannot be read the answer stays "/".
    for (const auto& s : AlleKoppelingen())
      if (Onder(p, s.map) && s.map.size() > beste.size()) beste = s.map;
  } catch (const Exception&) {
  }
  return beste;
}

int StationsTypeVan(const std::string& station) {
  if (station.empty() || !BestaatMap(station)) return DRIVE_NO_ROOT_DIR;
  std::string map = ZonderSlash(station);
  int type = DRIVE_NO_ROOT_DIR;
  try {
    // No break at a match: the last mount on a folder hides the earlier ones, so its type counts.
    // An existing folder that is no mount point keeps DRIVE_NO_ROOT_DIR.
    for (const auto& s : AlleKoppelingen())
      if (s.map == map) type = s.type;
  } catch (const Exception&) {
    return DRIVE_UNKNOWN;
  }
  return type;
}

int64_t VrijeRuimte(const std::string& pad) {
  struct statvfs fs {};
  if (statvfs(pad.empty() ? "." : pad.c_str(), &fs) != 0) return -1;
  // f_bavail leaves out the blocks reserved for root and counts in units of f_frsize: 1000 blocks
  // of 4096 give 4096000 bytes.
  return static_cast<int64_t>(fs.f_bavail) * static_cast<int64_t>(fs.f_frsize);
}

}  // namespace platform
