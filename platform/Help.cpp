#include "platform/Help.h"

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

bool Gevangen(const std::string& verzoek) {
  if (!Vanger().aan) return false;
  Vanger().gevraagd.push_back(verzoek);
  return true;
}

}  // namespace

void ToonHelpPagina(const std::string& adres) {
  if (Gevangen("pagina " + adres)) return;
  std::string bestand = adres.substr(0, adres.find("::"));
  if (!bestand.empty()) OpenMetOpener(bestand, true);
}

void HelpTrefwoord(const std::string& trefwoord) { Gevangen("trefwoord " + trefwoord); }

void HelpContext(int context) { Gevangen("context " + std::to_string(context)); }

namespace HelpTest {
void Vang(bool aan) { Vanger().aan = aan; }
const std::vector<std::string>& Gevraagd() { return Vanger().gevraagd; }
void Wis() { Vanger().gevraagd.clear(); }
}  // namespace HelpTest

}  // namespace platform
