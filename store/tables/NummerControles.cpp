/*
 * Validates identification numbers by a weighted digit sum modulo 11 that has to equal the last
 * digit. The BSN, RSIN and similar checks share ElfProef and differ only in the range allowed for
 * their kind; BECON numbers have their own shorter sum.
 */
#include "store/tables/NummerControles.h"

#include "framework/core/StrTypes.h"

bool ElfProef(const std::string& nummer, int32_t soort) {
  std::string cijfers = AlleenCijfers(nummer.substr(0, 40));
  if (cijfers.empty()) return false;
  if (cijfers.size() == 8) cijfers = "0" + cijfers;
  else if (cijfers.size() == 7) cijfers = "00" + cijfers;
  if (cijfers.size() != 9) return false;

  // Nine digits are at most 999999999, which fits in 32 bits.
  int32_t waarde = 0;
  for (char c : cijfers) waarde = waarde * 10 + (c - '0');
  if (waarde < 1000000) return false;
  if (soort == ElfProefBSN && (waarde < 10000000 || waarde > 799999999)) return false;
  if (soort == ElfProefRSIN && waarde < 800000000 && !(waarde >= 1000000 && waarde <= 9999999)) return false;

  int32_t som = 0;
  // The weights run from 9 down to 2. For 111222333 the sum is 69, and 69 % 11 = 3 equals the last
  // digit. A remainder of 10 matches no digit, so such a number fails.
  for (int k = 1; k <= 8; ++k) som += (cijfers[static_cast<size_t>(k - 1)] - '0') * (10 - k);
  return som % 11 == cijfers[8] - '0';
}

bool IsGeldigBSN(const std::string& nummer) { return ElfProef(nummer, ElfProefBSN); }
bool IsGeldigLoonheffingsnummer(const std::string& nummer) { return ElfProef(nummer, ElfProefLoonheffingsnummer); }
bool IsGeldigFiNummer(const std::string& nummer) { return ElfProef(nummer, ElfProefFiNummer); }
bool IsGeldigRSIN(const std::string& nummer) { return ElfProef(nummer, ElfProefRSIN); }

bool IsGeldigFiscaalNummer(const std::string& nummer, bool persoon) {
  if (nummer.empty()) return true;
  return persoon ? IsGeldigBSN(nummer) : IsGeldigRSIN(nummer);
}

bool IsGeldigBeconNummer(const std::string& tekst) {
  if (tekst.size() != 6) return false;
  for (char c : tekst)
    if (c < '0' || c > '9') return false;
  if (tekst[0] == '0') return false;  // below 100000
  int32_t som = 0;
  // The weights run from 6 down to 2, so 100006 passes with the sum 6.
  for (int k = 0; k < 5; ++k) som += (6 - k) * (tekst[static_cast<size_t>(k)] - '0');
  return som % 11 == tekst[5] - '0';
}

bool IsGeldigBsnOfFi(const std::string& tekst) { return IsGeldigFiNummer(tekst); }
