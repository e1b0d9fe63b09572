/*
 * Wraps a file descriptor as a stream that can be read, written, moved in and resized. The
 * constructor either ends with an open descriptor or raises EFOpenError, so the other methods use
 * it without checking. They share the descriptor's one file position. Read and Write report
 * trouble by a short count, whereas Seek and SetSize raise EStreamError.
 */
#include "platform/core/FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/core/Files.h"

namespace platform {
TFileStream::TFileStream(const std::string& pad, TFileMode modus) : pad_(pad) {
  int vlaggen = O_CLOEXEC;
  switch (modus) {
    case TFileMode::fmCreate: vlaggen |= O_RDWR | O_TRUNC | O_NOFOLLOW; break;
    case TFileMode::fmOpenRead: vlaggen |= O_RDONLY; break;
    case TFileMode::fmOpenWrite: vlaggen |= O_WRONLY; break;
    case TFileMode::fmOpenReadWrite: vlaggen |= O_RDWR; break;
  }
  std::string naam = NativePad(pad);
  // A C call would stop at the NUL and open another file than the one named.
  if (naam.find('\0') == std::string::npos) {
    if (modus == TFileMode::fmCreate) {
      // Created new, or the existing file itself emptied: never through a link.
      do fd_ = ::open(naam.c_str(), vlaggen | O_CREAT | O_EXCL, DataBestandModus);
      while (fd_ < 0 && errno == EINTR);
      // The umask may have taken bits from the mode given to open, so it is set again. An existing
      // file keeps its own mode.
      if (fd_ >= 0 && ::fchmod(fd_, DataBestandModus) != 0) {
        int fout = errno;
        ::close(fd_);
        ::unlink(naam.c_str());
        fd_ = -1;
        errno = fout;
      } else if (fd_ < 0 && errno == EEXIST) {
        // O_NONBLOCK keeps the open from waiting on a special file, which is refused below.
        do fd_ = ::open(naam.c_str(), vlaggen | O_NONBLOCK);
        while (fd_ < 0 && errno == EINTR);
      }
    } else {
      do fd_ = ::open(naam.c_str(), vlaggen);
      while (fd_ < 0 && errno == EINTR);
    }
  } else {
    errno = EINVAL;
  }
  if (fd_ < 0) {
    int fout = errno;
    const char* actie = modus == TFileMode::fmCreate ? "\" niet maken. " : "\" niet openen. ";
    throw EFOpenError("Kan bestand \"" + pad + actie + SysteemFoutTekst(fout));
  }
  struct stat st {};
  // Opening a folder read-only succeeds on Linux, so it is refused here. The destructor does not
  // run when a constructor throws, hence the explicit close.
  if (::fstat(fd_, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    throw EFOpenError("Kan bestand \"" + pad + "\" niet openen. " + SysteemFoutTekst(EISDIR));
  }
  if (modus == TFileMode::fmCreate && !S_ISREG(st.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    throw EFOpenError("Kan bestand \"" + pad + "\" niet maken. " + SysteemFoutTekst(EACCES));
  }
  if (modus == TFileMode::fmCreate) ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
}

TFileStream::~TFileStream() {
  if (fd_ >= 0) ::close(fd_);
}

// Repeats until `count` bytes are in or nothing more comes; a read error ends it just as the end
// of the file does. Pieces of at most 1 GiB stay under Linux's limit per call.
int64_t TFileStream::Read(void* buffer, int64_t count) {
  int64_t gedaan = 0;
  auto* p = static_cast<char*>(buffer);
  while (gedaan < count) {
    ssize_t n = ::read(fd_, p + gedaan, static_cast<size_t>(std::min<int64_t>(count - gedaan, 1 << 30)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    gedaan += n;
  }
  return gedaan;
}

int64_t TFileStream::Write(const void* buffer, int64_t count) {
  int64_t gedaan = 0;
  auto* p = static_cast<const char*>(buffer);
  while (gedaan < count) {
    ssize_t n = ::write(fd_, p + gedaan, static_cast<size_t>(std::min<int64_t>(count - gedaan, 1 << 30)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    gedaan += n;
  }
  return gedaan;
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
  int waar = origin == TSeekOrigin::soBeginning ? SEEK_SET : origin == TSeekOrigin::soCurrent ? SEEK_CUR : SEEK_END;
  off_t p = ::lseek(fd_, static_cast<off_t>(offset), waar);
  if (p < 0) throw EStreamError("Fout bij het verplaatsen in bestand \"" + pad_ + "\". " + SysteemFoutTekst(errno));
  return p;
}

void TFileStream::SetSize(int64_t size) {
  int64_t positie = Position();
  if (::ftruncate(fd_, static_cast<off_t>(size)) != 0)
    throw EStreamError("Fout bij het wijzigen van de grootte van bestand \"" + pad_ + "\". " + SysteemFoutTekst(errno));
  // ftruncate leaves the position alone: after cutting to 40 bytes from position 100, the next
  // write would leave a gap of zeros.
  if (positie > size) Seek(size, TSeekOrigin::soBeginning);
}

}  // namespace platform
