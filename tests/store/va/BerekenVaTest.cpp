// The one entry of the VA computations on whole clients built through the
// record's fields: an employee, an entrepreneur, partners and a non-resident
// with world income, their figures worked out by hand; the examples of the
// computation's steps; a recompute that keeps the record's bytes and a first
// computation that owes nothing to the client computed before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Datum.h"
#include "store/va/BerekenVa.h"
#include "store/record/KadRecord.h"
#include "store/clientfile/UitstelStatusRegel.h"
#include "store/va/VaIbRekenVariabelen.h"
#include "store/va/VaVpb.h"

namespace {

KadInt B(int32_t n) { return Kad.VaIbBedrag(n); }
KadTekst C(int32_t n) { return Kad.VaKeuze(n); }

class BerekenVaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Kad = TKadRecord{};
    VaIbRekenVariabelen = TVaIbRekenVariabelen{};
  }

  static void Particulier(const std::string& geboortedatum) {
    Kad.KlantSoort() = "p";
    Kad.Achternaam() = "Jansen";
    Kad.GeboorteDatum() = geboortedatum;
  }
  static void Dienstbetrekking(int32_t rij, const std::string& naam, int32_t loon) {
    Kad.WerkgeversOmschrijving(rij) = naam;
    Kad.WerkgeversBedrag(rij, 1) = loon;
  }

  // Born 15 June 1981, a wage of 40,000 and 5,000 from other work.
  static void Werknemer() {
    Particulier("15061981");
    Dienstbetrekking(0, "Bouwbedrijf De Vries", 40000);
    B(1007) = 5000;
  }
  // Born 15 June 1981, a profit of 50,000 with the self-employed deduction.
  static void Ondernemer() {
    Particulier("15061981");
    C(5043) = "1";
    B(1191) = 50000;
  }
  // Born 1 March 1970 without income of her own, a fiscal partner who owes 3,000.
  static void Minstverdiener() {
    Particulier("01031970");
    Kad.PartnerGeboorteDatum() = "01011965";
    C(5021) = "1";
    B(1051) = 3000;
  }
  // Born 15 June 1981, living in Germany and qualifying: a Dutch wage of 40,000,
  // a foreign wage of 20,000 and 3,000 from other work abroad.
  static void Buitenlander() {
    Particulier("15061981");
    C(5026) = "j";
    Kad.VaTekst50(2001) = "deu";
    C(5029) = "2";
    C(5028) = "j";
    Kad.Periode(10) = "0101-3112";
    Dienstbetrekking(0, "Transport Venlo", 40000);
    Kad.Wereldinkomen(0, 42, 102) = 20000;
    Kad.Wereldinkomen(0, 42, 108) = 3000;
  }

  static std::vector<uint8_t> Bytes() { return {Kad.Bytes().begin(), Kad.Bytes().end()}; }
};

// ---- Whole clients ------------------------------------------------------------------

TEST_F(BerekenVaTest, Employee) {
  Werknemer();
  BerekenVa();
  EXPECT_EQ(B(1268), 40);
  EXPECT_EQ(B(1275), 40);
  EXPECT_EQ(B(1276), 0);
  EXPECT_EQ(C(5015).Str(), "j");  // insured the whole year
  EXPECT_EQ(Kad.Periode(1).Str(), "0101-3112");

  // Payroll tax: box 1 of 40,000 (3,341 + 1,678) and premiums 35,472 x 27.65 %
  // (9,808), less the general credit 1,766 and the labour credit 4,064.
  EXPECT_EQ(B(1003), 40000);
  EXPECT_EQ(B(1384), 14827);
  EXPECT_EQ(B(1359), 5830);
  EXPECT_EQ(B(1129), 8997);

  EXPECT_EQ(B(1208), 5000);
  EXPECT_EQ(B(1126), 45000);
  EXPECT_EQ(B(1137), 45000);
  EXPECT_EQ(B(1002), 45000);
  EXPECT_EQ(B(1023), 45000);
  EXPECT_EQ(B(1143), 6873);  // 3,341 + 9,528 x 37.07 % (3,532)
  EXPECT_EQ(B(1043), 9808);
  EXPECT_EQ(B(1453), 0);
  EXPECT_EQ(B(1456), 69398);
  EXPECT_EQ(B(1042), 6873);
  EXPECT_EQ(B(1018), 16681);
  EXPECT_EQ(B(1021), 16681);

  // Credits of 45,000: general 2,888 - 1,422, labour 4,260 - 489.
  EXPECT_EQ(B(1138), 45000);
  EXPECT_EQ(B(1175), 5237);
  EXPECT_EQ(B(1178), 5237);
  EXPECT_EQ(B(1179), 0);
  EXPECT_EQ(B(1174), 98);   // 6.67 % of 1,466, rounded up
  EXPECT_EQ(B(1431), 252);  // 6.67 % of 3,771, rounded up
  EXPECT_EQ(B(1173), 350);
  EXPECT_EQ(B(1047), 0);
  EXPECT_EQ(B(1177), 5237);
  EXPECT_EQ(B(1406), 11444);
  EXPECT_EQ(B(1412), 6873);
  EXPECT_EQ(B(1044), 2447);  // 11,444 less the payroll tax 8,997

  // Zvw over the 5,000 without withholding: 5.5 %.
  EXPECT_EQ(B(1035), 40000);
  EXPECT_EQ(C(5012).Str(), "n");
  EXPECT_EQ(B(1183), 5000);
  EXPECT_EQ(B(1182), 5000);
  EXPECT_EQ(B(1181), 275);
  EXPECT_EQ(B(1180), 275);
}

