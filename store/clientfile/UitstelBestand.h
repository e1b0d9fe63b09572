// The client file "UitSchat.21": fixed records of 43,025 bytes without a
// header, at most 10,000, shared by all workstations. It is opened at start
// and stays open; a record is edited only between a locked read into Kad and
// a write with unlock. Results from the client file are 0 or the negated I/O
// result; lock results are positive (5: refused).
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/TypedFile.h"
#include "store/record/KadRecord.h"

constexpr int32_t MaxKlantRecords = 10000;

// The record count, set from the file size when the file is opened, when a
// record is read with lock, when a pass starts and after an append.
extern int32_t AantalKlantRecords;

// Set while the run may not change the client file (its list index could not
// be opened): writes and locks are refused, so no add lands on record 0.
extern bool KlantBestandAlleenLezen;

// The open client file. Passes over all clients read it record by record.
extern platform::TTypedFile UitstelBestand;

// Mode 0 and 1 open the file (creating it only when it does not exist); mode
// 2 first locks the whole file (a refusal, 5, is returned at once); a mode
// above 2 gives -1. Failures are shown to the user.
int32_t OpenUitstelBestand(int32_t modus);
bool OpenUitstelBestandOk(int32_t modus);
// Closes; mode 2 also releases the whole-file lock (its error comes first).
int32_t SluitUitstelBestand(int32_t modus);
void SluitKlantBestand(int32_t modus);
// True (after a warning) when another opening holds the client file; the
// file is reopened shared afterwards.
bool UitstelBestandInGebruik(int32_t ongebruikt = 0);
bool ErZijnRecordLocks();
// Empties the lock table: 0, or the error of the side files.
int32_t WisAlleRecordLocks();

// Locks 1-based record recNr and reads it into the buffer, Kad when none is
// given (EigenIndex := recNr - 1). False, the buffer untouched, when the
// number lies outside the file or the lock is refused (no message); a read
// error is reported, and the lock it took is released.
bool LockEnLeesUitfileRecord(int32_t recNr, TKadRecord& buffer);
bool LockEnLeesUitfileRecord(int32_t recNr);
// Reads the record at 0-based position pos without lock into the buffer;
// false (buffer untouched) when pos lies outside the file. A read error
// raises platform::EInOutError.
bool LeesKlantRecord(int32_t pos, TKadRecord& buffer);
// Reads only the given single field of the record at 0-based position pos,
// into its place in the buffer (the rest of the buffer untouched), for a pass
// that needs one field of every client. A read error raises platform::EInOutError.
void LeesKlantVeld(int32_t pos, const TKadVeld& veld, TKadRecord& buffer);
// Writes the record at 0-based position pos. A position at the record count
// appends: under the semaphore, at the end the file has at that moment, and
// AantalKlantRecords - 1 is then the new record's position. Refusals are shown.
bool SchrijfUitfileRecord(int32_t pos, const TKadRecord& record);
// Writes Kad to 1-based record recNr and releases its lock; the lock stays
// when the write fails. True only when both succeeded.
bool SchrijfEnUnlockUitfileRecord(int32_t recNr);
void MeldUitstelBestandTeGroot();

void WisHuidigKlantRecord();
void WisKlantRecordBuffer(TKadRecord& buffer);
// Nothing to check in this edition.
void ControleerDatabaseVersie();

// Positions the file at record 0 for a pass and takes the record count.
void BeginKlantDoorloop(int32_t ongebruikt, const std::string& tekst);
void ZoekBeginUitstelBestand();
// True when the file holds fewer than n records.
bool RecordBuitenBestand(int32_t ongebruikt, int32_t n);
