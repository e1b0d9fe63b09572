/*
 * Turns the taxable amount in BiljetArray[64] into the amount due in BiljetArray[57], with the
 * steps passing results to each other through the numbered items of the shared set. Tarieven gives
 * the gross tax B[45]; Deelnemingsverrekening may then use what B[94] leaves of it, and the
 * low-taxed profits what is left after that, so their order matters. BerekenBelasting subtracts
 * these reliefs, converts the result when a functional currency is in use and takes off the items
 * already paid or assessed.
 */
#include "import/solmer/QebBelasting.h"

#include <algorithm>

#include "framework/core/Datum.h"
#include "import/solmer/QebBerekening.h"
#include "import/solmer/QebBuitenlandseResultaten.h"
#include "import/solmer/QebBuitenlandseVerrekening.h"
#include "import/solmer/QebRekenRoutines.h"
#include "import/solmer/QebVariabelen.h"
#include "platform/core/Checked.h"
#include "store/va/VpbTarieven.h"

using platform::CheckedAdd64;
using platform::CheckedMul64;

int64_t GewogenBelasting(int64_t x, int64_t y, int64_t z, bool tot2023, int64_t b2021, int64_t b2022,
                         int64_t b2023) {
  if (z <= 0) return 0;
  // Example: x 184, y 181, z 365, b2021 1000 and b2022 2000 give 546000 / 365 = 1495.89, so 1495;
  // without tot2023 the third weight is 0.
  const int64_t w = tot2023 ? z - x - y : 0;
  const int64_t som =
      CheckedAdd64(CheckedAdd64(CheckedMul64(x, b2021), CheckedMul64(y, b2022)), CheckedMul64(w, b2023));
  return som / z;  // towards zero
}

namespace {

// A day count of the split as a whole number.
int64_t Dagen(long double x) { return static_cast<int64_t>(QebInt(x)); }

void Tarieven(TQebVariabelen& set) {
  auto& B = set.BiljetArray;
  B[65] = std::max<long double>(B[64], 0);
  B[59] = B[65];
  // A converted amount is cut down to a multiple of 5: 1003 at rate 1.1 gives 1103.8 / 5 = 220.76,
  // so 1100.
  if (set.JaNee[QebJnFunctioneel].Str() == "j") B[59] = QebInt((B[65] * B[QebKoersFunctioneel] + 0.5L) / 5) * 5;
  B[109] = Max0(B[59] - B[67]);
  B[73] = QebInt((B[109] + 0.1L) / 5) * 5;
  const int64_t b2021 = VpbBelasting2021(B[73] + 0.01L);
  const int64_t b2022 = VpbBelasting2022(B[73] + 0.01L);
  const int64_t b2023 = VpbBelasting2023(B[73] + 0.01L);
  B[74] = QebInt(b2021 + 0.01L);
  if (BoekjaarLooptNaWijziging(set)) {
    const bool tot2023 = DatumVoor("31122022", set.Strings[QebStrEindeBoekjaar].Str());
    B[74] = static_cast<long double>(GewogenBelasting(Dagen(B[QebBXDag]), Dagen(B[QebBYDag]), Dagen(B[QebBZDag]),
                                                      tot2023, b2021, b2022, b2023));
  }
  B[80] = PercentageVan(set, 67, 86);
  B[82] = PercentageVan(set, 69, 88);
  B[83] = PercentageVan(set, 70, 89);
  B[84] = PercentageVan(set, 71, 90);
  B[79] = B[74] + B[80];
  B[45] = B[79] + B[82] + B[83] + B[84];
}

void Deelnemingsverrekening(TQebVariabelen& set) {
  auto& B = set.BiljetArray;
  // With B[45] 1000, B[94] 300 and B[201] 900, 700 is used, 200 stays in B[202] and G[60] becomes
  // 0.
  const long double x = Max0(B[45] - B[94]);
  B[201] = Max0(B[201]);
  B[203] = Min(x, B[201]);
  B[202] = B[201] - B[203];
  set.GwwArray[60] = Max0(B[45] - B[94] - B[203]);
}

void LaagbelasteWinst(TQebVariabelen& set) {
  auto& G = set.GwwArray;
  TBuitLaag& laag = *set.BuitLaag;
  laag.Bereken();
  const long double toeslag = laag.TotVoortwLaagBelWinst;
  G[135] = Max0(laag.TotWinstEuroFuntValLaagBelWinst - laag.TotNEglaagbelWinst);
  // The 0.999 rounds the 5 percent up: 1001 gives 50.05 + 0.999, so 51.
  G[136] = NaarEuro(set, QebInt(Max0(G[135]) * 0.05L + 0.999L)) + toeslag;
  G[142] = NaarFunctioneel(set, toeslag);
  G[137] = EvenredigDeel(set.BiljetArray[45], G[49], G[135]);
  G[138] = Min(G[137], G[136]);
  G[141] = NaarEuro(set, laag.TotBuitenlLaagBelWinstBelasting) + toeslag;
  G[140] = set.JaNee[75].Str() == "j" ? G[141] : G[138];
}

}  // namespace

void BerekenBelasting(TQebVariabelen& set) {
  auto& B = set.BiljetArray;
  auto& G = set.GwwArray;
  auto& V = set.VpArray;
  ZetValutaTeksten(set);
  BerekenDagSplitsing(set);
  BerekenFunctioneleKoers(set);
  // Tarieven reads items 88 and 90 as percentages, so both are set before it.
  B[88] = 52;
  B[90] = 50;
  Tarieven(set);

  BuitenlandseWinst(set);
  VerrekenBuitenlandseWinst(set);
  BuitenlandseBronbelasting(set);
  VerrekenElders(set);
  Deelnemingsverrekening(set);
  LaagbelasteWinst(set);

  B[229] = G[140];
  // Limited to G[60], the tax Deelnemingsverrekening left; what does not fit goes to B[230].
  B[231] = Min(G[140], G[60]);
  B[230] = B[229] - B[231];
  B[204] = B[94] + B[203] + B[231];
  B[96] = B[45] - B[204];

  VerrekenControlled(set);
  B[92] = B[204] + B[97];
  B[95] = B[96] - B[97];
  B[105] = B[95];
  B[153] = B[95];
  const long double koers = B[QebKoersFunctioneel];
  if (set.JaNee[QebJnFunctioneel].Str() == "j" && koers != 0) {
    B[153] = QebInt(B[105] / koers + 0.5L);
    B[154] = QebInt(V[300] * koers + 0.5L);
  }

  B[108] = B[106] + B[107];
  B[110] = B[105] - B[108];
  B[56] = 0;
  for (int i = 240; i <= 247; ++i) B[56] += B[i];

  G[71] = V[300] - B[153];
  V[309] = B[153] - V[307];
  B[72] = B[45] - B[110];
  B[100] = B[108] + B[56];
  B[57] = B[110] - B[56];
}
