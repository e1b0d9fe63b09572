// Help requests of the windows (core: files and processes, no window). The
// application's help file is one HTML page with an anchor per help keyword
// ("#" + keyword), per context number ("#context-" + number) and per page
// topic ("#" + page + "-" + anchor); a request opens it at that anchor in the
// desktop's browser. Without a help file a request opens nothing.
#pragma once
#include <string>
#include <vector>

namespace platform {

// The application's help file (empty: no help).
void ZetHelpBestand(const std::string& pad);
const std::string& HelpBestand();

// The address of the help file at the anchor: "file://" + the path + "#" + anchor.
std::string HelpAdres(const std::string& bestand, const std::string& anker);
// Each opens the help file at its anchor; false without a help file or when
// the browser could not be started.
bool ToonHelpPagina(const std::string& pagina, const std::string& anker);
bool HelpTrefwoord(const std::string& trefwoord);
bool HelpContext(int context);

namespace HelpTest {
// While on, the addresses are recorded instead of opened.
void Vang(bool aan);
const std::vector<std::string>& Gevraagd();
void Wis();
}  // namespace HelpTest

}  // namespace platform
