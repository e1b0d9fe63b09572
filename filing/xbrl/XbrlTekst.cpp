/*
 * Turns program values into the text forms of the message: dates, cleaned text, amounts, whole
 * numbers and escaped XML. The functions keep no state and can be called in any order. Input text
 * is taken as Windows-1252, one byte per character, so UTF-8 input would be handled byte by byte.
 */
#include "filing/xbrl/XbrlTekst.h"

#include <cmath>

#include "framework/core/StrTypes.h"
#include "platform/core/Checked.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Exceptions.h"
#include "platform/core/NumConv.h"

std::string MakeXBRLDate(const std::string& tekst) {
  std::string s = Trim(tekst);
  if (s.empty() || s == GeenWaardeDatum) return s;
  bool goed = s.size() == 8;
  for (char c : s)
    if (c < '0' || c > '9') goed = false;
  if (!goed) throw platform::Exception("MakeXBRLDate: Fout KorDatum format niet ddmmyyyy maar " + s);
  // The input order is ddmmyyyy: "05032022" is cut into 2022, 03 and 05 and becomes "2022-03-05".
  return s.substr(4, 4) + "-" + s.substr(2, 2) + "-" + s.substr(0, 2);
}

namespace {

// The ASCII letter a Windows-1252 character is folded to; 0 when it is dropped.
char GevouwenTeken(unsigned char c) {
  if (c >= 32 && c <= 126) return static_cast<char>(c);
  if (c == 128) return 'E';
  if (c == 163) return 'P';
  if (c >= 224 && c <= 230) return 'a';
  if (c >= 232 && c <= 235) return 'e';
  if (c >= 242 && c <= 246) return 'o';
  if (c >= 249 && c <= 252) return 'u';
  return 0;
}

}  // namespace

std::string CleanText(const std::string& tekst) {
  std::string uit;
  bool naBlanco = false;
  for (char ch : Trim(tekst)) {
    if (ch == ' ') {
      if (!naBlanco) uit += ' ';
      naBlanco = true;
      continue;
    }
    naBlanco = false;
    // A carriage return becomes the line separator; the line feed after it folds to 0 and
    // disappears, so a CR LF pair gives one "|".
    if (ch == '\r') {
      uit += '|';
    } else if (ch != '<' && ch != '>' && ch != '&') {
      char c = GevouwenTeken(static_cast<unsigned char>(ch));
      if (c != 0) uit += c;
    }
  }
  return uit;
}

std::string XbrlBedragTekst(long double x) {
  platform::Eindig(x);
  std::string s = platform::FormatFixed(std::fabs(x), 4, '.');
  size_t punt = s.find('.');
  std::string geheel = s.substr(0, punt);
  std::string decimalen = punt == std::string::npos ? std::string() : s.substr(punt + 1);
  if (geheel.empty()) geheel = "0";
  // Cuts to two decimals instead of rounding: 12.3456 gives "12.34". The sign is put back
  // afterwards, so -12.3456 gives "-12.34", towards zero.
  decimalen = (decimalen + "00").substr(0, 2);
  std::string uit = geheel + "." + decimalen;
  if (x < 0) uit.insert(0, "-");
  return uit;
}

int64_t XbrlAfgerond(long double x) {
  platform::Eindig(x);
  long double onder = std::floor(x);
  long double rest = x - onder;
  long double r = onder;
  // A half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. For -2.5 the floor is -3,
  // which is odd, so the result is -2.
  if (rest > 0.5L || (rest == 0.5L && std::fmod(onder, 2.0L) != 0.0L)) r = onder + 1.0L;
  return platform::Trunc(r);
}

std::string XbrlGeheelTekst(long double x) { return platform::IntToStr(XbrlAfgerond(x)); }

std::string XmlTekst(std::string_view tekst) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string uit;
  uit.reserve(tekst.size());
  for (char ch : tekst) {
    unsigned char c = static_cast<unsigned char>(ch);
    // Each continue moves on to the next character; only characters without a named entity pass on
    // to the tests below.
    switch (ch) {
      case '&': uit += "&amp;"; continue;
      case '<': uit += "&lt;"; continue;
      case '>': uit += "&gt;"; continue;
      case '"': uit += "&quot;"; continue;
      default: break;
    }
    if (c >= 32 && c < 128) {
      uit += ch;
    } else if (c >= 128 || c == '\t' || c == '\n' || c == '\r') {
      char32_t u = c >= 128 ? platform::Cp1252NaarUnicode(c) : c;
      std::string hex;
      // The lowest hex digit comes out first, so each digit is put in front: the euro sign, byte
      // 128, becomes 20AC. Control characters other than tab, line feed and carriage return are
      // left out, as XML 1.0 does not allow them.
      for (; u != 0; u >>= 4) hex.insert(hex.begin(), kHex[u & 0xF]);
      uit += "&#x" + hex + ";";
    }
  }
  return uit;
}
