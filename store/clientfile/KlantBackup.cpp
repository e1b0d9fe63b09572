#include "store/clientfile/KlantBackup.h"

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
using platform::TToegang;
using platform::TTypedFile;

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

int32_t MaakBackupBestand(const std::string& pad, int32_t& fase) {
  fase = 1;
  int64_t aantal = 0;
  if (int r = UitstelBestand.Grootte(aantal)) {
    fase = 2;
    return r;
  }
  ToonVoortgang(false, "Wegschrijven van de backup");
  struct TVerberg {
    ~TVerberg() { VerbergVoortgang(); }
  } verberg;
  // Written beside the old back-up and renamed over it: a crash leaves the
  // old back-up or the new one. A killed earlier one's file goes first.
  platform::RuimTijdelijkeBestandenOp(MapVan(pad));
  // The user agreed to replace an existing back-up, also a read-only one.
  platform::TTijdelijkBestand backup(pad, true);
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
    ZetVoortgangProcent(Procent(i, aantal));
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
  int64_t grootte = 0;
  int fout = 0;
  if (!platform::OpenEnMeet(backup, grootte, fout)) return platform::SysteemFoutCode(fout);
  // A back-up that is not a whole number of records is refused untouched.
  if (grootte % KadRecordGrootte != 0) return BackupOnvolledig;
  const int64_t aantal = grootte / KadRecordGrootte;
  if (aantal > MaxKlantRecords) return BackupTeGroot;
  TTypedFile bron(KadRecordGrootte);
  if (int r = bron.Open(backup, TToegang::Lezen, TDeling::DenyNone)) return r;
  // The new client file is written beside the old one and renamed over it
  // with the old one's permissions: a crash leaves the old file or the whole
  // new one, and a failure the old one.
  platform::TTijdelijkBestand nieuw(UitstelBestandsnaam());
  if (!nieuw.IsOpen()) return IoFout(nieuw.Fout());
  constexpr int64_t PerKeer = 64;
  std::vector<char> buffer(static_cast<size_t>(KadRecordGrootte * PerKeer));
  for (int64_t gedaan = 0; gedaan < aantal;) {
    int64_t gelezen = 0;
    if (int r = bron.LeesRecords(buffer.data(), std::min(PerKeer, aantal - gedaan), gelezen)) return r;
    // Cut short since it was measured: not the back-up it said it was.
    if (gelezen == 0) return BackupOnvolledig;
    if (!nieuw.Schrijf(buffer.data(), static_cast<size_t>(gelezen * KadRecordGrootte))) return IoFout(nieuw.Fout());
    gedaan += gelezen;
  }
  UitstelBestand.Sluit();
  return nieuw.Plaats() ? 0 : IoFout(nieuw.Fout());
}