TEST_F(BerekenVaTest, Entrepreneur) {
  Ondernemer();
  BerekenVa();
  EXPECT_EQ(B(1193), 50000);
  EXPECT_EQ(B(1198), 6310);
  EXPECT_EQ(B(1199), 0);
  EXPECT_EQ(B(1202), 6310);
  EXPECT_EQ(B(1201), 6310);
  EXPECT_EQ(B(1200), 6117);  // 14 % of 43,690, rounded up
  EXPECT_EQ(B(1001), 37573);
  EXPECT_EQ(B(1002), 37573);
  EXPECT_EQ(B(1143), 4119);  // 3,341 + 2,101 x 37.07 % (778)
  EXPECT_EQ(B(1043), 9808);
  EXPECT_EQ(B(1451), 12427);
  EXPECT_EQ(B(1453), 0);  // 37,573 + 12,427 stays below 69,398
  EXPECT_EQ(B(1021), 13927);

  // Labour credit of the profit 50,000 (4,260 - 782), general credit of 37,573 (2,888 - 976).
  EXPECT_EQ(B(1138), 50000);
  EXPECT_EQ(B(1175), 5390);
  EXPECT_EQ(B(1178), 5390);
  EXPECT_EQ(B(1173), 128 + 232);
  EXPECT_EQ(B(1129), 0);
  EXPECT_EQ(B(1044), 8537);

  // Zvw over the profit: 37,573 x 5.5 %.
  EXPECT_EQ(B(1183), 37573);
  EXPECT_EQ(B(1182), 37573);
  EXPECT_EQ(B(1181), 2066);
  EXPECT_EQ(B(1180), 2066);
}

TEST_F(BerekenVaTest, PartnersIncreaseForTheLowerEarner) {
  Minstverdiener();
  BerekenVa();
  EXPECT_EQ(C(5022).Str(), "j");
  EXPECT_EQ(C(5020).Str(), "j");
  EXPECT_EQ(Kad.PartnerKeuze(), 1);
  EXPECT_EQ(B(1269), 56);
  EXPECT_EQ(B(1021), 0);
  EXPECT_EQ(B(1175), 2888);
  EXPECT_EQ(B(1179), 2888);
  EXPECT_EQ(B(1178), 0);
  EXPECT_EQ(B(1173), 193);  // 6.67 % of the general credit, rounded up
  EXPECT_EQ(B(1047), 193);
  EXPECT_EQ(B(1176), 0);
  EXPECT_EQ(C(5024).Str(), "n");
  EXPECT_EQ(B(1177), 193);
  EXPECT_EQ(B(1044), -193);

  // Not insured: the credits keep only their tax part (2,888 x 9.42/37.07 = 734),
  // and the recheck with a whole insured year gives the increase back.
  C(5015) = "n";
  C(5016) = "n";
  BerekenVa();
  EXPECT_EQ(B(1175), 734);
  EXPECT_EQ(B(1173), 49);
  EXPECT_EQ(C(5024).Str(), "j");
  EXPECT_EQ(B(1403), 2888);
  EXPECT_EQ(B(1402), 193);
  EXPECT_EQ(B(1401), 193);
  EXPECT_EQ(B(1404), 0);
  EXPECT_EQ(B(1405), 0);
  EXPECT_EQ(B(1047), 193);
  EXPECT_EQ(B(1044), -193);

  // Without tax owed by the partner there is no increase.
  B(1051) = 0;
  BerekenVa();
  EXPECT_EQ(B(1047), 0);
  EXPECT_EQ(B(1044), 0);
}

