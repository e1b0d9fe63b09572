/*
 * Turns each help request into an anchor and hands it to Open, which joins it to the file set by
 * ZetHelpBestand and then records the address or starts a program with it.
 */
#include "platform/Help.h"

#include <QUrl>
#include "platform/core/Processes.h"
#include "platform/core/QtEdge.h"
#include "platform/core/Shell.h"

namespace platform {
namespace {

struct Vangst {
  bool aan = false;
  std::vector<std::string> gevraagd;
};
Vangst& Vanger() {
  static Vangst v;
  return v;
}

std::string& Bestand() {
  static std::string b;
  return b;
}

// The browser that opens the help file's type; else the desktop's opener,
// given the address.
bool Open(const std::string& anker) {
  // Tested before the recording, so a test also needs a help file set to see any address.
  if (Bestand().empty()) return false;
  std::string adres = HelpAdres(Bestand(), anker);
  if (Vanger().aan) {
    Vanger().gevraagd.push_back(adres);
    return true;
  }
  std::string browser;
  // The program is looked up by the file, but started with the address, which carries the anchor.
  // If it does not start, the opener below gets its turn.
  if (ZoekBijbehorendProgramma(Bestand(), browser) == SE_OK) {
    TProcesInfo info;
    int fout = 0;
    if (StartProces(browser, {adres}, info, fout)) return true;
  }
  return OpenMetOpener(adres, false) == 0;
}

}  // namespace

void ZetHelpBestand(const std::string& pad) { Bestand() = pad; }
const std::string& HelpBestand() { return Bestand(); }

std::string HelpAdres(const std::string& bestand, const std::string& anker) {
  QUrl url = QUrl::fromLocalFile(QStr(bestand));
  url.setFragment(QStr(anker));
  return StdStr(url.toString(QUrl::FullyEncoded));
}

bool ToonHelpPagina(const std::string& pagina, const std::string& anker) {
  return Open(anker.empty() ? pagina : pagina + "-" + anker);
}

bool HelpTrefwoord(const std::string& trefwoord) { return Open(trefwoord); }

bool HelpContext(int context) { return Open("context-" + std::to_string(context)); }

namespace HelpTest {
void Vang(bool aan) { Vanger().aan = aan; }
const std::vector<std::string>& Gevraagd() { return Vanger().gevraagd; }
void Wis() { Vanger().gevraagd.clear(); }
}  // namespace HelpTest

}  // namespace platform
