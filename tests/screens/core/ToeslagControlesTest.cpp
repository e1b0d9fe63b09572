// The allowance checks over the check fixture's client with allowance data
// added: the common rows, the rows per allowance kind, the income and the
// co-resident checks, as tables of cases.
#include "screens/core/ToeslagControles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screens/core/ControleFixture.h"

namespace {

// The tests change shared state, Kad and ToeslagSoort, and then run the checks on it. VulToeslagen
// supplies a client for whom a care allowance request raises no error, so a case only has to set
// the one value that should trigger its row.
class AllowanceChecks : public ControleTest {
 protected:
  void SetUp() override {
    ControleTest::SetUp();
    VulToeslagen();
  }
  // ToeslagSoort does not belong to the test object and would outlive it, so the kind is put back
  // to 0 before the next test.
  void TearDown() override {
    ToeslagSoort = 0;
    ControleTest::TearDown();
  }
  // Every allowance may be sent; the applicant's income is filled; no partner.
  static void VulToeslagen() {
    ToeslagSoort = 1;
    // One send permission per allowance: 9021 care, 9015 rent, 9005 child care and 9027 child
    // budget. A case that sets one of them to 0 gets the "may not send" conclusion or skips that
    // allowance's rows.
    for (int32_t n : {9021, 9015, 9005, 9027}) Kad.ToeslagBedrag(n) = 1;
    // The action for care (5), rent (6), child care (7) and child budget (8). "v" is a request;
    // the cases also use "m" for a change, "s" for stop, "n" for no action and "w" for changed
    // co-residents.
    for (int32_t n : {5, 6, 7, 8}) Kad.ToeslagKeuze(n) = "v";
    // Date 3, the rent mutation date, is not filled here, and the "mutation empty" case relies on
    // that.
    for (int32_t n : {1, 2, 4, 5}) Kad.ToeslagDatum(n) = "01022022";
    // Choice "5" means no partner, so an empty partner BSN is accepted.
    Kad.ToeslagKeuze(10) = "5";
    Kad.ToeslagBedrag(9001) = 25000;
    // The rent (7015) and the calculated rent allowance (7008) must not be zero, or each rent case
    // would also get the "Geen huur" or "Toeslag = 0" row.
    Kad.ToeslagBedragX(7015) = 600;
    Kad.ToeslagBedragX(7008) = 210;
    Kad.ToeslagBedrag(9004) = 1;
    Kad.AanvragerKort(3) = "12";
    Kad.AanvragerKort(4) = "1234AB";
  }
  // VulToeslagen sets the kind back to 1, so call this after it. In a table of cases that means
  // inside the case's own function.
  static void Kind(int32_t soort) { ToeslagSoort = soort; }
  // Puts VulToeslagen in front of each case's own changes. The order matters: run the other way
  // round, the standard values would overwrite what the case has just set.
  static std::vector<TGeval> Gevallen(std::vector<TGeval> g) {
    for (auto& c : g) {
      // The original function is copied before c.vul is replaced. A lambda that went through c.vul
      // itself would call itself without end.
      auto vul = c.vul;
      c.vul = [vul] {
        VulToeslagen();
        vul();
      };
    }
    return g;
  }
};

// Page names as they are stored in a warning's PaginaNaam, with a single backslash between the
// parts. The comparison is exact, so a renamed page has to be changed here too.
constexpr const char* kAlgemeen = "Toeslagen\\Algemeen";
constexpr const char* kPartner = "Toeslagen\\Toeslagpartner";
constexpr const char* kZorg = "Toeslagen\\Zorgtoeslag";
constexpr const char* kHuur = "Toeslagen\\Huurtoeslag";
constexpr const char* kMede = "Toeslagen\\Medebewoners";
constexpr const char* kOpvang = "Toeslagen\\Kinderopvangtoeslag";
constexpr const char* kKgb = "Toeslagen\\Kindgebonden";

// VulToeslagen leaves the kind at 1, which is why the care heading follows the version row and the
// client row. None of these rows may clear AllesGoed.
TEST_F(AllowanceChecks, TheCommonRowsComeFirstInTheirOrder) {
  Draai(WaarschuwingenToeslagen);
  std::vector<std::string> t = Teksten();
  ASSERT_GE(t.size(), 2u);
  EXPECT_EQ(t[0], "Voor verzending is Zendra (Zendra) versie 13.3 (of hoger) nodig.");
  EXPECT_EQ(t[1], "Toeslag 2022 voor 1112 22 333 J. Jansen");
  EXPECT_EQ(t[2], "Zorgtoeslag: Wat wilt u doen? = Aanvragen");
  EXPECT_TRUE(lijst_.AllesGoed);
}

// Level 0 marks a text that must stay away, as in "T6 choice 5". The code " 100006" is reported
// with its leading blank, so the field is judged as typed. For the partner, choice "1" demands a
// BSN, while "5" and an empty choice do not.
TEST_F(AllowanceChecks, CommonRows) {
  ToetsGevallen(
      Gevallen({
          {"T4 becon", [] { KantoorGegevens.ContactBecon = "100007"; }, "Beconnummer van contactpersoon onjuist", 9, ""},
          {"T4 as entered", [] { KantoorGegevens.ContactBecon = " 100006"; }, "Beconnummer van contactpersoon", 9, ""},
          {"T4 also without Becon",
           [] {
             // An empty Becon number is reported even when the sender is marked as having none.
             KantoorGegevens.ContactBecon = "";
             IndienerZonderBecon = true;
           },
           "Beconnummer van contactpersoon", 9, ""},
          {"T5", [] { Kad.FiscaalNummer() = "111222334"; }, "Vul een correct BSN in van de aanvrager", 9, kAlgemeen},
          {"T6", [] { Kad.ToeslagKeuze(10) = "1"; }, "Vul een correct BSN in van de partner", 9, kPartner},
          {"T6 choice 5", [] {}, "Vul een correct BSN in van de partner", 0, ""},
          {"T6 no choice", [] { Kad.ToeslagKeuze(10) = ""; }, "Vul een correct BSN in van de partner", 0, ""},
          {"T7",
           [] {
             Kad.ToeslagKeuze(10) = "4";
             // The blanks do not hide that this is the applicant's own number, 111222333. In "T7
             // empty" the same choice without a partner BSN is not seen as equal.
             Kad.BsnPartner() = "111 222 333";
           },
           "BSN van aanvrager en partner zijn gelijk", 9, kPartner},
          {"T7 empty", [] { Kad.ToeslagKeuze(10) = "4"; }, "BSN van aanvrager en partner zijn gelijk", 0, ""},
      }),
      WaarschuwingenToeslagen);
}

// The age cases lie on both sides of the limit. On 01-02-2022 someone born on 02-02-2004 is one
// day short of 18 and gets the row; someone born on 01-02-2004 turns 18 that day and does not.
TEST_F(AllowanceChecks, CareRows) {
  ToetsGevallen(
      Gevallen({
          {"empty date", [] { Kad.ToeslagDatum(1) = ""; }, "Vul datum \"Per wanneer\" () goed in, in 2022", 9, kZorg},
          {"date 2021", [] { Kad.ToeslagDatum(1) = "31122021"; },
           "Vul datum \"Per wanneer\" (31-12-2021) goed in, in 2022", 9, kZorg},
          {"date for no action", [] {
             // With "n" the empty date is accepted, because there is nothing to send.
             Kad.ToeslagKeuze(5) = "n";
             Kad.ToeslagDatum(1) = "";
           }, "Vul datum", 0, ""},
          {"change", [] { Kad.ToeslagKeuze(5) = "m"; },
           "Verzend mutatie vanaf scherm Algemeen (inkomen) of scherm Toeslagpartner", 9, kAlgemeen},
          {"age", [] { Kad.GeboorteDatum() = "02022004"; },
           "Leeftijd < 18 jaar en zorgtoeslag? (Geboortedatum 02-02-2004 -> leeftijd op 01-02-2022 is 17 jaar)", 7,
           kZorg},
          {"age on the reference date", [] {
             // A change has no starting date of its own here, so the age is taken on 15-01-2022.
             // Born on 20-01-2004, the client is then still 17.
             Kad.ToeslagKeuze(5) = "m";
             Kad.ToeslagDatum(1) = "";
             Kad.GeboorteDatum() = "20012004";
           }, "Leeftijd < 18 jaar en zorgtoeslag? (Geboortedatum 20-01-2004 -> leeftijd op 15-01-2022 is 17 jaar)", 7,
           kZorg},
          {"18", [] { Kad.GeboorteDatum() = "01022004"; }, "Leeftijd < 18", 0, ""},
          {"may not send", [] {
             Kad.ToeslagBedrag(9021) = 0;
             // This text is the reason that is appended to the conclusion "niet te verzenden".
             Kad.ToeslagTekst(8008) = "Toeslag loopt al";
           }, "Zorgtoeslag: Wat wilt u doen? = Aanvragen Conclusie = niet te verzenden: Toeslag loopt al", 9, kZorg},
          {"income 0", [] { Kad.ToeslagBedrag(9001) = 0; }, "Inkomen aanvrager is nul", 8, kAlgemeen},
          {"income", [] {}, "Inkomen aanvrager is \x80   25.000", 2, kAlgemeen},
          {"income only for a request", [] {
             // When stopping, the income is not looked at, so even an income of 0 gives no row.
             Kad.ToeslagKeuze(5) = "s";
             Kad.ToeslagBedrag(9001) = 0;
           }, "Inkomen aanvrager", 0, ""},
          {"partner income 0", [] {
             Kad.ToeslagKeuze(10) = "3";
             // A BSN that passes the check keeps the "Vul een correct BSN" row away, leaving the
             // partner's income as the only thing at fault.
             Kad.BsnPartner() = "123456782";
           }, "Inkomen partner is nul", 8, kPartner},
          {"partner income", [] {
             Kad.ToeslagKeuze(10) = "1";
             Kad.BsnPartner() = "123456782";
             // "\x80" is the euro sign in Windows-1252. The amount is right-aligned in nine places
             // after it: 25.000 gets three blanks and 1234567 two. With its points, 1.234.567
             // would fill all nine and leave no blank after the sign. The blank also ends the hex
             // escape, which would otherwise take in the digits that follow.
             Kad.JaarInkomenPartner() = 1234567;
           }, "Inkomen partner is \x80  1234567", 2, kPartner},  // no room for both points: whole
          {"no partner income without allowance partner", [] { Kad.ToeslagKeuze(10) = "4"; }, "Inkomen partner", 0,
           ""},
      }),
      WaarschuwingenToeslagen);
}

// Each case calls Kind(2) itself, because the wrapper from Gevallen sets the kind to 1 just before
// the case runs.
TEST_F(AllowanceChecks, RentRows) {
  Kind(2);
  ToetsGevallen(
      Gevallen({
          {"heading", [] { Kind(2); }, "Huurtoeslag: Wat wilt u doen? =  Aanvragen", 2, kHuur},
          {"mutation 2021", [] {
             Kind(2);
             Kad.ToeslagKeuze(6) = "m";
             Kad.ToeslagDatum(3) = "15062021";
           }, "Mutatiedatum huurtoeslag (15062021) moet in 2022 liggen!", 9, kHuur},
          {"mutation empty", [] {
             Kind(2);
             Kad.ToeslagKeuze(6) = "m";
           }, "Vul de mutatiedatum huurgegevens in", 9, kHuur},
          {"co-residents changed, none marked", [] {
             Kind(2);
             // "w" requires at least one marked co-resident. With 9014 at 0 the missing mark is
             // reported; the next case sets it to 1 and reaches the BSN comparison.
             Kad.ToeslagKeuze(6) = "w";
           }, "Er zijn geen voor wijziging gemarkeerde gegevens ", 9, kMede},
          {"co-residents marked", [] {
             Kind(2);
             Kad.ToeslagKeuze(6) = "w";
             Kad.ToeslagBedrag(9014) = 1;
             Kad.MedebewonersBsn(1) = "111222333";
           }, "BSN van medebewoner (111222333) en aanvrager zijn gelijk", 9, kMede},
          {"no rent", [] {
             Kind(2);
             Kad.ToeslagBedragX(7015) = 0;
           }, "Geen huur ingevuld. Als u huurtoeslag wilt stoppen gebruik dan keuze \"Stop\".", 8, kHuur},
          {"postcode", [] {
             Kind(2);
             // A postcode that starts with 0 is refused, although it has four digits and two
             // letters.
             Kad.AanvragerKort(4) = "0123AB";
           }, "Vul bij aanvragen/wijzigingen huurtoeslag altijd correcte postcode en het huisnummer in. "
              "Postcode (0123AB) niet OK", 9, kHuur},
          {"house number", [] {
             Kind(2);
             Kad.AanvragerKort(3) = "";
           }, "Vul bij aanvragen/wijzigingen huurtoeslag altijd correcte postcode en het huisnummer in. Huisnr is leeg",
           9, kHuur},
          {"long street", [] {
             Kind(2);
             // This name has 37 characters, well over the limit of 24. The row is only a notice at
             // level 2.
             Kad.AanvragerTekst(101) = "Burgemeester van Oldenbarneveltstraat";
           }, "Bij verzenden wordt straatnaam ingekort tot 24 karakters", 2, kHuur},
          {"box 3", [] {
             Kind(2);
             Kad.VaIbBedrag(1300) = 1;
           }, "In VA is sprake van box 3 inkomen!", 8, kHuur},
          {"allowance 0", [] {
             Kind(2);
             Kad.ToeslagBedragX(7008) = 0;
             Kad.ToeslagKeuze(6) = "m";
             // For a change the age is taken on the mutation date: born on 01-01-1980, the client
             // is 42 on 15-06-2022.
             Kad.ToeslagDatum(3) = "15062022";
           }, "Toeslag = 0, klopt leeftijd, huurgrens, inkomen? (Geboortedatum 01-01-1980 -> leeftijd op 15-06-2022 is "
              "42 jaar)", 7, kHuur},
          {"may not send stops the rest", [] {
             Kind(2);
             Kad.ToeslagBedrag(9015) = 0;
             Kad.ToeslagTekst(8007) = "Toeslag loopt al";
             Kad.ToeslagBedrag(9001) = 0;
           }, "Huurtoeslag: Wat wilt u doen? = Aanvragen Conclusie = niet verzenden: Toeslag loopt al", 9, kHuur},
      }),
      WaarschuwingenToeslagen);
  // A rent that may not be sent runs none of the later steps.
  Kad.ToeslagBedrag(9015) = 0;
  // Had the later steps run, an income of 0 would have added its own row.
  Kad.ToeslagBedrag(9001) = 0;
  Draai(WaarschuwingenToeslagen);
  // The version row, the client row and the conclusion.
  EXPECT_EQ(lijst_.Count(), 3);
}

TEST_F(AllowanceChecks, ChildCareRows) {
  ToetsGevallen(
      Gevallen({
          {"heading", [] { Kind(3); }, "Kinderopvangtoeslag: Wat wilt u doen? =  Aanvragen", 2, kOpvang},
          {"four months", [] {
             Kind(3);
             // From 01-02-2022, the date set by VulToeslagen, to 15-08-2022 is more than six
             // months, past the limit of four.
             ProgrammaDatum = "15082022";
           }, "Kinderopvang hooguit vier maanden terug", 8, kOpvang},
          {"no reports", [] {
             Kind(3);
             Kad.ToeslagBedrag(9004) = 0;
           }, "Er zijn (nog) geen (correct ingevulde) kinderopvang-meldingen aanwezig voor verzending, ", 9, kOpvang},
          {"registry id", [] {
             Kind(3);
             // The check follows a chain: report 2 is marked with "j" and points to institution 1,
             // whose registration number is then tested. The message shows the number grouped as
             // 1234 56 789.
             Kad.OpvangKeuze(2, 1) = "j";
             Kad.OpvangInstelling(2) = 1;
             Kad.InstellingenRegistratienummer(1) = "123456789";
           }, " LRK-id 1234 56 789 voldoet niet aan 11-proef", 9, kOpvang},
          {"end date", [] {
             Kind(3);
             // The second index 2 is the end date. The case does not mark report 4, so this check
             // does not wait for the "j" that the registry number needs.
             Kad.OpvangDatum(4, 2) = "01012023";
           }, "Ook einddatum (01012023) moet in 2022 liggen ?!", 9, kOpvang},
          {"house number", [] {
             Kind(3);
             Kad.InstellingenHuisnummer(5) = "12a";
           }, " Huisnr (12a) mag alleen cijfers bevatten", 9, kOpvang},
          {"hours", [] {
             Kind(3);
             Kad.KinderenNaam(2) = "Anna";
             // Column 2 is the total of day care (3) and other care (4): 200 + 40 = 240, above the
             // limit of 230. The next case has 60 + 40 = 100 and only gets the informative row.
             Kad.KinderenGetal(2, 2) = 240;
             Kad.KinderenGetal(2, 3) = 200;
             Kad.KinderenGetal(2, 4) = 40;
             Kad.KinderenGetal(2, 5) = 200;
           }, "Anna Meer dan 230 uur opvang per kind niet toegestaan vanaf 2012 ", 8, kOpvang},
          {"hours text", [] {
             Kind(3);
             Kad.KinderenNaam(2) = "Anna";
             Kad.KinderenGetal(2, 2) = 100;
             Kad.KinderenGetal(2, 3) = 60;
             Kad.KinderenGetal(2, 4) = 40;
             Kad.KinderenGetal(2, 5) = 100;
           }, "Anna 60 uren dagopvang en 40 uren overige opvang vereist 100 uren werken per maand van (minstwerkende) "
              "ouder.", 2, kOpvang},
          {"may not send", [] {
             Kind(3);
             // Unlike rent, a child care request that may not be sent still has the income
             // checked.
             Kad.ToeslagBedrag(9005) = 0;
             Kad.ToeslagBedrag(9001) = 0;
           }, "Inkomen aanvrager is nul", 8, kAlgemeen},
      }),
      WaarschuwingenToeslagen);
  // Reports not marked and an empty end date give nothing.
  Herstel();
  VulToeslagen();
  // This has to follow VulToeslagen, which would set the kind back to 1.
  Kind(3);
  // The same number that fails in "registry id", now at an institution without a marked report.
  Kad.InstellingenRegistratienummer(0) = "123456789";
  Draai(WaarschuwingenToeslagen);
  EXPECT_EQ(Zoek(" LRK-id"), nullptr);
  EXPECT_EQ(Zoek("Ook einddatum"), nullptr);
  EXPECT_TRUE(lijst_.AllesGoed);
}

// Kind 4 is the child budget, 6 the partner's data and 7 the applicant's income. The three cases
// for kind 7 use the same data: the error that nothing runs does not hold back the heading or the
// income row. Stopping the child budget is refused even though 9027 allows sending.
TEST_F(AllowanceChecks, ChildBudgetPartnerAndIncomeRows) {
  ToetsGevallen(
      Gevallen({
          {"stop also when it may be sent", [] {
             Kind(4);
             Kad.ToeslagKeuze(8) = "s";
           }, "Vanaf 2021 mag u als fiscaal intermediair geen KGB stopzetten", 9, kKgb},
          {"heading", [] { Kind(4); }, "Kindgebonden budget: Wat wilt u doen? = Aanvragen", 2, kKgb},
          {"date", [] {
             Kind(4);
             Kad.ToeslagDatum(5) = "";
           }, "Vul datum \"Per wanneer\" () goed in, in 2022", 9, kKgb},
          {"may not send", [] {
             Kind(4);
             Kad.ToeslagBedrag(9027) = 0;
             Kad.ToeslagTekst(8009) = "Geen actie";
           }, "Kindgebonden budget: Wat wilt u doen? = Aanvragen Conclusie = niet te verzenden: Geen actie", 9, kKgb},
          {"partner: nothing runs", [] { Kind(6); }, "Er loopt geen toeslag voor wijziging gegevens partner", 9,
           kAlgemeen},
          {"partner: income", [] {
             Kind(6);
             // One running allowance is enough for kind 6. The cases show it with "l" in choice 1,
             // "a" in choice 2 and "m" in choice 3.
             Kad.ToeslagKeuze(1) = "l";
             Kad.ToeslagKeuze(10) = "3";
             Kad.BsnPartner() = "123456782";
             Kad.JaarInkomenPartner() = 100;
           }, "Inkomen partner is \x80      100", 2, kPartner},
          {"partner comes", [] {
             Kind(6);
             Kad.ToeslagKeuze(2) = "a";
             Kad.ToeslagKeuze(10) = "2";
             Kad.BsnPartner() = "123456782";
           }, "Bericht = Partner komt erbij", 2, ""},
          {"income: nothing runs", [] { Kind(7); }, "Er loopt geen toeslag voor wijziging inkomen aanvrager", 9,
           kAlgemeen},
          {"income: heading", [] { Kind(7); },
           "Bericht = Inkomensgegevens aanvrager doorgeven voor lopende toeslagen", 2, ""},
          {"income: amount", [] { Kind(7); }, "Inkomen aanvrager is \x80   25.000", 2, kAlgemeen},
      }),
      WaarschuwingenToeslagen);

  // Choice "4" with an allowance running: only the heading after the common rows.
  Herstel();
  VulToeslagen();
  Kind(6);
  Kad.ToeslagKeuze(3) = "m";
  Kad.ToeslagKeuze(10) = "4";
  Kad.BsnPartner() = "123456782";
  Draai(WaarschuwingenToeslagen);
  // The two common rows and the heading. The partner's income of 0 gives no row, because choice
  // "4" leaves no allowance partner.
  ASSERT_EQ(lijst_.Count(), 3);
  EXPECT_EQ(Teksten()[2], "Gegevens partner doorgeven voor lopende toeslagen");
  EXPECT_TRUE(lijst_.AllesGoed);

  // A kind outside 1-4, 6, 7 gives the common rows only.
  Kind(5);
  Kad.ToeslagKeuze(10) = "5";
  // The list starts afresh on each run: the count drops from 3 to 2 instead of growing.
  Draai(WaarschuwingenToeslagen);
  EXPECT_EQ(lijst_.Count(), 2);
}

TEST_F(AllowanceChecks, CoResidents) {
  struct TMb {
    const char* naam;
    std::vector<const char*> bsn;
    std::vector<int32_t> fout;
    std::vector<std::string> verwacht;
  };
  // Three equal numbers form three pairs (1-2, 1-3 and 2-3), hence three identical entries. A
  // leading zero makes no difference to the comparison. Whether a number is wrong is read from its
  // error mark: "12345672", with eight digits and mark 0, gives no error row.
  const std::vector<TMb> gevallen = {
      {"with and without leading zero", {"012345672", "12345672"}, {0, 0}, {"BSN van 2 medebewoners zijn gelijk"}},
      {"one entry per equal pair", {"200000007", "200000007", "200000007"}, {0, 0, 0},
       {"BSN van 2 medebewoners zijn gelijk", "BSN van 2 medebewoners zijn gelijk",
        "BSN van 2 medebewoners zijn gelijk"}},
      {"error mark", {"123"}, {1}, {"BSN medebewoner is fout 123"}},
      {"partner and applicant", {"123456782", "111222333"}, {0, 0},
       {"BSN van medebewoner (123456782) en partner zijn gelijk",
        "BSN van medebewoner (111222333) en aanvrager zijn gelijk"}},
      {"empty rows are not compared", {"", "", "200000007"}, {0, 0, 0}, {}},
  };
  for (const TMb& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // Rows of the previous case must not linger: the case with three co-residents is followed by
    // one that fills only the first row.
    Herstel();
    VulToeslagen();
    Kad.BsnPartner() = "123456782";
    for (size_t i = 0; i < g.bsn.size(); ++i) {
      // The co-resident rows count from 1, the vectors from 0.
      Kad.MedebewonersBsn(static_cast<int32_t>(i + 1)) = g.bsn[i];
      Kad.MedebewonersBsnControle(static_cast<int32_t>(i + 1)) = g.fout[i];
    }
    Draai([](TWarningList& l) {
      // The check takes no list as an argument. This object makes the given list the current one
      // and has to stay alive during the call.
      THuidigeWaarschuwingLijst huidig(l);
      ControleerBsnMedebewoners();
    });
    // Comparing the whole list also catches extra rows and a changed order.
    EXPECT_EQ(Teksten(), g.verwacht);
    for (int i = 0; i < lijst_.Count(); ++i) {
      EXPECT_EQ(lijst_.GetWaarschuwing(i)->Niveau, 9);
      EXPECT_EQ(lijst_.GetWaarschuwing(i)->PaginaNaam, kMede);
    }
  }
}

}  // namespace
