/*
 * Keeps one process-wide pointer to the installed printer and selects printers by name on top of
 * the virtual list and index calls. ZetPrinter must have installed an object before Printer is
 * called.
 */
#include "platform/core/Printers.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/core/Exceptions.h"

namespace platform {

namespace {
// Returns a reference to the pointer itself, so that ZetPrinter can replace it.
TPrinter*& Geinstalleerd() {
  static TPrinter* printer = nullptr;
  return printer;
}
}  // namespace

TPrinter& Printer() {
  if (!Geinstalleerd()) throw EPrinter("Er is geen printer beschikbaar");
  return *Geinstalleerd();
}

TPrinter* ZetPrinter(TPrinter* printer) { return std::exchange(Geinstalleerd(), printer); }

std::string TPrinter::PrinterNaam() {
  int i = PrinterIndex();
  std::vector<std::string> lijst = Printers();
  if (i < 0 || i >= static_cast<int>(lijst.size())) throw EPrinter("Er is geen printer gekozen");
  return lijst[static_cast<size_t>(i)];
}

bool TPrinter::KiesPrinter(const std::string& naam) {
  std::vector<std::string> lijst = Printers();
  for (size_t i = 0; i < lijst.size(); ++i) {
    const std::string& n = lijst[i];
    if (n.size() == naam.size() &&
        std::equal(n.begin(), n.end(), naam.begin(), [](char a, char b) {
          // The casts matter: std::tolower is undefined for negative char values.
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        })) {
      // The position in Printers() serves as the index; the first match wins.
      SetPrinterIndex(static_cast<int>(i));
      return true;
    }
  }
  return false;
}

}  // namespace platform
