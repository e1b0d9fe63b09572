// Finding the installed almanacs: the link files "*.ktl" in the program
// folder, newer link files in the almanacs' own folders (named in the
// registry under "\Software\Tressoma\Zettrak"), and which almanac has a PDF.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "tools/core/KtlBestand.h"

// The almanacs by the lower-case link-file name without extension.
struct TAlmanak {
  std::string Naam;
  std::unique_ptr<TKTLInfo> Info;
};
using TAlmanakLijst = std::vector<TAlmanak>;

constexpr const char* TarvokRegisterSleutel = "\\Software\\Tressoma\\Zettrak";

// The program key of the link files' keyword columns: the program file's name
// up to its first '.', then up to its first digit, in lower case.
std::string ProgrammaSleutel(const std::string& programmaPad);
// The first run of digits in the text; empty when none.
std::string EersteCijfers(const std::string& tekst);

// Forgets the list and reads every "*.ktl" in the folder, in name order.
void ZoekLinkBestanden(const std::string& map, TAlmanakLijst& lijst);
// The almanac's installation folder from the registry: the default value of
// the subkey "NET_" + code, else of the subkey named by the code, else for the
// legacy family of the subkey of the legacy prefix and the code's digits. False
// without the key, without subkeys, or with an empty value.
bool InstallatieMap(const std::string& code, std::string& map);
// Reads code + ".ktl" of an almanac's installation folder instead of the link
// file in use when it is newer (a missing file in use counts as oldest).
void ZoekNieuwereLinkBestanden(TAlmanakLijst& lijst);
// The first almanac in list order whose PDF the reader has gets the PDF flag
// (and every almanac the reader). True when the registry key of the
// almanacs exists with subkeys.
bool ZoekLezers(TAlmanakLijst& lijst, IPdfLezer* lezer);
