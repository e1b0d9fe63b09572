/*
 * Pins down date helpers that work on digit texts such as ddmmyyyy, ddmmyy and ddmm, comparing
 * them with fixed values and with the platform's own calendar. The fixture sets the global
 * PeilJaar and puts it and the clock back, because both outlive a single test. Two-digit years do
 * not follow one rule: day numbers, dates written in full and conversions to a platform date each
 * choose the century differently. Bad input also differs by helper, giving zero, an empty text or
 * an exception.
 */
#include <gtest/gtest.h>

#include "framework/core/Datum.h"
#include "platform/core/DatumTijd.h"
#include "platform/core/Exceptions.h"

using platform::EncodeDate;
using platform::EncodeTime;

namespace {

// The edition's reference year and a fixed clock; both put back afterwards.
class DatumTest : public testing::Test {
 protected:
  // With 2021 as reference year, the two-digit years 00 to 25 fall in this century and 26 to 99 in
  // the last.
  void SetUp() override { PeilJaar = 2021; }
  // Runs after a failed test too, so a changed reference year or a fixed clock does not leak into
  // the next one.
  void TearDown() override {
    PeilJaar = 0;
    platform::KlokTest::Herstel();
  }
};

// Turns a platform date into the eight-digit text that the helpers accept.
std::string Ddmmyyyy(platform::TDateTime w) { return platform::FormatDateTime("ddmmyyyy", w); }

}  // namespace

TEST_F(DatumTest, IsGeldigeDatumAcceptsDigitTextsOfRealDates) {
  // Accepted texts have six or eight digits. Leap days follow the full rule: 2000 divides by 400
  // and has one, 1900 does not. "290200" is valid because its year is read as 2000.
  struct { const char* tekst; bool geldig; } gevallen[] = {
      {"01012021", true},  {"31122021", true},  {"29022020", true},  {"29022000", true},
      {"29022021", false}, {"29021900", false}, {"30022020", false}, {"31042021", false},
      {"30042021", true},  {"31052021", true},  {"00012021", false}, {"01002021", false},
      {"01132021", false}, {"32012021", false}, {"01010021", false},  // century 0
      {"290200", true},    {"290296", true},    {"290221", false},   {"311299", true},
      {"0101202", false},  {"", false},         {"0101", false},     {"010120211", false},
      // signs and blanks are no digits: a month of "-1" is simply invalid
      {"01-12021", false}, {"01 12021", false}, {" 1012021", false}, {"+1012021", false},
      {"01-121", false},   {"0a0121", false}};
  for (auto& g : gevallen) EXPECT_EQ(IsGeldigeDatum(g.tekst), g.geldig) << g.tekst;
  EXPECT_TRUE(IsSchrikkeljaar(2000));
  EXPECT_FALSE(IsSchrikkeljaar(1900));
  EXPECT_TRUE(IsSchrikkeljaar(2024));
  EXPECT_FALSE(IsSchrikkeljaar(2022));
}

TEST_F(DatumTest, DagNummerCountsFrom1January1600) {
  // Invalid text gives 0, the same number as 1 January 1600, so a caller cannot tell the two apart
  // by the result. Worked example: 2000 to 2019 is 20 years with 5 leap days, 7305 days in all, so
  // 31 December 2019 lies 7304 after 1 January 2000.
  struct { const char* tekst; int32_t nummer; } gevallen[] = {
      {"01011600", 0},      {"31011600", 30},     {"01021600", 31},     {"29021600", 59},
      {"01031600", 60},     {"31121979", 138791}, {"01011980", 138792}, {"01012000", 146097},
      {"010100", 146097},   {"311219", 146097 + 7304}, {"05032021", 153831},
      {"29022021", 0},      {"", 0},              {"0101-2021", 0},     {"01-12021", 0}};
  for (auto& g : gevallen) EXPECT_EQ(DagNummer(g.tekst), g.nummer) << g.tekst;
  // Two-digit years: 00-19 in this century, 20-99 in the last.
  EXPECT_EQ(DagNummer("010120"), DagNummer("01011920"));
  EXPECT_EQ(DagNummer("150399"), DagNummer("15031999"));
  EXPECT_EQ(DagNummer("150319"), DagNummer("15032019"));
}

