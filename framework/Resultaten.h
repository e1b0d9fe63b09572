// The results window: a list of text lines under a title, shown modally with
// print and copy. The window registers itself here; the routines that produce
// results only build their lines and hand them over.
#pragma once
#include <functional>
#include <string>

#include "platform/StringList.h"

using TResultatenVenster = std::function<void(const platform::TStringList& regels, const std::string& titel)>;
// Registers (or, with an empty function, removes) the window that shows results.
void RegistreerResultatenVenster(TResultatenVenster venster);
// Shows the lines in the registered window; nothing is shown without one.
void ToonResultaten(const platform::TStringList& regels, const std::string& titel);
