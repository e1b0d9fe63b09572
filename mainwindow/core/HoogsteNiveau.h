// The warning level a row of the navigation tree shows: its own level when it
// is 5 or more, else 0; a closed row with pages under it shows the highest of
// its pages' levels above 4 instead, a page that does not apply (10) left out.
#pragma once
#include <cstdint>
#include <vector>

// `kinderen` are the shown levels of the rows under it (by this same rule).
int32_t HoogsteNiveau(int32_t eigen, bool ingeklapt, const std::vector<int32_t>& kinderen);
