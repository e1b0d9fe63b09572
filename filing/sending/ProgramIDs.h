// The program kinds (ProgramID) of the sending module's status records: the
// return program, kind and edition that produced a message, with its name,
// its edition year and the classes the status updates act on.
#pragma once
#include <cstdint>
#include <string>

inline constexpr int32_t ProgramIDAantal = 216;  // ids 0 to 215

// The names of the ids used by this edition.
enum : int32_t {
  PidUZGB = 9,
  PidIB2021 = 204,
  PidToeslagen2022 = 205,
  PidVpB2021 = 206,
  PidOBSUP2022 = 207,
  PidOB2022 = 208,
  PidICP2022 = 209,
  PidLoon2022 = 210,
  PidUitstel2021 = 211,
  PidAanwps2021 = 212,
  PidVA2022 = 213,
  PidErven2022 = 214,
  PidSchenken2022 = 215,
};

// "Onbekend" for an id without a row and for ids outside 0..215.
std::string ProgramIDNaam(int32_t id);
// The edition year of the kind; 0 for kinds of no edition.
int32_t ProgramIDJaar(int32_t id);

bool ProgramIDMetBerichtID(int32_t id);  // 8, 9 and every id of 17 or more
bool IsIBProgramID(int32_t id);
bool IsVpBProgramID(int32_t id);
bool IsAangifteProgramID(int32_t id);  // IB or VpB
bool IsOBSupProgramID(int32_t id);
bool IsOBProgramID(int32_t id);
bool IsICPProgramID(int32_t id);
bool IsLoonProgramID(int32_t id);
bool IsVaProgramID(int32_t id);
bool IsVaNieuwProgramID(int32_t id);
bool IsSchattingProgramID(int32_t id);
