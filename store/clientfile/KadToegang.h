// Reading and writing the current client for the screens and lists: a list
// row goes through the index to a record read into the caller's buffer, with
// or without its lock; the write-back writes Kad. Also the current row and
// lock flag that the main window keeps.
#pragma once
#include <cstdint>
#include <functional>

#include "store/record/KadRecord.h"

// The 0-based row of the current client in the client list.
extern int32_t HuidigeRij;
// True while this workstation holds the lock of the record in Kad; kept by the
// main window, never read or changed by the lock routines.
extern bool KlantGelocked;

// The VA computation on Kad that a locked read of a client of any type but
// "b" runs: BerekenVa from the start (a test may put another in its place).
// The read raises platform::Exception while it is empty.
extern std::function<void()> BerekenVaHaak;

// Clears the buffer and reads the record of 1-based list row `rij` into it.
// With lock the record is locked and gets its own index, then the VA
// computation runs on it when its type is filled and not "b" (on Kad's place
// for a buffer other than Kad, which is left as it was); the result is
// whether the lock and read succeeded, a refusal leaving the buffer cleared.
// A computation that raises releases the lock and passes the error on.
// Without lock the record lands in the buffer with its SBU choice set to "n";
// an I/O error raises platform::EInOutError.
bool LeesKadVanDisk(TKadRecord& buffer, int32_t rij, bool lock);
// With schrijf, writes `record` to the record of 1-based row `rij` and releases its
// lock. True and BestandGewijzigd cleared when it succeeded or nothing was to
// be written; false with BestandGewijzigd kept when the write or the unlock
// failed (reported).
bool SchrijfKadNaarDisk(const TKadRecord& record, int32_t rij, bool schrijf);
// The same two for a pass that has looked the row's 0-based record number up
// in the index once (RecNrUitIndex): the read, write and unlock of a row then
// reach the same record.
bool LeesKadVanRecord(TKadRecord& buffer, int32_t recNr, bool lock);
// The locked read of LeesKadVanRecord without the VA computation, for a pass
// that runs it itself: the buffer cleared, the record locked and read with its
// own index; false when the lock is refused, the buffer left cleared.
bool LockEnLeesKadVanRecord(TKadRecord& buffer, int32_t recNr);
bool SchrijfKadNaarRecord(const TKadRecord& record, int32_t recNr, bool schrijf);

// The main window's write-back of the current client: when this workstation
// holds its lock, Kad is written to the current row and released and the lock
// flag cleared; otherwise nothing. A failed write keeps the flag (reported).
void SchrijfEnUnlockKlant();
