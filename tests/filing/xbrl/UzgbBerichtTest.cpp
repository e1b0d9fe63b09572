// The van declaration's message from a client record: every client kind it
// serves, as employee and as entrepreneur, declaring and withdrawing, is sound
// and carries the facts of its kind; phone numbers, withdrawal reasons, the
// signature date, the declarant and its parameters; one golden instance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing/xbrl/UzgbBericht.h"
#include "filing/xbrl/UzgbWriter2018.h"
#include "filing/xbrl/XBuilder2022.h"
#include "platform/core/DatumTijd.h"
#include "platform/core/Exceptions.h"
#include "tests/filing/xbrl/VaBerichtTestSupport.h"
#include "tests/filing/xbrl/XbrlTestSupport.h"

namespace {

// A van declaration starting 1 July 2022 by a client of the type, for the
// van user ("1" employee, "2" entrepreneur) and statement type.
TKadRecord Verklaring(const std::string& soort, const std::string& gebruiker, const std::string& verklaring) {
  TKadRecord r;
  r.KlantSoort() = soort;
  r.Voornaam() = "J.A.";
  r.Tussenvoegsel() = "van";
  r.Achternaam() = "Dijk";
  r.FiscaalNummer() = "123456782";
  r.GeboorteDatum() = "15031975";
  r.VaKeuze(5048) = gebruiker;
  r.VaKeuze(5049) = verklaring;
  // A withdrawal needs a reason, so it starts with "1"; a declaration leaves the field empty.
  r.VaKeuze(5050) = verklaring == "2" ? "1" : "";
  // The entrepreneur's phone. The withholding agent's is field 3098, so each kind of user sends a
  // number of its own.
  r.VaTekst35(3085) = "06-12345678";
  r.VaTekst35(3094) = "01072022";
  r.VaTekst35(3096) = "VZ-123-B";
  r.VaTekst35(3097) = "NL";
  r.VaTekst35(3098) = "010-1234567";
  r.VaTekst35(3099) = "Pietersen";
  r.VaTekst35(3100) = "P.";
  r.VaTekst35(3101) = "de";
  r.VaTekst35(3102) = "directeur";
  // Number and, in the next field, sub-number of the employer. They identify the declarant only
  // when the user is an employee, as 111222333L01.
  r.VaTekst35(3104) = "111222333";
  r.VaTekst35(3105) = "01";
  r.VaKeuze(5051) = "L";
  // The ampersand has to be escaped in the XML, while UzgbAangever returns the name with the plain
  // character.
  r.VaTekst60(4009) = "Transport & Zn BV";
  return r;
}

struct TBouw {
  bool Ok = false;
  std::string Tekst;
};

// The declarant is derived first, since the parameters need its number and suffix. An invalid
// sub-number therefore throws here before anything is built.
TBouw Bouw(const TKadRecord& r) {
  const TUzgbAangever a = UzgbAangever(r);
  TXParams params = UzgbParams(a);
  TXBuilder builder;
  platform::TStringList uit;
  TBouw b;
  b.Ok = BouwUzgbBericht(builder, params, r, "2022.1", uit);
  b.Tekst = uit.Text();
  return b;
}

// Expects exactly one fact; any other count gives a text that can't equal an expected value.
std::string Een(const std::string& tekst, const char* naam) {
  std::vector<std::string> w = Waarden(tekst, naam);
  return w.size() == 1 ? w[0] : "<" + std::to_string(w.size()) + " facts>";
}

size_t Aantal(const std::string& tekst, const char* naam) { return Waarden(tekst, naam).size(); }

// Holds the clock at noon on 15 June 2022, because the message carries the day of building as its
// signature date. Without this the golden instances would differ from day to day.
class UzgbBericht : public ::testing::Test {
 protected:
  void SetUp() override { platform::KlokTest::Zet(platform::EncodeDate(2022, 6, 15) + 0.5); }
  // Gives the clock back, so that a test outside this fixture doesn't run on the fixed date.
  void TearDown() override { platform::KlokTest::Herstel(); }
};

}  // namespace

