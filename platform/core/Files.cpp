/*
 * Does file and folder work through Linux system calls, converting Windows-1252 paths to UTF-8 on
 * the way in and names back on the way out. Failures travel as errno values, which
 * SysteemFoutTekst and SysteemFoutCode turn into a Dutch text and the platform's number. Replacing
 * contents runs through TTijdelijkBestand: its constructor makes a locked temporary file beside
 * the target, Schrijf fills it and Plaats flushes and renames it. HerschrijfBestand,
 * VervangBestand, KopieerBestandsInhoud and TTijdelijkeStroom all build on that, while
 * SchrijfAchteraan writes in the file itself. RuimTijdelijkeBestandenOp depends on the name
 * pattern and the lock to tell abandoned files from live ones, so those must change together.
 */
#include "platform/core/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <thread>

#include "platform/core/Cp1252.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// errno -> the original platform's error code and its Dutch text.
struct TSysteemFout {
  int foutNummer;
  int code;
  const char* tekst;
};
// ZoekFout takes the first row that matches, so a second row for the same errno would have no
// effect. The texts are plain ASCII and therefore need no conversion to Windows-1252; one with an
// accented letter would have to be stored in that encoding.
const TSysteemFout kSysteemFouten[] = {
    {ENOENT, 2, "Het systeem kan het opgegeven bestand niet vinden."},
    {ENOTDIR, 3, "Het systeem kan het opgegeven pad niet vinden."},
    {EMFILE, 4, "Het systeem kan het bestand niet openen."},
    {ENFILE, 4, "Het systeem kan het bestand niet openen."},
    {EACCES, 5, "Toegang geweigerd."},
    {EPERM, 5, "Toegang geweigerd."},
    {EISDIR, 5, "Toegang geweigerd."},
    {ENOMEM, 8, "Er is onvoldoende geheugen beschikbaar om deze opdracht te verwerken."},
    {EXDEV, 17, "Het bestand kan niet naar een ander schijfstation worden verplaatst."},
    {EROFS, 19, "Het medium is tegen schrijven beveiligd."},
    {EBUSY, 32, "Het proces heeft geen toegang tot het bestand omdat het door een ander proces wordt gebruikt."},
    {ETXTBSY, 32, "Het proces heeft geen toegang tot het bestand omdat het door een ander proces wordt gebruikt."},
    {EAGAIN, 33, "Het proces heeft geen toegang tot het bestand omdat een ander proces een gedeelte van het bestand heeft vergrendeld."},
    {ENOTCONN, 53, "Kan het netwerkpad niet vinden."},
    {EHOSTDOWN, 53, "Kan het netwerkpad niet vinden."},
    {EHOSTUNREACH, 53, "Kan het netwerkpad niet vinden."},
    {ESTALE, 53, "Kan het netwerkpad niet vinden."},
    {EEXIST, 80, "Het bestand bestaat."},
    {EINVAL, 87, "Onjuiste parameter."},
    {ENOSPC, 112, "Er is onvoldoende ruimte op de schijf."},
    {EDQUOT, 112, "Er is onvoldoende ruimte op de schijf."},
    {ENOTEMPTY, 145, "De map is niet leeg."},
    {ENAMETOOLONG, 206, "De bestandsnaam of de extensie is te lang."},
    {EIO, 1117, "De aanvraag kon niet worden uitgevoerd vanwege een I/O-apparaatfout."},
    {ELOOP, 1921, "De naam van het bestand kan niet door het systeem worden omgezet."},
};

// The result points into the static table and stays valid for the whole run. Null means the number
// has no row, and both callers then supply a fallback.
const TSysteemFout* ZoekFout(int foutNummer) {
  for (const auto& f : kSysteemFouten)
    if (f.foutNummer == foutNummer) return &f;
  return nullptr;
}

// Shared by the whole process and read by Plaats without a lock, so set it while no other thread
// is placing a file.
std::function<void(const std::string&)> voorHernoemen;

// This workstation's part of a temporary name: the host name with anything
// but letters, digits, "-" and "_" left out.
const std::string& WerkstationDeel() {
  // Computed once, so the names this process writes and the names it later looks for carry the
  // same part. Dropping "~" keeps the separators of the pattern unambiguous: "pc~1.kantoor"
  // becomes "pc1kantoor".
  static const std::string deel = [] {
    // Zero-filled and passed one byte short, so the loop below finds a terminator even when a long
    // host name is cut off.
    char buf[256] = {};
    std::string uit;
    if (::gethostname(buf, sizeof buf - 1) == 0)
      for (const char* p = buf; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p)) || *p == '-' || *p == '_') uit += *p;
    return uit.empty() ? std::string("werkstation") : uit;
  }();
  return deel;
}

