/*
 * Keeps the folder settings as process-wide variables and joins the folder and the fixed name into
 * the client file's path; an empty folder gives the bare file name.
 */
#include "store/clientfile/UitstelMappen.h"

platform::ShortString<255> UitstelMap;
platform::ShortString<255> UitstelMapVorigJaar;
platform::ShortString<255> IndexMap;
platform::ShortString<1> UitstelStation;
int32_t UitstelDatumKeuze = 0;
uint8_t StopVerwerking = 0;

std::string UitstelBestandsnaam() {
  std::string map = UitstelMap.Str();
  if (!map.empty() && map.back() != '/') map += '/';
  return map + UitstelBestandNaam;
}

void WisMapInstellingen() {
  UitstelMap = "";
  UitstelMapVorigJaar = "";
  UitstelStation = "";
}
