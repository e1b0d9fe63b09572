/*
 * Checks the splitting and joining of names and addresses, and the layout of postcodes, fiscal
 * numbers, message names and licence plates. Most tests run a table of inputs with the expected
 * text. The name tests go through Splits, which gathers the three output parts in a Naam so they
 * can be compared at once; the ShortString variants are checked for where they cut.
 */
#include <gtest/gtest.h>

#include "framework/core/NaamAdres.h"

namespace {

struct Naam {
  std::string voorletters, tussenvoegsel, achternaam;
  bool operator==(const Naam&) const = default;
};

// Lets a failed comparison print the three parts with visible borders, so an empty part or stray
// space shows.
std::ostream& operator<<(std::ostream& os, const Naam& n) {
  return os << "[" << n.voorletters << "|" << n.tussenvoegsel << "|" << n.achternaam << "]";
}

Naam Splits(const std::string& naam, int max = 40) {
  // The parts start as "x", so one that SplitsNaam leaves unwritten fails the comparison instead
  // of passing for empty.
  Naam n{"x", "x", "x"};
  SplitsNaam(naam, n.voorletters, n.tussenvoegsel, n.achternaam, max);
  return n;
}

}  // namespace

TEST(NaamAdres, PrefixesAndInitials) {
  for (const char* w : {"van", "VAN", "Van", "der", "'t", "'s", "d'", "L'", "uijtden", "vd", "zur", "af"})
    EXPECT_TRUE(IsTussenvoegsel(w)) << w;
  // A prefix is a single whole word: "van der" is refused although both of its words pass.
  for (const char* w : {"", "va", "vander", "van der", "Jansen", "t", "s"}) EXPECT_FALSE(IsTussenvoegsel(w)) << w;
  EXPECT_TRUE(IsVoorletter("J."));
  EXPECT_TRUE(IsVoorletter("J.P."));
  EXPECT_TRUE(IsVoorletter("J"));
  EXPECT_FALSE(IsVoorletter("Jan"));
  EXPECT_FALSE(IsVoorletter(""));
}

TEST(NaamAdres, SplitsNaam) {
  // With a comma the surname comes first and the initials and prefixes follow it. Without one,
  // words before the first prefix are the initials, as "Jan" in "Jan de Vries van Dam", and the
  // second "van" stays in the surname.
  struct { const char* naam; Naam uit; } gevallen[] = {
      {"Jansen, J.P.", {"J.P.", "", "Jansen"}},
      {"J. van der Berg", {"J.", "van der", "Berg"}},
      {"van Dijk", {"", "van", "Dijk"}},
      {"Dijk", {"", "", "Dijk"}},
      {"J. P. K. Jansen Smit", {"J. P. K.", "", "Jansen Smit"}},
      {"Jan de Vries van Dam", {"Jan", "de", "Vries van Dam"}},
      {"  J.   van   Dijk  ", {"J.", "van", "Dijk"}},
      {"J.P. Dijk", {"J.P.", "", "Dijk"}},
      {"Berg, J. van der", {"J.", "van der", "Berg"}},
      {"Jansen,", {"", "", "Jansen"}},
      {"A B C D", {"A B C", "", "D"}},
      {"", {"", "", ""}},
      {" \t ", {"", "", ""}},
      // The last word is always surname, even when it looks like a prefix.
      {"J. van de", {"J.", "van", "de"}},
      // The initials run goes on after a first word that is no initial.
      {"Jan P. Jansen", {"Jan P.", "", "Jansen"}},
      {"Jan Pieter Jansen", {"Jan", "", "Pieter Jansen"}},
      {"Jan P. Pieter K. Jansen", {"Jan P.", "", "Pieter K. Jansen"}},
  };
  for (auto& g : gevallen) EXPECT_EQ(Splits(g.naam), g.uit) << "'" << g.naam << "'";
}

