#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "import/solmer/QebBuitenlandseBelasting.h"
#include "import/solmer/QebBuitenlandseResultaten.h"
#include "platform/core/Exceptions.h"
#include "tests/import/solmer/QebRijCodeerder.h"
#include "tests/import/solmer/QebSchemaLezer.h"

using filertest::TCodeerder;
using qebtest::CodeerRij;
using qebtest::LeesSchema;

// The object exemption: losses up to the profit off, a cessation loss never
// negative; only rows with a known code count.
TEST(QebObjVrij, Exemption) {
  struct Geval {
    long double winst, verliezen, staking, vrijstelling, stakingNa;
    const char* land;
    long double totaal;
  } gevallen[] = {
      {100, 30, -10, 70, 0, "DEU", 70},   {-40, 30, -10, -40, 0, "DEU", -40}, {100, 0, 20, 120, 20, "deu", 120},
      {100, 300, 0, 0, 0, "BEL", 0},      {100, 30, 0, 70, 0, "XXX", 0},      {100, 30, 0, 70, 0, "", 0},
  };
  for (const Geval& g : gevallen) {
    TObjVrij lijst;
    TObjVrijData& rij = lijst.Regel(0);
    rij.LandCode = g.land;
    rij.WinstValuta = g.winst;
    rij.Verliezen = g.verliezen;
    rij.StakingVerlies = g.staking;
    rij.Oudewinst5 = 15;
    EXPECT_TRUE(lijst.Bereken());
    EXPECT_EQ(rij.Vrijstelling, g.vrijstelling) << g.winst << " " << g.land;
    EXPECT_EQ(rij.StakingVerlies, g.stakingNa);
    EXPECT_EQ(rij.CumulatiefWinst, 15 + g.winst);
    EXPECT_EQ(lijst.TotaalVrijstelling, g.totaal) << g.winst << " " << g.land;
  }
  TObjVrijData rij;
  rij.Wis();
  rij.Oudewinst2 = 5;
  EXPECT_TRUE(rij.IsLeeg());
}

// The controlled entities: the set-off of earlier losses, the credit limited
// by the fraction, the totals only for low-tax jurisdictions.
TEST(QebBuitControlled, CreditAndTotals) {
  struct Geval {
    const char* land;
    long double winst, breuk, belasting, verwacht;
    bool telt;
  } gevallen[] = {
      {"CYM", 1000, 0.25L, 400, 250, true}, {"cym", 1000, 0.5L, 400, 400, true},
      {"DEU", 1000, 0.25L, 400, 250, false}, {"CYMX", 1000, 0.25L, 400, 250, true},
  };
  for (const Geval& g : gevallen) {
    TBuitControlled lijst;
    lijst.BronBreuk = g.breuk;
    TBuitControlledData& rij = lijst.Regel(0);
    rij.LandCode = g.land;
    rij.ControlledWinstInput = g.winst + 200;
    rij.NegControlledWinstInput = 200;
    rij.BuitBronControlledInput = g.belasting - 100;
    rij.BuitBronControlledGestaldInput = 100;
    lijst.TOTBuitBronControlledVerrekenbaar = 9;
    EXPECT_TRUE(lijst.Bereken());
    EXPECT_EQ(rij.NegControlledWinstCalc, 200);
    EXPECT_EQ(rij.NegControlledWinstStalling, 0);
    EXPECT_EQ(rij.SaldoVoordelenControlled, g.winst);
    EXPECT_EQ(rij.BuitBronControlledTeVerrekenen, g.belasting);
    EXPECT_EQ(rij.BuitBronControlledTeVerrekenen23e2ab, g.verwacht) << g.land;
    EXPECT_EQ(lijst.TOTBuitBronControlledTeVerrekenen23e2ab, g.telt ? g.verwacht : 0) << g.land;
    EXPECT_EQ(lijst.TotControlledWinstPosVoordeel, g.telt ? g.winst + 200 : 0) << g.land;
    EXPECT_EQ(lijst.TOTBuitBronControlledVerrekenbaar, 0);
  }
  // A loss: its negative part in its own total; earlier losses carried on.
  TBuitControlled lijst;
  TBuitControlledData& rij = lijst.Regel(0);
  rij.LandCode = "BMU";
  rij.ControlledWinstInput = -300;
  rij.NegControlledWinstInput = 50;
  lijst.Bereken();
  EXPECT_EQ(rij.NegControlledWinstCalc, 0);
  EXPECT_EQ(rij.NegControlledWinstStalling, 50);
  EXPECT_EQ(lijst.TotControlledWinstNegVoordeel, 300);
}

