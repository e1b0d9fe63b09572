/*
 * Runs table-driven checks on free functions, with no form or control: a backslash path cut into
 * text and address pairs, tab names compared after normalising, and box sizes worked out from text
 * measurements.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/Kruimelpad.h"

TEST(Kruimelpad, APathSplitsIntoPartsSeparatorsAndTheAddressesOfTheMiddleParts) {
  using D = std::vector<TKruimelDeel>;
  const TKruimelDeel sep{" \\ ", ""};
  struct Geval {
    const char* pad;
    D delen;
  };
  // Only parts between the first and the last carry an address, the path up to and including
  // themselves. Outer backslashes vanish, but a doubled one inside leaves an empty part whose
  // address is "A\".
  const Geval gevallen[] = {
      {"A\\B\\C", {{"A", ""}, sep, {"B", "A\\B"}, sep, {"C", ""}}},
      {"\\A\\B\\", {{"A", ""}, sep, {"B", ""}}},
      {"A\\B\\C\\D", {{"A", ""}, sep, {"B", "A\\B"}, sep, {"C", "A\\B\\C"}, sep, {"D", ""}}},
      {"\\\\Pagina", {{"Pagina", ""}}},
      {"A\\", {{"A", ""}}},  // the only backslash, at the end
      {"A\\\\B", {{"A", ""}, sep, {"", "A\\"}, sep, {"B", ""}}},
      {"  ", {}},
      {"", {}},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(DeelKruimelpad(g.pad), g.delen) << g.pad;
}

TEST(Kruimelpad, TabsMatchTrimmedAndWithoutRegardToCase) {
  const std::vector<std::string> tabs = {"Tab1", "tab2", " Overig "};
  EXPECT_EQ(ZoekTab(tabs, " Tab2 "), 1);
  EXPECT_EQ(ZoekTab(tabs, "OVERIG"), 2);
  EXPECT_EQ(ZoekTab(tabs, "Tab"), -1);
  std::vector<std::string> uit = {"Overig", " TAB1"};
  MaakTabSleutels(uit);
  EXPECT_EQ(uit, (std::vector<std::string>{"overig", "tab1"}));
  // The key list names the tabs that are switched off, so a match gives false and an empty list
  // leaves every tab on.
  EXPECT_FALSE(TabIngeschakeld("overig ", uit));
  EXPECT_FALSE(TabIngeschakeld("Tab1", uit));
  EXPECT_TRUE(TabIngeschakeld("tab2", uit));
  EXPECT_TRUE(TabIngeschakeld("overig", {}));
}

TEST(Kruimelpad, BoxSizesKeepTheirMinimums) {
  struct Geval {
    TBoxSoort soort;
    int tekst, breedte;
  };
  // Caption and Tab add the margin of 8 on both sides and then apply a minimum: 300 + 16 = 316,
  // while 10 + 16 = 26 is raised to 50. Kruimel adds 2.
  const Geval gevallen[] = {
      {TBoxSoort::Caption, 40, 266},  {TBoxSoort::Caption, 300, 316}, {TBoxSoort::Tab, 10, 50},
      {TBoxSoort::Tab, 60, 76},       {TBoxSoort::Kruimel, 7, 9},     {TBoxSoort::Kruimel, 0, 2},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(BoxBreedte(g.soort, g.tekst, 8), g.breedte) << g.tekst;
  EXPECT_EQ(BoxHoogte(14, 4, false), 22);
  EXPECT_EQ(BoxHoogte(14, 4, true), 44);
  EXPECT_EQ(BoxHoogte(10, 0, false), 20);
}