TEST_F(DatumTest, DagNummerAgreesWithTheCalendarFor1600To2200) {
  const double basis = EncodeDate(1600, 1, 1);
  // Steps through every day of 600 years, which covers century years with a leap day (1600, 2000)
  // and without one (1700, 1800, 1900, 2100). Whole days are exact in a double, so adding 1 builds
  // up no error.
  for (double w = basis; w < EncodeDate(2200, 1, 1); w += 1) {
    std::string d = Ddmmyyyy(w);
    // ASSERT stops at the first wrong day; one slip in a leap rule would otherwise fail for all
    // the days behind it.
    ASSERT_EQ(DagNummer(d), static_cast<int32_t>(w - basis)) << d;
  }
}

TEST_F(DatumTest, DagnummerNaarDatumFrom1980) {
  EXPECT_EQ(DagnummerNaarDatum(138792), "01011980");
  EXPECT_EQ(DagnummerNaarDatum(146097), "01012000");
  EXPECT_EQ(DagnummerNaarDatum(153831), "05032021");
  // Up to 31 December 1979 everything is day 00, month 00 of 1980.
  EXPECT_EQ(DagnummerNaarDatum(138791), "00001980");
  EXPECT_EQ(DagnummerNaarDatum(100), "00001980");
  EXPECT_EQ(DagnummerNaarDatum(-5), "00001980");
  // The round trip starts at 138792, since all lower numbers collapse into "00001980" and cannot
  // be turned back.
  for (int32_t n = 138792; n < DagNummer("01012200"); ++n) {
    std::string d = DagnummerNaarDatum(n);
    ASSERT_EQ(DagNummer(d), n) << d;
  }
}

TEST_F(DatumTest, DigitTexts) {
  EXPECT_EQ(TweeCijfers(0), "00");
  EXPECT_EQ(TweeCijfers(7), "07");
  EXPECT_EQ(TweeCijfers(99), "99");
  // Numbers that are too long keep their last digits: 123 becomes "23", and 12345 becomes "2345"
  // in four digits.
  EXPECT_EQ(TweeCijfers(123), "23");
  EXPECT_EQ(VierCijferTekst(7), "0007");
  EXPECT_EQ(VierCijferTekst(2021), "2021");
  EXPECT_EQ(VierCijferTekst(12345), "2345");
  EXPECT_TRUE(IsEenJanuari("01012021"));
  // The test for 1 January wants the eight-digit form; the six-digit text of the same day is
  // refused.
  EXPECT_FALSE(IsEenJanuari("010121"));
  EXPECT_FALSE(IsEenJanuari("02012021"));
  // With true, day and month become zeros and the year stays; other days pass unchanged.
  EXPECT_EQ(EenJanuariAlsNullen("01012021", true), "00002021");
  EXPECT_EQ(EenJanuariAlsNullen("01012021", false), "01012021");
  EXPECT_EQ(EenJanuariAlsNullen("02012021", true), "02012021");
}

TEST_F(DatumTest, SortableTextsAndDatumVoor) {
  // Day, month and year are turned round so that plain text comparison sorts by date: "05032021"
  // becomes "2021" + "03" + "05". A text of five characters comes back as it is, and one of nine
  // is cut to eight.
  struct { const char* tekst; const char* sorteerbaar; } gevallen[] = {
      {"3112", "1231"}, {"050321", "210305"}, {"05032021", "20210305"},
      {"12345", "12345"}, {"0101-3112", "0101-311"}, {"", ""}};
  for (auto& g : gevallen) EXPECT_EQ(DatumSorteerbaar(g.tekst), g.sorteerbaar) << g.tekst;
  EXPECT_TRUE(DatumVoor("31122020", "01012021"));
  EXPECT_FALSE(DatumVoor("01012021", "31122020"));
  // The comparison is strict, so a date is not before itself.
  EXPECT_FALSE(DatumVoor("01012021", "01012021"));
  // Mixed lengths compare their sortable texts as they are: "211231" > "20210101".
  EXPECT_FALSE(DatumVoor("311221", "01012021"));
}

