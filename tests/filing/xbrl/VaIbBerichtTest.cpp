// The VA income-tax message built from client records: golden instances, the
// soundness of the message of every kind of client, and the cases of its facts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "filing/xbrl/VaIbBericht.h"
#include "filing/xbrl/XbrlCube.h"
#include "filing/xbrl/XbrlDblVaIbTAL.h"
#include "store/va/PremiesKortingen.h"
#include "store/va/VaJaarParameters.h"
#include "tests/filing/xbrl/VaBerichtTestSupport.h"
#include "tests/filing/xbrl/XbrlTestSupport.h"

namespace {

using TWijziging = std::function<void(TKadRecord&)>;
using TTeksten = std::vector<std::string>;

// A nullptr change gives an empty std::function, which must not be called; the plain resident is
// returned then.
TKadRecord Record(const TWijziging& wijzig) {
  TKadRecord r = Ingezetene();
  if (wijzig) wijzig(r);
  return r;
}

// The message of a resident changed by the test; it must build.
std::string Bericht(const TWijziging& wijzig, bool zonderBecon = false, const TKantoorGegevens& k = TestKantoor()) {
  // Failures are recorded with EXPECT because ASSERT cannot be used in a function that returns a
  // value. The caller therefore continues with whatever text was built.
  TVaBouw b = BouwVaIb(Record(wijzig), k, zonderBecon);
  EXPECT_TRUE(b.Ok);
  EXPECT_EQ(b.Meldingen, (std::vector<std::pair<int, std::string>>{}));
  return b.Tekst;
}

// The contexts the facts of the message refer to.
std::set<std::string> Contexten(const std::string& tekst) {
  std::set<std::string> c;
  // The 12 is the length of contextRef=" including the quote, so the name runs from there to the
  // next quote. The set folds repeated references into one.
  for (size_t p = tekst.find("contextRef=\""); p != std::string::npos; p = tekst.find("contextRef=\"", p + 1))
    c.insert(tekst.substr(p + 12, tekst.find('"', p + 12) - p - 12));
  return c;
}

}  // namespace

// Compares whole messages with stored ones. Every case starts from Ingezetene, so a changed amount
// there can alter all five files.
TEST(VaIbBericht, GoldenInstances) {
  const struct {
    const char* Naam;
    TWijziging Wijzig;
  } gevallen[] = {
      {"kind07-resident.xbrl", nullptr},
      {"kind07-resident-partner-house.xbrl",
       [](TKadRecord& r) {
         MetPartner(r, true);
         MetEigenWoning(r);
         r.GeboorteDatumJongsteKind() = "12062015";
         // Replaces the -3 with which Ingezetene marks that there is no child.
         r.VaIbBedrag(1271) = 6;
       }},
      {"kind07-nonresident-partner.xbrl",
       [](TKadRecord& r) {
         // Comes first so that Buitenlands finds the partner mark and answers 5019 with "2".
         MetPartner(r, true);
         Buitenlands(r, "BEL", true);
       }},
      {"kind07-maintenance-abroad.xbrl", MetAlimentatieBuitenland},
      {"kind07-taxed-elsewhere.xbrl", MetEldersBelast},
  };
  for (const auto& g : gevallen) {
    TVaBouw b = BouwVaIb(Record(g.Wijzig), TestKantoor());
    ASSERT_TRUE(b.Ok) << g.Naam;
    EXPECT_EQ(b.Meldingen, (std::vector<std::pair<int, std::string>>{})) << g.Naam;
    EXPECT_EQ(VergelijkGolden(g.Naam, b.Tekst), "");
    EXPECT_EQ(Bevindingen(b.Tekst), TTeksten{}) << g.Naam;
  }
}

