// The options of the run that the main window reads at start-up and the
// options dialog changes: the number of warning days before an extension
// date runs out ("AantWrschDagen") and whether the overviews select their
// first row after every change of screen ("WilEersteRij", "j" or "n").
#pragma once
#include <cstdint>

#include "platform/core/ShortString.h"

inline constexpr const char* kSectieTalKeuzes = "TalKeuzes";

extern int32_t AantalWaarschuwDagen;
extern platform::ShortString<255> WilEersteRij;
