/*
 * Brings a client record from the shared file into a buffer and back, with the list row translated
 * to a record number through the index. A locked read can also run the VA computation, and the
 * lock then stays until SchrijfKadNaarRecord has written and unlocked the record. Rows count from
 * 1 and record numbers from 0, but the lock routines take the record number plus 1.
 */
#include "store/clientfile/KadToegang.h"

#include <exception>
#include <string>
#include <utility>

#include "framework/core/Foutmelding.h"
#include "framework/core/Wijzigvlaggen.h"
#include "store/va/BerekenVa.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/LockBestanden.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"

int32_t HuidigeRij = 0;
bool KlantGelocked = false;
std::function<void()> BerekenVaHaak = BerekenVa;

namespace {

// The VA computation works on Kad: another buffer takes Kad's place while it
// runs, and Kad is put back also when it raises.
void BerekenVaOp(TKadRecord& buffer) {
  if (!BerekenVaHaak) throw platform::Exception("BerekenVa is niet beschikbaar");
  if (&buffer == &Kad) {
    BerekenVaHaak();
    return;
  }
  // Exchanges the full contents of both records. The second exchange, in the destructor, brings
  // the computed client back into buffer and the former client back into Kad.
  struct TWissel {
    TKadRecord& a;
    TKadRecord& b;
    TWissel(TKadRecord& x, TKadRecord& y) : a(x), b(y) { std::swap(a, b); }
    ~TWissel() { std::swap(a, b); }
    TWissel(const TWissel&) = delete;
    TWissel& operator=(const TWissel&) = delete;
  } wissel(Kad, buffer);
  BerekenVaHaak();
}

}  // namespace

bool LeesKadVanDisk(TKadRecord& buffer, int32_t rij, bool lock) {
  return LeesKadVanRecord(buffer, RecNrUitIndex(rij - 1), lock);
}

bool LockEnLeesKadVanRecord(TKadRecord& buffer, int32_t recNr) {
  WisKlantRecordBuffer(buffer);
  return LockEnLeesUitfileRecord(recNr + 1, buffer);
}

bool LeesKadVanRecord(TKadRecord& buffer, int32_t recNr, bool lock) {
  if (lock) {
    if (!LockEnLeesKadVanRecord(buffer, recNr)) return false;
    const std::string soort = buffer.KlantSoort();
    if (!soort.empty() && soort != "b") {
      try {
        BerekenVaOp(buffer);
      } catch (...) {
        // The caller never learns that it holds the lock: release it.
        UnlockRecord(UitstelBestandsnaam(), recNr + 1);
        throw;
      }
    }
    return true;
  }
  WisKlantRecordBuffer(buffer);
  int r = UitstelBestand.Seek(recNr);
  if (r == 0) r = UitstelBestand.Lees(buffer.Data());
  // A failed read may have filled part of the buffer, so it is cleared again before the error goes
  // out.
  if (r != 0) {
    WisKlantRecordBuffer(buffer);
    throw platform::EInOutError(r);
  }
  buffer.VerwerkSBU() = "n";
  return true;
}

bool SchrijfKadNaarDisk(const TKadRecord& record, int32_t rij, bool schrijf) {
  try {
    // The index is consulted only when something is written. A lookup that raises is reported
    // here, as it happens outside the try block of SchrijfKadNaarRecord.
    return SchrijfKadNaarRecord(record, schrijf ? RecNrUitIndex(rij - 1) : 0, schrijf);
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in SchrijfKadNaarDisk: \r\n") + e.what());
    return false;
  }
}

bool SchrijfKadNaarRecord(const TKadRecord& record, int32_t recNr0, bool schrijf) {
  try {
    if (schrijf) {
      const int32_t recNr = recNr0 + 1;
      // A refused write has been reported by SchrijfUitfileRecord.
      if (!SchrijfUitfileRecord(recNr - 1, record)) return false;
      // The record is already on disk here; a failed unlock still counts as failure, so
      // BestandGewijzigd stays set.
      if (uint16_t u = UnlockRecord(UitstelBestandsnaam(), recNr)) {
        MeldFout("Fout in SchrijfKadNaarDisk: \r\nKlant kon niet worden vrijgegeven (I/O-fout " +
                 std::to_string(u) + ")");
        return false;
      }
    }
    BestandGewijzigd = false;
    return true;
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in SchrijfKadNaarDisk: \r\n") + e.what());
    return false;
  }
}

void SchrijfEnUnlockKlant() {
  if (!KlantGelocked || AantalKlantRecords <= 0) return;
  // HuidigeRij counts from 0, the row parameter from 1.
  if (SchrijfKadNaarDisk(Kad, HuidigeRij + 1, true)) KlantGelocked = false;
}
