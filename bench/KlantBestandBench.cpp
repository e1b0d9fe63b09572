// The client file at its capacity of 10,000 records: the index sort on a text
// key and a full pass without lock, each against a plain sequential read of
// the same file in the same run (counter x_lezen, goal <= 2), and the peak heap
// the sort takes (counter piek_MB, against the file's 430 MB).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "bench/HeapTeller.h"
#include "bench/KlantBestandProef.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/record/KadRecord.h"

namespace {

void Verhouding(benchmark::State& state, double seconden, int64_t) { ZetVerhouding(state, seconden); }

// Only the set-up of the client file: the opening that the system-call counts
// of tel-systeemaanroepen.sh leave out.
void BM_AlleenOpenen(benchmark::State& state) {
  KlantBestandProef();
  for (auto _ : state) benchmark::DoNotOptimize(AantalKlantRecords);
}

void BM_SequentieelLezen(benchmark::State& state) {
  KlantBestandProef();
  double totaal = 0;
  for (auto _ : state) {
    auto begin = std::chrono::steady_clock::now();
    TKlantBestandProef::LeesAlles();
    totaal += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  Verhouding(state, totaal, state.iterations());
}

void BM_SorteerIndexOpNaam(benchmark::State& state) {
  KlantBestandProef();
  double totaal = 0;
  int64_t piek = 0;
  for (auto _ : state) {
    int64_t voor = heapteller::InGebruik();
    heapteller::ZetPiekTerug();
    auto begin = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(SorteerIndex(4, "ASC"));
    totaal += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    piek = std::max(piek, heapteller::Piek() - voor);
  }
  Verhouding(state, totaal, state.iterations());
  state.counters["piek_MB"] = static_cast<double>(piek) / 1e6;
}

void BM_DoorloopZonderLock(benchmark::State& state) {
  KlantBestandProef();
  SorteerIndex(4, "ASC");
  double totaal = 0;
  TKadRecord buffer;
  for (auto _ : state) {
    auto begin = std::chrono::steady_clock::now();
    for (int32_t rij = 1; rij <= AantalKlantRecords; ++rij) LeesKadVanDisk(buffer, rij, false);
    totaal += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  Verhouding(state, totaal, state.iterations());
}

BENCHMARK(BM_AlleenOpenen)->Iterations(1);
BENCHMARK(BM_SequentieelLezen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SorteerIndexOpNaam)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoorloopZonderLock)->Unit(benchmark::kMillisecond);

}  // namespace