// Runs five client types, four places of residence and four partner situations, 80 messages in
// all. The expectations are worked out from the loop variables, so a new row in the table needs no
// separate expected result.
TEST(VaIbBericht, EveryKindOfClientGivesASoundMessage) {
  // Failure texts show the partner as a number, 0 for Geen up to 3 for NietKwalificerend.
  enum TPartner { Geen, AlleenBsn, Kwalificerend, NietKwalificerend };
  const struct {
    const char* Land;  // empty: resident
    bool Kwalificerend;
    const char* NonDiscriminatie;
  } woonplaatsen[] = {{"", false, ""}, {"BEL", true, "n"}, {"SUR", false, "j"}, {"ABW", false, "n"}};
  for (const char* soort : {"p", "d", "o", "b", ""})
    for (const auto& w : woonplaatsen)
      for (TPartner partner : {Geen, AlleenBsn, Kwalificerend, NietKwalificerend}) {
        TKadRecord r = Ingezetene(soort);
        if (partner != Geen) MetPartner(r, partner != AlleenBsn);
        MetEigenWoning(r);
        // An empty Land has the terminating zero as its first character, which marks the resident.
        bool buitenlands = *w.Land != 0;
        if (buitenlands) {
          Buitenlands(r, w.Land, w.Kwalificerend);
          // Has to follow Buitenlands, which derives this answer from the qualifying flag. For
          // "ABW" it would leave "j", while the table asks for "n".
          r.VaKeuze(5031) = w.NonDiscriminatie;
          MetEldersBelast(r);
        }
        // Also after Buitenlands, which for "BEL" with a fiscal partner has just written "2". For
        // the other countries it already wrote "1".
        if (partner == NietKwalificerend) r.VaKeuze(5019) = "1";
        const std::string geval = std::string("[") + soort + "] " + w.Land + " partner " + std::to_string(partner);
        TVaBouw b = BouwVaIb(r, TestKantoor());
        ASSERT_TRUE(b.Ok) << geval;
        // The verifier has nothing to say about a sound record.
        EXPECT_EQ(b.Meldingen, (std::vector<std::pair<int, std::string>>{})) << geval;
        EXPECT_EQ(Bevindingen(b.Tekst), TTeksten{}) << geval;

        const std::set<std::string> c = Contexten(b.Tekst);
        EXPECT_EQ(Waarden(b.Tekst, "TaxReturnMessageType"), TTeksten{buitenlands ? "16" : "15"}) << geval;
        // Resident cubes only for a resident, foreigner cubes only for a non-resident.
        EXPECT_EQ(c.count("DeclDomestic"), buitenlands ? 0u : 1u) << geval;
        EXPECT_EQ(c.count("DeclForeigner"), buitenlands ? 1u : 0u) << geval;
        // The partner's person data with a partner; the NL and World partner
        // cubes only for a qualifying non-resident with a qualifying partner.
        EXPECT_EQ(c.count("Partner"), partner == Kwalificerend || partner == NietKwalificerend ? 1u : 0u) << geval;
        // Holds for one in sixteen combinations per client type: "BEL" with partner Kwalificerend.
        // In "SUR" and "ABW" that same partner gets 5019 "1" from Buitenlands.
        const bool partnerWereld = buitenlands && w.Kwalificerend && partner == Kwalificerend;
        EXPECT_EQ(c.count("PartnerWorld"), partnerWereld ? 1u : 0u) << geval;
        // Depends on the declarant alone; the partner situation makes no difference.
        EXPECT_EQ(c.count("DeclNL"), buitenlands && w.Kwalificerend ? 1u : 0u) << geval;
      }
}

TEST(VaIbBericht, ResidentWithoutPartnerOnlyDeclarantAndResidentCubes) {
  const std::string t = Bericht(nullptr);
  // Comparing the whole set also catches a context too many, which a count of one name would miss.
  EXPECT_EQ(Contexten(t), (std::set<std::string>{"Decl", "DeclDomestic"}));
  EXPECT_EQ(VaIbParams(Ingezetene()).FinumPartner, "");
}

TEST(VaIbBericht, PartnerNumberWithoutPartnerWritesNoPartnerFacts) {
  const std::string t = Bericht([](TKadRecord& r) {
    MetPartner(r, true);
    // Partner number, partner mark and names all remain in the record; this answer alone keeps the
    // partner out of the message.
    r.VaKeuze(5020) = "n";  // HeeftPartner false
  });
  EXPECT_EQ(Contexten(t).count("Partner"), 0u);
  // The single hit belongs to the declarant. The contact's TaxConsultantInitials is another
  // element and is not counted.
  EXPECT_EQ(Waarden(t, "Initials").size(), 1u);
  // The same for a qualifying non-resident: no partner cube without a partner.
  const std::string b = Bericht([](TKadRecord& r) {
    MetPartner(r, true);
    Buitenlands(r, "BEL", true);
    r.VaKeuze(5020) = "n";
  });
  for (const std::string& c : Contexten(b)) EXPECT_EQ(c.find("Partner"), std::string::npos) << c;
}

