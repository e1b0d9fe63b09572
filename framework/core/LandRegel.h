// One entry of a country list: the name shown and the code returned. The
// store fills these lists from its country tables; the country dialog of the
// column grid shows them.
#pragma once
#include <string>

struct TLandRegel {
  std::string Naam;
  std::string Code;
};
