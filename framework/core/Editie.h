// The constants of this edition of the program.
#pragma once
#include <string>

// The return year of this edition, as a text.
inline const std::string AangifteJaarTekst = "2021";
