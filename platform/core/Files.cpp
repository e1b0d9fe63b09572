#include "platform/core/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>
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

const TSysteemFout* ZoekFout(int foutNummer) {
  for (const auto& f : kSysteemFouten)
    if (f.foutNummer == foutNummer) return &f;
  return nullptr;
}

std::mt19937& Toeval() {
  thread_local std::mt19937 gen{std::random_device{}()};
  return gen;
}

std::function<void(const std::string&)> voorHernoemen;

// This workstation's part of a temporary name: the host name with anything
// but letters, digits, "-" and "_" left out.
const std::string& WerkstationDeel() {
  static const std::string deel = [] {
    char buf[256] = {};
    std::string uit;
    if (::gethostname(buf, sizeof buf - 1) == 0)
      for (const char* p = buf; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p)) || *p == '-' || *p == '_') uit += *p;
    return uit.empty() ? std::string("werkstation") : uit;
  }();
  return deel;
}

// "." + name + "~" + workstation + "~" + 8 hex digits + ".tmp".
std::string TijdelijkeNaam(const std::string& nativeDoel) {
  fs::path p(nativeDoel);
  std::uniform_int_distribution<uint32_t> d;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08x", d(Toeval()));
  return (p.parent_path() / ("." + p.filename().string() + "~" + WerkstationDeel() + "~" + buf + ".tmp")).string();
}

bool IsEigenTijdelijkeNaam(const std::string& naam) {
  const std::string midden = "~" + WerkstationDeel() + "~";
  return naam.size() > midden.size() + 5 && naam[0] == '.' && naam.compare(naam.size() - 4, 4, ".tmp") == 0 &&
         naam.find(midden) != std::string::npos;
}

// An exclusive lock on the whole file; false when another description holds one.
bool LockHeel(int fd) {
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  int r;
  do r = ::fcntl(fd, F_OFD_SETLK, &fl);
  while (r < 0 && errno == EINTR);
  return r == 0;
}

// Creates a new temporary file next to the target, locked for as long as its
// writer has it open (so only a dead writer's file counts as stale); the fd or -1.
int MaakTijdelijk(const std::string& nativeDoel, mode_t modus, std::string& tijdelijk) {
  for (int poging = 0; poging < 20; ++poging) {
    tijdelijk = TijdelijkeNaam(nativeDoel);
    int fd = ::open(tijdelijk.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, modus);
    if (fd >= 0) {
      LockHeel(fd);  // a file system without these locks: the file is written unlocked
      return fd;
    }
    if (errno != EEXIST) return fd;
  }
  return -1;
}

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

// Writes the temporary file completely and renames it over the target; it
// stays open (and locked) until it has its place.
bool ZetOpPlaats(int fd, const std::string& tijdelijk, const std::string& nativeDoel, int& foutNummer) {
  if (::fsync(fd) != 0 && errno != EINVAL) {
    foutNummer = errno;
    ::close(fd);
    ::unlink(tijdelijk.c_str());
    return false;
  }
  if (voorHernoemen) voorHernoemen(SysteemPad(tijdelijk));
  if (::rename(tijdelijk.c_str(), nativeDoel.c_str()) != 0) {
    foutNummer = errno;
    ::close(fd);
    ::unlink(tijdelijk.c_str());
    return false;
  }
  if (::close(fd) != 0 && errno != EINTR) {
    foutNummer = errno;
    return false;
  }
  return true;
}

void Afbreken(int fd, const std::string& tijdelijk, int& foutNummer) {
  foutNummer = errno;
  ::close(fd);
  ::unlink(tijdelijk.c_str());
}

}  // namespace

std::string NativePad(const std::string& pad) { return Cp1252NaarUtf8(pad); }
std::string SysteemPad(const std::string& nativePad) { return Utf8NaarCp1252(nativePad); }

std::string SysteemFoutTekst(int foutNummer) {
  if (const TSysteemFout* f = ZoekFout(foutNummer)) return f->tekst;
  return "Systeemfout " + std::to_string(foutNummer) + ": " + Utf8NaarCp1252(std::strerror(foutNummer));
}

