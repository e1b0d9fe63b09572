/*
 * Keeps the one averaging data set and works out the refund from it. BerekenMiddeling fills in
 * missing levied amounts, totals the three years, taxes the average again under each year's own
 * tariff and subtracts the threshold. The tax and premium functions rebuild the tariffs and flags
 * at each call, so a changed birth date or period counts from the next call on.
 */
#include "tools/core/Middeling.h"

#include <algorithm>

#include "platform/core/Checked.h"
#include "store/va/FiscParameters.h"
#include "tools/core/MiddelingTarief.h"

using platform::CheckedAdd;
using platform::CheckedSub;
using platform::T32;

TMiddelingGegevens MiddelingGegevens;

TMiddelingJaar& TMiddelingGegevens::Jaar(int32_t n) {
  // Period 2, n = 1 gives 2020 - 2019 + 1 - 1 = 1, the row of 2020. An index outside the four rows
  // makes at() throw.
  return Jaren.at(static_cast<size_t>(MiddelingEersteJaarVan(Periode) - MiddelingEersteJaar + n - 1));
}
const TMiddelingJaar& TMiddelingGegevens::Jaar(int32_t n) const {
  return Jaren.at(static_cast<size_t>(MiddelingEersteJaarVan(Periode) - MiddelingEersteJaar + n - 1));
}

int32_t MiddelingEersteJaarVan(int32_t periode) { return periode == 2 ? 2020 : 2019; }

void WisMiddeling() {
  const int32_t periode = MiddelingGegevens.Periode;
  MiddelingGegevens = TMiddelingGegevens();
  MiddelingGegevens.Periode = periode;
  MiddelingGegevens.PeriodeKeuze = periode - 1;
}

void InitMiddeling() {
  // The reset comes first because VulMiddelingTarieven derives its flags from the birth date and
  // period in this data set.
  MiddelingGegevens = TMiddelingGegevens();
  InitFiscDat();
  VulMiddelingTarieven();
}

void StartMiddeling() {
  // The static's initialiser runs once; if InitMiddeling throws, the static stays unset and the
  // next call tries again.
  static const bool gestart = [] {
    InitMiddeling();
    return true;
  }();
  (void)gestart;
}

int32_t BerekenBelastingBox1(int32_t inkomen, int32_t jaar) {
  VulMiddelingTarieven();
  const TMiddelingTarief& t = MiddelingTariefVan(jaar);
  const long double i = std::max<int32_t>(0, inkomen);
  long double som = 0;
  if (jaar == 2019) {
    const long double l1 = t.LengteSchijf1;
    const long double l2 = GeborenVoor1946 ? t.LengteSchijf2Voor1946 : t.LengteSchijf2Na1946;
    const long double l3 = GeborenVoor1946 ? t.LengteVolgendeSchijfVoor1946 : t.LengteVolgendeSchijfNa1946;
    // The income is cut into bracket parts. For 40000 without the older limits: 20384, then 13916,
    // then 40000 - 34300 = 5700, and 0 in the top bracket.
    const long double b1 = std::min(l1, i);
    const long double b2 = std::max(0.0L, std::min(l2, i - l1));
    const long double b3 = std::max(0.0L, std::min(l3, i - l1 - l2));
    const long double b4 = std::max(0.0L, i - l1 - l2 - l3);
    // T is applied per bracket, before the sum; applying it to the total instead could change the
    // result.
    auto deel = [](long double b, double tarief) { return platform::T(b * tarief / 100, 0.01L); };
    som = deel(b1, t.TariefSchijf1) + deel(b2, t.TariefSchijf2) + deel(b3, t.TariefVolgendeSchijf) +
          deel(b4, t.TariefTopSchijf);
  } else {
    const long double g = GeborenVoor1946 ? t.EindeEersteSchijfVoor1946 : t.EindeEersteSchijfNa1946;
    const long double l = GeborenVoor1946 ? t.LengteVolgendeSchijfVoor1946 : t.LengteVolgendeSchijfNa1946;
    const long double b1 = std::min(g, i);
    const long double b2 = std::max(0.0L, std::min(l, i - g));
    const long double b3 = std::max(0.0L, i - g - l);
    auto deel = [](long double b, double tarief) {
      return platform::T(b * (static_cast<long double>(tarief) / 100), 0.01L);
    };
    som = deel(b1, t.TariefEersteSchijf) + deel(b2, t.TariefVolgendeSchijf) + deel(b3, t.TariefTopSchijf);
  }
  return T32(som, 0.01L);
}