TEST(NaamAdres, SplitsNaamCutsInitialsAndPrefixOnly) {
  EXPECT_EQ(Splits("Jan Pieter de Vries", 40), (Naam{"Jan Pieter", "de", "Vries"}));
  // The limit counts characters, not words: "Jan Pieter" becomes "Jan" at 3 and "Ja" at 2. It
  // applies to the prefix as well, so "van der" becomes "van", while the surname stays whole even
  // at 0.
  EXPECT_EQ(Splits("Jan Pieter de Vries", 3), (Naam{"Jan", "de", "Vries"}));
  EXPECT_EQ(Splits("Jan Pieter de Vries", 2), (Naam{"Ja", "de", "Vries"}));
  EXPECT_EQ(Splits("J. van der Langeachternaam", 3), (Naam{"J.", "van", "Langeachternaam"}));
  EXPECT_EQ(Splits("J. van Dijk", 0), (Naam{"", "", "Dijk"}));

  std::string lang(60, 'a');
  Naam n;
  SplitsNaam50("B. van " + lang, n.voorletters, n.tussenvoegsel, n.achternaam, 40);
  EXPECT_EQ(n, (Naam{"B.", "van", std::string(50, 'a')}));

  platform::ShortString<3> v;
  platform::ShortString<5> t;
  platform::ShortString<6> a;
  // Here each part is also cut to the capacity of its own string: 3, 5 and 6 characters, so "van
  // der" ends as "van d".
  SplitsNaamIn("Jan Pieter van der Berkenbosch", v, t, a, 40);
  EXPECT_EQ(v.Str(), "Jan");
  EXPECT_EQ(t.Str(), "van d");
  EXPECT_EQ(a.Str(), "Berken");

  platform::ShortString<30> v2, t2, a2;
  SplitsNaamKort("Jan Pieter Klaas Hendrik de Vries", v2, t2, a2);
  // Cut at 15 characters, although v2 has room for 30.
  EXPECT_EQ(v2.Str(), "Jan Pieter Klaa");
  EXPECT_EQ(t2.Str(), "de");
  EXPECT_EQ(a2.Str(), "Vries");
}

TEST(NaamAdres, VoegNaamSamen) {
  // Parts are joined by one space, and an empty part brings no space of its own.
  EXPECT_EQ(VoegNaamSamen("", "van", "Dijk"), "van Dijk");
  EXPECT_EQ(VoegNaamSamen("J.", "", "Dijk"), "J. Dijk");
  EXPECT_EQ(VoegNaamSamen("J.", "van der", "Berg"), "J. van der Berg");
  EXPECT_EQ(VoegNaamSamen("", "", "Dijk"), "Dijk");
  EXPECT_EQ(VoegNaamSamen("J.", "", ""), "J.");
  EXPECT_EQ(VoegNaamSamen("", "", ""), "");
}

TEST(NaamAdres, SplitsAdres) {
  // The number is the first group of digits after the street's first word, with its hyphens; what
  // follows is the addition. So "Plein 1940-1945 12" gives number "1940-1945" and addition "12",
  // while digits at the very start, as in "2e Hogeweg" or "7", belong to the street.
  struct { const char* adres; const char* straat; const char* nummer; const char* toevoeging; } gevallen[] = {
      {"Hoofdstraat 12a", "Hoofdstraat", "12", "a"},
      {"Laan 3-5 bis", "Laan", "3-5", "bis"},
      {"2e Hogeweg 7", "2e Hogeweg", "7", ""},
      {"Postbus", "Postbus", "", ""},
      {"  Kerkplein   1  ", "Kerkplein", "1", ""},
      {"Dorpsstraat 10 A", "Dorpsstraat", "10", "A"},
      {"Dorpsstraat 10-II", "Dorpsstraat", "10-", "II"},
      {"Plein 1940-1945 12", "Plein", "1940-1945", "12"},
      {"7", "7", "", ""},
      {"", "", "", ""},
  };
  for (auto& g : gevallen) {
    std::string s, h, t;
    SplitsAdres(g.adres, s, h, t);
    EXPECT_EQ(s, g.straat) << g.adres;
    EXPECT_EQ(h, g.nummer) << g.adres;
    EXPECT_EQ(t, g.toevoeging) << g.adres;
  }
  platform::ShortString<4> s;
  platform::ShortString<1> h;
  platform::ShortString<2> t;
  SplitsAdres("Hoofdstraat 12abc", s, h, t);
  EXPECT_EQ(s.Str(), "Hoof");
  EXPECT_EQ(h.Str(), "1");
  EXPECT_EQ(t.Str(), "ab");
}

