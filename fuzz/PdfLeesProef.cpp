/*
 * Unscrambles the bytes from a file into memory and drives the PDF viewer over the result:
 * loading, outline, search and page change.
 */
#include <string>

#include "fuzz/BestandsProeven.h"
#include "fuzz/ProefMap.h"
#include "platform/PdfViewer.h"
#include "tools/core/KorScrambler.h"

TPdfLeesProef LeesPdfLeesProef(const uint8_t* data, size_t grootte) {
  TPdfLeesProef proef;
  const std::string pad = ProefMap("pdflees") + "proef.dat";
  SchrijfProefBestand(pad, data, grootte);
  TKorScrambler scrambler;
  platform::TMemoryStream stroom;
  proef.gelezen = scrambler.LeesInStream(pad, stroom);
  if (!proef.gelezen) return proef;
  auto* viewer = platform::Create<platform::TPdfViewer>(nullptr);
  proef.geladen = viewer->LaadUitStream(stroom);
  proef.paginas = viewer->PageCount();
  proef.overzicht = static_cast<int>(viewer->Outline().size());
  // Stops before item 50, so a huge outline cannot hold up the run.
  for (int i = 1; i < proef.overzicht && i < 50; ++i) viewer->GoToOutlineItem(i);
  viewer->FindText("a");
  viewer->FindNext();
  viewer->SetCurrentPage(proef.paginas);
  // Made without an owner, so nothing else frees the viewer.
  viewer->Free();
  return proef;
}