// "." + name + "~" + workstation + "~" + process id + "~": the fixed part of
// a temporary name, followed by six random characters and ".tmp".
std::string TijdelijkVoorvoegsel(const std::string& nativeDoel) {
  fs::path p(nativeDoel);
  // The same folder as the target, because a rename cannot cross file systems. For
  // "/data/klant.dat" on workstation pc1 in process 812 this gives "/data/.klant.dat~pc1~812~".
  return (p.parent_path() / ("." + p.filename().string() + "~" + WerkstationDeel() + "~" +
                             std::to_string(::getpid()) + "~"))
      .string();
}

// This workstation's temporary file; `pid` gets the writer's process id, 0
// for a name without one.
bool IsEigenTijdelijkeNaam(const std::string& naam, pid_t& pid) {
  const std::string midden = "~" + WerkstationDeel() + "~";
  pid = 0;
  // The 5 stands for the leading "." and the ".tmp" at the end, so at least one more character
  // must be present.
  if (naam.size() <= midden.size() + 5 || naam[0] != '.' || naam.compare(naam.size() - 4, 4, ".tmp") != 0)
    return false;
  // Searched from the end: the target's own name may contain the same text, and the last
  // occurrence is the one that was added.
  const size_t m = naam.rfind(midden);
  if (m == std::string::npos) return false;
  const std::string rest = naam.substr(m + midden.size());
  // For ".a~pc1~812~Xy12Zq.tmp" the rest is "812~Xy12Zq.tmp", t is 3 and pid becomes 812. At most
  // nine digits are accepted, so the number fits a pid_t; anything else leaves pid at 0 and the
  // name still counts as ours.
  const size_t t = rest.find('~');
  if (t != std::string::npos && t > 0 && t < 10 && rest.find_first_not_of("0123456789") == t)
    pid = static_cast<pid_t>(std::stol(rest.substr(0, t)));
  return true;
}

// An exclusive lock on the whole file; false when another description holds one.
bool LockHeel(int fd) {
  // Zeroed fields matter: a length of 0 locks to the end of the file however far it grows, and
  // these locks require l_pid to be 0.
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  int r;
  // The lock belongs to the open file description, not to the process, so two opens within one
  // process exclude each other and closing another descriptor of the file does not drop it. This
  // form does not wait. A write lock needs a descriptor opened for writing.
  do r = ::fcntl(fd, F_OFD_SETLK, &fl);
  while (r < 0 && errno == EINTR);
  return r == 0;
}

