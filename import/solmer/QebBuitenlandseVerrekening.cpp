/*
 * Sets foreign profits off against the taxable amount and works out the credits for foreign taxes,
 * passing results between the steps through GwwArray and BiljetArray. BuitenlandseWinst must run
 * before VerrekenBuitenlandseWinst and VerrekenElders, which read its GwwArray[40].
 * BuitenlandseBronbelasting must run before VerrekenElders, which needs its group sums and
 * BiljetArray[75], and before VerrekenControlled, which needs the fraction in GwwArray[57].
 */
#include "import/solmer/QebBuitenlandseVerrekening.h"

#include <algorithm>
#include <string>
#include <vector>

#include "import/solmer/QebBuitenlandseBelasting.h"
#include "import/solmer/QebBuitenlandseResultaten.h"
#include "import/solmer/QebRekenRoutines.h"
#include "import/solmer/QebVariabelen.h"

namespace {

template <class Rij>
struct TSorteerRij {
  std::string sleutel;
  // Points into the list itself, so that results land in its rows; the list must not gain or lose
  // rows while the vector is in use.
  Rij* rij;
};

// The rows in the order of their keys, ascending; equal keys keep list order.
template <class Rij>
void SorteerOplopend(std::vector<TSorteerRij<Rij>>& rijen) {
  std::stable_sort(rijen.begin(), rijen.end(), [](const auto& a, const auto& b) { return a.sleutel < b.sleutel; });
}

// The qualifying rows of a credit list, the largest tax after the country
// check first; equal keys keep list order.
std::vector<TSorteerRij<TBuitVerrekeningData>> GrootsteEerst(TBuitVerrekening& lijst) {
  std::vector<TSorteerRij<TBuitVerrekeningData>> rijen;
  for (int i = 0; i < lijst.Count(); ++i) {
    TBuitVerrekeningData& rij = lijst.Regel(i);
    if (rij.TeltMee()) rijen.push_back({BedragSorteerTekst(rij.TotaleBelast), &rij});
  }
  std::stable_sort(rijen.begin(), rijen.end(), [](const auto& a, const auto& b) { return a.sleutel > b.sleutel; });
  return rijen;
}

struct TBronTotalen {
  long double inkomen = 0;
  long double ingevuld = 0;
  long double naLandencheck = 0;
};

TBronTotalen Totalen(TBuitVerrekening& lijst) {
  TBronTotalen t;
  for (int i = 0; i < lijst.Count(); ++i) {
    TBuitVerrekeningData& rij = lijst.Regel(i);
    if (!rij.TeltMee()) continue;
    t.inkomen += rij.SomWinstBuitDitJaar;
    t.ingevuld += rij.BuitBelIngetikt + rij.OudeBelast;
    t.naLandencheck += rij.TotaleBelast;
  }
  return t;
}

}  // namespace

void BuitenlandseWinst(TQebVariabelen& set) {
  set.BuitOvergang->Bereken();
  set.BuitenBelast->Bereken();
  set.BuitLaag->Bereken();
  set.ObjVrij->Bereken();
  const std::string afdruk = set.JaNee[76].Str();
  if (afdruk != "a" && afdruk != "b" && afdruk != "n") set.JaNee[76] = "b";
  long double plus = 0;
  TBuitOvergang& lijst = *set.BuitOvergang;
  for (int i = 0; i < lijst.Count(); ++i) {
    TBuitOvergangData& rij = lijst.Regel(i);
    if (!rij.TeltMee()) continue;
    rij.Gestald = Max0(rij.Gestald);
    plus += rij.Gestald;
  }
  set.GwwArray[40] = plus;
}

void VerrekenBuitenlandseWinst(TQebVariabelen& set) {
  auto& G = set.GwwArray;
  G[42] = G[43] = 0;
  G[41] = NaarEuro(set, G[40]);
  G[50] = NaarEuro(set, G[49]);
  // The room is the positive taxable amount, at most the foreign profits. With GwwArray[49] 100
  // and rows of 90 and 30, the 30 goes first in full, then 70 of the 90, which leaves 20 in
  // NStalling and GwwArray[43].
  long double ruimte = Min(Max0(G[49]), G[40]);
  std::vector<TSorteerRij<TBuitOvergangData>> rijen;
  TBuitOvergang& lijst = *set.BuitOvergang;
  for (int i = 0; i < lijst.Count(); ++i) {
    TBuitOvergangData& rij = lijst.Regel(i);
    if (rij.TeltMee()) rijen.push_back({BedragSorteerTekst(rij.Gestald), &rij});
  }
  SorteerOplopend(rijen);
  for (auto& s : rijen) {
    TBuitOvergangData* rij = s.rij;
    const long double verrekend = rij->Gestald > 0 ? Min(ruimte, rij->Gestald) : 0;
    ruimte -= verrekend;
    rij->NStalling = rij->Gestald - verrekend;
    G[42] += verrekend;
    G[43] += rij->NStalling;
  }
}

