/*
 * Checks the lookups behind the tax codes: the parallel tables of sending media, the text for a
 * postponement status, and the count of digits at the start of an office text.
 */
#include <gtest/gtest.h>

#include "store/tables/FiscaleCodes.h"

TEST(FiscaleCodes, MediumTablesShareTheirIndex) {
  // Name and letter of a medium are found with the same index, so an entry inserted in one table
  // must go in at the same place in the other.
  EXPECT_EQ(VerzendMediumNamen[0], "");
  EXPECT_EQ(VerzendMediumLetters[0], '\0');
  EXPECT_EQ(VerzendMediumLetters[5], 'd');
  EXPECT_EQ(VerzendMediumNamen[5], "Elektronisch (DigiPoort)");
  EXPECT_EQ(VerzendMediumLetters[11], 'z');
  EXPECT_EQ(VerzendMediumNamen[11], "Niet verzenden (Klant stuurt in)");
}

TEST(FiscaleCodes, UitstelStatusTekst) {
  // The kind selects a text under status 2, and the flag separates the two texts of status 1. The
  // blanks at the end of some texts are part of the expected value.
  struct { int status; int soort; bool behandeling; const char* tekst; } gevallen[] = {
      {0, 0, false, ""},
      {1, 0, true, "Uitstelverzoek in behandeling"},
      {1, 0, false, "Uitstel aangevraagd, wacht op terugkoppeling"},
      {2, 0, false, "In uitstelregeling"},
      {2, 1, false, "Individueel uitstel toegekend"},
      {2, 2, false, "Uitstel toegekend voor gebroken boekjaar"},
      {2, 3, false, "Aanvullend uitstel toegekend"},
      {3, 0, false, "Uitstelverzoek afgewezen "},
      {4, 0, false, "Uitsteltermijn ingekort "},
      {5, 0, false, "Uitstel voorlopig toegekend "},
      {6, 0, false, "Geen aangifteplicht, uitstelverzoek geparkeerd"},
      {7, 0, false, "Uitstel verleend aan andere intermediair"},
      {9, 0, false, "Handmatige behandeling door de Belastingdienst"},
      {10, 0, false, "Klant afgevoerd van de uitstelregeling"},
  };
  for (auto& g : gevallen) {
    std::string tekst = "oud";
    UitstelStatusTekst(g.status, g.soort, g.behandeling, tekst);
    EXPECT_EQ(tekst, g.tekst) << g.status << "/" << g.soort;
  }
  // Status 8, values outside 0..10 and an unknown kind of status 2 change nothing.
  for (auto [status, soort] : {std::pair{8, 0}, {11, 0}, {-1, 0}, {2, 4}, {2, -1}}) {
    std::string tekst = "oud";
    UitstelStatusTekst(status, soort, false, tekst);
    EXPECT_EQ(tekst, "oud") << status << "/" << soort;
  }
}

TEST(FiscaleCodes, LengteCijferDeel) {
  EXPECT_EQ(LengteCijferDeel("130 Hoorn"), 3);
  EXPECT_EQ(LengteCijferDeel("Hoorn 130"), 0);
  EXPECT_EQ(LengteCijferDeel("130"), 3);
  EXPECT_EQ(LengteCijferDeel(""), 0);
  // The count stops at 255, even for 300 digits.
  EXPECT_EQ(LengteCijferDeel(std::string(300, '1')), 255);
}