int SysteemFoutCode(int foutNummer) {
  if (foutNummer == 0) return 0;
  if (const TSysteemFout* f = ZoekFout(foutNummer)) return f->code;
  return 31;  // a device attached to the system is not functioning
}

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
  std::error_code ec;
  fs::create_directories(fs::path(NativePad(map)), ec);
  if (BestaatMap(map)) return true;
  fout = SysteemFoutTekst(ec ? ec.value() : ENOTDIR);
  return false;
}

bool MaakNieuwBestand(const std::string& pad, int& foutNummer) {
  int fd = ::open(NativePad(pad).c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0666);
  if (fd < 0) {
    foutNummer = errno;
    return false;
  }
  ::close(fd);
  return true;
}

bool VerwijderPad(const std::string& pad, int& foutNummer) {
  if (::unlink(NativePad(pad).c_str()) != 0) {
    foutNummer = errno;
    return false;
  }
  return true;
}

uint32_t Kenmerken(const std::string& pad) {
  struct stat st;
  std::string n = NativePad(pad);
  if (pad.empty() || ::stat(n.c_str(), &st) != 0) return faOngeldig;
  uint32_t k = 0;
  if (S_ISDIR(st.st_mode)) k |= faDirectory;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) k |= faReadOnly;
  std::string naam = fs::path(n).lexically_normal().filename().string();
  if (naam.empty()) naam = fs::path(n).lexically_normal().parent_path().filename().string();
  if (naam.size() > 1 && naam[0] == '.' && naam != "..") k |= faHidden;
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
  mode_t modus = st.st_mode & 07777;
  if (kenmerken & faReadOnly) {
    modus &= static_cast<mode_t>(~(S_IWUSR | S_IWGRP | S_IWOTH));
  } else if ((modus & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    modus |= S_IWUSR;  // read-only cleared: the owner may write again
  }
  if (modus != (st.st_mode & 07777) && ::chmod(n.c_str(), modus) != 0) {
    foutNummer = errno;
    return false;
  }
  return true;
}

bool Wijzigingstijd(const std::string& pad, int64_t& ns) {
  struct stat st;
  if (pad.empty() || ::stat(NativePad(pad).c_str(), &st) != 0) return false;
  ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  return true;
}

bool BestandsDatum(const std::string& pad, TDateTime& moment) {
  struct stat st;
  if (pad.empty() || ::stat(NativePad(pad).c_str(), &st) != 0) return false;
  time_t sec = st.st_mtim.tv_sec;
  struct tm lt {};
  localtime_r(&sec, &lt);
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
  int fd = ::open(NativePad(pad).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) {
    foutNummer = errno;
    return false;
  }
  bool ok = SchrijfAlles(fd, bytes.data(), bytes.size());
  if (!ok) foutNummer = errno;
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
    int oud = ::open(n.c_str(), O_RDWR | O_CLOEXEC);
    if (oud < 0 && errno != ENOENT) {
      foutNummer = errno;
      return false;
    }
    std::string inhoud;
    mode_t modus = 0666;
    if (oud >= 0) {
      struct flock fl {};
      fl.l_type = F_WRLCK;
      fl.l_whence = SEEK_SET;
      // A file system without open-file-description locks is written unlocked.
      while (::fcntl(oud, F_OFD_SETLKW, &fl) != 0 && errno == EINTR) {
      }
      struct stat nu, open;
      if (::fstat(oud, &open) != 0 || ::stat(n.c_str(), &nu) != 0 || nu.st_ino != open.st_ino ||
          nu.st_dev != open.st_dev) {
        ::close(oud);  // replaced by another writer meanwhile: start again
        continue;
      }
      modus = open.st_mode & 07777;
      if (!LeesAlles(oud, inhoud)) {
        foutNummer = errno;
        ::close(oud);
        return false;
      }
    }
    std::string nieuw;
    if (!maak(inhoud, oud >= 0, nieuw)) {
      if (oud >= 0) ::close(oud);
      return true;
    }
    std::string tijdelijk;
    int fd = MaakTijdelijk(n, 0666, tijdelijk);
    if (fd < 0) {
      foutNummer = errno;
      if (oud >= 0) ::close(oud);
      return false;
    }
    if ((oud >= 0 && ::fchmod(fd, modus) != 0) || !SchrijfAlles(fd, nieuw.data(), nieuw.size())) {
      Afbreken(fd, tijdelijk, foutNummer);
      if (oud >= 0) ::close(oud);
      return false;
    }
    bool ok = ZetOpPlaats(fd, tijdelijk, n, foutNummer);
    if (oud >= 0) ::close(oud);  // releases the lock after the rename
    return ok;
  }
  foutNummer = EBUSY;
  return false;
}

