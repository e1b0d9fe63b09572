/*
 * Checks the plain text conversions by exact strings: dates to ISO form, free text reduced to
 * unaccented characters, amounts and whole numbers to digits, and XML escaping. The tests share no
 * state; a table row or literal goes through one function and the result is compared whole, so a
 * changed blank or rounding fails.
 */
#include <gtest/gtest.h>

#include "filing/xbrl/XbrlTekst.h"
#include "platform/core/Exceptions.h"

TEST(MakeXBRLDate, TurnsDdmmyyyyRoundAndKeepsEmptyAndPlaceholder) {
  EXPECT_EQ(MakeXBRLDate("31122022"), "2022-12-31");
  EXPECT_EQ(MakeXBRLDate(" 01012021 "), "2021-01-01");
  EXPECT_EQ(MakeXBRLDate(""), "");
  EXPECT_EQ(MakeXBRLDate("   "), "");
  EXPECT_EQ(MakeXBRLDate("1700-01-01"), "1700-01-01");
}

TEST(MakeXBRLDate, RefusesEverythingButEightDigits) {
  // The ISO form is refused as input, so a converted date cannot be converted again. "3112202x"
  // has the right length and shows that the characters are checked too.
  for (const char* fout : {"311222", "2022-12-31", "3112202", "311220222", "31-12-22", "3112202x"}) {
    try {
      MakeXBRLDate(fout);
      ADD_FAILURE() << fout << " accepted";
    } catch (const platform::Exception& e) {
      EXPECT_EQ(std::string(e.what()), std::string("MakeXBRLDate: Fout KorDatum format niet ddmmyyyy maar ") + fout);
    }
  }
}

TEST(CleanText, FoldsDropsAndCutsRunsOfBlanks) {
  struct Geval {
    std::string in, uit;
  } gevallen[] = {
      {"Hélène   Zoë\r\nB", "Helene Zoe|B"},
      {"Hélène & Zoë\r\nB", "Helene  Zoe|B"},  // the dropped "&" ends the first run
      {"  a  b  ", "a b"},
      {"<tag>", "tag"},
      {"€ 5, £ 3", "E 5, P 3"},
      {"àáâãäåæ èéêë òóôõö ùúûü", "aaaaaaa eeee ooooo uuuu"},
      {"ç ñ ì Ä É\tx", "    x"},  // each dropped letter ends a run, so every blank stays
      {"a\"b'c", "a\"b'c"},
      {"\r\n", ""},
  };
  for (const auto& g : gevallen) EXPECT_EQ(CleanText(g.in), g.uit) << g.in;
}

// The results fit rounding to four decimals and then cutting to two: 12.34567 becomes 12.3457 and
// then 12.34, while 0.99996 becomes 1.0000 and so 1.00.
TEST(XbrlBedragTekst, TwoDecimalsFromAtMostFourRounded) {
  struct Geval {
    long double x;
    const char* tekst;
  } gevallen[] = {
      {1234.5L, "1234.50"}, {-0.125L, "-0.12"}, {12.34567L, "12.34"}, {7, "7.00"}, {0, "0.00"},
      {0.99996L, "1.00"},   {0.5L, "0.50"},     {-1000000, "-1000000.00"}, {12.3449L, "12.34"},
  };
  for (const auto& g : gevallen) EXPECT_EQ(XbrlBedragTekst(g.x), g.tekst);
}

// A result that rounds to zero carries no minus sign: -0.4 gives 0.
TEST(XbrlGeheelTekst, HalvesGoToTheEvenNeighbour) {
  struct Geval {
    long double x;
    const char* tekst;
  } gevallen[] = {{2.5L, "2"}, {3.5L, "4"}, {-2.5L, "-2"}, {-3.5L, "-4"}, {2.4999L, "2"},
                  {2.5001L, "3"}, {0, "0"}, {-0.4L, "0"}, {123456789012.0L, "123456789012"}};
  for (const auto& g : gevallen) EXPECT_EQ(XbrlGeheelTekst(g.x), g.tekst);
}

TEST(XmlTekst, EscapesMarkupAndKeepsAscii) {
  EXPECT_EQ(XmlTekst("a&b<c>d\"e'f"), "a&amp;b&lt;c&gt;d&quot;e'f");
  EXPECT_EQ(XmlTekst("é€"), "&#xE9;&#x20AC;");
  // The literal is split because \x01b would be read as one hex escape. The control character
  // disappears, the tab becomes a reference.
  EXPECT_EQ(XmlTekst(std::string("a\x01" "b\tc", 5)), "ab&#x9;c");
  EXPECT_EQ(XmlTekst("gewoon 123"), "gewoon 123");
}
