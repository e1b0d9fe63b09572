// The software identification that every message carries: the developer's
// number at the tax authority, the package name and, for the VA messages, the
// supplier code. The version text is the program's and comes with the message.
#pragma once
#include <string_view>

inline constexpr std::string_view SoftwareOntwikkelaarNummer = "SWO00731";
inline constexpr std::string_view SoftwarePakketNaam = "Pellion TAL Programma 2022";
inline constexpr std::string_view SoftwareLeverancierCode = "ZIDE";