TEST_F(BerekenVaTest, NonResidentWithWorldIncome) {
  Buitenlander();
  BerekenVa();
  EXPECT_EQ(Kad.VaTekst50(2001).Str(), "DEU");
  EXPECT_EQ(C(5030).Str(), "j");
  EXPECT_EQ(C(5031).Str(), "n");
  EXPECT_EQ(C(5033).Str(), "j");
  EXPECT_EQ(C(5055).Str(), "n");
  EXPECT_EQ(C(5025).Str(), "j");
  EXPECT_EQ(VaIbRekenVariabelen.NietIngezetenModus, 0);
  EXPECT_EQ(VaIbRekenVariabelen.NietIngezetenCode, 0);
  EXPECT_EQ(B(1313), 360);

  // Payroll tax as a non-resident: the general credit keeps its premium part
  // only (1,766 x 27.65/37.07, rounded up: 1,318), the labour credit both parts
  // rounded up (1,033 + 3,032).
  EXPECT_EQ(B(1384), 14827);
  EXPECT_EQ(B(1359), 1318 + 4065);
  EXPECT_EQ(B(1129), 9444);

  // World income: 63,000, of which 40,000 Dutch.
  EXPECT_EQ(Kad.Wereldinkomen(0, 43, 126), 63000);
  EXPECT_EQ(B(1339), 63000);
  EXPECT_EQ(B(1040), 63000);
  EXPECT_EQ(C(5027).Str(), "j");
  EXPECT_EQ(B(1043), 9808);
  EXPECT_EQ(B(1002), 40000);
  EXPECT_EQ(B(1143), 5019);
  EXPECT_EQ(B(1021), 14827);

  // Credits of the world income 63,000: general 2,888 - 2,503, labour 4,260 - 1,544.
  EXPECT_EQ(C(5005).Str(), "j");
  EXPECT_EQ(B(1314), 23000);
  EXPECT_EQ(B(1315), 23000);
  EXPECT_EQ(B(1316), 23000);
  EXPECT_EQ(B(1175), 385 + 2716);
  EXPECT_EQ(B(1178), 3101);
  EXPECT_EQ(B(1173), 26 + 182);
  EXPECT_EQ(B(1406), 11726);
  EXPECT_EQ(B(1044), 2282);

  // Zvw over the foreign other work.
  EXPECT_EQ(B(1139), 3000);
  EXPECT_EQ(B(1183), 3000);
  EXPECT_EQ(B(1181), 165);
}

TEST_F(BerekenVaTest, CompanyGetsTheCorporateTaxComputation) {
  Kad.KlantSoort() = "v";
  Kad.FiscaalNummer() = "81234567";
  Kad.AangifteVerzondenOp() = "01042022";
  Kad.VaVpbBedrag(6004) = 100000;
  B(1191) = 50000;
  TKadRecord verwacht = Kad;
  {
    TKadRecord bewaard = Kad;
    BerekenVaVpb();
    verwacht = Kad;
    Kad = bewaard;
  }
  BerekenVa();
  EXPECT_EQ(Kad.FiscaalNummer().Str(), "081234567");
  EXPECT_NE(Kad.AangifteVerzondenDagNr(), 0);
  for (int32_t n : {6005, 6009, 6010, 6018}) EXPECT_EQ(Kad.VaVpbBedrag(n), verwacht.VaVpbBedrag(n)) << n;
  EXPECT_GT(Kad.VaVpbBedrag(6005), 0);
  EXPECT_EQ(B(1001), 0);  // no income-tax computation
  EXPECT_EQ(B(1193), 0);
}

