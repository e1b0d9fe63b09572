// Where the print settings are kept: the print-settings folder and the file
// name, set by the main window's SetOpslagPrinter before the settings are read.
#pragma once
#include <string>

extern std::string AfdrukMap;      // the folder; empty until set
extern std::string AfdrukBestand;  // "printer.prs" until set
