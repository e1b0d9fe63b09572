// The colours of a row of the client list: its font by the client's type
// letter, its background by the selection.
#pragma once
#include <string>

#include "platform/Graphics.h"

// The font colour of a row by its type letter; false for a letter that sets
// none (the canvas keeps its colour).
bool KlantLijstFontKleur(const std::string& klantSoort, platform::TColor& kleur);
platform::TColor KlantLijstAchtergrond(bool geselecteerd);
