/*
 * Computes the annual-accounts totals and works from equity down to the taxable amount, with all
 * values passed between the steps through the numbered arrays of the one set.
 * BerekenBelastbaarBedrag reads GwwArray[10], [21], [24] and [39] and the previous year's [10], so
 * the balance, result and cost totals must be computed before it. It calls the interest limitation
 * and then the gifts itself, as each needs the result of the step before. An index is the only
 * link between two steps, so renumbering one means following it through every function here.
 */
#include "import/solmer/QebFiscaleWinst.h"

#include <algorithm>

#include "import/solmer/QebBerekening.h"
#include "import/solmer/QebBuitenlandseResultaten.h"
#include "import/solmer/QebDeelnemingen.h"
#include "import/solmer/QebDividendbelasting.h"
#include "import/solmer/QebIndicatoren.h"
#include "import/solmer/QebKostenLijsten.h"
#include "import/solmer/QebRekenRoutines.h"
#include "import/solmer/QebSchemaControles.h"
#include "import/solmer/QebVariabelen.h"
#include "import/solmer/QebVerliezen.h"
#include "platform/core/Checked.h"

namespace {

// One body serves both years, each with its own arrays. The totals g[14] and g[15] come after
// their items, and g[27] is zero when the two sides agree.
template <class Vp, class Gww, class Som>
void Balans(const Vp& vp, Gww& g, Som som) {
  g[3] = som(1, 6) + som(440, 1);
  g[4] = som(8, 6) + som(442, 5);
  g[5] = som(14, 6);
  g[6] = som(21, 4);
  g[7] = som(25, 7);
  g[8] = som(33, 1);
  g[9] = som(34, 2);
  g[10] = som(36, 4) + vp[90] + vp[91] + vp[92] + vp[93] + vp[96] + vp[97] + vp[98] + vp[99];
  g[11] = som(40, 7);
  g[12] = som(48, 13);
  g[14] = g[3] + g[4] + g[5] + g[6] + g[7] + g[8] + g[9];
  g[15] = g[10] + g[11] + g[12];
  g[27] = g[14] - g[15];
}

// g[16] must precede g[20], and g[23] and g[26] must precede g[24], the final result.
template <class Vp, class Gww, class Som>
void Resultaat(const Vp& vp, Gww& g, Som som) {
  g[18] = som(121, 16) + som(435, 3);
  g[19] = som(137, 2);
  g[16] = som(139, 4);
  g[20] = g[16] - vp[143];
  g[21] = som(144, 1) + som(451, 4) + som(146, 5) + som(430, 1);
  g[22] = som(152, 14);
  g[17] = som(166, 3);
  g[28] = som(171, 4);
  g[23] = g[17] - g[28];
  g[25] = g[19] + g[20] + g[21] + g[22];
  g[26] = g[18] - g[25];
  g[24] = g[26] + g[23];
}

}  // namespace

void BerekenBalansTotalen(TQebVariabelen& set) {
  Balans(set.VpArray, set.GwwArray, [&](int a, int n) { return set.SomVp(a, n); });
  set.VpArray[114] = set.VpArray[102] + set.VpArray[307];
  Balans(set.VpVjArray, set.GwwVjArray, [&](int a, int n) { return set.SomVpVj(a, n); });
  AandelenPercentages(set);
}

void BerekenResultaatTotalen(TQebVariabelen& set) {
  Resultaat(set.VpArray, set.GwwArray, [&](int a, int n) { return set.SomVp(a, n); });
  Resultaat(set.VpVjArray, set.GwwVjArray, [&](int a, int n) { return set.SomVpVj(a, n); });
}

void BerekenNietAftrekbareKosten(TQebVariabelen& set) {
  auto& V = set.VpArray;
  V[280] = set.DivTaxList->TotaalUitgedeeld();
  V[283] = V[281] - V[282];
  V[289] = V[287] - V[288];
  V[293] = V[291] - V[292];
  V[297] = V[295] - V[296];
  V[300] = V[307] + V[308];
  V[306] = V[300] + V[304] + V[305];
  // BerekenBelastbaarBedrag adds this total to the growth in equity as B[7].
  set.GwwArray[39] = V[280] + V[283] + V[285] + V[289] + V[293] + V[297] + V[299] + V[310] + V[311] + V[306];
}

