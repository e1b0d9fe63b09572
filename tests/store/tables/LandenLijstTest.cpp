/*
 * Checks the lists VulLandenlijst builds for its numbered choices. One vector serves for the whole
 * test, so the sizes also show that a call replaces the earlier contents.
 */
#include <gtest/gtest.h>

#include "store/tables/LandenLijst.h"
#include "store/tables/LandenTabel.h"

TEST(LandenLijst, TheCountryDialogsListsComeFromTheCountryTables) {
  std::vector<TLandRegel> lijst;
  VulLandenlijst(lijst, 1);
  ASSERT_EQ(lijst.size(), static_cast<size_t>(LandenAantal + 1));
  EXPECT_EQ(lijst[0].Naam, "(geen)");
  EXPECT_EQ(lijst[0].Code, "");
  EXPECT_EQ(lijst[1].Code, std::string(LandenTabel[0].Code));
  VulLandenlijst(lijst, 2);
  ASSERT_EQ(lijst.size(), 1u);
  // The name is padded with blanks here, whereas the table holds plain "Nvt".
  EXPECT_EQ(lijst[0].Naam, "Nvt               ");
  EXPECT_EQ(lijst[0].Code, "xxx");
  VulLandenlijst(lijst, 4);
  ASSERT_EQ(lijst.size(), static_cast<size_t>(VerdragsLandenAantal + 1));
  EXPECT_EQ(lijst[0].Naam, "(geen)");
  for (size_t i = 1; i < lijst.size(); ++i) {
    // The "(geen)" row comes first, so row i belongs to table entry i - 1.
    EXPECT_EQ(lijst[i].Code, std::string(VerdragsTarievenTabel[i - 1]));
    EXPECT_FALSE(lijst[i].Naam.empty()) << lijst[i].Code;
  }
  VulLandenlijst(lijst, 3);
  EXPECT_TRUE(lijst.empty());
}
