/*
 * Computes the investment deductions from FiscParameters, read anew on each call, so a result
 * follows the set then in force. The threshold and percentages are shared by both years; the
 * limits and the fixed amount come from the scale passed in.
 */
#include "store/va/Investeringsaftrek.h"

#include <algorithm>

#include "platform/core/Checked.h"
#include "store/va/FiscParameters.h"

using platform::Deel;
using platform::T32;

namespace {

// The tests run upward, so each needs just the upper limit of its band. On the 2021 scale 200000
// lies 90426 above Grens2; 7.56 % of that is cut to 6836, leaving 16568 - 6836 = 9732.
int32_t KiaBedrag(const TKiaSchaal& s, int32_t bedrag) {
  const TFiscParameters& p = FiscParameters;
  if (bedrag <= p.KiaDrempel) return 0;
  if (bedrag <= s.Grens1) return T32(bedrag * (p.KiaPercentage / 100.0L), 0.9999L);
  if (bedrag <= s.Grens2) return s.VastBedrag;
  if (bedrag > s.Maximum) return 0;
  return s.VastBedrag - T32((bedrag - s.Grens2) * (p.KiaAfbouwPercentage / 100.0L), 0.0L);
}

// Past Grens1 the rate is worked back from the amount: 100000 in 2021 gives 16568 / 100000, or
// 16.568 %. The threshold test has by then ruled out a zero divisor.
long double KiaPercentage(const TKiaSchaal& s, int32_t bedrag) {
  const TFiscParameters& p = FiscParameters;
  if (bedrag <= p.KiaDrempel) return 0.0L;
  if (bedrag <= s.Grens1) return p.KiaPercentage;
  return Deel(KiaBedrag(s, bedrag), bedrag) * 100.0L;
}

}  // namespace

bool BovenKiaDrempel(int32_t bedrag) { return bedrag > FiscParameters.KiaDrempel; }

int32_t KiaBedrag2020(int32_t bedrag) { return KiaBedrag(FiscParameters.Kia2020, bedrag); }
int32_t KiaBedrag2021(int32_t bedrag) { return KiaBedrag(FiscParameters.Kia2021, bedrag); }

long double KiaPercentage2020(int32_t bedrag) { return KiaPercentage(FiscParameters.Kia2020, bedrag); }
long double KiaPercentage2021(int32_t bedrag) { return KiaPercentage(FiscParameters.Kia2021, bedrag); }

bool VoldoetAanMinimumInvestering(int32_t soort, int32_t bedrag, bool vlag) {
  switch (soort) {
    case 0: return bedrag >= FiscParameters.MinimumInvesteringKia;
    case 1: return vlag || bedrag >= FiscParameters.MinimumInvesteringEiaMia;
    default: return false;
  }
}

long double EiaPercentage(bool vlag) { return vlag ? FiscParameters.EiaPercentage : 0.0L; }

long double MiaPercentage(const std::string& categorie, bool vlag) {
  if (!vlag) return 0.0L;
  if (categorie == "1") return FiscParameters.MiaPercentage1;
  if (categorie == "2") return FiscParameters.MiaPercentage2;
  return FiscParameters.MiaPercentage3;
}

// True means rejected. The length is tested first, so an empty string never reaches nummer[0].
bool IsOngeldigMeldingsnummer(const std::string& nummer, char letter) {
  if (nummer.size() != 10 || nummer[0] != letter) return true;
  return !std::all_of(nummer.begin() + 1, nummer.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int32_t PromilleOmhoog(long double bedrag) { return T32(std::max(bedrag, 0.0L) * 0.007L, 0.9999L); }
