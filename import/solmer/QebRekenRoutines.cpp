/*
 * Small arithmetic, rounding and test routines for the corporate-tax computation. Fractions are
 * cut by QebInt, and the callers add 0.5 or 0.9 first to turn that cut into rounding. The routines
 * that take a set read its arrays, so the set must be reserved before they are called.
 */
#include "import/solmer/QebRekenRoutines.h"

#include <algorithm>
#include <cmath>

#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "import/solmer/QebVariabelen.h"
#include "platform/core/Checked.h"

namespace {

constexpr long double Grens64 = 9223372036854775808.0L;  // 2^63
// The change of the general rate, from 25 % to 25.8 %.
constexpr const char* WijzigingsDatum = "31122021";

// A rate of 0 counts as switched off, which keeps NaarFunctioneel from dividing by zero.
bool FunctioneelAan(const TQebVariabelen& set) {
  return set.JaNee[QebJnFunctioneel].Str() == "j" && set.BiljetArray[QebKoersFunctioneel] != 0;
}

}  // namespace

long double QebInt(long double x) {
  // The negated test also catches NaN, for which both comparisons are false. The upper bound is
  // exclusive because 2^63 itself does not fit in int64_t.
  if (!(x >= -Grens64 && x < Grens64)) platform::RaiseRangeError();
  return static_cast<long double>(static_cast<int64_t>(x));
}

// NaN comes back as NaN, since std::max keeps its first argument when the comparison is false.
long double Max0(long double x) { return std::max(static_cast<double>(x), 0.0); }
long double Min(long double x, long double y) { return std::min(static_cast<double>(x), static_cast<double>(y)); }

long double NaarEuro(const TQebVariabelen& set, long double x) {
  if (!FunctioneelAan(set)) return x;
  return QebInt(x * set.BiljetArray[QebKoersFunctioneel] + 0.5L);
}

long double NaarFunctioneel(const TQebVariabelen& set, long double x) {
  if (!FunctioneelAan(set)) return x;
  return QebInt(x / set.BiljetArray[QebKoersFunctioneel] + 0.5L);
}

int32_t RondAfInt(long double x) {
  if (std::isnan(x)) platform::RaiseRangeError();
  // The clamp leaves room for the 0.001, so the cast stays within int32_t. The 0.001 lifts a value
  // just below a whole number: 6.9996 gives 7, while 6.99 stays 6.
  if (x >= 0) return static_cast<int32_t>(std::min(x, 2147483646.0L) + 0.001L);
  return static_cast<int32_t>(std::max(x, -2147483645.0L) - 0.001L);
}

int32_t PercentageVan(const TQebVariabelen& set, int a, int b) {
  // Item b is the percentage: 15 in b and 200 in a give 15 / 100 x 200 = 30.
  return RondAfInt(set.BiljetArray[b] / 100 * set.BiljetArray[a]);
}

long double AandeelOnderneming(const TQebVariabelen& set, int k) {
  // The set's own method answers -9999999 outside 1..9; testing k first turns that marker into a
  // share of 0.
  if (k < 1 || k > 9) return 0;
  return set.AandeelOnderneming(k);
}

long double DeelVanOnderneming(const TQebVariabelen& set, int k, long double x) {
  if (k < 1 || k > 9) return 0;
  // A share of 83.25 becomes 84.15 and is cut to 84, while 83.05 becomes 83.95 and stays 83.
  return QebInt(x * AandeelOnderneming(set, k) / 100 + 0.9L);
}

bool IsMiaCategorie(const std::string& s) { return s == "1" || s == "2" || s == "3"; }

std::string BedragSorteerTekst(long double x) {
  long double afgerond = QebInt(x < 0 ? x - 0.5L : x + 0.5L);
  return SpatiesLinks(IntNaarStr(static_cast<int64_t>(afgerond)), 15);
}

long double EvenredigDeel(long double a, long double b, long double c) {
  if (!(b > 0)) return 0;
  // With a = 1000 and b = 300, c = 100 gives 333, and c = 450 is held to the whole 1000.
  return QebInt(Max0(a) * Max0(Min(c / b, 1)) + 0.5L);
}

long double JaNeeGetal(bool vlag) { return vlag ? 1 : 0; }

bool EenJaNeeGezet(const TQebVariabelen& set, int van, int tot) {
  // An answer "n" counts as well, because only the length is tested; with van above tot the result
  // is false.
  for (int i = van; i <= tot; ++i)
    if (set.JaNee[i].lengte > 0) return true;
  return false;
}

void ZetJaNeeUitTabel(TQebVariabelen& set, int i, int k) {
  // Reads the stored last-line number, so changed memo lines show here only once LaatsteRegel has
  // been refreshed, as BerekenLaatsteRegels does.
  set.JaNee[k] = set.LaatsteRegel[QebTaalNL][i] > 0 ? "j" : "";
}

TQebBoekjaarDagen BoekjaarDagen(const TQebVariabelen& set) {
  return {DagNummer(set.Strings[7].Str()), DagNummer(set.Strings[8].Str()), DagNummer(WijzigingsDatum)};
}

bool BoekjaarLooptNaWijziging(const TQebVariabelen& set) {
  return set.Strings[7].lengte > 0 && DatumVoor(WijzigingsDatum, set.Strings[8].Str());
}
