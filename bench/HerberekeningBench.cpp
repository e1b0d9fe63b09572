// The status recompute (THerberekening::HerberekenAlleRecords) over the
// 10,000-client file with the real VA checks and no main window's settings
// object, against a plain sequential read+write of the same file measured
// beside it in each iteration (counter x_lezen_schrijven, goal <= 3; x_lezen
// against the plain read).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "bench/KlantBestandProef.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "screens/core/Controles.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/StatusHerberekening.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/va/BerekenVa.h"

namespace {

using Klok = std::chrono::steady_clock;

void BM_StatusHerberekening(benchmark::State& state) {
  KlantBestandProef();
  // The workstation's own settings file naming a sending module that is not there.
  const std::string ini = GeefLokaleIniNaam();
  std::filesystem::create_directories(std::filesystem::path(ini).parent_path());
  std::ofstream(ini, std::ios::binary) << "[Bapi]\r\nBapi_DIR=" << KlantBestandProef().map << "/zendra/\r\n";
  BerekenVaHaak = BerekenVa;
  HoofdvensterHaken().ResultatenVenster = [](const platform::TStringList&, const std::string&) {};
  HuidigeRij = 0;
  double totaal = 0, lezen = 0, lezenSchrijven = 0;
  for (auto _ : state) {
    lezen += TKlantBestandProef::MeetLezen();
    lezenSchrijven += TKlantBestandProef::MeetLezenEnSchrijven();
    THerberekening pass;
    pass.Controles = VaControles();
    auto begin = Klok::now();
    pass.HerberekenAlleRecords();
    totaal += std::chrono::duration<double>(Klok::now() - begin).count();
    if (pass.AantalGelezen != AantalKlantRecords) std::abort();
  }
  state.counters["x_lezen"] = totaal / lezen;
  state.counters["x_lezen_schrijven"] = totaal / lezenSchrijven;
  state.counters["us_klant"] = totaal / static_cast<double>(state.iterations()) / AantalKlantRecords * 1e6;
  HerstelHoofdvensterHaken();
}

}  // namespace

BENCHMARK(BM_StatusHerberekening)->Unit(benchmark::kMillisecond)->Iterations(3);