TEST(NaamAdres, Postcodes) {
  // Only digits and capitals count here: " 1000 aAA" passes as 1000AA, while "1234ab" has no
  // letters left and fails. The first digit may not be 0.
  for (const char* p : {"1234 AB", "1234AB", "9999ZZ", " 1000 aAA", "1-2-3-4 A.B"}) EXPECT_TRUE(IsPostcode(p)) << p;
  for (const char* p : {"0123AB", "1234ab", "1234 A", "12345AB", "1234ABC", "", "ABCDEF"})
    EXPECT_FALSE(IsPostcode(p)) << p;
  // PostcodeOpmaak does raise lower case. The space is put in only when the result is a valid
  // postcode, so "0123ab" becomes "0123AB"; the last case shows the cut at 15 characters.
  struct { const char* in; const char* uit; } gevallen[] = {
      {"1234ab", "1234 AB"}, {"1234 AB", "1234 AB"}, {"12345", "12345"},  {"0123ab", "0123AB"},
      {"b-1000", "B1000"},   {"", ""},               {"1234567890abcdefgh", "1234567890ABCDE"}};
  for (auto& g : gevallen) EXPECT_EQ(PostcodeOpmaak(g.in), g.uit) << g.in;
}

TEST(NaamAdres, FiscalNumbersAndMessageNames) {
  // Keeps the digits and fills up to nine with leading zeros. Longer numbers are not cut back to
  // nine but at 15 digits, and text without digits stays empty.
  EXPECT_EQ(NegenCijfers("12.34.56"), "000123456");
  EXPECT_EQ(NegenCijfers("123456789"), "123456789");
  EXPECT_EQ(NegenCijfers("NL 1234 56 789 B01"), "12345678901");
  EXPECT_EQ(NegenCijfers("12345678901234567890"), "123456789012345");
  EXPECT_EQ(NegenCijfers("geen"), "");
  EXPECT_EQ(NegenCijfers(""), "");

  // Nine characters are laid out as 4, 2 and 3 after filling with zeros on the left; a tenth is
  // dropped. Blank input gives eleven spaces, the width of a filled field.
  EXPECT_EQ(FiscaalNummerOpmaak("12345678"), "0123 45 678");
  EXPECT_EQ(FiscaalNummerOpmaak(" 123456789 "), "1234 56 789");
  EXPECT_EQ(FiscaalNummerOpmaak("1234567890"), "1234 56 789");
  EXPECT_EQ(FiscaalNummerOpmaak("12a"), "0000 00 12a");
  EXPECT_EQ(FiscaalNummerOpmaak(""), std::string(11, ' '));
  EXPECT_EQ(FiscaalNummerOpmaak("   "), std::string(11, ' '));

  EXPECT_EQ(BerichtNaam("123456789", 5, "VA"), "123456789-05-VA");
  // The number part is filled up to nine digits, and the sequence number has at least two: 5
  // becomes 05, 123 stays.
  EXPECT_EQ(BerichtNaam("1234.56.78", 123, "UB"), "012345678-123-UB");
  EXPECT_EQ(BerichtNaam("", 0, ""), "-00-");
}

TEST(NaamAdres, Kentekens) {
  EXPECT_TRUE(HeeftDrieGroep("12ABC3"));
  EXPECT_TRUE(HeeftDrieGroep("ABC123"));
  EXPECT_FALSE(HeeftDrieGroep("XX9999"));
  EXPECT_FALSE(HeeftDrieGroep("AB12CD"));
  EXPECT_FALSE(HeeftDrieGroep(""));
  int a, b;
  KentekenGrenzen("12ABC3", a, b);
  // Packs both bounds into one number for a single check: 25 stands for a = 2 and b = 5, the cuts
  // in 12-ABC-3. For ABC123 b is 0, as there is no second cut.
  EXPECT_EQ(a * 10 + b, 25);
  KentekenGrenzen("ABC123", a, b);
  EXPECT_EQ(a * 10 + b, 30);
  KentekenGrenzen("AB-12-CD", a, b);
  EXPECT_EQ(a * 10 + b, 25);

  // Hyphens are placed only when exactly six letters and digits remain after dropping separators.
  // Otherwise the text comes back untouched, with its case and hyphens, as "ab-12-c" does.
  struct { const char* in; const char* uit; } gevallen[] = {
      {"12ABC3", "12-ABC-3"}, {"XX9999", "XX-99-99"}, {"ABC123", "ABC-123"},  {"1ABC23", "1-ABC-23"},
      {"123ABC", "123-ABC"},  {"ab12cd", "AB-12-CD"}, {"12-ab-c3", "12-ABC-3"}, {"x x-9 9.99", "XX-99-99"},
      {"AB12C", "AB12C"},     {"ab-12-c", "ab-12-c"}, {"1234567", "1234567"}, {"", ""}};
  for (auto& g : gevallen) {
    std::string k = g.in;
    KentekenOpmaak(k);
    EXPECT_EQ(k, g.uit) << g.in;
  }
}
