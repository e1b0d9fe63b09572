// Screen output (kind 0) as a line list: in list mode every line goes to
// SchermRegels and each page gets its entry in SchermPaginas. Page-preview
// mode draws on the preview's page image (TCanvasUitvoer); this channel
// refuses it.
#pragma once
#include "printing/UitvoerKanaal.h"

class TSchermLijstUitvoer : public TUitvoerKanaal {
 public:
  bool Open() override;
  void Sluit() override {}
  void StuurRegel(const std::string& regel) override;
  // In list mode the page is filled up with empty lines in SchermRegels.
  void EindePagina(int rest) override;
  bool EindePaginaBijEinde() const override { return true; }
};
