/*
 * Supplies the texts and web addresses of the e-mail alert and update check pages. The RTF texts
 * are templates in which LaadPaginaTekst fills markers of a '~' and two characters. The address
 * functions join the site, a shared page path and query parameters, encoding the values but not
 * the separators. Everything works on arguments and constants alone, so the functions can be
 * called in any order.
 */
#include "tools/core/UpdatePaginas.h"

namespace {

// The site without a closing '/', so that the page's path starts with one.
std::string Basis(const std::string& website) {
  // Several closing slashes all go, and a site of only slashes becomes empty.
  std::string basis = website;
  while (!basis.empty() && basis.back() == '/') basis.pop_back();
  return basis;
}

// Ends inside the doc parameter: the caller adds the page's name first and then further
// parameters, each with '&'.
const char* const kServicePagina = "/Default.asp?pagetype=service&doc=/service/";

}  // namespace

std::string LaadPaginaTekst(const std::string& rtf, const std::string& productNaam, bool emailPagina) {
  std::string uit;
  // A starting size only; a product name longer than its marker makes the text grow.
  uit.reserve(rtf.size());
  for (size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] != '~') {
      uit += rtf[i];
      continue;
    }
    // At the end of the text substr returns what is left, possibly nothing, so a closing '~' is no
    // error.
    const std::string code = rtf.substr(i + 1, 2);
    // With product "Abc", "over ~01?" becomes "over Abc?". On another page the marker disappears
    // without a replacement, as does one with an unknown code. The name goes in unescaped, so a
    // backslash or brace in it would act as RTF.
    if (code == "01" && emailPagina) uit += productNaam;
    else if (code == "02") uit += "2022";
    // Steps over the two code characters; the loop's own increment steps over the '~'.
    i += 2;
  }
  return uit;
}

// The result still holds the markers ~01 and ~02 and is meant to pass through LaadPaginaTekst with
// emailPagina true, or the product name drops out. The site goes in as it is, so a '~' in it would
// then be read as a marker too.
std::string EmailAlertRtf(const std::string& site) {
  return std::string(
             "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman"
             "\\fcharset0 Times New Roman;}}"
             "\\viewkind4\\uc1\\pard\\sb100\\sa100\\cf0\\f0\\fs20 Wilt u via e-mail op de hoogte worden gehouden van "
             "nieuws over ~01?"
             " Maak dan gebruik van onze gratis e-mail alertservice. Als er een update verschijnt of als er ander nieuws "
             "is over ~01,"
             " ontvangt u daarover bericht via e-mail. Het enige wat u hiervoor hoeft te doen is u aanmelden op onze "
             "site. U hoeft alleen uw e-mailadres in te vullen.\\f1\\fs24\\par"
             "\\f0\\fs20 Deze service is beschikbaar voor gebruikers van ~01 en eindigt in beginsel op 31-12-~02.\\f1"
             "\\fs24\\par"
             "\\f0\\fs20 Het door u opgegeven e-mailadres zal uitsluitend worden gebruikt voor het toezenden van "
             "e-mailberichten in het kader van de e-mail alertservice.\\f1\\fs24\\par"
             "\\f0\\fs20 Klik op de knop \\lquote E-mail alertservice\\rquote  om u aan te melden. Uw webbrowser zal "
             "automatisch"
             " opstarten en, na het totstandkomen van de verbinding, de aanmeldpagina tonen. Nadat u uw e-mailadres "
             "heeft"
             " ingevuld en verstuurd, verschijnt op het beeldscherm een bericht of uw aanmelding is geslaagd.\\f1\\fs24"
             "\\par"
             "\\f0\\fs20 Als u (na aanmelding) niet langer gebruik wilt maken van deze service, kunt u zich via onze "
             "site afmelden"
             " (klik daartoe ook op de knop \\lquote E-mail alertservice\\rquote ). Er verschijnt dan eveneens een "
             "bericht of uw afmelding is gelukt."
             " In geval van een wijziging van uw e-mailadres meldt u het oude e-mailadres af en meldt u het nieuwe "
             "e-mailadres aan.\\f1\\fs24\\par"
             "\\f0\\fs20 Wilt u geen gebruikmaken van deze service, maar wel op de hoogte blijven van eventuele updates "
             "en ander"
             " nieuws? Dan kunt u het beste regelmatig onze site (") +
         site +
         ") bezoeken. Bij het onderdeel Service vindt u al onze online productondersteuning (eventuele updates, "
         "nieuws, veel gestelde vragen, enz.).\\f1\\fs24\\par"
         "\\pard\\cf0\\f0\\fs20\\par}";
}