TEST(VaIbBericht, BirthDateWithoutDayAndMonthIsTheFirstOfItsYear) {
  // An XBRL date cannot leave day and month out: the year's 1 January goes,
  // never "1960-00-00".
  const struct {
    const char* Datum;
    const char* Onbekend;
    const char* Verwacht;
  } gevallen[] = {{"01011960", "j", "1960-01-01"}, {"01011960", "n", "1960-01-01"}, {"15031975", "j", "1975-03-15"}};
  for (const auto& g : gevallen) {
    // Declarant and partner get the same date and the same unknown mark, so the expected value
    // appears twice. The third case shows that the mark does not touch a date with a real day and
    // month: 15031975 stays 15 March.
    const std::string t = Bericht([&](TKadRecord& r) {
      r.GeboorteDatum() = g.Datum;
      r.OnbekendeDatum() = g.Onbekend;
      MetPartner(r, true);
      r.PartnerGeboorteDatum() = g.Datum;
      r.OnbekendEcht() = g.Onbekend;
    });
    EXPECT_EQ(Waarden(t, "DateOfBirth"), (TTeksten{g.Verwacht, g.Verwacht})) << g.Datum << g.Onbekend;
  }
}

TEST(VaIbBericht, NoDateElementCarriesAnInvalidDate) {
  // Calls BouwVaIb directly, since Bericht would report the intended failure as an error. 31
  // February has the right shape but does not exist, so the build must fail with exactly one
  // message of severity 1.
  TVaBouw b = BouwVaIb(Record([](TKadRecord& r) { r.GeboorteDatum() = "31021975"; }), TestKantoor());
  EXPECT_FALSE(b.Ok);
  EXPECT_EQ(b.Meldingen,
            (std::vector<std::pair<int, std::string>>{{1, "Bij DateOfBirth: ongeldige datum [31021975]"}}));
  TVaBouw p = BouwVaIb(Record([](TKadRecord& r) {
                         Buitenlands(r, "BEL", true);
                         // Set after Buitenlands, which fills the same period. The end 3102 gets
                         // the year of the message and is reported as 31022022.
                         r.Periode(9) = "0101-3102";
                       }),
                       TestKantoor());
  EXPECT_FALSE(p.Ok);
  EXPECT_EQ(p.Meldingen,
            (std::vector<std::pair<int, std::string>>{{1, "Bij CountryResidenceEndDate: ongeldige datum [31022022]"}}));
}

TEST(VaIbBericht, TheTelephoneThePhoneChoiceNames) {
  const struct {
    const char* Keuze;
    TTeksten Verwacht;
  } gevallen[] = {{"", {"0201234567"}}, {"T", {"0201234567"}}, {"W", {"0107654321"}},
                  {"M", {"06123456789012"}}, {"G", {}}, {"t", {}}};
  // An empty choice works like "T". The letter is case-sensitive: "t" gives no number, just like
  // "G". For "M" the field holds 19 digits, of which the first 14 remain: 06123456789012.
  for (const auto& g : gevallen) {
    const std::string t = Bericht([&](TKadRecord& r) {
      r.WelkeTelefoon() = g.Keuze;
      r.Telefoon2Netnummer() = "06-12345678901234567";  // digits only, at most 14
    });
    EXPECT_EQ(Waarden(t, "TelephoneNumber"), g.Verwacht) << g.Keuze;
  }
}

TEST(VaIbBericht, BeconNumbersOfOfficeAndContact) {
  const struct {
    bool ZonderBecon;
    const char *Kantoor, *Contact;
    TTeksten Intermediair, Consulent;
  } gevallen[] = {
      {false, "123456", "234567", {"123456"}, {"234567"}},
      {false, "234567", "234567", {}, {"234567"}},  // equal: one number
      {false, "234567 ", " 234567", {}, {"234567"}},
      {true, "123456", "234567", {}, {}},           // without Becon: none
  };
  // In the third case the numbers differ only in surrounding blanks. They still count as equal,
  // and the contact's number is written without its blank.
  for (const auto& g : gevallen) {
    TKantoorGegevens k = TestKantoor();
    k.BeconNummer = g.Kantoor;
    k.ContactBecon = g.Contact;
    const std::string t = Bericht(nullptr, g.ZonderBecon, k);
    EXPECT_EQ(Waarden(t, "IntermediaryTaxConsultantNumber"), g.Intermediair) << g.Kantoor << g.ZonderBecon;
    EXPECT_EQ(Waarden(t, "TaxConsultantNumber"), g.Consulent) << g.Kantoor << g.ZonderBecon;
    // The contact's name and phone go also without a Becon number.
    EXPECT_EQ(Waarden(t, "TaxConsultantSurname"), TTeksten{"Vries"});
    EXPECT_EQ(Waarden(t, "TaxConsultantTelephoneNumber"), TTeksten{"0205551234"});
  }
  TKantoorGegevens k = TestKantoor();
  // Without a surname the initials go as well, but the telephone number stays.
  k.ContactAchternaam = "";
  const std::string t = Bericht(nullptr, false, k);
  EXPECT_EQ(Waarden(t, "TaxConsultantInitials"), TTeksten{});
  EXPECT_EQ(Waarden(t, "TaxConsultantTelephoneNumber"), TTeksten{"0205551234"});
}

