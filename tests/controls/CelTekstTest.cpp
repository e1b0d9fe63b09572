/*
 * Runs tables of cell texts through StripGetal, StripString and ValideerCelTekst, then checks the
 * default ranges and sample texts of the column kinds directly. The two strip functions turn a
 * text as displayed into the text to edit. ValideerCelTekst judges a text against a TCelRegels and
 * gives back a code, with the message in its last argument. The rows of a table are independent of
 * each other, and a failing one prints its input.
 */
#include <gtest/gtest.h>

#include "controls/CelTekst.h"
#include "controls/CelValidatie.h"
#include "controls/KolomSoorten.h"

namespace {

// The decimals are cut off, not rounded: "1.234,567" with decimalen 2 gives "1234,56".
struct StripGeval {
  const char* tekst;
  int decimalen;
  const char* verwacht;
};

// The length limits plain text, so "abcdef" with celLengte 3 gives "abc". The number of decimals
// matters to the kinds with a fraction.
struct VormGeval {
  const char* tekst;
  TvalType type;
  int celLengte;
  int decs;
  const char* verwacht;
};

// An empty tekens leaves the characters of the kind itself in force, so valInt still refuses the
// "a" in "12a4". The bounds are long double, so that one type holds whole and fractional ranges.
struct ValidatieGeval {
  const char* tekst;
  TvalType type;
  const char* tekens;
  long double min, max;
  int code;
  const char* melding;
};

}  // namespace

TEST(CelTekst, StripGetalGivesThePlainNumberText) {
  // Thousands dots and spaces go and the decimal comma stays. A bare zero becomes empty, yet
  // "0,05" keeps the zero before its comma. A text that cannot be read as one number comes back
  // exactly as it was, so nothing the user typed is lost.
  const StripGeval gevallen[] = {
      {"1.234,567", 2, "1234,56"},
      {"-0,50", 2, "-0,50"},
      {"0", 0, ""},
      {"12,7", 0, "12"},
      {"\x80 1.000", 0, "1000"},   // a currency sign and a space in front
      {"EUR1.000", 0, "1000"},     // up to three characters of a sign
      {"ABCD1", 0, "ABCD1"},       // a fourth one stops the scan: unchanged
      {",5", 2, "0,5"},
      {"12,", 2, "12"},
      {"007", 0, "7"},
      {"0,05", 2, "0,05"},
      {"12,5%", 1, "12,5"},
      {"1,2,3", 2, "1,2,3"},       // a second comma: unchanged
      {"--5", 0, "--5"},           // a second minus: unchanged
      {"12a", 0, "12a"},           // another character: unchanged
      {"-", 0, ""},
      {"  -1 234 ", 0, "-1234"},
  };
  for (const auto& g : gevallen) EXPECT_EQ(StripGetal(g.tekst, g.decimalen), g.verwacht) << g.tekst;
}

TEST(CelTekst, StripStringGivesTheEditFormByKind) {
  // An edit mask without digits, such as "  /  /    ", counts as empty. valTekst drops accents
  // where valTekstMetAcc keeps them, and the one-letter kinds come back in capitals.
  const VormGeval gevallen[] = {
      {" j ", valJN, 1, 0, "J"},
      {"abc", val1KarStr, 1, 0, "A"},
      {"  Café  ", valTekst, 40, 0, "Cafe"},
      {"Café", valTekstMetAcc, 40, 0, "Café"},
      {"abcdef", valTekst, 3, 0, "abc"},
      {"a\tb", valTekstMetAcc, 10, 0, "ab"},  // characters below a space go
      {"  /  -  /  ", valPeriode, 11, 0, ""},
      {"01/01-31/12", valPeriode, 11, 0, "01/01-31/12"},
      {"  /  /    ", valDatumEE, 10, 0, ""},
      {"  /  /  ", valDatum, 8, 0, ""},
      {"  1.234.567", valInt, 12, 0, "1234567"},
      {"  1.234,50", valExt, 14, 2, "1234,50"},
      {"\x80   1.234,567", valPosExt, 14, 2, "1234,56"},
      {"12,5%", valPercExt, 8, 1, "12,5"},
      {"1995", valJaarInt, 4, 0, "1995"},
      {"12", valReal_, 9, 0, ""},
  };
  // The kind is printed as a number beside the text, because the same input can give another
  // result under another kind.
  for (const auto& g : gevallen)
    EXPECT_EQ(StripString(g.tekst, g.type, g.celLengte, g.decs), g.verwacht) << g.tekst << " " << int(g.type);
}

