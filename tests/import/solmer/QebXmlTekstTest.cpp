/*
 * Checks how text in a single-byte encoding is turned into XML element names and into escaped
 * element values.
 */
#include <gtest/gtest.h>

#include <string>

#include "import/solmer/QebXmlTekst.h"

// Dropped characters start a new capital; underscore and apostrophe are kept and do not. The
// literal "\xE7" "a" is split because the hex escape would otherwise swallow the a.
TEST(QebXmlTekst, ElementNames) {
  const struct {
    const char* tekst;
    const char* naam;
  } gevallen[] = {
      {"jn benodigde-documenten", "JnBenodigdeDocumenten"},
      {"\xE9\xE9n", "Een"},                 // één
      {"\xE7" "a", "Xa"},                   // ça: only the first kept character upper-cased
      {"  _fiscnr ", "_fiscnr"},
      {"jn_Houdster", "Jn_Houdster"},
      {"Ond's naam", "Ond'sNaam"},
      {"a!b@c#d$e%f^g&h*i(j)k+l~m-n=o{p}q|r[s]t\\u:v\"w;x<y>z?1,2.3/4", "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"},
      {"\xC8\xC9\xCA\xCB \xF2\xD6 \xF9\xDC \xE0", "EEEEOOUUX"},
      {"-abc", "Abc"},
      {"   ", ""},
      {"", ""},
  };
  for (const auto& g : gevallen) EXPECT_EQ(MaakElementNaam(g.tekst), g.naam) << g.tekst;
}

// Values are trimmed, quotes stay, and high bytes become decimal references, except 0x80, which
// becomes the euro sign.
TEST(QebXmlTekst, ElementValues) {
  const struct {
    const char* tekst;
    const char* waarde;
  } gevallen[] = {
      {" a & b ", "a &amp; b"},
      {"<x>", "&lt;x&gt;"},
      {"\x80 12", "&#x20AC; 12"},
      {"caf\xE9", "caf&#233;"},
      {"\x93" "quote\"'", "&#147;quote\"'"},
      {"", ""},
  };
  for (const auto& g : gevallen) EXPECT_EQ(XmlTekst(g.tekst), g.waarde) << g.tekst;
}
