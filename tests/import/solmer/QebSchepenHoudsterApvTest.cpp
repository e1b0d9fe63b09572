#include <gtest/gtest.h>

#include <string>

#include "import/solmer/QebAfgezonderdParticulierVermogen.h"
#include "import/solmer/QebHoudsteractiviteiten.h"
#include "import/solmer/QebVariabelen.h"
#include "import/solmer/QebZeescheepvaart.h"
#include "platform/core/Classes.h"
#include "tests/import/solmer/QebSchemaLezer.h"

using filertest::TCodeerder;
using qebtest::LeesSchema;

namespace {

TCodeerder& Schip(TCodeerder& c, const std::string& naam, int32_t tonnage, bool metLandcode) {
  c.Str(naam).Int(tonnage).Ext(50).Str("0101-3112").Ext(9.08L).Ext(1200).Int(365).Str("x");
  if (metLandcode) c.Str("NLDX");
  return c;
}

}  // namespace

// The header from above 2007001, its old values only below 2010002, the
// country code of a ship from above 2021000.
TEST(QebZeescheepvaart, HeaderAndShipsByVersion) {
  struct Geval {
    int32_t versie;
    bool kop, oud, landcode;
  } gevallen[] = {
      {2007001, false, false, false}, {2007002, true, true, false}, {2010001, true, true, false},
      {2010002, true, false, false},  {2021000, true, false, false}, {2021001, true, false, true},
  };
  for (const Geval& g : gevallen) {
    TCodeerder c;
    if (g.kop) {
      c.Str("j");
      if (g.oud) c.Str("n").Ext(1).Ext(2);
      c.Ext(1200).Ext(0).Ext(0).Ext(0).Ext(4);
    }
    c.Int(1);
    Schip(c, "Zeemeeuw", 1500, g.landcode);
    TModelC schepen;
    EXPECT_TRUE(LeesSchema(schepen, c, g.versie));
    EXPECT_EQ(schepen.JnModelC.Str(), g.kop ? "j" : "") << g.versie;
    EXPECT_EQ(schepen.OudAntwoord.Str(), g.oud ? "n" : "") << g.versie;
    EXPECT_EQ(schepen.OudBedrag2, g.oud ? 2 : 0) << g.versie;
    EXPECT_EQ(schepen.TotaalWinst, g.kop ? 1200 : 0) << g.versie;
    EXPECT_EQ(schepen.ExtraBedrag4, g.kop ? 4 : 0) << g.versie;
    ASSERT_EQ(schepen.Count(), 2);  // and the one empty row after it
    EXPECT_EQ(schepen.Regel(0).Tonnage, 1500);
    EXPECT_EQ(schepen.Regel(0).AantalDagen, 365);
    EXPECT_EQ(schepen.Regel(0).Landcode.Str(), g.landcode ? "NLD" : "") << g.versie;
    EXPECT_TRUE(schepen.Regel(1).IsLeeg());
  }
}

// A ship with only "Winst" and "Indic" is empty: Opschonen removes it and
// leaves one empty row.
TEST(QebZeescheepvaart, AShipWithOnlyComputedValuesIsRemoved) {
  TCodeerder c;
  c.Str("").Ext(0).Ext(0).Ext(0).Ext(0).Ext(0).Int(2);
  Schip(c, "Zeemeeuw", 1500, true);
  c.Str("").Int(0).Ext(0).Str("").Ext(0).Ext(800).Int(0).Str("x").Str("");
  TModelC schepen;
  EXPECT_TRUE(LeesSchema(schepen, c, 2022001));
  ASSERT_EQ(schepen.Count(), 2);
  EXPECT_EQ(schepen.Regel(0).NaamSchip.Str(), "Zeemeeuw");
  EXPECT_EQ(schepen.Regel(1).Winst, 0);
  EXPECT_EQ(schepen.Regel(1).Indic.Str(), "");
}

// The third row is the first minus the second, whatever the file held there
// and in the totals.
TEST(QebHoudsteractiviteiten, TheThirdRowIsTheDifference) {
  TCodeerder c;
  c.Int(3).Ext(100).Ext(0).Ext(0).Ext(0).Ext(12345);
  c.Ext(30).Ext(0).Ext(0).Ext(0).Ext(-8);
  c.Ext(1).Ext(2).Ext(3).Ext(4).Ext(5);
  c.Str("j").Str("nee").Str("");
  TModelB modelB;
  EXPECT_TRUE(LeesSchema(modelB, c, 2022001));
  ASSERT_EQ(modelB.Count(), 3);
  EXPECT_EQ(modelB.Regel(0).Totaal, 100);
  EXPECT_EQ(modelB.Regel(1).Totaal, 30);
  const TModelBData& verschil = modelB.Regel(2);
  EXPECT_EQ(verschil.Houdster, 70);
  EXPECT_EQ(verschil.Licentie, 0);
  EXPECT_EQ(verschil.Financiering, 0);
  EXPECT_EQ(verschil.Overige, 0);
  EXPECT_EQ(verschil.Totaal, 70);
  EXPECT_EQ(modelB.WerkzaamhedenBinnenConcern.Str(), "j");
  EXPECT_EQ(modelB.BeroepOpVerdrag.Str(), "n");
  EXPECT_EQ(modelB.VereistenAanwezigheid.Str(), "");
}

