// One page with a picture on the selected printer (platform::Printer()): the
// printer's name, its page size, and printing a picture into a rectangle of
// one page. Tests catch the page instead of printing it.
#pragma once
#include <string>
#include <vector>

#include "platform/Graphics.h"

namespace platform {

// The selected printer's name; "" when there is none.
std::string PrinterNaam();
// The printable area of the selected printer's page, in printer pixels.
// Raises platform::Exception when there is no printer.
void PrinterPaginaMaat(int& breedte, int& hoogte);
// Prints one page with the picture stretched into `doel` (printer pixels from
// the page's top left corner). Raises platform::Exception when printing fails.
void DrukAfbeeldingAf(const TBitmap& beeld, const TRect& doel);

namespace PrinterAfbeeldingTest {
struct Pagina {
  int beeldBreedte = 0;
  int beeldHoogte = 0;
  TRect doel;
};
// While on, the printer is a stand-in with this name and page size,
// and printed pages are recorded.
void Vang(bool aan, const std::string& naam = "Testprinter", int breedte = 4800, int hoogte = 6600);
const std::vector<Pagina>& Gevangen();
void Wis();
}  // namespace PrinterAfbeeldingTest

}  // namespace platform
