/*
 * Checks what the typed writers of a cube put into the instance, and what happens when they
 * refuse. A test hands a lambda to a cube over the small test table; TTestBouw runs it through the
 * builder, and the facts item, the messages and the counter of the failed-writer hook are
 * compared. The writers return a bool and are chained with &&, so false stops the chain and fails
 * the build. The last tests turn verification on, which a test cube has off by default.
 */
#include <gtest/gtest.h>

#include "filing/xbrl/XbrlTekst.h"
#include "platform/core/Exceptions.h"
#include "tests/filing/xbrl/XbrlTestSupport.h"

namespace {

// The facts item of a kind-17 message of one cube "tDecl" written by `bouw`.
std::string Feiten(TTestCube::TBouw bouw, std::set<int> verplicht = {}) {
  // A failed build is recorded as a test failure but does not throw; the result is then an empty
  // string, so the comparison in the test fails as well.
  TTestBouw b(TestParams(17));
  EXPECT_TRUE(b.Bouw(EenCube('A', "tDecl", std::move(bouw), std::move(verplicht))));
  return b.Feiten();
}

// The three attribute sets that facts get here: texts, dates and yes/no values have only a
// context, amounts add the unit EUR, and percentages and whole numbers the unit pure.
const std::string kCtx = " contextRef=\"tDecl\"";
const std::string kEur = " contextRef=\"tDecl\" unitRef=\"EUR\" decimals=\"INF\"";
const std::string kPure = " contextRef=\"tDecl\" unitRef=\"pure\" decimals=\"INF\"";

}  // namespace

TEST(TypedWriters, NumbersWrittenWhenNonZeroForcedOrMandatory) {
  // A value left out still has to return true, otherwise the writers after it would not run.
  // Rounding comes before the test on zero: 0.4 becomes 0 and disappears, while 2.5 becomes 2, the
  // even neighbour. The percentage 12.345 is written as 12.34.
  std::string f = Feiten([](TTestCube& c) {
    return c.WriteAmount(true, eBedrag, false, 0) &&             // zero: left out
           c.WriteAmount(true, eAlt, true, 0) &&                 // forced zero
           c.WriteAmount(true, eAlt2, false, GeenWaardeGetal) && // placeholder: left out
           c.WriteAmount(true, eAlt3, false, 0) &&               // mandatory zero
           c.WriteAmount(false, eAlt4, true, 5) &&               // not enabled
           c.WritePercentage(true, ePerc, false, 12.345L) && c.WriteInteger(true, eAantal, false, 2.5L) &&
           c.WriteInteger(true, eRatio, false, 0.4L);           // rounds to zero: left out
  }, {eAlt3});
  EXPECT_EQ(f,
            "<bd-i:AlternativeAmount" + kEur + ">0.00</bd-i:AlternativeAmount>\r\n"
            "<bd-i:AlternativeAmount3" + kEur + ">0.00</bd-i:AlternativeAmount3>\r\n"
            "<bd-i:Percentage" + kPure + ">12.34</bd-i:Percentage>\r\n"
            "<bd-i:Count" + kPure + ">2</bd-i:Count>\r\n");
}

TEST(TypedWriters, YesNoValues) {
  // An empty value is left out unless forced, and then counts as false. The tuple open at the
  // moment decides where a fact lands, not its level in the table: eSpecVlag has level 2 but is
  // written at the top here.
  std::string f = Feiten([](TTestCube& c) {
    return c.WriteJN("j", true, false, eVlag) && c.WriteJN("n", true, false, eSpecVlag) &&
           c.WriteJN("", true, false, eNaam) && c.WriteJN(std::string(GeenWaardeJN), true, false, eA) &&
           c.WriteJN("", true, true, eZAchter);
  });
  EXPECT_EQ(f,
            "<bd-i:Flag" + kCtx + ">true</bd-i:Flag>\r\n<bd-i:Ok" + kCtx + ">false</bd-i:Ok>\r\n<bd-i:Zz" + kCtx +
                ">false</bd-i:Zz>\r\n");
}