TEST(VaIbBericht, DoublePosition) {
  const struct {
    const char* Keuze;
    int32_t Dienstbetrekkingen, Uitkeringen;
    TTeksten Verwacht;
  } gevallen[] = {
      {"n", 1, 0, {}},        {"n", 2, 0, {"false"}}, {"", 1, 1, {"false"}},
      {"", 1, 0, {}},         {"j", 1, 0, {"true"}},  {"j", 1, 1, {"true"}},
  };
  // A "j" gives true whatever the counts are. Otherwise the two counts are added: 2 + 0 and 1 + 1
  // give false, while 1 + 0 leaves the element out altogether.
  for (const auto& g : gevallen) {
    const std::string t = Bericht([&](TKadRecord& r) {
      r.VaKeuze(5036) = g.Keuze;
      r.VaIbBedrag(1374) = g.Dienstbetrekkingen;
      r.VaIbBedrag(1255) = g.Uitkeringen;
    });
    EXPECT_EQ(Waarden(t, "DoublePosition"), g.Verwacht) << g.Keuze << g.Dienstbetrekkingen << g.Uitkeringen;
  }
}

TEST(VaIbBericht, EmploymentTablesWriteOnlyRowsWithAnAmount) {
  const std::string t = Bericht([](TKadRecord& r) {
    r.WerkgeversOmschrijving(3) = "Zonder loon";  // a name without wages: no tuple
    r.WerkgeversOmschrijving(5) = "Tweede werkgever";
    // A negative amount is an amount too, so row 5 is written. Together with row 0 from Ingezetene
    // that makes two tuples, and the empty rows between them leave no trace.
    r.WerkgeversBedrag(5, 1) = -250;
    r.PensioenenOmschrijving(2) = "Pensioenfonds";
    r.PensioenenBedrag(2, 1) = 9000;
    r.AfkooplijfrentenOmschrijving(1) = "Verzekeraar";
    r.AfkooplijfrentenBedrag(1, 1) = 1500;
    // The four tables abroad and at international organisations.
    for (int32_t i = 0; i < 4; ++i) {
      r.VaTekst35(3009 + i) = "Org " + std::to_string(i);
      r.VaTekst35(3013 + i) = "Org vroeger " + std::to_string(i);
      r.VaTekst60(4001 + i) = "Werkgever " + std::to_string(i);
      r.VaTekst60(4005 + i) = "Uitkeerder " + std::to_string(i);
    }
    // Each of these four amounts brings out one name in a different table, at index 0, 1, 2 or 3.
    // An index that is off by one would show up as the wrong name. The 400 belongs to "Uitkeerder
    // 2".
    r.VaIbBedrag(1063) = 100;
    r.VaIbBedrag(1067) = 200;
    r.VaIbBedrag(1075) = 300;
    r.VaIbBedrag(1078) = 400;
  });
  EXPECT_EQ(Waarden(t, "PresentWorkEmployerOrBenefitsAgencyName"), (TTeksten{"Bakkerij De Eik", "Tweede werkgever"}));
  EXPECT_EQ(Waarden(t, "PresentWorkWages"), (TTeksten{"42000", "-250"}));
  EXPECT_EQ(Waarden(t, "PreviousWorkBenefitsAgencyName"), TTeksten{"Pensioenfonds"});
  EXPECT_EQ(Waarden(t, "PreviousWorkWithheldWageLevy"), TTeksten{});  // not mode 3
  EXPECT_EQ(Waarden(t, "RedemptionAnnuitiesCoveredByWagetaxPayingAgencyName"), TTeksten{"Verzekeraar"});
  EXPECT_EQ(Waarden(t, "ExemptedWagesInternationalOrganisationPresentWorkName"), TTeksten{"Org 1"});
  EXPECT_EQ(Waarden(t, "ExemptedWagesInternationalOrganisationPreviousWorkName"), TTeksten{"Org vroeger 0"});
  EXPECT_EQ(Waarden(t, "ForeignEmployerNameAndAddress"), TTeksten{"Werkgever 3"});
  // The previous work abroad follows the same rule: names without an amount go nowhere.
  EXPECT_EQ(Waarden(t, "ForeignBenefitsAgencyNameAndAddress"), TTeksten{"Uitkeerder 2"});
  EXPECT_EQ(Waarden(t, "IncomePreviousWorkAbroadWithoutDutchWageTaxAmount"), TTeksten{"400"});
  // Counts tuples rather than values, which shows that the rows without an amount do not leave
  // empty tuples behind.
  EXPECT_EQ(Feiten(t, "PresentWorkSpecification").size(), 2u);
  EXPECT_EQ(Feiten(t, "IncomePreviousWorkAbroadWithoutDutchWageTaxSpecification").size(), 1u);
}

