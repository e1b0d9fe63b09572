// Screen output (kind 0) as a line list: in list mode every line goes to
// SchermRegels and each page gets its entry in SchermPaginas. While a preview's
// page image is set, the lines sent to the output (the preview drawing a page
// of the list) are drawn on it. Page-preview mode draws on the page image
// (TCanvasUitvoer); this channel refuses it.
#pragma once
#include <memory>

#include "printing/PrinterUitvoer.h"
#include "printing/UitvoerKanaal.h"

class TSchermLijstUitvoer : public TUitvoerKanaal {
 public:
  bool Open() override;
  void Sluit() override;
  void StuurRegel(const std::string& regel) override;
  // In list mode the page is filled up with empty lines in SchermRegels.
  void EindePagina(int rest) override;
  bool EindePaginaBijEinde() const override { return true; }

 private:
  // The page image's output; none without a preview.
  std::unique_ptr<TCanvasUitvoer> beeld_;
};