TEST_F(BerekenVaTest, PreparationOfEveryClient) {
  Werknemer();
  Kad.FiscaalNummer() = "12345678";
  Kad.PartnerFiscaalNummer() = "";
  Kad.AangifteVerzondenOp() = "01042022";
  Kad.UitstelAangevraagd() = "01032022";
  BerekenVa();
  EXPECT_EQ(Kad.FiscaalNummer().Str(), "012345678");
  EXPECT_EQ(Kad.PartnerFiscaalNummer().Str(), "");
  EXPECT_EQ(Kad.AangifteVerzondenDagNr(), DagNummer("01042022"));
  EXPECT_EQ(Kad.UitstelStatus(), 1);
  EXPECT_EQ(Kad.VerwerkSBU().Str(), "n");
}

// ---- Examples of the steps -------------------------------------------------------

TEST_F(BerekenVaTest, NegativeProfitKeepsTheUnusedSelfEmployedDeduction) {
  Ondernemer();
  B(1191) = -2000;
  BerekenVa();
  EXPECT_EQ(B(1198), 6310);
  EXPECT_EQ(B(1199), 6310);
  EXPECT_EQ(B(1202), 0);
  EXPECT_EQ(B(1200), -280);  // 14 % of the loss, away from zero
  EXPECT_EQ(B(1001), -1720);

  // A starter (C5043 "2") gets the starters' deduction and no deduction of earlier years.
  B(1191) = 50000;
  B(1205) = 1000;
  C(5043) = "2";
  BerekenVa();
  EXPECT_EQ(B(1190), 2123);
  EXPECT_EQ(B(1206), 0);
  EXPECT_EQ(B(1199), 0);
  EXPECT_EQ(B(1202), 8433);
  C(5043) = "1";
  BerekenVa();
  EXPECT_EQ(B(1190), 0);
  EXPECT_EQ(B(1206), 1000);
  EXPECT_EQ(B(1202), 7310);
}

TEST_F(BerekenVaTest, PartnerShareOfSubstantialInterestIsCutBack) {
  struct Geval {
    int32_t voordeel, aandeel, aandeelNa, box2;
  } gevallen[] = {
      {10000, 4000, 4000, 6000}, {10000, 15000, 10000, 0}, {10000, -500, 0, 10000},
      {-8000, -9000, -8000, 0},  {-8000, 3000, 0, -8000},
  };
  for (const Geval& g : gevallen) {
    SetUp();
    Minstverdiener();
    B(1025) = g.voordeel;
    B(1117) = g.aandeel;
    BerekenVa();
    EXPECT_EQ(B(1118), g.voordeel);
    EXPECT_EQ(B(1117), g.aandeelNa) << g.voordeel << " " << g.aandeel;
    EXPECT_EQ(B(1016), g.box2) << g.voordeel << " " << g.aandeel;
  }
}

TEST_F(BerekenVaTest, HealthcareContribution) {
  struct Geval {
    const char* naam;
    int32_t loon, overig;
    const char *militair, *wlz;
    const char* boven;
    int32_t bijdrage;
  } gevallen[] = {
      {"base", 40000, 5000, "", "j", "n", 275},
      {"wage above the maximum", 60000, 5000, "", "j", "j", 0},
      {"contribution of 48 is 0", 40000, 880, "", "j", "n", 0},
      {"contribution of 49 counts", 40000, 891, "", "j", "n", 49},
      {"military service all year", 40000, 5000, "0101-3112", "j", "n", 0},
      {"not insured for Wlz", 40000, 5000, "", "n", "n", 0},
  };
  for (const Geval& g : gevallen) {
    SetUp();
    Werknemer();
    Kad.WerkgeversBedrag(0, 1) = g.loon;
    B(1007) = g.overig;
    Kad.Periode(3) = g.militair;
    C(5016) = g.wlz;
    BerekenVa();
    EXPECT_EQ(C(5012).Str(), g.boven) << g.naam;
    EXPECT_EQ(B(1181), g.bijdrage) << g.naam;
  }
}

