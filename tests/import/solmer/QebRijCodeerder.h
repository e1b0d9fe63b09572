// Encodes one schedule row as a file of that version holds it: every value of
// the row's table whose gate the version passes, in table order, empty or zero
// unless given.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "import/solmer/QebSchemaVelden.h"
#include "tests/support/FilerCodeerder.h"

namespace qebtest {

using TWaarden = std::map<std::string, std::variant<std::string, long double, int32_t>>;

template <class Rij>
filertest::TCodeerder& CodeerRij(filertest::TCodeerder& c, TQebVelden<Rij> velden, int32_t versie,
                           const TWaarden& waarden = {}) {
  for (const TQebVeld<Rij>& v : velden) {
    if (!v.poort.Open(versie)) continue;
    auto w = waarden.find(v.naam);
    switch (v.soort) {
      case TQebVeldSoort::Tekst:
      case TQebVeldSoort::Antwoord: c.Str(w == waarden.end() ? "" : std::get<std::string>(w->second)); break;
      case TQebVeldSoort::Bedrag: c.Ext(w == waarden.end() ? 0.0L : std::get<long double>(w->second)); break;
      case TQebVeldSoort::Geheel:
      case TQebVeldSoort::Woord: c.Int(w == waarden.end() ? 0 : std::get<int32_t>(w->second)); break;
    }
  }
  return c;
}

}  // namespace qebtest
