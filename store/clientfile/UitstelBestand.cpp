/*
 * Opens, reads, writes and closes the shared client file through one global typed file, with
 * records addressed by position. Editing goes through a locked read and a later write with unlock,
 * while passes over the clients read without lock. AantalKlantRecords is a cached size that
 * decides whether a write overwrites or appends, so it is renewed wherever other workstations may
 * have added records. Functions that take recNr count from 1 and those that take pos count from 0;
 * the lock numbers follow recNr.
 */
#include "store/clientfile/UitstelBestand.h"

#include <cstring>
#include <exception>
#include <set>

#include "framework/core/Foutmelding.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Files.h"
#include "store/clientfile/LockBestanden.h"
#include "store/clientfile/UitstelMappen.h"

using platform::TDeling;
using platform::TToegang;
using platform::TTypedFile;

int32_t AantalKlantRecords = 0;
bool KlantBestandAlleenLezen = false;
TTypedFile UitstelBestand(KadRecordGrootte);

namespace {

int32_t AantalInBestand() {
  int64_t n = 0;
  if (int r = UitstelBestand.Grootte(n)) throw platform::EInOutError(r);
  return static_cast<int32_t>(n);
}

void MeldOpenFout(int fout, const std::string& naam) {
  if (fout == platform::ioToegangGeweigerd)
    ToonMelding("Uitstel-/schattingsbestand -->> Fout 5: Toegang geweigerd\r\n"
                "Is bestand soms Alleen-lezen (Read-only)?\r\n"
                "Controleer de eigenschappen van " + naam,
                platform::mtError, platform::mbOKOnly, 0);
  else
    ToonMelding("Uitstel-/schattingsbestand -->> Fout " + std::to_string(fout) + "\r\nControleer " + naam,
                platform::mtError, platform::mbOKOnly, 0);
}

void MeldSchrijfFout(const char* tekst) { ToonMelding(tekst, platform::mtError, platform::mbOKOnly, 0); }

// Once a run for each folder: this workstation's temporary files of rewrites
// and copies killed before their rename, beside the client file and the index.
void RuimOudeTijdelijkeBestandenOp() {
  static std::set<std::string> gedaan;
  for (const std::string& map : {UitstelMap.Str(), IndexMap.Str()})
    if (!map.empty() && gedaan.insert(map).second) platform::RuimTijdelijkeBestandenOp(map);
}

}  // namespace

// Tries the file read-only first, to tell a missing file from one that cannot be opened, and only
// then opens the global file for reading and writing. The failure exits after the whole-file lock
// go through `mislukt`, which gives that lock back in mode 2.
int32_t OpenUitstelBestand(int32_t modus) {
  if (modus > 2) return -1;
  const std::string naam = UitstelBestandsnaam();
  const bool heleBestand = modus == 2;
  if (heleBestand) {
    // Returned directly and not through `mislukt`: the lock was refused, so there is nothing of
    // this call to release.
    if (uint16_t r = LockHeleBestand(naam)) return r;
  }
  // Only the whole-file lock this call took may be released on failure.
  auto mislukt = [&](int32_t resultaat) {
    if (heleBestand) UnlockHeleBestand(naam);
    return resultaat;
  };
  UitstelBestand.Sluit();

  TTypedFile proef(KadRecordGrootte);
  int r1 = proef.Open(naam, TToegang::Lezen, TDeling::DenyNone);
  if (r1 == 0) proef.Sluit();

  if (r1 == platform::ioNietGevonden) {
    // A missing file is made; an existing one is never emptied.
    int m = UitstelBestand.Maak(naam, TDeling::DenyNone);
    // ioBestaatAl means the file came into being after the trial open, for instance made by
    // another workstation; it is then opened like an existing one.
    if (m != 0 && m != platform::ioBestaatAl) return mislukt(m);
    UitstelBestand.Sluit();
    int r = UitstelBestand.Open(naam, TToegang::LezenSchrijven, TDeling::DenyNone);
    if (r != 0) {
      MeldOpenFout(r, naam);
      return mislukt(-r);
    }
    int64_t n = 0;
    UitstelBestand.Grootte(n);
    AantalKlantRecords = static_cast<int32_t>(n);
    HoudLockBestandenOpen(UitstelBestand);
    RuimOudeTijdelijkeBestandenOp();
    return 0;
  }
  if (r1 != 0) {
    MeldOpenFout(r1, naam);
    return mislukt(-r1);
  }
  int r = UitstelBestand.Open(naam, TToegang::LezenSchrijven, TDeling::DenyNone);
  if (r != 0) {
    MeldOpenFout(r, naam);
    return mislukt(-r);
  }
  AantalKlantRecords = AantalInBestand();
  HoudLockBestandenOpen(UitstelBestand);
  RuimOudeTijdelijkeBestandenOp();
  return 0;
}