TEST_F(BerekenVaTest, ResidenceAndPartnerAnswers) {
  struct Geval {
    const char *buitenland, *wijze, *soort, *partner, *keuze, *samen, *toestemming;
    const char *c5022, *c5020, *c5023, *c5002;
    int32_t partnerKeuze;
  } gevallen[] = {
      {"n", "", "", "1", "", "", "", "j", "j", "n", "n", 1},
      {"n", "", "", "2", "1", "", "", "j", "j", "n", "n", 1},
      {"n", "", "", "2", "2", "n", "", "n", "j", "j", "n", 1},
      {"n", "", "", "2", "3", "j", "", "j", "n", "j", "n", 1},
      {"n", "", "", "3", "2", "j", "n", "n", "n", "n", "n", 1},
      {"n", "", "", "3", "2", "n", "j", "n", "j", "j", "n", 1},
      {"n", "", "", "3", "1", "", "j", "j", "j", "n", "n", 1},
      {"n", "", "", "4", "", "", "", "n", "n", "n", "n", 0},
      {"j", "1", "1", "1", "", "", "", "j", "j", "n", "j", 1},
      {"j", "2", "4", "1", "", "", "", "j", "j", "n", "j", 1},
      {"j", "2", "1", "1", "", "", "", "n", "n", "n", "n", 1},
      {"j", "", "1", "1", "", "", "", "n", "n", "n", "n", 0},  // becomes "3": no partner
  };
  for (const Geval& g : gevallen) {
    SetUp();
    Particulier("15061981");
    C(5026) = g.buitenland;
    C(5029) = g.wijze;
    C(5019) = g.soort;
    C(5021) = g.partner;
    C(5046) = g.keuze;
    C(5047) = g.samen;
    C(5045) = g.toestemming;
    for (int32_t n : {5022, 5020, 5023, 5002}) C(n) = "x";
    BerekenVa();
    const std::string geval = std::string(g.buitenland) + g.wijze + g.soort + g.partner + g.keuze + g.samen;
    EXPECT_EQ(C(5022).Str(), g.c5022) << geval;
    EXPECT_EQ(C(5020).Str(), g.c5020) << geval;
    EXPECT_EQ(C(5023).Str(), g.c5023) << geval;
    EXPECT_EQ(C(5002).Str(), g.c5002) << geval;
    EXPECT_EQ(Kad.PartnerKeuze(), g.partnerKeuze) << geval;
  }
}

TEST_F(BerekenVaTest, NonResidentModesAndCreditCode) {
  struct Geval {
    const char *wijze, *land, *brexit, *periode, *kwalificeert;
    int32_t modus, code, dagen;
    const char *c5031, *c5030, *c5033, *c5055;
  } gevallen[] = {
      {"", "BEL", "", "", "j", 1, 2, 360, "n", "n", "j", "n"},
      {"1", "SUR", "", "0101-3006", "j", 3, 1, 179, "j", "n", "n", "j"},
      {"1", "GBR", "j", "0101-3112", "j", 3, 0, 360, "j", "n", "j", "n"},
      {"1", "GBR", "n", "0101-3112", "n", 3, 2, 360, "j", "n", "n", "n"},
      {"2", "DEU", "", "", "j", 0, 2, 0, "n", "j", "j", "n"},
  };
  for (const Geval& g : gevallen) {
    SetUp();
    Particulier("15061981");
    C(5026) = "j";
    C(5029) = g.wijze;
    Kad.VaTekst50(2001) = g.land;
    C(5057) = g.brexit;
    Kad.Periode(10) = g.periode;
    C(5028) = g.kwalificeert;
    BerekenVa();
    EXPECT_EQ(VaIbRekenVariabelen.NietIngezetenModus, g.modus) << g.wijze << g.land;
    EXPECT_EQ(VaIbRekenVariabelen.NietIngezetenCode, g.code) << g.wijze << g.land;
    EXPECT_EQ(B(1313), g.dagen) << g.wijze << g.land;
    EXPECT_EQ(C(5031).Str(), g.c5031) << g.wijze << g.land;
    EXPECT_EQ(C(5030).Str(), g.c5030) << g.wijze << g.land;
    EXPECT_EQ(C(5033).Str(), g.c5033) << g.wijze << g.land;
    EXPECT_EQ(C(5055).Str(), g.c5055) << g.wijze << g.land;
  }
  // A resident keeps code 0 and 360 days whatever C5028 says.
  SetUp();
  Werknemer();
  C(5028) = "n";
  BerekenVa();
  EXPECT_EQ(VaIbRekenVariabelen.NietIngezetenCode, 0);
  EXPECT_EQ(B(1313), 360);
}

