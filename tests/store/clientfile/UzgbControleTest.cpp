// The checks of a van declaration on records built through their fields, with
// "today" from the test clock: normalised fields, the seven messages, plate
// patterns, age and date rules, the first missing item, and the send flag.
#include <gtest/gtest.h>

#include "platform/core/DatumTijd.h"
#include "store/record/KadRecord.h"
#include "store/clientfile/UzgbControle.h"

namespace {

// Starts from a declaration that passes, with today fixed at 15 June 2022, so a test only has to
// spoil a field to see its message. ControleerUZGB takes no arguments: it normalises Kad in place
// and leaves its verdict in the globals UzgbMeldingen and UzgbVerzendbaar.
class UzgbControle : public ::testing::Test {
 protected:
  void SetUp() override {
    Kad = TKadRecord{};
    Vandaag(2022, 6, 15);
    // A complete declaration of an employee, starting 1 July 2022.
    Kad.KlantSoort() = "p";
    Kad.GeboorteDatum() = "15061980";
    Kad.Achternaam() = "Jansen";
    Kad.Voornaam() = "J.";
    // Passes the eleven test: weights 9 down to 2 over the first eight digits give 69, and 69
    // minus the last digit 3 is 66, a multiple of 11. Ending in 4 it gives 65 and fails.
    Kad.FiscaalNummer() = "111222333";
    T(3096) = "vz-123-b";
    T(3094) = "01072022";
    Kad.VaKeuze(5048) = "1";
    Kad.VaKeuze(5049) = "1";
    Kad.VaTekst60(4009) = "Transport BV";
    T(3104) = "111222333";
    T(3105) = "1";
    T(3098) = "010-1234567";
    T(3099) = "Pietersen";
    T(3100) = "P.";
    T(3102) = "directeur";
  }
  void TearDown() override { platform::KlokTest::Herstel(); }
  static void Vandaag(int jaar, int maand, int dag) {
    // The whole part of the value is the day, and 0.5 sets the clock to noon, so "today" carries a
    // time as it does in use.
    platform::KlokTest::Zet(platform::EncodeDate(jaar, maand, dag) + 0.5);
  }
  // Assigning to the returned KadTekst writes through to Kad, although it is returned by value.
  static KadTekst T(int32_t n) { return Kad.VaTekst35(n); }
  static const TUzgbMeldingen& M() { return UzgbMeldingen; }
};

TEST_F(UzgbControle, ACompleteDeclarationMayBeSent) {
  ControleerUZGB();
  EXPECT_TRUE(UzgbVerzendbaar);
  EXPECT_EQ(M().Klant, "");
  EXPECT_EQ(M().Kenteken, "");
  EXPECT_EQ(M().Datum, "");
  EXPECT_EQ(M().Periode, "");
  EXPECT_EQ(M().Gegevens, "");
  EXPECT_EQ(M().Verzenden, "");
  EXPECT_EQ(M().Controlecijfer, "3");
  EXPECT_EQ(T(3096).Str(), "VZ-123-B");
  EXPECT_EQ(T(3097).Str(), "NL");
  EXPECT_EQ(T(3105).Str(), "01");
  EXPECT_EQ(Kad.VaKeuze(5051).Str(), "L");

  // Starting today: the file must reach the tax authority today.
  T(3094) = "15062022";
  ControleerUZGB();
  EXPECT_TRUE(UzgbVerzendbaar);
  EXPECT_EQ(M().Verzenden, "!! Verzendbestand moet vandaag bij BD aankomen");
}

// Separators are dropped and dashes put back where letters and digits meet, so VZ123B becomes
// VZ-123-B; four digits in a row are split, as in VV-99-99. BX12345 has seven characters and stays
// as typed. The B or V rule looks at the first letter, not the first character, so 12-VBX-3
// passes.
TEST_F(UzgbControle, VanPlates) {
  struct Geval {
    const char *invoer, *kenteken, *melding;
  } gevallen[] = {
      {"vz-123-b", "VZ-123-B", ""},
      {"VZ123B", "VZ-123-B", ""},
      {"b 12.xyz", "B-12-XYZ", "Kenteken voldoet niet aan patroon"},
      {"B123XY", "B-123-XY", ""},
      {"AB-12-CD", "AB-12-CD", "Eerste letter in kenteken moet B of V zijn "},
      {"123456", "12-34-56", "Eerste letter in kenteken moet B of V zijn "},
      {"BX12345", "BX12345", "Onjuist kenteken"},
      {"VV9999", "VV-99-99", "Kenteken voldoet niet aan patroon"},
      {"12-VBX-3", "12-VBX-3", ""},
  };
  for (const Geval& g : gevallen) {
    T(3096) = g.invoer;
    ControleerUZGB();
    EXPECT_EQ(T(3096).Str(), g.kenteken) << g.invoer;
    EXPECT_EQ(M().Kenteken, g.melding) << g.invoer;
    EXPECT_EQ(UzgbVerzendbaar, std::string(g.melding).empty()) << g.invoer;
    if (!std::string(g.melding).empty()) {
      EXPECT_EQ(M().Controlecijfer, "") << "the checks stop";
    }
  }
  // A foreign plate is not checked; a country code that is not two letters is emptied.
  T(3096) = "xyz";
  T(3097) = "de";
  ControleerUZGB();
  EXPECT_EQ(T(3097).Str(), "DE");
  EXPECT_EQ(T(3096).Str(), "XYZ");
  EXPECT_EQ(M().Kenteken, "");
  T(3097) = "D";
  ControleerUZGB();
  EXPECT_EQ(T(3097).Str(), "");
}

TEST_F(UzgbControle, PlatePatterns) {
  EXPECT_TRUE(PastInKentekenPatroon("VZ-123-B", "VX-999-X"));
  EXPECT_FALSE(PastInKentekenPatroon("BZ-123-B", "VX-999-X"));
  EXPECT_FALSE(PastInKentekenPatroon("VZ-123-B", "VX-99-XX"));
  EXPECT_FALSE(PastInKentekenPatroon("VZ-123-", "VX-999-"));  // not 8 characters
  EXPECT_EQ(KentekenTekenKlasse('Q'), 'X');
  EXPECT_EQ(KentekenTekenKlasse('7'), '9');
  EXPECT_EQ(KentekenTekenKlasse('-'), '-');
  // Lower case is not classed as a letter, so a plate has to be in upper case before it is
  // matched.
  EXPECT_EQ(KentekenTekenKlasse('q'), 'q');
  for (std::string_view p : BestelautoPatronen) {
    std::string kenteken(p);
    // V and B are literal in a pattern and stay as they are: VX-999-X would become VK-444-K.
    for (char& c : kenteken) c = c == 'X' ? 'K' : c == '9' ? '4' : c;
    EXPECT_TRUE(IsBestelautoKenteken(kenteken)) << kenteken;
  }
  EXPECT_FALSE(IsBestelautoKenteken("KK-44-44"));
}

// The year test comes before the test for the past: 31-12-2021 fails both and gets the message
// about 2022.
TEST_F(UzgbControle, StartDateAndAge) {
  struct Geval {
    const char *ingang, *geboren, *melding;
  } gevallen[] = {
      {"01012023", "15061980", "Datum mag moet in 2022 liggen"},
      {"31122021", "15061980", "Datum mag moet in 2022 liggen"},
      {"14062022", "15061980", "Datum mag niet in het verleden liggen"},
      {"01072022", "01072005", "Gebruiker moet 17 jaar of ouder zijn"},  // 17 on the start date itself
      {"01072022", "30062005", ""},
  };
  for (const Geval& g : gevallen) {
    T(3094) = g.ingang;
    Kad.GeboorteDatum() = g.geboren;
    ControleerUZGB();
    EXPECT_EQ(M().Datum, g.melding) << g.ingang << " " << g.geboren;
  }
  // Withdrawing a declaration has no age rule, but asks for a reason.
  Kad.GeboorteDatum() = "01072005";
  Kad.VaKeuze(5049) = "2";
  ControleerUZGB();
  EXPECT_EQ(M().Datum, "");
  EXPECT_EQ(M().Gegevens, "Vul reden intrekking in ");
  EXPECT_FALSE(UzgbVerzendbaar);
}

// The period runs from 1 January 2022 up to and including 31 December 2023; the clock is put on
// its last day and on the days just outside it.
TEST_F(UzgbControle, PeriodOfTheDeclaration) {
  Vandaag(2021, 12, 31);
  ControleerUZGB();
  EXPECT_EQ(M().Periode, "UZGB 2022 mogelijk vanaf 1 januari 2022");
  EXPECT_FALSE(UzgbVerzendbaar);
  EXPECT_EQ(M().Controlecijfer, "3");  // the other checks still run
  Vandaag(2024, 1, 1);
  T(3094) = "";
  ControleerUZGB();
  EXPECT_EQ(M().Periode, "Te laat voor UZGB 2022");
  Vandaag(2023, 12, 31);
  ControleerUZGB();
  EXPECT_EQ(M().Periode, "");
}

TEST_F(UzgbControle, CompaniesAreRefused) {
  Kad.KlantSoort() = "v";
  // An empty name would otherwise be reported in Gegevens, so the empty text below proves the
  // early stop.
  Kad.Achternaam() = "";
  ControleerUZGB();
  EXPECT_EQ(M().Klant, "Niet voor VPB, kies eerst (in klantenlijst) een persoon");
  EXPECT_EQ(M().Gegevens, "");  // the checks stop before the data
  EXPECT_FALSE(UzgbVerzendbaar);
}

// The rows follow the order of the checks, and some empty two fields to show which goes first:
// without plate and start date only the plate is named. SetUp runs again per row to repair what
// the previous one emptied.
TEST_F(UzgbControle, OnlyTheFirstMissingItemIsNamed) {
  struct Geval {
    void (*leeg)();
    const char* melding;
  } gevallen[] = {
      {[] { Kad.GeboorteDatum() = ""; }, "Vul geboortedatum op klantenscherm in "},
      {[] { Kad.Achternaam() = " "; Kad.Voornaam() = ""; }, "Vul achternaam op klantenscherm in "},
      {[] { Kad.FiscaalNummer() = "111222334"; }, "Foutief bsn gebruiker (zie klantenscherm)"},
      {[] { T(3096) = ""; T(3094) = ""; }, "Vul kenteken in "},
      {[] { T(3094) = ""; }, "Vul ingangsdatum in "},
      {[] { Kad.VaTekst60(4009) = ""; }, "Vul naam inhoudingsplichtige in "},
      {[] { T(3104) = "111222334"; }, "Foutief loonheffingsnummer inhoudingsplichtige"},
      {[] { T(3104) = ""; }, "Vul loonheffingsnummer inhoudingsplichtige in "},
      {[] { T(3098) = "--"; }, "Vul telefoonnummer inhoudingsplichtige in "},
      {[] { T(3099) = ""; T(3102) = ""; }, "Vul achternaam ondertekenaar in "},
      {[] { T(3100) = ""; }, "Vul voorletters ondertekenaar in "},
      {[] { T(3102) = ""; }, "Vul functie ondertekenaar in "},
  };
  for (const Geval& g : gevallen) {
    SetUp();
    g.leeg();
    ControleerUZGB();
    EXPECT_EQ(M().Gegevens, g.melding);
    EXPECT_FALSE(UzgbVerzendbaar) << g.melding;
  }
}

// For the entrepreneur, choice 5052 picks the phone copied to field 3085: "t" takes
// Telefoon1Netnummer, "m" Telefoon2Netnummer and "w" Telefoon1Nummer; an empty choice becomes "t".
// The copy is renewed at each check, so an emptied source also empties 3085.
TEST_F(UzgbControle, PayrollNumberAndEntrepreneur) {
  T(3104) = "1112-22.333";  // more than 5 characters: nine digits
  ControleerUZGB();
  EXPECT_EQ(T(3104).Str(), "111222333");
  EXPECT_TRUE(UzgbVerzendbaar);

  // The entrepreneur himself: his phone from the client list, no employer data.
  Kad.VaKeuze(5048) = "2";
  Kad.VaTekst60(4009) = "";
  T(3104) = "";
  Kad.Telefoon1Netnummer() = "010-7654321";
  Kad.Telefoon1Nummer() = "06-1111111";
  Kad.Telefoon2Netnummer() = "06-2222222";
  ControleerUZGB();
  EXPECT_EQ(Kad.VaKeuze(5052).Str(), "t");
  EXPECT_EQ(T(3085).Str(), "010-7654321");
  EXPECT_TRUE(UzgbVerzendbaar);
  EXPECT_EQ(M().Controlecijfer, "x");
  Kad.VaKeuze(5052) = "m";
  ControleerUZGB();
  EXPECT_EQ(T(3085).Str(), "06-2222222");
  Kad.VaKeuze(5052) = "w";
  Kad.Telefoon1Nummer() = "";
  ControleerUZGB();
  EXPECT_EQ(T(3085).Str(), "");
  EXPECT_EQ(M().Gegevens, "Vul telefoonnummer ondernemer in klantenlijst in ");

  // Unknown choices become "1".
  Kad.VaKeuze(5048) = "7";
  Kad.VaKeuze(5049) = "";
  ControleerUZGB();
  EXPECT_EQ(Kad.VaKeuze(5048).Str(), "1");
  EXPECT_EQ(Kad.VaKeuze(5049).Str(), "1");
}

// In a serial number letters are dropped, 0 or nothing becomes 1, and a single digit gets a
// leading zero.
TEST_F(UzgbControle, SerialNumberAndCheckDigit) {
  for (auto [invoer, uit] : {std::pair{"0", "01"}, {"", "01"}, {"7", "07"}, {"a12", "12"}, {"123", "123"}}) {
    T(3105) = invoer;
    ControleerUZGB();
    EXPECT_EQ(T(3105).Str(), uit) << invoer;
  }
  std::string cijfer;
  // The result is the weighted sum of the first eight digits modulo 11: 12345678 gives 156,
  // remainder 2, and the ninth character is ignored. 00000005 gives 2 x 5 = 10, so the result can
  // be two characters long. Too few digits, or a letter among the first eight, gives x.
  for (auto [tekst, uit] : {std::pair{"1234567", "x"}, {"12345678x", "2"}, {"1234567a9", "x"}, {"00000005", "10"},
                            {"111222333", "3"}}) {
    ElfProefRestCijfer(tekst, cijfer);
    EXPECT_EQ(cijfer, uit) << tekst;
  }
  std::string melding;
  // The message is filled only when the value is blank and the message still empty, which is how
  // the first missing item wins.
  VulInMelding(melding, "  ", "kenteken");
  EXPECT_EQ(melding, "Vul kenteken in ");
  VulInMelding(melding, "", "ingangsdatum");
  EXPECT_EQ(melding, "Vul kenteken in ");
  melding.clear();
  VulInMelding(melding, "", std::string(100, 'a'));
  // The text is cut at 79 characters; uncut it would be 4 + 100 + 4 = 108.
  EXPECT_EQ(melding.size(), 79u);
}

// Because the check rewrites Kad, its output must be valid input for the next run: "0" becomes
// "01" and then has to stay "01".
TEST_F(UzgbControle, CheckingTwiceGivesTheSameBytes) {
  T(3096) = "vz 123 b";
  T(3104) = "1112.22.333";
  T(3105) = "0";
  Kad.VaKeuze(5048) = "x";
  ControleerUZGB();
  const TKadRecord eerste = Kad;
  const TUzgbMeldingen meldingen = UzgbMeldingen;
  ControleerUZGB();
  EXPECT_TRUE(Kad == eerste);
  EXPECT_EQ(UzgbMeldingen.Gegevens, meldingen.Gegevens);
}

}  // namespace
