/*
 * Answers residence and partner questions from the "j" items of a record, and works out shares and
 * ratios that stay within bounds. The overloads without a record pass Kad on, and the narrower
 * tests build on the wider ones, so a change in a wide test reaches the narrow ones too.
 */
#include "store/va/VaHulpfuncties.h"

#include <algorithm>

#include "framework/core/Datum.h"
#include "platform/core/Checked.h"
#include "store/record/KadRecord.h"

namespace {

bool Ja(const TKadConstView& r, int32_t item) { return r.VaKeuze(item) == "j"; }

}  // namespace

bool HeeftPartner(const TKadConstView& r) { return Ja(r, 5020) || Ja(r, 5023) || Ja(r, 5022); }
bool HeeftPartner() { return HeeftPartner(Kad); }

bool IsBuitenlandsBelastingplichtig(const TKadConstView& r) { return Ja(r, 5026); }
bool IsBuitenlandsBelastingplichtig() { return IsBuitenlandsBelastingplichtig(Kad); }

bool IsKwalificerendBuitenlands(const TKadConstView& r) { return IsBuitenlandsBelastingplichtig(r) && Ja(r, 5030); }
bool IsKwalificerendBuitenlands() { return IsKwalificerendBuitenlands(Kad); }

bool IsKwalificerendMetPartner(const TKadConstView& r) {
  return IsKwalificerendBuitenlands(r) && HeeftPartner(r) && r.VaKeuze(5019) == "2";
}
bool IsKwalificerendMetPartner() { return IsKwalificerendMetPartner(Kad); }

bool AlgemeneCompensatie(const TKadConstView& r) { return Ja(r, 5040) || Ja(r, 5041); }

// An empty or invalid date gives false, so false does not prove that the years are equal.
bool AndereJaartallen(const std::string& datum1, const std::string& datum2) {
  const std::string a = datum1.substr(0, 8), b = datum2.substr(0, 8);
  if (a.empty() || b.empty() || !IsGeldigeDatum(a) || !IsGeldigeDatum(b)) return false;
  return a.substr(4) != b.substr(4);
}

// With a total of -100, a part of -150 becomes -100 and a part of 20 becomes 0.
int32_t PartnerDeel(int32_t deel, int32_t totaal) {
  if (totaal < 0) return std::min(std::max(deel, totaal), 0);
  return std::max(0, std::min(deel, totaal));
}

// The sign test also keeps a zero divisor out; -50 against -100 gives 0.5.
long double BegrensdeVerhouding(int32_t a, int32_t b) {
  if (!((a > 0 && b > 0) || (a < 0 && b < 0))) return 0.0L;
  return std::clamp(static_cast<long double>(a) / b, 0.0L, 1.0L);
}

// Opposite signs give a negative quotient, which the clamp turns into 0.
long double VerhoudingNulTotEen(int32_t a, int32_t b) {
  if (b == 0) return 1.0L;
  return std::clamp(static_cast<long double>(a) / b, 0.0L, 1.0L);
}

// The ratio stops at 1, so an a above b yields c itself.
int32_t EvenredigDeel(int32_t a, int32_t b, int32_t c) {
  if (a <= 0 || b <= 0 || c <= 0) return 0;
  return platform::T32(BegrensdeVerhouding(a, b) * c, 0.99L);
}

// Past both guards the signs are equal or a is 0 against a negative b; -50 against -200 gives 25.
int32_t VerhoudingProcent(int32_t a, int32_t b) {
  if (a > 0 && b <= 0) return 100;
  if (a <= 0 && b >= 0) return 0;
  return platform::T32(BegrensdeVerhouding(a, b) * 100, 0.01L);
}
