/*
 * Builds small instances from test cubes and compares the items that the builder appends to a
 * string list. A build goes through Start, AddCube for each cube, and Finish. Start refuses bad
 * parameters before it writes; what depends on the cubes or the header, such as prefixes, context
 * ids and element ids, fails later, when the declaration may already be in the list. The tests
 * follow that path: parameters, units, contexts, the order of the facts, the errors of the writing
 * stage, and the use of a builder for a second instance.
 */
#include <gtest/gtest.h>

#include "filing/xbrl/XbrlInstellingen.h"
#include "filing/xbrl/XbrlTekst.h"
#include "platform/core/Exceptions.h"
#include "tests/filing/xbrl/XbrlTestSupport.h"

namespace {

// Turns a throw into text that can be compared. "(no error)" equals none of the expected messages,
// so a missing throw fails the comparison too. Exceptions of another type pass through to the test
// framework.
std::string Fout(const std::function<void()>& f) {
  try {
    f();
  } catch (const platform::Exception& e) {
    return e.what();
  }
  return "(no error)";
}

// The context items of an instance (after the header items).
std::vector<std::string> Contexten(const platform::TStringList& uit) {
  // Relies on a context being one item of the list. The corporate-tax builder writes each line as
  // an item of its own, so there this would return the opening line alone.
  std::vector<std::string> v;
  for (int i = 0; i < uit.Count(); ++i)
    if (uit[i].rfind("<xbrli:context ", 0) == 0) v.push_back(uit[i]);
  return v;
}

std::string ContextId(const std::string& item) {
  // The 4 skips id=" itself, so b is at the first character of the value, which runs to the next
  // quote.
  size_t b = item.find("id=\"") + 4;
  return item.substr(b, item.find('"', b) - b);
}

}  // namespace

