// Recording sent returns in the client file while the sending module's status
// lists are applied: the client is found by fiscal number, locked, changed,
// written and unlocked. These routines open and close the client file
// themselves, so the caller's context must have it closed.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "store/record/KadRecord.h"

// Nine 64-bit figures of a sent return at +30, +38, .. +94.
using TVerzendCijfers = std::array<uint8_t, 111>;
constexpr int32_t VerzendCijferOffset = 30;
// One row of the sent-return tables C and D: string[22] reference at 0,
// string[4] at 23, string[1] code at 28, two int32 amounts at 30 and 34,
// string[8] date at 38.
using TVerzendRegel = std::array<uint8_t, 47>;
// The return as the sending module reports it: string[22] at 0, string[4] at
// 23, string[1] at 28, two extended amounts at 30 and 40, string[8] date at 50.
using TAangifteRegel = std::array<uint8_t, 59>;

// Result codes.
enum : int32_t {
  VerzendGeenBestand = 0,   // the client file cannot be opened for reading
  VerzendNietGevonden = 1,  // no record with that number
  VerzendGeenNummer = 2,    // the number is empty
  VerzendFout = 3,          // open or read error, or the record is locked elsewhere
  VerzendSchrijfFout = 4,   // found, but the write failed
  VerzendGelukt = 10,       // + the result of closing the file
};

// True when the client was found, locked and read into Kad; the file then
// stays open. A number whose nine-digit form is empty gives code 2.
bool ZoekKlantOpFiscaalNummer(const std::string& nummer, int32_t& recNr, int32_t& code);
// With figures, a row of tables A/B, the row of table C and a row for table D
// built from the return are filled in; else only the return-sent date. The
// figures and amounts are checked before the client is locked (ERangeError,
// EInvalidOp).
int32_t ZetVerzendGegevens(const std::string& nummer, const std::string& datum, bool metCijfers,
                           const TVerzendCijfers& cijfers, const TVerzendRegel& regelC,
                           const TAangifteRegel& aangifte);
int32_t ZetAangifteVerzondenDatum(const std::string& nummer, const std::string& datum);
// Kind 2: the VA sent date and the VA status; kind 3: the VA VPB sent date.
int32_t ZetVaVerzondenDatum(const std::string& nummer, const std::string& datum, int32_t soort, int32_t medium);

// Fills the sent-return tables of a record: the return-sent date and its day
// number, figures 1-7 and 8-9 in the first free row of tables A and B, rowC in
// the first free row of C, rowD in D. A row is free only when its length byte
// and all its figures are 0; nothing is written to a table without a free row.
void VulVerzendGegevens(TKadRecord& record, const std::string& datum, const TVerzendCijfers& cijfers,
                        const TVerzendRegel& regelC, const TVerzendRegel& regelD);
// The row for table D of a reported return (ERangeError, EInvalidOp).
TVerzendRegel MaakVerzendRegel(const TAangifteRegel& aangifte);