void BuitenlandseBronbelasting(TQebVariabelen& set) {
  auto& B = set.BiljetArray;
  auto& G = set.GwwArray;
  B[75] = NaarFunctioneel(set, B[45]);
  // The test on GwwArray[49] also prevents a division by zero. 50 of tax on 200 gives 0.25.
  G[57] = G[49] > 0 ? Min(B[75] / G[49], 1) : 0;
  set.BuitenBelast->Bereken();
  const TBronTotalen normaal = Totalen(set.BuitenBelast->ExInnov());
  const TBronTotalen royalty = Totalen(set.BuitenBelast->Innov());
  G[51] = normaal.inkomen;
  G[47] = normaal.ingevuld;
  G[48] = normaal.naLandencheck;
  G[64] = royalty.inkomen;
  G[65] = royalty.ingevuld;
  G[66] = royalty.naLandencheck;
  G[36] = G[48] + G[66];
}

void VerrekenElders(TQebVariabelen& set) {
  auto& B = set.BiljetArray;
  auto& G = set.GwwArray;
  B[76] = EvenredigDeel(B[75], G[49], G[40]);
  // A BiljetArray[210] other than zero replaces the computed share; a negative one makes it zero.
  const long double evenredig = B[210] != 0 ? Max0(B[210]) : NaarEuro(set, B[76]);
  B[216] = Min(B[45], evenredig);

  // Each group is capped on its own income, so room left in one does not help the other. Income of
  // 1002 gives a cap of 250.5 + 0.5 = 251; of 300 tax, 251 goes to GwwArray[52] and 49 to
  // GwwArray[144].
  G[67] = QebInt(Max0(G[51]) * 0.25L + 0.5L);
  G[52] = Min(G[48], G[67]);
  G[144] = Max0(G[48] - G[52]);
  G[68] = QebInt(Max0(G[64]) * 0.07L + 0.5L);
  G[143] = Min(G[66], G[68]);
  G[145] = Max0(G[66] - G[143]);
  G[54] = G[145] + G[144];
  G[53] = G[52] + G[143];
  G[63] = G[51] + G[64];

  G[59] = NaarEuro(set, G[53]);
  B[217] = B[211] != 0 ? Max0(B[211]) : G[59];
  B[93] = B[216] + B[217];
  B[94] = Min(B[45], B[93]);
  B[98] = B[93] - B[94];

  G[56] = NaarFunctioneel(set, B[98]);
  G[37] = G[56] + G[54];
  G[146] = G[36] - G[37];

  // The non-creditable total is handed out until it runs out, Innov before ExInnov with one shared
  // rest. 120 over rows of 100 and 40 gives Stalling2 100 and 20.
  long double rest = G[37];
  for (TBuitVerrekening* lijst : {&set.BuitenBelast->Innov(), &set.BuitenBelast->ExInnov()}) {
    for (auto& s : GrootsteEerst(*lijst)) {
      TBuitVerrekeningData* rij = s.rij;
      const long double deel = rij->TotaleBelast > 0 ? Min(rest, rij->TotaleBelast) : 0;
      rij->Stalling2 = deel;
      rest -= deel;
    }
  }
}

void VerrekenControlled(TQebVariabelen& set) {
  auto& B = set.BiljetArray;
  TBuitControlled& lijst = *set.BuitControlled;
  lijst.BronBreuk = set.GwwArray[57];
  lijst.Bereken();
  B[212] = NaarEuro(set, lijst.TOTBuitBronControlledTeVerrekenen23e2ab);
  B[97] = Min(B[96], B[212]);
  // What the limit BiljetArray[96] cuts off: 100 against a limit of 80 gives 80 in [97] and 20
  // here.
  B[91] = B[212] - B[97];
}