TEST(VaIbBericht, WithheldLevyOfEarlierEmploymentsInModeThree) {
  ZetVaJaarParameters();
  const std::string t = Bericht([](TKadRecord& r) {
    r.VaKeuze(5036) = "j";
    r.VaIbBedrag(1275) = 64;
    // Takes the limit from the year parameters and goes just 1 above it, so the test does not
    // depend on the amount of a particular year.
    r.VaIbBedrag(1373) = OuderenkortingGrens() + 1;
    r.PensioenenOmschrijving(0) = "AOW";
    r.PensioenenBedrag(0, 1) = 15000;
    // Column 6 is the withheld levy, column 1 the benefit itself. The second row sets only column
    // 1 and must still produce a levy of 0.
    r.PensioenenBedrag(0, 6) = 1750;
    r.PensioenenOmschrijving(1) = "Pensioen";
    r.PensioenenBedrag(1, 1) = 30000;  // levy 0: written all the same
  });
  EXPECT_EQ(Waarden(t, "PreviousWorkWithheldWageLevy"), (TTeksten{"1750", "0"}));
}

// Each answer decides which later ones count. With C5021 "1" nothing follows; with "2" the address
// answer C5046 is used, and only an address not shared all year brings in the choice C5047. With
// "3" the condition C5045 comes first, and an "n" there ends the series even though C5046 is
// filled.
TEST(VaIbBericht, PartnerSituation) {
  const struct {
    const char *Samen, *Voorwaarde, *Ingeschreven, *Keuzejaar;
    TTeksten Feiten;  // the elements written after LivingTogetherSpousesExists, with their values
  } gevallen[] = {
      {"1", "", "", "", {"MarriedEntireTaxYear=true"}},
      {"2", "", "1", "", {"MarriedEntireTaxYear=false", "MarriedPartOfTaxYear=true",
                          "MarriedPartOfTaxYearEntireYearIdenticalAddress=true"}},
      {"2", "", "2", "j", {"MarriedEntireTaxYear=false", "MarriedPartOfTaxYear=true",
                           "MarriedPartOfTaxYearEntireYearIdenticalAddress=false",
                           "RequestEntireYearPartnerTaxPurposes=true"}},
      {"3", "j", "3", "n", {"MarriedEntireTaxYear=false", "MarriedPartOfTaxYear=false",
                            "UnmarriedConstraintSatisfactionPartnerTaxPurposes=true",
                            "UnmarriedConstraintEntireYearIdenticalAddress=false",
                            "UnmarriedConstraintPartOfYearIdenticalAddress=true",
                            "RequestEntireYearPartnerTaxPurposes=false"}},
      {"3", "n", "1", "", {"MarriedEntireTaxYear=false", "MarriedPartOfTaxYear=false",
                           "UnmarriedConstraintSatisfactionPartnerTaxPurposes=false"}},
  };
  const char* namen[] = {"MarriedEntireTaxYear",
                         "MarriedPartOfTaxYear",
                         "UnmarriedConstraintSatisfactionPartnerTaxPurposes",
                         "UnmarriedConstraintEntireYearIdenticalAddress",
                         "UnmarriedConstraintPartOfYearIdenticalAddress",
                         "RequestEntireYearPartnerTaxPurposes",
                         "MarriedPartOfTaxYearEntireYearIdenticalAddress"};
  for (const auto& g : gevallen) {
    const std::string t = Bericht([&](TKadRecord& r) {
      MetPartner(r, true);
      r.VaKeuze(5021) = g.Samen;
      r.VaKeuze(5045) = g.Voorwaarde;
      r.VaKeuze(5046) = g.Ingeschreven;
      r.VaKeuze(5047) = g.Keuzejaar;
    });
    TTeksten gevonden;
    // In writing order: the position of each fact in the text.
    std::vector<std::pair<size_t, std::string>> posities;
    // The colon in front and the blank behind keep MarriedPartOfTaxYear from matching the longer
    // name that starts the same way. A closing tag has no blank after its name and is skipped.
    for (const char* n : namen)
      for (size_t p = t.find(std::string(":") + n + " "); p != std::string::npos;
           p = t.find(std::string(":") + n + " ", p + 1))
        posities.emplace_back(p, n);
    // The search went name by name, so sorting on position restores the order of the message. The
    // order of the name list itself is therefore free.
    std::sort(posities.begin(), posities.end());
    for (const auto& [p, n] : posities) {
      // The value lies between the end of the opening tag and the next tag.
      const size_t b = t.find('>', p) + 1;
      gevonden.push_back(n + ("=" + t.substr(b, t.find('<', b) - b)));
    }
    EXPECT_EQ(gevonden, g.Feiten) << g.Samen << g.Voorwaarde << g.Ingeschreven << g.Keuzejaar;
    EXPECT_EQ(Waarden(t, "LivingTogetherSpousesExists"), TTeksten{"true"});
  }
  // Without the fiscal-partner mark none of them, and "4" is not living together.
  const std::string t = Bericht(nullptr);
  EXPECT_EQ(Waarden(t, "LivingTogetherSpousesExists"), TTeksten{"false"});
  EXPECT_EQ(Waarden(t, "MarriedEntireTaxYear"), TTeksten{});
}

