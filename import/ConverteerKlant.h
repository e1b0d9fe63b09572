// One client of last year's client file made into a client of this year's,
// during the year conversion of the client file.
#pragma once
#include <cstdint>

// Builds this year's record from VorigJaarKlant in Kad and writes it at the
// client file's current position: name and address, the numbers, user fields
// and notes; with soort 1 or 4 last year's VA data, with 2 or 4 the allowance
// data (the conversion passes 4); then the standard extension date, the
// extension scheme and the status fields, which look at the book year the VA
// data carried over. A written client's key is entered in ZoekRecordLijst,
// so a later record of last year with the same number is found. A failed
// write is reported ("Fout bij schrijven uitstelbestand") and sets
// StopVerwerking, as does any other error (reported "Fout in ConverteerKlant").
void ConverteerKlant(uint8_t soort);
