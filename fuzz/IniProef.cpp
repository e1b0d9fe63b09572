/*
 * Writes the bytes as a settings file and walks its sections and keys, running the typed reads on
 * each key found.
 */
#include <string>

#include "fuzz/BestandsProeven.h"
#include "fuzz/ProefMap.h"
#include "platform/core/IniFile.h"
#include "platform/core/StringList.h"

TIniProef LeesIniProef(const uint8_t* data, size_t grootte) {
  TIniProef proef;
  const std::string pad = ProefMap("ini") + "PROEF.INI";
  SchrijfProefBestand(pad, data, grootte);
  platform::TIniFile ini(pad);
  platform::TStringList secties;
  ini.ReadSections(secties);
  for (int s = 0; s < secties.Count(); ++s) {
    ++proef.secties;
    platform::TStringList sleutels;
    ini.ReadSection(secties[s], sleutels);
    for (int k = 0; k < sleutels.Count(); ++k) {
      ++proef.sleutels;
      ini.ReadString(secties[s], sleutels[k], "");
      // A value that is no integer gives the default back, so one default cannot tell it from a
      // real -1. With two, the text "-1" fails the first test but gives -1 instead of -2 in the
      // second, and is counted.
      if (ini.ReadInteger(secties[s], sleutels[k], -1) != -1 || ini.ReadInteger(secties[s], sleutels[k], -2) != -2)
        ++proef.getallen;
      ini.ReadBool(secties[s], sleutels[k], false);
      ini.ValueExists(secties[s], sleutels[k]);
    }
    ini.SectionExists(secties[s]);
  }
  return proef;
}