bool OpenUitstelBestandOk(int32_t modus) { return OpenUitstelBestand(modus) == 0; }

// The client file is closed before the whole-file lock is given up, so the lock still covers it
// while it is open here.
int32_t SluitUitstelBestand(int32_t modus) {
  int r = UitstelBestand.Sluit();
  SluitVasteLockBestanden();
  int32_t resultaat = r == 0 ? 0 : -r;
  if (modus == 2) {
    if (int32_t u = UnlockHeleBestand(UitstelBestandsnaam())) return u;
  }
  return resultaat;
}

void SluitKlantBestand(int32_t modus) { SluitUitstelBestand(modus); }

bool UitstelBestandInGebruik(int32_t) {
  const std::string naam = UitstelBestandsnaam();
  // Our own shared opening would make the exclusive one below fail, so it is closed first. Any
  // nonzero result of that exclusive open counts as in use.
  UitstelBestand.Sluit();
  TTypedFile alleen(KadRecordGrootte);
  int r = alleen.Open(naam, TToegang::LezenSchrijven, TDeling::Exclusief);
  alleen.Sluit();
  UitstelBestand.Open(naam, TToegang::LezenSchrijven, TDeling::DenyNone);
  if (r == 0) return false;
  ToonMelding("Het uitstelbestand is in gebruik bij iemand anders", platform::mtWarning, platform::mbOKOnly, 0);
  return true;
}

bool ErZijnRecordLocks() { return IsErEenLock(UitstelBestandsnaam()); }

int32_t WisAlleRecordLocks() { return LeegLockTabel(UitstelBestandsnaam()); }

bool LockEnLeesUitfileRecord(int32_t recNr) { return LockEnLeesUitfileRecord(recNr, Kad); }

bool LockEnLeesUitfileRecord(int32_t recNr, TKadRecord& buffer) {
  const std::string naam = UitstelBestandsnaam();
  if (KlantBestandAlleenLezen) return false;
  bool gelocked = false;
  try {
    // Counted again so that a record added by another workstation since the last count can be
    // reached. With 12 records, recNr 12 is read at position 11, while 0 and 13 are refused before
    // a lock is taken.
    AantalKlantRecords = AantalInBestand();
    if (recNr <= 0 || recNr > AantalKlantRecords) return false;
    if (LockRecord(naam, recNr) != 0) return false;
    gelocked = true;
    // Read aside first: a failed read leaves the buffer as it was.
    static TKadRecord gelezen;
    int r = UitstelBestand.Seek(recNr - 1);
    if (r == 0) r = UitstelBestand.Lees(gelezen.Data());
    if (r != 0) throw platform::EInOutError(r);
    buffer = gelezen;
    // Overrides whatever index was stored in the record, so the buffer carries the position it was
    // really read from.
    buffer.EigenIndex() = recNr - 1;
    return true;
  } catch (const std::exception& e) {
    // The record was not read: its lock must not stay behind.
    if (gelocked) {
      // An error of the unlock must not escape: the read error is still reported below and the
      // caller gets false.
      try {
        UnlockRecord(naam, recNr);
      } catch (const std::exception&) {
      }
    }
    MeldFout("LockEnLeesUitfileRecord (" + std::to_string(recNr) + "): " + e.what());
    return false;
  }
}

// Unlike the locked read, this leaves AantalKlantRecords and EigenIndex alone.
bool LeesKlantRecord(int32_t pos, TKadRecord& buffer) {
  int64_t n = 0;
  if (int r = UitstelBestand.Grootte(n)) throw platform::EInOutError(r);
  if (pos < 0 || pos >= n) return false;
  // Read aside so that a failed read leaves `buffer` as it was. The static record is shared by the
  // calls, so two threads must not be in here together.
  static TKadRecord gelezen;
  int r = UitstelBestand.Seek(pos);
  if (r == 0) r = UitstelBestand.Lees(gelezen.Data());
  if (r != 0) throw platform::EInOutError(r);
  buffer = gelezen;
  return true;
}

// The field has the same offset in the file record and in the buffer. The position is not checked
// here; the caller keeps it within the file.
void LeesKlantVeld(int32_t pos, const TKadVeld& veld, TKadRecord& buffer) {
  if (int r = UitstelBestand.LeesDeel(pos, veld.offset, buffer.Data() + veld.offset, veld.Breedte()))
    throw platform::EInOutError(r);
}