// Holds no markers, so LaadPaginaTekst would return it unchanged. Font f2 is declared just for the
// bullets, written as \'b7 in Symbol; each item then switches back to f0 for its text.
std::string UpdateCheckRtf() {
  return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman"
         "\\fcharset0 Times New Roman;}{\\f2\\ftech\\fcharset0 Symbol;}}"
         "\\viewkind4\\uc1\\pard\\sb100\\sa100\\f0\\fs20 Om snel te achterhalen of er een nieuwe update van dit "
         "programma"
         " beschikbaar is, kunt u gebruikmaken van de online updatecheck. Als u op de knop Online updatecheck klikt,"
         " zal uw browser opstarten. Na het totstandkomen van de verbinding wordt gecontroleerd of de versie die u "
         "heeft"
         " overeenkomt met de versie die op onze website staat (daar staat altijd de nieuwste versie). De volgende "
         "situaties zijn mogelijk:\\f1\\fs24\\par"
         "\\f2\\fs20\\'b7\\f1\\fs18  \\f0\\fs20 Als er een nieuwere versie is, zal dat worden gemeld. U kunt de "
         "update vervolgens downloaden en installeren.\\f1\\fs24\\par"
         "\\f2\\fs20\\'b7\\f1\\fs18  \\f0\\fs20 U blijkt over de nieuwste versie te beschikken. U hoeft dan verder "
         "niets te doen.\\f1\\fs24\\par"
         "\\pard\\f0\\fs20\\par}";
}

std::string ZonderSchema(const std::string& adres) {
  // Neither scheme is the start of the other, so their order does not matter. At most one is
  // removed, and an address without a scheme comes back unchanged.
  for (const char* schema : {"https://", "http://"}) {
    const std::string s = schema;
    if (adres.size() >= s.size()) {
      bool gelijk = true;
      for (size_t i = 0; i < s.size() && gelijk; ++i)
        gelijk = (adres[i] | 0x20) == s[i] || adres[i] == s[i];
      if (gelijk) return adres.substr(s.size());
    }
  }
  return adres;
}

std::string UrlCodeer(const std::string& waarde) {
  static const char* const hex = "0123456789ABCDEF";
  std::string uit;
  // Unsigned, because a byte from 0x80 up could otherwise be negative and make c >> 4 index before
  // the table.
  for (unsigned char c : waarde) {
    // These are the unreserved characters of a URL. Explicit ranges instead of isalnum keep the
    // locale out of it.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      uit += static_cast<char>(c);
    } else {
      uit += '%';
      // The high four bits, then the low four: a space (0x20) becomes "%20". Text in UTF-8 is
      // encoded byte by byte, so one accented letter gives two groups.
      uit += hex[c >> 4];
      uit += hex[c & 15];
    }
  }
  return uit;
}

std::string EmailAlertAdres(const std::string& website, int32_t prodID) {
  // Site "x/" and product 12 give an address that starts with "x/Default.asp" and ends in
  // "EmailAlert.asp&ProdID=12".
  return Basis(website) + kServicePagina + "EmailAlert.asp&ProdID=" + UrlCodeer(std::to_string(prodID));
}

std::string UpdateCheckAdres(const std::string& website, int32_t prodID, const std::string& prodIDStr,
                             const std::string& versie, int32_t moduleID) {
  // A product id given as text takes precedence over the number. Both texts are encoded, since an
  // '&' inside one would otherwise start a new parameter.
  std::string adres = Basis(website) + kServicePagina + "SoftwareUpdate.asp&ProdID=" +
                      UrlCodeer(prodIDStr.empty() ? std::to_string(prodID) : prodIDStr) + "&Versie=" +
                      UrlCodeer(versie);
  // A module id of 0 or less means no module, and the parameter is left out.
  if (moduleID > 0) adres += "&ModuleID=" + UrlCodeer(std::to_string(moduleID));
  return adres;
}
