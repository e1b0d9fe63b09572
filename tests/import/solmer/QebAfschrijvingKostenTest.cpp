#include <gtest/gtest.h>

#include <string>

#include "import/solmer/QebDividendbelasting.h"
#include "import/solmer/QebKostenLijsten.h"
#include "import/solmer/QebWillekeurigeAfschrijving.h"
#include "tests/import/solmer/QebSchemaLezer.h"

using filertest::TCodeerder;
using qebtest::LeesSchema;

// The answer is in files above version 2010001 only.
TEST(QebWillekeurigeAfschrijving, TheAnswerFromAbove2010001) {
  for (int32_t versie : {2010001, 2010002}) {
    bool metAntwoord = versie > 2010001;
    TCodeerder c;
    c.Int(1).Ext(1000).Ext(250);
    if (metAntwoord) c.Str("ja");
    c.Str("Machine").Str("Machine EN");
    TWillekList lijst;
    EXPECT_TRUE(LeesSchema(lijst, c, versie));
    EXPECT_EQ(lijst.Regel(0).jnIndWillekeurigeAfsch.Str(), metAntwoord ? "j" : "") << versie;
    EXPECT_EQ(lijst.Regel(0).EngOmsch.Str(), "Machine EN");
    EXPECT_EQ(lijst.Regel(0).Lijst, &lijst);
  }
}

// Three rows read give 99: the three first, 96 empty rows after them, and the
// totals of the three. A row with a description only stays.
TEST(QebWillekeurigeAfschrijving, ReadToNinetyNineRowsWithTotals) {
  TCodeerder c;
  c.Int(3);
  c.Ext(1000).Ext(250).Str("j").Str("Machine").Str("");
  c.Ext(0).Ext(0).Str("n").Str("Alleen omschrijving").Str("");
  c.Ext(500.5L).Ext(-50).Str("").Str("").Str("");
  TWillekList lijst;
  EXPECT_TRUE(LeesSchema(lijst, c, 2022001));
  ASSERT_EQ(lijst.Count(), 99);
  EXPECT_EQ(lijst.Regel(0).Omsch.Str(), "Machine");
  EXPECT_EQ(lijst.Regel(1).Omsch.Str(), "Alleen omschrijving");
  EXPECT_EQ(lijst.Regel(2).Boekwaarde, 500.5L);
  for (int i = 3; i < 99; ++i) EXPECT_TRUE(lijst.Regel(i).IsLeeg()) << i;
  EXPECT_EQ(lijst.TotaalBoekwaarde, 1500.5L);
  EXPECT_EQ(lijst.TotaalAfgeschreven, 200);
}

TEST(QebWillekeurigeAfschrijving, EmptyRows) {
  TWillekAfsc r;
  r.Wis();
  EXPECT_TRUE(r.IsLeeg());
  r.jnIndWillekeurigeAfsch = "n";
  EXPECT_TRUE(r.IsLeeg());
  r.jnIndWillekeurigeAfsch = "J";
  EXPECT_FALSE(r.IsLeeg());
  r.Wis();
  r.Omsch = " ";  // length, not blankness, counts
  EXPECT_FALSE(r.IsLeeg());
}

// 120 filled rows stay 120; empty rows among them are removed.
TEST(QebKostenLijsten, MoreThanNinetyNineRowsStay) {
  TCodeerder c;
  c.Int(121);
  for (int i = 0; i < 120; ++i) c.Ext(i + 1).Str("Boete " + std::to_string(i)).Str("");
  c.Ext(0).Str("").Str("");
  TBoeteLijst lijst;
  EXPECT_TRUE(LeesSchema(lijst, c, 2022001));
  ASSERT_EQ(lijst.Count(), 120);
  EXPECT_EQ(lijst.Regel(119).Omsch.Str(), "Boete 119");
  EXPECT_EQ(lijst.Totaal, 120 * 121 / 2);
  lijst.Opschonen();
  EXPECT_EQ(lijst.Count(), 120);
}

// A row with only its English description is not empty but adds nothing; a
// row of blanks with an amount adds it.
TEST(QebKostenLijsten, ATotalOfTheRowsFilledIn) {
  TCodeerder c;
  c.Int(4);
  c.Ext(100).Str("Parkeerboete").Str("Parking fine");
  c.Ext(0).Str("").Str("Only English");
  c.Ext(25).Str("   ").Str("");
  c.Ext(0).Str("   ").Str("");
  TNietAfLijst lijst;
  EXPECT_TRUE(LeesSchema(lijst, c, 2014002));
  ASSERT_EQ(lijst.Count(), 99);
  EXPECT_EQ(lijst.Regel(1).EngOmsch.Str(), "Only English");
  EXPECT_FALSE(lijst.Regel(1).IsLeeg());
  EXPECT_FALSE(lijst.Regel(1).IsIngevuld());
  EXPECT_FALSE(lijst.Regel(3).IsLeeg());  // blanks have a length
  EXPECT_EQ(lijst.Totaal, 125);
  EXPECT_EQ(lijst.Regel(0).Lijst, &lijst);
  lijst.Regel(0).Waarde = 1;
  lijst.BerekenTotaal();
  EXPECT_EQ(lijst.Totaal, 26);
}

TEST(QebDividendbelasting, ReadAndTheTotalDistributed) {
  TCodeerder c;
  c.Int(3);
  c.Str("01052021").Str("15052021").Ext(150).Ext(1000);
  c.Str("01062021").Str("").Ext(75).Ext(0);
  c.Str(" ").Str("").Ext(0).Ext(0);
  TDivTaxList lijst;
  EXPECT_TRUE(LeesSchema(lijst, c, 2010004));
  ASSERT_EQ(lijst.Count(), 3);
  EXPECT_EQ(lijst.Regel(1).Ingehouden, 75);
  EXPECT_EQ(lijst.TotaalUitgedeeld(), 1000);
  // Blank dates: empty, yet filled in (the dates are not trimmed there).
  EXPECT_TRUE(lijst.Regel(2).IsLeeg());
  EXPECT_TRUE(lijst.Regel(2).IsIngevuld());

  TCodeerder alleenIngehouden;
  alleenIngehouden.Int(1).Str("01052021").Str("").Ext(150).Ext(0);
  EXPECT_TRUE(LeesSchema(lijst, alleenIngehouden, 2022001));
  EXPECT_EQ(lijst.Count(), 1);
  EXPECT_EQ(lijst.TotaalUitgedeeld(), 0);

  TDivTaxRec r;
  r.Wis();
  EXPECT_FALSE(r.IsIngevuld());
  r.Ingehouden = 5;
  r.Uitgedeeld = -5;
  EXPECT_FALSE(r.IsIngevuld());  // the amounts' sum counts
  EXPECT_FALSE(r.IsLeeg());
}