TEST(TypedWriters, YesNoWithOtherValueFailsTheBuild) {
  TTestBouw b(TestParams(17));
  TTestCube* cube = nullptr;
  auto cubes = EenCube('A', "tDecl", [](TTestCube& c) { return c.WriteJN("x", true, false, eVlag); });
  // Taken before the move, since the vector no longer holds the cube afterwards. The builder in b
  // keeps it alive for the checks below.
  cube = cubes[0].get();
  EXPECT_FALSE(b.Bouw(std::move(cubes)));
  EXPECT_EQ(cube->Fouten, 1);
  ASSERT_EQ(b.Builder->Meldingen.Count(), 1);
  EXPECT_EQ(b.Builder->Meldingen[0], "TXbrlBase.WriteJN met waarde = [x]");
  EXPECT_EQ(b.Builder->Meldingen.Ernst(0), 1);
  EXPECT_EQ(b.Uit.Count(), 0);  // nothing of the instance is written
}

TEST(TypedWriters, TextsAreCleanedAndEscaped) {
  std::string f = Feiten([](TTestCube& c) {
    // CleanText runs first and drops & < and >, so B&B ends as BB. The quotes survive it and are
    // escaped afterwards.
    return c.WriteString("Hélène   Zoë\r\nB", true, false, eNaam) &&
           c.WriteString("  ", true, true, eA) &&  // force has no effect on texts
           c.WriteString(std::string(GeenWaardeTekst), true, false, eZAchter) &&
           c.WriteString("Naam \"B&B\" <x>", true, false, eBbbbbbbbb);
  });
  EXPECT_EQ(f, "<bd-i:SoftwarePackageName" + kCtx + ">Helene Zoe|B</bd-i:SoftwarePackageName>\r\n<bd-i:Bbbbbbbbb" +
                   kCtx + ">Naam &quot;BB&quot; x</bd-i:Bbbbbbbbb>\r\n");
}

TEST(TypedWriters, DatesAreConvertedAndCheckedBeforeWriting) {
  std::string f = Feiten([](TTestCube& c) {
    // Only the first date gives a fact; the placeholder and the empty date are left out without an
    // error.
    return c.WriteDate("31122022", true, eDatum) && c.WriteDate("1700-01-01", true, eA) &&
           c.WriteDate("", true, eZAchter);
  });
  EXPECT_EQ(f, "<bd-i:Date" + kCtx + ">2022-12-31</bd-i:Date>\r\n");

  // A date in the wrong form is an exception that passes through the builder to the caller. It
  // does not end as a false result with a message, as a date that is not on the calendar does.
  TTestBouw b(TestParams(17));
  try {
    b.Bouw(EenCube('A', "tDecl", [](TTestCube& c) { return c.WriteDate("2022-12-31", true, eDatum); }));
    ADD_FAILURE();
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "MakeXBRLDate: Fout KorDatum format niet ddmmyyyy maar 2022-12-31");
  }
}

TEST(TypedWriters, ADateNotOnTheCalendarFailsTheBuild) {
  // The writer every message shares: eight digits of a day that does not
  // exist are reported by the element's label and never written.
  struct Geval {
    const char* datum;
    bool geldig;
  } gevallen[] = {{"31022022", false}, {"29022022", false}, {"29022024", true}, {"31042022", false},
                  {"00012022", false}, {"01132022", false}, {"01010022", false}, {"31122022", true}};
  for (const Geval& g : gevallen) {
    TTestBouw b(TestParams(17));
    // Capturing g by reference is enough, because the cube is built within the same turn of the
    // loop.
    auto cubes = EenCube('A', "tDecl", [&](TTestCube& c) { return c.WriteDate(g.datum, true, eDatum); });
    TTestCube* cube = cubes[0].get();
    EXPECT_EQ(b.Bouw(std::move(cubes)), g.geldig) << g.datum;
    if (g.geldig) continue;
    EXPECT_EQ(cube->Fouten, 1) << g.datum;
    EXPECT_EQ(b.Builder->Meldingen.Count(), 1) << g.datum;
    // Skips to the next date instead of ending the test, so the remaining ones are still tried and
    // no missing message is read.
    if (b.Builder->Meldingen.Count() != 1) continue;
    EXPECT_EQ(b.Builder->Meldingen[0], std::string("Bij Datum: ongeldige datum [") + g.datum + "]");
    EXPECT_EQ(b.Builder->Meldingen.Ernst(0), 1);
  }
}

TEST(TypedWriters, MandatoryEmptyFactsAreRemovedAfterBuild) {
  // Mandatory means something different per kind: an amount is written as zero, but a text or date
  // without content has nothing to write and does not remain in the instance.
  std::string f = Feiten([](TTestCube& c) {
    return c.WriteString("", true, false, eNaam) && c.WriteDate("", true, eDatum) &&
           c.WriteAmount(true, eBedrag, false, 0);
  }, {eNaam, eDatum, eBedrag});
  EXPECT_EQ(f, "<bd-i:Amount" + kEur + ">0.00</bd-i:Amount>\r\n");
}

