/*
 * Turns an almanac code into a section of the site and joins it with host, edition and document
 * reference into an address. The parts are put in as they are, without encoding.
 */
#include "tools/core/TaxoriaAdres.h"

#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/StrTypes.h"
#include "framework/core/TressomaIni.h"
#include "platform/core/Exceptions.h"

namespace {

// The maker's almanacs: code prefix and section of the reference site.
struct TSectie {
  const char* prefix;
  const char* sectie;
};
// Prefixes are compared whole and in lower case, so entries must be lower case, and "tse" does not
// catch "tsev".
constexpr TSectie kSecties[] = {
    {"tb", "belasting"},     {"tib", "ib"}, {"tlh", "loonheffing"}, {"tse", "schenkenerven"},
    {"tsev", "schenkenerven"}, {"tsv", "sv"}, {"tpn", "pensioen"},
};

}  // namespace

std::string TaxoriaHost() {
  std::string host;
  if (HoofdvensterHaken().IniBestand)
    if (TTressomaINI* ini = HoofdvensterHaken().IniBestand()) host = Trim(ini->ReadString("Tarvok", "Host", ""));
  return host.empty() ? StandaardTaxoriaHost : host;
}

std::string TaxoriaSectie(const std::string& code) {
  // Keeps the subtraction below from wrapping and leaves a prefix of at least 2 characters:
  // "TIB2014" gives "tib", then "ib".
  if (code.size() < 6) throw platform::Exception("TKTLInfo.ExecuteTaxoria(): Fout in tarvok link 1");
  std::string prefix = KleineLetters(code.substr(0, code.size() - 4));
  // A prefix outside the table serves as the section itself.
  std::string sectie = prefix;
  for (const auto& s : kSecties)
    if (prefix == s.prefix) sectie = s.sectie;
  if (Trim(sectie).empty()) throw platform::Exception("TKTLInfo.ExecuteTaxoria(): Fout in tarvok link 2");
  return sectie;
}

std::string TaxoriaAdres(const TKTLInfo& info, const TKtlRecord& record) {
  std::string sectie = TaxoriaSectie(info.Code);
  return "http://" + TaxoriaHost() + "/content/tarvokken/" + sectie + "/" + info.Editie + "/" +
         record.DocumentVerwijzing() + ".aspx";
}
