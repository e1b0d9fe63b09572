// Start-up of the main window on the client file at its capacity of 10,000
// records until the client list is shown and drawn, against a plain
// sequential read of the same file in the same run (counter x_lezen). Goal:
// the window with its list within one second (counter s_start); the list
// reads only the rows it shows (counter gelezen_rijen against zichtbare_rijen).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/KlantBestandProef.h"
#include "framework/core/Instellingen.h"
#include "mainwindow/lijst/KlantLijst.h"
#include "mainwindow/QhHoofdForm.h"
#include "platform/Application.h"
#include "platform/Graphics.h"
#include "platform/core/SpecialFolders.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/UitstelBestand.h"

namespace {

void Schrijf(const std::string& pad, const std::string& inhoud) {
  std::filesystem::create_directories(std::filesystem::path(pad).parent_path());
  FILE* f = std::fopen(pad.c_str(), "wb");
  if (!f) std::abort();
  std::fwrite(inhoud.data(), 1, inhoud.size(), f);
  std::fclose(f);
}

void BM_HoofdvensterStartTotKlantenlijst(benchmark::State& state) {
  // Every folder of the program under one temporary root, never the user's own.
  if (platform::QuilorRoot().empty()) {
    std::string wortel = (std::filesystem::temp_directory_path() / ("quilor-start-" + std::to_string(std::rand()))).string();
    setenv("QUILOR_ROOT", wortel.c_str(), 1);
  }
  static int argc = 1;
  static char naam[] = "quilor_bench";
  static char* argv[] = {naam, nullptr};
  platform::Application().Initialize(argc, argv);
  TKlantBestandProef& proef = KlantBestandProef();
  const std::string wortel = platform::QuilorRoot();
  Schrijf(wortel + "/help/Quilor2022.html", "<html></html>");
  Schrijf(wortel + "/windows/Tressoma.ini",
          "[Quilor2022Veltra]\r\nHelpbestand=" + wortel + "/help/Quilor2022.html\r\n[Quilor2022]\r\nSplashScreen=0\r\n");
  Schrijf(GeefLokaleIniNaam(), "[Quilor2022Veltra]\r\nStartZendra=0\r\nDir_Uitstel=" + proef.map +
                                   "/\r\nDir_Lokaal=" + proef.map + "/\r\nDir_Kantoor=" + proef.map + "/\r\n");
  BerekenVaHaak = [] {};
  double totaal = 0, lezen = 0;
  int64_t gelezen = 0, zichtbaar = 0;
  for (auto _ : state) {
    lezen += TKlantBestandProef::MeetLezen();
    // The main window opens the client file and the index itself.
    SluitIndexBestand();
    SluitUitstelBestand(1);
    auto begin = std::chrono::steady_clock::now();
    auto* h = platform::Create<TqhHoofdForm>(nullptr);
    h->Show();
    platform::Application().ProcessAlleBerichten();
    auto* lijst = dynamic_cast<TsubFrmKlantLijst*>(h->HuidigeSubForm);
    if (!lijst || AantalKlantRecords != MaxKlantRecords) std::abort();
    platform::TBitmap beeld(lijst->sgLijstOverzicht->Width(), lijst->sgLijstOverzicht->Height());
    lijst->sgLijstOverzicht->PaintTo(beeld.Canvas(), 0, 0);
    totaal += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    gelezen += lijst->Rijen.Gelezen;
    zichtbaar += lijst->sgLijstOverzicht->VisibleRowCount();
    h->CloseQuery();
    h->Free();
    if (OpenUitstelBestand(1) != 0 || OpenIndexBestand() != 0) std::abort();
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["s_start"] = totaal / n;
  ZetVerhouding(state, totaal, lezen);
  state.counters["gelezen_rijen"] = static_cast<double>(gelezen) / n;
  state.counters["zichtbare_rijen"] = static_cast<double>(zichtbaar) / n;
}

BENCHMARK(BM_HoofdvensterStartTotKlantenlijst)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