int32_t BerekenPremieVV(int32_t inkomen, int32_t jaar) {
  VulMiddelingTarieven();
  const TMiddelingTarief& t = MiddelingTariefVan(jaar);
  const int32_t grens = GeborenVoor1946 ? t.PremieGrensVoor1946 : t.PremieGrensNa1946;
  // Premiums stop at the limit: 50000 in 2019 without the older limits counts as 34300, at 27.65%,
  // or 9.75% once AOWBereikt drops the AOW part.
  const long double basis = std::min(grens, std::max<int32_t>(0, inkomen));
  const long double tarief = AOWBereikt ? static_cast<long double>(t.PremieAnw) + t.PremieWlz
                                        : static_cast<long double>(t.PremieAOW) + t.PremieAnw + t.PremieWlz;
  const double premie = static_cast<double>(basis * (tarief / 100));
  return T32(premie, 0.001L);
}

void HerberekenGeheven(int32_t n) {
  const int32_t jaar = MiddelingEersteJaarVan(MiddelingGegevens.Periode) + n - 1;
  TMiddelingJaar& r = MiddelingGegevens.Jaar(n);
  r.GehevenBox1 = CheckedAdd(BerekenBelastingBox1(r.InkomenBox1, jaar), BerekenPremieVV(r.InkomenBox1, jaar));
}

void BerekenMiddeling() {
  TMiddelingGegevens& g = MiddelingGegevens;
  const int32_t eerste = MiddelingEersteJaarVan(g.Periode);
  // 0 means not entered. The computed amount stays in the row, so a later change of income reaches
  // it only through HerberekenGeheven or a reset to 0.
  for (int32_t n = 1; n <= 3; ++n)
    if (g.Jaar(n).GehevenBox1 == 0) HerberekenGeheven(n);
  TMiddelingJaar tot;
  for (int32_t n = 1; n <= 3; ++n) {
    // A negative year counts as 0: 30000, -5000 and 60000 total 90000, average 30000.
    tot.InkomenBox1 = CheckedAdd(tot.InkomenBox1, std::max<int32_t>(0, g.Jaar(n).InkomenBox1));
    tot.GehevenBox1 = CheckedAdd(tot.GehevenBox1, g.Jaar(n).GehevenBox1);
  }
  g.Gemiddeld = T32(static_cast<long double>(tot.InkomenBox1) / 3, 0.01L);
  for (int32_t n = 1; n <= 3; ++n) {
    TMiddelingJaar& r = g.Jaar(n);
    r.InkomBel = BerekenBelastingBox1(g.Gemiddeld, eerste + n - 1);
    r.Premie = BerekenPremieVV(g.Gemiddeld, eerste + n - 1);
    r.Herrekend = CheckedAdd(r.InkomBel, r.Premie);
    tot.InkomBel = CheckedAdd(tot.InkomBel, r.InkomBel);
    tot.Premie = CheckedAdd(tot.Premie, r.Premie);
    tot.Herrekend = CheckedAdd(tot.Herrekend, r.Herrekend);
  }
  // Stored only after all sums succeeded; an overflow above leaves the former totals and refund in
  // place.
  g.Totaal = tot;
  // Levied 30000 against 28000 recomputed gives 2000 - 545 = 1455; a difference of 400 would give
  // -145 and becomes 0.
  g.Teruggaaf = std::max<int32_t>(0, CheckedSub(CheckedSub(tot.GehevenBox1, tot.Herrekend), MiddelingDrempel));
}
