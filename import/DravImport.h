// The Dravik side of the import driver: reading one return into the areas of
// the run, its names and addresses into a client record, and adding or
// overwriting its taxpayer and fiscal partner in the client file.
#pragma once
#include <cstdint>
#include <string>

#include "import/dravik/DravGebieden.h"
#include "store/clientfile/StatusVelden.h"
#include "store/record/KadRecord.h"

// Reads the main file `pad` (folder, return name, "." and the extension)
// into the areas of the run (allocated when needed), then its companion file
// ("A22v", also for last year's returns) when there is one. False, with
// nothing usable in the areas, when the extension is neither "A21a" nor
// "A22a", the main file cannot be opened, or its read failed (the reader
// reports it); a companion that fails to read is reported and leaves the
// result true. Last year's returns ("A21a") go to last year's item-value
// buffer and give the partner the taxpayer's address when the return says so.
bool LeesDravAangifte(const std::string& pad, const std::string& extensie);

// Name and address of person 0 (taxpayer) or 1 (partner) into the record,
// each text cut to its field.
void DravNawNaarKlant(TKadRecord& klant, const TDravGebieden& drav, int32_t persoon);

// Adds or overwrites the taxpayer and, when the return has a fiscal partner
// with a BSN, the partner of the return LeesDravAangifte has just read, in
// the client file by BSN, as DravDoel and its part ask. vaBron 0 takes the VA
// figures from the return, 1 from the sibling program's estimate. `map` is
// the return's folder. herindexeren for the run's first return; `aantal`
// counts the clients written; the answers Yes to all and No to all hold for
// the run. A return whose figures cannot be mapped (an unknown column, an
// item out of range, an overflow) is reported and nothing of it is written;
// Kad holds the last client written. Each client's VA marks are set with
// `controles`, the screens' VA content checks that the caller gives.
void DravImporteerKlant(bool herindexeren, int32_t vaBron, const std::string& map, int32_t& aantal,
                        bool& neeVoorAlles, bool& jaVoorAlles, const TVaControles& controles);
