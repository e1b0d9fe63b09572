/*
 * Builds message identifications from a prefix, a letter, a year and a sequence number, and checks
 * the characters of an identification.
 */
#include "filing/sending/VerzendRec.h"

#include "framework/core/StrTypes.h"
#include "store/tables/AangifteJaar.h"

namespace {

std::string Eerste(const std::string& tekst, size_t n) { return tekst.substr(0, n); }

// Prefix + letter cut to 10, + the year cut to 12, + the number in two digits.
std::string KortId(const std::string& prefix, char letter, const char* jaar, int32_t nummer) {
  // The prefix may have at most nine characters, or the cut to 10 drops the letter. "123456789"
  // with U, year "23" and number 5 gives 123456789U2305.
  return Eerste(Eerste(prefix + letter, 10) + jaar, 12) + IntMetVoorloopNullen(nummer, 2);
}

}  // namespace

void MakeMessageId(int32_t soort, const std::string& prefix, int32_t& volgnummer, std::string& id,
                   const std::string& extra, bool ophogen) {
  // Raised before the kind is looked at, so an unknown kind uses up a number too.
  if (ophogen) ++volgnummer;
  switch (soort) {
    case BerichtIdUitstel: id = KortId(prefix, 'U', AangifteJaarKort, volgnummer); break;
    case BerichtIdVa: id = KortId(prefix, 'X', JaarVAKort, volgnummer); break;
    case BerichtIdAanwijsposten: id = KortId(prefix, 'A', AangifteJaarKort, volgnummer); break;
    // The only kind that uses extra, and it is not cut to a length.
    case BerichtIdUzgb: id = prefix + extra + "Z" + JaarVAKort + IntMetVoorloopNullen(volgnummer, 4); break;
    default: id.clear(); break;
  }
}

bool IsValidMessageId(const std::string& id) {
  for (char c : id) {
    bool goed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!goed) return false;
  }
  return true;
}