bool VervangBestand(const std::string& pad, const std::string& bytes, int& foutNummer) {
  const std::string n = NativePad(pad);
  mode_t modus = 0666;
  struct stat st;
  if (::stat(n.c_str(), &st) == 0) modus = st.st_mode & 07777;
  std::string tijdelijk;
  int fd = MaakTijdelijk(n, 0666, tijdelijk);
  if (fd < 0) {
    foutNummer = errno;
    return false;
  }
  if (::fchmod(fd, modus) != 0 || !SchrijfAlles(fd, bytes.data(), bytes.size())) {
    Afbreken(fd, tijdelijk, foutNummer);
    return false;
  }
  return ZetOpPlaats(fd, tijdelijk, n, foutNummer);
}

int RuimTijdelijkeBestandenOp(const std::string& map) {
  DIR* d = ::opendir(NativePad(map).c_str());
  if (!d) return 0;
  int dfd = ::dirfd(d);
  int weg = 0;
  while (struct dirent* e = ::readdir(d)) {
    if (!IsEigenTijdelijkeNaam(e->d_name)) continue;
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
  const std::string nb = NativePad(bron), nd = NativePad(doel);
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
  uint32_t k = Kenmerken(doel);
  if (k != faOngeldig && (k & faReadOnly)) {
    foutNummer = EACCES;
    ::close(in);
    return false;
  }
  std::string tijdelijk;
  int fd = MaakTijdelijk(nd, st.st_mode & 0777, tijdelijk);
  if (fd < 0) {
    foutNummer = errno;
    ::close(in);
    return false;
  }
  std::string buf(1 << 20, '\0');
  for (;;) {
    ssize_t r = ::read(in, buf.data(), buf.size());
    if (r < 0 && errno == EINTR) continue;
    if (r < 0 || (r > 0 && !SchrijfAlles(fd, buf.data(), static_cast<size_t>(r)))) {
      Afbreken(fd, tijdelijk, foutNummer);
      ::close(in);
      return false;
    }
    if (r == 0) break;
  }
  ::close(in);
  struct timespec tijden[2] = {st.st_atim, st.st_mtim};
  if (::futimens(fd, tijden) != 0) {
    Afbreken(fd, tijdelijk, foutNummer);
    return false;
  }
  return ZetOpPlaats(fd, tijdelijk, nd, foutNummer);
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
    if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    TMapItem item;
    item.naam = SysteemPad(naam);
    if (S_ISDIR(st.st_mode)) {
      item.map = true;
    } else if (S_ISLNK(st.st_mode)) {
      struct stat doel;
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
  std::string map = p == std::string::npos ? "." : pad.substr(0, p + 1);
  std::string naam = p == std::string::npos ? pad : pad.substr(p + 1);
  std::vector<TMapItem> items;
  int fout = 0;
  if (naam.empty() || !LeesMap(map, items, fout)) return pad;
  auto klein = [](std::string s) {
    for (char& c : s)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return s;
  };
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
  if (p.is_relative()) p = fs::current_path(ec) / p;
  return SysteemPad(p.lexically_normal().string());
}

std::string ReeelPad(const std::string& pad) {
  if (pad.empty()) return pad;
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::path(NativePad(AbsoluutPad(pad))), ec);
  return ec ? AbsoluutPad(pad) : SysteemPad(p.string());
}

}  // namespace platform