TEST_F(UzgbBericht, EveryClientKindAsEmployeeAndEntrepreneurDeclaringAndWithdrawingIsSound) {
  // The four lists split the facts by two independent choices: the first two depend on the user,
  // the last two on the statement type. A message must hold one list of each pair in full and
  // nothing of the other.
  const char* werknemer[] = {"WithholdingAgentName", "WithholdingAgentTelephoneNumber", "EmployeeInitials",
                             "EmployeePrefix", "EmployeeSurname", "EmployeeIdentificationNumber",
                             "EmployeeDateOfBirth"};
  const char* ondernemer[] = {"EntrepreneurInitials", "EntrepreneurPrefix", "EntrepreneurSurname",
                              "EntrepreneurTelephoneNumber"};
  const char* indienen[] = {"StatementCommencingDate", "StatementDeliveryVanLicensePlate",
                            "StatementDeliveryVanRegistrationCountry"};
  const char* intrekken[] = {"AbrogationStatementEndDate", "AbrogationStatementDeliveryVanLicensePlate",
                             "AbrogationStatementDeliveryVanRegistrationCountry"};
  for (const char* soort : {"p", "d", "o"})
    for (const std::string gebruiker : {"1", "2"})
      for (const std::string verklaring : {"1", "2"})
        for (const char* reden : {"1", "2", "3", "4", "5"}) {
          // The reason matters only for a withdrawal, so a declaration runs once and a withdrawal
          // five times: 3 client types x 2 users x 6 gives 36 messages.
          if (verklaring == "1" && std::string(reden) != "1") continue;
          SCOPED_TRACE(std::string(soort) + " user " + gebruiker + " kind " + verklaring + " reason " + reden);
          TKadRecord r = Verklaring(soort, gebruiker, verklaring);
          if (verklaring == "2") r.VaKeuze(5050) = reden;
          const TBouw b = Bouw(r);
          ASSERT_TRUE(b.Ok);
          for (const std::string& f : Bevindingen(b.Tekst)) ADD_FAILURE() << f;
          const bool wn = gebruiker == "1";
          const bool in = verklaring == "1";
          // An employee's declaration stands under the employer's number with L and the
          // sub-number, an entrepreneur's under the client's own number.
          EXPECT_NE(b.Tekst.find(wn ? ">111222333L01</xbrli:identifier>" : ">123456782</xbrli:identifier>"),
                    std::string::npos);
          EXPECT_NE(b.Tekst.find("bd-rpt-uzgb.xsd"), std::string::npos);
          EXPECT_EQ(Een(b.Tekst, "SoftwareVendorAccountNumber"), "SWO00731");
          EXPECT_EQ(Een(b.Tekst, "SoftwarePackageName"), "Pellion TAL Programma 2022");
          EXPECT_EQ(Een(b.Tekst, "SoftwarePackageVersion"), "2022.1");
          EXPECT_EQ(Een(b.Tekst, "DeliveryVanUser"), gebruiker);
          EXPECT_EQ(Een(b.Tekst, "StatementType"), verklaring);
          for (const char* e : werknemer) EXPECT_EQ(Aantal(b.Tekst, e), wn ? 1u : 0u) << e;
          for (const char* e : ondernemer) EXPECT_EQ(Aantal(b.Tekst, e), wn ? 0u : 1u) << e;
          for (const char* e : indienen) EXPECT_EQ(Aantal(b.Tekst, e), in ? 1u : 0u) << e;
          for (const char* e : intrekken) EXPECT_EQ(Aantal(b.Tekst, e), in ? 0u : 1u) << e;
          // The reason has a separate fact per user and depends on both choices, so it can't be in
          // one of the lists.
          EXPECT_EQ(Aantal(b.Tekst, "AbrogationReasonEmployee"), !in && wn ? 1u : 0u);
          EXPECT_EQ(Aantal(b.Tekst, "AbrogationReasonEntrepreneur"), !in && !wn ? 1u : 0u);
          // Field 3094 serves both types: it is the start date of a declaration and the end date
          // of a withdrawal.
          EXPECT_EQ(Een(b.Tekst, in ? "StatementCommencingDate" : "AbrogationStatementEndDate"), "2022-07-01");
          EXPECT_EQ(Een(b.Tekst, "SignatorySurname"), "Pietersen");
          EXPECT_EQ(Een(b.Tekst, "SignatoryFunction"), "directeur");
          EXPECT_NE(b.Tekst.find("contextRef=\"uDecl\""), std::string::npos);
        }
}

