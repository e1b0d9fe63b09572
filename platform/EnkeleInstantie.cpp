/*
 * Decides through a Unix domain socket whether this process is the first one for a name.
 * ClaimInstantie first tries to reach a listener; when nobody listens, it removes a leftover
 * socket, binds its own and lets a QSocketNotifier watch it. Later requests are then served by
 * BeantwoordVerzoek from Qt's event loop, so the first copy must keep that loop running for others
 * to get an answer in time. The listening state sits in one static Luisteraar, which
 * GeefInstantieVrij resets.
 */
#include "platform/EnkeleInstantie.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/core/SpecialFolders.h"

namespace platform {
namespace {

// Both texts travel without their terminating zero: sizeof minus 1 gives 5 bytes here and 3 for
// the answer.
constexpr const char kVerzoek[] = "toon\n";
constexpr const char kAntwoord[] = "ok\n";
constexpr int kWachtMs = 3000;

// The process-wide listening state; fd is -1 as long as nothing is claimed.
struct Luisteraar {
  int fd = -1;
  std::string pad;
  std::function<void()> opVerzoek;
  std::unique_ptr<QSocketNotifier> melder;
};
Luisteraar& Luister() {
  static Luisteraar l;
  return l;
}

// A folder of this user only: made when missing, refused when it is
// someone else's or open to others.
bool EigenMap(const std::string& map) {
  // The result is ignored because the folder may already exist; the checks below decide. lstat
  // does not follow a symbolic link, so a link in the folder's place is refused.
  mkdir(map.c_str(), 0700);
  struct stat st {};
  if (lstat(map.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  return st.st_uid == getuid() && (st.st_mode & 077) == 0;
}

std::string SocketMap() {
  if (!QuilorRoot().empty()) {
    std::string map = QuilorRoot() + "/run";
    mkdir(map.c_str(), 0700);
    return map;
  }
  if (const char* r = std::getenv("XDG_RUNTIME_DIR"); r && *r) return r;
  std::string map = "/tmp/quilor-" + std::to_string(getuid());
  return EigenMap(map) ? map : std::string();
}

bool Adres(const std::string& pad, sockaddr_un& a) {
  std::memset(&a, 0, sizeof a);
  a.sun_family = AF_UNIX;
  // One byte stays free for the zero that memset left, so a path that fills sun_path exactly is
  // refused too.
  if (pad.empty() || pad.size() >= sizeof a.sun_path) return false;
  std::memcpy(a.sun_path, pad.c_str(), pad.size());
  return true;
}

// Waits for the fd to be readable (or writable) for at most kWachtMs.
bool Wacht(int fd, short wat) {
  pollfd p{fd, wat, 0};
  int r;
  // A poll interrupted by a signal starts again with the full wait. A result of 1 can also mean a
  // hang-up, so callers still check what recv returns.
  do r = poll(&p, 1, kWachtMs);
  while (r < 0 && errno == EINTR);
  return r == 1;
}

bool ZelfdeGebruiker(int fd) {
  ucred c{};
  socklen_t n = sizeof c;
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &c, &n) == 0 && c.uid == getuid();
}

// Connects to a running copy: 1 connected and answered, 0 nobody listens
// (no socket, or one left behind), -1 unusable.
int VraagAndere(const sockaddr_un& a) {
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  int uit = -1;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
    // ENOENT means there is no socket file, ECONNREFUSED that nobody listens on it. Other errors
    // give -1, which keeps ClaimInstantie from removing the file.
    uit = (errno == ECONNREFUSED || errno == ENOENT) ? 0 : -1;
  } else if (!ZelfdeGebruiker(fd)) {
    uit = -1;
  } else if (send(fd, kVerzoek, sizeof kVerzoek - 1, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof kVerzoek - 1)) {
    // The first copy answers once it has handled the request.
    char buf[8] = {};
    uit = Wacht(fd, POLLIN) && recv(fd, buf, sizeof buf - 1, 0) > 0 ? 1 : -1;
  }
  close(fd);
  return uit;
}

void BeantwoordVerzoek() {
  Luisteraar& l = Luister();
  // The listening socket is non-blocking, so a connection that has already gone gives -1 here
  // instead of stalling the event loop.
  int fd = accept4(l.fd, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return;
  if (ZelfdeGebruiker(fd) && Wacht(fd, POLLIN)) {
    char buf[16] = {};
    ssize_t n = recv(fd, buf, sizeof buf - 1, 0);
    if (n > 0 && std::strncmp(buf, kVerzoek, sizeof kVerzoek - 1) == 0) {
      // An exception from the callback stops here, so the waiting copy still gets its answer.
      try {
        if (l.opVerzoek) l.opVerzoek();
      } catch (...) {
      }
      send(fd, kAntwoord, sizeof kAntwoord - 1, MSG_NOSIGNAL);
    }
  }
  close(fd);
}

bool Luisteren(const sockaddr_un& a, const std::string& pad, std::function<void()> opVerzoek) {
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  // The socket file is created without rights for group and others. The mask belongs to the whole
  // process, so it is put back right after.
  mode_t oud = umask(077);
  bool gelukt = bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0 && listen(fd, 4) == 0;
  umask(oud);
  if (!gelukt) {
    // close may change errno, which ClaimInstantie compares with EADDRINUSE.
    int fout = errno;
    close(fd);
    errno = fout;
    return false;
  }
  Luisteraar& l = Luister();
  l.fd = fd;
  l.pad = pad;
  l.opVerzoek = std::move(opVerzoek);
  l.melder = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  QObject::connect(l.melder.get(), &QSocketNotifier::activated, [] { BeantwoordVerzoek(); });
  return true;
}

}  // namespace

std::string InstantieSocketPad(const std::string& naam) {
  std::string map = SocketMap();
  return map.empty() ? std::string() : map + "/" + naam + ".sock";
}

TInstantie ClaimInstantie(const std::string& naam, std::function<void()> opVerzoek) {
  // A second claim in the same process succeeds at once, whatever the name; the first callback
  // stays in use.
  if (Luister().fd >= 0) return TInstantie::Eerste;
  std::string pad = InstantieSocketPad(naam);
  sockaddr_un a;
  if (!Adres(pad, a)) return TInstantie::Onbruikbaar;
  // Two tries: a copy that starts at the same moment may bind in between.
  for (int poging = 0; poging < 2; ++poging) {
    int andere = VraagAndere(a);
    if (andere == 1) return TInstantie::AndereDraait;
    if (andere < 0) return TInstantie::Onbruikbaar;
    struct stat st {};
    if (lstat(pad.c_str(), &st) == 0) {
      // Only a socket nobody listens on is removed, never another file.
      if (!S_ISSOCK(st.st_mode) || unlink(pad.c_str()) != 0) return TInstantie::Onbruikbaar;
    }
    if (Luisteren(a, pad, opVerzoek)) return TInstantie::Eerste;
    // The address is taken when another copy bound it after the check above; the next round then
    // asks that copy.
    if (errno != EADDRINUSE) return TInstantie::Onbruikbaar;
  }
  return TInstantie::Onbruikbaar;
}

void GeefInstantieVrij() {
  Luisteraar& l = Luister();
  if (l.fd < 0) return;
  // The notifier must go before the descriptor it watches is closed.
  l.melder.reset();
  close(l.fd);
  unlink(l.pad.c_str());
  l = Luisteraar{};
}

}  // namespace platform
