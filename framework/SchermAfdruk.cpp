/*
 * Paints a form into a bitmap and, after the user confirms, prints it scaled to the page. A
 * missing default printer raises an exception, which the caller has to handle.
 */
#include "framework/SchermAfdruk.h"

#include "framework/core/StrTypes.h"
#include "platform/PrinterAfbeelding.h"

void AfdrukScherm(platform::TCustomForm* form) {
  if (!form || form->Width() <= 0 || form->Height() <= 0) return;
  platform::TBitmap beeld(form->Width(), form->Height());
  form->PaintTo(beeld.Canvas(), 0, 0);
  std::string printer = platform::PrinterNaam();
  if (printer.empty()) throw platform::Exception("Er is geen standaardprinter ingesteld");
  if (ToonMelding("Afdruk scherm naar " + printer + "?", platform::mtConfirmation, platform::mbOKCancel, 0) !=
      platform::mrOk)
    return;
  int paginaBreedte = 0, paginaHoogte = 0;
  platform::PrinterPaginaMaat(paginaBreedte, paginaHoogte);
  // 64 bits keep the products below from overflowing. A form of 800 by 600 on a page of 2000 by
  // 3000 prints at 2000 by 1500.
  long long b = form->Width(), h = form->Height();
  platform::TRect doel{};
  if (paginaBreedte < paginaHoogte)
    doel = platform::Rect(0, 0, paginaBreedte, static_cast<int>(paginaBreedte * h / b));
  else
    doel = platform::Rect(0, 0, static_cast<int>(paginaHoogte * b / h), paginaHoogte);
  platform::DrukAfbeeldingAf(beeld, doel);
}
