// Printing a list of lines on the default printer.
#pragma once
#include "platform/core/StringList.h"

// Prints the lines on the default printer in Courier New 8 points; a line with
// "~~~" starts a new page. Reports an error itself and returns false.
bool PrintStrings(const platform::TStringList& regels);
