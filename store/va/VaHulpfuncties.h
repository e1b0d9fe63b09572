// Small helpers of the VA computations on the current client Kad: its
// residence and partner answers, bounded ratios and shares, and whether two
// dates lie in different calendar years.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/core/Checked.h"
#include "store/record/KadRecord.h"

// The answers of Kad, or of the record passed.
// C5020, C5023 or C5022 is "j".
bool HeeftPartner();
bool HeeftPartner(const TKadConstView& record);
// C5026 is "j": taxable in the Netherlands without living there.
bool IsBuitenlandsBelastingplichtig();
bool IsBuitenlandsBelastingplichtig(const TKadConstView& record);
// A non-resident taxpayer who qualifies (C5030 "j").
bool IsKwalificerendBuitenlands();
bool IsKwalificerendBuitenlands(const TKadConstView& record);
// A qualifying non-resident with a partner who counts as such (C5019 "2").
bool IsKwalificerendMetPartner();
bool IsKwalificerendMetPartner(const TKadConstView& record);
// The general Belgian compensation scheme applies: C5040 is "j", or C5041 is,
// the special scheme taking the general one with it. C5040 itself keeps the
// answer as given, so a later "n" in C5041 leaves no "j" behind.
bool AlgemeneCompensatie(const TKadConstView& record);

// Both texts (at most 8 characters each) are valid dates whose year parts
// (characters 5 to 8) differ.
bool AndereJaartallen(const std::string& datum1, const std::string& datum2);

// The partner's part of a total: never more than the total, never of the other sign.
int32_t PartnerDeel(int32_t deel, int32_t totaal);
// a / b kept within 0 and 1; 0 unless a and b have the same sign.
long double BegrensdeVerhouding(int32_t a, int32_t b);
// a / b kept within 0 and 1; 1 when b is 0.
long double VerhoudingNulTotEen(int32_t a, int32_t b);
// The part a / b of c, rounded up; 0 when any of them is 0 or less.
int32_t EvenredigDeel(int32_t a, int32_t b, int32_t c);
// a as a percentage of b (two decimals dropped); 100 for a > 0 against b <= 0,
// 0 for a <= 0 against b >= 0.
int32_t VerhoudingProcent(int32_t a, int32_t b);

// The sum of 32-bit amounts; ERangeError when it leaves the 32-bit range.
inline int32_t Som(std::initializer_list<int32_t> bedragen) {
  int32_t s = 0;
  for (int32_t b : bedragen) s = platform::CheckedAdd(s, b);
  return s;
}