TEST(CelValidatie, EveryCodeHasItsMessageAndDetail) {
  const std::string zin = "\r\n";
  // The first check that fails decides the code. "3000000000" gives 7 and not 8, although it is
  // outside its range too, and "0105-0101" consists of two real dates but gives 6 because 1 May
  // comes after 1 January. The bounds in the message of code 8 are written with thousands dots.
  const ValidatieGeval gevallen[] = {
      {"", valInt, "", 0, 99, 0, "\r\n"},  // empty is always valid, no range check
      {"12a4", valInt, "", -99, 99, 1,
       "U heeft een of meer onacceptabele karakters ingevoerd.\r\nVerwijder het \"a\" teken uit \"12a4\""},
      {"abc", valTekst, "abx", 0, 0, 1,  // the column's own characters
       "U heeft een of meer onacceptabele karakters ingevoerd.\r\nVerwijder het \"c\" teken uit \"abc\""},
      {"310295", valDatum, "", 0, 0, 2,
       "U heeft een niet-bestaande datum of de datum onjuist ingevoerd.\r\n"
       "Voer dd/mm/jj formaat in bv.: 01/05/95 voor 1 mei 1995.\r\n"},
      {"3202-0101", valPeriode, "", 0, 0, 3,
       "U heeft een niet-bestaande periode of de periode onjuist ingevoerd.\r\n"
       "Voer dd/mm-dd/mm formaat in bv.: 01/03-10/05 voor \r\n"
       "1 maart t/m 10 mei. (Ctrl+J geeft u direct 01/01-31/12)\r\n"},
      // The positive kinds do not take a minus: the character check answers
      // before the sign check of code 4 could.
      {"-5", valPosExt, "", 0, 99, 1,
       "U heeft een of meer onacceptabele karakters ingevoerd.\r\nVerwijder het \"-\" teken uit \"-5\""},
      {"1-2", valInt, "", -99, 99, 5, "U heeft het getal niet juist ingevoerd.\r\n"},
      {"0105-0101", valPeriode, "", 0, 0, 6,
       "De tweede datum valt voor de eerste datum. Dit is niet juist.\r\n"
       "(Ctrl+J geeft u direct 01/01-31/12)\r\n"},
      {"3000000000", valInt, "", -2147483647.0L, 2147483647.0L, 7,
       "Het getal moet kleiner zijn dan 2,1 miljard. Voer een kleiner getal in AUB.\r\n"},
      {"150", valInt, "", 0, 99, 8, "Het getal moet vallen binnen het bereik: \r\n0 .. 99"},
      {"100000000", valInt, "", 0, 99999999, 8, "Het getal moet vallen binnen het bereik: \r\n0 .. 99.999.999"},
      {"-100000", valInt, "", -99999, 99999, 8,
       "Het getal moet vallen binnen het bereik: \r\n-99.999 .. 99.999"},
      {"31022020", valDatumEE, "", 0, 0, 9,
       "U heeft een niet-bestaande datum of de datum onjuist ingevoerd.\r\n"
       "Voer dd/mm/jjjj formaat in bv.: 01/05/1995 voor 1 mei 1995.\r\n"},
      {"99", valInt, "", 0, 99, 0, "\r\n"},
      {"12,34", valExt, "", -99, 99, 0, "\r\n"},
  };
  for (const auto& g : gevallen) {
    TCelRegels r{TTekenSet(g.tekens), g.type, g.min, g.max};
    // Starts with an old text, so that a valid input must overwrite it: code 0 leaves a bare line
    // break, never the previous message.
    std::string melding = "oud";
    EXPECT_EQ(ValideerCelTekst(g.tekst, r, melding), g.code) << g.tekst;
    EXPECT_EQ(melding, g.melding) << g.tekst;
  }
  // No row of the table ends in code 4 or 10, so their messages are read from the array by index.
  EXPECT_EQ(GridFoutMeldingen[4], "U mag hier alleen positieve getallen invoeren.");
  EXPECT_EQ(GridFoutMeldingen[10], "Voldoet niet aan extra validatie");
}

