#include <gtest/gtest.h>

#include "framework/core/Datum.h"
#include "import/solmer/QebInnovatiebox.h"
#include "import/solmer/QebVariabelen.h"
#include "tests/import/solmer/QebRijCodeerder.h"
#include "tests/import/solmer/QebSchemaLezer.h"

using qebtest::CodeerRij;
using filertest::TCodeerder;

namespace {

class QebInnovatiebox : public ::testing::Test {
 protected:
  TInnovData& Activum(long double eigen, long double overig, long double voordeel, long double voordeelNa = 0) {
    TInnovData& a = box().NieuweRegel();
    a.EigenKostenActivumDitjaar = eigen;
    a.VlkostenDitjaar = overig;
    a.VoordeelDJActivumSec = voordeel;
    a.VoordeelDJActivumSecNa1jan = voordeelNa;
    return a;
  }
  static TInnovatiebox& box() { return *QebHuidig.Innovatiebox; }
  static TQebVariabelen& set() { return QebHuidig; }

  TQebReservering reservering;
};

}  // namespace

// The qualifying factor: own costs x 1.3 over all costs, at most 1, only
// when there are other costs; negative entries count as 0.
TEST_F(QebInnovatiebox, QualifyingFactorOfAnAsset) {
  const struct {
    long double eigen, overig, voordeel, factor, kwal;
  } gevallen[] = {
      {100, 100, 1000, 0.65L, 650},  // Int(650.9)
      {100, 0, 1000, 1, 1000},       // no other costs: the whole benefit
      {100, 10, 1000, 1, 1000},      // 1.18 lowered to 1
      {-50, 100, 1000, 0, 0},        // own costs made 0
      {100, 100, -1000, 0.65L, 0},   // a negative benefit made 0
  };
  for (const auto& g : gevallen) {
    box().Clear();
    TInnovData& a = Activum(g.eigen, g.overig, g.voordeel);
    a.Bedrag = 12;
    box().Bereken();
    EXPECT_NEAR(static_cast<double>(a.KwalificerendeFactor), static_cast<double>(g.factor), 1e-12) << g.eigen;
    EXPECT_EQ(a.KwalVoordeel, g.kwal) << g.eigen;
    EXPECT_EQ(a.Bedrag, 0);
  }
}

// The threshold: this year's production costs and the earlier balance are
// earned back first; the benefit above it gets the deduction, at the 2021
// rate for a calendar year 2021.
TEST_F(QebInnovatiebox, ThresholdSetOffAndTheDeduction) {
  Activum(100, 0, 400, 250);
  box().SaldoDrempelVB = 300;
  box().VoordelenTijdensAanvraagInput = 50;
  box().Bereken();
  EXPECT_EQ(box().TotVoortbr, 100);
  EXPECT_EQ(box().GenotenVoordelen, 650);
  EXPECT_EQ(set().BiljetArray[195], 50);
  EXPECT_EQ(box().SaldoNaAanvraag, 350);
  EXPECT_EQ(box().SaldoDrempelVoorVerrekening, 350);
  EXPECT_EQ(box().GenotVoordKlDrempel, 350);
  EXPECT_EQ(box().GenotVoordGrDrempel, 300);
  EXPECT_EQ(set().BiljetArray[196], 350);
  EXPECT_EQ(set().BiljetArray[194], 300);
  EXPECT_EQ(box().SaldoDrempelEB, 0);
  EXPECT_EQ(set().BiljetArray[175], 25000);
  // The benefit after 1 January is 250 of 650 of it.
  EXPECT_NEAR(static_cast<double>(box().DeelVoorWijziging), 400.0 / 650.0, 1e-12);
  // Int(0.9 + 0.16 x 300 x 400/650 / 0.25) and the rest.
  EXPECT_EQ(box().VoordeelInnovatie, 119);
  EXPECT_EQ(box().VoordeelInnovatieNa, 74);
  EXPECT_EQ(set().BiljetArray[174], 193);
  set().BiljetArray[199] = -5;
  box().Bereken();
  EXPECT_EQ(set().BiljetArray[199], 0);
  EXPECT_EQ(set().BiljetArray[200], 193);
}

