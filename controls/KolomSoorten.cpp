/*
 * Answers what a value type means for a column from one table row per type. The other functions
 * read that row and switch on its sample or range rule, so behaviour is changed mostly in the
 * table. The rows follow the ordinals of TvalType, and a new type needs a row at the same
 * position. Default limits are built from the column length and then held to the bounds of the
 * type.
 */
#include "controls/KolomSoorten.h"

#include <algorithm>
#include <array>

#include "framework/KorBasis.h"
#include "framework/core/StrTypes.h"

namespace {

using M = TMonsterSoort;
using B = TBereikSoort;

// One row per value type, by ordinal.
const std::array<TKolomSoort, AantalValTypes> KolomSoortTabel = {{
    {M::Vast, "W", true, true, false, B::Geen, false},             // val1KarStr
    {M::Vast, "Nee", true, true, false, B::Geen, false},           // valJN
    {M::Letters, "", false, true, false, B::Geen, false},          // valTekst
    {M::Vast, "00/00-00/00", true, true, false, B::Geen, false},   // valPeriode
    {M::Vast, "00-00-00", false, true, false, B::Geen, false},     // valDatum
    {M::Vast, "00/00/0000", true, true, false, B::Geen, false},    // valDatumEE
    {M::Vast, "-0000", true, true, false, B::Jaar, false},         // valJaarStr
    {M::Vast, "-9999", true, false, false, B::Jaar, false},        // valJaarInt
    {M::Cijfers, "", false, false, false, B::PosInt, true},        // valPosInt
    {M::Cijfers, "", false, false, false, B::Int, true},           // valInt
    {M::Vast, "", false, false, false, B::Geen, true},             // valPercReal_
    {M::Vast, "", false, false, false, B::Geen, true},             // valPosReal_
    {M::Vast, "", false, false, false, B::Geen, true},             // valReal_
    {M::Cijfers, "", false, false, true, B::Perc, true},           // valPercExt
    {M::Vast, "", false, false, false, B::Geen, true},             // valPerc_
    {M::Cijfers, "", false, false, true, B::PosExt, true},         // valPosExt
    {M::Cijfers, "", false, false, true, B::Ext, true},            // valExt
    {M::Cijfers, "", false, false, false, B::PosInt64, true},      // valPosInt64
    {M::Cijfers, "", false, false, false, B::Int64, true},         // valInt64
    {M::Letters, "", false, true, false, B::Geen, false},          // valTekstMetAcc
}};

// Limits are long double throughout, so whole and decimal kinds share the same functions.
constexpr long double MaxInt32 = 2147483647.0L;
constexpr long double MaxInt64 = 9223372036854775807.0L;

long double Negens(int n, bool min) {
  std::string t = min ? "-" : "";
  // Negens(3, true) gives -999; a length below 1 counts as one nine.
  t.append(static_cast<size_t>(std::max(n, 1)), '9');
  return StrNaarFloat(t);
}

}  // namespace

// The modulo keeps an ordinal outside the enum within the table, where it wraps to an existing
// row.
const TKolomSoort& KolomSoort(TvalType type) { return KolomSoortTabel[static_cast<size_t>(type) % AantalValTypes]; }

std::string KolomMonsterTekst(TvalType type, int tekenKars) {
  const TKolomSoort& s = KolomSoort(type);
  switch (s.Monster) {
    case M::Letters: return std::string(static_cast<size_t>(std::max(tekenKars, 0)), 'x');
    // The minus sign comes on top of the width: 4 gives "-9999". A negative width counts as 0.
    case M::Cijfers: return "-" + std::string(static_cast<size_t>(std::max(tekenKars, 0)), '9');
    case M::Vast: break;
  }
  return s.MonsterTekst;
}

bool HeeftBereik(TvalType type) { return KolomSoort(type).Bereik != B::Geen; }

// valJaarStr has the year range but does not keep its own settings.
bool BehoudtBereik(TvalType type) { return HeeftBereik(type) && type != valJaarStr; }

bool IsGetalKolom(TvalType type) { return HeeftBereik(type); }

// Goes by enum order and therefore includes the real kinds without a range, unlike IsGetalKolom.
bool IsNumeriekeSoort(TvalType type) { return type >= valJaarInt && type <= valInt64; }

long double StandaardMinimum(TvalType type, int w) {
  switch (KolomSoort(type).Bereik) {
    case B::Jaar: return MinJaar;
    case B::PosInt:
    case B::Perc:
    case B::PosExt:
    case B::PosInt64: return 0;
    case B::Int:
    case B::Ext:
    // For valInt, w = 3 gives -999, while w = 12 gives twelve nines, held to -2147483647. valExt
    // has no bound, so its minimum keeps growing with w.
    case B::Int64: return BegrensMinimum(type, Negens(w, true));
    case B::Geen: break;
  }
  // Kinds without a range get 0 here and in StandaardMaximum; HeeftBereik tells this apart from a
  // real limit of 0.
  return 0;
}

long double StandaardMaximum(TvalType type, int w) {
  switch (KolomSoort(type).Bereik) {
    case B::Jaar: return MaxJaar;
    case B::Perc: return 100;
    case B::PosInt:
    case B::Int:
    case B::PosExt:
    case B::Ext:
    case B::PosInt64:
    // Eighteen nines still lie below the 64-bit maximum of nineteen digits. For valPosInt, w = 10
    // gives 9999999999, held to 2147483647.
    case B::Int64: return BegrensMaximum(type, Negens(std::min(w, 18), false));
    case B::Geen: break;
  }
  return 0;
}

long double BegrensMinimum(TvalType type, long double v) {
  switch (KolomSoort(type).Bereik) {
    case B::Jaar: return std::max(v, static_cast<long double>(MinJaar));
    case B::PosInt:
    case B::PosExt:
    case B::PosInt64: return std::max(v, 0.0L);
    // The bound mirrors the maximum, so -2147483648 is raised to -2147483647.
    case B::Int: return std::max(v, -MaxInt32);
    case B::Int64: return std::max(v, -MaxInt64);
    // Percentages and valExt pass unchanged here, so a negative minimum given for a percentage
    // stays.
    default: return v;
  }
}

long double BegrensMaximum(TvalType type, long double v) {
  switch (KolomSoort(type).Bereik) {
    case B::Jaar: return std::min(v, static_cast<long double>(MaxJaar));
    case B::PosInt:
    case B::Int: return std::min(v, MaxInt32);
    case B::PosInt64:
    case B::Int64: return std::min(v, MaxInt64);
    // The decimal kinds, percentages included, have no upper bound here.
    default: return v;
  }
}
