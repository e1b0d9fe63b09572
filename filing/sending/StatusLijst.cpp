/*
 * Keeps a list of fixed-size status records in memory and marks its file as in use through a small
 * lock file beside it. The order is SetFileNaam, ReadLijst with LeesMetToegang, changes,
 * SchrijfLijst; writing gives the lock back, so a further write needs a new read. inGebruik_
 * mirrors the lock byte, eigenLock_ tells that this object took the lock and bezig_ marks an
 * attempt that has not succeeded. HeeftToegang combines the three and decides whether writing is
 * allowed.
 */
#include "filing/sending/StatusLijst.h"

#include <cmath>
#include <exception>

#include "filing/sending/ProgramIDs.h"
#include "filing/sending/ZendraLijsten.h"
#include "framework/core/Bestanden.h"
#include "framework/core/BestandsKenmerken.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/Mappen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "platform/core/DatumTijd.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"

namespace {

const std::string kRegel = "\r\n";
// One byte for the in-use flag and four for the write counter.
constexpr int32_t kLockGrootte = 5;
// Dates count in days, so two seconds is 2 / 86400 of one.
constexpr double kTweeSeconden = 2.0 / 86400.0;

TStatusLijstKlok EchteKlok() { return TStatusLijstKlok{[](int32_t ms) { platform::Slaap(ms); }}; }

void Pauze(int32_t ms) {
  // Without a pause function the retry loops go on at once, with the same number of attempts.
  if (StatusLijstKlok().Pauze) StatusLijstKlok().Pauze(ms);
}

// The file's date lies within `marge` days of now.
bool Recent(const std::string& pad, double marge) {
  platform::TDateTime datum = 0;
  // Dates ahead of the clock count as well, within the same margin. A date that cannot be read
  // gives false, which makes LeesLock treat the lock as expired.
  return platform::BestandsDatum(pad, datum) && std::fabs(platform::Now() - datum) <= marge;
}

std::string BezetVraag(const std::string& naam) {
  return "Het bestand (" + naam + ")" + kRegel + "is momenteel in gebruik door een andere applicatie." + kRegel +
         kRegel + "Afbreken \t Verwerken van dit bestand overslaan" + kRegel +
         "Opnieuw \t Nogmaals proberen dit bestand te verwerken" + kRegel + "Negeren \t Geeft het bestand vrij";
}

}  // namespace

TStatusLijstKlok& StatusLijstKlok() {
  static TStatusLijstKlok klok = EchteKlok();
  return klok;
}

void HerstelStatusLijstKlok() { StatusLijstKlok() = EchteKlok(); }

TStatuslijst::~TStatuslijst() {
  // A list that still holds the lock gives it back rather than leave it for two hours.
  try {
    // Releasing writes the lock file and can throw, and an exception leaving a destructor would
    // end the program. Unsaved records are not written here.
    if (eigenLock_ && inGebruik_ != 0) BestandVrijgeven();
  } catch (const std::exception&) {
  }
  Leegmaken();
}

void TStatuslijst::SetFileNaam(const std::string& naam) {
  if (naam.empty()) throw platform::Exception("SetFileNaam: Lege AnsiString");
  naam_ = naam;
  naamGezet_ = true;
  std::string map = MapVanPad(naam);
  // Determined once per name: a later change in the folder's rights goes unnoticed. A name without
  // a folder counts as writable.
  rechten_ = map.empty() || IsSchrijfbareMap(map);
}

std::string TStatuslijst::LockNaam() const {
  // "lijst.dat" gets the lock "lijst.inf", so two lists that differ only in extension share one
  // lock.
  return naam_.empty() ? std::string() : platform::ZoekZonderHoofdletters(ZonderExtensie(naam_) + ".inf");
}

bool TStatuslijst::GetHeeftRechten() const {
  if (!naamGezet_) throw platform::Exception("GetHeeftRechten: setfilenaam niet uitgevoerd");
  return rechten_;
}

// inGebruik_ alone is not enough: after LeesLock it is also nonzero for a lock held by another
// program.
bool TStatuslijst::HeeftToegang() const { return inGebruik_ != 0 && !bezig_ && eigenLock_; }

