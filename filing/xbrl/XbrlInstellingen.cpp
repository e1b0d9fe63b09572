/*
 * Keeps one settings object, created at first use, and fills it from the settings file. The
 * fallbacks come from a fresh struct, so reading again brings back the published value for a
 * missing key.
 */
#include "filing/xbrl/XbrlInstellingen.h"

#include "platform/core/IniFile.h"

TXbrlInstellingen& XbrlInstellingen() {
  static TXbrlInstellingen instellingen;
  return instellingen;
}

void LeesXbrlInstellingen(platform::TIniFile& ini) {
  const TXbrlInstellingen standaard;
  auto lees = [&ini](const char* sleutel, const std::string& waarde) {
    std::string s = ini.ReadString("Xbrl", sleutel, "");
    while (!s.empty() && (s.back() == '/' || s.back() == ' ')) s.pop_back();
    return s.empty() ? waarde : s;
  };
  TXbrlInstellingen& x = XbrlInstellingen();
  x.TaxonomieBasis = lees("TaxonomieBasis", standaard.TaxonomieBasis);
  std::string host = lees("SchemeHost", standaard.SchemeHost);
  for (const char* voor : {"http://", "https://"})
    if (host.rfind(voor, 0) == 0) host = host.substr(std::string(voor).size());
  x.SchemeHost = host.empty() ? standaard.SchemeHost : host;
}
