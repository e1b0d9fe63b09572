/*
 * Calculates ages, spans between dates and lengths of periods from fixed-width date texts by
 * cutting out day, month and year by position. Input of the wrong length gives a fixed result
 * instead of an error, and callers have to know that value. The functions count in different ways:
 * some use calendar days, others months of 30 days.
 */
#include "store/tables/Leeftijden.h"

#include <algorithm>

#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "store/tables/AangifteJaar.h"

void SplitsDatum(const std::string& datum, int32_t& jaar, int32_t& maand, int32_t& dag) {
  jaar = 0;
  maand = 0;
  dag = 0;
  if (datum.size() != 8) return;
  int32_t w = 0;
  if (!ProbeerStrNaarInt(datum.substr(4, 4), w)) return;
  jaar = w;
  if (!ProbeerStrNaarInt(datum.substr(2, 2), w)) return;
  maand = w;
  if (!ProbeerStrNaarInt(datum.substr(0, 2), w)) return;
  dag = w;
}

int32_t LeeftijdOp1Januari(const std::string& geboortedatum, int32_t jaar) {
  int32_t geboortejaar = 0;
  if (geboortedatum.size() != 8 || !ProbeerStrNaarInt(geboortedatum.substr(4, 4), geboortejaar)) return -3;
  if (geboortejaar > jaar || geboortejaar < jaar - 120) return -2;
  // Born in 1990 with jaar 2022 gives 31. Born in jaar itself gives -1, a real answer, which is
  // why the error codes start at -2.
  return jaar - geboortejaar - 1;
}

void LeeftijdTekst(const std::string& geboortedatum, std::string& tekst) {
  int32_t leeftijd = LeeftijdOp1Januari(geboortedatum, AangifteJaar);
  switch (leeftijd) {
    case -3: tekst.clear(); break;
    case -2: tekst = "Foutieve datum"; break;
    case -1: tekst = std::string("Geboren in ") + AangifteJaarTekst; break;
    default:
      tekst = std::string("Leeftijd op 01-01-") + AangifteJaarTekst + " is " + IntNaarStr(leeftijd) + " jaar";
  }
  tekst = tekst.substr(0, 40);
}

int32_t JarenTussenDatums(const std::string& van, const std::string& tot) {
  if (van.size() != 8 || tot.size() != 8) return 1;
  int32_t jaren = StrNaarInt(tot.substr(4, 4)) - StrNaarInt(van.substr(4, 4));
  // With the month put before the day, plain text comparison follows the calendar. From 15062010
  // to 01012022, "0101" sorts before "0615", so 12 becomes 11.
  std::string mmddVan = van.substr(2, 2) + van.substr(0, 2);
  std::string mmddTot = tot.substr(2, 2) + tot.substr(0, 2);
  if (mmddTot < mmddVan) --jaren;
  return jaren;
}

bool KindJongerDan13(const std::string& geboortedatum) {
  // The empty text is excluded first, because JarenTussenDatums would answer 1 for it, which is
  // below 13.
  return !geboortedatum.empty() && JarenTussenDatums(geboortedatum, std::string("0101") + AangifteJaarTekst) < 13;
}

void VerschilDatums(const std::string& van, const std::string& tot, int32_t& jaren, int32_t& maanden,
                    int32_t& dagen) {
  int32_t jv, mv, dv, jt, mt, dt;
  SplitsDatum(van, jv, mv, dv);
  SplitsDatum(tot, jt, mt, dt);
  // Days borrow before months, since this borrow lowers mt and can cause the next one. From
  // 15032020 to 10052021 it makes 40 - 15 = 25 days, then 1 month and 1 year.
  if (dv >= dt) {
    dt += 30;
    mt -= 1;
  }
  dagen = dt - dv;
  if (mt < mv) {
    mt += 12;
    jt -= 1;
  }
  maanden = mt - mv;
  jaren = jt - jv;
}

int32_t AantalMaanden(const std::string& begin, const std::string& einde) {
  if (begin.size() != 8 || einde.size() != 8) return 0;
  int32_t jb, mb, db, je, me, de;
  SplitsDatum(begin, jb, mb, db);
  SplitsDatum(einde, je, me, de);
  int32_t n = 0;
  // From November to February of the next year this is 2 - 11 + 1 + 12 = 4 months.
  if (je == jb) n = me - mb + 1;
  else if (je == jb + 1) n = me - mb + 1 + 12;
  return std::max(n, 0);
}

int32_t DagenInPeriode(const std::string& periode) {
  if (periode.size() != 9) return 0;
  int32_t dagen = DagNummer(periode.substr(5, 4) + AangifteJaarTekst) - DagNummer(periode.substr(0, 4) + AangifteJaarTekst) + 1;
  return std::clamp(dagen, 0, 365);
}

int32_t DagenInMaandPeriode(const std::string& tekst) {
  std::string c = AlleenCijfers(tekst);
  if (c.size() != 8) return 0;
  int32_t d1 = StrNaarInt(c.substr(0, 2)), m1 = StrNaarInt(c.substr(2, 2));
  int32_t d2 = StrNaarInt(c.substr(4, 2)), m2 = StrNaarInt(c.substr(6, 2));
  if (m2 < m1) return 0;
  // The last day is not counted: "0103-1504" gives 30 + 14 = 44. An earlier day in the same month
  // would be negative and becomes 0.
  return std::max(30 * (m2 - m1) + (d2 - d1), 0);
}
