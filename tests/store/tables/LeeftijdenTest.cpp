/*
 * Checks the date arithmetic behind ages and periods, and the state pension age built on such
 * ages. Dates are texts of eight digits, day first, and periods are two day-month pairs with a
 * dash. Bad input mostly shows as zero or a negative code, so callers have to tell those apart
 * from real results.
 */
#include <gtest/gtest.h>

#include "store/tables/AOWLeeftijd.h"
#include "store/tables/Leeftijden.h"

TEST(Leeftijden, SplitsDatumStopsAtTheFirstBadPart) {
  // The year is read first, then the month, then the day. With "15x61980" the year is kept, the
  // month fails, and the day stays 0 although 15 is readable.
  struct { const char* datum; int j, m, d; } gevallen[] = {
      {"15061980", 1980, 6, 15}, {"1506198x", 0, 0, 0}, {"15x61980", 1980, 0, 0},
      {"x5061980", 1980, 6, 0},  {"1506198", 0, 0, 0},  {"", 0, 0, 0},
  };
  for (auto& g : gevallen) {
    int32_t j = -1, m = -1, d = -1;
    SplitsDatum(g.datum, j, m, d);
    EXPECT_EQ(j, g.j) << g.datum;
    EXPECT_EQ(m, g.m) << g.datum;
    EXPECT_EQ(d, g.d) << g.datum;
  }
}

TEST(Leeftijden, AgeOnFirstJanuaryAndItsText) {
  EXPECT_EQ(LeeftijdOp1Januari("15061980", 2021), 40);
  // Negative results are codes: -2 for a date outside the accepted span, -3 for a malformed one.
  // Birth in 1901 gives 2021 - 1901 - 1 = 119, and a year earlier is already refused.
  EXPECT_EQ(LeeftijdOp1Januari("01012022", 2021), -2);
  EXPECT_EQ(LeeftijdOp1Januari("1506198", 2021), -3);
  EXPECT_EQ(LeeftijdOp1Januari("1506198x", 2021), -3);
  EXPECT_EQ(LeeftijdOp1Januari("15061901", 2021), 119);
  EXPECT_EQ(LeeftijdOp1Januari("15061900", 2021), -2);
  struct { const char* datum; const char* tekst; } teksten[] = {
      {"15061980", "Leeftijd op 01-01-2021 is 40 jaar"},
      {"15062021", "Geboren in 2021"},
      {"15062022", "Foutieve datum"},
      {"", ""},
  };
  for (auto& t : teksten) {
    std::string tekst = "oud";
    LeeftijdTekst(t.datum, tekst);
    EXPECT_EQ(tekst, t.tekst) << t.datum;
  }
}

TEST(Leeftijden, WholeYearsAndChildrenUnder13) {
  EXPECT_EQ(JarenTussenDatums("15062010", "01012021"), 10);
  EXPECT_EQ(JarenTussenDatums("01012008", "01012021"), 13);
  EXPECT_EQ(JarenTussenDatums("0101208", "01012021"), 1);
  // Born on 2 January 2008 one is still 12 on 1 January 2021; born a day earlier one is 13 and no
  // longer counts.
  EXPECT_TRUE(KindJongerDan13("02012008"));
  EXPECT_FALSE(KindJongerDan13("01012008"));
  EXPECT_FALSE(KindJongerDan13(""));
}

TEST(Leeftijden, DifferenceInThirtyDayMonths) {
  int32_t j, m, d;
  VerschilDatums("15061980", "01012021", j, m, d);
  // Days: 1 - 15 + 30 = 16 with a month borrowed. Months: 1 - 1 - 6 + 12 = 6 with a year borrowed.
  // Years: 2020 - 1980 = 40.
  EXPECT_EQ(std::tie(j, m, d), std::make_tuple(40, 6, 16));
  // Equal days borrow a month.
  VerschilDatums("01011955", "01012021", j, m, d);
  EXPECT_EQ(std::tie(j, m, d), std::make_tuple(65, 11, 30));
  VerschilDatums("10031990", "20052021", j, m, d);
  EXPECT_EQ(std::tie(j, m, d), std::make_tuple(31, 2, 10));
}

