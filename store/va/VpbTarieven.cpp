/*
 * Computes corporate tax by bracket and several related limits and offsets. The year functions and
 * the bracket split read their limits from the changeable array VpbSchijfgrenzen, which
 * ZetVpbSchijfgrenzen restores from the constant table. Rates come from FiscParameters, so a
 * change there affects the results of later calls.
 */
#include "store/va/VpbTarieven.h"

#include <algorithm>

#include "platform/core/Checked.h"
#include "store/va/FiscParameters.h"

using platform::T32;

namespace {

// First-bracket limits by book year (Wet VPB 1969 art. 22).
constexpr std::array<int32_t, 3> VpbSchijfgrenzenWet = {245000, 395000, 395000};

long double Positief(long double x) { return std::max(x, 0.0L); }

int32_t VpbBelasting(long double x, int32_t grens, long double tariefHoog, long double c) {
  x = Positief(x);
  long double laag = std::min(x, static_cast<long double>(grens));
  return T32(laag * FiscParameters.VpbTariefLaag + Positief(x - grens) * tariefHoog, c);
}

}  // namespace

// Index 0 serves 2021, index 1 serves 2022 and index 2 serves 2023.
std::array<int32_t, 3> VpbSchijfgrenzen = VpbSchijfgrenzenWet;

void ZetVpbSchijfgrenzen() { VpbSchijfgrenzen = VpbSchijfgrenzenWet; }

int32_t ZevenProcent(long double x) { return T32(Positief(x) * 0.07L, 0.5L); }
int32_t VijfentwintigProcent(long double x) { return T32(Positief(x) * 0.25L, 0.5L); }

// The result is the smaller of 15 percent of b and the amount a, with a negative input counted as
// zero.
int32_t VijftienProcentBegrensd(long double a, long double b) {
  return std::min(T32(Positief(b) * 0.15L, 0.5L), T32(Positief(a), 0.0L));
}

int32_t VpbBelasting2021(long double x) {
  return VpbBelasting(x, VpbSchijfgrenzen[0], FiscParameters.VpbTariefHoog2021, 0.01L);
}
int32_t VpbBelasting2022(long double x) {
  return VpbBelasting(x, VpbSchijfgrenzen[1], FiscParameters.VpbTariefHoog2022, 0.0001L);
}
int32_t VpbBelasting2023(long double x) {
  // Uses the high rate of 2022 with the limit of 2023.
  return VpbBelasting(x, VpbSchijfgrenzen[2], FiscParameters.VpbTariefHoog2022, 0.0001L);
}

namespace {

// x must not be negative: schijf1 is not clamped and would go below zero. A base of 400000 with
// limit 395000 splits into 395000 and 5000.
long double Schijven(long double x, int32_t grens, long double& schijf1, long double& belasting1,
                     long double& schijf2, long double& belasting2) {
  schijf1 = std::min(static_cast<long double>(grens), x);
  belasting1 = schijf1 * FiscParameters.VpbTariefLaag;
  schijf2 = Positief(x - grens);
  belasting2 = schijf2 * FiscParameters.VpbTariefHoog2022;
  // The margin is only in the returned total, so it can differ from the sum of the two bracket
  // taxes.
  return belasting1 + belasting2 + 0.0001L;
}

}  // namespace

long double VpbBelastingSchijven(long double x, long double& schijf1, long double& belasting1,
                                 long double& schijf2, long double& belasting2) {
  return Schijven(x, VpbSchijfgrenzen[1], schijf1, belasting1, schijf2, belasting2);
}

long double VpbBelastingJaar(long double x) {
  long double s1, b1, s2, b2;
  // The split is discarded; only the total is needed for the later years.
  return Schijven(x, VpbSchijfgrenzen[2], s1, b1, s2, b2);
}

int32_t DeelDoorTarief25(long double a, long double b) {
  if (b == 0.0L) return 0;
  return T32(b * a / 0.25L, -0.001L);
}

int32_t InnovatieboxMaximum() { return FiscParameters.InnovatieboxMaximum; }

int32_t InnovatieboxVoordeel(int32_t begin, int32_t einde, int32_t wijziging, bool afronden,
                             long double boxTarief, long double bedrag) {
  long double tarief = FiscParameters.VpbTariefHoog2021;
  // Without a change date before the end, the 2021 rate applies to the whole period.
  if (wijziging > 0 && wijziging < einde) {
    int32_t dagenJaar = einde - begin + 1;
    if (dagenJaar > 0) {
      // The change day itself still counts at the old rate. With days 1 to 365 and a change on
      // 181, that gives 181 old and 184 new days. The clamps cover a change before the start.
      int32_t voor = std::clamp(wijziging - begin + 1, 0, dagenJaar);
      int32_t na = std::clamp(einde - wijziging, 0, dagenJaar);
      tarief = FiscParameters.VpbTariefHoog2021 * voor / dagenJaar +
               FiscParameters.VpbTariefHoog2022 * na / dagenJaar;
    }
  }
  // Also prevents a division by a rate near zero below.
  if (tarief <= 0.01L) return 0;
  // With a rate of 0.25, a box rate of 0.09 and an amount of 1000, the part before the rounding
  // term is 640.
  return T32((afronden ? 0.9L : 0.001L) + (tarief - boxTarief) * bedrag / tarief, 0.0L);
}

// With a=100, b=30, c=50 and d=20 the room is 70, rest becomes 20 and the result is 30.
int32_t BerekenRestRuimte(int32_t a, int32_t b, int32_t c, int32_t d, int32_t& rest) {
  int32_t r = std::max(0, platform::CheckedSub(a, b));
  rest = std::max(0, r - c);
  return std::max(0, std::min(c, r) - d);
}

// Result and rest always add up to b. With a=80 and b=50 they are 50 and 0; a negative a uses
// nothing and leaves b whole.
int32_t VerrekenMetRest(int32_t a, int32_t b, int32_t& rest) {
  int32_t uitkomst = std::min(b, std::max(a, 0));
  rest = b - uitkomst;
  return uitkomst;
}

double KleinsteDouble(double a, double b) { return std::min(a, b); }
double PositiefDouble(double x) { return std::max(x, 0.0); }
