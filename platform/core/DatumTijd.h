// The platform's date-time values (days since 30 December 1899, the time as the
// fraction), their encoding, decoding and format texts, and the one clock the
// system reads "now" from; tests set that clock through KlokTest.
#pragma once
#include <string>

namespace platform {

// Days since 30 December 1899; the fraction is the time of day. A negative
// value counts back from that day, its fraction still adding the time.
using TDateTime = double;

bool IsLeapYear(int jaar);
int DaysInMonth(int jaar, int maand);

// Encodes year 1..9999, month and day; raises EConvertError for an impossible date.
TDateTime EncodeDate(int jaar, int maand, int dag);
// False for an impossible date, leaving `waarde` as it was.
bool TryEncodeDate(int jaar, int maand, int dag, TDateTime& waarde);
// Encodes a time of day (hours 0..23, minutes and seconds 0..59, milliseconds
// 0..999); raises EConvertError otherwise.
TDateTime EncodeTime(int uur, int minuut, int seconde, int milliseconde);
bool TryEncodeTime(int uur, int minuut, int seconde, int milliseconde, TDateTime& waarde);

// The value is first taken to the nearest millisecond. Before 1 January of year
// 1 the date decodes as 0, 0, 0.
void DecodeDate(TDateTime waarde, int& jaar, int& maand, int& dag);
void DecodeTime(TDateTime waarde, int& uur, int& minuut, int& seconde, int& milliseconde);
// 1 = Sunday .. 7 = Saturday.
int DayOfWeek(TDateTime waarde);

// Writes the value by a format text, letters in either case: d dd (day),
// ddd dddd (Dutch day name, short and long), m mm (month; minutes right after
// an hour), mmm mmmm (Dutch month name), yy yyyy, h hh, n nn, s ss, z zzz;
// "/" is the date separator "-", ":" the time separator; text in single or
// double quotes is copied, every other character as it is.
std::string FormatDateTime(const std::string& format, TDateTime waarde);

// The current moment and today's date (whole days) by the system clock, or by
// the time that KlokTest set.
TDateTime Now();
TDateTime Date();

namespace KlokTest {
// From now on Now() answers this moment, until Herstel.
void Zet(TDateTime moment);
void Herstel();
bool Actief();
}  // namespace KlokTest

}  // namespace platform
