/*
 * Checks, compares, shifts, formats and parses dates kept as digit texts, with the day first. Two
 * separate counts are in use: DagNummer and DagnummerNaarDatum do their own integer arithmetic,
 * while the shifting and formatting routines go through StrNaarDatumTijd and the platform's
 * TDateTime. Values of the two counts must not be mixed. The century of a two-digit year depends
 * on the routine, and StrNaarDatumTijd also reads the global PeilJaar, which has to be set before
 * such dates are parsed.
 */
#include "framework/core/Datum.h"

#include <algorithm>
#include <cmath>

#include "framework/core/StrTypes.h"
#include "platform/core/Exceptions.h"

int32_t PeilJaar = 0;

namespace {

// Up to n characters from the 1-based position p, as far as the text goes.
std::string Deel(const std::string& s, size_t p, size_t n) {
  // Keeps p - 1 from wrapping at 0 and substr from throwing beyond the end.
  if (p < 1 || p > s.size()) return {};
  return s.substr(p - 1, n);
}

bool AlleenCijferTekens(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The value of a text of digits only; -1 for anything else.
int32_t Cijferwaarde(const std::string& s) {
  // Nine digits is the longest length that always fits: 999999999 is below the 32-bit limit.
  if (!AlleenCijferTekens(s) || s.size() > 9) return -1;
  int32_t w = 0;
  for (char c : s) w = w * 10 + (c - '0');
  return w;
}

std::string Laatste(const std::string& s, size_t n) { return s.size() <= n ? s : s.substr(s.size() - n); }

// Year of a valid 6- or 8-character date by the rule of DagNummer.
int32_t DagNummerJaar(const std::string& tekst) {
  // Expects a text that IsGeldigeDatum has accepted. In the short form 19 becomes 2019 and 20
  // becomes 1920.
  if (tekst.size() == 8) return Cijferwaarde(tekst.substr(4, 4));
  int32_t yy = Cijferwaarde(tekst.substr(4, 2));
  return yy <= 19 ? 2000 + yy : 1900 + yy;
}

}  // namespace

// ---- Validation and day numbers ----------------------------------------------

bool IsSchrikkeljaar(int32_t jaar) { return (jaar % 4 == 0 && jaar % 100 != 0) || jaar % 400 == 0; }

bool IsGeldigeDatum(const std::string& tekst) {
  if ((tekst.size() != 6 && tekst.size() != 8) || !AlleenCijferTekens(tekst)) return false;
  int32_t dag = Cijferwaarde(tekst.substr(0, 2));
  int32_t maand = Cijferwaarde(tekst.substr(2, 2));
  int32_t jaar;
  if (tekst.size() == 8) {
    int32_t eeuw = Cijferwaarde(tekst.substr(4, 2));
    if (eeuw == 0) return false;
    jaar = eeuw * 100 + Cijferwaarde(tekst.substr(6, 2));
  } else {
    // The century matters only for the leap-year test. 19yy and 20yy differ there only for 00,
    // which DagNummer also reads as 2000, so both routines agree on 29 February.
    jaar = 2000 + Cijferwaarde(tekst.substr(4, 2));
  }
  if (dag < 1 || dag > 31 || maand < 1 || maand > 12) return false;
  if (dag == 31 && (maand == 4 || maand == 6 || maand == 9 || maand == 11)) return false;
  if (maand == 2 && dag > (IsSchrikkeljaar(jaar) ? 29 : 28)) return false;
  return true;
}

// The result 0 is ambiguous: it stands for an invalid text and for 1 January 1600 itself, so
// callers that need the difference must ask IsGeldigeDatum.
int32_t DagNummer(const std::string& tekst) {
  if (!IsGeldigeDatum(tekst)) return 0;
  int32_t d = Cijferwaarde(tekst.substr(0, 2));
  int32_t m = Cijferwaarde(tekst.substr(2, 2));
  int32_t y = DagNummerJaar(tekst);
  // The formula below counts years from March, which would put these two months in 1599, before
  // its starting point.
  if (y == 1600 && m == 1) return d - 1;
  if (y == 1600 && m == 2) return d + 30;
  // January and February become months 10 and 11 of the previous year, so the leap day falls at
  // the end of the counted year.
  if (m < 3) {
    y -= 1;
    m += 9;
  } else {
    m -= 3;
  }
  int32_t c = (y - 1600) / 100;
  int32_t r = (y - 1600) % 100;
  // For 1 January 1980, y is 1979 and m is 10, so c is 3 and r is 79: 109572 + 28854 + 306 + 1 +
  // 59 = 138792. The divisions must stay integer and in this order, since the dropped fractions
  // place the leap days.
  return (146097 * c) / 4 + (1461 * r) / 4 + (153 * m + 2) / 5 + d + 59;
}

std::string DagnummerNaarDatum(int32_t n) {
  // b is the 1-based day counted from 1 January 1980: 138792 gives 1. Widening before the
  // subtraction prevents overflow for very negative numbers.
  int64_t b = std::max<int64_t>(0, static_cast<int64_t>(n) - 138791);
  int32_t jaar = 1980;
  // A year is taken off only when b exceeds its length, so day 366 of 1980 stays 31 December and
  // day 367 becomes 1 January 1981.
  while ((IsSchrikkeljaar(jaar) ? 366 : 365) < b) {
    b -= IsSchrikkeljaar(jaar) ? 366 : 365;
    ++jaar;
  }
  // Starts at the unused month 0 with 0 days: b = 0 stops there and yields "00001980", while any b
  // from 1 passes on to January.
  int32_t maand = 0;
  while (maand < 12) {
    int64_t dagen = (maand == 2 && IsSchrikkeljaar(jaar)) ? 29 : DagenInMaand[static_cast<size_t>(maand)];
    if (dagen >= b) break;
    b -= dagen;
    ++maand;
  }
  return TweeCijfers(static_cast<int32_t>(b)) + TweeCijfers(maand) + VierCijferTekst(jaar);
}

// Adding 100 supplies the leading zero: 5 becomes 105 and then "05". Higher digits are lost, so
// 123 gives "23".
std::string TweeCijfers(int32_t n) { return Laatste(IntNaarStr(static_cast<int64_t>(n) + 100), 2); }

std::string VierCijferTekst(int32_t n) { return Laatste(IntNaarStr(static_cast<int64_t>(n) + 10000), 4); }

bool IsEenJanuari(const std::string& tekst) { return tekst.size() == 8 && tekst.compare(0, 4, "0101") == 0; }

// A six-character 1 January is left alone, because IsEenJanuari accepts only eight characters.
std::string EenJanuariAlsNullen(const std::string& datum, bool nullen) {
  if (nullen && IsEenJanuari(datum)) return "0000" + datum.substr(4);
  return datum;
}

// ---- Comparing and shifting -------------------------------------------------

std::string DatumSorteerbaar(const std::string& tekst) {
  switch (tekst.size()) {
    case 4: return tekst.substr(2, 2) + tekst.substr(0, 2);
    case 6: return tekst.substr(4, 2) + tekst.substr(2, 2) + tekst.substr(0, 2);
    case 8: return tekst.substr(4, 4) + tekst.substr(2, 2) + tekst.substr(0, 2);
    default: return tekst.substr(0, 8);
  }
}

// A plain text comparison, so both dates need the same length. In the six-character form 1999
// sorts after 2000, as "99" is greater than "00".
bool DatumVoor(const std::string& a, const std::string& b) { return DatumSorteerbaar(a) < DatumSorteerbaar(b); }

// The sum is rounded to a whole day before formatting. A result on day 0 or earlier comes out
// empty, because DatumNaarStr and DatumTijdTekst write nothing for it.
std::string DatumPlusDagen(int32_t n, const std::string& datum) {
  return DatumNaarStr(std::nearbyint(StrNaarDatumTijd(datum, "") + n));
}

std::string DatumMinDagen(int32_t n, const std::string& datum) { return DatumPlusDagen(-n, datum); }
std::string VolgendeDag(const std::string& datum) { return DatumPlusDagen(1, datum); }
std::string VorigeDag(const std::string& datum) { return DatumPlusDagen(-1, datum); }

TDateTime PlusEenJaar(bool werkdag, TDateTime waarde) {
  if (std::fabs(waarde) < 0.00000001) return 0;
  int jaar, maand, dag;
  platform::DecodeDate(waarde, jaar, maand, dag);
  // The year after a leap year is never one itself, so 29 February cannot exist there and
  // TryEncodeDate would fail.
  if (maand == 2 && dag == 29) dag = 28;
  TDateTime r = 0;
  if (!platform::TryEncodeDate(jaar + 1, maand, dag, r)) return waarde + 365;
  if (werkdag) {
    // Day 1 is Sunday and 7 is Saturday. The step back may cross into the previous month or year.
    int wd = platform::DayOfWeek(r);
    if (wd == 1) r -= 2;       // Sunday
    else if (wd == 7) r -= 1;  // Saturday
  }
  return r;
}

std::string DatumPlusEenJaar(const std::string& datum, bool werkdag) {
  if (datum.empty()) return {};
  return DatumNaarStr(PlusEenJaar(werkdag, StrNaarDatumTijd(datum, "")));
}

// ---- Periods -----------------------------------------------------------------

int32_t Dag360(const std::string& tekst) {
  // These defaults make a text of another length come out as 0: 0 + (1 - 1) * 30.
  int32_t dd = 0, mm = 1;
  if (tekst.size() == 4) {
    int32_t d = Cijferwaarde(tekst.substr(0, 2));
    int32_t m = Cijferwaarde(tekst.substr(2, 2));
    if (d >= 0) dd = d;
    if (m >= 0) mm = m;
  }
  // "3112" gives 30 + 330 = 360 and "1503" gives 15 + 60 = 75.
  return std::min<int32_t>(dd, 30) + (mm - 1) * 30;
}

int32_t DagenInPeriode(const std::string& periode, const std::string& jaar) {
  // Separators are dropped, so the period may be written with or without a dash.
  std::string c = AlleenCijfers(periode);
  if (c.size() != 8 || jaar.size() != 4) return 0;
  std::string begin = c.substr(0, 4) + jaar;
  std::string einde = c.substr(4, 4) + jaar;
  // Day number 0 also stands for an invalid date, so test validity itself.
  if (!IsGeldigeDatum(begin) || !IsGeldigeDatum(einde)) return 0;
  // The + 1 counts the first day too: "0101-3103" in 2021 gives 31 + 28 + 31 = 90.
  return std::max<int32_t>(0, DagNummer(einde) - DagNummer(begin) + 1);
}

int32_t DagenInJaar(const std::string& jaar) {
  if (jaar.size() != 4) return 360;
  // The leap day follows from the day numbers. Four characters that form no valid year give 0, not
  // 360.
  return DagenInPeriode("0101-3112", jaar);
}

bool CorrigeerSchrikkeldag(const std::string& periode, int32_t jaar, std::string& gecorrigeerd) {
  gecorrigeerd = periode;
  if (IsSchrikkeljaar(jaar)) return false;
  bool gewijzigd = false;
  // Start and end are corrected independently, so "2902-2902" becomes "2802-2802".
  if (gecorrigeerd.compare(0, 4, "2902") == 0) {
    gecorrigeerd.replace(0, 4, "2802");
    gewijzigd = true;
  }
  // The length test comes first because compare throws when its start position lies beyond the
  // text.
  if (gecorrigeerd.size() >= 9 && gecorrigeerd.compare(5, 4, "2902") == 0) {
    gecorrigeerd.replace(5, 4, "2802");
    gewijzigd = true;
  }
  return gewijzigd;
}

// Both ends are turned to month-day order so that text order equals calendar order; the latest
// start and the earliest end then bound the overlap. "0101-3006" and "0104-3112" give "0401" and
// "0630", written back as "0104-3006".
bool OverlapPeriode(const std::string& periode1, const std::string& periode2, std::string& overlap) {
  overlap.clear();
  if (periode1.size() != 9 || periode2.size() != 9) return false;
  auto mmdd = [](const std::string& p, size_t i) { return p.substr(i + 2, 2) + p.substr(i, 2); };
  std::string s = std::max(mmdd(periode1, 0), mmdd(periode2, 0));
  std::string e = std::min(mmdd(periode1, 5), mmdd(periode2, 5));
  // Equal values pass, so periods that share a single day overlap on that day.
  if (s > e) return false;
  overlap = s.substr(2, 2) + s.substr(0, 2) + "-" + e.substr(2, 2) + e.substr(0, 2);
  return true;
}

std::string PeriodeBegin(const std::string& periode, const std::string& jaar) {
  if (periode.size() != 9) return {};
  return (periode.substr(0, 4) + jaar).substr(0, 70);
}

std::string PeriodeEinde(const std::string& periode, const std::string& jaar) {
  if (periode.size() != 9) return {};
  return (periode.substr(5, 4) + jaar).substr(0, 70);
}

std::string PeriodeTekst(const std::string& periode) {
  if (periode.size() != 9) return periode.substr(0, 70);
  return periode.substr(0, 2) + "-" + periode.substr(2, 2) + " t/m " + periode.substr(5, 2) + "-" +
         periode.substr(7, 2);
}

// ---- Writing dates -----------------------------------------------------------

std::string DatumMetTeken(const std::string& datum, char teken) {
  if (datum.empty()) return {};
  // Six characters have a two-digit year; other lengths give whatever stands from position 5, up
  // to four characters.
  std::string jaar = datum.size() == 6 ? Deel(datum, 5, 2) : Deel(datum, 5, 4);
  return Deel(datum, 1, 2) + teken + Deel(datum, 3, 2) + teken + jaar;
}

std::string DatumMetScheiding(const std::string& datum, const std::string& scheiding) {
  if (datum.empty()) return {};
  return Deel(datum, 1, 2) + scheiding + Deel(datum, 3, 2) + scheiding + Deel(datum, 5, 4);
}

std::string DatumVoluit(const std::string& datum) {
  if (!IsGeldigeDatum(datum)) return {};
  int32_t dag = Cijferwaarde(datum.substr(0, 2));
  int32_t maand = Cijferwaarde(datum.substr(2, 2));
  std::string jaar = datum.substr(4);
  // This limit differs from the one in DagNummer: a year "50" is written as 2050 here but counted
  // as 1950 there.
  if (jaar.size() == 2) jaar = (Cijferwaarde(jaar) <= 79 ? "20" : "19") + jaar;
  std::string s = IntNaarStr(dag) + " " + std::string(MaandNamen[static_cast<size_t>(maand)]) + " " + jaar;
  return s.substr(0, 25);
}

// Cijferwaarde gives -1 for a missing or non-numeric month; the max turns that into 0, for which
// MaandNaam gives an empty text.
int32_t MaandNummer(const std::string& tekst) { return std::max<int32_t>(0, Cijferwaarde(Deel(tekst, 3, 2))); }

std::string MaandNaam(const std::string& tekst) {
  int32_t m = MaandNummer(tekst);
  // Two digits can reach 99, so the index is checked against the table of 14 names.
  if (m < 0 || m >= static_cast<int32_t>(MaandNamen.size())) return {};
  return std::string(MaandNamen[static_cast<size_t>(m)]);
}

std::string Vandaag() { return platform::FormatDateTime("ddmmyyyy", platform::Date()); }
std::string VandaagKort() { return platform::FormatDateTime("ddmmyy", platform::Date()); }
std::string NuTijd() { return platform::FormatDateTime("hhnn", platform::Now()); }

std::string DatumTijdTekst(const std::string& format, TDateTime waarde) {
  // Negative values are caught too, so dates before the platform's day 0 give no text.
  if (waarde < 0.1) return {};
  return platform::FormatDateTime(format, waarde);
}

std::string DatumNaarStr(TDateTime waarde) {
  if (std::fabs(waarde) < 0.00000001) return {};
  return DatumTijdTekst("ddmmyyyy", waarde);
}

// ---- Parsing -----------------------------------------------------------------

TDateTime StrNaarDatumTijd(const std::string& datum, const std::string& tijd) {
  std::string d = AlleenCijfers(datum);
  std::string t = AlleenCijfers(tijd);
  if (d.empty()) return 0;
  int32_t jaar;
  if (d.size() == 6) {
    jaar = 2000 + Cijferwaarde(d.substr(4, 2));
    // With PeilJaar 2020 the limit is 2024: "24" stays 2024 and "25" becomes 1925. While PeilJaar
    // is still 0, every two-digit year falls in 19yy.
    if (jaar > PeilJaar + 4) jaar -= 100;
  } else if (d.size() == 8) {
    jaar = Cijferwaarde(d.substr(4, 4));
  } else {
    throw platform::Exception("ongeldige datum");
  }
  // Encoded before the time is looked at, so a date error is raised ahead of a time error.
  TDateTime r = platform::EncodeDate(jaar, Cijferwaarde(d.substr(2, 2)), Cijferwaarde(d.substr(0, 2)));
  if (t.empty()) return r;
  if (t.size() != 4 && t.size() != 6 && t.size() != 9) throw platform::Exception("ongeldige tijd");
  int32_t uur = Cijferwaarde(t.substr(0, 2));
  int32_t minuut = Cijferwaarde(t.substr(2, 2));
  int32_t seconde = t.size() >= 6 ? Cijferwaarde(t.substr(4, 2)) : 0;
  int32_t ms = t.size() == 9 ? Cijferwaarde(t.substr(6, 3)) : 0;
  TDateTime tv = platform::EncodeTime(uur, minuut, seconde, ms);
  // In a negative TDateTime the fraction still counts forward in the day, so the time is
  // subtracted: day -1 at 06:00 is -1.25.
  return r < 0 ? r - tv : r + tv;
}