// Creates a new temporary file next to the target under a name the system
// makes unpredictable, locked for as long as its writer has it open; the fd
// or -1.
int MaakTijdelijk(const std::string& nativeDoel, std::string& tijdelijk) {
  // mkostemps overwrites the six X's in this string; the 4 it gets is the length of ".tmp", which
  // has to stay behind them.
  std::string sjabloon = TijdelijkVoorvoegsel(nativeDoel) + "XXXXXX.tmp";
  int fd;
  do fd = ::mkostemps(sjabloon.data(), 4, O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return fd;
  tijdelijk = sjabloon;
  LockHeel(fd);  // a file system without these locks: the file is written unlocked
  return fd;
}

// Flushes the folder that holds the path, so that a rename in it lasts.
int SyncMap(const std::string& nativePad) {
  std::string map = fs::path(nativePad).parent_path().string();
  // A bare file name has no parent part; its folder is the current one.
  if (map.empty()) map = ".";
  int dfd = ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return errno;
  int fout = 0;
  // EINVAL and EROFS mean that this file system has nothing to flush for a folder, so they do not
  // count as failure.
  if (::fsync(dfd) != 0 && errno != EINVAL && errno != EROFS) fout = errno;
  ::close(dfd);
  return fout;
}

// write may take fewer bytes than offered: of 10 bytes it may take 4, and the loop goes on with
// the other 6. On false errno still holds the reason, which callers must pick up before another
// system call.
bool SchrijfAlles(int fd, const char* p, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

// Reads until read reports 0 bytes, without relying on a size asked beforehand, so a file that
// grows meanwhile is still read to its end. After a failure `uit` holds the part read so far.
bool LeesAlles(int fd, std::string& uit) {
  uit.clear();
  char buf[65536];
  for (;;) {
    ssize_t r = ::read(fd, buf, sizeof buf);
    if (r < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (r == 0) return true;
    uit.append(buf, static_cast<size_t>(r));
  }
}

}  // namespace

std::string NativePad(const std::string& pad) { return Cp1252NaarUtf8(pad); }
std::string SysteemPad(const std::string& nativePad) { return Utf8NaarCp1252(nativePad); }

std::string SysteemFoutTekst(int foutNummer) {
  if (const TSysteemFout* f = ZoekFout(foutNummer)) return f->tekst;
  // For numbers without a row, such as EPIPE (32), giving "Systeemfout 32: " and the C library's
  // own text.
  return "Systeemfout " + std::to_string(foutNummer) + ": " + Utf8NaarCp1252(std::strerror(foutNummer));
}

// Several errno values share one code (EACCES, EPERM and EISDIR all give 5), so the translation
// cannot be reversed. Zero stays zero.
int SysteemFoutCode(int foutNummer) {
  if (foutNummer == 0) return 0;
  if (const TSysteemFout* f = ZoekFout(foutNummer)) return f->code;
  return 31;  // a device attached to the system is not functioning
}

// Devices, sockets and FIFOs count as files here. A dangling link does not, because stat follows
// it and fails.
bool BestaatBestand(const std::string& pad) {
  struct stat st;
  return !pad.empty() && ::stat(NativePad(pad).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool BestaatMap(const std::string& pad) {
  struct stat st;
  return !pad.empty() && ::stat(NativePad(pad).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool BestaatIets(const std::string& pad) {
  struct stat st;
  return !pad.empty() && ::lstat(NativePad(pad).c_str(), &st) == 0;
}

bool MaakMappen(const std::string& map, std::string& fout) {
  fout.clear();
  // Normalised first, so that "a/b/../c" creates "a/c" and not also "a/b".
  const fs::path doel = fs::path(NativePad(map)).lexically_normal();
  fs::path deel;
  int foutNummer = 0;
  for (const fs::path& stuk : doel) {
    deel /= stuk;
    // A trailing "/" gives an empty last part; that, the root and the dot parts are steps in the
    // path but not folders to create.
    if (stuk.empty() || stuk == "/" || stuk == "." || stuk == "..") continue;
    if (::mkdir(deel.c_str(), DataMapModus) == 0) {
      // The umask decides nothing for the folders made here; the group bit a
      // folder takes from its parent stays, so the office's group keeps its files.
      struct stat st;
      const mode_t groep = ::stat(deel.c_str(), &st) == 0 ? (st.st_mode & S_ISGID) : 0;
      if (::chmod(deel.c_str(), DataMapModus | groep) != 0) foutNummer = errno;
    } else if (errno != EEXIST) {
      foutNummer = errno;
    }
  }
  // Whether the folder exists decides, not the errors on the way. When a plain file has the
  // folder's name, mkdir gives EEXIST and no error is recorded; ENOTDIR is then reported.
  if (BestaatMap(map)) return true;
  fout = SysteemFoutTekst(foutNummer ? foutNummer : ENOTDIR);
  return false;
}

bool MaakNieuwBestand(const std::string& pad, int& foutNummer) {
  int fd = ::open(NativePad(pad).c_str(), O_CREAT | O_EXCL | O_NOFOLLOW | O_RDWR | O_CLOEXEC, DataBestandModus);
  if (fd < 0) {
    foutNummer = errno;
    return false;
  }
  // The umask narrows the mode given to open: 0660 under umask 027 becomes 0640. Setting it on the
  // descriptor restores the intended 0660.
  bool ok = ::fchmod(fd, DataBestandModus) == 0;
  // Kept before close, which may overwrite errno; the same order is followed throughout.
  if (!ok) foutNummer = errno;
  ::close(fd);
  return ok;
}

bool VerwijderPad(const std::string& pad, int& foutNummer) {
  // unlink takes away the name itself, so for a link the link goes and the file it points at
  // stays.
  if (::unlink(NativePad(pad).c_str()) != 0) {
    foutNummer = errno;
    return false;
  }
  return true;
}

uint32_t Kenmerken(const std::string& pad) {
  struct stat st;
  std::string n = NativePad(pad);
  // faOngeldig has all bits set, so a caller must compare with it before testing a single
  // attribute.
  if (pad.empty() || ::stat(n.c_str(), &st) != 0) return faOngeldig;
  uint32_t k = 0;
  if (S_ISDIR(st.st_mode)) k |= faDirectory;
  // One write bit for anyone is enough to be writable: 0440 is read-only, 0460 is not.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) k |= faReadOnly;
  std::string naam = fs::path(n).lexically_normal().filename().string();
  // A trailing "/" leaves the file name empty; the folder's name is then the last part of its
  // parent path, so "x/.y/" is still seen as hidden.
  if (naam.empty()) naam = fs::path(n).lexically_normal().parent_path().filename().string();
  if (naam.size() > 1 && naam[0] == '.' && naam != "..") k |= faHidden;
  // Set only when no other bit applies: a plain file gives 0x20, a hidden read-only one 0x03.
  if (!S_ISDIR(st.st_mode) && k == 0) k |= faArchive;
  return k;
}

bool ZetKenmerken(const std::string& pad, uint32_t kenmerken, int& foutNummer) {
  struct stat st;
  std::string n = NativePad(pad);
  if (::stat(n.c_str(), &st) != 0) {
    foutNummer = errno;
    return false;
  }
  // Drops the file type bits, which chmod does not take.
  mode_t modus = st.st_mode & 07777;
  if (kenmerken & faReadOnly) {
    // Setting and clearing read-only does not bring back the old mode: 0660 becomes 0440, and
    // clearing then gives 0640, since only the owner's write bit returns.
    modus &= static_cast<mode_t>(~(S_IWUSR | S_IWGRP | S_IWOTH));
  } else if ((modus & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    modus |= S_IWUSR;  // read-only cleared: the owner may write again
  }
  // An unchanged mode makes no call, so asking for what is already so succeeds also for an account
  // that may not change the file.
  if (modus != (st.st_mode & 07777) && ::chmod(n.c_str(), modus) != 0) {
    foutNummer = errno;
    return false;
  }
  return true;
}

bool Wijzigingstijd(const std::string& pad, int64_t& ns) {
  struct stat st;
  if (pad.empty() || ::stat(NativePad(pad).c_str(), &st) != 0) return false;
  // An int64_t holds nanoseconds since 1970 up to the year 2262.
  ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  return true;
}

bool BestandsDatum(const std::string& pad, TDateTime& moment) {
  struct stat st;
  if (pad.empty() || ::stat(NativePad(pad).c_str(), &st) != 0) return false;
  time_t sec = st.st_mtim.tv_sec;
  struct tm lt {};
  localtime_r(&sec, &lt);
  // struct tm counts years from 1900 and months from 0: March 2024 is stored as 124 and 2. A leap
  // second (60) is held at 59, and the nanoseconds are cut to whole milliseconds, 987654321 to
  // 987.
  moment = EncodeDate(lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday) +
           EncodeTime(lt.tm_hour, lt.tm_min, lt.tm_sec > 59 ? 59 : lt.tm_sec,
                      static_cast<int>(st.st_mtim.tv_nsec / 1000000));
  return true;
}

bool OpenEnMeet(const std::string& pad, int64_t& grootte, int& foutNummer) {
  int fd = ::open(NativePad(pad).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    foutNummer = errno;
    return false;
  }
  struct stat st;
  // Measured on the open descriptor, so the size belongs to the file that was opened even when the
  // name is given to another meanwhile.
  bool ok = ::fstat(fd, &st) == 0;
  if (!ok) foutNummer = errno;
  grootte = ok ? static_cast<int64_t>(st.st_size) : 0;
  ::close(fd);
  return ok;
}

bool LeesBestand(const std::string& pad, std::string& inhoud, int& foutNummer) {
  inhoud.clear();
  int fd = ::open(NativePad(pad).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    foutNummer = errno;
    return false;
  }
  bool ok = LeesAlles(fd, inhoud);
  if (!ok) foutNummer = errno;
  ::close(fd);
  return ok;
}

bool SchrijfAchteraan(const std::string& pad, const std::string& bytes, int& foutNummer) {
  const std::string n = NativePad(pad);
  int fd = -1;
  // Created new, or the regular file itself opened: never through a link, and
  // a FIFO or device in its place does not block the open.
  for (int poging = 0; fd < 0 && poging < 10; ++poging) {
    // Creating and opening are separate tries. EEXIST leads to opening what is there; if that has
    // vanished by then (ENOENT), the next round tries to create again, ten rounds at most. A link
    // gives EEXIST here and ELOOP at the second open.
    fd = ::open(n.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_APPEND | O_CLOEXEC, DataBestandModus);
    if (fd >= 0) {
      if (::fchmod(fd, DataBestandModus) != 0) {
        foutNummer = errno;
        ::close(fd);
        return false;
      }
      break;
    }
    if (errno != EEXIST) break;
    fd = ::open(n.c_str(), O_WRONLY | O_NOFOLLOW | O_APPEND | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno != ENOENT) break;
  }
  if (fd < 0) {
    // ENXIO is what a FIFO without a reader gives on a non-blocking open; it is reported as a
    // refusal, like other things that are no regular file.
    foutNummer = errno == ENXIO ? EACCES : errno;
    return false;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    foutNummer = EACCES;
    ::close(fd);
    return false;
  }
  // O_APPEND puts the bytes at the end as it is at the moment of writing, so other appenders'
  // lines are not overwritten.
  bool ok = SchrijfAlles(fd, bytes.data(), bytes.size());
  if (!ok) foutNummer = errno;
  // Some file systems, such as network ones, report a failed write only at close. An earlier error
  // is kept, being the first cause.
  if (::close(fd) != 0 && ok) {
    foutNummer = errno;
    ok = false;
  }
  return ok;
}

bool HerschrijfBestand(const std::string& pad,
                       const std::function<bool(const std::string&, bool, std::string&)>& maak,
                       int& foutNummer) {
  const std::string n = NativePad(pad);
  for (int poging = 0; poging < 10; ++poging) {
    // The old contents are those of the file itself: a link in its place is
    // refused (ELOOP), so nothing it points at is read into the new file.
    int oud = ::open(n.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    // A missing file is no error: `oud` stays -1 and `maak` gets empty contents with false for its
    // second argument.
    if (oud < 0 && errno != ENOENT) {
      foutNummer = errno;
      return false;
    }
    std::string inhoud;
    if (oud >= 0) {
      struct stat soort;
      if (::fstat(oud, &soort) != 0 || !S_ISREG(soort.st_mode)) {
        foutNummer = EACCES;
        ::close(oud);
        return false;
      }
      struct flock fl {};
      fl.l_type = F_WRLCK;
      fl.l_whence = SEEK_SET;
      // A file system without open-file-description locks is written unlocked.
      while (::fcntl(oud, F_OFD_SETLKW, &fl) != 0 && errno == EINTR) {
      }
      // Compares the locked file with what now has the name. While this writer waited, the
      // previous holder may have renamed a new file into place; the lock just obtained is then on
      // the old, nameless one, and building on its contents would lose the other's change.
      struct stat nu, open;
      if (::fstat(oud, &open) != 0 || ::stat(n.c_str(), &nu) != 0 || nu.st_ino != open.st_ino ||
          nu.st_dev != open.st_dev) {
        ::close(oud);  // replaced by another writer meanwhile: start again
        continue;
      }
      if (!LeesAlles(oud, inhoud)) {
        foutNummer = errno;
        ::close(oud);
        return false;
      }
    }
    std::string nieuw;
    // False from `maak` means there is nothing to change, which counts as success; the file is
    // left untouched.
    if (!maak(inhoud, oud >= 0, nieuw)) {
      if (oud >= 0) ::close(oud);
      return true;
    }
    TTijdelijkBestand tijdelijk(pad);
    bool ok = tijdelijk.Schrijf(nieuw.data(), nieuw.size()) && tijdelijk.Plaats();
    if (!ok) foutNummer = tijdelijk.Fout();
    if (oud >= 0) ::close(oud);  // releases the lock after the rename
    return ok;
  }
  // Reached when in each of the ten rounds another writer replaced the file first.
  foutNummer = EBUSY;
  return false;
}

// Neither reads nor locks the old file, so among simultaneous callers the last rename wins. Where
// the new contents depend on the old, HerschrijfBestand is the one to use.
bool VervangBestand(const std::string& pad, const std::string& bytes, int& foutNummer) {
  TTijdelijkBestand tijdelijk(pad);
  if (tijdelijk.Schrijf(bytes.data(), bytes.size()) && tijdelijk.Plaats()) return true;
  foutNummer = tijdelijk.Fout();
  return false;
}

// Does not throw on a refusal: fout_ gets the reason and fd_ stays -1, after which ZetModus,
// Schrijf and Plaats return false. lstat looks at a link itself, so a link passes through with the
// default mode and is replaced by the rename.
TTijdelijkBestand::TTijdelijkBestand(const std::string& doel, bool ookAlleenLezen) : doel_(NativePad(doel)) {
  mode_t modus = DataBestandModus;
  bool vervangt = false;
  struct stat st;
  if (::lstat(doel_.c_str(), &st) == 0) {
    if (S_ISREG(st.st_mode)) {
      // Checked here because a rename needs write permission on the folder only; the system would
      // let a read-only target be replaced.
      if (!ookAlleenLezen && (st.st_mode & 0222) == 0) {
        fout_ = EACCES;
        return;
      }
      modus = st.st_mode & 07777;
      vervangt = true;
    } else if (!S_ISLNK(st.st_mode)) {
      // A folder, device or FIFO under the name is not replaced.
      fout_ = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
      return;
    }
  }
  fd_ = MaakTijdelijk(doel_, tijdelijk_);
  if (fd_ < 0) {
    fout_ = errno;
    return;
  }
  if (vervangt) {
    // The group of the file it replaces, so the office's other accounts keep
    // their access; a writer outside that group keeps its own.
    const int r = ::fchown(fd_, static_cast<uid_t>(-1), st.st_gid);
    static_cast<void>(r);
  }
  // Comes after fchown, since a change of group can clear the set-id bits of the mode.
  if (::fchmod(fd_, modus) != 0) Afbreken();
}

TTijdelijkBestand::~TTijdelijkBestand() {
  // After Plaats or Afbreken fd_ is -1 and there is nothing left to remove.
  if (fd_ >= 0) {
    ::close(fd_);
    ::unlink(tijdelijk_.c_str());
  }
}

void TTijdelijkBestand::Afbreken() {
  // Must come first: close and unlink may change errno. For the same reason Afbreken is called
  // directly after the call that failed, with fd_ still open.
  fout_ = errno;
  ::close(fd_);
  ::unlink(tijdelijk_.c_str());
  fd_ = -1;
}

bool TTijdelijkBestand::ZetModus(unsigned modus) {
  if (fd_ < 0) return false;
  if (::fchmod(fd_, static_cast<mode_t>(modus & 07777)) == 0) return true;
  Afbreken();
  return false;
}

bool TTijdelijkBestand::Schrijf(const void* bytes, size_t n) {
  if (fd_ < 0) return false;
  if (SchrijfAlles(fd_, static_cast<const char*>(bytes), n)) return true;
  // Part of the bytes may already be in the file, so it is given up entirely; later calls then
  // fail as well and half a file cannot be placed.
  Afbreken();
  return false;
}

bool TTijdelijkBestand::Plaats() {
  if (fd_ < 0) return false;
  // The contents must be on disk before the name points at them, or a crash after the rename could
  // leave the target with missing data. EINVAL means the file cannot be flushed this way and is
  // passed over.
  if (::fsync(fd_) != 0 && errno != EINVAL) {
    Afbreken();
    return false;
  }
  if (voorHernoemen) voorHernoemen(SysteemPad(tijdelijk_));
  // Renamed while still open, so its lock holds until it has its place.
  if (::rename(tijdelijk_.c_str(), doel_.c_str()) != 0) {
    Afbreken();
    return false;
  }
  const int fd = fd_;
  // Cleared before close, so that the destructor does not close the descriptor again or remove a
  // file that has its place.
  fd_ = -1;
  // On Linux the descriptor is released even when close gives EINTR, so it must not be closed
  // again. From the rename on the target holds the new contents; a false after it tells that close
  // or the folder's flush failed.
  if (::close(fd) != 0 && errno != EINTR) {
    fout_ = errno;
    return false;
  }
  if (int f = SyncMap(doel_)) {
    fout_ = f;
    return false;
  }
  return true;
}

int TTijdelijkeStroom::TBuffer::sync() {
  const size_t n = static_cast<size_t>(pptr() - pbase());
  // On failure the buffer is not emptied and `fout` keeps the reason for Sluit; the -1 makes the
  // stream report the error. An empty buffer succeeds even without a file.
  if (n > 0 && (!bestand || !bestand->Schrijf(pbase(), n))) {
    fout = bestand ? bestand->Fout() : EBADF;
    return -1;
  }
  setp(ruimte_, ruimte_ + sizeof ruimte_);
  return 0;
}

// Called when the 65536 bytes are full. sync empties them, so there is room for the character that
// did not fit. With eof there is no character and the call is only a flush; not_eof then signals
// success.
TTijdelijkeStroom::TBuffer::int_type TTijdelijkeStroom::TBuffer::overflow(int_type c) {
  if (sync() != 0) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

// The base class is constructed before buffer_ exists, so it starts with null and gets its buffer
// in the body.
TTijdelijkeStroom::TTijdelijkeStroom() : std::ostream(nullptr) { rdbuf(&buffer_); }
TTijdelijkeStroom::~TTijdelijkeStroom() = default;

bool TTijdelijkeStroom::Open(const std::string& doel, int& foutNummer) {
  // A file still open from an earlier Open is destroyed here, which removes it unplaced.
  bestand_ = std::make_unique<TTijdelijkBestand>(doel);
  if (!bestand_->IsOpen()) {
    foutNummer = bestand_->Fout();
    bestand_.reset();
    setstate(std::ios::failbit);
    return false;
  }
  buffer_.Begin(bestand_.get());
  clear();
  return true;
}

bool TTijdelijkeStroom::Sluit(int& foutNummer) {
  if (!bestand_) {
    foutNummer = EBADF;
    return false;
  }
  // pubsync passes on the last bytes, and bad() catches a write that failed earlier, so an
  // incomplete file is not placed.
  bool ok = buffer_.pubsync() == 0 && !bad();
  if (ok) ok = bestand_->Plaats();
  // The buffer's error comes first because it was the earliest; EIO serves when the stream went
  // bad without leaving an errno value.
  if (!ok) foutNummer = buffer_.fout ? buffer_.fout : bestand_->Fout() ? bestand_->Fout() : EIO;
  // The buffer holds a plain pointer, so it is cleared before the file it points at is destroyed.
  buffer_.bestand = nullptr;
  bestand_.reset();
  if (!ok) setstate(std::ios::badbit);
  return ok;
}

int RuimTijdelijkeBestandenOp(const std::string& map) {
  DIR* d = ::opendir(NativePad(map).c_str());
  if (!d) return 0;
  int dfd = ::dirfd(d);
  int weg = 0;
  while (struct dirent* e = ::readdir(d)) {
    pid_t pid = 0;
    // Files of other workstations are skipped by name, because their process ids say nothing here.
    // Signal 0 below only asks whether the process exists; an answer other than ESRCH, such as
    // EPERM for another account's process, means it does. This process's own files are therefore
    // kept too.
    if (!IsEigenTijdelijkeNaam(e->d_name, pid)) continue;
    // A writer that still runs keeps its file, also before it took its lock.
    if (pid > 0 && (::kill(pid, 0) == 0 || errno != ESRCH)) continue;
    // Opened for writing because the lock requires it, and without following links or waiting on a
    // FIFO. Where the lock cannot be had, the file stays.
    int fd = ::openat(dfd, e->d_name, O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat st;
    // A live writer holds its lock; a dead one's is gone.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && LockHeel(fd) && ::unlinkat(dfd, e->d_name, 0) == 0) ++weg;
    ::close(fd);
  }
  ::closedir(d);
  return weg;
}

namespace TijdelijkTest {
void VoorHernoemen(std::function<void(const std::string& tijdelijk)> haak) { voorHernoemen = std::move(haak); }
}  // namespace TijdelijkTest

bool KopieerBestandsInhoud(const std::string& bron, const std::string& doel, int& foutNummer) {
  const std::string nb = NativePad(bron);
  int in = ::open(nb.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    foutNummer = errno;
    return false;
  }
  struct stat st;
  if (::fstat(in, &st) != 0) {
    foutNummer = errno;
    ::close(in);
    return false;
  }
  // Kenmerken follows links, so a link to a read-only file is refused here, which the lstat in
  // TTijdelijkBestand would not do.
  uint32_t k = Kenmerken(doel);
  if (k != faOngeldig && (k & faReadOnly)) {
    foutNummer = EACCES;
    ::close(in);
    return false;
  }
  RuimTijdelijkeBestandenOp(SysteemPad(fs::path(NativePad(doel)).parent_path().string()));
  TTijdelijkBestand tijdelijk(doel);
  // Replaces the mode the constructor chose by the source's, without set-id bits. It is also the
  // check on the constructor: if that failed, this returns false and Fout gives its reason.
  if (!tijdelijk.ZetModus(st.st_mode & 0777)) {
    foutNummer = tijdelijk.Fout();
    ::close(in);
    return false;
  }
  std::string buf(1 << 20, '\0');
  for (;;) {
    ssize_t r = ::read(in, buf.data(), buf.size());
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      // Returning destroys `tijdelijk`, which removes the partial copy and leaves the target
      // alone.
      foutNummer = errno;
      ::close(in);
      return false;
    }
    if (r == 0) break;
    if (!tijdelijk.Schrijf(buf.data(), static_cast<size_t>(r))) {
      foutNummer = tijdelijk.Fout();
      ::close(in);
      return false;
    }
  }
  ::close(in);
  // Set after the last write, because writing changes the modification time, and before Plaats,
  // which closes the descriptor.
  struct timespec tijden[2] = {st.st_atim, st.st_mtim};
  if (::futimens(tijdelijk.Descriptor(), tijden) != 0) {
    foutNummer = errno;
    return false;
  }
  if (tijdelijk.Plaats()) return true;
  foutNummer = tijdelijk.Fout();
  return false;
}

bool LeesMap(const std::string& map, std::vector<TMapItem>& items, int& foutNummer) {
  items.clear();
  DIR* d = ::opendir(NativePad(map).c_str());
  if (!d) {
    foutNummer = errno;
    return false;
  }
  int dfd = ::dirfd(d);
  while (struct dirent* e = ::readdir(d)) {
    std::string naam = e->d_name;
    if (naam == "." || naam == "..") continue;
    struct stat st;
    // An entry removed since it was listed fails here and is skipped, without failing the listing.
    // The items come in the folder's own order, unsorted.
    if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    TMapItem item;
    item.naam = SysteemPad(naam);
    if (S_ISDIR(st.st_mode)) {
      item.map = true;
    } else if (S_ISLNK(st.st_mode)) {
      struct stat doel;
      // This second look follows the link: failure means it dangles, and a folder at its end is
      // left out too.
      if (::fstatat(dfd, e->d_name, &doel, 0) != 0 || S_ISDIR(doel.st_mode)) continue;
      item.bestand = true;
    } else {
      item.bestand = true;
    }
    items.push_back(std::move(item));
  }
  ::closedir(d);
  return true;
}

std::string ZoekZonderHoofdletters(const std::string& pad) {
  if (pad.empty() || BestaatIets(pad)) return pad;
  size_t p = pad.find_last_of('/');
  // The "/" stays with the folder so the found name can be appended directly. Without a folder
  // part "." is listed but left out of the result, so a bare name stays bare.
  std::string map = p == std::string::npos ? "." : pad.substr(0, p + 1);
  std::string naam = p == std::string::npos ? pad : pad.substr(p + 1);
  std::vector<TMapItem> items;
  int fout = 0;
  if (naam.empty() || !LeesMap(map, items, fout)) return pad;
  // Lowers A to Z only; accented letters must match exactly.
  auto klein = [](std::string s) {
    for (char& c : s)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return s;
  };
  // "/in/Klant.TXT" finds the entry "klant.txt" and gives "/in/klant.txt". With several candidates
  // the first in folder order wins. The folder part itself must match exactly.
  for (const auto& item : items)
    if (klein(item.naam) == klein(naam)) return (p == std::string::npos ? "" : map) + item.naam;
  return pad;
}

std::string HuidigeMap() {
  std::error_code ec;
  fs::path p = fs::current_path(ec);
  return ec ? std::string() : SysteemPad(p.string());
}

bool ZetHuidigeMap(const std::string& map, int& foutNummer) {
  if (map.empty() || ::chdir(NativePad(map).c_str()) != 0) {
    foutNummer = map.empty() ? ENOENT : errno;
    return false;
  }
  return true;
}

std::string ComputerNaam() {
  char buf[256] = {};
  if (::gethostname(buf, sizeof buf - 1) != 0) return {};
  return SysteemPad(buf);
}

void Slaap(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::string AbsoluutPad(const std::string& pad) {
  if (pad.empty()) return pad;
  std::error_code ec;
  fs::path p(NativePad(pad));
  // With "/data" as current folder, "a/../b.txt" becomes "/data/b.txt".
  if (p.is_relative()) p = fs::current_path(ec) / p;
  return SysteemPad(p.lexically_normal().string());
}

std::string ReeelPad(const std::string& pad) {
  if (pad.empty()) return pad;
  std::error_code ec;
  // Made absolute first, so ".." parts are removed from the text before links are resolved. When
  // resolving fails, for example on a loop of links, the unresolved absolute path is returned.
  fs::path p = fs::weakly_canonical(fs::path(NativePad(AbsoluutPad(pad))), ec);
  return ec ? AbsoluutPad(pad) : SysteemPad(p.string());
}

}  // namespace platform
