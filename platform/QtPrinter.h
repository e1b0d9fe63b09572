// The platform's printer on Qt PrintSupport: the system's printers, and one
// more printer that writes PDF files through QPdfWriter in place of a PDF
// printer driver.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Installs the Qt printer as Printer() for the program's run.
void InstalleerQtPrinter();

// The system's printers as the Qt printer reads them at each Refresh: their
// names and the default's name.
struct TSysteemPrinters {
  std::vector<std::string> Namen;
  std::string Standaard;
};
// Where the Qt printer reads the system's printers (a test puts in a machine
// of its own); an empty function goes back to the system's list.
void ZetSysteemPrinterBron(std::function<TSysteemPrinters()> bron);

}  // namespace platform