// A file of fewer than three rows raises the list-index error in Bereken,
// before any row is changed; the rows of the file stay as read.
TEST(QebHoudsteractiviteiten, AFileOfTwoRowsGivesTheError) {
  TCodeerder c;
  c.Int(2).Ext(100).Ext(0).Ext(0).Ext(0).Ext(7).Ext(30).Ext(0).Ext(0).Ext(0).Ext(9).Str("").Str("").Str("");
  TModelB modelB;
  qebtest::TSchemaLezer l(c.bytes, 2022001);
  try {
    modelB.Lees(l.lezer);
    ADD_FAILURE() << "no error";
  } catch (const platform::EListError& e) {
    EXPECT_EQ(std::string(e.what()), "Lijstindex valt buiten de grenzen (2)");
  }
  ASSERT_EQ(modelB.Count(), 2);
  EXPECT_EQ(modelB.Regel(0).Totaal, 7);
  EXPECT_THROW(modelB.HeeftGegevens(), platform::EListError);
}

// A fourth row of a file is kept and not touched: the difference is row 3.
TEST(QebHoudsteractiviteiten, AFourthRowIsKeptAsRead) {
  TCodeerder c;
  c.Int(4);
  for (int i = 0; i < 4; ++i) c.Ext(10 * (4 - i)).Ext(0).Ext(0).Ext(0).Ext(1);
  c.Str("").Str("").Str("");
  TModelB modelB;
  EXPECT_TRUE(LeesSchema(modelB, c, 2022001));
  EXPECT_EQ(modelB.Regel(2).Houdster, 10);
  EXPECT_EQ(modelB.Regel(3).Houdster, 10);
  EXPECT_EQ(modelB.Regel(3).Totaal, 1);
}

TEST(QebHoudsteractiviteiten, AppliesWithDataOrWhenTheReturnSaysSo) {
  TQebReservering reservering;
  TModelB modelB;
  EXPECT_FALSE(modelB.HeeftGegevens());
  EXPECT_FALSE(modelB.IsVanToepassing(QebHuidig));
  QebHuidig.JaNee[QebJnModelBGeldtMaarIsLeeg] = "J";
  EXPECT_FALSE(modelB.IsVanToepassing(QebHuidig));  // exactly "j"
  QebHuidig.JaNee[QebJnModelBGeldtMaarIsLeeg] = "j";
  EXPECT_TRUE(modelB.IsVanToepassing(QebHuidig));
  EXPECT_FALSE(modelB.IsVanToepassing(QebVorig));
  modelB.Regel(1).Overige = 1;
  EXPECT_TRUE(modelB.HeeftGegevens());
  EXPECT_TRUE(modelB.IsVanToepassing(QebVorig));
}

TEST(QebAfgezonderdParticulierVermogen, ReadWithOneEmptyRowAfter) {
  TCodeerder c;
  c.Int(3);
  c.Str("Stichting Zeezicht").Str("stichting").Str("CUW").Str("j").Str("beleggen").Str("n").Str("j").Str("n");
  c.Str("investing").Str("j").Str("foundation");
  c.Str(" ").Str("").Str("").Str("j").Str("alleen activiteiten").Str("j").Str("j").Str("j").Str("").Str("j").Str("");
  c.Str("").Str("").Str("BEL").Str("").Str("").Str("").Str("").Str("").Str("").Str("").Str("");
  TApv apv;
  apv.NieuweRegel().NaamApv = "oud";
  EXPECT_TRUE(LeesSchema(apv, c, 2021001));
  ASSERT_EQ(apv.Count(), 3);
  EXPECT_EQ(apv.Regel(0).NaamApv.Str(), "Stichting Zeezicht");
  EXPECT_EQ(apv.Regel(0).RechtsvormEngAPV.Str(), "foundation");
  EXPECT_EQ(apv.Regel(1).Landcode.Str(), "BEL");  // the row of answers only is removed
  EXPECT_TRUE(apv.Regel(2).IsLeeg());
}