void MeldUitstelBestandTeGroot() {
  ToonMelding("Het Uitstelbestand is te groot. Gegevens kunnen verloren zijn gegaan\r\n"
              "indien het probleem zich blijft voordoen, neem contact op met onze helpdesk",
              platform::mtWarning, platform::mbOKOnly, 0);
}

bool SchrijfUitfileRecord(int32_t pos, const TKadRecord& record) {
  // Nothing below changes the caller's record before it is written.
  const TKadRecord& kopie = record;
  if (KlantBestandAlleenLezen) {
    MeldSchrijfFout("Het uitstelbestand kan nu alleen gelezen worden: het indexbestand kon niet worden geopend");
    return false;
  }
  int64_t inBestand = 0;
  if (UitstelBestand.Grootte(inBestand) != 0) {
    MeldSchrijfFout("IO-fout bij zoeken record in uitstelbestand");
    return false;
  }
  if (inBestand > MaxKlantRecords) {
    MeldUitstelBestandTeGroot();
    return false;
  }
  // With 12 records, positions 0 to 11 overwrite, 12 appends and 13 is refused. In a file of
  // 10,000 records position 9,999 can still be overwritten, but 10,000 is refused, so it grows no
  // further.
  if (pos < 0 || pos > AantalKlantRecords || pos >= MaxKlantRecords) {
    MeldSchrijfFout("Fout : recordnummer is te groot!");
    return false;
  }
  // No lock is taken or tested for an overwrite; holding the record's lock is up to the caller.
  if (pos < AantalKlantRecords) {
    if (UitstelBestand.Seek(pos) != 0) {
      MeldSchrijfFout("IO-fout bij zoeken record in uitstelbestand");
      return false;
    }
    if (UitstelBestand.Schrijf(kopie.Data()) != 0) {
      MeldSchrijfFout("IO-fout bij schrijven record in uitstelbestand");
      return false;
    }
    return true;
  }

  // An append: at the end the file has now, under the semaphore, so that two
  // workstations adding a client at once get a record each.
  enum : int32_t { Goed = 0, TeGroot = -1, ZoekFout = -2, SchrijfFout = -3 };
  int32_t nieuwAantal = 0;
  int32_t r = OnderSemafoor(UitstelBestandsnaam(), [&]() -> int32_t {
    // The size is asked again inside the semaphore, because AantalKlantRecords may be behind. If
    // pos is 12 but another workstation has just added a client, eind is 13, the record lands
    // there and the new count is 14.
    int64_t eind = 0;
    if (UitstelBestand.Grootte(eind) != 0) return ZoekFout;
    if (eind >= MaxKlantRecords) return TeGroot;
    if (UitstelBestand.Seek(eind) != 0) return ZoekFout;
    if (UitstelBestand.Schrijf(kopie.Data()) != 0) return SchrijfFout;
    nieuwAantal = static_cast<int32_t>(eind + 1);
    return Goed;
  });
  switch (r) {
    // The count changes only after a successful append, so that AantalKlantRecords - 1 is the
    // place of the new record even when that differs from pos.
    case Goed: AantalKlantRecords = nieuwAantal; return true;
    case TeGroot: MeldSchrijfFout("Fout : recordnummer is te groot!"); return false;
    case SchrijfFout: MeldSchrijfFout("IO-fout bij schrijven record in uitstelbestand"); return false;
    default: MeldSchrijfFout("IO-fout bij zoeken record in uitstelbestand"); return false;
  }
}

bool SchrijfEnUnlockUitfileRecord(int32_t recNr) {
  if (!SchrijfUitfileRecord(recNr - 1, Kad)) return false;
  return UnlockRecord(UitstelBestandsnaam(), recNr) == 0;
}

void WisHuidigKlantRecord() { WisKlantRecordBuffer(Kad); }

void WisKlantRecordBuffer(TKadRecord& buffer) { std::memset(buffer.Data(), 0, KadRecordGrootte); }

void ControleerDatabaseVersie() {}

void BeginKlantDoorloop(int32_t, const std::string&) {
  ZoekBeginUitstelBestand();
  int64_t n = 0;
  // When the size cannot be read, the count known so far stays in force.
  if (UitstelBestand.Grootte(n) == 0) AantalKlantRecords = static_cast<int32_t>(n);
}

void ZoekBeginUitstelBestand() { UitstelBestand.Seek(0); }

// Here n is a number of records, not a position: a file of 12 gives false for 12 and true for 13.
bool RecordBuitenBestand(int32_t, int32_t n) {
  int64_t aantal = 0;
  UitstelBestand.Grootte(aantal);
  return aantal < n;
}
