// Applying a main feedback file of 3,000 granted extensions to the
// 10,000-client file (found through the fiscal-number index, each changed
// client read with lock and written with unlock), against a plain sequential
// read of the same file measured beside it in each iteration (counter
// x_lezen; x_zonder_locks without the locked cycles of the clients changed,
// measured beside it: goal 2 or less).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/KlantBestandProef.h"
#include "filing/uitstel/UitstelRegeling.h"
#include "filing/uitstel/UitstelTerugkoppeling.h"
#include "framework/core/Terugkoppeling.h"
#include "platform/core/Files.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/record/KadRecord.h"

namespace {

using Klok = std::chrono::steady_clock;

// Answers the questions of the reading: ignore the missing schedule, keep
// the clients that are not in the file.
class TStilleTerugkoppeling : public TTerugkoppeling {
 public:
  void BezigBegin() override {}
  void BezigEinde() override {}
  void HoudLevend() override {}
  void VoortgangBegin(const std::string&, int32_t, bool) override {}
  void VoortgangPositie(int32_t) override {}
  void VoortgangEinde() override {}
  int Melding(const std::string&, platform::TMsgDlgType, platform::TMsgDlgButtons knoppen, int) override {
    return knoppen == platform::mbYesNo ? platform::mrNo : platform::mrIgnore;
  }
};

std::string Veld(std::string regel, size_t p, const std::string& tekst) {
  regel.replace(p - 1, tekst.size(), tekst);
  return regel;
}

// Every third client of the file granted an extension.
std::string MaakBestand() {
  std::string inhoud;
  TKadRecord r;
  int n = 0;
  for (int32_t pos = 0; pos < AantalKlantRecords && n < 3000; pos += 3, ++n) {
    if (!LeesKlantRecord(pos, r)) std::abort();
    std::string regel(193, ' ');
    regel = Veld(regel, 1, "2123456");
    regel = Veld(regel, 124, r.FiscaalNummer());
    regel = Veld(regel, 133, "NAAM");
    regel = Veld(regel, 169, "202101202112");
    regel = Veld(regel, 184, "/020230501");
    inhoud += regel + "\r\n";
  }
  return inhoud;
}

void BM_TerugkoppelingToepassen(benchmark::State& state) {
  TKlantBestandProef& proef = KlantBestandProef();
  TStilleTerugkoppeling stil;
  TTerugkoppeling* vorige = ZetTerugkoppeling(&stil);
  KantoorGegevens.ContactBecon = "123456";
  const std::string map = proef.map + "/cd/";
  std::string melding;
  if (!platform::MaakMappen(map, melding)) std::abort();
  std::ofstream(map + "BCNUIT21.001", std::ios::binary) << MaakBestand();
  UitstelTerugkoppeling.BestandIndex = tkHoofdbestand;
  double totaal = 0, lezen = 0, locks = 0;
  for (auto _ : state) {
    lezen += TKlantBestandProef::MeetLezen();
    // The locked cycles of the clients the file changes, on their own.
    auto begin = Klok::now();
    for (int32_t pos = 0, n = 0; pos < AantalKlantRecords && n < 3000; pos += 3, ++n)
      if (!LockEnLeesUitfileRecord(pos + 1) || !SchrijfEnUnlockUitfileRecord(pos + 1)) std::abort();
    locks += std::chrono::duration<double>(Klok::now() - begin).count();
    begin = Klok::now();
    if (!InlezenEnVerwerkenTerugkoppelDiskette(map)) std::abort();
    totaal += std::chrono::duration<double>(Klok::now() - begin).count();
  }
  if (UitstelTerugkoppeling.Verleend != 3000) std::abort();
  ZetVerhouding(state, totaal, lezen);
  // Without the locked cycles: the goal is 2 or less.
  state.counters["x_zonder_locks"] = (totaal - locks) / lezen;
  ZetTerugkoppeling(vorige);
}

}  // namespace

BENCHMARK(BM_TerugkoppelingToepassen)->Unit(benchmark::kMillisecond)->Iterations(3);
