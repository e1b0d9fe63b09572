/*
 * Turns Windows-1252 texts into XML names and values, byte by byte after trimming. MaakElementNaam
 * drops separators, then takes off the accent and then upper-cases; XmlTekst keeps a byte or
 * replaces it by an entity.
 */
#include "import/solmer/QebXmlTekst.h"

#include <cstring>

#include "framework/core/StrTypes.h"
#include "platform/core/NumConv.h"

namespace {

constexpr char kScheiders[] = " !@#$%^&*()+~-={}|[]\\:\";<>?,./";
static_assert(sizeof kScheiders - 1 == 30);

// Accented vowels (Windows-1252) and their plain letter.
struct TAccent {
  const char* tekens;
  char letter;
};
constexpr TAccent kAccenten[] = {
    {"\xEB\xEA\xE9\xE8", 'e'},     {"\xC8\xC9\xCA\xCB", 'E'}, {"\xF2\xF3\xF4\xF5\xF6", 'o'},
    {"\xD2\xD3\xD4\xD5\xD6", 'O'}, {"\xF9\xFA\xFB\xFC", 'u'}, {"\xD9\xDA\xDB\xDC", 'U'},
};

char ZonderAccent(char c) {
  // strchr also finds the closing zero of a string, so without this test a zero byte would match
  // the first row and become 'e'.
  if (c == '\0') return c;
  for (const TAccent& a : kAccenten)
    if (std::strchr(a.tekens, c)) return a.letter;
  if (static_cast<unsigned char>(c) > 126) return 'X';
  return c;
}

}  // namespace

std::string MaakElementNaam(const std::string& tekst) {
  std::string naam;
  bool hoofdletter = true;
  for (char c : Trim(tekst)) {
    if (c != '\0' && std::strchr(kScheiders, c)) {
      hoofdletter = true;
      continue;
    }
    // The accent goes before the upper-casing, which handles a to z alone: "één kind" becomes
    // "EenKind".
    c = ZonderAccent(c);
    if (hoofdletter && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    hoofdletter = false;
    naam += c;
  }
  return naam;
}

std::string XmlTekst(const std::string& tekst) {
  std::string uit;
  for (char c : Trim(tekst)) {
    auto b = static_cast<unsigned char>(c);
    if (c == '&') uit += "&amp;";
    else if (c == '<') uit += "&lt;";
    else if (c == '>') uit += "&gt;";
    else if (b == 0x80) uit += "&#x20AC;";
    else if (b >= 0x80) uit += "&#" + platform::IntToStr(b) + ";";
    else uit += c;
  }
  return uit;
}
