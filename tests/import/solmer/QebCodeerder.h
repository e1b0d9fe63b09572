// Corporate-tax return files for the tests and the fuzz seeds, made with the
// test encoder: application name, version and header as the file holds them.
#pragma once
#include <cstdint>
#include <string>

#include "tests/support/FilerCodeerder.h"

namespace qebtest {

using filertest::TCodeerder;

// Application name and version.
inline TCodeerder& Begin(TCodeerder& c, int32_t versie, const std::string& naam = "Ulvane") {
  return c.Str(naam).Int(versie);
}

// A header: texts 1..7, integers 1 and 2, amounts 1..9; with `uitbreiding`
// also KopTekst, KopGetal1 and KopGetal2.
inline TCodeerder& Kop(TCodeerder& c, bool uitbreiding, const std::string& fiscaalNummer = "123456782",
                       const std::string& naam = "Bakkerij De Korenaar BV") {
  c.Str(fiscaalNummer).Str(naam).Str("T7");
  for (int i = 4; i <= 7; ++i) c.Str(i == 4 ? "vier" : "");
  c.Int(11).Int(-12);
  for (int i = 1; i <= 9; ++i) c.Ext(i == 1 ? 44926.5L : i == 8 ? 77.0L : i == 9 ? 123.0L : 0.0L);
  if (uitbreiding) c.Str("kop").Int(300).Int(-70000);
  return c;
}

}  // namespace qebtest
