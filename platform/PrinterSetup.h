// The printer-setup dialog of the original platform: the installed printers
// in a list with the selected one chosen; OK selects the chosen printer.
#pragma once
#include "platform/core/Printers.h"

namespace platform {

// Modal (its form is named "PrinterSetup", the list "Printer"). True on OK.
bool PrinterSetupDialoog(TPrinter& printer);

}  // namespace platform