TEST(TypedWriters, EmptyValuesAreReportedWhenAsked) {
  TXParams p = TestParams(17);
  p.CheckIngevuld = true;
  TTestBouw b(p);
  // The forced zero is both reported as empty and written. Reporting has severity 0 and does not
  // stop the build.
  ASSERT_TRUE(b.Bouw(EenCube('A', "tDecl", [](TTestCube& c) {
    return c.WriteAmount(true, eBedrag, true, 0) && c.WriteString(" ", true, false, eNaam) &&
           c.WriteDate("", true, eDatum) && c.WriteInteger(true, eAantal, false, GeenWaardeGetal) &&
           c.WriteAmount(true, eBedrag, false, 0) && c.WriteAmount(false, eAlt, false, 0) &&
           c.WriteJN("", true, false, eVlag);
  })));
  const TXMeldingen& m = b.Builder->Meldingen;
  ASSERT_EQ(m.Count(), 4);  // the repeated amount once; not enabled and yes/no never
  EXPECT_EQ(m[0], "Bedragis niet ingevuld.");
  EXPECT_EQ(m[1], "Naam pakketis niet ingevuld.");
  EXPECT_EQ(m[2], "Datumis niet ingevuld.");
  EXPECT_EQ(m[3], "Aantalis niet ingevuld.");
  for (int i = 0; i < m.Count(); ++i) EXPECT_EQ(m.Ernst(i), 0);
  EXPECT_EQ(b.Feiten(), "<bd-i:Amount" + kEur + ">0.00</bd-i:Amount>\r\n");
}

// The first "fout" has severity 1, its repeat is dropped, and the one with severity 0 is added as
// a second entry. "melding" starts at 0, so the later one with severity 1 is dropped; three
// entries remain.
TEST(Meldingen, SameTextOnlyAgainWithALowerSeverity) {
  TXMeldingen m;
  m.AddMessage(1, "fout");
  m.AddMessage(1, "fout");
  m.AddMessage(0, "fout");
  m.AddMessage(0, "melding");
  m.AddMessage(1, "melding");
  ASSERT_EQ(m.Count(), 3);
  EXPECT_EQ(m.Ernst(0), 1);
  EXPECT_EQ(m.Ernst(1), 0);
  EXPECT_EQ(m[2], "melding");
}

TEST(Tuples, PushAndPullNestFactsAndEmptyTuplesVanish) {
  // Two Details tuples are opened. The first keeps its facts, with the amount ahead of the name
  // although it was written later. The second holds only an empty mandatory name, which is
  // removed, and then the tuple goes too. Push(0) and Pull(0) leave the nesting as it is.
  std::string f = Feiten([](TTestCube& c) {
    return c.Push(0, "") &&  // does nothing with AllItems
           c.Push(eSpec, "") && c.WriteString("Een", true, false, eSpecNaam) &&
           c.WriteAmount(true, eSpecBedrag, false, 10) && c.Pull(eSpec) &&
           c.Push(eSpec, "") && c.WriteString("", true, false, eSpecNaam) && c.Pull(eSpec) &&
           c.Pull(0) && c.WriteString("Los", true, false, eNaam);
  }, {eSpecNaam});
  EXPECT_EQ(f,
            "<bd-t:Details>\r\n"
            "  <bd-i:DetailAmount" + kEur + ">10.00</bd-i:DetailAmount>\r\n"
            "  <bd-i:DetailName" + kCtx + ">Een</bd-i:DetailName>\r\n"
            "</bd-t:Details>\r\n"
            "<bd-i:SoftwarePackageName" + kCtx + ">Los</bd-i:SoftwarePackageName>\r\n");
}

TEST(Tuples, PullErrors) {
  // Pull names the element it expects to close. With nothing opened or written there is no active
  // node; after a fact at the top the active node is Root, so the first and third case fail with
  // different messages.
  struct Geval {
    TTestCube::TBouw bouw;
    const char* melding;
  } gevallen[] = {
      {[](TTestCube& c) { return c.Pull(eSpec); }, "Pull met lege ActiveTreeNode."},
      {[](TTestCube& c) { return c.Push(eSpec, "") && c.Pull(eNaam); },
       "Pull van Name=bd-t:Details door Name=bd-i:SoftwarePackageName"},
      {[](TTestCube& c) { return c.WriteString("x", true, false, eNaam) && c.Pull(eSpec); },
       "Pull van Name=Root door Name=bd-t:Details"},
  };
  for (auto& g : gevallen) {
    TTestBouw b(TestParams(17));
    auto cubes = EenCube('A', "tDecl", g.bouw);
    TTestCube* cube = cubes[0].get();
    EXPECT_FALSE(b.Bouw(std::move(cubes)));
    EXPECT_EQ(cube->Fouten, 1);
    ASSERT_EQ(b.Builder->Meldingen.Count(), 1);
    EXPECT_EQ(b.Builder->Meldingen[0], g.melding);
    EXPECT_EQ(b.Builder->Meldingen.Ernst(0), 1);
  }
}

