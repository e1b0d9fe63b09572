#include "store/clientfile/KlantBackup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "framework/core/Terugkoppeling.h"
#include "platform/core/Files.h"
#include "store/clientfile/LockBestanden.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"
#include "store/clientfile/Voortgang.h"

using platform::TDeling;
namespace {

// The I/O result of an errno value; a file in a missing folder is a path not found.
int32_t IoFout(int foutNummer) {
  return foutNummer == ENOENT ? platform::ioPadNietGevonden : platform::SysteemFoutCode(foutNummer);
}

std::string MapVan(const std::string& pad) {
  const size_t p = pad.find_last_of('/');
  return p == std::string::npos ? std::string(".") : p == 0 ? std::string("/") : pad.substr(0, p);
}

}  // namespace

using platform::TToegang;
using platform::TTypedFile;

int32_t MaakBackupBestand(const std::string& pad, int32_t& fase) {
  fase = 1;
  int64_t aantal = 0;
  if (int r = UitstelBestand.Grootte(aantal)) {
    fase = 2;
    return r;
  }
  ToonVoortgang(false, "Wegschrijven van de backup");
  struct TVerberg {
    ~TVerberg() { VerbergVoortgang(false); }
  } verberg;
  // Written beside the old back-up and renamed over it: a crash leaves the
  // old back-up or the new one. A killed earlier one's file goes first.
  platform::RuimTijdelijkeBestandenOp(MapVan(pad));
  platform::TTijdelijkBestand backup(pad);
  if (!backup.ZetModus(platform::DataBestandModus)) return IoFout(backup.Fout());
  fase = 2;
  std::vector<unsigned char> record(static_cast<size_t>(KadRecordGrootte));
  int r = 0;
  for (int64_t i = 0; r == 0 && i < aantal; ++i) {
    // Each record by its number: keeping the window alive may let the list
    // read the shared file and move its position.
    r = UitstelBestand.Seek(i);
    if (r == 0) r = UitstelBestand.Lees(record.data());
    if (r == 0 && !backup.Schrijf(record.data(), record.size())) r = IoFout(backup.Fout());
    if (i % 64 == 0) HoudVensterLevend();
  }
  if (r != 0) return r;
  fase = 3;
  return backup.Plaats() ? 0 : IoFout(backup.Fout());
}

TUitstelBestandAlleen::TUitstelBestandAlleen() : alleen_(KadRecordGrootte) {
  const std::string naam = UitstelBestandsnaam();
  if (LockHeleBestand(naam) != 0) {
    // Someone else restores or converts: leave the file as it is.
    return;
  }
  heleBestand_ = true;
  UitstelBestand.Sluit();
  if (alleen_.Open(naam, TToegang::LezenSchrijven, TDeling::Exclusief) == 0) {
    genomen_ = true;
    return;
  }
  HeropenGedeeld();
}

TUitstelBestandAlleen::~TUitstelBestandAlleen() {
  try {
    HeropenGedeeld();
  } catch (...) {
  }
}

void TUitstelBestandAlleen::HeropenGedeeld() {
  if (!heleBestand_) return;
  const std::string naam = UitstelBestandsnaam();
  // The exclusive opening of the old file goes only after the file in place
  // is open again: nobody opens the old file in between.
  if (UitstelBestand.IsOpen()) {
    alleen_.Sluit();
  } else if (UitstelBestand.OpenZonderDeling(naam, TToegang::LezenSchrijven) == 0) {
    // The same file as the exclusive opening when the restore failed: its
    // sharing is taken once that opening is gone.
    alleen_.Sluit();
    UitstelBestand.NeemDeling(TDeling::DenyNone);
  } else {
    alleen_.Sluit();
    UitstelBestand.Open(naam, TToegang::LezenSchrijven, TDeling::DenyNone);
  }
  genomen_ = false;
  heleBestand_ = false;
  UnlockHeleBestand(naam);
}

int32_t ZetBackupBestandTerug(const std::string& backup, const TUitstelBestandAlleen& alleen) {
  if (!alleen.Genomen()) return platform::ioToegangGeweigerd;
  const int in = ::open(platform::NativePad(backup).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) return platform::SysteemFoutCode(errno);
  struct TSluit {
    int fd;
    ~TSluit() { ::close(fd); }
  } sluit{in};
  struct stat st;
  if (::fstat(in, &st) != 0) return platform::SysteemFoutCode(errno);
  const int64_t grootte = static_cast<int64_t>(st.st_size);
  // A back-up that is not a whole number of records is refused untouched.
  if (!S_ISREG(st.st_mode) || grootte % KadRecordGrootte != 0) return BackupOnvolledig;
  if (grootte / KadRecordGrootte > MaxKlantRecords) return BackupTeGroot;
  // The new client file is written beside the old one and renamed over it
  // with the old one's permissions: a crash leaves the old file or the whole
  // new one, and a failure the old one.
  const std::string naam = UitstelBestandsnaam();
  platform::TTijdelijkBestand nieuw(naam);
  if (!nieuw.IsOpen()) return IoFout(nieuw.Fout());
  std::vector<char> buffer(static_cast<size_t>(KadRecordGrootte) * 64);
  for (int64_t gedaan = 0; gedaan < grootte;) {
    const size_t n = static_cast<size_t>(std::min<int64_t>(grootte - gedaan, static_cast<int64_t>(buffer.size())));
    const ssize_t k = ::read(in, buffer.data(), n);
    if (k < 0 && errno == EINTR) continue;
    if (k < 0) return platform::SysteemFoutCode(errno);
    // Cut short while it was read: less than it measured when opened.
    if (k == 0) return BackupOnvolledig;
    if (!nieuw.Schrijf(buffer.data(), static_cast<size_t>(k))) return IoFout(nieuw.Fout());
    gedaan += k;
  }
  UitstelBestand.Sluit();
  return nieuw.Plaats() ? 0 : IoFout(nieuw.Fout());
}