void BerekenRenteaftrekBeperking(TQebVariabelen& set) {
  auto& V = set.VpArray;
  auto& B = set.BiljetArray;
  V[261] = V[156] + V[157] + V[158];
  V[272] = V[261] - V[264] - V[366];
  V[262] = Max0(V[124] + V[126] + V[128] + V[127]);
  V[273] = V[262] - V[265];
  V[268] = B[147];
  V[269] = B[148];
  V[267] = Max0(V[365] - V[366]);
  V[274] = Max0(V[272] - V[273] + V[365] - V[268] - V[269] - V[259] - V[260]);
  V[263] = set.GwwArray[21];
  // B[31] must be final here, so the caller computes it first.
  V[276] = B[31];
  V[275] = Max0(V[276] + V[263] + V[277] + V[274] + V[366] - V[365]);
  // The 0.9999 rounds 30 % up to a whole amount: 1001 gives 300.3 + 0.9999 = 301.2999 and so 301,
  // while 1000 stays at 300.
  V[278] = QebInt(V[275] * 0.3L + 0.9999L);
  V[279] = NaarFunctioneel(set, 1000000);
  V[315] = std::max(V[279], V[278]);
  // The excess over the higher of the two limits. With V[274] = 1,500,000 and a limit of 1,200,000
  // it is 300,000.
  V[316] = Max0(V[274] - V[315]);
  V[363] = Max0(V[274] - V[365]);
  // Splits that excess: first the part of V[274] above V[365], then the rest up to V[267]. With
  // V[365] = 1,400,000 and V[366] = 0, the 300,000 splits into V[361] = 100,000 and V[362] =
  // 200,000.
  V[361] = Min(V[363], V[316]);
  V[364] = Max0(V[316] - V[361]);
  V[362] = Min(V[267], V[364]);
  V[368] = 0;
  // V[367] counts in proportion: 200,000 of 1,400,000 takes one seventh of it. The test on V[365]
  // also prevents a division by zero.
  if (V[362] > 0 && V[365] > 0) V[368] = QebInt(Min(V[362] / V[365], 1) * V[367] + 0.99L);
  V[371] = V[372] = 0;
  V[373] = V[316];
  const bool wijziging = set.JaNee[30].Str() == "j";
  if (wijziging) {
    V[371] = Max0(V[369]);
    V[372] = Max0(V[370]);
    V[373] = V[372];
  }
  V[317] = Max0(V[315] - V[274]);
  V[318] = Max0(V[318]);
  V[312] = Max0(V[312]);
  // Unused room V[317] takes up the carried amount V[318]: room 300,000 against 500,000 uses
  // 300,000 and leaves 200,000 in V[327]. After a change V[312] is the room instead and nothing is
  // left over.
  if (!wijziging) {
    V[319] = Min(V[317], V[318]);
    V[327] = V[318] - V[319];
  } else {
    V[319] = Min(V[312], V[318]);
    V[327] = 0;
  }
  V[331] = V[327] + V[373];
  VerrekenRenteDochtersFE(set);
  V[207] = Max0(V[207]);
  V[208] = Min(9, Max0(V[208]));
  V[210] = V[205] = V[206] = V[211] = 0;
  if (set.JaNee[29].Str() == "j") {
    V[205] = 9 - V[208];
    // With V[208] = 4 the ratio is 5 / 96, so V[207] = 1,000,000 gives V[209] = 52,083. Only what
    // exceeds V[373] and V[371] is added as V[210].
    V[206] = 100 - V[208];  // at least 91: the ratio is at most 9
    V[211] = V[205] / V[206];
    V[209] = QebInt(V[207] * V[211]);
    V[210] = Max0(V[209] - V[373] - V[371]);
  }
  V[328] = V[373] + V[371] - V[319] + V[210];
}

void BerekenGiften(TQebVariabelen& set) {
  auto& B = set.BiljetArray;
  B[58] = B[31] + set.VpArray[328];
  B[185] = B[182] + B[183];
  // Half of the profit, rounded up, but not above the fixed maximum. A loss makes this limit zero
  // and with it B[186]; B[184] below does not depend on the profit and still counts.
  B[187] = Min(QebInt(Max0(B[58]) * 0.5L + 0.9999L), NaarFunctioneel(set, 100000));
  B[186] = Max0(Min(B[185], B[187]));
  B[184] = Min(QebInt(Max0(B[182]) * 0.5L + 0.9999L), NaarFunctioneel(set, 2500));
  B[60] = B[186] + B[184];
  B[252] = B[58] - B[60];
}