TEST(CelValidatie, ATwoDigitYearIsCheckedWithTheCenturyItIsStoredWith) {
  std::string m;
  // For this kind and length the defaults are 1890 and 2090. The number 95 itself would fall below
  // that minimum; it passes because it is compared as 1995.
  TCelRegels jaren{TTekenSet(), valJaarInt, StandaardMinimum(valJaarInt, 4), StandaardMaximum(valJaarInt, 4)};
  EXPECT_EQ(ValideerCelTekst("95", jaren, m), 0);    // 1995
  EXPECT_EQ(ValideerCelTekst("1889", jaren, m), 8);  // below the default 1890
  EXPECT_EQ(m, "Het getal moet vallen binnen het bereik: \r\n1.890 .. 2.090");
  // "25" is stored as 2025, so a column of the last century refuses it.
  TCelRegels vorigeEeuw{TTekenSet(), valJaarInt, 1890, 1999};
  EXPECT_EQ(ValideerCelTekst("25", vorigeEeuw, m), 8);
  // The text kind of year gets its century in the same way: "25" counts as 2025 and lies within
  // 2000 .. 2090.
  EXPECT_EQ(ValideerCelTekst("25", TCelRegels{TTekenSet(), valJaarStr, 2000, 2090}, m), 0);
  // Two digits in a number column are no year.
  EXPECT_EQ(ValideerCelTekst("50", TCelRegels{TTekenSet(), valInt, 0, 99}, m), 0);
}

TEST(KolomSoorten, DefaultRangesFollowTheLengthAndTheKindsBounds) {
  // A length of 5 gives five nines. A length of 12 would give twelve, which is more than the kind
  // can hold, so its own bound of 2147483647 takes over.
  EXPECT_EQ(StandaardMinimum(valInt, 5), -99999);
  EXPECT_EQ(StandaardMaximum(valInt, 5), 99999);
  EXPECT_EQ(StandaardMinimum(valInt, 12), -2147483647.0L);
  EXPECT_EQ(StandaardMaximum(valInt, 12), 2147483647.0L);
  EXPECT_EQ(StandaardMinimum(valPercExt, 6), 0);
  EXPECT_EQ(StandaardMaximum(valPercExt, 6), 100);
  EXPECT_EQ(StandaardMaximum(valPosExt, 20), 999999999999999999.0L);  // at most 18 nines
  EXPECT_EQ(StandaardMinimum(valExt, 20), -99999999999999999999.0L);  // the minimum is not capped
  EXPECT_EQ(StandaardMaximum(valInt64, 20), 999999999999999999.0L);
  EXPECT_EQ(StandaardMinimum(valJaarStr, 4), 1890);
  // These two pull a given bound back to the limit of the kind: 1800 becomes 1890. Kinds without a
  // limit return the bound as given.
  EXPECT_EQ(BegrensMinimum(valJaarInt, 1800), 1890);
  EXPECT_EQ(BegrensMaximum(valInt, 1e12L), 2147483647.0L);
  EXPECT_EQ(BegrensMaximum(valExt, 1e30L), 1e30L);  // no clamp
  // Three positions give a minus and three nines, even for a kind that takes only positive
  // numbers. A date has a fixed form, so the length of 3 has no effect on it.
  EXPECT_EQ(KolomMonsterTekst(valPosInt, 3), "-999");
  EXPECT_EQ(KolomMonsterTekst(valTekst, 3), "xxx");
  EXPECT_EQ(KolomMonsterTekst(valDatumEE, 3), "00/00/0000");
}
