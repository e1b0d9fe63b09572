// The menu's separators after start-up, the help topic of a page and the
// warning level a row of the navigation tree shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "mainwindow/core/HelpOnderwerpen.h"
#include "mainwindow/core/HoogsteNiveau.h"
#include "mainwindow/core/MenuScheidingen.h"

namespace {

TEST(MenuScheidingen, NoSeparatorFirstLastOrNextToAnotherAmongTheVisibleItems) {
  const TMenuRegel A{false, true}, a{false, false}, S{true, true}, s{true, false};
  struct {
    std::vector<TMenuRegel> regels;
    std::vector<bool> zichtbaar;
  } gevallen[] = {
      // Two separators around hidden items: the second goes.
      {{A, S, a, a, S, A}, {true, true, false, false, false, true}},
      {{A, S, S, S, A}, {true, true, false, false, true}},
      // Leading and trailing ones, also over hidden items.
      {{S, A, S}, {false, true, false}},
      {{a, S, A, S, a}, {false, false, true, false, false}},
      // A hidden separator stays hidden; the items around it keep one apart.
      {{A, s, S, A}, {true, false, true, true}},
      {{S, a, S}, {false, false, false}},
      {{}, {}},
  };
  for (const auto& g : gevallen) EXPECT_EQ(OpgeruimdeZichtbaarheid(g.regels), g.zichtbaar);
}

TEST(HelpOnderwerpen, TheFirstRowOfPageAndIndexWinsElseOverzichtslijsten) {
  struct {
    const char* pagina;
    int32_t index;
    const char* onderwerp;
  } gevallen[] = {
      {"Klantenlijst", 3, "Klantenlijst"},
      {"Uitstel", 1, "Statusgegevens"},
      {"VA_IB", 4, "Box_1_en_box_2"},
      {"VA IB", 5, "Box_3"},
      {"VA_IB", 6, "Overzichtslijsten"},
      {"VA_IB", 13, "Wereldinkomen"},
      {"VA_VPB", 1, "Schattingsformulier_VpB"},
      {"Toeslagen", 5, "Toeslagen_kinderopvang"},
      {"Toeslagen", 6, "Overzichtslijsten"},
      {"Uitsluitend_zakelijk_gebruik_bestelauto", 0, "UitsluitendZaGeBest"},
      {"Uitsluitend_zakelijk_gebruik_bestelauto", 1, "Overzichtslijsten"},
      {"Voortgang", 7, "Voortgang"},
      {"Onbekend", 0, "Overzichtslijsten"},
  };
  for (const auto& g : gevallen) EXPECT_EQ(HelpOnderwerpVoor(g.pagina, g.index), g.onderwerp) << g.pagina << g.index;
}

TEST(HoogsteNiveau, AClosedRowShowsItsPagesHighestLevelAboveFourLeavingOutTen) {
  struct {
    int32_t eigen;
    bool ingeklapt;
    std::vector<int32_t> kinderen;
    int32_t niveau;
  } gevallen[] = {
      {0, true, {7, 9}, 9},  {0, true, {10, 8}, 8}, {0, false, {7, 9}, 0}, {3, true, {4, 2}, 0},
      {6, false, {}, 6},     {4, false, {}, 0},     {10, true, {7}, 10},   {5, true, {9, 6}, 9},
  };
  for (const auto& g : gevallen) EXPECT_EQ(HoogsteNiveau(g.eigen, g.ingeklapt, g.kinderen), g.niveau);
}

}  // namespace
