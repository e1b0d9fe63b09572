// The results window: a list of text lines under a title, shown modally with
// print and copy. The window is the framework's hook ResultatenVenster; the
// routines that produce results only build their lines and hand them over.
#pragma once
#include <string>

#include "platform/core/StringList.h"

// Shows the lines in the hooked window; nothing is shown without one.
void ToonResultaten(const platform::TStringList& regels, const std::string& titel);