TEST(AddFact, AVerifiedCubeRefusesElementsWithoutDataType) {
  TTestBouw b(TestParams(17));
  // The lambda returns true whatever the writers answer, so the build succeeds. The two refusals
  // are seen only in the hook counter, and the third write ends in an exception before a fact is
  // kept.
  auto cubes = EenCube('A', "tDecl", [](TTestCube& c) {
    EXPECT_FALSE(c.WriteString("x", true, false, 1999));  // unknown: data type 0
    EXPECT_FALSE(c.WriteString("x", true, false, eSpec));  // a tuple: data type 0
    // A taxonomy-tree source has no data-type records for the value check.
    EXPECT_THROW(c.WriteString("x", true, false, eNaam), platform::Exception);
    return true;
  });
  // The constructor of the test cube switches verification off, so it has to be switched on again
  // before the cube goes to the builder.
  cubes[0]->NoVerify = false;
  TTestCube* cube = cubes[0].get();
  EXPECT_TRUE(b.Bouw(std::move(cubes)));
  EXPECT_EQ(cube->Fouten, 2);
  EXPECT_EQ(b.Builder->Meldingen.Count(), 0);
  EXPECT_EQ(b.Feiten(), "");
}

namespace {

// An element source with data-type records, and a cube that notes its checks.
class TTypeBron : public TTaxdataCsv {
 public:
  using TTaxdataCsv::TTaxdataCsv;
  // Replaces the version that throws for a taxonomy-tree source. The index asked for comes back in
  // the record, so the test can see which data type was looked up.
  TDataTypeRec GetDataTypeRec(int index) const override {
    TDataTypeRec r;
    r.Index = static_cast<int16_t>(index);
    r.ItemTypeName = "anstring14VItemType";
    return r;
  }
};

// Notes what the value check is given instead of judging it, and adds a message to prove that one
// does not remove the fact. Its element source takes no mandatory or instant elements, so the sets
// passed to the constructor have no effect here.
class TGecontroleerd : public TTestCube {
 public:
  using TTestCube::TTestCube;
  std::vector<std::string> Controles;

 protected:
  void DefineTaxData() override { ZetTaxData(std::make_unique<TTypeBron>(TaxoRoot())); }
  void VerifieerWaarde(const TDataTypeRec& type, const std::string& value, const std::string& label) override {
    Controles.push_back(std::string(type.ItemTypeName) + "|" + std::to_string(type.Index) + "|" + value + "|" + label);
    TaxData().AddMessage(0, label + ": gecontroleerd");
  }
};

}  // namespace

TEST(AddFact, AVerifiedCubeChecksEveryValueAndKeepsTheFact) {
  TTestBouw b(TestParams(17));
  // Made directly because TestCube creates only plain test cubes; the two sets are written out
  // since the constructor has no defaults for them.
  auto cube = MaakCube<TGecontroleerd>('A', TestTabel(), "tDecl", [](TTestCube& c) {
    return c.WriteString("  Een naam ", true, false, eNaam) && c.WriteAmount(true, eBedrag, false, 5);
  }, std::set<int>{}, std::set<int>{});
  cube->NoVerify = false;
  TGecontroleerd* g = cube.get();
  b.Builder->Start(b.Uit, b.Params);
  b.Builder->AddCube(std::move(cube), "", -1);
  ASSERT_TRUE(b.Builder->Finish());
  // The check sees the value as it will be written: the text without outer blanks and 5 as 5.00.
  // The figures 1 and 2 are the last column of the records for eNaam and eBedrag.
  EXPECT_EQ(g->Controles, (std::vector<std::string>{"anstring14VItemType|1|Een naam|Naam pakket",
                                                    "anstring14VItemType|2|5.00|Bedrag"}));
  EXPECT_EQ(b.Builder->Meldingen.Count(), 2);
  EXPECT_NE(b.Feiten().find(">Een naam<"), std::string::npos);
}
