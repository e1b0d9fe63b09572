// The constants of this edition of the program.
#pragma once
#include <string>

// The return year of this edition, as a text.
inline const std::string AangifteJaarTekst = "2021";
// The edition year, which names the default data folder.
inline const std::string EditieJaarTekst = "2022";
// The application name of this program: it names the help file, the default
// data folder's document and the print-settings file.
inline const std::string ToepassingsNaam = "Quilor2022";
// The name under which one copy of this edition runs per user.
inline const std::string EnkeleInstantieNaam = "Quilor2022";