TEST_F(BerekenVaTest, ExtensionStatus) {
  struct Geval {
    const char *aangevraagd, *terugkoppeling, *parkeer, *derden, *regeling, *tot, *verkort, *blok;
    int32_t status, verkortVoor, verkortNa;
  } gevallen[] = {
      {"", "", "", "", "e", "", "", "", 0, 0, 0},
      {"01032022", "", "", "", "e", "", "", "", 1, 0, 0},
      {"01032022", "15032022", "j", "j", "e", "", "", "", 6, 0, 0},
      {"01032022", "15032022", "", "j", "e", "", "", "", 7, 0, 0},
      {"01032022", "15032022", "", "", "", "", "", "", 3, 0, 0},
      {"01032022", "15032022", "", "", "n", "", "", "", 3, 0, 0},
      {"01032022", "15032022", "", "", "e", "01032023", "", "", 2, 0, 0},
      {"01032022", "15032022", "", "", "e", "01032023", "j", "", 4, 0, 1},
      {"01032022", "15032022", "", "", "e", "01032023", "", "j", 4, 1, 0},
      {"01032022", "15032022", "", "", "e", "01052023", "j", "", 2, 2, 2},
  };
  for (const Geval& g : gevallen) {
    Kad = TKadRecord{};
    Kad.UitstelAangevraagd() = g.aangevraagd;
    Kad.Terugkoppeling() = g.terugkoppeling;
    Kad.ParkeerLijst() = g.parkeer;
    Kad.UitstelBijDerden() = g.derden;
    Kad.UitstelRegeling() = g.regeling;
    Kad.UitstelTot() = g.tot;
    Kad.VerkortUitstel() = g.verkort;
    Kad.BlokReg() = g.blok;
    Kad.VaIbBedrag(1417) = g.verkortVoor;
    Kad.VerwerkSBU() = "j";
    BepaalUitstelStatus(Kad);
    EXPECT_EQ(Kad.UitstelStatus(), g.status) << g.regeling << g.tot << g.verkort << g.blok;
    EXPECT_EQ(Kad.VaIbBedrag(1417), g.verkortNa) << g.regeling << g.tot << g.verkort << g.blok;
    EXPECT_EQ(Kad.VerwerkSBU().Str(), "n");
  }
}

// ---- A recompute keeps the record; no figure of an earlier run stays -----------------

TEST_F(BerekenVaTest, ComputingTwiceGivesTheSameBytes) {
  for (auto klant : {&Werknemer, &Ondernemer, &Minstverdiener, &Buitenlander}) {
    SetUp();
    klant();
    BerekenVa();
    const std::vector<uint8_t> eerste = Bytes();
    BerekenVa();
    EXPECT_EQ(Bytes(), eerste);
  }
}

TEST_F(BerekenVaTest, FirstComputationOwesNothingToThePreviousClient) {
  // A client insured for no national insurance at all leaves a premium record
  // of code 1 in the working set; the next client's payroll tax must not use it.
  auto nietVerzekerd = [] {
    Werknemer();
    C(5015) = "n";
    C(5016) = "n";
  };
  for (auto klant : {&Werknemer, &Ondernemer, &Minstverdiener, &Buitenlander}) {
    SetUp();
    klant();
    const TKadRecord invoer = Kad;
    BerekenVa();
    const std::vector<uint8_t> alleen = Bytes();

    SetUp();
    nietVerzekerd();
    BerekenVa();
    Kad = invoer;
    BerekenVa();
    EXPECT_EQ(Bytes(), alleen);
  }
  // And the other way round: the uninsured client after an insured one.
  SetUp();
  nietVerzekerd();
  BerekenVa();
  EXPECT_EQ(B(1384), 5019);  // box 1 only, no premiums
  const std::vector<uint8_t> alleen = Bytes();
  SetUp();
  Werknemer();
  BerekenVa();
  Kad = TKadRecord{};
  nietVerzekerd();
  BerekenVa();
  EXPECT_EQ(Bytes(), alleen);
}

