// The help topic of "Help bij dit scherm" by the current page (its component
// name, blanks as "_") and its page index.
#pragma once
#include <cstdint>
#include <string>

// "Overzichtslijsten" when no row of the table applies.
std::string HelpOnderwerpVoor(const std::string& paginaNaam, int32_t paginaIndex);
