// The structural check itself finds the faults it is meant to find.
#include <gtest/gtest.h>

#include "tests/filing/xbrl/XbrlTestSupport.h"

namespace {

// Wraps a fragment in a sound instance with context c and unit u for it to refer to. Just the
// prefixes xbrli and bd-i are declared, unless extraNs adds more.
std::string Instantie(const std::string& binnen, const std::string& extraNs = "") {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
         "<xbrli:xbrl xmlns:xbrli=\"http://www.xbrl.org/2003/instance\" xmlns:bd-i=\"urn:bd\"" + extraNs + ">\r\n"
         "<xbrli:context id=\"c\"><xbrli:entity><xbrli:identifier scheme=\"s\">1</xbrli:identifier></xbrli:entity>"
         "<xbrli:period><xbrli:instant>2022-12-31</xbrli:instant></xbrli:period></xbrli:context>\r\n"
         "<xbrli:unit id=\"u\"><xbrli:measure>xbrli:pure</xbrli:measure></xbrli:unit>\r\n" +
         binnen + "\r\n</xbrli:xbrl>\r\n";
}

}  // namespace

TEST(StructuurCheck, FindsEachKindOfFault) {
  // The frame with a correct fact gives no faults, so what is found below comes from the fragment.
  EXPECT_TRUE(StructuurFouten(Instantie("<bd-i:A contextRef=\"c\" unitRef=\"u\" decimals=\"INF\">1</bd-i:A>")).empty());
  struct Geval {
    std::string binnen, fout;
  } gevallen[] = {
      {"<bd-i:A contextRef=\"c\">x</bd-i:B>", "xmllint: "},
      {"<bd-x:A contextRef=\"c\">x</bd-x:A>", "xmllint: "},
      {"<bd-i:A contextRef=\"d\">x</bd-i:A>", "contextRef d not written"},
      {"<bd-i:A contextRef=\"c\" unitRef=\"v\" decimals=\"INF\">1</bd-i:A>", "unitRef v not written"},
      {"<bd-i:A contextRef=\"c\" unitRef=\"u\">1</bd-i:A>", "numeric fact bd-i:A without decimals"},
      {"<xbrli:unit id=\"c\"><xbrli:measure>iso4217:EUR</xbrli:measure></xbrli:unit>", "duplicate id c"},
      {"<bd-i:A contextRef=\"c\">\xE9</bd-i:A>", "byte above 127 in the instance"},
  };
  for (const auto& g : gevallen) {
    std::vector<std::string> f = StructuurFouten(Instantie(g.binnen));
    bool gevonden = false;
    // Compares the start of the message, as the text after "xmllint: " is the tool's own. One
    // match is enough, because a fragment can have more faults: the unit with duplicate id c also
    // uses the undeclared iso4217.
    for (const auto& s : f) gevonden = gevonden || s.rfind(g.fout, 0) == 0;
    EXPECT_TRUE(gevonden) << g.binnen;
  }
  // With the unused id e, the undeclared prefix is the one fault left. It stands in the text of an
  // element, where an XML parser does not look for prefixes.
  std::vector<std::string> f = StructuurFouten(Instantie("<xbrli:unit id=\"e\"><xbrli:measure>iso4217:EUR</xbrli:measure></xbrli:unit>"));
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0], "prefix iso4217 not declared (value iso4217:EUR)");
}
