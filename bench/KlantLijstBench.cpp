// The client list over the client file at its capacity of 10,000 records: a
// header click sorting on a text key (the name) and on a date key (the
// extension date), and scrolling the whole list (every cell of every row as
// the grid draws it, through the one-record cache), each against a plain
// sequential read of the same file in the same run (counter x_lezen, goal
// <= 2), with the peak heap of the sort (piek_MB, against the 430 MB file).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "bench/HeapTeller.h"
#include "bench/KlantBestandProef.h"
#include "mainwindow/core/KlantLijstBron.h"
#include "mainwindow/core/KlantLijstTeksten.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/UitstelBestand.h"

namespace {

void KopKlik(benchmark::State& state, int32_t sectie) {
  KlantBestandProef();
  double totaal = 0, lezen = 0;
  int64_t piek = 0;
  std::string richting = "DESC";
  int32_t laatste = 1;
  for (auto _ : state) {
    lezen += TKlantBestandProef::MeetLezen();
    richting = VolgendeSorteerRichting(sectie, laatste, richting);
    int64_t voor = heapteller::InGebruik();
    heapteller::ZetPiekTerug();
    auto begin = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(SorteerIndex(sectie, richting, RecNrUitIndex(0)));
    totaal += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    piek = std::max(piek, heapteller::Piek() - voor);
    laatste = sectie;
  }
  ZetVerhouding(state, totaal, lezen);
  state.counters["piek_MB"] = static_cast<double>(piek) / 1e6;
}

void BM_KlantLijstSorteerOpNaam(benchmark::State& state) { KopKlik(state, 4); }
void BM_KlantLijstSorteerOpUitsteldatum(benchmark::State& state) { KopKlik(state, 9); }

void BM_KlantLijstHeleLijstScrollen(benchmark::State& state) {
  KlantBestandProef();
  SorteerIndex(4, "ASC", 0);
  double totaal = 0, lezen = 0;
  TKlantLijstBron bron;
  for (auto _ : state) {
    lezen += TKlantBestandProef::MeetLezen();
    auto begin = std::chrono::steady_clock::now();
    size_t tekens = 0;
    for (int32_t rij = 0; rij < AantalKlantRecords; ++rij)
      for (int32_t kolom = 0; kolom < KlantLijstKolommen; ++kolom) tekens += bron.CelTekst(kolom, rij).size();
    benchmark::DoNotOptimize(tekens);
    totaal += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  ZetVerhouding(state, totaal, lezen);
  state.counters["gelezen_per_rij"] =
      static_cast<double>(bron.Gelezen) / static_cast<double>(state.iterations()) / AantalKlantRecords;
}

BENCHMARK(BM_KlantLijstSorteerOpNaam)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KlantLijstSorteerOpUitsteldatum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KlantLijstHeleLijstScrollen)->Unit(benchmark::kMillisecond);

}  // namespace
