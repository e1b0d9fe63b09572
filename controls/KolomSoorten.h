// What each value type means for a column of the column grid: the sample text
// its width is measured with, which column properties it keeps, its default
// range with the bounds a range is held to, and how its header is aligned.
#pragma once
#include <string>

#include "framework/yxAlgAll.h"

// The sample text of a column: a fixed text, "x" or "9" repeated for the
// display width.
enum class TMonsterSoort { Vast, Letters, Cijfers };

// The range rule of a kind.
enum class TBereikSoort { Geen, Jaar, PosInt, Int, Perc, PosExt, Ext, PosInt64, Int64 };

struct TKolomSoort {
  TMonsterSoort Monster;
  const char* MonsterTekst;  // for TMonsterSoort::Vast
  bool MaxKarsNul;           // the MaxKars writer always gives 0
  bool SpecStrBewaard;       // the SpecStr writer keeps the text
  bool DecsBewaard;          // Decs survives setting the kind
  TBereikSoort Bereik;
  bool KopRechts;            // the header is right-aligned
};

// The kind's row of the table; the obsolete real kinds have no range and
// show nothing.
const TKolomSoort& KolomSoort(TvalType type);

// The text a column's width is measured with, for its display width in characters.
std::string KolomMonsterTekst(TvalType type, int tekenKars);

// The kinds whose range texts are used (years and numbers).
bool HeeftBereik(TvalType type);
// The kinds that keep their range, currency sign and zero display when set.
bool BehoudtBereik(TvalType type);
// The number kinds of validation: a range check follows the type check.
bool IsGetalKolom(TvalType type);
// valJaarInt .. valInt64: the kinds the editor opens the calculator for.
bool IsNumeriekeSoort(TvalType type);

// The default minimum and maximum of a column of the kind and length w
// (StandaardLengte of the column), and a value held to the kind's bounds.
long double StandaardMinimum(TvalType type, int w);
long double StandaardMaximum(TvalType type, int w);
long double BegrensMinimum(TvalType type, long double v);
long double BegrensMaximum(TvalType type, long double v);