TEST(Leeftijden, MonthsAndDaysOfPeriods) {
  EXPECT_EQ(AantalMaanden("01072021", "30062022"), 12);
  EXPECT_EQ(AantalMaanden("01032021", "31052021"), 3);
  // More than eighteen months gives 0, as does an end before the start.
  EXPECT_EQ(AantalMaanden("01072021", "01012023"), 0);
  EXPECT_EQ(AantalMaanden("01072021", "01012021"), 0);
  EXPECT_EQ(AantalMaanden("0107202", "30062022"), 0);

  EXPECT_EQ(DagenInPeriode("0101-3112"), 365);
  // First and last day both count, and February has 28 days because the period carries no year.
  EXPECT_EQ(DagenInPeriode("0102-2802"), 28);
  EXPECT_EQ(DagenInPeriode("3112-0101"), 0);
  EXPECT_EQ(DagenInPeriode("0101-311"), 0);

  EXPECT_EQ(DagenInMaandPeriode("0101-3112"), 360);
  // Months count as 30 days and the start day is subtracted: 2 x 30 + 15 - 1 = 74. The full year
  // is 11 x 30 + 31 - 1 = 360.
  EXPECT_EQ(DagenInMaandPeriode("0103-1505"), 74);
  EXPECT_EQ(DagenInMaandPeriode("1503-1002"), 0);
  EXPECT_EQ(DagenInMaandPeriode("2003-1003"), 0);
  EXPECT_EQ(DagenInMaandPeriode("0101"), 0);
}

TEST(AOWLeeftijd, TableAndCorrection) {
  EXPECT_TRUE(AOWLeeftijdBereikt(2022, 66, 7));
  EXPECT_FALSE(AOWLeeftijdBereikt(2022, 66, 6));
  EXPECT_TRUE(AOWLeeftijdBereikt(2022, 67, 0));
  // 2011 and 2025 fall outside the table, and there even 70 does not count as reached.
  EXPECT_FALSE(AOWLeeftijdBereikt(2011, 70, 0));
  EXPECT_FALSE(AOWLeeftijdBereikt(2025, 70, 0));

  // Ages are mapped onto the old limit of 65: reached gives 65, just short of it gives 64. In
  // 2022, with 66 years and 7 months, 66/8 becomes 65 and 66/5 becomes 64. A lower age such as 59,
  // or a year outside the table, passes unchanged.
  struct { int jaren, maanden, jaar, uit; } gevallen[] = {
      {66, 8, 2022, 65}, {66, 5, 2022, 64}, {65, 9, 2017, 65}, {65, 8, 2017, 64},
      {67, 0, 2024, 65}, {59, 0, 2022, 59}, {70, 0, 2011, 70}, {70, 0, 2025, 70},
  };
  for (auto& g : gevallen)
    EXPECT_EQ(CorrectieLeeftijd(g.jaren, g.maanden, g.jaar), g.uit) << g.jaren << "/" << g.maanden << "/" << g.jaar;
}

TEST(AOWLeeftijd, ReachingTheAgeInTheYear) {
  int32_t leeftijd = 0, maand = 0;
  // Born March 1956: 66 years and 7 months in October 2022.
  EXPECT_TRUE(BereiktAOWLeeftijd("15031956", "", 2022, leeftijd, maand));
  // On 1 January 2022 this person is 65, which comes back as 64 because the pension age is still
  // ahead.
  EXPECT_EQ(leeftijd, 64);
  EXPECT_EQ(maand, 10);
  // Measured on a date within the year, not yet reached by 30 June.
  EXPECT_FALSE(BereiktAOWLeeftijd("15031956", "30062022", 2022, leeftijd, maand));
  EXPECT_EQ(leeftijd, 64);
  // The month is reset, so the 10 of the previous call does not remain.
  EXPECT_EQ(maand, 0);
  // Born in June 1956: 66 years and 7 months only in January 2023.
  EXPECT_FALSE(BereiktAOWLeeftijd("10061956", "", 2022, leeftijd, maand));
  // Born October 1955: past the age of 2021 only in 2022, in May (the month wraps).
  EXPECT_TRUE(BereiktAOWLeeftijd("10101955", "", 2022, leeftijd, maand));
  // 10 + 7 = 17, less 12 is 5.
  EXPECT_EQ(maand, 5);
  // Already reached the year before.
  EXPECT_FALSE(BereiktAOWLeeftijd("15031955", "", 2022, leeftijd, maand));
  EXPECT_EQ(leeftijd, 66);
  // Up to 2011 the age was 65: the result tells whether one was 64 on 1 January.
  EXPECT_TRUE(BereiktAOWLeeftijd("15061946", "", 2011, leeftijd, maand));
  EXPECT_EQ(leeftijd, 64);
  EXPECT_EQ(maand, 6);
}
