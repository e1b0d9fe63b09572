// RTF output (kind 4): the report's lines go through the RTF writer to the
// output file or into the writer's current in-memory document. The page
// header goes once into the document's header group.
#pragma once
#include <string>

#include "platform/core/Files.h"
#include "printing/UitvoerKanaal.h"

class TRtfUitvoer : public TUitvoerKanaal {
 public:
  int PaginaReserve() const override { return 8; }
  // With file output: plain-text layout off and UitvoerBestand created (asked
  // first when it exists). Then the page is measured.
  bool Open() override;
  void Sluit() override;
  bool BeginDocument() override;
  // The header group and the end of the document.
  void EindeDocument() override;
  void StuurRegel(const std::string& regel) override;
  void EindePagina(int rest) override;
  bool KopInDocumentKop() const override { return true; }

 private:
  platform::TTijdelijkeStroom bestand_;
};