// The header shape: the eight totals, then the rows; rows and totals of
// the low-taxed profits from above 2008005.
TEST(QebBuitenland, HeaderShapesByVersion) {
  TCodeerder c;
  CodeerRij(c, TBuitControlled::Totalen(), 2022001, {{"TOTBuitBronControlledVerrekenbaar", 8.0L}});
  c.Int(1);
  CodeerRij(c, TBuitControlledData::Velden(), 2022001, {{"LandCode", std::string("CYM")}, {"ControlledWinstInput", 5.0L}});
  TBuitControlled controlled;
  ASSERT_TRUE(LeesSchema(controlled, c, 2022001));
  EXPECT_EQ(controlled.TOTBuitBronControlledVerrekenbaar, 8);
  ASSERT_EQ(controlled.Count(), 1);
  EXPECT_EQ(controlled.Regel(0).ControlledWinstInput, 5);

  for (int32_t versie : {2008005, 2008006}) {
    TCodeerder l;
    CodeerRij(l, TBuitLaag::Totalen(), versie, {{"EldersBelastPasWinst", 3.0L}});
    l.Int(1);
    CodeerRij(l, TBuitLaagData::Velden(), versie, {{"LandCode", std::string("DEU")}, {"Stalling", 4.0L}});
    TBuitLaag laag;
    ASSERT_TRUE(LeesSchema(laag, l, versie));
    EXPECT_EQ(laag.EldersBelastPasWinst, 3);
    EXPECT_EQ(laag.Regel(0).Stalling, versie > 2008005 ? 4 : 0);
  }
}

// Low-taxed profits: a code that is no country adds nothing, and the tax
// credited elsewhere never ends negative.
TEST(QebBuitLaag, Totals) {
  TBuitLaag lijst;
  lijst.Regel(0).LandCode = "XXX";
  lijst.Regel(0).WinstEuroOfFV = 1000;
  lijst.Regel(0).TeVerrekenen = 50;
  TBuitLaagData& duits = lijst.NieuweRegel();
  duits.LandCode = "DEU";
  duits.WinstEuroOfFV = 200;
  duits.TeVerrekenen = -80;
  lijst.Bereken();
  EXPECT_EQ(lijst.TotWinstEuroFuntValLaagBelWinst, 200);
  EXPECT_EQ(lijst.TotEldersBelast, 0);
}

// Last year's transition rows with an amount carried forward are taken over.
TEST(QebBuitOvergang, NeemRegelOver) {
  TBuitOvergang lijst;
  lijst.Clear();
  TBuitOvergangData vorig;
  vorig.Wis();
  vorig.LandCode = "BEL";
  lijst.NeemRegelOver(vorig);
  vorig.NStalling = 500;
  lijst.NeemRegelOver(vorig);
  ASSERT_EQ(lijst.Count(), 1);
  EXPECT_EQ(lijst.Regel(0).LandCode.Str(), "BEL");
  EXPECT_EQ(lijst.Regel(0).Gestald, 500);
  lijst.Regel(0).LandCode = "bel";
  EXPECT_TRUE(lijst.Regel(0).TeltMee());
  EXPECT_EQ(lijst.Regel(0).LandCode.Str(), "BEL");
}

namespace {

TBuitVerrekeningData& Dividend(TBuitVerrekening& lijst, long double ingehouden, const char* landenCheck) {
  TBuitVerrekeningData& rij = lijst.Regel(0);
  rij.LandCode = "USA";
  rij.InkomenDividend = 1000;
  rij.BuitBelDividend = ingehouden;
  rij.PercDividend = 15;
  rij.InkomenInterest = 400;
  rij.BuitBelInterest = 60;
  rij.PercInterest = 10;
  rij.GebruikLandenCheck = landenCheck;
  return rij;
}

}  // namespace

// The credit per income kind: by the country's rates, or 15 % of the
// dividend and all other tax withheld with "n".
TEST(QebBuitenBelast, CreditByRates) {
  struct Geval {
    long double ingehouden;
    const char* check;
    long double dividend, interest;
  } gevallen[] = {
      {200, "", 150, 40}, {100, "j", 100, 40}, {200, "n", 150, 60}, {100, "n", 100, 60}, {200, "N", 150, 40},
  };
  for (const Geval& g : gevallen) {
    TBuitenBelast schema;
    TBuitVerrekeningData& rij = Dividend(schema.ExInnov(), g.ingehouden, g.check);
    rij.Kosten = 100;
    rij.OudeBelast = 7;
    schema.Bereken();
    EXPECT_EQ(rij.VerrekenbaarBelOVerDividend, g.dividend) << g.ingehouden << g.check;
    EXPECT_EQ(rij.VerrekenbaarBelOVerInterest, g.interest) << g.ingehouden << g.check;
    EXPECT_EQ(rij.Belasting, g.dividend + g.interest);
    EXPECT_EQ(rij.TotaleWinst, 1400);
    EXPECT_EQ(rij.SomWinstBuitDitJaar, 1300);
    EXPECT_EQ(rij.BuitBelNietVerrekenbaar, g.ingehouden + 60 - rij.Belasting);
    EXPECT_EQ(rij.TotaleBelast, 7 + rij.Belasting);
    EXPECT_EQ(schema.TotaalBelasting, rij.Belasting);
    EXPECT_EQ(schema.TotaalOudeBelast, 7);
  }
}