// The lump sum: a quarter of item 173 up to the maximum, only without
// operating losses; answer 134 tells it was applied.
TEST_F(QebInnovatiebox, LumpSumInsteadOfTheThreshold) {
  set().JaNee[131] = "j";
  set().BiljetArray[173] = 200000;
  box().Bereken();
  EXPECT_EQ(set().BiljetArray[192], 25000);  // min(25,000, 50,000)
  EXPECT_EQ(set().BiljetArray[194], 25000);
  EXPECT_EQ(set().BiljetArray[196], 0);
  EXPECT_EQ(set().JaNee[134].Str(), "j");

  set().JaNee[136] = "j";  // a cooperation: its own benefits, at most the maximum
  set().BiljetArray[193] = 7000;
  box().Bereken();
  EXPECT_EQ(set().BiljetArray[194], 7000);

  box().ExplVerliezen = 10;
  box().Bereken();
  EXPECT_EQ(set().BiljetArray[192], 0);
  EXPECT_EQ(set().JaNee[134].Str(), "");

  // In a functional currency the maximum is converted.
  box().ExplVerliezen = 0;
  set().JaNee[136] = "";
  set().JaNee[70] = "j";
  set().BiljetArray[151] = 2;
  box().Bereken();
  EXPECT_EQ(set().BiljetArray[175], 12500);
  EXPECT_EQ(set().BiljetArray[192], 12500);
}

// With answer 148 a broken book year splits the deduction by its days
// before 31 December 2021.
TEST_F(QebInnovatiebox, BrokenBookYearSplitsByDays) {
  set().Strings[7] = "01072021";
  set().Strings[8] = "30062022";
  Activum(0, 0, 1000);
  box().Bereken();
  EXPECT_EQ(box().DeelVoorWijziging, 1);
  set().JaNee[148] = "j";
  box().Bereken();
  const double b = DagNummer("01072021"), e = DagNummer("30062022"), w = DagNummer("31122021");
  EXPECT_NEAR(static_cast<double>(box().DeelVoorWijziging), (w - b) / (e - b), 1e-12);
  EXPECT_GT(box().VoordeelInnovatie, 0);
  EXPECT_GT(box().VoordeelInnovatieNa, 0);
}

// Reading: the rows after those held, the values after them, then Bereken.
// A file before 2018001 has no costs and benefits: the box gives nothing.
TEST_F(QebInnovatiebox, ReadsByTheFilesVersion) {
  for (int32_t versie : {2018000, 2018001}) {
    box().Clear();
    TCodeerder c;
    c.Int(1);
    CodeerRij(c, TInnovData::Velden(), versie,
              {{"Omsch", std::string("Octrooi")}, {"Bedrag", 5.0L}, {"EigenKostenActivumDitjaar", 100.0L},
               {"VlkostenDitjaar", 100.0L}, {"VoordeelDJActivumSec", 1000.0L}});
    CodeerRij(c, TInnovatiebox::Totalen(), versie, {{"ExplVerliezen", 7.0L}, {"EerderGeclaimdVoordeel", 3.0L}});
    ASSERT_TRUE(qebtest::LeesSchema(box(), c, versie));
    ASSERT_EQ(box().Count(), 1);
    EXPECT_EQ(box().Regel(0).Omsch.Str(), "Octrooi");
    EXPECT_EQ(box().Regel(0).Bedrag, 0);
    EXPECT_EQ(box().ExplVerliezen, 7);
    EXPECT_EQ(box().EerderGeclaimdVoordeel, versie > 2018000 ? 3 : 0);
    EXPECT_EQ(box().GenotenVoordelen, versie > 2018000 ? 650 : 0);
    if (versie == 2018000) {
      EXPECT_EQ(set().BiljetArray[174], 0);
    }
  }
}
