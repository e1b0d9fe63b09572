// The platform's printer on Qt PrintSupport: the system's printers, and one
// more printer that writes PDF files through QPdfWriter in place of a PDF
// printer driver.
#pragma once

namespace platform {

// Installs the Qt printer as Printer() for the program's run.
void InstalleerQtPrinter();

}  // namespace platform
