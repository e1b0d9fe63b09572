/*
 * Converts between calendar dates, clock times and a TDateTime, a count of days from 30 December
 * 1899 with the time as its fraction. Decoding and the weekday both start from Ontleed, which
 * splits a value into a day number and milliseconds; FormatDateTime builds its text from those
 * parts. Now reads the local clock unless KlokTest has set a fixed moment, which Date then follows
 * too, until Herstel is called.
 */
#include "platform/core/DatumTijd.h"

#include <time.h>

#include <chrono>
#include <cmath>
#include <cstdint>

#include "platform/core/Exceptions.h"

namespace platform {

namespace {

constexpr int64_t MsPerDag = 86400000;
// Day count of 30 December 1899 when 1 January of year 1 is day 1.
constexpr int64_t DagDelta = 693594;

const char* const KorteMaanden[12] = {"jan", "feb", "mrt", "apr", "mei", "jun",
                                      "jul", "aug", "sep", "okt", "nov", "dec"};
const char* const LangeMaanden[12] = {"januari", "februari", "maart",     "april",   "mei",      "juni",
                                      "juli",    "augustus", "september", "oktober", "november", "december"};
const char* const KorteDagen[7] = {"zo", "ma", "di", "wo", "do", "vr", "za"};
const char* const LangeDagen[7] = {"zondag",    "maandag", "dinsdag", "woensdag",
                                   "donderdag", "vrijdag", "zaterdag"};

struct Moment {
  int64_t dag;  // 1 = 1 January of year 1
  int64_t ms;   // milliseconds into that day
};

// Rounds to whole milliseconds before splitting, so a value just short of midnight can move to the
// next day. The day is cut towards zero and the fraction counts forward even for negative values:
// -1.25 is 29 December 1899 at 06:00.
Moment Ontleed(TDateTime waarde) {
  int64_t totaal = std::llround(waarde * static_cast<double>(MsPerDag));
  return {DagDelta + totaal / MsPerDag, (totaal < 0 ? -totaal : totaal) % MsPerDag};
}

// klokMoment counts only while klokGezet is true.
bool klokGezet = false;
TDateTime klokMoment = 0;

std::string Getal(int64_t n, int breedte) {
  std::string s = std::to_string(n);
  while (static_cast<int>(s.size()) < breedte) s.insert(s.begin(), '0');
  return s;
}

char Hoofd(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

}  // namespace

bool IsLeapYear(int jaar) { return (jaar % 4 == 0 && jaar % 100 != 0) || jaar % 400 == 0; }

int DaysInMonth(int jaar, int maand) {
  static const int dagen[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (maand < 1 || maand > 12) return 0;
  return (maand == 2 && IsLeapYear(jaar)) ? 29 : dagen[maand];
}

// On failure `waarde` is left untouched.
bool TryEncodeDate(int jaar, int maand, int dag, TDateTime& waarde) {
  if (jaar < 1 || jaar > 9999 || maand < 1 || maand > 12 || dag < 1 || dag > DaysInMonth(jaar, maand))
    return false;
  int64_t d = dag;
  for (int m = 1; m < maand; ++m) d += DaysInMonth(jaar, m);
  int64_t i = jaar - 1;
  // Days in the whole years before this one, with their leap days, plus the day within the year.
  // For 1 January 1900: 693135 + 474 - 18 + 4 + 1 - 693594 = 2.
  waarde = static_cast<TDateTime>(i * 365 + i / 4 - i / 100 + i / 400 + d - DagDelta);
  return true;
}

TDateTime EncodeDate(int jaar, int maand, int dag) {
  TDateTime w = 0;
  if (!TryEncodeDate(jaar, maand, dag, w)) throw EConvertError("Ongeldig argument voor datumcodering");
  return w;
}

bool TryEncodeTime(int uur, int minuut, int seconde, int milliseconde, TDateTime& waarde) {
  if (uur < 0 || uur > 23 || minuut < 0 || minuut > 59 || seconde < 0 || seconde > 59 || milliseconde < 0 ||
      milliseconde > 999)
    return false;
  int64_t ms = ((uur * 60LL + minuut) * 60 + seconde) * 1000 + milliseconde;
  waarde = static_cast<TDateTime>(ms) / static_cast<TDateTime>(MsPerDag);
  return true;
}

TDateTime EncodeTime(int uur, int minuut, int seconde, int milliseconde) {
  TDateTime w = 0;
  if (!TryEncodeTime(uur, minuut, seconde, milliseconde, w))
    throw EConvertError("Ongeldig argument voor tijdcodering");
  return w;
}

void DecodeDate(TDateTime waarde, int& jaar, int& maand, int& dag) {
  int64_t t = Ontleed(waarde).dag;
  // Days before 1 January of year 1 have no date here; all three parts become 0.
  if (t <= 0) {
    jaar = maand = dag = 0;
    return;
  }
  // Days since 1 March of year 0, then the civil date of that count.
  int64_t z = t - 1 + 306;
  // The Gregorian calendar repeats every 400 years, or 146097 days. Counting years from 1 March
  // puts the leap day at the end of a year, where it does not shift the months.
  int64_t era = z / 146097;
  int64_t doe = z - era * 146097;
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March as 0, and five months from there take 153 days. For 1 January 1900 doy
  // is 306, so mp is 10, the day 1 and the month 1; January and February belong to the next
  // calendar year, hence the extra 1 below.
  int64_t mp = (5 * doy + 2) / 153;
  dag = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  maand = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  jaar = static_cast<int>(yoe + era * 400 + (maand <= 2 ? 1 : 0));
}

void DecodeTime(TDateTime waarde, int& uur, int& minuut, int& seconde, int& milliseconde) {
  int64_t ms = Ontleed(waarde).ms;
  milliseconde = static_cast<int>(ms % 1000);
  seconde = static_cast<int>(ms / 1000 % 60);
  minuut = static_cast<int>(ms / 60000 % 60);
  uur = static_cast<int>(ms / 3600000);
}

// Sunday is 1 and Saturday 7. Day number 1 gives 2, a Monday; the correction keeps the result in
// range for negative day numbers.
int DayOfWeek(TDateTime waarde) {
  int64_t t = Ontleed(waarde).dag;
  int64_t r = t % 7;
  if (r < 0) r += 7;
  return static_cast<int>(r) + 1;
}

std::string FormatDateTime(const std::string& format, TDateTime waarde) {
  int jaar, maand, dag, uur, minuut, seconde, ms;
  DecodeDate(waarde, jaar, maand, dag);
  DecodeTime(waarde, uur, minuut, seconde, ms);
  int weekdag = DayOfWeek(waarde);
  std::string uit;
  char vorige = 0;
  size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    if (c == '\'' || c == '"') {
      // Quoted text is copied without its quotes; a missing closing quote takes the rest of the
      // format.
      size_t eind = format.find(c, i + 1);
      if (eind == std::string::npos) eind = format.size();
      uit.append(format, i + 1, eind - i - 1);
      i = eind + 1;
      continue;
    }
    char token = Hoofd(c);
    size_t n = 1;
    if (token >= 'A' && token <= 'Z') {
      while (i + n < format.size() && Hoofd(format[i + n]) == token) ++n;
      // An M run whose previous letter run was H means minutes. Separators leave `vorige` alone,
      // so in "hh:mm" the mm are minutes, while in "dd-mm-yyyy" they are the month.
      if (token == 'M' && vorige == 'H') token = 'N';
      vorige = token;
    }
    // DecodeDate can give month 0, which would index before the name tables; the month name is
    // then left out.
    bool naam = maand >= 1 && maand <= 12;
    switch (token) {
      case 'Y': uit += n <= 2 ? Getal(jaar % 100, 2) : Getal(jaar, 4); break;
      case 'M':
        if (n <= 2) uit += Getal(maand, static_cast<int>(n));
        else if (naam) uit += n == 3 ? KorteMaanden[maand - 1] : LangeMaanden[maand - 1];
        break;
      case 'D':
        if (n <= 2) uit += Getal(dag, static_cast<int>(n));
        else uit += n == 3 ? KorteDagen[weekdag - 1] : LangeDagen[weekdag - 1];
        break;
      case 'H': uit += Getal(uur, n >= 2 ? 2 : 1); break;
      case 'N': uit += Getal(minuut, n >= 2 ? 2 : 1); break;
      case 'S': uit += Getal(seconde, n >= 2 ? 2 : 1); break;
      case 'Z': uit += Getal(ms, n >= 2 ? 3 : 1); break;
      case '/': uit += '-'; break;
      case ':': uit += ':'; break;
      // Other characters are copied; a run of an unknown letter takes the case of its first one.
      default: uit.append(n, c); break;
    }
    i += n;
  }
  return uit;
}

TDateTime Now() {
  if (klokGezet) return klokMoment;
  auto nu = std::chrono::system_clock::now();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(nu.time_since_epoch()).count();
  time_t sec = static_cast<time_t>(ms / 1000);
  struct tm lt {};
  localtime_r(&sec, &lt);
  // Both encoders get parts of the same clock reading. A leap second, reported as 60, is held at
  // 59 because EncodeTime refuses it.
  return EncodeDate(lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday) +
         EncodeTime(lt.tm_hour, lt.tm_min, lt.tm_sec > 59 ? 59 : lt.tm_sec, static_cast<int>(ms % 1000));
}

// Rounds down to the whole day, also for negative values.
TDateTime Date() { return std::floor(Now()); }

namespace KlokTest {
void Zet(TDateTime moment) {
  klokGezet = true;
  klokMoment = moment;
}
void Herstel() { klokGezet = false; }
bool Actief() { return klokGezet; }
}  // namespace KlokTest

}  // namespace platform