TEST(VaIbBericht, NonResidentAnswers) {
  const std::string t = Bericht([](TKadRecord& r) { Buitenlands(r, "SUR", false); });
  EXPECT_EQ(Waarden(t, "NationalityCode"), TTeksten{"SUR"});
  EXPECT_EQ(Waarden(t, "QualifyingForeignTaxpayerResidentCountry"), TTeksten{"false"});
  EXPECT_EQ(Waarden(t, "QualifyingForeignTaxpayer"), TTeksten{});  // C5033 "n"
  EXPECT_EQ(Waarden(t, "ResidentCountryQualificationNonDiscrimination"), TTeksten{"true"});
  EXPECT_EQ(Waarden(t, "IncomeRatioNetherlandsWorld"), TTeksten{});
  // Both dates come from periods given as "0101-3112" and completed with the year 2022.
  EXPECT_EQ(Waarden(t, "TaxCreditsTaxpayerPeriodStartDate"), TTeksten{"2022-01-01"});
  EXPECT_EQ(Waarden(t, "CountryResidenceEndDate"), TTeksten{"2022-12-31"});
  // The world figures of a non-qualifying non-resident with non-discrimination.
  EXPECT_EQ(Contexten(t).count("DeclWorld"), 1u);
  EXPECT_EQ(Contexten(t).count("DeclNL"), 0u);
  const std::vector<TFeit> loon = Feiten(t, "WageHealthInsurancePaymentsAbroad");
  // Stops the test before loon[0] is read from an empty list.
  ASSERT_EQ(loon.size(), 1u);
  // Comes from Wereldinkomen(0, 43, 102); the 42000 of column 41 would mean that the wrong column
  // was used.
  EXPECT_EQ(loon[0].Waarde, "44000");  // the world column
  EXPECT_EQ(loon[0].Context, "DeclWorld");
}

TEST(VaIbBericht, TheSpecialCompensationSchemeTakesTheGeneralOneWithIt) {
  // A resident's answers C5040 and C5041 and the schemes the message names;
  // a non-resident's message names neither.
  struct Geval {
    const char *algemeen, *bijzonder;
    bool buitenlands;
    TTeksten verwachtAlgemeen, verwachtBijzonder;
  } gevallen[] = {
      {"n", "n", false, {}, {}},
      {"j", "n", false, {"true"}, {}},
      {"n", "j", false, {"true"}, {"true"}},
      {"", "j", false, {"true"}, {"true"}},
      {"j", "j", false, {"true"}, {"true"}},
      {"j", "j", true, {}, {}},
  };
  // An empty or "n" general answer still gives true once the special one is "j". Buitenlands
  // leaves both answers alone, so its place before them does not matter.
  for (const Geval& g : gevallen) {
    const std::string t = Bericht([&](TKadRecord& r) {
      if (g.buitenlands) Buitenlands(r, "BEL", true);
      r.VaKeuze(5040) = g.algemeen;
      r.VaKeuze(5041) = g.bijzonder;
    });
    EXPECT_EQ(Waarden(t, "GeneralCompensatorySchemeApplicable"), g.verwachtAlgemeen) << g.algemeen << g.bijzonder;
    EXPECT_EQ(Waarden(t, "SpecialCompensatorySchemeApplicable"), g.verwachtBijzonder) << g.algemeen << g.bijzonder;
  }
}