TEST_F(DatumTest, ShiftingByDays) {
  EXPECT_EQ(DatumPlusDagen(1, "31122021"), "01012022");
  EXPECT_EQ(DatumPlusDagen(365, "01012021"), "01012022");
  EXPECT_EQ(DatumMinDagen(1, "01032020"), "29022020");
  EXPECT_EQ(VolgendeDag("28022021"), "01032021");
  EXPECT_EQ(VorigeDag("01012000"), "31121999");
  // Six digits by the reference-year rule: 25 is 2025, 26 is 1926.
  EXPECT_EQ(VolgendeDag("150325"), "16032025");
  EXPECT_EQ(VolgendeDag("150326"), "16031926");
  // An empty date is day 0 of the platform's count.
  EXPECT_EQ(VolgendeDag(""), "31121899");
  // Day 0 and the day before it are both written as an empty text, so going back from an empty
  // date stays empty.
  EXPECT_EQ(VorigeDag(""), "");
  EXPECT_EQ(DatumPlusDagen(0, ""), "");
  // A text of the wrong length and a well-formed text of a day that does not exist throw different
  // exception types.
  EXPECT_THROW(VolgendeDag("3102202"), platform::Exception);
  EXPECT_THROW(VolgendeDag("31022021"), platform::EConvertError);
}

TEST_F(DatumTest, PlusEenJaar) {
  // Takes the workday flag last for readable cases, while PlusEenJaar takes it first.
  auto een = [](int j, int m, int d, bool werkdag) { return Ddmmyyyy(PlusEenJaar(werkdag, EncodeDate(j, m, d))); };
  EXPECT_EQ(een(2024, 3, 15, false), "15032025");  // a Saturday
  EXPECT_EQ(een(2024, 3, 15, true), "14032025");   // the Friday before
  EXPECT_EQ(een(2025, 3, 15, true), "13032026");   // from a Sunday
  EXPECT_EQ(een(2024, 3, 13, true), "13032025");   // a Thursday stays
  // 29 February has no counterpart in 2025 and becomes the 28th.
  EXPECT_EQ(een(2024, 2, 29, false), "28022025");
  // Zero stands for an empty date and stays zero, as does a value that differs from it by a
  // rounding error.
  EXPECT_EQ(PlusEenJaar(true, 0), 0);
  EXPECT_EQ(PlusEenJaar(false, 0.000000001), 0);
  // One year on would be the year 10000, outside the range of EncodeDate, so 365 days are added
  // instead.
  double laat = EncodeDate(9999, 6, 1);
  EXPECT_EQ(PlusEenJaar(false, laat), laat + 365);
  // The time of day is dropped.
  EXPECT_EQ(PlusEenJaar(false, EncodeDate(2021, 5, 4) + 0.5), EncodeDate(2022, 5, 4));
  EXPECT_EQ(DatumPlusEenJaar("", true), "");
  EXPECT_EQ(DatumPlusEenJaar("15032024", true), "14032025");
  EXPECT_EQ(DatumPlusEenJaar("290224", false), "28022025");
  EXPECT_THROW(DatumPlusEenJaar("300221", false), platform::EConvertError);
}

