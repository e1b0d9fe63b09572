/*
 * Converts text between Windows-1252 bytes and UTF-8 or UTF-16, always by way of single code
 * points. One table serves both directions for the bytes 0x80 to 0x9F; outside that range a byte
 * equals its code point. The lenient UTF-8 reader replaces bad input and goes on, while the strict
 * readers empty their result and stop at the first error.
 */
#include "platform/core/Cp1252.h"

namespace platform {
namespace {

// Indexed by the byte minus 0x80.
constexpr char32_t kHoog[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Puts the high bits in the lead byte and six bits in each byte after it: U+20AC becomes E2 82 AC.
void SchrijfUtf8(std::string& uit, char32_t u) {
  if (u < 0x80) {
    uit += static_cast<char>(u);
  } else if (u < 0x800) {
    uit += static_cast<char>(0xC0 | (u >> 6));
    uit += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    uit += static_cast<char>(0xE0 | (u >> 12));
    uit += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    uit += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    uit += static_cast<char>(0xF0 | (u >> 18));
    uit += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    uit += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    uit += static_cast<char>(0x80 | (u & 0x3F));
  }
}

}  // namespace

char32_t Cp1252NaarUnicode(unsigned char c) {
  if (c >= 0x80 && c < 0xA0) return kHoog[c - 0x80];
  return c;
}

// Searches the table in reverse; the range 0x80 to 0x9F is not passed through directly, because
// those bytes mostly stand for other code points.
char UnicodeNaarCp1252(char32_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
  for (int i = 0; i < 32; ++i)
    if (kHoog[i] == u) return static_cast<char>(0x80 + i);
  return '?';
}

std::string Cp1252NaarUtf8(std::string_view s) {
  std::string uit;
  uit.reserve(s.size() + s.size() / 4);
  size_t i = 0;
  while (i < s.size()) {
    // A run of ASCII characters is the same in UTF-8: copied at once.
    size_t j = i;
    while (j < s.size() && static_cast<unsigned char>(s[j]) < 0x80) ++j;
    uit.append(s.data() + i, j - i);
    if (j == s.size()) break;
    SchrijfUtf8(uit, Cp1252NaarUnicode(static_cast<unsigned char>(s[j])));
    i = j + 1;
  }
  return uit;
}

std::string Utf8NaarCp1252(std::string_view s) {
  std::string uit;
  uit.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra;
    char32_t u;
    if (c < 0x80) { extra = 0; u = c; }
    else if ((c >> 5) == 6) { extra = 1; u = c & 0x1F; }
    else if ((c >> 4) == 14) { extra = 2; u = c & 0x0F; }
    else if ((c >> 3) == 30) { extra = 3; u = c & 0x07; }
    else { uit += '?'; ++i; continue; }
    bool goed = i + extra < s.size();
    for (int k = 1; goed && k <= extra; ++k) {
      unsigned char v = static_cast<unsigned char>(s[i + k]);
      if ((v & 0xC0) != 0x80) goed = false;
      else u = (u << 6) | (v & 0x3F);
    }
    if (!goed) { uit += '?'; ++i; continue; }
    uit += UnicodeNaarCp1252(u);
    i += extra + 1;
  }
  return uit;
}

bool Utf8NaarCp1252Strikt(std::string_view s, std::string& uit) {
  uit.clear();
  uit.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra;
    // `minimum` is the smallest code point that needs this length. C0 80 decodes to 0, below 0x80,
    // and is refused as overlong.
    char32_t u, minimum;
    if (c < 0x80) { extra = 0; u = c; minimum = 0; }
    else if ((c >> 5) == 6) { extra = 1; u = c & 0x1F; minimum = 0x80; }
    else if ((c >> 4) == 14) { extra = 2; u = c & 0x0F; minimum = 0x800; }
    else if ((c >> 3) == 30) { extra = 3; u = c & 0x07; minimum = 0x10000; }
    else { uit.clear(); return false; }
    // Written as a subtraction, which cannot wrap because i is below the size here.
    if (s.size() - i <= static_cast<size_t>(extra)) { uit.clear(); return false; }
    for (int k = 1; k <= extra; ++k) {
      unsigned char v = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((v & 0xC0) != 0x80) { uit.clear(); return false; }
      u = (u << 6) | (v & 0x3F);
    }
    if (u < minimum || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) { uit.clear(); return false; }
    uit += UnicodeNaarCp1252(u);
    i += static_cast<size_t>(extra) + 1;
  }
  return true;
}

bool Utf16NaarCp1252(const unsigned char* data, std::size_t eenheden, std::string& uit) {
  uit.clear();
  uit.reserve(eenheden);
  // Builds each unit from its two bytes, so the data needs no alignment and the host's byte order
  // does not matter.
  auto eenheid = [data](std::size_t k) -> char32_t { return data[2 * k] | (data[2 * k + 1] << 8); };
  for (std::size_t k = 0; k < eenheden; ++k) {
    char32_t u = eenheid(k);
    if (u >= 0xDC00 && u <= 0xDFFF) { uit.clear(); return false; }
    if (u >= 0xD800 && u <= 0xDBFF) {
      // At the end of the data 0 takes the place of the low half and fails the range test, so a
      // cut pair is refused.
      char32_t laag = k + 1 < eenheden ? eenheid(k + 1) : 0;
      if (laag < 0xDC00 || laag > 0xDFFF) { uit.clear(); return false; }
      // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The extra
      // step of k then skips the low half.
      u = 0x10000 + ((u - 0xD800) << 10) + (laag - 0xDC00);
      ++k;
    }
    uit += UnicodeNaarCp1252(u);
  }
  return true;
}

}  // namespace platform
