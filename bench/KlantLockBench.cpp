// The locked passes and the VA computation on the 10,000-client file, each
// against a plain sequential read of the same file measured in each
// iteration beside it (counter x_lezen): a locked read and a write with unlock of every client (goal <= 4),
// BerekenVa on every client (goal <= 2; us_klant a client). BM_EenLockCyclus
// marks one cycle for the system-call count of tel-lockcyclus.sh.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "bench/KlantBestandProef.h"
#include "store/clientfile/LockBestanden.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"
#include "store/record/KadRecord.h"
#include "store/va/BerekenVa.h"

namespace {

using Klok = std::chrono::steady_clock;

double Seconden(Klok::time_point begin) { return std::chrono::duration<double>(Klok::now() - begin).count(); }

void BM_LockedLezenEnSchrijven(benchmark::State& state) {
  KlantBestandProef();
  double totaal = 0, lezen = 0, lezenSchrijven = 0;
  for (auto _ : state) {
    lezen += TKlantBestandProef::MeetLezen();
    lezenSchrijven += TKlantBestandProef::MeetLezenEnSchrijven();
    auto begin = Klok::now();
    for (int32_t recNr = 1; recNr <= AantalKlantRecords; ++recNr) {
      if (!LockEnLeesUitfileRecord(recNr) || !SchrijfEnUnlockUitfileRecord(recNr)) std::abort();
    }
    totaal += Seconden(begin);
  }
  ZetVerhouding(state, totaal, lezen);
  state.counters["x_lezen_schrijven"] = totaal / lezenSchrijven;
  state.counters["us_klant"] = totaal / static_cast<double>(state.iterations()) / AantalKlantRecords * 1e6;
}

// The locked read pass alone: every client locked, read and unlocked.
void BM_LockedLezen(benchmark::State& state) {
  KlantBestandProef();
  const std::string naam = UitstelBestandsnaam();
  double totaal = 0, lezen = 0;
  for (auto _ : state) {
    lezen += TKlantBestandProef::MeetLezen();
    auto begin = Klok::now();
    for (int32_t recNr = 1; recNr <= AantalKlantRecords; ++recNr) {
      if (!LockEnLeesUitfileRecord(recNr)) std::abort();
      UnlockRecord(naam, recNr);
    }
    totaal += Seconden(begin);
  }
  ZetVerhouding(state, totaal, lezen);
  state.counters["us_klant"] = totaal / static_cast<double>(state.iterations()) / AantalKlantRecords * 1e6;
}

// The floor of the locked pass: the same record reads and writes without any lock.
void BM_LezenEnSchrijvenZonderLock(benchmark::State& state) {
  KlantBestandProef();
  double totaal = 0, lezen = 0;
  for (auto _ : state) {
    lezen += TKlantBestandProef::MeetLezen();
    auto begin = Klok::now();
    for (int32_t pos = 0; pos < AantalKlantRecords; ++pos) {
      if (UitstelBestand.Seek(pos) != 0 || UitstelBestand.Lees(Kad.Data()) != 0) std::abort();
      if (!SchrijfUitfileRecord(pos, Kad)) std::abort();
    }
    totaal += Seconden(begin);
  }
  ZetVerhouding(state, totaal, lezen);
}

void BM_BerekenVaElkeKlant(benchmark::State& state) {
  KlantBestandProef();
  double rekenen = 0, lezen = 0;
  for (auto _ : state) {
    lezen += TKlantBestandProef::MeetLezen();
    UitstelBestand.Seek(0);
    for (int32_t i = 0; i < AantalKlantRecords; ++i) {
      if (UitstelBestand.Lees(Kad.Data()) != 0) std::abort();
      auto begin = Klok::now();
      BerekenVa();
      rekenen += Seconden(begin);
      benchmark::DoNotOptimize(Kad.Data()[0]);
    }
  }
  ZetVerhouding(state, rekenen, lezen);
  state.counters["us_klant"] = rekenen / static_cast<double>(state.iterations()) / AantalKlantRecords * 1e6;
}

void Merk(const char* naam) { benchmark::DoNotOptimize(std::filesystem::exists(naam)); }

// Between the markers (a look-up of a file that is not there, which strace
// shows): one lock operation, one unlock, then a locked read with a write and unlock.
void BM_EenLockCyclus(benchmark::State& state) {
  KlantBestandProef();
  const std::string naam = UitstelBestandsnaam();
  for (auto _ : state) {
    Merk("quilor-merk-lock-begin");
    LockRecord(naam, 7);
    Merk("quilor-merk-lock-eind");
    UnlockRecord(naam, 7);
    Merk("quilor-merk-unlock-eind");
    if (!LockEnLeesUitfileRecord(7) || !SchrijfEnUnlockUitfileRecord(7)) std::abort();
    Merk("quilor-merk-cyclus-eind");
  }
}

BENCHMARK(BM_LockedLezenEnSchrijven)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LockedLezen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LezenEnSchrijvenZonderLock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BerekenVaElkeKlant)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EenLockCyclus)->Iterations(3);

}  // namespace
