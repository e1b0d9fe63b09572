/*
 * Resolves an almanac code to a title and data file, rebuilding the ini path at each call; an
 * empty text means nothing usable was found.
 */
#include "tools/core/AlmanakInstellingen.h"

#include "framework/core/SpecialeMappen.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"

std::string AlmanakIniPad() {
  std::string map = GeefSpecialeMap(platform::CSIDL_COMMON_APPDATA);
  return map.empty() ? std::string() : map + "/Tressoma/Tressoma.ini";
}

bool AlmanakIniBestaat() {
  std::string pad = AlmanakIniPad();
  return !pad.empty() && platform::BestaatBestand(pad);
}

// The outputs are cleared first, so a false result leaves no old values behind. A section without
// these keys still gives true, with empty texts.
bool LeesAlmanakInstellingen(const std::string& code, std::string& titel, std::string& dataBestand) {
  titel.clear();
  dataBestand.clear();
  std::string c = Trim(code);
  if (c.empty() || !AlmanakIniBestaat()) return false;
  platform::TIniFile ini(AlmanakIniPad());
  titel = ini.ReadString(c, "Titel", "");
  dataBestand = Trim(ini.ReadString(c, "Databestand", ""));
  return true;
}

std::string AlmanakDataBestand(const std::string& code) {
  std::string titel, data;
  if (!LeesAlmanakInstellingen(code, titel, data) || data.empty()) return {};
  return platform::BestaatBestand(data) ? data : std::string();
}
