// TQebKop: the header record of a corporate-tax return file, after the
// application name and the version (absent in files of version 2003001 and
// lower).
#pragma once
#include <cstdint>

#include "import/solmer/QebReeks.h"
#include "platform/core/ShortString.h"

struct TQebKop {
  // 1 when a header was read, 0 when the file had none.
  uint8_t Aanwezig = 0;
  // 1 fiscal number, 2 company name, 3 team or file number, 7 description;
  // 4 to 6 not used by this system.
  TQebReeks<platform::ShortString<255>, 1, 7> Tekst;
  TQebReeks<int32_t, 1, 2> Getal;
  // 1 the moment of saving (days since 30 December 1899); 8 and 9 carry the
  // header values of the current-year set.
  TQebReeks<long double, 1, 9> Bedrag;
};
