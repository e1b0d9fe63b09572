/*
 * Checks dates and times held as one number, with whole days before the point and the time of day
 * behind it. Calendar dates are turned into such numbers and back, impossible ones are refused,
 * and texts are made from them with format strings. The last test replaces the clock that the
 * whole program shares, so it must put the real one back.
 */
#include <gtest/gtest.h>

#include "platform/core/DatumTijd.h"
#include "platform/core/Exceptions.h"

using namespace platform;

TEST(DatumTijd, EncodeDateCountsFrom30December1899) {
  // 1900 is no leap year here: 1 January is 2, and 31 + 28 days later 1 March is 61.
  struct { int j, m, d; double waarde; } gevallen[] = {
      {1899, 12, 30, 0},  {1899, 12, 31, 1},     {1900, 1, 1, 2},       {1900, 3, 1, 61},
      {2000, 1, 1, 36526}, {2021, 3, 15, 44270}, {1600, 1, 1, -109571}, {1, 1, 1, -693593},
      {9999, 12, 31, 2958465}};
  for (auto& g : gevallen) {
    EXPECT_EQ(EncodeDate(g.j, g.m, g.d), g.waarde) << g.j << "-" << g.m << "-" << g.d;
    int j, m, d;
    DecodeDate(g.waarde, j, m, d);
    EXPECT_EQ(j * 10000 + m * 100 + d, g.j * 10000 + g.m * 100 + g.d) << g.waarde;
  }
}

TEST(DatumTijd, ImpossibleDatesAndTimesRaiseConvertError) {
  EXPECT_THROW(EncodeDate(2021, 2, 29), EConvertError);
  EXPECT_THROW(EncodeDate(2021, 4, 31), EConvertError);
  EXPECT_THROW(EncodeDate(10000, 1, 1), EConvertError);
  EXPECT_THROW(EncodeDate(0, 1, 1), EConvertError);
  EXPECT_NO_THROW(EncodeDate(2000, 2, 29));
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(12, 60, 0, 0), EConvertError);
  TDateTime w = 7;
  EXPECT_FALSE(TryEncodeDate(1900, 2, 29, w));
  // A failed try leaves the caller's value as it was.
  EXPECT_EQ(w, 7);
}

TEST(DatumTijd, NegativeValuesAddTheirFractionAsTime) {
  int j, m, d, u, n, s, ms;
  DecodeDate(-1.25, j, m, d);
  // The day part -1 is 29 December 1899 and .25 of a day is 6 hours, counted forward from midnight
  // and not back.
  DecodeTime(-1.25, u, n, s, ms);
  EXPECT_EQ(j * 10000 + m * 100 + d, 18991229);
  EXPECT_EQ(u, 6);
  DecodeTime(EncodeTime(23, 59, 59, 999), u, n, s, ms);
  EXPECT_EQ(u * 10000000 + n * 100000 + s * 1000 + ms, 235959999);
}

TEST(DatumTijd, DayOfWeekStartsOnSunday) {
  EXPECT_EQ(DayOfWeek(EncodeDate(2025, 3, 2)), 1);   // Sunday
  EXPECT_EQ(DayOfWeek(EncodeDate(2025, 3, 1)), 7);   // Saturday
  EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 30)), 7);
  EXPECT_EQ(DayOfWeek(EncodeDate(1600, 1, 1)), 7);
}

TEST(DatumTijd, FormatTexts) {
  TDateTime w = EncodeDate(2021, 3, 5) + EncodeTime(9, 7, 3, 45);
  struct { const char* format; const char* uit; } gevallen[] = {
      {"ddmmyyyy", "05032021"},
      {"DDMMYYYY", "05032021"},
      {"ddmmyy", "050321"},
      {"d-m-yy", "5-3-21"},
      {"dd/mm/yyyy", "05-03-2021"},
      {"hhnn", "0907"},
      {"dd-mm-yyyy hh:nn:ss", "05-03-2021 09:07:03"},
      {"h:mm", "9:07"},                       // m after an hour is minutes
      {"nn 'min' ss 'sec' ", "07 min 03 sec "},
      {"zzz z", "045 45"},
      {"ddd dddd d mmm mmmm", "vr vrijdag 5 mrt maart"},
      {"\"yy\"yy", "yy21"},
  };
  for (auto& g : gevallen) EXPECT_EQ(FormatDateTime(g.format, w), g.uit) << g.format;
}

TEST(DatumTijd, ClockHookFixesNow) {
  TDateTime moment = EncodeDate(2022, 6, 30) + EncodeTime(14, 5, 0, 0);
  KlokTest::Zet(moment);
  EXPECT_EQ(Now(), moment);
  EXPECT_EQ(Date(), EncodeDate(2022, 6, 30));
  // Without this, later tests would still get the fixed moment from Now.
  KlokTest::Herstel();
  EXPECT_FALSE(KlokTest::Actief());
  EXPECT_GT(Now(), EncodeDate(2020, 1, 1));
}