TEST_F(BerekenVaTest, DerivedItemsOfAnEarlierSituationAreCleared) {
  // A client who lived abroad before: world-income credits, the deviating rate
  // and the partner recheck of then must not stay.
  Werknemer();
  C(5027) = "j";
  Kad.Wereldinkomen(0, 42, 102) = 20000;
  B(1398) = 77;
  B(1399) = 88;
  C(5024) = "j";
  for (int32_t n : {1176, 1401, 1402, 1403, 1404, 1405, 1433, 1434}) B(n) = 99;
  BerekenVa();
  EXPECT_EQ(C(5027).Str(), "n");
  EXPECT_EQ(B(1314), 0);
  EXPECT_EQ(B(1175), 5237);
  EXPECT_EQ(B(1398), 0);
  EXPECT_EQ(B(1399), 0);
  EXPECT_EQ(C(5024).Str(), "n");
  for (int32_t n : {1176, 1401, 1402, 1403, 1404, 1405, 1433, 1434}) EXPECT_EQ(B(n), 0) << n;
}

TEST_F(BerekenVaTest, ASecondRunWithOtherAnswersEqualsAFirstRun) {
  // Every derived item is written on every run: computing with one answer and
  // then with another gives the record that the other answer gives at once.
  // (A non-resident's empty C5029 becomes "3", and months 0 of a row become 12
  // when each row is computed by itself: answers, which stay.)
  struct Geval {
    int32_t keuze;
    const char *eerst, *dan;
  } gevallen[] = {
      {5036, "n", "j"}, {5036, "j", "n"}, {5021, "1", "4"}, {5021, "4", "1"}, {5021, "2", "1"},
      {5021, "3", "4"}, {5043, "1", "2"}, {5043, "2", ""},  {5026, "n", "j"}, {5015, "n", "j"},
      {5015, "d", "j"}, {5016, "n", "j"}, {5016, "d", "n"}, {5029, "1", "2"}, {5029, "2", "1"},
      {5030, "j", "n"}, {5042, "1", "2"}, {5004, "j", "n"}, {5009, "j", "n"}, {5011, "j", "n"},
      {5018, "j", "n"}, {5028, "j", "n"}, {5045, "j", "n"}, {5046, "1", "2"}, {5047, "j", "n"},
      {5057, "j", "n"}, {5005, "j", "n"}, {5012, "j", "n"}, {5027, "j", "n"}, {5040, "j", "n"},
      {5024, "j", "n"}, {5041, "j", "n"}, {5041, "j", ""},
  };
  for (auto klant : {&Werknemer, &Ondernemer, &Minstverdiener, &Buitenlander}) {
    for (const Geval& g : gevallen) {
      SetUp();
      klant();
      Kad.WerkgeversBedrag(0, 2) = 12;
      const TKadRecord invoer = Kad;
      C(g.keuze) = g.dan;
      BerekenVa();
      const TKadRecord meteen = Kad;

      Kad = invoer;
      C(g.keuze) = g.eerst;
      BerekenVa();
      C(g.keuze) = g.dan;
      BerekenVa();
      std::string verschil;
      for (int32_t n = 1001; n <= 1520; ++n)
        if (Kad.VaIbBedrag(n) != meteen.VaIbBedrag(n)) verschil += " B" + std::to_string(n);
      for (int32_t n = 5001; n <= 5060; ++n)
        if (Kad.VaKeuze(n).Str() != meteen.VaKeuze(n)) verschil += " C" + std::to_string(n);
      EXPECT_TRUE(Kad == meteen) << "C" << g.keuze << " " << g.eerst << " -> " << g.dan << ":" << verschil;
    }
  }
}

TEST_F(BerekenVaTest, BoxThreeReadsThisRunsBoxTwoAndGreenInvestments) {
  // A non-resident's box-2 advantage for the world income comes from this run.
  Buitenlander();
  B(1025) = 10000;
  BerekenVa();
  EXPECT_EQ(B(1292), 10000);
  EXPECT_EQ(Kad.Wereldinkomen(0, 41, 114), 10000);

  // The partner's share of the green investments comes from this run's exemption.
  SetUp();
  Minstverdiener();
  B(1279) = 180000;  // joint base 180,000 - 101,300 above the tax-free capital
  B(1305) = 39350;  // half of the 78,700 above it for the partner
  B(1466) = 20000;
  BerekenVa();
  EXPECT_EQ(B(1311), 20000);
  EXPECT_EQ(B(1467), 10000);
  EXPECT_EQ(B(1468), 10000);
}

}  // namespace
