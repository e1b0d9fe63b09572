/*
 * Checks how the end of one book year, given as day, month and year digits, gives the first and
 * last day of the next, and what comes back for an end that is refused.
 */
#include <gtest/gtest.h>

#include "platform/MessageDlg.h"
#include "store/tables/Boekjaar.h"

TEST(Boekjaar, TheYearAfterABookYear) {
  std::string begin = "x", einde = "x";
  EXPECT_TRUE(ConverteerBoekjaar("30062022", begin, 8, einde, 8));
  EXPECT_EQ(begin, "01072022");
  EXPECT_EQ(einde, "30062023");
  EXPECT_TRUE(ConverteerBoekjaar("31122021", begin, 8, einde, 8));
  EXPECT_EQ(begin, "01012022");
  EXPECT_EQ(einde, "31122022");
  // The numbers cut the results from the right: 01012023 at 4 leaves the day and month, 31122023
  // at 6 also keeps half the year.
  EXPECT_TRUE(ConverteerBoekjaar("31122022", begin, 4, einde, 6));
  EXPECT_EQ(begin, "0101");
  EXPECT_EQ(einde, "311220");
  // The day before 1 March of the next year is a leap day in 2024.
  EXPECT_TRUE(ConverteerBoekjaar("28022022", begin, 8, einde, 8));
  EXPECT_EQ(begin, "01032022");
  EXPECT_EQ(einde, "28022023");
  EXPECT_TRUE(ConverteerBoekjaar("28022019", begin, 8, einde, 8));
  EXPECT_EQ(einde, "29022020");
}

TEST(Boekjaar, RefusedEnds) {
  // 31 January does end a month, yet it is refused like the 15th.
  for (const char* eind : {"15062022", "31012023", ""}) {
    std::string begin = "x", einde = "x";
    EXPECT_FALSE(ConverteerBoekjaar(eind, begin, 8, einde, 8)) << eind;
    EXPECT_EQ(begin, "") << eind;
    EXPECT_EQ(einde, "") << eind;
  }
}

TEST(Boekjaar, AnImpossibleDateIsReported) {
  std::string begin, einde;
  platform::MeldingTest::Wis();
  platform::MeldingTest::Antwoord(platform::mrOk);
  EXPECT_FALSE(ConverteerBoekjaar("31022022", begin, 8, einde, 8));
  ASSERT_EQ(platform::MeldingTest::Getoond().size(), 1u);
  // rfind from position 0 can match only at the start, so this fixes the prefix and leaves the
  // rest of the message free.
  EXPECT_EQ(platform::MeldingTest::Getoond()[0].tekst.rfind("Fout in ConverteerBoekjaar: ", 0), 0u);
  EXPECT_EQ(begin, "");
}