TEST_F(DatumTest, Dag360) {
  // Months count as 30 days: (month - 1) * 30 + day, with the day capped at 30. "1507" gives 6 *
  // 30 + 15 = 195 and "3112" gives 330 + 30 = 360. An unreadable day or month adds nothing, and
  // the empty and five-digit texts give 0.
  struct { const char* tekst; int32_t dag; } gevallen[] = {
      {"3101", 30}, {"3112", 360}, {"2802", 58}, {"0101", 1},   {"1507", 195},
      {"", 0},      {"31012", 0},  {"xx03", 60}, {"15xx", 15},  {"-103", 60}};
  for (auto& g : gevallen) EXPECT_EQ(Dag360(g.tekst), g.dag) << g.tekst;
}

TEST_F(DatumTest, DagenInPeriode) {
  // Both ends count, so "1503-1503" is 1 day. The year 1600 matters because its first day has
  // number 0, the value that DagNummer also gives for an invalid date; the period must still come
  // out at 366.
  struct { const char* periode; const char* jaar; int32_t dagen; } gevallen[] = {
      {"0101-3112", "2021", 365}, {"0101-3112", "2020", 366}, {"0101-2802", "2021", 59},
      {"0101-2902", "2021", 0},   // the end does not exist
      {"2902-3112", "2021", 0},   // nor the start: never some 150,000 days
      {"0107-3006", "2021", 0},   // the end before the start
      {"1503-1503", "2021", 1},   {"01013112", "2021", 365},  {"0101-3112", "21", 0},
      {"0101-31", "2021", 0},     {"0101-3112", "20a1", 0},   {"0101-3112", "1600", 366}};
  for (auto& g : gevallen) EXPECT_EQ(DagenInPeriode(g.periode, g.jaar), g.dagen) << g.periode << " " << g.jaar;
  EXPECT_EQ(DagenInJaar("2021"), 365);
  EXPECT_EQ(DagenInJaar("2024"), 366);
  // A year that is not four digits long falls back to 360 days.
  EXPECT_EQ(DagenInJaar("21"), 360);
  EXPECT_EQ(DagenInJaar(""), 360);
}

TEST_F(DatumTest, CorrigeerSchrikkeldag) {
  std::string p;
  // Outside a leap year 29 February becomes 28 February at either end or at both. The result tells
  // whether anything was changed.
  EXPECT_TRUE(CorrigeerSchrikkeldag("2902-2902", 2022, p));
  EXPECT_EQ(p, "2802-2802");
  EXPECT_TRUE(CorrigeerSchrikkeldag("0101-2902", 2021, p));
  EXPECT_EQ(p, "0101-2802");
  // The corrected period can be counted again: 31 + 28 = 59 days, where the uncorrected one gives
  // 0.
  EXPECT_EQ(DagenInPeriode(p, "2021"), 59);
  EXPECT_TRUE(CorrigeerSchrikkeldag("2902-3112", 2021, p));
  EXPECT_EQ(p, "2802-3112");
  EXPECT_FALSE(CorrigeerSchrikkeldag("0101-2902", 2024, p));
  EXPECT_FALSE(CorrigeerSchrikkeldag("0101-3112", 2021, p));
}

TEST_F(DatumTest, OverlapPeriode) {
  // The overlap runs from the later begin to the earlier end: 1 January to 30 June and 1 May to 31
  // December share "0105-3006". The ends are inclusive, so periods that touch on 31 March share
  // that one day.
  struct { const char* a; const char* b; bool overlap; const char* uit; } gevallen[] = {
      {"0101-3006", "0105-3112", true, "0105-3006"}, {"0105-3112", "0101-3006", true, "0105-3006"},
      {"0101-3103", "0104-3112", false, ""},         {"0101-3103", "3103-3112", true, "3103-3103"},
      {"1502-1503", "0101-3112", true, "1502-1503"}, {"0101-3112", "0101-311", false, ""},
      {"", "0101-3112", false, ""}};
  for (auto& g : gevallen) {
    // Filled beforehand to show that a failed comparison clears the output.
    std::string uit = "oud";
    EXPECT_EQ(OverlapPeriode(g.a, g.b, uit), g.overlap) << g.a << " " << g.b;
    EXPECT_EQ(uit, g.uit) << g.a << " " << g.b;
  }
}

