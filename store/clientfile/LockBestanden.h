// Record locks between workstations: the two side files of a shared data file.
// The semaphore (name + "!") is held exclusively for one lock-table operation,
// so it serialises them over all workstations; the lock table (name + "#")
// holds 32-bit entries: a locked 1-based record number, 0 for a free slot,
// -1 while the whole file is locked. Results are I/O results (5: refused or
// held by another workstation).
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/TypedFile.h"

// The pauses and the random generator of the semaphore loop; tests replace them.
struct TSemafoorKlok {
  std::function<void(int32_t ms)> Pauze;
  // A number 0 <= n < bereik; Herzaai reseeds the generator.
  std::function<int32_t(int32_t bereik)> Toeval;
  std::function<void()> Herzaai;
};
TSemafoorKlok& SemafoorKlok();
// Back to the real sleep and generator.
void HerstelSemafoorKlok();

// Tries of the semaphore loop.
constexpr int32_t SemafoorPogingen = 10;

// Keeps the side files of the data file open while that file is open (its
// TTypedFile open on the same path): each lock operation then takes and gives
// back their sharing on the open descriptors instead of opening and closing
// them. Without success nothing changes; the operations open them each time.
void HoudLockBestandenOpen(const platform::TTypedFile& dataBestand);
// Closes the side files held open.
void SluitVasteLockBestanden();

// The side-file names of the last lock operation.
extern std::string LockSemafoor;
extern std::string LockTabel;
void ZetLockBestandsnamen(const std::string& bestandsNaam);

// Opens the semaphore of the names set last; 0 when taken. A missing
// semaphore file is created; a busy one (5) is retried after a pause of
// Random(500) x tries ms; any other failure counts as a try without a pause.
// Raises platform::Exception when the semaphore file cannot be created.
uint16_t NeemSemafoor();
// Opens the lock table (created empty when missing); on failure closes both
// side files and returns the error.
uint16_t OpenLockTabel();
// Closes the lock table and the semaphore, then clears the semaphore's attributes.
void SluitLockBestanden();
// The first non-zero entry of the open table; 0 when there is none.
int32_t EersteLock();

// The six lock calls. Each takes the data file's full name (the side files'
// names are set from it), holds the semaphore and the lock table for the one
// operation and closes them again; the semaphore's or the table's opening
// error is returned as it is, the table untouched. Each raises
// platform::Exception when the semaphore file cannot be created.

// Locks 1-based record recNr: 5 when the table holds recNr already (also
// when this workstation took it) or the whole-file lock; else recNr is
// written into the first free slot (appended when there is none) and the
// result is 0, or the write's error.
uint16_t LockRecord(const std::string& bestandsNaam, int32_t recNr);
// Frees every slot that holds recNr; 0 also when none did, else the error of
// the read or write.
uint16_t UnlockRecord(const std::string& bestandsNaam, int32_t recNr);
// Locks the whole file: 5 while any record or the whole file is locked; else
// the table becomes the single entry -1 and the result is 0 or the write's
// error.
uint16_t LockHeleBestand(const std::string& bestandsNaam);
// Releases the whole-file lock: the table is emptied when its first non-zero
// entry is -1, else left as it is (record locks stay); 0 or the write's error.
int32_t UnlockHeleBestand(const std::string& bestandsNaam);
// Empties the table whatever it holds (every record lock and the whole-file
// lock go): 0 or the write's error. For releasing a file that locks left
// behind.
int32_t LeegLockTabel(const std::string& bestandsNaam);
// True while a record or the whole file is locked, and also when the
// semaphore cannot be taken (another workstation is busy); false when the
// table cannot be opened.
bool IsErEenLock(const std::string& bestandsNaam);

// Runs `actie` while this workstation holds the semaphore of the data file, so
// that a change of the data file itself (an append) cannot cross another
// workstation's. Returns the semaphore's error without running it, else the
// action's result.
int32_t OnderSemafoor(const std::string& bestandsNaam, const std::function<int32_t()>& actie);
