/*
 * Checks the two colour functions of the client list: a type with a colour of its own sets it and
 * returns true, another returns false and leaves the caller's value alone.
 */
#include "mainwindow/lijst/KlantLijstKleuren.h"

#include <gtest/gtest.h>

TEST(KlantLijstKleurenTest, TheRowColourByTypeAndTheSelection) {
  using platform::RGB;
  struct {
    const char* soort;
    bool gezet;
    platform::TColor kleur;
  } gevallen[] = {
      {"p", true, RGB(0, 0, 255)}, {"", true, RGB(0, 0, 255)},   {"d", true, RGB(0, 96, 64)},
      {"o", true, platform::clBlack}, {"v", true, RGB(255, 0, 0)}, {"b", false, 0}, {"x", false, 0},
  };
  for (const auto& g : gevallen) {
    // A value no case expects, so an untouched colour shows.
    platform::TColor kleur = 12345;
    EXPECT_EQ(KlantLijstFontKleur(g.soort, kleur), g.gezet) << g.soort;
    EXPECT_EQ(kleur, g.gezet ? g.kleur : 12345) << g.soort;
  }
  EXPECT_EQ(KlantLijstAchtergrond(true), RGB(192, 192, 192));
  EXPECT_EQ(KlantLijstAchtergrond(false), platform::clWhite);
}
