/*
 * Computes box-1 tax for five years from one set of inputs. InitBelastingplan must run first: it
 * builds the rate tables and fills the shared data set from the client. BerekenBelastingplan then
 * derives each year's taxable income from the home and deduction figures, and passes it to the
 * tax, premium and adjustment functions, which look up their year through BelastingplanTabel. Sums
 * use checked arithmetic, so an overflow raises an error instead of wrapping.
 */
#include "tools/core/Belastingplan.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Checked.h"
#include "store/record/KadRecord.h"

using platform::CheckedAdd;
using platform::CheckedSub;
using platform::T32;

std::array<TBelastingplanTabel, 5> BelastingplanTabellen;
TBelastingplanGegevens BelastingplanGegevens;

namespace {

// The bracket lengths from the first bracket's length and its end with the second.
TBelastingplanTabel Kolom(int32_t lengte1, int32_t einde2, long double tarief12, long double tarief3,
                          long double top, long double aanpassing, long double ewf, int afbouw) {
  TBelastingplanTabel t;
  // Lengths, not limits: 2019 gives 20,384, then 34,300 - 20,384 = 13,916, then 68,507 - 34,300 =
  // 34,207.
  t.Lengte = {lengte1, einde2 - lengte1, BPTopGrens - einde2};
  t.Tarief = {tarief12, tarief12, tarief3, top};
  t.Aanpassing = aanpassing;
  t.EwfPercentage = ewf;
  t.Afbouw = static_cast<long double>(afbouw) / 30;
  return t;
}

int32_t MaxNul(int32_t x) { return std::max<int32_t>(0, x); }

}  // namespace

void VulBelastingplanTabellen() {
  BelastingplanTabellen = {
      Kolom(20384, 34300, 9.00L, 38.10L, 51.75L, 0.0275L, 0.65L, 1),
      Kolom(20711, 34712, 9.70L, 37.35L, 49.50L, 0.035L, 0.60L, 2),
      Kolom(20939, 34999, 9.45L, 37.10L, 49.50L, 0.065L, 0.50L, 3),
      Kolom(0, 35286, 9.40L, 37.05L, 49.50L, 0.095L, 0.50L, 4),
      Kolom(0, 35286, 9.40L, 37.05L, 49.50L, 0.1245L, 0.45L, 5),
  };
  // Kolom gives the first two brackets one rate; 2019 is the exception, so its second rate is set
  // after the tables are filled.
  BelastingplanTabellen[0].Tarief[1] = 10.45L;
}

const TBelastingplanTabel& BelastingplanTabel(int32_t jaar) {
  if (jaar < BPEersteJaar || jaar > BPLaatsteJaar) platform::RaiseRangeError();
  return BelastingplanTabellen[static_cast<size_t>(jaar - BPEersteJaar)];
}

int32_t BerekenBelastingBP(int32_t inkomen, int32_t jaar) {
  const TBelastingplanTabel& t = BelastingplanTabel(jaar);
  const int64_t i = MaxNul(inkomen);
  const int64_t l1 = t.Lengte[0], l2 = t.Lengte[1], l3 = t.Lengte[2];
  // Splits the income over the brackets. For 40,000 in 2020 the parts are 20,711, 14,001, 5,288
  // and 0. Each part's tax becomes a whole number before it is added. In 2022 and 2023 the first
  // length is 0, so that part is 0.
  const int64_t delen[4] = {std::min(l1, i), std::max<int64_t>(0, std::min(l2, i - l1)),
                            std::max<int64_t>(0, std::min(l3, i - l1 - l2)), std::max<int64_t>(0, i - l1 - l2 - l3)};
  int32_t som = 0;
  for (int k = 0; k < 4; ++k)
    som = CheckedAdd(som, T32(static_cast<long double>(delen[k]) * (t.Tarief[static_cast<size_t>(k)] / 100), 0.0001L));
  return som;
}

int32_t BerekenPremieBP(int32_t inkomen, int32_t jaar) {
  const TBelastingplanTabel& t = BelastingplanTabel(jaar);
  const long double aow = static_cast<long double>(platform::T(17.90L * 100, 0.0001L)) / 100;
  const long double tarief = aow + 0.10L + 9.65L;
  auto p = [&](int32_t x) { return MaxNul(T32(static_cast<long double>(x) * (tarief / 100), 0.0001L)); };
  // The combined rate is 27.65 percent, and the premium stops at the end of the second bracket: in
  // 2019 an income of 50,000 pays over 34,300.
  return std::min(p(MaxNul(inkomen)), p(t.Lengte[0] + t.Lengte[1]));
}

