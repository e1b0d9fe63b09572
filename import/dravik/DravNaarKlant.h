// The figures of a Dravik return into a client record: from the return itself
// (the item values of block 1034) or from the sibling program's estimate for
// the next year (the companion file, recalculated first). Each routine fills
// the target fields it names for person p (0 taxpayer, 1 partner) and leaves
// every other field as it is; texts are cut to their fields.
//
// Arithmetic on the file's values is checked. An error (an overflow, a column
// or person out of range) raises to the import, which reports it, and leaves
// the record as it was.
#pragma once
#include <cstdint>
#include <string>

#include "import/dravik/DravGebieden.h"
#include "store/record/KadRecord.h"

// Figures and choices from the return; jaar "2" this year's, "1" last year's.
// Reads the item values in column DravKolom.
void DravAangifteNaarKlant(TKadRecord& klant, const TDravGebieden& drav, int32_t p, const std::string& jaar);
// Four further amounts and a period from the return, from column 0.
void DravAanvullendePosten(TKadRecord& klant, const TDravGebieden& drav, int32_t p, const std::string& jaar);
// Recalculates the estimate in the companion areas and moves it into the record.
void DravSchattingNaarKlant(TKadRecord& klant, TDravGebieden& drav, int32_t p);
