// The country lists of the column grid's country dialog, filled from the
// country tables: all countries, "Nvt" alone, or the treaty countries.
#pragma once
#include <cstdint>
#include <vector>

#include "framework/core/LandRegel.h"

// Kind 1: "(geen)" and every country of the country table; 2: "Nvt" (filled
// with spaces to 18 characters) with the code "xxx"; 4: "(geen)" and the
// treaty countries; any other kind an empty list.
void VulLandenlijst(std::vector<TLandRegel>& lijst, uint8_t soort);