TEST(VaIbBericht, SavingsBaseWithoutDebts) {
  // The base goes with the savings, the debts only with debts (B1297).
  const std::string t = Bericht(nullptr);
  // The value is B1304, which in the test record equals savings of 60000 less 50650.
  EXPECT_EQ(Waarden(t, "SavingsAndInvestmentsTaxBaseTaxpayerPartyShare"), TTeksten{"9350"});
  EXPECT_EQ(Waarden(t, "ThresholdDebtsAmount"), TTeksten{});
  const std::string s = Bericht([](TKadRecord& r) {
    r.VaIbBedrag(1297) = 4000;
    // This amount is the one written; the 4000 of B1297 only decides whether the debts are
    // mentioned at all.
    r.VaIbBedrag(1301) = 3200;
  });
  EXPECT_EQ(Waarden(s, "ThresholdDebtsAmount"), TTeksten{"3200"});
}

TEST(VaIbBericht, NinetyPercentAnswersBelongToTheResidentsIncomeTaxedElsewhere) {
  for (bool buitenlands : {false, true}) {
    for (const char* negentig : {"j", "n"}) {
      const std::string t = Bericht([&](TKadRecord& r) {
        if (buitenlands) Buitenlands(r, "BEL", true);
        // Stays "j" in all four cases, yet it reaches the message only for a resident whose C5038
        // is "n". So C5038 chooses which of the two elements appears, and a non-resident gets
        // neither.
        r.VaKeuze(5038) = negentig;
        r.VaKeuze(5039) = "j";
      });
      const bool ja = *negentig == 'j';
      EXPECT_EQ(Waarden(t, "CollectiveIncomeReceivedFromOtherCountryMoreThanNinetyPercent"),
                buitenlands || !ja ? TTeksten{} : TTeksten{"true"});
      EXPECT_EQ(Waarden(t, "DeductionBenefitInOtherCountryForPersonAttachedDeductionExists"),
                buitenlands || ja ? TTeksten{} : TTeksten{"true"});
    }
  }
}

TEST(VaIbBericht, MaintenanceRecipientAddress) {
  const struct {
    const char *Land, *Postcode;
    int32_t Nummer;
    TTeksten Binnenland, Buitenland;  // {postcode, number} of AddressPresentation; {country, number} abroad
  } gevallen[] = {
      {"nld", "1234 ab", 123456, {"1234AB", "12345"}, {}},
      {"", "0123AB", 7, {"7"}, {}},         // no Dutch postcode: none
      {"DEU", "10115", 12, {}, {"DEU", "12a"}},
      {"XXX", "99", 0, {}, {"a"}},          // unknown country: no code
  };
  // An empty country counts as the Netherlands. The Dutch postcode loses its blank and becomes
  // upper case, and the number is cut to five digits: 123456 becomes 12345. Abroad, number 0 is
  // dropped and only the addition "a" is left.
  for (const auto& g : gevallen) {
    const std::string t = Bericht([&](TKadRecord& r) {
      MetAlimentatieBuitenland(r);
      r.AliOntWoonLand() = g.Land;
      r.AliOntPostCode() = g.Postcode;
      r.AliOntHuisNrBINN() = g.Nummer;
    });
    TTeksten binnen = Waarden(t, "PostalCodeNL"), buiten = Waarden(t, "CountryCodeISO");
    // The number is put behind the postcode, so a missing postcode shows as a list with the number
    // alone, as in {"7"}.
    for (const std::string& n : Waarden(t, "HouseNumberNL")) binnen.push_back(n);
    for (const std::string& n : Waarden(t, "HouseNumberAbroad")) buiten.push_back(n);
    EXPECT_EQ(binnen, g.Binnenland) << g.Land;
    EXPECT_EQ(buiten, g.Buitenland) << g.Land;
    EXPECT_EQ(Feiten(t, "MaintenanceObligationPaidPersonSpecification").size(), 1u);
  }
}

