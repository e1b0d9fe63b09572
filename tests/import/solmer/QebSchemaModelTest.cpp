#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "import/solmer/QebAfgezonderdParticulierVermogen.h"
#include "import/solmer/QebDividendbelasting.h"
#include "import/solmer/QebHoudsteractiviteiten.h"
#include "import/solmer/QebKostenLijsten.h"
#include "import/solmer/QebSchemaIndex.h"
#include "import/solmer/QebVariabelen.h"
#include "import/solmer/QebVerliesverrekening.h"
#include "import/solmer/QebWillekeurigeAfschrijving.h"
#include "import/solmer/QebZeescheepvaart.h"
#include "platform/core/Classes.h"
#include "platform/core/Stream.h"
#include "tests/import/solmer/QebSchemaLezer.h"

using filertest::TCodeerder;
using qebtest::LeesSchema;

TEST(QebSchemaModel, GatesOpenAboveFromAndBelowTheirVersion) {
  struct Geval {
    TQebPoort poort;
    int32_t versie;
    bool open;
  } gevallen[] = {
      {Altijd, 0, true},
      {Boven(2019000), 2019000, false},
      {Boven(2019000), 2019001, true},
      {Vanaf(2011003), 2011002, false},
      {Vanaf(2011003), 2011003, true},
      {Onder(2010002), 2010001, true},
      {Onder(2010002), 2010002, false},
      {Boven(2007001).Onder(2010002), 2007001, false},
      {Boven(2007001).Onder(2010002), 2007002, true},
      {Boven(2007001).Onder(2010002), 2010001, true},
      {Boven(2007001).Onder(2010002), 2010002, false},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(g.poort.Open(g.versie), g.open) << g.versie;
}

TEST(QebSchemaModel, TheFieldTableNamesKindAndLengthOfEachValue) {
  TQebVelden<TCFDochterRec> velden = TCFDochterRec::Velden();
  ASSERT_EQ(velden.size(), 8u);
  EXPECT_STREQ(velden[0].naam, "NaamDochter");
  EXPECT_EQ(velden[0].soort, TQebVeldSoort::Tekst);
  EXPECT_EQ(velden[0].lengte, 40);
  EXPECT_EQ(velden[2].lengte, 4);
  EXPECT_EQ(velden[5].soort, TQebVeldSoort::Bedrag);
  EXPECT_EQ(velden[6].soort, TQebVeldSoort::Geheel);
  EXPECT_EQ(TWillekAfsc::Velden()[2].soort, TQebVeldSoort::Antwoord);
  EXPECT_EQ(TModCData::Velden()[7].soort, TQebVeldSoort::Tekst);  // "Indic" is a plain text
}

// A text longer than its field is cut to the field, also where the field is
// shorter than the file's text form allows.
TEST(QebSchemaModel, TextsAreCutToTheirField) {
  TCFDochterList lijst;
  std::string lang(300, 'x');
  TCodeerder c;
  c.Int(1).Str(lang).Str(std::string(41, 'f')).Str("123456").Str("0101202199").Str("31122021").Ext(5).Int(0).Ext(1);
  LeesSchema(lijst, c, 2022001);
  const TCFDochterRec& r = lijst.Regel(0);
  EXPECT_EQ(r.NaamDochter.Str(), std::string(40, 'x'));
  EXPECT_EQ(r.FinrDochter.Str(), std::string(40, 'f'));
  EXPECT_EQ(r.Vraagteken.Str(), "1234");
  EXPECT_EQ(r.Boekjaarbegin.Str(), "01012021");
}

// A count larger than the bytes left could hold ends the list with a read
// error before any row is made; a count below zero is no rows.
TEST(QebSchemaModel, ARowCountIsBoundedByTheBytesLeft) {
  TCFDochterList lijst;
  TCodeerder c;
  c.Int(2147483647).Str("a");
  qebtest::TSchemaLezer l(c.bytes, 2022001);
  EXPECT_THROW(lijst.Lees(l.lezer), platform::EReadError);
  EXPECT_EQ(lijst.Count(), 0);

  // Two rows of 8 values need at least 32 bytes: 31 are refused.
  TCodeerder kort;
  kort.Int(2).Ruw(std::string(31, '\x08'));
  qebtest::TSchemaLezer k(kort.bytes, 2022001);
  EXPECT_THROW(lijst.Lees(k.lezer), platform::EReadError);

  TCodeerder negatief;
  negatief.Int(-5);
  TApv apv;
  EXPECT_TRUE(LeesSchema(apv, negatief, 2022001));
  EXPECT_EQ(apv.Count(), 1);
}

// A row that ends early raises the reader's error; the rows read before stay.
TEST(QebSchemaModel, AReadErrorInARowPassesWithTheRowsReadBefore) {
  TCarryBackList lijst;
  TCodeerder c;
  c.Int(2).Str("Dochter").Str("1").Str("").Ext(10).Ext(20).Str("Tweede").Str("2").Int(7).Ext(1).Ext(1);
  qebtest::TSchemaLezer l(c.bytes, 2022001);
  EXPECT_THROW(lijst.Lees(l.lezer), platform::EReadError);
  ASSERT_EQ(lijst.Count(), 2);
  EXPECT_EQ(lijst.Regel(0).NaamDochter.Str(), "Dochter");
}

// Regel checks the index before it touches a row; the framework's lists and
// the class library's lists each raise their own message.
TEST(QebSchemaModel, RegelOutsideTheListRaisesTheErrorOfItsKind) {
  TApv apv;
  TModelC schepen;
  TWillekList willek;
  TModelB modelB;
  TDivTaxList divTax;
  struct Geval {
    std::function<void()> actie;
    std::string bericht;
  } gevallen[] = {
      {[&] { apv.Regel(1); }, "TKorList Get: Fout op TApv. Index=1. Count=1"},
      {[&] { schepen.Regel(-1); }, "TKorList Get: Fout op TModelC. Index=-1. Count=1"},
      {[&] { willek.Regel(0); }, "TKorList Get: Fout op TWillekList. Index=0. Count=0"},
      {[&] { modelB.Regel(3); }, "Lijstindex valt buiten de grenzen (3)"},
      {[&] { divTax.Regel(1); }, "Lijstindex valt buiten de grenzen (1)"},
  };
  for (const Geval& g : gevallen) {
    try {
      g.actie();
      ADD_FAILURE() << "no error for " << g.bericht;
    } catch (const platform::EListError& e) {
      EXPECT_EQ(std::string(e.what()), g.bericht);
    }
  }
}

TEST(QebSchemaModel, TheIndexListsTheTwentyTwoSchedulesInBodyOrder) {
  std::set<std::string> namen;
  for (const TQebSchemaInfo& s : QebSchemas) namen.insert(s.lijstKlasse);
  EXPECT_EQ(namen.size(), 22u);
  EXPECT_STREQ(QebSchemas.front().lijstKlasse, "TInvList");
  EXPECT_STREQ(QebSchemas.back().element, "APV");
  ASSERT_NE(QebSchema("TCarryForwardFeRabList"), nullptr);
  EXPECT_STREQ(QebSchema("TCarryForwardFeRabList")->element, "CF_FeRab");
  EXPECT_EQ(QebSchema("TOnbekend"), nullptr);

  const TQebSchemaInfo& apv = *QebSchema("TApv");
  EXPECT_FALSE(QebSchemaInBestand(apv, 2021000));
  EXPECT_TRUE(QebSchemaInBestand(apv, 2021001));
  EXPECT_TRUE(QebSchemaInBestand(*QebSchema("TModelB"), 2003001));
}

// A new list holds the rows the index gives it.
TEST(QebSchemaModel, NewListsHoldTheirInitialRows) {
  struct Geval {
    const char* klasse;
    int rijen;
  } gevallen[] = {
      {"TModelB", TModelB().Count()},
      {"TModelC", TModelC().Count()},
      {"TWillekList", TWillekList().Count()},
      {"TBoeteLijst", TBoeteLijst().Count()},
      {"TNietAfLijst", TNietAfLijst().Count()},
      {"TDivTaxList", TDivTaxList().Count()},
      {"TCarryBackList", TCarryBackList().Count()},
      {"TCFDochterList", TCFDochterList().Count()},
      {"TCFMoederList", TCFMoederList().Count()},
      {"TCarryForwardFeRabList", TCarryForwardFeRabList().Count()},
      {"TApv", TApv().Count()},
  };
  for (const Geval& g : gevallen) {
    ASSERT_NE(QebSchema(g.klasse), nullptr) << g.klasse;
    EXPECT_EQ(g.rijen, QebSchema(g.klasse)->beginRegels) << g.klasse;
  }
}

// A list is empty when every row is; a row holding only values its test does
// not look at counts as empty.
TEST(QebSchemaModel, AListIsEmptyWhenEveryRowIs) {
  TModelC schepen;
  EXPECT_TRUE(schepen.IsLeeg());
  schepen.Regel(0).Winst = 5;
  schepen.Regel(0).Indic = "x";
  EXPECT_TRUE(schepen.IsLeeg());
  schepen.NieuweRegel().Tonnage = 1000;
  EXPECT_FALSE(schepen.IsLeeg());
  EXPECT_TRUE(TWillekList().IsLeeg());
}