TEST_F(DatumTest, PeriodTexts) {
  EXPECT_EQ(PeriodeBegin("0101-3006", "2021"), "01012021");
  EXPECT_EQ(PeriodeEinde("0101-3006", "2021"), "30062021");
  EXPECT_EQ(PeriodeBegin("0101-300", "2021"), "");
  EXPECT_EQ(PeriodeEinde("", "2021"), "");
  EXPECT_EQ(PeriodeTekst("0101-3006"), "01-01 t/m 30-06");
  // Text that is not a period is passed on as it is, up to 70 characters.
  EXPECT_EQ(PeriodeTekst("hele jaren"), "hele jaren");
  EXPECT_EQ(PeriodeTekst("0101"), "0101");
  EXPECT_EQ(PeriodeTekst(std::string(80, 'x')), std::string(70, 'x'));
}

TEST_F(DatumTest, WritingDates) {
  EXPECT_EQ(DatumMetTeken("05032021", '/'), "05/03/2021");
  EXPECT_EQ(DatumMetTeken("050321", '-'), "05-03-21");
  EXPECT_EQ(DatumMetTeken("", '/'), "");
  EXPECT_EQ(DatumMetScheiding("05032021", " - "), "05 - 03 - 2021");
  EXPECT_EQ(DatumMetScheiding("050321", "."), "05.03.21");
  EXPECT_EQ(DatumMetScheiding("", "."), "");
  // Written in full, the years 80 to 99 fall in the last century and 79 in this one, a different
  // boundary from both DagNummer and PeilJaar. The day loses its leading zero.
  struct { const char* datum; const char* voluit; } gevallen[] = {
      {"05032021", "5 maart 2021"}, {"050385", "5 maart 1985"},  {"050379", "5 maart 2079"},
      {"050380", "5 maart 1980"},   {"30092021", "30 september 2021"}, {"31122000", "31 december 2000"},
      // not a valid date: empty, never a crash
      {"05142021", ""},             {"31022021", ""},  {"", ""},  {"0503202", ""},  {"05-32021", ""}};
  for (auto& g : gevallen) EXPECT_EQ(DatumVoluit(g.datum), g.voluit) << g.datum;
}

TEST_F(DatumTest, MonthNumbersAndNames) {
  // The number is read from the third and fourth character without a check on 12, so "0113" gives
  // 13. Names exist up to index 13, which is januari again; higher numbers give an empty name.
  struct { const char* tekst; int32_t nummer; const char* naam; } gevallen[] = {
      {"05032021", 3, "maart"},  {"0112", 12, "december"}, {"0113", 13, "januari"},
      {"0100", 0, ""},           {"0114", 14, ""},         {"0199", 99, ""},
      {"01ab2021", 0, ""},       {"01-1", 0, ""},          {"01", 0, ""},  {"015", 5, "mei"}};
  for (auto& g : gevallen) {
    EXPECT_EQ(MaandNummer(g.tekst), g.nummer) << g.tekst;
    EXPECT_EQ(MaandNaam(g.tekst), g.naam) << g.tekst;
  }
  // Fourteen entries: an empty one at 0, the twelve months, and januari once more at 13. A month
  // number is thus used as index without subtracting 1.
  EXPECT_EQ(MaandNamen.size(), 14u);
  EXPECT_EQ(DagenInMaand[2], 28);
}

TEST_F(DatumTest, TodayComesFromTheClock) {
  // A single-digit day, month, hour and minute show the leading zeros; the 30 seconds are left out
  // of NuTijd.
  platform::KlokTest::Zet(EncodeDate(2022, 1, 7) + EncodeTime(8, 5, 30, 0));
  EXPECT_EQ(Vandaag(), "07012022");
  EXPECT_EQ(VandaagKort(), "070122");
  EXPECT_EQ(NuTijd(), "0805");
}

