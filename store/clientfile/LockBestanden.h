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

uint16_t LockRecord(const std::string& bestandsNaam, int32_t recNr);
uint16_t UnlockRecord(const std::string& bestandsNaam, int32_t recNr);
uint16_t LockHeleBestand(const std::string& bestandsNaam);
int32_t UnlockHeleBestand(const std::string& bestandsNaam);
int32_t LeegLockTabel(const std::string& bestandsNaam);
bool IsErEenLock(const std::string& bestandsNaam);

// Runs `actie` while this workstation holds the semaphore of the data file, so
// that a change of the data file itself (an append) cannot cross another
// workstation's. Returns the semaphore's error without running it, else the
// action's result.
int32_t OnderSemafoor(const std::string& bestandsNaam, const std::function<int32_t()>& actie);
