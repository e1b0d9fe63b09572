/*
 * Reads and writes fixed-size records at offsets computed from a position kept in the object, not
 * in the descriptor. Open and OpenZonderDeling meet in OpenMet, while Maak creates files by its
 * own path; these set the descriptor only when all steps succeed. Sharing is a lock on one agreed
 * byte, taken at opening or later through NeemDeling. Opening, taking a sharing, reading and
 * writing first ask TestFout for a planned failure. Since ioOk is 0, a test such as `if (int r =
 * ...)` means "on failure".
 */
#include "platform/core/TypedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <vector>

#include "platform/core/Files.h"

namespace platform {
namespace {

// Every opening holds a lock on this one byte, far past any record: shared
// for DenyNone, exclusive for Exclusief. The data bytes are never locked.
constexpr off_t DelingByte = 0x7FFFFFFF;

// One planned failure: the result to give, and how many matching operations it still applies to.
struct TFaalRegel {
  std::string padEinde;
  TBestandActie actie;
  int resultaat;
  int aantal;
};

// Guards `faalRegels`, which is shared by all TTypedFile objects in the process.
std::mutex faalSlot;
std::vector<TFaalRegel> faalRegels;

int TestFout(const std::string& pad, TBestandActie actie) {
  std::lock_guard<std::mutex> slot(faalSlot);
  for (auto it = faalRegels.begin(); it != faalRegels.end(); ++it) {
    // The action must match and the path must end with `padEinde`; an empty ending matches any
    // path. The first matching rule in the list wins.
    if (it->actie != actie || pad.size() < it->padEinde.size() ||
        pad.compare(pad.size() - it->padEinde.size(), it->padEinde.size(), it->padEinde) != 0)
      continue;
    // Copied first, because erasing the used-up rule invalidates the iterator.
    int r = it->resultaat;
    if (--it->aantal <= 0) faalRegels.erase(it);
    return r;
  }
  return ioOk;
}

bool MapBestaat(const std::string& naam) {
  std::string::size_type p = naam.find_last_of('/');
  if (p == std::string::npos) return true;
  // For "/a" the slash is at 0 and the folder is the root, as an empty text would name nothing. A
  // name without a slash lies in the current folder and was accepted above.
  std::string map = p == 0 ? std::string("/") : naam.substr(0, p);
  struct stat st {};
  return ::stat(map.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Not found (2) or path not found (3).
int NietGevonden(const std::string& naam) { return MapBestaat(naam) ? ioNietGevonden : ioPadNietGevonden; }

int ZetDeling(int fd, TDeling deling, bool vrij = false) {
  // Zeroed as a whole because open-file-description locks require `l_pid` to be 0.
  struct flock fl {};
  fl.l_type = vrij ? F_UNLCK : deling == TDeling::Exclusief ? F_WRLCK : F_RDLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = DelingByte;
  fl.l_len = 1;
  int r;
  // This form of the call does not wait: a conflicting lock is reported at once, and becomes
  // ioToegangGeweigerd below. Only an interruption is retried.
  do r = ::fcntl(fd, F_OFD_SETLK, &fl);
  while (r < 0 && errno == EINTR);
  if (r == 0) return ioOk;
  if (errno == EAGAIN || errno == EACCES) return ioToegangGeweigerd;
  return SysteemFoutCode(errno);
}

void SluitFd(int fd) {
  while (::close(fd) < 0 && errno == EINTR) {
  }
}

}  // namespace

TTypedFile::~TTypedFile() {
  // Closing the descriptor also gives up the lock held through it.
  if (fd_ >= 0) SluitFd(fd_);
}

int TTypedFile::Open(const std::string& pad, TToegang toegang, TDeling deling) {
  // An exclusive lock needs a descriptor open for writing.
  return OpenMet(pad, toegang == TToegang::Lezen && deling == TDeling::DenyNone ? TToegang::Lezen
                                                                                  : TToegang::LezenSchrijven,
                 &deling);
}

int TTypedFile::OpenZonderDeling(const std::string& pad, TToegang toegang) { return OpenMet(pad, toegang, nullptr); }

int TTypedFile::OpenMet(const std::string& pad, TToegang toegang, const TDeling* deling) {
  if (fd_ >= 0) Sluit();
  // The earlier file is already closed here, so a failed opening, planned or real, leaves the
  // object closed.
  if (int f = TestFout(pad, TBestandActie::Open)) return f;
  std::string naam = NativePad(pad);
  // The system reads the path up to the first zero byte, so a name containing one would open a
  // different file than was asked for.
  if (naam.empty() || naam.find('\0') != std::string::npos) return ioNietGevonden;
  // The file itself, never a link planted in its place.
  int vlaggen = O_CLOEXEC | O_NOFOLLOW | (toegang == TToegang::Lezen ? O_RDONLY : O_RDWR);
  int fd;
  do fd = ::open(naam.c_str(), vlaggen);
  while (fd < 0 && errno == EINTR);
  // ENOENT does not tell whether the file or a folder is missing, so the folder is looked up
  // separately to choose between results 2 and 3.
  if (fd < 0) return errno == ENOENT ? NietGevonden(naam) : SysteemFoutCode(errno);
  // A folder can be opened for reading, so it is refused by its mode. The check uses the
  // descriptor and therefore concerns the file actually opened, even if the path changes
  // meanwhile.
  struct stat st {};
  // A file nobody may write is read-only, also for a user whom the system
  // would let write it anyway.
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode) || ((vlaggen & O_RDWR) && (st.st_mode & 0222) == 0)) {
    SluitFd(fd);
    return ioToegangGeweigerd;
  }
  // A null `deling` comes from OpenZonderDeling and skips the lock.
  if (deling) {
    if (int r = ZetDeling(fd, *deling)) {
      SluitFd(fd);
      return r;
    }
  }
  fd_ = fd;
  positie_ = 0;
  pad_ = pad;
  return ioOk;
}

int TTypedFile::NeemDeling(TDeling deling) {
  if (fd_ < 0) return ioNietOpen;
  if (int f = TestFout(pad_, TBestandActie::Open)) return f;
  // A lock already held through this descriptor is converted, not added to: taking Exclusief after
  // DenyNone replaces the shared lock.
  return ZetDeling(fd_, deling);
}

int TTypedFile::GeefDelingVrij() {
  if (fd_ < 0) return ioNietOpen;
  // The DenyNone here has no effect, since `vrij` selects unlocking.
  return ZetDeling(fd_, TDeling::DenyNone, true);
}

int TTypedFile::Maak(const std::string& pad, TDeling deling) {
  if (fd_ >= 0) Sluit();
  if (int f = TestFout(pad, TBestandActie::Open)) return f;
  std::string naam = NativePad(pad);
  if (naam.empty() || naam.find('\0') != std::string::npos) return ioPadNietGevonden;
  int fd;
  do fd = ::open(naam.c_str(), O_CLOEXEC | O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, DataBestandModus);
  while (fd < 0 && errno == EINTR);
  // When creating, ENOENT can only concern the path leading to the file, hence path not found
  // rather than file not found.
  if (fd < 0) return errno == ENOENT ? ioPadNietGevonden : SysteemFoutCode(errno);
  // Owner and group, whatever the umask.
  if (::fchmod(fd, DataBestandModus) != 0) {
    // Saved before the clean-up, whose own calls may overwrite errno.
    int r = SysteemFoutCode(errno);
    SluitFd(fd);
    ::unlink(naam.c_str());
    return r;
  }
  if (int r = ZetDeling(fd, deling)) {
    SluitFd(fd);
    return r;
  }
  fd_ = fd;
  positie_ = 0;
  pad_ = pad;
  return ioOk;
}

int TTypedFile::Sluit() {
  if (fd_ < 0) return ioNietOpen;
  int fd = fd_;
  // Cleared before the close, so the object counts as closed whatever the result. An interrupted
  // close counts as success because Linux has by then released the descriptor. `pad_` keeps the
  // last path.
  fd_ = -1;
  positie_ = 0;
  int r = ::close(fd);
  return r == 0 || errno == EINTR ? ioOk : SysteemFoutCode(errno);
}

int TTypedFile::Seek(int64_t record) {
  if (fd_ < 0) return ioNietOpen;
  if (record < 0) return ioNegatieveSeek;
  // No system call is made; the end of the file matters only at the next read or write. Writing
  // beyond it leaves a gap that reads as zeros.
  positie_ = record;
  return ioOk;
}

namespace {

// The whole record at the offset through pread or pwrite, resumed after a
// partial transfer or an interruption; 0 or the I/O result.
template <class Buffer, class Overdracht>
int HeleRecord(int fd, Buffer* p, size_t n, off_t basis, Overdracht overdracht, int fout) {
  size_t gedaan = 0;
  while (gedaan < n) {
    // Continues where the last transfer stopped: if 60 of 100 bytes arrived, the next call asks
    // for 40 at `basis` + 60.
    ssize_t k = overdracht(fd, p + gedaan, n - gedaan, basis + static_cast<off_t>(gedaan));
    if (k < 0 && errno == EINTR) continue;
    if (k < 0) return errno == EIO ? fout : SysteemFoutCode(errno);
    // For a read this is the end of the file, also halfway through a record; the buffer may then
    // be partly filled.
    if (k == 0) return fout;
    gedaan += static_cast<size_t>(k);
  }
  return ioOk;
}

}  // namespace

int TTypedFile::Lees(void* record) {
  if (fd_ < 0) return ioNietOpen;
  if (int f = TestFout(pad_, TBestandActie::Lees)) return f;
  // Record 3 of 128-byte records starts at byte 384.
  off_t basis = static_cast<off_t>(positie_) * recordGrootte_;
  int r = HeleRecord(fd_, static_cast<char*>(record), static_cast<size_t>(recordGrootte_), basis, ::pread,
                     ioLeesFout);
  // After a failure the position stays, so a retry concerns the same record.
  if (r == ioOk) ++positie_;
  return r;
}

int TTypedFile::LeesDeel(int64_t record, int32_t van, void* uit, int32_t lengte) {
  if (fd_ < 0) return ioNietOpen;
  // The sum is made in 64 bits so that two large values cannot overflow. The part may end exactly
  // at the record's end but not run into the next one.
  if (record < 0 || van < 0 || lengte < 0 || van + static_cast<int64_t>(lengte) > recordGrootte_) return ioLeesFout;
  if (int f = TestFout(pad_, TBestandActie::Lees)) return f;
  off_t basis = static_cast<off_t>(record) * recordGrootte_ + van;
  return HeleRecord(fd_, static_cast<char*>(uit), static_cast<size_t>(lengte), basis, ::pread, ioLeesFout);
}

int TTypedFile::Schrijf(const void* record) {
  if (fd_ < 0) return ioNietOpen;
  if (int f = TestFout(pad_, TBestandActie::Schrijf)) return f;
  off_t basis = static_cast<off_t>(positie_) * recordGrootte_;
  int r = HeleRecord(fd_, static_cast<const char*>(record), static_cast<size_t>(recordGrootte_), basis, ::pwrite,
                     ioSchrijfFout);
  if (r == ioOk) ++positie_;
  return r;
}

int TTypedFile::LeesRecords(void* records, int64_t maximum, int64_t& gelezen) {
  // Set first, so failures report 0 records. At the end of the file the result is ioOk with 0,
  // where Lees gives ioLeesFout.
  gelezen = 0;
  if (fd_ < 0) return ioNietOpen;
  if (maximum <= 0) return ioOk;
  if (int f = TestFout(pad_, TBestandActie::Lees)) return f;
  const size_t n = static_cast<size_t>(maximum) * static_cast<size_t>(recordGrootte_);
  const off_t basis = static_cast<off_t>(positie_) * recordGrootte_;
  ssize_t k;
  do k = ::pread(fd_, records, n, basis);
  while (k < 0 && errno == EINTR);
  if (k < 0) return errno == EIO ? ioLeesFout : SysteemFoutCode(errno);
  // A file gives fewer bytes than asked only at its end.
  const auto gedaan = static_cast<size_t>(k);
  // Rounds down to whole records: 250 bytes of 100-byte records count as 2. The other 50 bytes are
  // in the buffer but not counted, and the position stays at the start of that incomplete record.
  gelezen = static_cast<int64_t>(gedaan / static_cast<size_t>(recordGrootte_));
  positie_ += gelezen;
  return ioOk;
}

int TTypedFile::SchrijfRecords(const void* records, int64_t aantal) {
  if (fd_ < 0) return ioNietOpen;
  if (aantal <= 0) return ioOk;
  if (int f = TestFout(pad_, TBestandActie::Schrijf)) return f;
  off_t basis = static_cast<off_t>(positie_) * recordGrootte_;
  int r = HeleRecord(fd_, static_cast<const char*>(records),
                     static_cast<size_t>(aantal) * static_cast<size_t>(recordGrootte_), basis, ::pwrite,
                     ioSchrijfFout);
  // Moves only when all records are written; after a failure some of them may already be in the
  // file.
  if (r == ioOk) positie_ += aantal;
  return r;
}

int TTypedFile::Grootte(int64_t& records) const {
  records = 0;
  if (fd_ < 0) return ioNietOpen;
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return SysteemFoutCode(errno);
  // An incomplete record at the end is not counted.
  records = static_cast<int64_t>(st.st_size) / recordGrootte_;
  return ioOk;
}

int TTypedFile::KapAf() {
  if (fd_ < 0) return ioNietOpen;
  int r;
  // The record at the position is the first to go, so position 0 empties the file. A position past
  // the end lengthens it with zeros instead. The position itself does not change.
  do r = ::ftruncate(fd_, static_cast<off_t>(positie_) * recordGrootte_);
  while (r < 0 && errno == EINTR);
  return r == 0 ? ioOk : SysteemFoutCode(errno);
}

namespace BestandTest {

void Faal(const std::string& padEinde, TBestandActie actie, int resultaat, int aantal) {
  std::lock_guard<std::mutex> slot(faalSlot);
  // Added at the end, so with two rules for the same path and action the earlier one is used up
  // first.
  faalRegels.push_back({padEinde, actie, resultaat, aantal});
}

void Wis() {
  std::lock_guard<std::mutex> slot(faalSlot);
  // Drops rules not yet used up, which would otherwise hit a later operation on a matching path.
  faalRegels.clear();
}

}  // namespace BestandTest

}  // namespace platform