// In the innovation-box list only royalties count; without rates (an older
// file) a row that uses them credits nothing.
TEST(QebBuitenBelast, InnovationBoxAndMissingRates) {
  TBuitenBelast schema;
  TBuitVerrekeningData& box = Dividend(schema.Innov(), 200, "");
  EXPECT_TRUE(box.IsInnovatie());
  EXPECT_FALSE(schema.ExInnov().Regel(0).IsInnovatie());
  TBuitVerrekeningData& zonder = schema.ExInnov().Regel(0);
  zonder.LandCode = "USA";
  zonder.InkomenRoyalty = 500;
  zonder.BuitBelRoyalty = 50;
  schema.Bereken();
  EXPECT_EQ(box.Belasting, 0);
  EXPECT_EQ(box.TotaleWinst, 0);
  EXPECT_EQ(zonder.Belasting, 0);
  EXPECT_EQ(zonder.SomWinstBuitDitJaar, 500);  // set before TeltMee asks
  EXPECT_EQ(schema.ExInnov().TotaalBelasting, 0);

  box.InkomenRoyalty = 1000;
  box.BuitBelRoyalty = 300;
  box.PercRoyalty = 20;
  schema.Bereken();
  EXPECT_EQ(box.Belasting, 200);
  EXPECT_EQ(box.BuitBelIngetikt, 300);
  EXPECT_EQ(schema.TotaalBelasting, 200);
}

// A negative carry-forward is taken over as negative earlier tax; zero is not.
TEST(QebBuitenBelast, NeemRegelOver) {
  TBuitInnov lijst;
  lijst.Clear();
  TBuitVerrekeningData vorig;
  vorig.Wis();
  vorig.LandCode = "USA";
  vorig.GebruikLandenCheck = "n";
  lijst.NeemRegelOver(vorig);
  vorig.Stalling2 = -30;
  lijst.NeemRegelOver(vorig);
  ASSERT_EQ(lijst.Count(), 1);
  EXPECT_EQ(lijst.Regel(0).OudeBelast, -30);
  EXPECT_EQ(lijst.Regel(0).GebruikLandenCheck.Str(), "n");
  EXPECT_TRUE(lijst.Regel(0).IsInnovatie());
}

// Both lists read in turn; the rates only from above 2020000.
TEST(QebBuitenBelast, ReadsBothLists) {
  for (int32_t versie : {2020000, 2020001}) {
    TCodeerder c;
    c.Int(1);
    CodeerRij(c, TBuitVerrekeningData::Velden(), versie, {{"LandCode", std::string("USA")}, {"PercDividend", 15.0L}});
    c.Int(2);
    CodeerRij(c, TBuitVerrekeningData::Velden(), versie, {{"LandCode", std::string("BEL")}});
    CodeerRij(c, TBuitVerrekeningData::Velden(), versie, {{"LandCode", std::string("DEU")}});
    TBuitenBelast schema;
    ASSERT_TRUE(LeesSchema(schema, c, versie));
    ASSERT_EQ(schema.ExInnov().Count(), 1);
    ASSERT_EQ(schema.Innov().Count(), 2);
    EXPECT_EQ(schema.ExInnov().Regel(0).PercDividend, versie > 2020000 ? 15 : 0);
    EXPECT_EQ(schema.Innov().Regel(1).LandCode.Str(), "DEU");
    EXPECT_TRUE(schema.Innov().Regel(1).IsInnovatie());
  }
}

// An amount that no integer holds is the range error, never undefined.
TEST(QebBuitenBelast, HugeAmountsRaiseTheRangeError) {
  TBuitenBelast schema;
  TBuitVerrekeningData& rij = Dividend(schema.ExInnov(), 200, "");
  rij.InkomenDividend = 1e30L;
  EXPECT_THROW(schema.Bereken(), platform::ERangeError);
  rij.InkomenDividend = 1e300L;
  rij.GebruikLandenCheck = "n";
  EXPECT_THROW(schema.Bereken(), platform::ERangeError);

  TBuitControlled controlled;
  controlled.BronBreuk = 1;
  controlled.Regel(0).ControlledWinstInput = std::numeric_limits<long double>::max();
  EXPECT_THROW(controlled.Bereken(), platform::ERangeError);
}
