#include <gtest/gtest.h>

#include "store/tables/NummerControles.h"

TEST(ElfProef, ChecksumWithWeightsNineToTwo) {
  EXPECT_TRUE(ElfProef("111222333", ElfProefFiNummer));   // 69 mod 11 = 3
  EXPECT_FALSE(ElfProef("111222334", ElfProefFiNummer));
  EXPECT_TRUE(ElfProef("1112.22.333", ElfProefFiNummer));  // only the digits count
  EXPECT_FALSE(ElfProef("", ElfProefFiNummer));
  EXPECT_FALSE(ElfProef("abc", ElfProefFiNummer));
  EXPECT_FALSE(ElfProef("1112223330", ElfProefFiNummer));  // ten digits
  EXPECT_FALSE(ElfProef("000000000", ElfProefFiNummer));    // below 1,000,000
  // A sum of 10 modulo 11 never matches a digit.
  EXPECT_FALSE(ElfProef("010000010", ElfProefFiNummer));
  EXPECT_FALSE(ElfProef("010000019", ElfProefFiNummer));
}

TEST(ElfProef, ShortNumbersGetLeadingZeros) {
  // 12345678 is tested as 012345678: 112 mod 11 = 2, not 8.
  EXPECT_FALSE(IsGeldigBSN("12345678"));
  EXPECT_TRUE(IsGeldigBSN("12345672"));
  EXPECT_TRUE(IsGeldigBSN("012345672"));
  // Seven digits get two zeros: 001234567 -> 0+0+7+12+15+16+15+12 = 77, 77 mod 11 = 0.
  EXPECT_FALSE(IsGeldigFiNummer("1234567"));
  EXPECT_TRUE(IsGeldigFiNummer("1234560"));
}

TEST(ElfProef, RangesOfBsnAndRsin) {
  // 800000009: 8 x 9 = 72, 72 mod 11 = 6 -> 800000006 passes the sum.
  ASSERT_TRUE(IsGeldigFiNummer("800000006"));
  EXPECT_TRUE(IsGeldigRSIN("800000006"));
  EXPECT_FALSE(IsGeldigBSN("800000006"));
  EXPECT_TRUE(IsGeldigBSN("111222333"));
  EXPECT_FALSE(IsGeldigRSIN("111222333"));
  // A seven-digit number is a valid RSIN again, written with or without zeros.
  EXPECT_TRUE(IsGeldigRSIN("1234560"));
  EXPECT_TRUE(IsGeldigRSIN("001234560"));
  // A BSN below 10,000,000 is refused.
  EXPECT_FALSE(IsGeldigBSN("1234560"));
  EXPECT_TRUE(IsGeldigLoonheffingsnummer("111222333"));
  // At most 40 characters are looked at.
  EXPECT_TRUE(IsGeldigFiNummer(std::string(31, ' ') + "111222333" + "9"));
}

TEST(ElfProef, FiscalNumberByKindOfClient) {
  EXPECT_TRUE(IsGeldigFiscaalNummer("", true));
  EXPECT_TRUE(IsGeldigFiscaalNummer("", false));
  EXPECT_TRUE(IsGeldigFiscaalNummer("111222333", true));
  EXPECT_FALSE(IsGeldigFiscaalNummer("111222333", false));
  EXPECT_TRUE(IsGeldigFiscaalNummer("800000006", false));
  EXPECT_TRUE(IsGeldigBsnOfFi("800000006"));
}

TEST(BeconNummer, SixDigitsWithCheckDigit) {
  struct { const char* nummer; bool geldig; } gevallen[] = {
      {"123456", true},   // 6 + 10 + 12 + 12 + 10 = 50, 50 mod 11 = 6
      {"123457", false},  {"099999", false}, {"12345", false}, {"1234567", false},
      {"12345a", false},  {"", false},       {"100006", true},
  };
  for (auto& g : gevallen) EXPECT_EQ(IsGeldigBeconNummer(g.nummer), g.geldig) << g.nummer;
}
