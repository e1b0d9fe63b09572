/*
 * Pins down the fixed text around the facts, by building instances without cubes and looking at
 * the items of the output list by index. Item 0 is the XML declaration, item 1 the root tag and
 * item 2 the schema reference, except for kind 7, where one item holds both. Blanks are compared
 * exactly, since the headers differ per kind in where they have them.
 */
#include <gtest/gtest.h>

#include "tests/filing/xbrl/XbrlTestSupport.h"

namespace {

// The items of an instance of the kind without facts.
platform::TStringList Leeg(uint8_t soort, int16_t generatie = 3) {
  TXParams p = TestParams(soort);
  p.Generatie = generatie;
  TTestBouw b(p);
  EXPECT_TRUE(b.Bouw({}));
  return b.Uit;
}

}  // namespace

TEST(Headers, TheVanDeclarationExample) {
  platform::TStringList uit = Leeg(18);
  // Without cubes there are no contexts, units or facts: an empty item remains between the schema
  // reference and the closing tag.
  ASSERT_EQ(uit.Count(), 5);
  EXPECT_EQ(uit[0], "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
  EXPECT_EQ(uit[1],
            "<xbrli:xbrl xml:lang=\"nl\" xmlns:bd-i=\"http://www.nltaxonomie.nl/nt13/bd/20181212/dictionary/bd-data\" "
            "xmlns:link=\"http://www.xbrl.org/2003/linkbase\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
            "xmlns:xbrli=\"http://www.xbrl.org/2003/instance\" >");
  EXPECT_EQ(uit[2],
            "<link:schemaRef xlink:type=\"simple\" "
            "xlink:href=\"http://www.nltaxonomie.nl/nt13/bd/20181212/entrypoints/bd-rpt-uzgb.xsd\"/>");
  EXPECT_EQ(uit[3], "");
  EXPECT_EQ(uit[4], "</xbrli:xbrl>");
}

TEST(Headers, RootTagFormsPerKind) {
  // These kinds have a blank before the closing bracket of the root tag, the kinds in the next
  // loop have none. Kind 7 is in neither loop because its item 1 ends with the schema reference.
  for (uint8_t soort : {15, 17, 18, 20, 21, 9, 10, 11, 13, 14}) {
    platform::TStringList uit = Leeg(soort);
    EXPECT_EQ(uit[1].substr(uit[1].size() - 3), "\" >") << int(soort);
  }
  for (uint8_t soort : {1, 2, 4, 5, 6, 8}) {
    platform::TStringList uit = Leeg(soort);
    EXPECT_EQ(uit[1].substr(uit[1].size() - 2), "\">") << int(soort);
    EXPECT_EQ(uit[2].substr(0, 16), "<link:schemaRef ");
    EXPECT_EQ(uit[2].substr(uit[2].size() - 7), ".xsd\"/>");
  }
  // Kind 7: one item, the schema reference directly after the root tag.
  platform::TStringList zeven = Leeg(7);
  // One item fewer than the five of kind 18, because root tag and schema reference share item 1.
  ASSERT_EQ(zeven.Count(), 4);
  EXPECT_NE(zeven[1].find("xmlns:xlink=\"http://www.w3.org/1999/xlink\"><link:schemaRef xlink:type=\"simple\" "
                          "xlink:href=\"http://www.nltaxonomie.nl/nt15/bd/20210915/entrypoints/"
                          "bd-rpt-ihz-verzoekwijzigingva-2022.xsd\"/>"),
            std::string::npos);
  // Generation 2 must give the same header as generation 3, the default of Leeg.
  EXPECT_EQ(Leeg(7, 2)[1], zeven[1]);
  // Declarations marked with two blanks.
  EXPECT_NE(Leeg(2)[1].find("nl-common-data\"  xmlns:bd-i=\""), std::string::npos);
  EXPECT_NE(Leeg(4)[1].find("bd-data\"  xmlns:bd-t=\""), std::string::npos);
  // The chamber-of-commerce schema reference names the stored file name.
  EXPECT_EQ(Leeg(14)[2],
            "<link:schemaRef xlink:type=\"simple\" xlink:arcrole=\"http://www.w3.org/1999/xlink/properties/linkbase\" "
            "xlink:href=\"http://www.nltaxonomie.nl/11.0/report/kvk/entrypoints/"
            "rpt-kvk-kleine-rechtspersoon-publicatiestukken-2021.xsd\" />");
  // No ISO 4217 namespace for the van declaration and the extension request.
  EXPECT_EQ(Leeg(18)[1].find("iso4217"), std::string::npos);
  EXPECT_EQ(Leeg(15)[1].find("iso4217"), std::string::npos);
}
