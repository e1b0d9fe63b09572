#include "store/clientfile/KlantBackup.h"

#include <cerrno>
#include <cstdio>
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
  // The user agreed to overwrite an existing back-up.
  if (platform::BestaatBestand(pad) && std::remove(pad.c_str()) != 0)
    return platform::SysteemFoutCode(errno);
  TTypedFile backup(KadRecordGrootte);
  if (int r = backup.Maak(pad, TDeling::DenyNone)) return r;
  fase = 2;
  std::vector<unsigned char> record(static_cast<size_t>(KadRecordGrootte));
  int r = 0;
  for (int64_t i = 0; r == 0 && i < aantal; ++i) {
    // Each record by its number: keeping the window alive may let the list
    // read the shared file and move its position.
    r = UitstelBestand.Seek(i);
    if (r == 0) r = UitstelBestand.Lees(record.data());
    if (r == 0) r = backup.Schrijf(record.data());
    ZetVoortgangProcent(Procent(i, aantal));
    if (i % 64 == 0) HoudVensterLevend();
  }
  if (r != 0) {
    backup.Sluit();
    return r;
  }
  fase = 3;
  return backup.Sluit();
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
  if (grootte % KadRecordGrootte != 0) return platform::ioLeesFout;
  if (grootte / KadRecordGrootte > MaxKlantRecords) return BackupTeGroot;
  const std::string naam = UitstelBestandsnaam();
  const uint32_t kenmerken = platform::Kenmerken(naam);
  UitstelBestand.Sluit();
  if (!platform::KopieerBestandsInhoud(backup, naam, fout)) return platform::SysteemFoutCode(fout);
  // The copy took the back-up's permissions: a read-only back-up must not
  // make the client file read-only.
  if (kenmerken != platform::faOngeldig && !(kenmerken & platform::faReadOnly) &&
      (platform::Kenmerken(naam) & platform::faReadOnly))
    platform::ZetKenmerken(naam, platform::Kenmerken(naam) & ~platform::faReadOnly, fout);
  return 0;
}
