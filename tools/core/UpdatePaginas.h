// The texts and addresses of the update check and the e-mail alert: the two
// fixed RTF page texts with their "~nn" codes filled in, and the addresses
// of the pages on the product site with their query values URL-encoded.
#pragma once
#include <cstdint>
#include <string>

// The page text with every '~' and the two characters after it replaced:
// "~01" by the product name (on the e-mail alert page only), "~02" by
// "2022", any other code by nothing.
std::string LaadPaginaTekst(const std::string& rtf, const std::string& productNaam, bool emailPagina);

// The fixed RTF texts of the two pages (codes not yet filled in). `site` is
// the product site's address as shown to the user.
std::string EmailAlertRtf(const std::string& site);
std::string UpdateCheckRtf();

// The address without its scheme ("https://" or "http://").
std::string ZonderSchema(const std::string& adres);
// Every byte but the unreserved characters as %XX.
std::string UrlCodeer(const std::string& waarde);

std::string EmailAlertAdres(const std::string& website, int32_t prodID);
// `prodIDStr` replaces `prodID` when not empty; the module id is sent only
// when above 0.
std::string UpdateCheckAdres(const std::string& website, int32_t prodID, const std::string& prodIDStr,
                             const std::string& versie, int32_t moduleID);
