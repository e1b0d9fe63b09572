// The position of a window in a settings section ("WindowsState", "Breedte",
// "Hoogte", "PosX", "PosY"): written when it closes, read back when it opens,
// kept on the screen.
#pragma once
#include <string>

#include "platform/Forms.h"
#include "platform/core/IniFile.h"

// A normal or minimised window writes its bounds and "Normaal"; a maximised
// one only "Maximaal". A settings file that cannot be written gives one error
// message; nothing is raised.
void SchrijfVensterPositie(platform::TCustomForm& form, platform::TIniFile& ini, const std::string& sectie);
// Only for a window in its normal state: the stored bounds, at most the
// screen, at least 30 x 30, moved onto the screen; "Maximaal" maximises it.
void LeesVensterPositie(platform::TCustomForm& form, platform::TIniFile& ini, const std::string& sectie);
