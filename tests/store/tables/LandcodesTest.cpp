/*
 * Checks the country tables and the questions asked of them: the name for a code, whether a code
 * is known or acceptable as input, and membership of the European and low-tax groups. Some lookups
 * ignore case while others compare exactly, so callers cannot swap one for another without looking
 * at the case of their codes.
 */
#include <gtest/gtest.h>

#include <set>

#include "store/tables/LandenTabel.h"
#include "store/tables/Landcodes.h"

TEST(LandenTabel, CodesAreUniqueAndShortEnough) {
  std::set<std::string_view> codes;
  for (const TLand& land : LandenTabel) {
    EXPECT_EQ(land.Code.size(), 3u) << land.Naam;
    EXPECT_LE(land.Naam.size(), 50u) << land.Naam;
    EXPECT_TRUE(codes.insert(land.Code).second) << land.Code;
  }
  std::set<std::string_view> verdrag;
  // This needs the set filled by the loop above: a treaty code must also be in the country table,
  // and may occur there once.
  for (std::string_view code : VerdragsTarievenTabel) {
    EXPECT_TRUE(codes.count(code)) << code;
    EXPECT_TRUE(verdrag.insert(code).second) << code;
  }
  EXPECT_EQ(NvtLandTabel[0].Naam, "Nvt");
  EXPECT_EQ(NvtLandTabel[0].Code, "xxx");
}

TEST(Landcodes, NamesAndKnownCodes) {
  std::string naam = "oud";
  LandNaamBijCode("bel", naam);
  EXPECT_EQ(naam, "België");
  LandNaamBijCode("CUW", naam);
  EXPECT_EQ(naam, "Curaçao");
  // An unknown code empties the name, so the one from the previous call does not linger.
  LandNaamBijCode("QQQ", naam);
  EXPECT_EQ(naam, "");
  EXPECT_TRUE(IsBekendeLandcode("XKX", true));
  // This lookup is case-sensitive, unlike LandNaamBijCode above, which accepts "bel".
  EXPECT_FALSE(IsBekendeLandcode("xkx", true));
  EXPECT_TRUE(IsBekendeLandcode("DEU", false));
  EXPECT_FALSE(IsBekendeLandcode("AFG", false));
  EXPECT_TRUE(IsBekendeLandcode("SXM", false));
  EXPECT_TRUE(IsBelgieSurinameAruba("BEL"));
  EXPECT_TRUE(IsBelgieSurinameAruba("ABW"));
  EXPECT_FALSE(IsSurinameAruba("BEL"));
  EXPECT_TRUE(IsSurinameAruba("SUR"));
  std::string uit;
  // Short Dutch forms become NLD, other codes are put in capitals, and empty stays empty.
  for (auto [in, verwacht] : {std::pair{"nl", "NLD"}, {"Ned", "NLD"}, {"deu", "DEU"}, {"", ""}}) {
    NormaliseerLandcode(in, uit);
    EXPECT_EQ(uit, verwacht) << in;
  }
}

TEST(Landcodes, ControleerLandcode) {
  // The code is changed in place, and na is what it holds afterwards. It is put in capitals even
  // when the check refuses it: "afg" becomes "AFG" with either table, but passes only with groot
  // set. A trailing blank is kept and makes the code fail.
  struct { const char* code; bool nld, leeg, groot; bool ok; const char* na; } gevallen[] = {
      {"", false, true, true, true, ""},
      {"", true, false, true, false, ""},
      {"nld", true, false, true, true, "NLD"},
      {"NLD", false, true, true, false, "NLD"},
      {"deu", false, false, true, true, "DEU"},
      {"afg", false, false, true, true, "AFG"},
      {"afg", false, false, false, false, "AFG"},
      {"QQQ", false, false, true, false, "QQQ"},
      // The last entry of each table is known but not accepted by the check.
      {"XKX", false, false, true, false, "XKX"},
      {"ABW", false, false, false, true, "ABW"},
      {"CUW", false, false, false, false, "CUW"},
      {"SXM", false, false, false, false, "SXM"},
      {"deu ", false, false, true, false, "DEU "},
  };
  for (auto& g : gevallen) {
    std::string code = g.code;
    EXPECT_EQ(ControleerLandcode(code, g.nld, g.leeg, g.groot), g.ok) << g.code;
    EXPECT_EQ(code, g.na) << g.code;
  }
  // The text is cut to 40 characters as well as put in capitals.
  std::string lang(50, 'a');
  ControleerLandcode(lang, false, false, true);
  EXPECT_EQ(lang, std::string(40, 'A'));
}

TEST(Landcodes, EuropeanAndLowTaxLists) {
  // The second argument decides whether GBR counts; it does not let USA in.
  EXPECT_FALSE(IsEerLand("GBR", false));
  EXPECT_TRUE(IsEerLand("GBR", true));
  EXPECT_TRUE(IsEerLand("DEU", false));
  EXPECT_TRUE(IsEerLand("deu", false));
  EXPECT_FALSE(IsEerLand("USA", true));
  EXPECT_FALSE(IsEerLand("DE", true));
  EXPECT_FALSE(IsEerLand("CYP", false));
  EXPECT_TRUE(IsEerOfBesLand("BES", false));
  EXPECT_TRUE(IsEerOfBesLand("NOR", false));
  EXPECT_FALSE(IsEerOfBesLand("GIB", false));
  EXPECT_FALSE(IsEerOfBesLand("NO", false));
  EXPECT_TRUE(IsLaagbelastendeJurisdictie("BMU"));
  EXPECT_TRUE(IsLaagbelastendeJurisdictie("are"));
  EXPECT_FALSE(IsLaagbelastendeJurisdictie("DEU"));
  // The whole code must match, so a known code with an extra letter is refused.
  EXPECT_FALSE(IsLaagbelastendeJurisdictie("BMUX"));
}