void TStatuslijst::LeesLock() {
  inGebruik_ = 0;
  teller_ = 0;
  const std::string lock = LockNaam();
  if (lock.empty() || !platform::BestaatBestand(lock)) return;
  for (int32_t poging = 0;; ++poging) {
    std::string inhoud;
    int fout = 0;
    if (!platform::LeesBestand(lock, inhoud, fout)) {
      if (!platform::BestaatBestand(lock)) return;  // released and removed meanwhile
      int antwoord = ToonMelding("Fout bij lezen lockbestand:" + kRegel + platform::SysteemFoutTekst(fout),
                                 platform::mtError, platform::Knoppen({platform::mbOK, platform::mbIgnore}), 0);
      // Ignore treats the unreadable lock as free; any other answer treats it as in use.
      inGebruik_ = antwoord == platform::mrIgnore ? 0 : 1;
      return;
    }
    // After five pauses, one second in all, an empty lock falls through to the size test and
    // counts as free.
    if (inhoud.empty() && poging < 5) {
      Pauze(200);  // its writer may still be busy
      continue;
    }
    if (static_cast<int32_t>(inhoud.size()) != kLockGrootte) return;  // any other size: free
    const auto* b = reinterpret_cast<const uint8_t*>(inhoud.data());
    inGebruik_ = b[0];
    // The counter is stored lowest byte first: bytes 4, 1, 0, 0 give 4 + 256 = 260. The casts keep
    // the shift by 24 out of the sign bit.
    teller_ = static_cast<int32_t>(static_cast<uint32_t>(b[1]) | static_cast<uint32_t>(b[2]) << 8 |
                                   static_cast<uint32_t>(b[3]) << 16 | static_cast<uint32_t>(b[4]) << 24);
    // An expired lock counts as free, but its counter is kept and goes on from there.
    if (inGebruik_ != 0 && !Recent(lock, LockVerloopt)) inGebruik_ = 0;
    return;
  }
}

void TStatuslijst::SchrijfLock() {
  std::string lock = LockNaam();
  std::string bytes(kLockGrootte, '\0');
  bytes[0] = static_cast<char>(inGebruik_);
  uint32_t u = static_cast<uint32_t>(teller_);
  for (int i = 0; i < 4; ++i) bytes[static_cast<size_t>(1 + i)] = static_cast<char>(u >> (8 * i));
  int fout = 0;
  // Ignores the old content and supplies the complete new one.
  auto maak = [&](const std::string&, bool, std::string& nieuw) {
    nieuw = bytes;
    return true;
  };
  if (!platform::HerschrijfBestand(lock, maak, fout)) throw platform::Exception(platform::SysteemFoutTekst(fout));
}

bool TStatuslijst::BestandsToegang() {
  try {
    // Stays true on every failing path, so HeeftToegang gives false until a later attempt
    // succeeds.
    bezig_ = true;
    LeesLock();
    if (inGebruik_ != 0) return false;
    inGebruik_ = 1;
    SchrijfLock();
    // Set only after the lock has been written: if that throws, the object does not count itself
    // as owner.
    eigenLock_ = true;
    bezig_ = false;
    return true;
  } catch (const std::exception& e) {
    ErrorMessage("BestandsToegang( " + LockNaam() + "): " + e.what(), platform::mtError, platform::mbOKOnly, 0, 0);
    return false;
  }
}

void TStatuslijst::BestandVrijgeven() {
  // Both flags are cleared before the write, so access is over even when writing the lock fails.
  inGebruik_ = 0;
  eigenLock_ = false;
  SchrijfLock();
}

bool TStatuslijst::ControleerRechten() {
  if (!rechten_) {
    MeldFout("Geen rechten op opslaggebied " + kRegel + MapVanPad(naam_));
    return false;
  }
  // Both files are written later, so a read-only mark is removed from each; one that cannot be
  // removed ends the check with false.
  for (const std::string& bestand : {naam_, LockNaam()})
    if (IsAlleenLezen(bestand) && !VerwijderBestandsKenmerken(bestand, platform::faReadOnly)) return false;
  return true;
}

