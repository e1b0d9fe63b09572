/*
 * Checks the defaults of TXParams and how a cube letter leads to a fiscal number and a party.
 */
#include <gtest/gtest.h>

#include "filing/xbrl/XbrlParams.h"
#include "platform/core/Exceptions.h"

TEST(TXParams, DefaultsAfterCreation) {
  TXParams p(17);
  EXPECT_EQ(p.AangifteSoort, 17);
  EXPECT_EQ(p.KeyMode, 0);
  EXPECT_FALSE(p.CheckIngevuld);
  EXPECT_EQ(p.Generatie, 1);
}

TEST(TXParams, CubeLettersGiveFiscalNumberAndParty) {
  TXParams p(7);
  p.Finum = "111";
  p.FinumPartner = "222";
  // Case matters: R belongs to party 1 with number 111, while r belongs to party 2 with 222.
  // Parties 3 and 4 also get the number of the filer, 111.
  struct Geval {
    std::string letters;
    const char* finum;
    int partij;
  } gevallen[] = {
      {"ABMNOPQSamXY12WwUuR56", "111", 1}, {"GHg", "111", 1}, {"CDc34rTtVv", "222", 2},
      {"EFe", "111", 3},                   {"IJi", "111", 4},
  };
  for (const auto& g : gevallen)
    for (char l : g.letters) {
      EXPECT_EQ(p.GiveFinum(l), g.finum) << l;
      EXPECT_EQ(p.GiveParty(l), g.partij) << l;
    }
}

TEST(TXParams, SubsidiaryAndUnknownLetters) {
  TXParams p(7);
  // These letters do have a party, 5, but no fiscal number, so GiveFinum must throw.
  for (char l : std::string("KLk")) {
    EXPECT_EQ(p.GiveParty(l), 5);
    try {
      p.GiveFinum(l);
      ADD_FAILURE();
    } catch (const platform::Exception& e) {
      EXPECT_STREQ(e.what(), "TXParams.GiveFinum: Niet voor Dochters");
    }
  }
  // Unknown letters make both methods throw, with the letter at the end of the message.
  for (char l : std::string("Zz7")) {
    try {
      p.GiveFinum(l);
      ADD_FAILURE();
    } catch (const platform::Exception& e) {
      EXPECT_EQ(std::string(e.what()), std::string("TXParams.GiveFinum: Soort onbekend = ") + l);
    }
    try {
      p.GiveParty(l);
      ADD_FAILURE();
    } catch (const platform::Exception& e) {
      EXPECT_EQ(std::string(e.what()), std::string("TXParams.GiveParty: Soort onbekend = ") + l);
    }
  }
}
