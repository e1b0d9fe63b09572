/*
 * Calculates on date texts in two ways: month shifts split the text into numbers and rebuild it
 * through MaakDatum, while day shifts go through calendar day numbers. Most routines test their
 * input with IsBrDatum first, so an empty result can be passed on and gives an empty result again.
 */
#include "tools/core/BelastingRenteDatums.h"

#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"

namespace {

void Delen(const std::string& datum, int32_t& d, int32_t& m, int32_t& j) {
  d = StrNaarInt(datum.substr(0, 2));
  m = StrNaarInt(datum.substr(2, 2));
  j = StrNaarInt(datum.substr(4, 4));
}

}  // namespace

int32_t MaandLengte(int32_t maand, int32_t jaar) {
  static constexpr int32_t lengtes[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (maand < 1 || maand > 12) return 30;
  if (maand == 2 && jaar % 4 == 0) return 29;
  return lengtes[maand - 1];
}

std::string MaakDatum(int32_t jaar, int32_t maand, int32_t dag) {
  if (jaar < 1 || jaar > 9999 || maand < 1 || maand > 12 || dag < 1 || dag > MaandLengte(maand, jaar)) return {};
  const std::string t = IntMetVoorloopNullen(dag, 2) + IntMetVoorloopNullen(maand, 2) + IntMetVoorloopNullen(jaar, 4);
  return IsGeldigeDatum(t) ? t : std::string();
}

bool IsBrDatum(const std::string& datum) { return datum.size() == 8 && IsGeldigeDatum(datum); }

std::string EindeMaand(const std::string& datum) {
  if (!IsBrDatum(datum)) return {};
  int32_t d, m, j;
  Delen(datum, d, m, j);
  return MaakDatum(j, m, MaandLengte(m, j));
}

// From 31122019 with n = 6 the month becomes 19, which wraps to 01072020. From 30012019 with n = 1
// the day becomes 31 and is capped to 28022019.
std::string DagNaMaanden(const std::string& datum, int32_t n) {
  if (!IsBrDatum(datum)) return {};
  int32_t d, m, j;
  Delen(datum, d, m, j);
  if (d == MaandLengte(m, j)) {
    m += n + 1;
    d = 1;
  } else {
    m += n;
    d += 1;
  }
  // Wraps once, so the shifted month may not pass 24; from a month's last day in December n can be
  // at most 11.
  if (m > 12) {
    m -= 12;
    ++j;
  }
  if (d > MaandLengte(m, j)) d = MaandLengte(m, j);
  return MaakDatum(j, m, d);
}

std::string DatumPlus(const std::string& datum, int32_t n) {
  if (!IsBrDatum(datum)) return {};
  return DagnummerNaarDatum(DagNummer(datum) + n);
}

std::string DagVoor(const std::string& datum) { return DatumPlus(datum, -1); }

std::string VroegsteDatum(const std::string& a, const std::string& b) {
  if (!IsBrDatum(a) || !IsBrDatum(b)) return {};
  return DatumVoor(a, b) ? a : b;
}

std::string LaatsteVan(const std::string& a, const std::string& b) { return DatumVoor(a, b) ? b : a; }