void TStatuslijst::LeesRecords() {
  for (int32_t poging = 0;; ++poging) {
    // Every attempt starts from an empty list, so a retry cannot leave records in twice.
    records_.clear();
    overgeslagen_ = 0;
    std::string inhoud;
    int fout = 0;
    if (!platform::LeesBestand(naam_, inhoud, fout)) {
      if (poging < 5) {
        Pauze(200);
        continue;
      }
      throw platform::Exception(platform::SysteemFoutTekst(fout));
    }
    // Only an empty file dated within two seconds of now is read again; an older one is accepted
    // as an empty list.
    if (inhoud.empty() && poging < 5 && Recent(naam_, kTweeSeconden)) {
      Pauze(200);  // a list that is being written
      continue;
    }
    const size_t aantal = inhoud.size() / TStatusRec::Grootte;
    for (size_t i = 0; i < aantal; ++i) {
      TStatusRec r;
      std::copy_n(inhoud.data() + i * TStatusRec::Grootte, TStatusRec::Grootte, reinterpret_cast<char*>(r.Data()));
      // Empty records are counted but not kept, so they disappear from the file at the next
      // SchrijfLijst.
      if (r.IsLeeg()) ++overgeslagen_;
      else VoegRecordToe(r);
    }
    // VoegRecordToe has set this flag while loading, so it is cleared afterwards.
    gewijzigd_ = false;
    return;
  }
}

bool TStatuslijst::ReadLijst(int32_t modus, bool stil) {
  // Reading replaces the records, so a list still held with access is saved first, which also
  // releases its lock.
  if (HeeftToegang()) {
    try {
      SchrijfLijst();
    } catch (const std::exception& e) {
      MeldFout("ReadLijst(" + naam_ + "): " + e.what());
    }
    MeldFout("Lijst " + naam_ + " zit in geheugen ", true);
  }
  // Stays false on every failing path, which makes SchrijfLijst refuse to write a list that was
  // not read completely.
  gelezen_ = false;
  try {
    const bool bestaat = platform::BestaatBestand(naam_);
    if (modus == LeesMetToegang) {
      // Access goes through the lock also for a list that does not exist yet,
      // so that two writers cannot both create it.
      if (!ControleerRechten()) return false;
      int32_t mislukt = 0;
      while (!BestandsToegang()) {
        ++mislukt;
        // Three silent retries of half a second come first; from the fourth failure on, the user
        // is asked each time, or the read gives up when stil is set.
        if (mislukt <= 3) {
          HoudVensterLevend();
          Pauze(500);
          continue;
        }
        if (stil) return false;
        int antwoord = ToonMelding(BezetVraag(naam_), platform::mtWarning,
                                   platform::Knoppen({platform::mbAbort, platform::mbRetry, platform::mbIgnore}), 0);
        if (antwoord == platform::mrAbort) return false;
        if (antwoord == platform::mrRetry) Pauze(2000);
        else if (antwoord == platform::mrIgnore) BestandVrijgeven();
        else return false;  // the dialog closed without a choice
      }
      // Tested again, because another program may have created the list while this one waited for
      // the lock.
      if (platform::BestaatBestand(naam_)) {
        LeesRecords();
      } else {
        Leegmaken();
        teller_ = 0;
      }
    } else if (!bestaat) {
      Leegmaken();
      inGebruik_ = 0;
      teller_ = 0;
    } else {
      if (modus == LeesZonderLock) {
        inGebruik_ = 0;
        teller_ = 0;
      } else {
        // Only looks at the lock without taking it, so this reader gets no right to write.
        LeesLock();
        bezig_ = false;
      }
      LeesRecords();
    }
    gelezen_ = true;
    return true;
  } catch (const std::exception& e) {
    // The lock is given back before the message waits for an answer, in its own try so that a
    // second failure does not hide the first.
    try {
      if (HeeftToegang()) BestandVrijgeven();
    } catch (const std::exception&) {
    }
    ErrorMessage("ReadLijst(" + naam_ + "): " + e.what(), platform::mtError, platform::mbOKOnly, 0, 0);
    return false;
  }
}