TEST_F(UzgbBericht, WithdrawalReasonsPerUser) {
  struct TGeval {
    const char* reden;
    const char* ondernemer;  // AbrogationReasonEntrepreneur
  };
  // For an entrepreneur the stored reasons are grouped: 1 and 2 become 1, 3 and 4 become 2, and 5
  // becomes 3. A value outside that range, here 7, passes unchanged.
  for (TGeval g : {TGeval{"1", "1"}, {"2", "1"}, {"3", "2"}, {"4", "2"}, {"5", "3"}, {"7", "7"}}) {
    SCOPED_TRACE(g.reden);
    TKadRecord r = Verklaring("p", "2", "2");
    r.VaKeuze(5050) = g.reden;
    EXPECT_EQ(Een(Bouw(r).Tekst, "AbrogationReasonEntrepreneur"), g.ondernemer);
    r.VaKeuze(5048) = "1";
    EXPECT_EQ(Een(Bouw(r).Tekst, "AbrogationReasonEmployee"), g.reden);  // as stored
  }
}

TEST_F(UzgbBericht, PhonesKeepTheirFirstTenDigitsAndTheNamesTheirLimits) {
  struct TGeval {
    const char* nummer;
    const char* verzonden;
  };
  // Non-digits are dropped before the cut: "+31 (0)6 1234 5678" leaves 310612345678, of which the
  // first ten are sent. A short number such as 112 is not padded.
  for (TGeval g : {TGeval{"06-12345678", "0612345678"}, {"+31 (0)6 1234 5678", "3106123456"}, {"112", "112"}}) {
    SCOPED_TRACE(g.nummer);
    TKadRecord r = Verklaring("p", "2", "1");
    r.VaTekst35(3085) = g.nummer;
    EXPECT_EQ(Een(Bouw(r).Tekst, "EntrepreneurTelephoneNumber"), g.verzonden);
    r = Verklaring("p", "1", "1");
    r.VaTekst35(3098) = g.nummer;
    EXPECT_EQ(Een(Bouw(r).Tekst, "WithholdingAgentTelephoneNumber"), g.verzonden);
  }
  // A phone without digits is not written at all.
  TKadRecord r = Verklaring("p", "2", "1");
  r.VaTekst35(3085) = "geen";
  EXPECT_EQ(Aantal(Bouw(r).Tekst, "EntrepreneurTelephoneNumber"), 0u);
  // Initials trimmed and cut at ten, the prefix cut at ten.
  r.Voornaam() = "  A.B.C.D.E.F.";
  r.Tussenvoegsel() = "van der den";
  // Trimming comes before the cut; the other way round the two leading spaces would take up two of
  // the ten places and leave "A.B.C.D.".
  EXPECT_EQ(Een(Bouw(r).Tekst, "EntrepreneurInitials"), "A.B.C.D.E.");
  EXPECT_EQ(Een(Bouw(r).Tekst, "EntrepreneurPrefix"), "van der de");
}

TEST_F(UzgbBericht, TheSignatureIsDatedTheDayOfBuilding) {
  TKadRecord r = Verklaring("p", "1", "1");
  EXPECT_EQ(Een(Bouw(r).Tekst, "SignatureDate"), "2022-06-15");
  // Late in the evening, to show that the time of day is dropped and not rounded up to 4 January.
  platform::KlokTest::Zet(platform::EncodeDate(2023, 1, 3) + 0.9);
  const TBouw b = Bouw(r);
  EXPECT_EQ(Een(b.Tekst, "SignatureDate"), "2023-01-03");
  EXPECT_EQ(Een(b.Tekst, "StatementCommencingDate"), "2022-07-01");
  EXPECT_EQ(Een(b.Tekst, "EmployeeDateOfBirth"), "1975-03-15");
  EXPECT_EQ(Een(b.Tekst, "EmployeeIdentificationNumber"), "123456782");
}

TEST_F(UzgbBericht, ABirthDateNotOnTheCalendarBuildsNoMessage) {
  struct Geval {
    // 1976 is a leap year and 1975 is not, and April has 30 days, so only the first date exists.
    const char* datum;
    bool ok;
  } gevallen[] = {{"29021976", true}, {"29021975", false}, {"31041975", false}};
  for (const Geval& g : gevallen) {
    TKadRecord r = Verklaring("p", "1", "1");
    r.GeboorteDatum() = g.datum;
    const TBouw b = Bouw(r);
    EXPECT_EQ(b.Ok, g.ok) << g.datum;
    if (!g.ok) {
      // A failed build can still leave text behind; the impossible date must not be in it.
      EXPECT_EQ(Aantal(b.Tekst, "EmployeeDateOfBirth"), 0u) << g.datum;
    }
  }
}