TEST_F(DatumTest, DateTimeTexts) {
  double w = EncodeDate(2021, 3, 5) + EncodeTime(12, 30, 0, 0);
  EXPECT_EQ(DatumTijdTekst("dd-mm-yyyy hh:nn", w), "05-03-2021 12:30");
  // Values close to zero and negative ones count as no date and give an empty text.
  EXPECT_EQ(DatumTijdTekst("ddmmyyyy", 0.09), "");
  EXPECT_EQ(DatumTijdTekst("ddmmyyyy", -3), "");
  EXPECT_EQ(DatumNaarStr(w), "05032021");
  EXPECT_EQ(DatumNaarStr(0), "");
  EXPECT_EQ(DatumNaarStr(1), "31121899");
}

TEST_F(DatumTest, StrNaarDatumTijd) {
  EXPECT_EQ(StrNaarDatumTijd("150325", ""), EncodeDate(2025, 3, 15));
  EXPECT_EQ(StrNaarDatumTijd("150326", ""), EncodeDate(1926, 3, 15));
  EXPECT_EQ(StrNaarDatumTijd("15-03-2021", ""), EncodeDate(2021, 3, 15));
  // The time may have 4, 6 or 9 digits: hours and minutes, then seconds, then milliseconds.
  // Separators in date and time are skipped.
  EXPECT_EQ(StrNaarDatumTijd("15032021", "1230"), EncodeDate(2021, 3, 15) + EncodeTime(12, 30, 0, 0));
  EXPECT_EQ(StrNaarDatumTijd("15032021", "12:30:15"), EncodeDate(2021, 3, 15) + EncodeTime(12, 30, 15, 0));
  EXPECT_EQ(StrNaarDatumTijd("15032021", "123015250"), EncodeDate(2021, 3, 15) + EncodeTime(12, 30, 15, 250));
  // Before 30 December 1899 the time is subtracted, so it still counts forward in that day.
  EXPECT_EQ(StrNaarDatumTijd("01011899", "0600"), EncodeDate(1899, 1, 1) - 0.25);
  // An empty date gives 0, whatever the time.
  EXPECT_EQ(StrNaarDatumTijd("", ""), 0);
  EXPECT_EQ(StrNaarDatumTijd("--", "1230"), 0);

  auto fout = [](const char* datum, const char* tijd) {
    // EConvertError is caught ahead of the general exception, so a value that cannot be converted
    // and a text of the wrong length give different answers.
    try {
      StrNaarDatumTijd(datum, tijd);
    } catch (const platform::EConvertError&) {
      return std::string("conversie");
    } catch (const platform::Exception& e) {
      return std::string(e.what());
    }
    return std::string("geen");
  };
  EXPECT_EQ(fout("1503202", ""), "ongeldige datum");
  EXPECT_EQ(fout("0101", ""), "ongeldige datum");
  EXPECT_EQ(fout("15032021", "123"), "ongeldige tijd");
  EXPECT_EQ(fout("15032021", "1230151"), "ongeldige tijd");
  EXPECT_EQ(fout("31022021", ""), "conversie");
  // The length is right but hour 25 does not exist, so the failure comes from the conversion.
  EXPECT_EQ(fout("15032021", "2500"), "conversie");
  EXPECT_EQ(fout("01010000", ""), "conversie");
}

TEST(DatumZonderPeiljaar, SixDigitYearsBeforeTheReferenceYearIsSet) {
  // Until the return-year rules set it, PeilJaar is 0 and every yy is 19yy.
  int32_t oud = PeilJaar;
  // Uses a plain TEST, because the fixture would set the reference year first. The checks below
  // are EXPECTs, which carry on after a failure, so the old value is put back.
  PeilJaar = 0;
  EXPECT_EQ(StrNaarDatumTijd("150321", ""), EncodeDate(1921, 3, 15));
  EXPECT_EQ(StrNaarDatumTijd("150300", ""), EncodeDate(1900, 3, 15));
  PeilJaar = oud;
}
