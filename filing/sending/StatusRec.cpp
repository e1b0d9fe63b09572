/*
 * Reads and writes single fields inside the fixed byte image of a status record. Each accessor
 * first checks that the field's kind fits it and then works at the field's offset, so callers pass
 * a table entry and not a raw position.
 */
#include "filing/sending/StatusRec.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/core/ShortString.h"

namespace {

void Controleer(const TStatusVeld& veld, TStatusSoort soort) {
  if (veld.soort != soort) throw platform::Exception(std::string("TStatusRec: veld ") + veld.naam + " van andere soort");
}

}  // namespace

std::string TStatusRec::Tekst(const TStatusVeld& veld) const {
  Controleer(veld, TStatusSoort::Tekst);
  return platform::LeesShortString(bytes_.data() + veld.offset, static_cast<std::size_t>(veld.grootte - 1));
}

void TStatusRec::ZetTekst(const TStatusVeld& veld, std::string_view tekst) {
  Controleer(veld, TStatusSoort::Tekst);
  if (veld.offset == StatusVeld::Verwerkdatum.offset) {
    // Only the short string itself: the module's bytes behind it stay.
    std::size_t n = std::min<std::size_t>(tekst.size(), static_cast<std::size_t>(veld.grootte - 1));
    // The length byte holds the length after cutting: the field of 56 bytes takes at most 55
    // characters, so a longer text is shortened and stays within the record, which ends at 697 +
    // 56 = 753.
    bytes_[static_cast<std::size_t>(veld.offset)] = static_cast<uint8_t>(n);
    std::copy_n(tekst.data(), n, bytes_.data() + veld.offset + 1);
    return;
  }
  platform::SchrijfShortString(bytes_.data() + veld.offset, static_cast<std::size_t>(veld.grootte - 1), tekst);
}

int32_t TStatusRec::Int(const TStatusVeld& veld) const {
  Controleer(veld, TStatusSoort::Int);
  const uint8_t* p = bytes_.data() + veld.offset;
  // Put together byte by byte, so the result does not depend on the machine's byte order or
  // alignment: 01 02 00 00 gives 513.
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

void TStatusRec::ZetInt(const TStatusVeld& veld, int32_t waarde) {
  Controleer(veld, TStatusSoort::Int);
  uint32_t u = static_cast<uint32_t>(waarde);
  uint8_t* p = bytes_.data() + veld.offset;
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}