TEST(Start, ChecksYearsAndKindBeforeWritingAnything) {
  struct Geval {
    uint8_t soort;
    const char* dit;
    const char* volg;
    const char* fout;
  } gevallen[] = {
      {17, "21", "2022", "TXBuilderCust.Start: Foutieve DitJaar 21"},
      {17, "2021", "22", "TXBuilderCust.Start: Foutieve VolgJaar 22"},
      {3, "2021", "2022", "TXBuilderCust.Start. Report Loon is nog niet gedefinieerd"},
      {0, "2021", "2022", "TXBuilderCust.Start: Aangiftesoort onbekend"},
      {12, "2021", "2022", "TXBuilderCust.Start: Aangiftesoort onbekend"},
      {22, "2021", "2022", "TXBuilderCust.Start: Aangiftesoort onbekend"},
  };
  for (const auto& g : gevallen) {
    TXParams p = TestParams(g.soort);
    p.DitJaar = g.dit;
    p.VolgJaar = g.volg;
    TXBuilder b;
    platform::TStringList uit;
    // An item from before shows that a refused Start neither adds to the list nor clears it: the
    // count stays 1.
    uit.Add("eerder");
    EXPECT_EQ(Fout([&] { b.Start(uit, p); }), g.fout);
    EXPECT_EQ(uit.Count(), 1);
  }
  TXParams p = TestParams(17);
  // A blank after the year is accepted, unlike the two-digit year above.
  p.DitJaar = "2021 ";
  TXBuilder b;
  platform::TStringList uit;
  uit.Add("eerder");
  EXPECT_TRUE(b.Start(uit, p));
  EXPECT_TRUE(b.Finish());
  EXPECT_EQ(uit[0], "eerder");  // the instance is appended
  EXPECT_EQ(uit[1], "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
}

TEST(Start, AlternativeCurrencyMustBeThreeCapitals) {
  // One case each for lower case, too short, too long, and a character that is no letter.
  for (const char* v : {"usd", "US", "EURO", "U$D"}) {
    TXParams p = TestParams(8);
    p.Valuta = v;
    TVbVaBuilder b;
    platform::TStringList uit;
    EXPECT_EQ(Fout([&] { b.Start(uit, p); }), std::string("TXBuilderCust.Start: Foutieve Valuta ") + v);
  }
  TXParams p = TestParams(8);
  TXBuilder b;
  platform::TStringList uit;
  b.Start(uit, p);
  // Both units exist after Start, before a cube is added. Whether a unit reaches the text depends
  // on its use.
  ASSERT_EQ(b.Units().size(), 2u);
  EXPECT_EQ(b.Units()[0].Id, "EUR");
  EXPECT_EQ(b.Units()[0].Measure, "iso4217:EUR");
  EXPECT_EQ(b.Units()[1].Id, "pure");
  EXPECT_EQ(b.Units()[1].Measure, "xbrli:pure");
}

TEST(Units, AlternativeCurrencyForTheCorporateTaxAmounts) {
  TXParams p = TestParams(8);
  p.Valuta = "USD";
  TTestBouw b(p, std::make_unique<TVbVaBuilder>());
  // The element decides the unit, not the cube: eAlt and eAlt3 go in USD, eBedrag and eAlt4 stay
  // in EUR. The chain stops at the first refused write, which makes the build fail.
  ASSERT_TRUE(b.Bouw(EenCube('G', "vDecl", [](TTestCube& c) {
    return c.WriteAmount(true, eAlt, false, 1) && c.WriteAmount(true, eBedrag, false, 2) &&
           c.WriteAmount(true, eAlt3, false, 3) && c.WriteAmount(true, eAlt4, false, 4);
  })));
  std::string t = b.Tekst();
  EXPECT_NE(t.find("<bd-i:AlternativeAmount contextRef=\"vDecl\" unitRef=\"USD\" decimals=\"INF\">1.00<"),
            std::string::npos);
  EXPECT_NE(t.find("<bd-i:Amount contextRef=\"vDecl\" unitRef=\"EUR\" decimals=\"INF\">2.00<"), std::string::npos);
  EXPECT_NE(t.find("<bd-i:AlternativeAmount3 contextRef=\"vDecl\" unitRef=\"USD\""), std::string::npos);
  EXPECT_NE(t.find("<bd-i:AlternativeAmount4 contextRef=\"vDecl\" unitRef=\"EUR\""), std::string::npos);
  EXPECT_NE(t.find("<xbrli:unit id=\"USD\">\r\n<xbrli:measure>iso4217:USD</xbrli:measure>\r\n</xbrli:unit>"),
            std::string::npos);
  EXPECT_EQ(t.find("<xbrli:unit id=\"pure\">"), std::string::npos);  // no use, not written
  EXPECT_TRUE(StructuurFouten(t).empty());
}

TEST(Units, EuroAsAlternativeCurrencyIsOneUnit) {
  TXParams p = TestParams(8);
  p.Valuta = "EUR";
  TTestBouw b(p, std::make_unique<TVbVaBuilder>());
  ASSERT_TRUE(b.Bouw(EenCube('G', "vDecl", [](TTestCube& c) {
    return c.WriteAmount(true, eAlt, false, 1) && c.WriteAmount(true, eBedrag, false, 2);
  })));
  EXPECT_EQ(b.Builder->Units().size(), 2u);
  // Both amounts count on the one EUR unit. A second unit with the same id would put a duplicate
  // id in the instance.
  EXPECT_EQ(b.Builder->Units()[0].UseCount, 2);
  std::vector<std::string> f = StructuurFouten(b.Tekst());
  // The message is evaluated only when the check fails, and then f has an element, so f[0] is not
  // read on an empty list.
  EXPECT_TRUE(f.empty()) << f[0];
}

TEST(Contexts, EqualContentsAreWrittenOnceWithTheFirstId) {
  TXParams p = TestParams(7);
  // Generation 3 writes the party as bd-dim-mem. Generation 2 would use bd-dim-dom, a prefix that
  // kind 7 does not declare.
  p.Generatie = 3;
  p.FinumPartner = "987654321";
  TTestBouw b(p);
  std::vector<std::unique_ptr<TTestCube>> cubes;
  // Each cube writes the same fact, so the contexts differ only by cube letter and name.
  auto schrijf = [](TTestCube& c) { return c.WriteAmount(true, eBedrag, false, 1); };
  cubes.push_back(TestCube('A', TestTabel(), "Decl", schrijf));
  cubes.push_back(TestCube('M', TestTabel(), "Other", schrijf));   // same content as A's DJ
  cubes.push_back(TestCube('C', TestTabel(), "Partner", schrijf));  // the partner
  cubes.push_back(TestCube('X', TestTabel(), "Decl", schrijf));    // residence
  cubes.push_back(TestCube('a', TestTabel(), "DeclA", schrijf));   // GJ: merged with A's
  ASSERT_TRUE(b.Bouw(std::move(cubes)));
  std::vector<std::string> c = Contexten(b.Uit);
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(ContextId(c[0]), "Decl");
  EXPECT_EQ(ContextId(c[1]), "Partner");
  // Cube X has the name Decl as well but other contents, and the suffix keeps its id apart from
  // that of cube A.
  EXPECT_EQ(ContextId(c[2]), "DeclNational");
  EXPECT_EQ(c[0],
            "<xbrli:context id=\"Decl\">\r\n"
            "  <xbrli:entity>\r\n"
            "    <xbrli:identifier scheme=\"www.belastingdienst.nl/identificatie\">123456782</xbrli:identifier>\r\n"
            "  </xbrli:entity>\r\n"
            "  <xbrli:period>\r\n"
            "    <xbrli:startDate>2022-01-01</xbrli:startDate>\r\n"
            "    <xbrli:endDate>2022-12-31</xbrli:endDate>\r\n"
            "  </xbrli:period>\r\n"
            "  <xbrli:scenario>\r\n"
            "    <xbrldi:explicitMember dimension=\"bd-dim-dim:PartyDimension\">bd-dim-mem:Declarant</xbrldi:explicitMember>\r\n"
            "  </xbrli:scenario>\r\n"
            "</xbrli:context>");
  EXPECT_NE(c[1].find("987654321"), std::string::npos);
  EXPECT_NE(c[1].find(">bd-dim-mem:Partner<"), std::string::npos);
  EXPECT_NE(c[2].find("\"bd-dim-dim:ResidenceDimension\">bd-dim-mem:Netherlands<"), std::string::npos);
  // Every cube's facts refer to the surviving id.
  std::string f = b.Feiten();
  // Five facts of one line each: contexts are merged, equal facts are not.
  EXPECT_EQ(std::count(f.begin(), f.end(), '\n'), 5);
  EXPECT_EQ(f.find("contextRef=\"Other"), std::string::npos);
  EXPECT_EQ(f.find("contextRef=\"DeclA"), std::string::npos);
}

TEST(Contexts, TwoDifferentContextsUnderOneIdAreRefused) {
  TXParams p = TestParams(17);
  p.FinumPartner = "987654321";
  TTestBouw b(p);
  std::vector<std::unique_ptr<TTestCube>> cubes;
  auto schrijf = [](TTestCube& c) { return c.WriteString("x", true, false, eNaam); };
  cubes.push_back(TestCube('A', TestTabel(), "tDecl", schrijf));
  // Equal contents would have been merged under one id. The partner's number makes this context
  // differ from that of cube A, so tDecl would stand for two contexts.
  cubes.push_back(TestCube('C', TestTabel(), "tDecl", schrijf));
  EXPECT_EQ(Fout([&] { b.Bouw(std::move(cubes)); }), "TXBuilderCust.WriteXML. Context id tDecl komt dubbel voor");
}

TEST(Contexts, NamesSerialsOwnNumbersAndInstants) {
  TXParams p = TestParams(17);
  TXBuilder b;
  platform::TStringList uit;
  b.Start(uit, p);
  // The own number 555 takes the place of the fiscal number in the identifier, and serial 7 is
  // added to the name as 07. The date needs an instant, so it gets a second context with DJI after
  // the serial. That context comes last although the date is written first.
  b.AddCube(TestCube('A', TestTabel(), "iUitstel", [](TTestCube& c) {
    return c.WriteDate("31122022", true, eDatum) && c.WriteString("x", true, false, eNaam);
  }, {}, {eDatum}), "555", 7);
  ASSERT_TRUE(b.Finish());
  std::vector<std::string> c = Contexten(uit);
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(ContextId(c[0]), "iUitstel07");
  EXPECT_EQ(ContextId(c[1]), "iUitstel07DJI");
  EXPECT_NE(c[0].find(">555</xbrli:identifier>"), std::string::npos);
  EXPECT_NE(c[1].find("    <xbrli:instant>2022-12-31</xbrli:instant>\r\n"), std::string::npos);
  EXPECT_EQ(c[1].find("startDate"), std::string::npos);
}

TEST(Contexts, ACubeWithoutContextNameCannotWriteItsContext) {
  TTestBouw b(TestParams(17));
  // The name is asked for when the context is written, so a cube without one fails only if it has
  // a fact.
  EXPECT_EQ(Fout([&] { b.Bouw(EenCube('A', "", [](TTestCube& c) { return c.WriteString("x", true, false, eNaam); })); }),
            "TXContext.GetNameStr");
  TTestBouw leeg(TestParams(17));
  EXPECT_TRUE(leeg.Bouw(EenCube('A', "", nullptr)));  // unused contexts need no name
}

TEST(Contexts, ContextOfRemovedFactsIsStillWritten) {
  TTestBouw b(TestParams(17));
  ASSERT_TRUE(b.Bouw(EenCube('A', "tDecl", [](TTestCube& c) { return c.WriteString("", true, false, eNaam); },
                             {eNaam})));
  // An accepted write is enough to get the context into the instance: the empty fact is gone from
  // the text, its context is not.
  EXPECT_EQ(Contexten(b.Uit).size(), 1u);
  EXPECT_EQ(b.Feiten(), "");
}

TEST(Contexts, SchemeAndCompanySerialByCubeLetter) {
  TXParams p = TestParams(1);
  TXBuilder b;
  platform::TStringList uit;
  b.Start(uit, p);
  auto schrijf = [](TTestCube& c) { return c.WriteString("x", true, false, eNaam); };
  b.AddCube(TestCube('O', TestTabel(), "Ob", schrijf), "", -1);
  b.AddCube(TestCube('E', TestTabel(), "Comp", schrijf), "", 3);
  ASSERT_TRUE(b.Finish());
  std::vector<std::string> c = Contexten(uit);
  ASSERT_EQ(c.size(), 2u);
  EXPECT_NE(c[0].find("scheme=\"www.belastingdienst.nl/omzetbelastingnummer\""), std::string::npos);
  // The serial is padded to two digits in the id, but stands as a plain 3 in the typed member
  // below.
  EXPECT_EQ(ContextId(c[1]), "Comp03");  // DJ has GJ's content
  EXPECT_NE(c[1].find(">bd-dim-dom:Company<"), std::string::npos);
  EXPECT_NE(c[1].find("    <xbrldi:typedMember dimension=\"bd-dim-dim:CompanySerialNumberDimension\">\r\n"
                      "    <bd-dim-dom:CompanySerialNumberDomain>3</bd-dim-dom:CompanySerialNumberDomain>\r\n"
                      "    </xbrldi:typedMember>\r\n"),
            std::string::npos);
  std::vector<std::string> f = StructuurFouten(uit.Text());
  EXPECT_TRUE(f.empty()) << f[0];
}

TEST(Contexts, CorporateTaxContextLinesAreItemsOfTheirOwn) {
  TTestBouw b(TestParams(8), std::make_unique<TVbVaBuilder>());
  ASSERT_TRUE(b.Bouw(EenCube('G', "vDecl", [](TTestCube& c) { return c.WriteString("x", true, false, eNaam); })));
  int i = 0;
  while (i < b.Uit.Count() && b.Uit[i] != "<xbrli:context id=\"vDecl\">") ++i;
  // Fails when the opening line was not found, since i is then the count, and also guards the
  // highest index read below, i + 8.
  ASSERT_LT(i + 8, b.Uit.Count());
  const char* verwacht[] = {"<xbrli:entity>", "<xbrli:identifier scheme=\"www.belastingdienst.nl/identificatie\">123456782</xbrli:identifier>",
                            "</xbrli:entity>", "<xbrli:period>", "<xbrli:startDate>2022-01-01</xbrli:startDate>",
                            "<xbrli:endDate>2022-12-31</xbrli:endDate>", "</xbrli:period>", "</xbrli:context>"};
  // The lines carry no indentation, and the context closes right after the period, without a
  // scenario.
  for (int j = 0; j < 8; ++j) EXPECT_EQ(b.Uit[i + 1 + j], verwacht[j]);
}

TEST(KeyMode, OrdersTopLevelItemsAndTupleChildren) {
  // Local names: A (1), Zz (2), Flag (4), Count (5), Details (7), Bbbbbbbbb (9);
  // tuple children Ok (2), DetailName (10), DetailAmount (12).
  auto bouw = [](TTestCube& c) {
    return c.WriteString("b", true, false, eBbbbbbbbb) && c.WriteString("z", true, false, eZAchter) &&
           c.Push(eSpec, "") && c.WriteString("n", true, false, eSpecNaam) && c.WriteJN("j", true, false, eSpecVlag) &&
           c.WriteAmount(true, eSpecBedrag, false, 1) && c.Pull(eSpec) && c.WriteJN("j", true, false, eVlag) &&
           c.WriteString("a", true, false, eA) && c.WriteInteger(true, eAantal, false, 3);
  };
  // Builds the same cube under the given mode and returns the local names in the order of the
  // text, each followed by a blank.
  auto volgorde = [&](uint8_t mode) {
    TXParams p = TestParams(17);
    p.KeyMode = mode;
    TTestBouw b(p);
    EXPECT_TRUE(b.Bouw(EenCube('A', "tDecl", bouw)));
    std::string namen, f = b.Feiten();
    // Takes one line at a time; the condition sets e0 to the line end, and the step of 2 passes
    // the CR and LF.
    for (size_t b0 = 0, e0; (e0 = f.find("\r\n", b0)) != std::string::npos; b0 = e0 + 2) {
      std::string regel = f.substr(f.find_first_not_of(' ', b0), e0 - f.find_first_not_of(' ', b0));
      // Closing tags are skipped so that a tuple is listed once, at its opening tag.
      if (regel.rfind("</", 0) == 0) continue;
      size_t d = regel.find(':');
      // The name runs from the colon to a blank or, for a tuple without attributes, to the closing
      // bracket: <bd-t:Details> gives Details.
      namen += regel.substr(d + 1, regel.find_first_of(" >") - d - 1) + " ";
    }
    return namen;
  };
  // Padded keys: names of 1, 2-3, 4-5, 6-7 characters come before longer ones.
  EXPECT_EQ(volgorde(1), "A Zz Count Flag Details Ok DetailAmount DetailName Bbbbbbbbb ");
  // Mode 2 keeps the order of writing, at top level and inside the tuple.
  EXPECT_EQ(volgorde(2), "Bbbbbbbbb Zz Details DetailName Ok DetailAmount Flag A Count ");
  // Mode 0 keeps the order of writing at top level but sorts the children of the tuple by key, as
  // mode 1 does.
  EXPECT_EQ(volgorde(0), "Bbbbbbbbb Zz Details Ok DetailAmount DetailName Flag A Count ");
}

TEST(KeyMode, CreationNumbersCompareAsNumbersAndEqualKeysKeepTheirOrder) {
  auto bouw = [](TTestCube& c) {
    bool ok = true;
    // With 120 facts the creation numbers have one, two and three digits; compared as text, 10
    // would come before 2. The facts share one element, so in mode 1 their keys are equal and only
    // a stable order gives the expected text.
    for (int i = 0; i < 120; ++i) ok = ok && c.WriteInteger(true, eAantal, false, i + 1);
    return ok;
  };
  for (uint8_t mode : {1, 2}) {
    TXParams p = TestParams(18);
    p.KeyMode = mode;
    TTestBouw b(p);
    ASSERT_TRUE(b.Bouw(EenCube('A', "uDecl", bouw)));
    std::string f = b.Feiten(), verwacht;
    for (int i = 0; i < 120; ++i)
      verwacht += "<bd-i:Count contextRef=\"uDecl\" unitRef=\"pure\" decimals=\"INF\">" + std::to_string(i + 1) +
                  "</bd-i:Count>\r\n";
    EXPECT_EQ(f, verwacht) << "KeyMode " << int(mode);
  }
}

TEST(Finish, KindsWithoutInstanceText) {
  TTestBouw zestien(TestParams(16));
  // Kind 16 ends without a throw: the result is false and the list holds the declaration alone.
  EXPECT_FALSE(zestien.Bouw(EenCube('A', "x", nullptr)));
  ASSERT_EQ(zestien.Uit.Count(), 1);
  EXPECT_EQ(zestien.Uit[0], "<?xml version=\"1.0\" encoding=\"utf-8\"?>");

  TTestBouw negentien(TestParams(19));
  // Kind 19 gets through the check in Start and throws only while writing, so here too the
  // declaration is already in the list.
  EXPECT_EQ(Fout([&] { negentien.Bouw(EenCube('A', "x", nullptr)); }), "TXBuilderCust.WriteXML. Onbekend fAangifteSoort");
  EXPECT_EQ(negentien.Uit.Count(), 1);
}

TEST(Finish, GenerationOfTheIncomeTaxRequest) {
  struct Geval {
    int16_t generatie;
    const char* fout;
  } gevallen[] = {{1, "Zet de Generatie tot 2 in XParams"},
                  {0, "TXBuilderCust.WriteXML. Onbekend Generatie header"},
                  {4, "TXBuilderCust.WriteXML. Onbekend Generatie header"}};
  for (const auto& g : gevallen) {
    TXParams p = TestParams(7);
    p.Generatie = g.generatie;
    TTestBouw b(p);
    // The cube writes nothing, so the error comes from the generation and not from a fact.
    // Generation 1 has a message of its own that names the value to set.
    EXPECT_EQ(Fout([&] { b.Bouw(EenCube('A', "Decl", nullptr)); }), g.fout);
    ASSERT_EQ(b.Uit.Count(), 1);  // after the declaration
  }
}

TEST(Finish, PrefixesTheHeaderDoesNotDeclareAreRefused) {
  struct Geval {
    uint8_t soort;
    int16_t generatie;
    int element;
    const char* fout;
  } gevallen[] = {
      // the scenario of the chamber-of-commerce kinds needs bd-dim-dim
      {13, 1, eNaam, "TXBuilderCust.WriteXML. Prefix bd-dim-dim is niet gedeclareerd (bd-dim-dim:)"},
      // generation 2 writes the party as bd-dim-dom, which kind 7 does not declare
      {7, 2, eNaam, "TXBuilderCust.WriteXML. Prefix bd-dim-dom is niet gedeclareerd (bd-dim-dom:)"},
      // the extension request declares no iso4217 for an amount's unit
      {15, 1, eBedrag, "TXBuilderCust.WriteXML. Prefix iso4217 is niet gedeclareerd (iso4217:EUR)"},
  };
  for (const auto& g : gevallen) {
    TXParams p = TestParams(g.soort);
    p.Generatie = g.generatie;
    TTestBouw b(p);
    int el = g.element;
    // The "|| true" lets the cube succeed even if the amount is refused, as may happen for the
    // text element eNaam, so that the build gets as far as the prefix check.
    EXPECT_EQ(Fout([&] { b.Bouw(EenCube('A', "Decl", [el](TTestCube& c) { return c.WriteAmount(true, el, false, 1) || true; })); }),
              g.fout);
  }
  const TTaxoRecordCsv vreemd[] = {Rec(2000, 1, "abc:Name", "Naam", 1)};
  TTestBouw b(TestParams(17));
  std::vector<std::unique_ptr<TTestCube>> cubes;
  // The write itself is accepted; the undeclared prefix is noticed only when the instance is
  // written.
  cubes.push_back(TestCube('A', vreemd, "tDecl", [](TTestCube& c) { return c.WriteString("x", true, false, 2000); }));
  EXPECT_EQ(Fout([&] { b.Bouw(std::move(cubes)); }),
            "TXBuilderCust.WriteXML. Prefix abc is niet gedeclareerd (abc:Name)");
}

TEST(Finish, ElementsOutsideTheTableAndUnknownDataKinds) {
  TTestBouw b(TestParams(17));
  // The id is not checked at the write either: the cube returns true for 1999 and the error comes
  // from the writing stage.
  EXPECT_EQ(Fout([&] { b.Bouw(EenCube('A', "tDecl", [](TTestCube& c) { return c.WriteString("x", true, false, 1999); })); }),
            "TXBuilderCust.WriteXML. Onbekend element 1999");
  const TTaxoRecordCsv raar[] = {Rec(2000, 1, "bd-i:Odd", "Raar", 9)};
  TTestBouw r(TestParams(17));
  std::vector<std::unique_ptr<TTestCube>> cubes;
  cubes.push_back(TestCube('A', raar, "tDecl", [](TTestCube& c) { return c.WriteString("x", true, false, 2000); }));
  // The kind 9 in the record is refused by the tax data and not by the builder, as the start of
  // the message shows.
  EXPECT_EQ(Fout([&] { r.Bouw(std::move(cubes)); }), "TTaxData.MakeAttribute: Onbekend DataKind");
}

TEST(Finish, WithoutAllItemsOnlyTheFirstTopLevelItem) {
  TTestBouw b(TestParams(17));
  auto cubes = EenCube('A', "tDecl", [](TTestCube& c) {
    return c.Push(eSpec, "") && c.WriteString("een", true, false, eSpecNaam) && c.Pull(eSpec) &&
           c.WriteString("twee", true, false, eNaam);
  });
  // Must be set before the cubes are moved into the build. The tuple counts as one top-level item
  // and keeps its child, while the text "twee" after it is dropped.
  cubes[0]->AllItems = false;
  ASSERT_TRUE(b.Bouw(std::move(cubes)));
  EXPECT_EQ(b.Feiten(),
            "<bd-t:Details>\r\n  <bd-i:DetailName contextRef=\"tDecl\">een</bd-i:DetailName>\r\n"
            "</bd-t:Details>\r\n");
}

TEST(Start, AUsedBuilderStartsAfreshButKeepsCounting) {
  TXBuilder b;
  TXParams p = TestParams(17);
  platform::TStringList uit1, uit2;
  b.Start(uit1, p);
  b.AddCube(TestCube('A', TestTabel(), "tDecl", [](TTestCube& c) { return c.WriteAmount(true, eBedrag, false, 1); }), "", -1);
  ASSERT_TRUE(b.Finish());
  // The one fact took number 1. Asking for the next number also uses it up, which is why the call
  // after the second Start gives 3 without a new fact.
  EXPECT_EQ(b.VolgendFeitNummer(), 2);
  b.Start(uit2, p);
  // Start drops the cubes and the use counts of the earlier instance; only the numbering goes on.
  EXPECT_EQ(b.CubeCount(), 0);
  EXPECT_EQ(b.Units()[0].UseCount, 0);
  EXPECT_EQ(b.VolgendFeitNummer(), 3);
  ASSERT_TRUE(b.Finish());
  EXPECT_EQ(uit2.Count(), 5);  // declaration, two header items, empty facts item, closing tag
  EXPECT_EQ(uit2[3], "");
}

TEST(Instellingen, TaxonomyBaseAndSchemeHostAreSettings) {
  // A copy, because the calls below change the shared settings in place.
  TXbrlInstellingen oud = XbrlInstellingen();
  EXPECT_EQ(oud.TaxonomieBasis, "http://www.nltaxonomie.nl");
  EXPECT_EQ(oud.SchemeHost, "www.belastingdienst.nl");
  XbrlInstellingen().TaxonomieBasis = "https://taxo.example";
  XbrlInstellingen().SchemeHost = "id.example";
  TTestBouw b(TestParams(18));
  bool ok = b.Bouw(EenCube('A', "uDecl", [](TTestCube& c) { return c.WriteString("x", true, false, eNaam); }));
  // Restored before the assertion, which leaves the test on failure and would otherwise pass the
  // changed settings on to later tests.
  XbrlInstellingen() = oud;
  ASSERT_TRUE(ok);
  EXPECT_NE(b.Uit[1].find("xmlns:bd-i=\"https://taxo.example/nt13/bd/20181212/dictionary/bd-data\""), std::string::npos);
  EXPECT_EQ(b.Uit[2], "<link:schemaRef xlink:type=\"simple\" xlink:href=\"https://taxo.example/nt13/bd/20181212/entrypoints/bd-rpt-uzgb.xsd\"/>");
  EXPECT_NE(b.Uit[3].find("scheme=\"id.example/identificatie\""), std::string::npos);
}