TEST(VaIbBericht, DuplicateCheckNamesTheRepeatedTuple) {
  TKantoorGegevens k = TestKantoor();
  TKadRecord r = Ingezetene();
  r.WerkgeversOmschrijving(1) = "Bakkerij De Eik";
  // Name and amount now both equal row 0. The message runs them together without a separator,
  // hence "Bakkerij De Eik42000".
  r.WerkgeversBedrag(1, 1) = 42000;
  TXbrlDblVaIbTAL check;
  // Must be gone after the check: the count of 1 below holds only if Check empties the list before
  // it starts.
  check.Meldingen.Add("van een eerdere controle");
  // The result tells whether the check could be carried out, not whether it found something; it is
  // true again below with no messages.
  ASSERT_TRUE(check.Check(TVaBerichtBron(r, k, false, "2022.1"), 3));
  ASSERT_EQ(check.Meldingen.Count(), 1);
  EXPECT_EQ(check.Meldingen[0],
            "Meerdere regels met dezelfde inhoud (Bakkerij De Eik42000) in PresentWorkSpecification");

  // One euro of difference is enough to make the rows distinct.
  r.WerkgeversBedrag(1, 1) = 42001;
  ASSERT_TRUE(check.Check(TVaBerichtBron(r, k, false, "2022.1"), 3));
  EXPECT_EQ(check.Meldingen.Count(), 0);

  // A message that cannot be built: no check, nothing reported.
  r.GeboorteDatum() = "31021975";
  EXPECT_FALSE(check.Check(TVaBerichtBron(r, k, false, "2022.1"), 3));
  EXPECT_EQ(check.Meldingen.Count(), 0);
}

TEST(VaIbBericht, CubesInTheOrderOfTheMessage) {
  const struct {
    char Letter;
    const char* Context;
  } verwacht[] = {{'A', "Decl"},         {'1', "DeclNL"},
                  {'2', "DeclWorld"},    {'X', "DeclNational"},
                  {'Y', "DeclAbroad"},   {'W', "DeclDom"},
                  {'R', "DeclDomesticAbroad"}, {'U', "DeclDomesticNL"},
                  {'w', "DeclForeigner"}, {'u', "DeclForeignerNL"},
                  {'C', "Partner"},      {'3', "partnerNL"},
                  {'4', "PartnerWorld"}, {'t', "partnerForeign"},
                  {'v', "partnerForeignNL"}};
  TKantoorGegevens k = TestKantoor();
  // One table serves both rounds because the five partner cubes come last: without a partner the
  // first ten entries are compared, with one all fifteen.
  for (bool partner : {false, true}) {
    TKadRecord r = Ingezetene();
    // The partner's number and answer 5020 are enough for the partner cubes. A cube is not yet a
    // context in the message: with the same partner, EveryKindOfClientGivesASoundMessage finds no
    // Partner context.
    if (partner) MetPartner(r, false);
    TVaBerichtBron bron(r, k, false, "2022.1");
    TXParams p = VaIbParams(r);
    TXBuilder builder;
    platform::TStringList uit;
    builder.Start(uit, p);
    VoegVaIbCubesToe(builder, p, bron);
    // Has to stop the test on a wrong count, since the loop below would otherwise read past the
    // end of the expected table.
    ASSERT_EQ(builder.CubeCount(), partner ? 15 : 10);
    for (int i = 0; i < builder.CubeCount(); ++i) {
      EXPECT_EQ(builder.Cube(i).TaxData().CubeLetter(), verwacht[i].Letter) << i;
      EXPECT_EQ(builder.Cube(i).TaxData().ContextName(), verwacht[i].Context) << i;
    }
  }
}

TEST(VaIbBericht, ParametersAsTheSendDialogSetsThem) {
  TKadRecord r = Ingezetene();
  // Eight digits are filled up on the left to nine, giving 012345678.
  r.FiscaalNummer() = "12345678";
  // The hyphen is dropped first; the eight digits left, 11122233, then get a leading zero as well.
  r.PartnerFiscaalNummer() = "111-22233";
  TXParams p = VaIbParams(r, 2);
  EXPECT_EQ(p.AangifteSoort, 7);
  EXPECT_EQ(p.Finum, "012345678");
  EXPECT_EQ(p.FinumPartner, "011122233");
  EXPECT_EQ(p.BeginDatum, "2022-01-01");
  EXPECT_EQ(p.EindDatum, "2022-12-31");
  // DitJaar lies one year before the period of the message, and VolgJaar is the year of that
  // period.
  EXPECT_EQ(p.DitJaar, "2021");
  EXPECT_EQ(p.VolgJaar, "2022");
  // Taken from the second argument of VaIbParams.
  EXPECT_EQ(p.Generatie, 2);
  EXPECT_EQ(p.Valuta, "");
}
