// The van declaration's printout as text output: an employee's withdrawal
// against its expected file, the entrepreneur's lines, the reasons per van
// user, the placeholder birth date, the sent-date line and the send report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/StringList.h"
#include "printing/printouts/UzgbAfdruk.h"
#include "store/VaVerzendOpties.h"
#include "tests/printing/printouts/VaAfdrukFixture.h"

namespace {

class UzgbAfdrukTest : public VaAfdrukTest {
 protected:
  void SetUp() override {
    VaAfdrukTest::SetUp();
    // VaAfdrukTest::SetUp clears the Ib and Vpb report flags by name; the flag of this report is a
    // global that a test can leave set, so it is cleared here and again in TearDown.
    VerzendverslagUzgb = false;
  }
  void TearDown() override {
    VerzendverslagUzgb = false;
    VaAfdrukTest::TearDown();
  }
  // An employee withdrawing the declaration of a van (reason 4).
  static void Werknemer() {
    // Fields are written over the current Kad without clearing it, so this counts on the empty
    // client that the fixture provides.
    Kad.KlantSoort() = "p";
    Kad.Voornaam() = "J.A.";
    Kad.Tussenvoegsel() = "van";
    Kad.Achternaam() = "Dijk";
    Kad.FiscaalNummer() = "123456782";
    Kad.GeboorteDatum() = "15031975";
    // Choice 5048 is the van user (1 employee, 2 entrepreneur), 5049 the kind of declaration (1
    // submit, 2 withdraw) and 5050 the reason.
    Kad.VaKeuze(5048) = "1";
    Kad.VaKeuze(5049) = "2";
    Kad.VaKeuze(5050) = "4";
    Kad.VaTekst35(3094) = "01072022";
    Kad.VaTekst35(3096) = "VZ-123-B";
    Kad.VaTekst35(3097) = "NL";
    Kad.VaTekst35(3098) = "010-1234567";
    Kad.VaTekst35(3099) = "Pietersen";
    Kad.VaTekst35(3100) = "P.";
    Kad.VaTekst35(3102) = "directeur";
    Kad.VaTekst35(3104) = "111222333";
    Kad.VaKeuze(5051) = "L";
    Kad.VaTekst35(3105) = "01";
    Kad.VaTekst60(4009) = "Transport BV";
  }
  std::string Afdruk() {
    // Each call runs a new text job on Kad as it stands, so a test can change one field and print
    // again.
    return TekstVan([] { PrintUzgbAfdruk(Kad); });
  }
  static bool Heeft(const std::string& tekst, const std::string& deel) { return tekst.find(deel) != std::string::npos; }
};

}  // namespace

TEST_F(UzgbAfdrukTest, AnEmployeesWithdrawalAsText) {
  Werknemer();
  EXPECT_EQ(Afdruk(), Verwacht("uzgb_werknemer_intrekken.txt"));
}

TEST_F(UzgbAfdrukTest, TheEntrepreneursDeclarationHasItsPhoneAndNoAgent) {
  Werknemer();
  // The employer's fields stay filled, so the lines missing below are left out because of the
  // choices and not for lack of data.
  Kad.VaKeuze(5048) = "2";
  Kad.VaKeuze(5049) = "1";
  Kad.VaTekst35(3085) = "06-12345678";
  const std::string t = Afdruk();
  EXPECT_TRUE(Heeft(t, "Gebruiker van de bestelauto is    Ondernemer")) << t;
  EXPECT_TRUE(Heeft(t, "Telefoonnummer                    06-12345678")) << t;
  EXPECT_TRUE(Heeft(t, "Soort verklaring is               Indienen")) << t;
  EXPECT_TRUE(Heeft(t, "Ingangsdatum Indienen             01-07-2022")) << t;
  for (const char* weg : {"Reden intrekking", "Inhoudingsplichtige", "Loonheffingsnummer", "Transport BV"})
    EXPECT_FALSE(Heeft(t, weg)) << weg;
}

TEST_F(UzgbAfdrukTest, ReasonsByVanUser) {
  struct TGeval {
    const char* reden;
    const char* werknemer;
    const char* ondernemer;
  };
  // An entrepreneur has fewer texts: reason 2 gets the text of 1, and 3 and 4 share one without a
  // distance.
  for (TGeval g : {TGeval{"1", "Einde gebruik", "Einde gebruik"},
                   {"2", "Mag niet meer privé rijden", "Einde gebruik"},
                   {"3", "Gaat privé rijden (tot 500 km)", "Gaat privé rijden"},
                   {"4", "Gaat privé rijden (meer dan 500 km)", "Gaat privé rijden"},
                   {"5", "Verklaring eerder ten onrechte ingediend", "Verklaring eerder ten onrechte ingediend"},
                   {"", "Niet ingevuld", "Niet ingevuld"}}) {
    EXPECT_EQ(UzgbRedenTekst(g.reden, "1"), g.werknemer) << g.reden;
    EXPECT_EQ(UzgbRedenTekst(g.reden, "2"), g.ondernemer) << g.reden;
  }
}

TEST_F(UzgbAfdrukTest, APlaceholderBirthDatePrintsAsZeros) {
  Werknemer();
  Kad.GeboorteDatum() = "01011975";
  EXPECT_TRUE(Heeft(Afdruk(), "Geboortedatum                     01-01-1975"));
  // The stored date does not change; the mark "j" alone turns day and month into zeros and keeps
  // the year.
  Kad.OnbekendeDatum() = "j";
  EXPECT_TRUE(Heeft(Afdruk(), "Geboortedatum                     00-00-1975"));
}

TEST_F(UzgbAfdrukTest, TheSentDateLineShowsTheDeclarationsOwnDate) {
  Werknemer();
  EXPECT_FALSE(Heeft(Afdruk(), "Verzonden op"));
  Kad.VaVerzonden() = "01022022";  // the VA's date is not this declaration's
  Kad.VaIbBedrag(1152) = 1;
  EXPECT_FALSE(Heeft(Afdruk(), "Verzonden op"));
  // This field alone makes the line appear, 10032022 printing as 10-03-2022; WilVerzendDatum then
  // hides it although the date is still filled.
  Kad.UzgbDatum() = "10032022";
  EXPECT_TRUE(Heeft(Afdruk(), "Verzonden op  10-03-2022"));
  WilVerzendDatum = false;
  EXPECT_FALSE(Heeft(Afdruk(), "Verzonden op"));
}

TEST_F(UzgbAfdrukTest, TheSendReportSaysWhenItWasPlaced) {
  Werknemer();
  VerzendverslagUzgb = true;
  const std::string t = Afdruk();
  // The date is the working date that VaAfdrukTest::SetUp fixes at 15032022.
  EXPECT_TRUE(Heeft(t, "In verzendbestand geplaatst: 15-03-2022")) << t;
  EXPECT_FALSE(Heeft(t, "Afdrukdatum"));

  platform::TStringList verslag;
  // Cleared first, so that the check after the call proves that PrintUzgbVerzendverslag sets the
  // flag itself and leaves it set.
  VerzendverslagUzgb = false;
  PrintUzgbVerzendverslag(Kad, &verslag);
  EXPECT_TRUE(VerzendverslagUzgb);
  // rfind from position 0 is a starts-with test: the list receives RTF, not plain text.
  EXPECT_EQ(verslag.Text().rfind("{\\rtf1", 0), 0u);
  EXPECT_TRUE(Heeft(verslag.Text(), "In verzendbestand geplaatst: 15-03-2022"));
  EXPECT_THROW(PrintUzgbVerzendverslag(Kad, nullptr), platform::Exception);
}
