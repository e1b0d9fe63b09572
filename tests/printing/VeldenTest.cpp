/*
 * Checks the functions that build the pieces of a report line: amounts, numbers, currency signs,
 * page numbers, aligned fields, rules and headings. They return strings in which control codes
 * mark the fields, and Zichtbaar turns these into the {n} form for comparison. PrintbareLengte
 * counts only what takes up a column. The amount and currency functions also read global switches,
 * so the tests set those before each call.
 */
#include <gtest/gtest.h>

#include "framework/core/StrTypes.h"
#include "printing/RapportStatus.h"
#include "printing/RegelCodes.h"
#include "printing/Velden.h"
#include "tests/printing/RapportTestSupport.h"

namespace {

class VeldenTest : public RapportTest {};

// In Windows-1252 the euro sign is one byte, so it takes one column. Returning a std::string lets
// it be joined to literals with +.
std::string Euro() { return "\x80"; }

TEST_F(VeldenTest, BedragVeld) {
  struct Geval {
    int64_t bedrag;
    bool nulBlanco;
    bool valuta;
    std::string verwacht;
  };
  const Geval gevallen[] = {
      {0, false, true, "{2}{14}" + Euro() + "{15}{4}{14}         0{15}"},
      {0, true, true, "{4}{14}           {15}"},
      {1234567, false, true, "{2}{14}" + Euro() + "{15}{4}{14} 1.234.567{15}"},
      {-5, false, true, "{2}{14}" + Euro() + "{15}{4}{14}        -5{15}"},
      // fills the 11 characters: no room for the sign
      {123456789, false, true, "{4}{14}123.456.789{15}"},
      {12345678901, false, true, "{4}{14}12345678901{15}"},
      {5, false, false, "{4}{14}          5{15}"},
      {0, false, false, "{4}{14}          0{15}"},
  };
  for (const Geval& g : gevallen) {
    NulBlanco = g.nulBlanco;
    ValutaInBedrag = g.valuta;
    EXPECT_EQ(Zichtbaar(BedragVeld(g.bedrag)), Zichtbaar(R(g.verwacht))) << g.bedrag;
    EXPECT_EQ(PrintbareLengte(BedragVeld(g.bedrag)), g.bedrag == 12345678901 ? 11 : BedragWijdte);
  }
}

TEST_F(VeldenTest, GetalVeld) {
  struct Geval {
    int breedte, decimalen;
    bool blancoNul, valuta;
    long double getal;
    std::string verwacht;
  };
  const Geval gevallen[] = {
      {11, 2, false, true, 1234.5L, "{2}{14}" + Euro() + "{15}{4}{14}  1.234,50{15}"},
      {11, 2, false, true, 0, "{2}{14}" + Euro() + "{15}{4}{14}      0,00{15}"},
      {11, 2, true, true, 0, "           "},
      {11, 0, false, true, 1234567, "{2}{14}" + Euro() + "{15}{4}{14} 1.234.567{15}"},
      // only one point fits beside the decimals, and then no sign
      {11, 2, false, true, 1234567.891L, "{4}{14}1234.567,89{15}"},
      {11, 2, false, false, -1234.5L, "{4}{14}  -1.234,50{15}"},
      {11, 0, false, false, -123, "{4}{14}       -123{15}"},
      {11, 0, false, false, -123456, "{4}{14}   -123.456{15}"},
      {11, 0, false, false, 12345678, "{4}{14} 12.345.678{15}"},
      // width below the reserved decimals: nothing reserved
      {3, 4, false, false, 1.5L, "{4}{14}1,5000{15}"},
      // at most nine decimals
      {20, 12, false, false, 1.5L, "{4}{14}         1,500000000{15}"},
  };
  for (const Geval& g : gevallen) {
    ValutaInBedrag = g.valuta;
    EXPECT_EQ(Zichtbaar(GetalVeld(g.breedte, g.decimalen, g.blancoNul, g.getal)), Zichtbaar(R(g.verwacht)))
        << static_cast<double>(g.getal);
  }
}

// Rows are modes and columns are codes. Code 0 and code 7, just past the table, give an empty
// string in every mode.
TEST_F(VeldenTest, ValutaTekenPerModus) {
  const char* verwacht[3][7] = {
      {"", " ", " ", " ", " ", " ", " "},
      {"", "E", "f", "$", "L", "Y", "o"},
      {"", "\x80", "\x83", "$", "\xA3", "\xA5", "\xA4"},
  };
  for (int modus = 0; modus < 3; ++modus) {
    ValutaTekenModus = modus;
    // A failure prints mode and code as two adjoining digits, so 13 means mode 1, code 3.
    for (int code = 0; code < 7; ++code) EXPECT_EQ(ValutaTeken(code), verwacht[modus][code]) << modus << code;
    EXPECT_EQ(ValutaTeken(7), "");
  }
  ValutaTekenModus = 1;
  EXPECT_EQ(Zichtbaar(BedragVeld(10)), Zichtbaar(R("{2}{14}E{15}{4}{14}        10{15}")));
}

// The number is set right in the three places of the first ### only. A longer one keeps its first
// three digits, so the line never changes length.
TEST_F(VeldenTest, PaginaNummer) {
  struct Geval {
    const char* regel;
    int pagina;
    const char* verwacht;
  };
  const Geval gevallen[] = {
      {"Pagina ###", 7, "Pagina   7"},
      {"Pagina ###", 1234, "Pagina 123"},
      {"### en ###", 12, " 12 en ###"},
      {"Geen nummer", 3, "Geen nummer"},
  };
  for (const Geval& g : gevallen) {
    // The function changes its argument in place, so it needs a string of its own.
    std::string regel = g.regel;
    VulPaginaNummerIn(regel, g.pagina);
    EXPECT_EQ(regel, g.verwacht);
  }
}

TEST_F(VeldenTest, UitlijnenEnKorteVelden) {
  EXPECT_EQ(Zichtbaar(LinksUitlijnen("ab", 5)), "{2}{14}ab   {15}");
  EXPECT_EQ(Zichtbaar(LinksUitlijnen("abcdef", 3)), "{2}{14}abcdef{15}");  // never cut
  EXPECT_EQ(Zichtbaar(RechtsUitlijnen("ab", 5)), "{4}{14}   ab{15}");
  // a text that holds a field is padded by its printable characters
  EXPECT_EQ(Zichtbaar(LinksUitlijnen(R("{2}{14}ab{15}"), 4)), "{2}{14}ab{15}  ");
  // The blanks go outside the existing field, on the side opposite to the alignment.
  EXPECT_EQ(Zichtbaar(RechtsUitlijnen(R("{2}{14}ab{15}"), 4)), "  {2}{14}ab{15}");
  EXPECT_EQ(Zichtbaar(LinksVeldKort("abcdef", 4)), "{2}{14}abcd{15}");
  EXPECT_EQ(Zichtbaar(RechtsVeldKort("ab", 4)), "{4}{14}  ab{15}");
  EXPECT_EQ(Zichtbaar(VulVeld('=', 3)), "{5}{14}==={15}");
  // The sign and its space count towards the width: 2 + 9 dashes = 11.
  EXPECT_EQ(Zichtbaar(StreepTekst('+', 11)), "{2}{14}+ {15}{5}{14}---------{15}");
  EXPECT_EQ(Zichtbaar(TotaalStreepTekst()), "{5}{14}~~~~~~~~~~~{15}");
  EXPECT_EQ(Zichtbaar(ArceerJaNee(true)), "{16}{2}{14}Ja         {15}{17}");
  EXPECT_EQ(JaNeeTekst(false), "Nee");
  EXPECT_EQ(Zichtbaar(MaakKop("Titel", 1)), "{29}{2}{14}Titel{15}{28}");
  // An unknown level opens with code 28, the same code that closes a heading.
  EXPECT_EQ(Zichtbaar(MaakKop("Titel", 9)), "{28}{2}{14}Titel{15}{28}");
  // size() counts the code bytes too, so 70 is the whole string and not its printable width.
  EXPECT_EQ(MaakArceerLabel(std::string(80, 'x'), 10).size(), 70u);
}

// The value field starts at column 20 and is 11 wide: the label is padded to 19 (4 + 15) and the
// value to 11 (8 + 3).
TEST_F(VeldenTest, LabelMetWaardeEindigtOpVasteKolom) {
  std::string kort = LabelMetWaarde("Naam", "abc", 20);
  EXPECT_EQ(Zichtbaar(kort), Zichtbaar(R("{2}{14}Naam" + Spaties(15) + "{15}{4}{14}" + Spaties(8) + "abc{15}")));
  std::string lang = LabelMetWaarde("Naam", "1234567890123", 20);
  // A value of 13 characters must leave the end of the line in place, so the part before it gives
  // way by two.
  EXPECT_EQ(PrintbareLengte(lang), 19 + BedragWijdte);
  EXPECT_NE(lang.find("1234567890123"), std::string::npos);
}

}  // namespace
