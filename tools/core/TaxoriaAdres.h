// The online address of an almanac topic on the maker's reference site:
// "http://" + host + "/content/tarvokken/" + section + "/" + edition + "/" +
// document reference + ".aspx". The host is the setting "Host" of section
// "Tarvok" in the program settings.
#pragma once
#include <string>

#include "tools/core/KtlBestand.h"

constexpr const char* StandaardTaxoriaHost = "www.pellion.nl";

// The reference site's host: the setting, else the default.
std::string TaxoriaHost();
// The section of the site for an almanac code: the code without its last 4
// characters, in lower case, through the table of the maker's almanacs.
// Raises platform::Exception "TKTLInfo.ExecuteTaxoria(): Fout in tarvok link 1"
// for a code shorter than 6 characters, "... link 2" for an empty section.
std::string TaxoriaSectie(const std::string& code);
std::string TaxoriaAdres(const TKTLInfo& info, const TKtlRecord& record);
