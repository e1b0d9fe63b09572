// The page image of a preview window: a picture control that screen output
// in page-preview mode draws on, and the window that gets the page's size.
#pragma once
#include <memory>

#include "platform/ExtCtrls.h"
#include "printing/PrinterUitvoer.h"

class TPaginaBeeld : public TSchermBeeld {
 public:
  // The control stays the caller's and must outlive this object.
  explicit TPaginaBeeld(platform::TImage& beeld) : beeld_(beeld) {}
  void Plaats(int links, int boven, int breedte, int hoogte) override;
  platform::TAfdrukCanvas& Canvas() override;
  // Sends message 1446 (SchermMaatBericht) to the window.
  void StuurMaat(uintptr_t venster, intptr_t breedte, intptr_t hoogte) override;
  void Klaar() override { beeld_.PictureGewijzigd(); }

 private:
  platform::TImage& beeld_;
  std::unique_ptr<platform::TAfdrukCanvas> canvas_;
};
