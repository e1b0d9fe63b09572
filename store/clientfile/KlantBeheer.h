// Adding, marking, deleting and finding clients in the client file, without
// windows: the client list runs these and shows their results.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "store/record/KadRecord.h"

enum class TToevoegUitslag { Geschreven, TeGroot, SchrijfFout };

// A new client of type p, d, o or v at the end of the file (appended under
// the semaphore), Kad cleared and filled with the type and the name (company
// name for "v", up to 255 characters; else the surname, cut to 86). The index
// is rewritten as the identity. TeGroot after the store's message when the
// file holds the maximum; SchrijfFout when the append failed (reported).
TToevoegUitslag VoegKlantToe(const std::string& typeKlant, const std::string& naam);

// Toggles the deletion mark of 0-based list row `rij` under the row's own
// lock (read into Kad with lock, written back with unlock). False when the
// lock was refused or the write failed: nothing changed.
bool WisselVerwijderMarkering(int32_t rij);
// The 1-based record number that row `rij` shows (grid column 1).
int32_t RecordNummerVanRij(int32_t rij);

// Rewrites the client file without the records marked "*", keeping the order:
// every record is read first, then the kept ones go to a temporary file that
// is renamed over the client file, so an error leaves the file whole. The
// caller holds the whole-file lock. Returns the number kept; -1 with
// `fout` set when nothing was changed.
int32_t HerschrijfZonderGemarkeerd(std::string& fout);

// The delete of the marked records after the user's yes: refused (with the
// warning) while another workstation has the file open; else the file is
// reopened under the whole-file lock, `maakBackup` must succeed before anything
// is removed, the file is rewritten without the marked records, and at the end
// (always) reopened shared with the index as the identity and row 0 in Kad.
// True when the marked records were removed.
bool VerwijderGemarkeerdeKlanten(const std::function<bool()>& maakBackup);

// Search kinds of the client list's search.
enum TZoekSoort : int32_t { zsRecordNummer = 0, zsBsn = 1, zsAchternaam = 2 };
constexpr int32_t ZoekGeenNummer = -2;
// The first 0-based row, scanned in list order from row 0 (no wrap), whose
// record matches: kind 0 the row number (row + 1), kind 1 the start of the
// BSN/fiscal number, kind 2 the start of the surname (company name for "v"),
// without regard to case. -1 when none matches or the text is empty,
// ZoekGeenNummer when kind 0 has a text that is no whole number. Kad is not read.
int32_t ZoekKlantRij(int32_t soort, const std::string& tekst);
