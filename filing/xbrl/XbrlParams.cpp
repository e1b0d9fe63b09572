/*
 * Answers both questions about a cube letter, whose fiscal number and which party, from one table.
 * GiveFinum and GiveParty share the same search, so they know the same letters, and a new letter
 * needs an entry in that table only.
 */
#include "filing/xbrl/XbrlParams.h"

#include <string_view>

#include "platform/core/Exceptions.h"

namespace {

enum class TFinumBron { Declarant, Partner, Dochter };

struct TCubeLetterRegel {
  std::string_view Letters;
  TFinumBron Bron;
  int Partij;
};

// Cube letters: whose fiscal number identifies the contexts, and the party.
constexpr TCubeLetterRegel kCubeLetters[] = {
    {"ABMNOPQSamXY12WwUuR56", TFinumBron::Declarant, 1},
    {"GHg", TFinumBron::Declarant, 1},
    {"CDc34rTtVv", TFinumBron::Partner, 2},
    {"EFe", TFinumBron::Declarant, 3},
    {"IJi", TFinumBron::Declarant, 4},
    {"KLk", TFinumBron::Dochter, 5},
};

// Upper and lower case are different letters here: 'R' gives the declarant and party 1, 'r' the
// partner and party 2. An unknown letter gives null, which both callers test before use.
const TCubeLetterRegel* ZoekLetter(char letter) {
  for (const auto& r : kCubeLetters)
    if (r.Letters.find(letter) != std::string_view::npos) return &r;
  return nullptr;
}

}  // namespace

std::string TXParams::GiveFinum(char letter) const {
  const TCubeLetterRegel* r = ZoekLetter(letter);
  if (r == nullptr) throw platform::Exception(std::string("TXParams.GiveFinum: Soort onbekend = ") + letter);
  switch (r->Bron) {
    case TFinumBron::Declarant: return Finum;
    case TFinumBron::Partner: return FinumPartner;
    // 'K', 'L' and 'k' have party 5 but no fiscal number in the parameters, so they leave the
    // switch and reach the exception below.
    case TFinumBron::Dochter: break;
  }
  throw platform::Exception("TXParams.GiveFinum: Niet voor Dochters");
}

int TXParams::GiveParty(char letter) const {
  const TCubeLetterRegel* r = ZoekLetter(letter);
  if (r == nullptr) throw platform::Exception(std::string("TXParams.GiveParty: Soort onbekend = ") + letter);
  return r->Partij;
}
