/*
 * Fills a country list with rows of name and code, clearing it first so that an unknown kind
 * leaves it empty.
 */
#include "store/tables/LandenLijst.h"

#include <string>

#include "framework/core/StrTypes.h"
#include "store/tables/LandenTabel.h"
#include "store/tables/Landcodes.h"

void VulLandenlijst(std::vector<TLandRegel>& lijst, uint8_t soort) {
  lijst.clear();
  switch (soort) {
    case 1:
      lijst.push_back({"(geen)", ""});
      for (const TLand& land : LandenTabel) lijst.push_back({std::string(land.Naam), std::string(land.Code)});
      return;
    case 2:
      for (const TLand& land : NvtLandTabel) lijst.push_back({VulRechts(std::string(land.Naam), ' ', 18), std::string(land.Code)});
      return;
    case 4:
      lijst.push_back({"(geen)", ""});
      for (std::string_view code : VerdragsTarievenTabel) {
        std::string naam;
        // The treaty table holds codes only, so each name comes from the country table; ABW gives
        // the row Aruba.
        LandNaamBijCode(std::string(code), naam);
        lijst.push_back({naam, std::string(code)});
      }
      return;
    default: return;
  }
}