int32_t BPTariefsaanpassing(int32_t belastbaar, int32_t aftrek, int32_t jaar) {
  const TBelastingplanTabel& t = BelastingplanTabel(jaar);
  const int64_t d = MaxNul(aftrek);
  // The part of the deductions that would have fallen in the top bracket. Taxable 65,000 with
  // deductions of 10,000 gives 75,000 - 68,507 = 6,493; taxable 70,000 gives 11,493, capped at the
  // 10,000 deducted.
  const int64_t basis = std::min<int64_t>(d, std::max<int64_t>(0, belastbaar + d - BPTopGrens));
  return T32(static_cast<long double>(basis) * t.Aanpassing, 0.0001L);
}

int32_t BerekenEigenwoningforfait(int32_t woz, int32_t jaar) {
  const TBelastingplanTabel& t = BelastingplanTabel(jaar);
  if (woz <= 0) return BelastingplanGegevens.Eigenwoningforfait;
  // In hundredths of a percent, exactly: a binary product such as
  // 1,080,000 x 0.0065 lies just below 7,020 and would lose a euro.
  constexpr int64_t Grens = 1080000, BovenGrens = 235;
  // For 2020 this is 60, so a value of 1,200,000 gives 6,480 + 2,820 = 9,300.
  const int64_t perc = std::llround(t.EwfPercentage * 100);
  if (woz <= Grens) return platform::NaarInt32(woz * perc / 10000);
  return platform::NaarInt32(Grens * perc / 10000 + (woz - Grens) * BovenGrens / 10000);
}

void InitBelastingplan(const TKadConstView& klant) {
  VulBelastingplanTabellen();
  // Also clears the WOZ value and the year results, so the client's own imputed rent applies until
  // a WOZ value is entered.
  BelastingplanGegevens = TBelastingplanGegevens();
  BelastingplanGegevens.InkomenBox1 = klant.VaIbBedrag(1126);
  BelastingplanGegevens.Eigenwoningforfait = klant.VaIbBedrag(1088);
  BelastingplanGegevens.Hypotheekrente = klant.VaIbBedrag(1092);
  BelastingplanGegevens.AndereAftrek = klant.VaIbBedrag(1014);
}

void BerekenBelastingplan() {
  TBelastingplanGegevens& g = BelastingplanGegevens;
  for (int32_t jaar = BPEersteJaar; jaar <= BPLaatsteJaar; ++jaar) {
    TBelastingplanJaar& r = g.Jaren[static_cast<size_t>(jaar - BPEersteJaar)];
    const int32_t e = BerekenEigenwoningforfait(g.WOZWaarde, jaar);
    const int32_t h = g.Hypotheekrente;
    // Only imputed rent above the interest counts here, at the year's factor: an excess of 3,000
    // adds 100 in 2019 and 200 in 2020. When the interest is higher this is 0 and the next step
    // deducts the difference, so at most one of the two applies.
    const int32_t overschot = T32(static_cast<long double>(MaxNul(CheckedSub(e, h))) * BelastingplanTabel(jaar).Afbouw,
                                  0.0001L);
    r.Belastbaar = CheckedAdd(CheckedSub(CheckedSub(g.InkomenBox1, g.AndereAftrek), MaxNul(CheckedSub(h, e))), overschot);
    r.BelastingPuur = CheckedAdd(BerekenBelastingBP(r.Belastbaar, jaar), BerekenPremieBP(r.Belastbaar, jaar));
    // In 2019 only the mortgage interest is adjusted; from 2020 the other deductions count as
    // well.
    r.Tariefsaanpassing = jaar == 2019 ? BPTariefsaanpassing(r.Belastbaar, h, 2019)
                                       : BPTariefsaanpassing(r.Belastbaar, CheckedAdd(h, g.AndereAftrek), jaar);
    r.NaAanpassing = CheckedAdd(r.BelastingPuur, r.Tariefsaanpassing);
  }
}
