/*
 * Sends a bitmap to the selected printer as a document of one page, and answers for the printer's
 * name and page size. Each function first asks one shared capture state; when that is on, the
 * printer is not touched and the page is only recorded.
 */
#include "platform/PrinterAfbeelding.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/Exceptions.h"
#include "platform/core/Printers.h"

namespace platform {
namespace {

struct Vangst {
  bool aan = false;
  std::string naam;
  int breedte = 0, hoogte = 0;
  std::vector<PrinterAfbeeldingTest::Pagina> paginas;
};
Vangst& Vanger() {
  static Vangst v;
  return v;
}

}  // namespace

std::string PrinterNaam() {
  if (Vanger().aan) return Vanger().naam;
  // A missing printer becomes an empty name here, while PrinterPaginaMaat lets the exception
  // through.
  try {
    return Printer().PrinterNaam();
  } catch (const Exception&) {
    return std::string();
  }
}

void PrinterPaginaMaat(int& breedte, int& hoogte) {
  if (Vanger().aan) {
    breedte = Vanger().breedte;
    hoogte = Vanger().hoogte;
    return;
  }
  TPrinterMaten maten = Printer().Maten();
  breedte = maten.PaginaBreedte;
  hoogte = maten.PaginaHoogte;
}

void DrukAfbeeldingAf(const TBitmap& beeld, const TRect& doel) {
  if (Vanger().aan) {
    Vanger().paginas.push_back({beeld.Width(), beeld.Height(), doel});
    return;
  }
  TAfdrukAfbeelding kopie;
  kopie.Breedte = beeld.Width();
  kopie.Hoogte = beeld.Height();
  // Pixels go row by row from the top, so (x, y) lands at y * Breedte + x. The max keeps a
  // negative height from turning into a huge unsigned size.
  kopie.Pixels.reserve(static_cast<std::size_t>(kopie.Breedte) * static_cast<std::size_t>(std::max(kopie.Hoogte, 0)));
  for (int y = 0; y < beeld.Height(); ++y)
    for (int x = 0; x < beeld.Width(); ++x) kopie.Pixels.push_back(static_cast<uint32_t>(beeld.Pixel(x, y)));
  TPrinter& printer = Printer();
  printer.BeginDoc();
  try {
    printer.Canvas().TekenAfbeelding(doel, kopie);
    printer.EndDoc();
  } catch (...) {
    // Ends the document that was begun before the error goes on to the caller.
    printer.Abort();
    throw;
  }
}

namespace PrinterAfbeeldingTest {
// Pages already recorded stay, also when capture is switched off; Wis clears them.
void Vang(bool aan, const std::string& naam, int breedte, int hoogte) {
  Vanger().aan = aan;
  Vanger().naam = naam;
  Vanger().breedte = breedte;
  Vanger().hoogte = hoogte;
}
const std::vector<Pagina>& Gevangen() { return Vanger().paginas; }
void Wis() { Vanger().paginas.clear(); }
}  // namespace PrinterAfbeeldingTest

}  // namespace platform
