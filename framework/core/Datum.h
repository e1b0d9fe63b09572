// Dates and periods as the system stores them: digit texts "ddmmyyyy" and
// "ddmmyy", periods "ddmm-ddmm" within one year, and day numbers counted from
// 1 January 1600 (day 0). Each routine that meets a two-digit year expands it
// by its own rule, noted at the routine.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/DatumTijd.h"

using platform::TDateTime;

// Month names; index 0 is empty and 13 is "januari" again.
inline constexpr std::array<std::string_view, 14> MaandNamen = {
    "",     "januari", "februari", "maart",     "april",   "mei",      "juni",
    "juli", "augustus", "september", "oktober", "november", "december", "januari"};

// Days per month, index 0 unused, February 28.
inline constexpr std::array<int32_t, 13> DagenInMaand = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Reference year of the two-digit rule of StrNaarDatumTijd; set once at start
// by the return-year rules, 0 until then.
extern int32_t PeilJaar;

// ---- Validation and day numbers ----------------------------------------------

bool IsSchrikkeljaar(int32_t jaar);
// A 6- or 8-character date of digits only that exists; a 6-character year
// counts as 20yy for the leap-year test, and an 8-character century may not be 0.
bool IsGeldigeDatum(const std::string& tekst);
// Day number of a valid date (00-19: 20yy, 20-99: 19yy); 0 for any other text.
int32_t DagNummer(const std::string& tekst);
// "ddmmyyyy" of a day number; right from 1 January 1980 on, and every number
// up to 138791 (31 December 1979) gives "00001980".
std::string DagnummerNaarDatum(int32_t n);
// The last two digits of n + 100, and the last four of n + 10000.
std::string TweeCijfers(int32_t n);
std::string VierCijferTekst(int32_t n);
bool IsEenJanuari(const std::string& tekst);
// "0000" + the year for a 1 January date when `nullen` is set; else the date.
std::string EenJanuariAlsNullen(const std::string& datum, bool nullen);

// ---- Comparing and shifting -------------------------------------------------

// "ddmm" -> "mmdd", "ddmmyy" -> "yymmdd", "ddmmyyyy" -> "yyyymmdd"; any other
// text as it is, cut to 8 characters. Years are not expanded.
std::string DatumSorteerbaar(const std::string& tekst);
bool DatumVoor(const std::string& a, const std::string& b);
// The date n days later as "ddmmyyyy", two-digit years as StrNaarDatumTijd.
// Passes on the errors of StrNaarDatumTijd. An empty date counts as day 0 of
// the platform's count, so VolgendeDag("") is "31121899".
std::string DatumPlusDagen(int32_t n, const std::string& datum);
std::string DatumMinDagen(int32_t n, const std::string& datum);
std::string VolgendeDag(const std::string& datum);
std::string VorigeDag(const std::string& datum);
// The same day one year later (29 February -> 28 February); with `werkdag` a
// Saturday or Sunday goes back to the Friday before. 0 stays 0; past year
// 9999 the value + 365.
TDateTime PlusEenJaar(bool werkdag, TDateTime waarde);
// Empty for an empty date; passes on the errors of StrNaarDatumTijd.
std::string DatumPlusEenJaar(const std::string& datum, bool werkdag);

// ---- Periods -----------------------------------------------------------------

// Day in the 360-day year of a "ddmm": min(dd, 30) + (mm - 1) * 30.
int32_t Dag360(const std::string& tekst);
// Days from start to end of a period in the 4-character year, both counted;
// 0 when either date does not exist or the end lies before the start.
int32_t DagenInPeriode(const std::string& periode, const std::string& jaar);
// 365 or 366 for a 4-character year text, 360 for any other.
int32_t DagenInJaar(const std::string& jaar);
// Outside a leap year a start or end of 29 February becomes the 28th; true
// when that changed the period (then `gecorrigeerd` holds it).
bool CorrigeerSchrikkeldag(const std::string& periode, int32_t jaar, std::string& gecorrigeerd);
// The common part of two 9-character periods; false (and an empty overlap)
// when they have none or either is not 9 characters.
bool OverlapPeriode(const std::string& periode1, const std::string& periode2, std::string& overlap);
// Start or end "ddmm" of a 9-character period followed by the year text; else empty.
std::string PeriodeBegin(const std::string& periode, const std::string& jaar);
std::string PeriodeEinde(const std::string& periode, const std::string& jaar);
// "dd-mm t/m dd-mm" for a 9-character period; any other text as it is.
std::string PeriodeTekst(const std::string& periode);

// ---- Writing dates -----------------------------------------------------------

// dd, teken, mm, teken, then yy (6 characters) or yyyy; empty for an empty date.
std::string DatumMetTeken(const std::string& datum, char teken);
std::string DatumMetScheiding(const std::string& datum, const std::string& scheiding);
// "5 maart 2021"; two-digit years 00-79: 20yy, 80-99: 19yy. Empty for a date
// that is not valid.
std::string DatumVoluit(const std::string& datum);
// The number in characters 3 and 4; 0 when they are not digits.
int32_t MaandNummer(const std::string& tekst);
// MaandNamen of MaandNummer; empty outside 0..13.
std::string MaandNaam(const std::string& tekst);
// Today and now by the platform's clock.
std::string Vandaag();
std::string VandaagKort();
std::string NuTijd();
// The value by a platform format text; empty below 0.1.
std::string DatumTijdTekst(const std::string& format, TDateTime waarde);
// Empty for 0; else "ddmmyyyy".
std::string DatumNaarStr(TDateTime waarde);

// ---- Parsing -----------------------------------------------------------------

// The digits of a date ("ddmmyy" or "ddmmyyyy"; two-digit years 20yy up to
// PeilJaar + 4, else 19yy) and of a time ("hhnn", "hhnnss" or "hhnnsszzz") as a
// platform value. An empty date gives 0. Raises platform::Exception "ongeldige
// datum" or "ongeldige tijd" for other lengths, and platform::EConvertError
// for a date or time that does not exist.
TDateTime StrNaarDatumTijd(const std::string& datum, const std::string& tijd);
