// The list index "UitSchat21.UIN" of this workstation: one 32-bit entry per
// row of the client list, holding the 0-based record number that the row
// shows. Created and repaired as the identity; sorted on fourteen list columns.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/TypedFile.h"
#include "store/record/KadRecord.h"

// The open index (in IndexMap) for the whole run.
extern platform::TTypedFile Indexbestand;

// Opens the index in IndexMap, or creates it as the identity over the
// client file's records; 0 or the I/O result.
int32_t OpenIndexBestand();
// Rewrites the open index as the identity 0 .. AantalKlantRecords - 1.
int32_t MaakIndexIdentiteit();
void SluitIndexBestand();
// After a change of the whole client file: the record count from the file,
// the open index rewritten as the identity, row 0 current (HuidigeRij 0) and
// its record in Kad, read without lock. I/O errors raise platform::EInOutError;
// nothing is shown and no lock is touched.
void HerbouwIndex();

// The 0-based record number at 0-based list position pos; 0 without records
// or past the record count. An entry that cannot be read, or that names no
// record of the file, is repaired with a message: a short index is extended
// with its own numbers, a wrong entry gets its own position.
int32_t RecNrUitIndex(int32_t pos);
// The entry at 1-based row; -1 when it cannot be read or names no record.
int32_t LeesIndexPositie(int32_t rij);

// Rewrites the index sorted on a list column (1 to 14; 1 is the identity),
// "ASC" from the lowest key, any other direction from the highest. Returns
// the 0-based position of the current client (Kad's EigenIndex) in the new
// index; 0 without records or when it is not there. I/O errors raise
// platform::EInOutError; the index is only rewritten after every record was
// read, as a new file renamed over the old one (the index is opened again).
int32_t SorteerIndex(int32_t kolom, const std::string& richting);
// The same sort; returns the new 0-based position of record number recNr
// (0-based), 0 when it is not there. The client list passes the record of its
// current row: Kad's own number is stale there.
int32_t SorteerIndex(int32_t kolom, const std::string& richting, int32_t recNr);

// The sort key of one record for a column (empty for column 1 and unknown columns).
std::string IndexSleutel(int32_t kolom, const TKadConstView& record);

// The status mark of the extension, UitstelStatusTeken of the status rules
// unless a test puts another in; sort key 6 raises platform::Exception while it is empty.
using TUitstelStatusTekenHaak = std::function<std::string(
    const std::string& klantSoort, const std::string& uitstelAangevraagd, const std::string& uitstelRegeling,
    const std::string& uitstelFout)>;
extern TUitstelStatusTekenHaak UitstelStatusTekenHaak;