TEST_F(UzgbBericht, TheDeclarantAndItsParameters) {
  TKadRecord r = Verklaring("p", "1", "1");
  r.VaTekst35(3104) = "11122233";  // padded to nine digits
  r.VaTekst35(3105) = "7";
  TUzgbAangever a = UzgbAangever(r);
  EXPECT_EQ(a.FiscaalNummer, "011122233");
  EXPECT_EQ(a.Naam, "Transport & Zn BV");
  EXPECT_EQ(a.Achternaam, "Transport & Zn BV");
  EXPECT_EQ(a.Subnummer, 7);
  // The sub-number is written in two digits after the L, so "7" gives L07 and the full number
  // 011122233L07.
  EXPECT_EQ(a.Achtervoegsel, "L07");
  TXParams p = UzgbParams(a);
  EXPECT_EQ(p.AangifteSoort, 18);
  EXPECT_EQ(p.Finum, "011122233L07");
  EXPECT_EQ(p.KeyMode, 2);
  EXPECT_EQ(p.BeginDatum, "2022-01-01");
  EXPECT_EQ(p.EindDatum, "2022-12-31");
  EXPECT_EQ(p.DitJaar, "2021");
  EXPECT_EQ(p.VolgJaar, "2022");
  // The sub-number must be a whole number from 1 to 99. Zero, 100, an empty field, text and a
  // negative number all throw, while a leading zero as in "01" is accepted below.
  for (const char* sub : {"0", "100", "", "x1", "-1"}) {
    r.VaTekst35(3105) = sub;
    EXPECT_THROW(UzgbAangever(r), platform::Exception) << sub;
  }
  for (const char* sub : {"1", "99", "01"}) {
    r.VaTekst35(3105) = sub;
    EXPECT_NO_THROW(UzgbAangever(r)) << sub;
  }
  // The entrepreneur declares with the client's own BSN, without sub-number.
  r = Verklaring("d", "2", "1");
  // A sub-number of 0 would throw for an employee; here it has to be ignored.
  r.VaTekst35(3105) = "0";
  a = UzgbAangever(r);
  EXPECT_EQ(a.FiscaalNummer, "123456782");
  // The full name joins initials, prefix and surname, while Achternaam leaves the prefix out.
  EXPECT_EQ(a.Naam, "J.A. van Dijk");
  EXPECT_EQ(a.Achternaam, "Dijk");
  EXPECT_EQ(a.Subnummer, 0);
  EXPECT_EQ(a.Achtervoegsel, "");
  EXPECT_EQ(UzgbParams(a).Finum, "123456782");
}

TEST_F(UzgbBericht, GoldenEntrepreneursDeclaration) {
  const TBouw b = Bouw(Verklaring("p", "2", "1"));
  ASSERT_TRUE(b.Ok);
  EXPECT_EQ(VergelijkGolden("uzgb-ondernemer-indienen.xbrl", b.Tekst), "");
}

TEST_F(UzgbBericht, GoldenEmployeesAndWithdrawals) {
  struct TGeval {
    const char *gebruiker, *verklaring, *naam;
  };
  for (const TGeval& g : {TGeval{"1", "1", "uzgb-werknemer-indienen.xbrl"},
                          {"1", "2", "uzgb-werknemer-intrekken.xbrl"},
                          {"2", "2", "uzgb-ondernemer-intrekken.xbrl"}}) {
    TKadRecord r = Verklaring("p", g.gebruiker, g.verklaring);
    // Reason 3 is sent as 3 for the employee but as 2 for the entrepreneur, so the two withdrawal
    // instances also fix that difference.
    if (std::string(g.verklaring) == "2") r.VaKeuze(5050) = "3";
    const TBouw b = Bouw(r);
    ASSERT_TRUE(b.Ok) << g.naam;
    EXPECT_EQ(VergelijkGolden(g.naam, b.Tekst), "");
  }
}
