// The reasons why a client stays out of an extension batch (codes 0 - 12),
// with the text of the per-client listing and the summary line of the send
// report, and the texts of the request codes.
#pragma once
#include <array>
#include <cstdint>
#include <string>

enum TUitstelReden : int32_t {
  urOpgenomen = 0,
  urNietInRegeling = 1,
  urAlleenPapier = 2,
  urOnjuistBsn = 3,
  urReedsIngezonden = 4,
  urInvulfout = 5,
  urBoekjaar = 6,
  urVoormalig = 7,
  urXmlFout = 8,
  urIndividueel = 9,
  urDubbel = 10,
  urAfmelden = 11,
  urAanvullend = 12,
};
constexpr int32_t HoogsteUitstelReden = 12;

// The order in which the report counts the reasons.
inline constexpr std::array<int32_t, 12> UitstelRedenVolgorde = {1, 9, 12, 11, 2, 3, 10, 5, 6, 7, 8, 4};

// The listing text of a reason in a batch of the kind (reason 1 names the
// scheme for kinds 0 and 2 only); empty outside 0 - 12.
std::string UitstelRedenTekst(int32_t reden, uint8_t batchSoort);
// The summary line of a reason ("- ..."); empty for 0 and outside 1 - 12.
std::string UitstelRedenRegel(int32_t reden, uint8_t batchSoort);

// The text of a request code: "1" empty, "2" and "3" "?", "4" "Individueel
// uitstel", "6" "Aanvullend uitstel", "9" "Afmelden uitstel", others "onbekend".
std::string UitstelCodeTekst(const std::string& code);
