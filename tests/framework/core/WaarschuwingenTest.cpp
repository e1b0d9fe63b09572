/*
 * Checks that only an entry of the error level clears the all-clear flag of a warning list, and
 * that the list frees the entries it was given. The first test fills one list step by step, so its
 * counts and indexes depend on the order of the additions.
 */
#include <gtest/gtest.h>

#include "framework/core/Waarschuwingen.h"

TEST(Waarschuwingen, OnlyALevelNineEntryClearsTheAllClear) {
  TWarningList lijst;
  EXPECT_FALSE(lijst.AllesGoed);  // false until the creator sets it
  EXPECT_EQ(lijst.Modus, 0);
  lijst.AllesGoed = true;
  for (int32_t niveau : {NiveauInformatie, NiveauOngebruikelijk, NiveauWaarschuwing}) {
    lijst.VoegToe(niveau, "tekst");
    EXPECT_TRUE(lijst.AllesGoed) << niveau;
  }
  EXPECT_FALSE(lijst.HeeftFout());
  lijst.VoegToe(NiveauFout, "Fiscaal nummer ontbreekt", 12, "Algemeen", 1001, 0, "va_ib#fiscaal");
  EXPECT_FALSE(lijst.AllesGoed);
  EXPECT_TRUE(lijst.HeeftFout());
  // Later entries of lower levels do not set it again.
  lijst.VoegToe(NiveauInformatie, "nog iets");
  EXPECT_FALSE(lijst.AllesGoed);

  ASSERT_EQ(lijst.Count(), 5);
  // Indexes start at zero: 3 is the error, added after the three lower levels, and 5 is the first
  // index past the five entries.
  const TWaarschuwing* w = lijst.GetWaarschuwing(3);
  EXPECT_EQ(w->Niveau, 9);
  EXPECT_EQ(w->Tekst, "Fiscaal nummer ontbreekt");
  EXPECT_EQ(w->TocNr, 12);
  EXPECT_EQ(w->PaginaNaam, "Algemeen");
  EXPECT_EQ(w->ItemNr, 1001);
  EXPECT_EQ(w->Markeren, 0);
  EXPECT_EQ(w->HelpOnderwerp, "va_ib#fiscaal");
  // Defaults of an entry without a jump target.
  EXPECT_EQ(lijst.GetWaarschuwing(0)->TocNr, -1);
  EXPECT_EQ(lijst.GetWaarschuwing(0)->ItemNr, 0);
  EXPECT_THROW(lijst.GetWaarschuwing(5), platform::EListError);
}

TEST(Waarschuwingen, WisReleasesTheEntries) {
  static int vrij = 0;
  struct Teller : TWaarschuwing {
    ~Teller() override { ++vrij; }
  };
  // Set back, because a static keeps its count when the test is repeated in one process.
  vrij = 0;
  {
    TWarningList lijst;
    lijst.Add(new Teller);
    lijst.Add(new Teller);
    lijst.Wis();
    EXPECT_EQ(vrij, 2);
    EXPECT_EQ(lijst.Count(), 0);
    lijst.Add(new Teller);
  }
  EXPECT_EQ(vrij, 3);  // the destructor releases what is left
}
