// Checks of Dutch identification numbers: the eleven-test of citizen service
// numbers (BSN), fiscal numbers (RSIN) and payroll-tax numbers, and the check
// digit of BECON numbers.
#pragma once
#include <cstdint>
#include <string>

// The kinds of number that ElfProef knows.
enum : int32_t {
  ElfProefBSN = 1,               // a person's citizen service number
  ElfProefLoonheffingsnummer = 2,
  ElfProefFiNummer = 3,          // a fiscal number without a range rule
  ElfProefRSIN = 4,              // an entity's fiscal number
};

// The eleven-test of `nummer` as a number of kind `soort`: only its digits
// count (of its first 40 characters); 7 and 8 digits get leading zeros.
bool ElfProef(const std::string& nummer, int32_t soort);

bool IsGeldigBSN(const std::string& nummer);
bool IsGeldigLoonheffingsnummer(const std::string& nummer);
bool IsGeldigFiNummer(const std::string& nummer);
bool IsGeldigRSIN(const std::string& nummer);

// True for an empty number; else a BSN for a person, an RSIN otherwise.
bool IsGeldigFiscaalNummer(const std::string& nummer, bool persoon);

// Six digits, at least 100000, with the weighted check digit in place six.
bool IsGeldigBeconNummer(const std::string& tekst);

// The BSN or fiscal number of the office's extension requests.
bool IsGeldigBsnOfFi(const std::string& tekst);
