/*
 * Turns long double amounts into 32-bit integers in three ways, compares amounts within a margin
 * and folds accented letters to ASCII. The three conversions each clear RekenFout, let
 * BuitenBereik test the argument and return 0 when it sets the flag. A result of 0 is therefore
 * ambiguous until RekenFout is read, and that must happen before the next conversion clears it.
 */
#include "framework/core/Afronding.h"

#include <cmath>

#include "platform/core/Checked.h"

uint8_t RekenFout = 0;

namespace {

// The limit is applied to the absolute value, so -2147483648 is refused too, as are the
// infinities.
constexpr long double kGrens = 2147483647.0L;

bool BuitenBereik(long double x) {
  if (std::isnan(x) || std::fabs(x) > kGrens) {
    RekenFout = 1;
    return true;
  }
  return false;
}

}  // namespace

// Halves go towards positive infinity: 2.5 gives 3 and -2.5 gives -2, since floor(-2.5) is -3 and
// the fraction is 0.5.
int32_t Afronden(long double x) {
  RekenFout = 0;
  if (BuitenBereik(x)) return 0;
  // Compare the fraction: x + 0.5 may round up before the floor.
  const long double heel = std::floor(x);
  return static_cast<int32_t>(x - heel >= 0.5L ? heel + 1 : heel);
}

int32_t Afkappen(long double x) {
  RekenFout = 0;
  if (BuitenBereik(x)) return 0;
  return static_cast<int32_t>(x >= 0 ? std::trunc(x + 0.00000001L) : std::trunc(x - 0.00000001L));
}

int32_t Entier(long double x) {
  RekenFout = 0;
  if (BuitenBereik(x)) return 0;
  // platform::Trunc is std::trunc without the rounding-mode switch of a conversion.
  if (x >= 0) return static_cast<int32_t>(platform::Trunc(x + 0.00001L));
  return static_cast<int32_t>(platform::Trunc(x - 0.00001L) - 1);
}

// The bound itself counts as equal; a NaN on either side gives false.
bool IsGelijkBinnen(long double eps, long double a, long double b) { return std::fabs(b - a) <= eps; }

bool IsGelijk(long double a, long double b) { return IsGelijkBinnen(0.00000001L, a, b); }

char NaarAsciiTeken(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  if (u < 0x80) return c;
  if (u >= 0xC0 && u <= 0xC5) return 'A';
  if (u == 0xC7) return 'C';
  if (u >= 0xC8 && u <= 0xCB) return 'E';
  if (u >= 0xCC && u <= 0xCF) return 'I';
  if (u == 0xD0) return 'D';
  if (u == 0xD1) return 'N';
  if ((u >= 0xD2 && u <= 0xD6) || u == 0xD8) return 'O';
  if (u >= 0xD9 && u <= 0xDC) return 'U';
  if (u == 0xDD || u == 0x9F) return 'Y';
  if (u == 0x8A) return 'S';
  if (u == 0x8E) return 'Z';
  if (u == 0xDE) return 'd';
  if (u == 0xDF || u == 0x9A) return 's';
  if (u == 0x9E) return 'z';
  if (u >= 0xE0 && u <= 0xE5) return 'a';
  if (u == 0xE7) return 'c';
  if (u >= 0xE8 && u <= 0xEB) return 'e';
  if (u >= 0xEC && u <= 0xEF) return 'i';
  if (u == 0xF1) return 'n';
  if ((u >= 0xF2 && u <= 0xF6) || u == 0xF8) return 'o';
  if (u >= 0xF9 && u <= 0xFC) return 'u';
  if (u == 0xFD || u == 0xFF) return 'y';
  // Characters without a listed base letter, such as the euro sign (0x80), end here.
  return '?';
}

// One byte replaces one byte, so length and column positions stay the same.
std::string NaarAscii(const std::string& tekst) {
  std::string uit = tekst;
  for (char& c : uit) c = NaarAsciiTeken(c);
  return uit;
}
