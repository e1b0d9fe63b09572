// The main window's font size for a plain form of the platform.
#pragma once
#include "platform/Forms.h"

// A form laid out at font size 9 scaled to the main window's font size: its
// size, its font and its controls, as the program's dialogs are on loading
// (TKorDlgForm). Without a main window nothing changes.
void SchaalNaarHoofdForm(platform::TCustomForm& form);