void BerekenBelastbaarBedrag(TQebVariabelen& set) {
  auto& B = set.BiljetArray;
  auto& G = set.GwwArray;
  auto& V = set.VpArray;
  auto& J = set.JaNee;
  BerekenFunctioneleKoers(set);
  // Equity and the fiscal profit.
  B[1] = G[10];
  B[3] = set.GwwVjArray[10];
  B[5] = B[3] + B[4];
  B[24] = B[1] + B[2];
  B[6] = B[24] - B[5];
  B[7] = G[39];
  B[276] = B[6] + B[7];
  // Uses the computed profit B[276], also when the answers below replace B[8] by B[275].
  G[29] = G[24] - B[276];
  B[8] = B[276];
  if (J[149].Str() == "j" && J[150].Str() == "n") B[8] = B[275];
  B[16] = B[11] + B[13] + B[12] + B[15] + B[23];
  set.BoeteLijst->BerekenTotaal();
  set.NietAfLijst->BerekenTotaal();
  B[26] = set.BoeteLijst->Totaal;
  B[27] = set.NietAfLijst->Totaal;
  B[20] = B[26] + B[27];
  B[164] = V[324];
  B[168] = B[177] - V[314];
  const std::string test = J[138].Str();
  // A capital J counts here too, while the other answers in this function must be exactly "j".
  if (!test.empty() && (test[0] == 'j' || test[0] == 'J')) {
    B[161] = B[178];
    B[162] = B[179];
    B[163] = B[180];
    B[166] = B[181];
  } else {
    B[161] = V[322];
    B[162] = V[323];
    B[163] = V[335];
    B[166] = V[320];
  }
  B[165] = B[161] + B[162] + B[163] + B[164];
  B[167] = B[165] - B[166];
  B[28] = B[22] + B[25];
  B[41] = B[8] - B[16] + B[20] - B[22] - B[25] - B[167] - B[168] + B[40];
  B[42] = B[41] + B[219];
  B[155] = B[147] + B[148];
  B[284] = B[281] + B[282] - B[283];
  B[158] = B[155] + B[284];
  // Participations.
  TDeelneming& deelneming = *set.Deelneming;
  deelneming.Bereken();
  B[47] = deelneming.TotaalVoordelen;
  B[48] = deelneming.TotaalLiquidatieverlies;
  B[50] = deelneming.TotaalVoordelenLaagbelast;
  B[53] = deelneming.TotaalBrutering;
  B[21] = B[47] - B[48] - B[49] + B[50] - B[51] - B[52] - B[53] - B[54];
  // Object exemption, low-taxed profits and controlled companies, before the
  // income of the innovation box reads them: a second run gives the same.
  set.ObjVrij->Bereken();
  B[188] = set.ObjVrij->TotaalVrijstelling;
  set.BuitLaag->Bereken();
  B[189] = B[190] = 0;
  // Only a negative total sets B[189] and B[190]. A loss of 1,000 gives -200 - 0.001 and so -200;
  // without the 0.001 a quotient just above -200 could be cut to -199.
  const long double laag = set.BuitLaag->TotWinstEuroFuntValLaagBelWinst;
  if (laag < 0) {
    B[190] = laag;
    // The 25 % share of the loss, as an integer; out of range is the range error.
    B[189] = platform::NaarInt32(static_cast<int64_t>(QebInt(laag * 0.05L / 0.25L - 0.001L)));
  }
  // The balance of the controlled companies; their credit follows with the tax.
  set.BuitControlled->Bereken();
  const long double c = set.BuitControlled->TOTSaldoVoordelenControlled;
  B[197] = B[42] + B[155] + B[284];
  B[173] = B[197] - B[21] - B[188] + B[189];
  InnovatieboxVlaggen(set);
  B[159] = B[197] - B[200];
  B[30] = B[159] - B[21];
  B[191] = B[189] + c - B[188];
  // Both calls below start from B[31]: the first as V[276], the second together with the V[328]
  // that the first computes.
  B[31] = B[30] - B[188] + B[189] + c;
  BerekenRenteaftrekBeperking(set);
  BerekenGiften(set);
  // Change of control.
  B[222] = B[252] + B[274];
  B[224] = B[225] = B[226] = 0;
  B[61] = B[222];
  const std::string wijziging = J[143].Str();
  if (wijziging == "j") {
    // The year is split at the change, and a loss in one part may not reduce the profit of the
    // other. With B[222] = 100 and B[223] = -40, B[224] is 140 and B[225] adds back 40, so B[61]
    // becomes 140.
    B[224] = B[222] - B[223];
    B[225] = std::max<long double>(-B[223], 0) + std::max<long double>(-B[224], 0);
  }
  J[144] = wijziging;
  if (wijziging == "v") {
    J[144] = "j";
    B[226] = Max0(B[228]);
  }
  B[61] = B[222] + B[225] - B[226];
  // Must be set before the loss step; with "j" only a profit in the first part counts.
  B[55] = wijziging != "j" ? Max0(B[61]) : Max0(B[223]);
  VerrekenVerliezenFE(set);
  B[63] = V[191];
  B[169] = Max0(Min(B[170], B[63]));
  B[227] = Max0(B[63] - B[169]);
  B[64] = B[61] - B[63];
  G[49] = B[64];
  // The loss of the year as a positive amount, ready for VerrekenVerliesTerug.
  V[181] = wijziging != "j" ? std::max<long double>(-B[61], 0) : 0;
  VerrekenVerliesTerug(set);
  // By the formulas above, B[252] - B[232] equals B[64], unless VerrekenVerliesTerug changes one
  // of the terms.
  B[232] = B[63] - B[225] + B[226] - B[274];
}
