/*
 * Gives screen output a picture to draw on and reports the page size to the preview window.
 */
#include "printing/ui/PaginaBeeld.h"

#include "platform/CanvasAfdruk.h"
#include "platform/Messages.h"

void TPaginaBeeld::Plaats(int links, int boven, int breedte, int hoogte) {
  beeld_.SetBounds(links, boven, breedte, hoogte);
  beeld_.Picture().SetSize(breedte, hoogte);
  // Replaces the canvas made for the earlier size; Canvas() makes one itself only when none exists
  // yet.
  canvas_ = platform::MaakAfdrukCanvas(beeld_.Picture().Canvas());
}

platform::TAfdrukCanvas& TPaginaBeeld::Canvas() {
  if (!canvas_) canvas_ = platform::MaakAfdrukCanvas(beeld_.Picture().Canvas());
  return *canvas_;
}

void TPaginaBeeld::StuurMaat(uintptr_t venster, intptr_t breedte, intptr_t hoogte) {
  platform::SendMessage(venster, SchermMaatBericht, static_cast<platform::WPARAM>(breedte), hoogte);
}
