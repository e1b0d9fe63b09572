/*
 * Looks up the state-pension age of a year and measures ages against it. BereiktAOWLeeftijd takes
 * the age on 1 January first and then on `datum` or the next 1 January. Years outside the table
 * have no entry, and the rules then answer false or leave the age unchanged.
 */
#include "store/tables/AOWLeeftijd.h"

#include "framework/core/StrTypes.h"
#include "store/tables/Leeftijden.h"

namespace {

const TAOWLeeftijd* AOWVanJaar(int32_t jaar) {
  if (jaar < AOWEersteJaar || jaar > AOWLaatsteJaar) return nullptr;
  return &AOWLeeftijdTabel[static_cast<size_t>(jaar - AOWEersteJaar)];
}

}  // namespace

bool AOWLeeftijdBereikt(int32_t jaar, int32_t jaren, int32_t maanden) {
  const TAOWLeeftijd* aow = AOWVanJaar(jaar);
  if (aow == nullptr) return false;
  return jaren > aow->Jaren || (jaren == aow->Jaren && maanden >= aow->Maanden);
}

// In 2021 the age 66 years and 4 months gives 65, and 66 years and 3 months gives 64.
int32_t CorrectieLeeftijd(int32_t jaren, int32_t maanden, int32_t jaar) {
  const TAOWLeeftijd* aow = AOWVanJaar(jaar);
  if (aow == nullptr || jaren < 60) return jaren;
  int32_t r = jaren;
  if (maanden < aow->Maanden) --r;
  if (jaar > 2017) --r;
  if (jaar >= 2024) --r;
  return r;
}

bool BereiktAOWLeeftijd(const std::string& geboortedatum, const std::string& datum, int32_t jaar,
                        int32_t& leeftijd, int32_t& maand) {
  maand = 0;
  leeftijd = -3;
  int32_t j = 0, m = 0, d = 0;
  VerschilDatums(geboortedatum, "0101" + IntNaarStr(jaar), j, m, d);
  if (jaar <= 2011) {
    leeftijd = j;
    maand = m;
    return j == 64;
  }
  if (AOWLeeftijdBereikt(jaar - 1, j, m)) {
    leeftijd = j;
    return false;
  }
  leeftijd = CorrectieLeeftijd(j, m, jaar);
  int32_t dj = 0, dm = 0, dd = 0;
  SplitsDatum(datum, dj, dm, dd);
  std::string peildatum = dj == jaar ? datum : "0101" + IntNaarStr(jaar + 1);
  VerschilDatums(geboortedatum, peildatum, j, m, d);
  if (!AOWLeeftijdBereikt(jaar, j, m)) return false;
  int32_t gj = 0, gm = 0, gd = 0;
  SplitsDatum(geboortedatum, gj, gm, gd);
  // The entry exists because AOWLeeftijdBereikt was true. Born in October 1955, year 2022: 7 + 10
  // = 17, so month 5.
  maand = AOWVanJaar(jaar)->Maanden + gm;
  if (maand > 12) maand -= 12;
  return true;
}
