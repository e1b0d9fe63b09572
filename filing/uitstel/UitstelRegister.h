// The register "XMLReg.DR" of the extension batches sent, in the folder of
// the client file: one line per batch (run number, the sender's Becon
// number, the date, the kind), and the message identification of a new
// batch made from it.
#pragma once
#include <cstdint>
#include <string>

inline constexpr const char* UitstelRegisterNaam = "XMLReg.DR";

// The register's path (an existing entry of another case is taken).
std::string UitstelRegisterPad();
// What follows the date in a line of the kind: " Uitstel2021" (0),
// " Aanwijsposten 2021" (2), else empty.
std::string UitstelRegisterAchtervoegsel(uint8_t soort);
// The sender's Becon number, digits only.
std::string ZenderBecon();

// The run number of the last line of the kind and the sender's Becon number
// (lines end in CR LF or LF; a line without a number in front is skipped);
// 1 when the register is missing or holds none.
int32_t LaatsteRunnummer(uint8_t soort);
// The next run number (after 999 again from 1) and its identification.
void MaakUitstelId(uint8_t soort, int32_t& run, std::string& id);
// Appends the line of the run with today's date; the register is made when
// missing. False after reporting (MeldFout) when it cannot be written.
bool SchrijfRegister(uint8_t soort, int32_t run);
