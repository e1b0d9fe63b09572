/*
 * Passes report lines to the shared WinRtf writer, which targets either this channel's file stream
 * or a document in memory. Open must come before BeginDocument, since that hands the opened stream
 * to the writer.
 */
#include "printing/RtfUitvoer.h"

#include <cerrno>

#include "framework/core/Foutmelding.h"
#include "platform/core/Files.h"
#include "printing/PrinterUitvoer.h"
#include "printing/RapportStatus.h"
#include "printing/TekstUitvoer.h"
#include "printing/WinRtf.h"

namespace {
const std::string Omschrijving = "editor bestand";
}  // namespace

bool TRtfUitvoer::Open() {
  if (WinRtf.NaarBestand()) {
    TekstModus = false;
    TotaalTeken = '~';
    if (!OpenTekstBestand(Omschrijving, bestand_)) return false;
  }
  PasUitvoerAan();
  return true;
}

bool TRtfUitvoer::BeginDocument() {
  try {
    // A null stream selects the document in memory.
    return WinRtf.OpenDocument(WinRtf.NaarBestand() ? &bestand_ : nullptr);
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout bij het beginnen van het RTF-document:\r\n") + e.what());
    return false;
  }
}

void TRtfUitvoer::StuurRegel(const std::string& regel) { WinRtf.SchrijfRapportRegel(regel); }

void TRtfUitvoer::EindePagina(int) {
  if (AfdrukAfgebroken) return;
  WinRtf.NieuwePagina();
}

void TRtfUitvoer::EindeDocument() {
  if (AfdrukAfgebroken) return;
  // KopArray is written once here, not on each page.
  WinRtf.SchrijfPaginaKop(KopArray.data(), KopRegels, BovenMarge);
  WinRtf.SluitDocument();
}

void TRtfUitvoer::Sluit() {
  // The writer lets go first, then the stream it wrote to is closed.
  WinRtf.SluitBestand();
  SluitTekstBestand(Omschrijving, bestand_, false);
}
