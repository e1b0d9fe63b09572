// The options of the run that the main window reads at start-up and the
// options dialog changes: the number of warning days before an extension
// date runs out ("AantWrschDagen") and whether the overviews select their
// first row after every change of screen ("WilEersteRij", "j" or "n").
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/ShortString.h"

inline constexpr const char* kSectieTalKeuzes = "TalKeuzes";

extern int32_t AantalWaarschuwDagen;
extern platform::ShortString<255> WilEersteRij;

// The text of "AantWrschDagen" as a number of days; a text that is no number
// gives 10 (and is logged).
int32_t LeesWaarschuwingsDagen(const std::string& tekst);

// The settings key "SplashScreen" of section "Quilor2022" in the Windows
// folder's "Tressoma.ini" (default -1); any value but 0 asks for the picture.
int32_t StartPlaatjeGewenst();
