/*
 * Derives the next book year by date arithmetic; both results are filled only after the last
 * check.
 */
#include "store/tables/Boekjaar.h"

#include <algorithm>
#include <exception>

#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Foutmelding.h"
#include "store/tables/AangifteJaar.h"

bool ConverteerBoekjaar(const std::string& einde, std::string& begin, int maxBegin, std::string& nieuwEinde,
                        int maxEinde) {
  // Cleared before `einde` is read, so `einde` must be a different string from both outputs.
  begin.clear();
  nieuwEinde.clear();
  try {
    std::string eind = einde.substr(0, 8);
    if (eind.empty() || DatumVoor(std::string("3112") + JaarVA, eind)) return false;
    std::string b = VolgendeDag(eind);
    if (b.empty() || StrNaarInt(b.substr(0, 2)) != 1) return false;
    // An end of 31122021 gives 01012022 to 31122022.
    std::string e = VorigeDag(DatumPlusEenJaar(b, false));
    if (e.empty()) return false;
    // A negative maximum counts as 0.
    begin = b.substr(0, static_cast<size_t>(std::max(maxBegin, 0)));
    nieuwEinde = e.substr(0, static_cast<size_t>(std::max(maxEinde, 0)));
    return true;
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in ConverteerBoekjaar: ") + e.what());
    return false;
  }
}
