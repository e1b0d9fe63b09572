/*
 * Keeps the one open output channel and the table of makers it is built from. OpenUitvoer looks up
 * UitvoerSoort, makes and opens the channel and fixes the usable page length; lines then reach the
 * channel through HuidigeUitvoer until SluitUitvoer closes and destroys it.
 */
#include "printing/UitvoerKanaal.h"

#include <algorithm>
#include <map>

#include "framework/core/Foutmelding.h"
#include "platform/core/Exceptions.h"
#include "printing/PrinterUitvoer.h"
#include "printing/RapportStatus.h"
#include "printing/RtfUitvoer.h"
#include "printing/SchermUitvoer.h"
#include "printing/TekstUitvoer.h"

bool Outputopen = false;
std::string UitvoerBestand;

namespace {

// The channels of the kinds.
std::map<int, TUitvoerMaker>& Makers() {
  static std::map<int, TUitvoerMaker> makers = {
      {uvScherm,
       []() -> std::unique_ptr<TUitvoerKanaal> {
         // Read when the output opens, so LijstModus must be set before OpenUitvoer.
         if (LijstModus) return std::make_unique<TSchermLijstUitvoer>();
         return std::make_unique<TCanvasUitvoer>(uvScherm);
       }},
      {uvPrinter, [] { return std::make_unique<TCanvasUitvoer>(uvPrinter); }},
      {uvPdf, [] { return std::make_unique<TCanvasUitvoer>(uvPdf); }},
      {uvTekst, [] { return std::make_unique<TTekstUitvoer>(false); }},
      {uvTekstMetStijl, [] { return std::make_unique<TTekstUitvoer>(true); }},
      {uvRtf, [] { return std::make_unique<TRtfUitvoer>(); }},
  };
  return makers;
}

std::unique_ptr<TUitvoerKanaal>& Kanaal() {
  static std::unique_ptr<TUitvoerKanaal> kanaal;
  return kanaal;
}

int MaxopPaginaWaarde = 0;

}  // namespace

TUitvoerMaker ZetUitvoerKanaal(int soort, TUitvoerMaker maker) {
  // An unknown kind gets an empty entry first, so the maker returned is then empty; OpenUitvoer
  // treats an empty maker as a failed open.
  TUitvoerMaker oud = std::move(Makers()[soort]);
  Makers()[soort] = std::move(maker);
  return oud;
}

bool OpenUitvoer() {
  AfdrukAfgebroken = false;
  Outputopen = true;
  Kanaal().reset();
  bool geopend = false;
  int reserve = 3;
  auto gevonden = Makers().find(UitvoerSoort);
  if (gevonden != Makers().end() && gevonden->second) {
    try {
      Kanaal() = gevonden->second();
      reserve = Kanaal()->PaginaReserve();
      geopend = Kanaal()->Open();
    } catch (const std::exception& e) {
      MeldFout(std::string("Fout in OpenUitvoer: ") + e.what());
      geopend = false;
    }
  }
  // Worked out after Open, because a channel may set RegelsPerPagina there. With 60 lines,
  // OnderMarge 2 and reserve 3 the result is 57; the second bound leaves at least one line below
  // the header.
  MaxopPaginaWaarde = std::max(RegelsPerPagina - std::max(OnderMarge, reserve), KopRegels + 1);
  if (!geopend) {
    // A failed open leaves nothing open behind.
    Kanaal().reset();
    Outputopen = false;
  }
  return geopend;
}

void SluitUitvoer() {
  Outputopen = false;
  // Moved out first, so no channel is current while it closes, and it is destroyed even if Sluit
  // raises.
  std::unique_ptr<TUitvoerKanaal> kanaal = std::move(Kanaal());
  if (kanaal) kanaal->Sluit();
}

int MaxopPagina() {
  if (!Outputopen) throw platform::Exception("MaxopPagina aangeroepen terwijl Outputopen false is");
  return MaxopPaginaWaarde;
}

int HuidigeRegel() { return Kanaal() ? Kanaal()->HuidigeRegel() : 1; }

void AfdrukAfbreken() {
  AfdrukAfgebroken = true;
  if (Kanaal()) Kanaal()->Afbreken();
}

TUitvoerKanaal* HuidigeUitvoer() { return Kanaal().get(); }

void UitvoerModuleStart() {
  Kanaal().reset();
  Outputopen = false;
  UitvoerBestand.clear();
  MaxopPaginaWaarde = 0;
}
