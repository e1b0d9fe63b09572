// The small routines of the corporate-tax computation and of the schedules'
// own computations. Each works on the variable set it is given: a schedule of
// last year's set converts with last year's rate.
#pragma once
#include <cstdint>
#include <string>

class TQebVariabelen;

// JaNee items and BiljetArray items the routines read.
constexpr int QebJnFunctioneel = 70;         // "jn_functioneel"
constexpr int QebKoersFunctioneel = 151;     // "b_KoersFunctioneel"

// Int(x): the integer part towards zero. A value that no 64-bit integer can
// hold, and NaN, raise platform::ERangeError.
long double QebInt(long double x);

// The larger of x and 0, and the smaller of x and y, in double precision.
long double Max0(long double x);
long double Min(long double x, long double y);

// With the functional currency on ("j") and a rate that is not 0: x times
// (NaarEuro) or divided by (NaarFunctioneel) the rate, rounded half up;
// otherwise x.
long double NaarEuro(const TQebVariabelen& set, long double x);
long double NaarFunctioneel(const TQebVariabelen& set, long double x);

// x truncated to a 32-bit integer after clamping to -2147483645..2147483646,
// 0.001 away from zero. NaN, which no clamp bounds, raises
// platform::ERangeError.
int32_t RondAfInt(long double x);

// RondAfInt(BiljetArray[b] / 100 x BiljetArray[a]); items 1..300.
int32_t PercentageVan(const TQebVariabelen& set, int a, int b);

// The share of enterprise k (VpArray[229 + k]), 0 for k outside 1..9.
long double AandeelOnderneming(const TQebVariabelen& set, int k);
// x x that share / 100, rounded up from 0.1; 0 for k outside 1..9.
long double DeelVanOnderneming(const TQebVariabelen& set, int k, long double x);

// "1", "2" or "3".
bool IsMiaCategorie(const std::string& s);

// x rounded to an integer (halves away from zero), right-aligned in 15
// characters: a sort key.
std::string BedragSorteerTekst(long double x);

// The part c / b (at most 1, at least 0) of the positive part of a, rounded
// half up; 0 when b is not above 0.
long double EvenredigDeel(long double a, long double b, long double c);

// 1 for true, 0 for false: an indicator amount.
long double JaNeeGetal(bool vlag);

// One of JaNee[van..tot] is not empty.
bool EenJaNeeGezet(const TQebVariabelen& set, int van, int tot);

// The day numbers of the book year's begin (Strings[7]) and end (Strings[8])
// and of the rate change, 31 December 2021; 0 for a date that is not valid.
struct TQebBoekjaarDagen {
  int32_t begin = 0;
  int32_t einde = 0;
  int32_t wijziging = 0;
};
TQebBoekjaarDagen BoekjaarDagen(const TQebVariabelen& set);
// The book year has a begin date and 31 December 2021 lies before its end.
bool BoekjaarLooptNaWijziging(const TQebVariabelen& set);

// JaNee[k] := "j" when memo block i has a Dutch text (its last line is set),
// else empty.
void ZetJaNeeUitTabel(TQebVariabelen& set, int i, int k);