void TStatuslijst::SchrijfLijst() {
  if (!gelezen_) throw platform::Exception("Lijstgelezen = FALSE");
  if (!HeeftToegang()) throw platform::Exception("InGebruik = FALSE");
  std::string bytes;
  bytes.reserve(records_.size() * TStatusRec::Grootte);
  for (const TStatusRec& r : records_) bytes.append(reinterpret_cast<const char*>(r.Data()), TStatusRec::Grootte);
  int fout = 0;
  auto maak = [&](const std::string&, bool, std::string& nieuw) {
    nieuw = bytes;
    return true;
  };
  bool ok = platform::HerschrijfBestand(naam_, maak, fout);
  // Must come before BestandVrijgeven, which writes the counter into the lock file: 7 becomes 8
  // only after a successful write.
  if (ok) ++teller_;
  // Released after a failed write too. The records then stay in memory and marked as changed, but
  // access is gone.
  BestandVrijgeven();
  if (!ok) throw platform::Exception(platform::SysteemFoutTekst(fout));
  gewijzigd_ = false;
}

int32_t TStatuslijst::VoegRecordToe(const TStatusRec& record) {
  records_.push_back(record);
  // Works on the stored copy, so the caller's record stays as it was. An empty medium becomes "n"
  // when GebruikPin is "j" and "e" otherwise.
  TStatusRec& r = records_.back();
  if (r.Tekst(StatusVeld::VerzendMedium).empty())
    r.ZetTekst(StatusVeld::VerzendMedium, r.Tekst(StatusVeld::GebruikPin) == "j" ? "n" : "e");
  gewijzigd_ = true;
  return Count() - 1;
}

bool ZelfdeBericht(const TStatusRec& nieuw, const TStatusRec& b) {
  using namespace StatusVeld;
  // For ICP kinds the first 12 characters of the message ids must agree as well.
  if (IsICPProgramID(nieuw.Int(ProgramID)) && nieuw.Tekst(BerichtID).substr(0, 12) != b.Tekst(BerichtID).substr(0, 12))
    return false;
  // Period number 0 in nieuw matches any number in b, but not the other way round: 0 against 3
  // matches, 3 against 0 does not. The order of the arguments therefore matters.
  return nieuw.Tekst(FiNummer) == b.Tekst(FiNummer) && nieuw.Int(ProgramID) == b.Int(ProgramID) &&
         (nieuw.Int(Periodenummer) == 0 || nieuw.Int(Periodenummer) == b.Int(Periodenummer)) &&
         nieuw.Int(Periode) == b.Int(Periode) && nieuw.Int(Jaar) == b.Int(Jaar);
}

bool TStatuslijst::VerwijderOudeBerichten(const TStatusRec& nieuw) {
  bool verwijderd = false;
  // Runs from the back, so that removing a record does not shift those still to be visited.
  for (int32_t i = Count() - 1; i >= 0; --i) {
    const TStatusRec& oud = (*this)[i];
    if (!ZelfdeBericht(nieuw, oud)) continue;
    // With an equal run number only the record goes; the message file and report stay on disk.
    if (oud.Int(StatusVeld::Runnummer) != nieuw.Int(StatusVeld::Runnummer)) {
      const std::string id = oud.Tekst(StatusVeld::BerichtID);
      std::string pad;
      if (ZoekVerzendbestand(id, pad)) VerwijderBestandStil(pad);
      if (ZoekVerzendverslag(id, pad)) VerwijderBestandStil(pad);
    }
    // The reference oud is no longer valid after this.
    Verwijder(i);
    verwijderd = true;
  }
  return verwijderd;
}

// The index is not checked and must lie between 0 and Count() - 1.
void TStatuslijst::Verwijder(int32_t index) {
  records_.erase(records_.begin() + index);
  gewijzigd_ = true;
}

// Does not mark the list as changed, unlike Verwijder.
void TStatuslijst::Leegmaken() {
  records_.clear();
  overgeslagen_ = 0;
}

void TStatuslijst::VerwijderBestanden() {
  VerwijderBestandStil(naam_);
  VerwijderBestandStil(LockNaam());
  // Clearing the flags keeps the destructor from writing a new lock file after the deletion.
  inGebruik_ = 0;
  eigenLock_ = false;
}
