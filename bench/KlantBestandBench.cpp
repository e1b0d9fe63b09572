// The client file at its capacity of 10,000 records: the index sort on a text
// key and a full pass without lock, each against a plain sequential read of
// the same file in the same run (counter x_lezen, goal <= 2), and the peak heap
// the sort takes (counter piek_MB, against the file's 430 MB).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/HeapTeller.h"
#include "platform/MessageDlg.h"
#include "platform/core/TypedFile.h"
#include "store/record/KadRecord.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"

namespace {

const char* Namen[] = {"Jansen", "de Vries", "Bakker", "Visser", "Smit", "Meijer", "de Boer", "Mulder",
                       "de Groot", "Bos", "Vos", "Peters", "Hendriks", "van Leeuwen", "Dekker", "Brouwer"};

struct TKlantBestand {
  std::filesystem::path map;
  double leesSeconden = 0;

  TKlantBestand() {
    // The sort shows the hourglass: a screen without a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    map = std::filesystem::temp_directory_path() / ("quilor-bench-" + std::to_string(std::rand()));
    std::filesystem::create_directories(map);
    UitstelMap = map.string() + "/";
    IndexMap = map.string() + "/";
    {
      std::ofstream uit(UitstelBestandsnaam(), std::ios::binary);
      for (int32_t i = 0; i < MaxKlantRecords; ++i) {
        TKadRecord r;
        r.KlantSoort() = i % 7 == 0 ? "v" : "p";
        r.Achternaam() = std::string(Namen[(i * 7919) % 16]) + " " + std::to_string((i * 104729) % 99991);
        r.Voornaam() = "A.B.";
        r.Bedrijfsnaam() = "Onderneming " + std::to_string(i);
        r.FiscaalNummer() = std::to_string(100000000 + (i * 7717) % 899999999);
        r.NotitieDitJaar() = std::string(150, 'x');
        uit.write(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte);
      }
    }
    platform::MeldingTest::Activeer([](const platform::GetoondeMelding&) {});
    if (OpenUitstelBestand(1) != 0 || OpenIndexBestand() != 0) std::abort();
    // The plain sequential read, best of five after a warm-up.
    leesSeconden = 1e9;
    for (int k = 0; k < 6; ++k) {
      auto begin = std::chrono::steady_clock::now();
      LeesAlles();
      double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      if (k > 0 && s < leesSeconden) leesSeconden = s;
    }
  }
  ~TKlantBestand() {
    UitstelBestand.Sluit();
    SluitIndexBestand();
    std::error_code ec;
    std::filesystem::remove_all(map, ec);
  }
  static void LeesAlles() {
    TKadRecord buffer;
    UitstelBestand.Seek(0);
    for (int32_t i = 0; i < AantalKlantRecords; ++i) {
      if (UitstelBestand.Lees(buffer.Data()) != 0) std::abort();
      benchmark::DoNotOptimize(buffer.Data()[0]);
    }
  }
};

TKlantBestand& Bestand() {
  static TKlantBestand b;
  return b;
}

void Verhouding(benchmark::State& state, double seconden, int64_t iteraties) {
  state.counters["x_lezen"] = seconden / static_cast<double>(iteraties) / Bestand().leesSeconden;
}

void BM_SequentieelLezen(benchmark::State& state) {
  Bestand();
  double totaal = 0;
  for (auto _ : state) {
    auto begin = std::chrono::steady_clock::now();
    TKlantBestand::LeesAlles();
    totaal += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  Verhouding(state, totaal, state.iterations());
}

void BM_SorteerIndexOpNaam(benchmark::State& state) {
  Bestand();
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
  Bestand();
  SorteerIndex(4, "ASC");
  double totaal = 0;
  TKadRecord buffer;
  for (auto _ : state) {
    auto begin = std::chrono::steady_clock::now();
    for (int32_t rij = 1; rij <= AantalKlantRecords; ++rij) LeesKadVanDisk(buffer, 0, rij, false, 0);
    totaal += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  Verhouding(state, totaal, state.iterations());
}

BENCHMARK(BM_SequentieelLezen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SorteerIndexOpNaam)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoorloopZonderLock)->Unit(benchmark::kMillisecond);

}  // namespace
