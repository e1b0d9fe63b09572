// Help requests of the windows: a page of the help file, a help keyword, a
// help context number. There is no viewer of the original's compiled help
// files on Linux: a page request opens the help file itself with the desktop's
// opener; keyword and context requests name no file and open nothing. Tests
// catch the requests instead.
#pragma once
#include <string>
#include <vector>

namespace platform {

// A page of a help file: "file::/page.htm#anchor".
void ToonHelpPagina(const std::string& adres);
void HelpTrefwoord(const std::string& trefwoord);
void HelpContext(int context);

namespace HelpTest {
// While on, the requests are recorded ("pagina " + address, "trefwoord " +
// keyword, "context " + number) and nothing is opened.
void Vang(bool aan);
const std::vector<std::string>& Gevraagd();
void Wis();
}  // namespace HelpTest

}  // namespace platform
