/*
 * Computes the assessment in one pass over numbered items of the current client, where each step
 * reads items that earlier steps have written. The profit is reduced by losses, converted and
 * rounded to a base; the base goes through the brackets of VpbTarieven, and reductions and tax
 * withheld come off last. Because the items serve as both input and working storage, the order of
 * the statements in BerekenVaVpb matters. A book year that spans calendar years has its tax
 * weighted by day shares.
 */
#include "store/va/VaVpb.h"

#include <algorithm>
#include <cmath>

#include "framework/core/Datum.h"
#include "platform/core/Checked.h"
#include "store/record/KadRecord.h"
#include "store/va/VaHulpfuncties.h"
#include "store/va/VpbTarieven.h"

namespace {

constexpr long double kVerliesGrens = 1000000;

// The returned object stands for the item itself: assigning to V(n) stores the value, and later
// reads of V(n) see it.
KadExt V(int32_t n) { return Kad.VaVpbBedrag(n); }

// Rounded down to a multiple of 5 (a tenth of tolerance).
long double VeelvoudVanVijf(long double x) { return static_cast<long double>(platform::Trunc((x + 0.1L) / 5)) * 5; }

// The year of a valid date; a two-digit year as DagNummer reads it.
int32_t BeginJaar(const std::string& datum) {
  // Does not check for digits, so the date must have been validated first; BoekjaarVerdeling does
  // so through AndereJaartallen.
  auto cijfers = [&](size_t p, size_t n) {
    int32_t v = 0;
    for (size_t i = p; i < p + n; ++i) v = v * 10 + (datum[i] - '0');
    return v;
  };
  if (datum.size() == 8) return cijfers(4, 4);
  // The pivot lies after 19: "19" becomes 2019 and "20" becomes 1920.
  const int32_t jj = cijfers(4, 2);
  return jj <= 19 ? 2000 + jj : 1900 + jj;
}

}  // namespace

long double VerliesVerrekenGrens(long double x) {
  if (x < 0) return 0;
  if (x <= kVerliesGrens) return x;
  return kVerliesGrens + (x - kVerliesGrens) * 0.5L;
}

void BoekjaarVerdeling(const std::string& begin, const std::string& einde, long double& aandeel1,
                       long double& aandeel2, long double& aandeel3) {
  aandeel1 = 1;
  aandeel2 = 0;
  aandeel3 = 0;
  const std::string van = begin.substr(0, 8), tot = einde.substr(0, 8);
  if (!AndereJaartallen(van, tot)) return;
  const int32_t b = DagNummer(van), e = DagNummer(tot);
  // Both end days count, hence the 1. Being a long double, n also keeps the divisions below from
  // being integer divisions. From 1 July 2021 to 30 June 2022 the shares are 184/365 and 181/365.
  const long double n = e - b + 1;
  const int32_t jaar = BeginJaar(van);
  const int32_t y1 = DagNummer("3112" + VierCijferTekst(jaar));
  const int32_t y2 = DagNummer("3112" + VierCijferTekst(jaar + 1));
  if (y1 < e) {
    aandeel1 = (y1 - b + 1) / n;
    aandeel2 = (e - y1) / n;
    if (y2 < e) {
      // With a third year the second share becomes the whole middle year, so the three shares
      // still add up to 1.
      aandeel2 = (y2 - y1) / n;
      aandeel3 = (e - y2) / n;
    }
  }
}

void BerekenVaVpb() {
  KadTekst valuta = Kad.VaKeuze(5014);
  if (valuta.Leeg()) valuta = "n";
  const bool functioneleValuta = valuta == "j";

  // The available loss is made non-negative first; otherwise the minimum on the next step could
  // turn the offset negative.
  V(6007) = std::max<long double>(V(6007), 0);
  V(6002) = std::min<long double>(std::max<long double>(V(6004), 0), V(6007));

  long double koers = 1.0L;
  if (functioneleValuta) {
    koers = platform::Eindig(V(6011) * V(6006));
    // A missing or near-zero rate counts as 1, which also keeps the division by the rate below
    // from failing.
    if (std::fabs(koers) < 1e-8L) koers = 1.0L;
  }

  // The limit applies to the converted profit, and the result is converted back. A profit of
  // 3000000 at rate 0.5 is 1500000 converted, allows 1250000, and so gives 2500000.
  V(6016) = platform::Deel(VerliesVerrekenGrens(platform::Eindig(V(6004) * koers)), koers);
  V(6010) = V(6004) - std::min<long double>(V(6016), V(6002));
  V(6015) = std::max<long double>(V(6015), 0);
  ZetVpbSchijfgrenzen();

  V(6009) = functioneleValuta ? VeelvoudVanVijf(platform::Eindig(V(6010) * koers)) : static_cast<long double>(V(6010));
  const long double grondslag = std::max<long double>(VeelvoudVanVijf(V(6009)), 0);

  long double schijf1 = 0, belasting1 = 0, schijf2 = 0, belasting2 = 0;
  // The total carries a tolerance for the truncation of the split book year;
  // the assessment items take the bracket taxes themselves, in whole cents.
  const long double belastingMetMarge =
      VpbBelastingSchijven(grondslag, schijf1, belasting1, schijf2, belasting2);
  const long double belasting = std::round((belasting1 + belasting2) * 100) / 100;
  V(6020) = schijf1;
  V(6021) = belasting1;
  V(6022) = schijf2;
  V(6023) = belasting2;
  // Cleared so that a result from an earlier split book year does not remain when this one falls
  // in a single year.
  V(6014) = 0;

  const long double voorheffing = V(6001), verminderingen = V(6015);
  if (AndereJaartallen(Kad.VaBoekjaarBegin(), Kad.VaBoekjaarEinde())) {
    long double s1, s2, s3;
    BoekjaarVerdeling(Kad.VaBoekjaarBegin(), Kad.VaBoekjaarEinde(), s1, s2, s3);
    const long double belastingVolgendJaar = VpbBelastingJaar(grondslag);
    const long double x = static_cast<long double>(
        platform::Trunc(s1 * belastingMetMarge + s2 * belastingVolgendJaar + s3 * belastingVolgendJaar));
    V(6017) = x - verminderingen;
    V(6018) = std::max<long double>(V(6017), 0);
    V(6014) = x - verminderingen - std::min<long double>(voorheffing, V(6018));
  } else {
    V(6017) = belasting - verminderingen;
    V(6018) = std::max<long double>(V(6017), 0);
  }
  // Tax withheld counts up to V6018 at most. In a single-year case with tax 10000, reductions 1000
  // and 12000 withheld, 9000 is offset and the outcome is 0.
  V(6005) = belasting - verminderingen - std::min<long double>(voorheffing, V(6018));
}
