// Link files written by the tests: the values of a ".ktl" file in the
// platform filer's encoding, from a description of one almanac.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/FilerCodeerder.h"

namespace ktltest {

struct TOnderwerp {
  std::string titel, kwalificatie, document, query, omp;
  std::vector<std::string> trefwoorden;  // per program name
};

struct TAlmanakProef {
  std::string magic = "KTL2";
  std::string editie = "2022";
  std::string code = "TIB2022";
  std::string naam = "Pellion Tarvok Inkomstenbelasting";
  std::string prefix = "ib_";
  int32_t kleur = 0x00C0FFC0;
  std::vector<std::string> programmas{"dravik", "quilor"};
  std::vector<TOnderwerp> onderwerpen;
};

inline std::string KtlBytes(const TAlmanakProef& a) {
  filertest::TCodeerder c;
  c.Str(a.magic);
  if (a.magic != "KTL2") return c.bytes;
  c.Str(a.editie);
  c.Tag(17).Ruw(std::string(8, '\0'));
  c.Str(a.code).Str(a.naam).Str("").Str(a.prefix).Str("").Str("").Str("");
  c.Int(a.kleur).Int(0).Int(0);
  c.Int(static_cast<int32_t>(a.programmas.size()));
  for (const auto& p : a.programmas) c.Str(p);
  c.Int(static_cast<int32_t>(a.onderwerpen.size()));
  for (const auto& o : a.onderwerpen) {
    c.Bool(true).Str(o.titel).Str(o.kwalificatie).Str(o.document).Str(o.query).Str(o.omp);
    c.Int(static_cast<int32_t>(o.trefwoorden.size()));
    for (const auto& t : o.trefwoorden) c.Str(t);
  }
  return c.bytes;
}

// The income-tax almanac of the tests: topics for the search key "bijtelling"
// (two with one title and qualifier), one for "kosten" and one for the other
// program only.
inline TAlmanakProef IbAlmanak() {
  TAlmanakProef a;
  a.onderwerpen = {
      {"Bijtelling auto", "", "auto", "bijtelling auto", "ref1", {"", "bijtelling"}},
      {"Bijtelling auto", "", "auto2", "bijtelling", "ref2", {"", " Bijtelling "}},
      {"Auto van de zaak", "privegebruik", "zaak", "auto", "ref3", {"", "bijtelling"}},
      {"Reiskosten", "", "reis", "reis", "ref4", {"", "kosten"}},
      {"Alleen dravik", "", "drav", "drav", "ref5", {"bijtelling", ""}},
      {"", "", "leeg", "leeg", "ref6", {"", "bijtelling"}},
  };
  return a;
}

}  // namespace ktltest
