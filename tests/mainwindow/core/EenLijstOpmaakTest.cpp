// A one-list overview: the layout by the list's key and a line cut into its
// four columns.
#include "mainwindow/core/EenLijstOpmaak.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

TEST(EenLijstOpmaakTest, LayoutByKey) {
  EXPECT_STREQ(OpmaakVan("gebruikerslijst").Koppen[1], "Gebruikersnaam");
  EXPECT_EQ(OpmaakVan("gebruikerslijst").Breedtes[0], 100);
  EXPECT_STREQ(OpmaakVan("bijzonderheden").Koppen[2], "BSN/Fi-nummer");
  // Any other key, or none, gets the general layout.
  for (const char* sleutel : {"", "Bijzonderheden", "bijzonderheden ", "anders"}) {
    EXPECT_STREQ(OpmaakVan(sleutel).Koppen[0], "SortNr") << sleutel;
    EXPECT_EQ(OpmaakVan(sleutel).Breedtes[3], 300) << sleutel;
  }
}

struct RegelGeval {
  std::string regel;
  std::array<std::string, 4> delen;
};

TEST(EenLijstOpmaakTest, LineCutAtItsLastThreeUnderscores) {
  const std::vector<RegelGeval> gevallen = {
      {"1_123456782_Jansen_geen opgave", {"1", "123456782", "Jansen", "geen opgave"}},
      // Underscores before the last three stay in the first column.
      {"a_b_1_123456782_Jansen_x", {"a_b_1", "123456782", "Jansen", "x"}},
      {"___", {"", "", "", ""}},
      {"1__Jansen_", {"1", "", "Jansen", ""}},
      // Fewer than three: the line whole in the first column.
      {"1_2", {"1_2", "", "", ""}},
      {"geen streepjes", {"geen streepjes", "", "", ""}},
      {"", {"", "", "", ""}},
  };
  for (const RegelGeval& g : gevallen) {
    std::string delen[4] = {"oud", "oud", "oud", "oud"};
    Kolommen(g.regel, delen);
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(delen[k], g.delen[k]) << g.regel << " kolom " << k;
  }
}

}  // namespace
