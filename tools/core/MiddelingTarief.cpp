/*
 * Builds the tariff table for the four years and the two flags that pick its columns.
 * VulMiddelingTarieven has to run before MiddelingTariefVan is of use, as the table holds zeros
 * until then. The flags depend on the shared data set, so they're only as current as the last
 * fill.
 */
#include "tools/core/MiddelingTarief.h"

#include <string>

#include "framework/core/Datum.h"
#include "platform/core/Checked.h"
#include "store/tables/AOWLeeftijd.h"
#include "tools/core/Middeling.h"

std::array<TMiddelingTarief, 4> MiddelingTarieven;
bool GeborenVoor1946 = false;
bool AOWBereikt = false;

namespace {

// The premium limit is the end of bracket 2: 20384 + 13916 = 34300, or 20384 + 14433 = 34817. In
// both columns the top bracket starts at 68507.
TMiddelingTarief Tarief2019() {
  TMiddelingTarief t;
  t.TariefSchijf1 = 9.00;
  t.TariefSchijf2 = 10.45;
  t.TariefVolgendeSchijf = 38.10;
  t.TariefTopSchijf = 51.75;
  t.LengteSchijf1 = 20384;
  t.LengteSchijf2Na1946 = 13916;
  t.LengteSchijf2Voor1946 = 14433;
  t.LengteVolgendeSchijfNa1946 = 34207;
  t.LengteVolgendeSchijfVoor1946 = 33690;
  t.PremieGrensNa1946 = 34300;
  t.PremieGrensVoor1946 = 34817;
  return t;
}

// The years with three brackets: the first bracket's end, the next bracket's
// length (young / old) and the premium limit at the first bracket's end.
TMiddelingTarief DrieSchijven(double eerste, double volgende, int32_t eindeJong, int32_t eindeOud,
                              int32_t lengteJong, int32_t lengteOud) {
  // A longer first bracket is offset by a shorter next one, so the top starts at the same income:
  // for 2020, 34712 + 33795 and 35375 + 33132 are both 68507.
  TMiddelingTarief t;
  t.TariefEersteSchijf = eerste;
  t.TariefVolgendeSchijf = volgende;
  t.TariefTopSchijf = 49.50;
  t.EindeEersteSchijfNa1946 = eindeJong;
  t.EindeEersteSchijfVoor1946 = eindeOud;
  t.LengteVolgendeSchijfNa1946 = lengteJong;
  t.LengteVolgendeSchijfVoor1946 = lengteOud;
  t.PremieGrensNa1946 = eindeJong;
  t.PremieGrensVoor1946 = eindeOud;
  return t;
}

}  // namespace

int32_t MiddelingLeeftijd(const std::string& geboortedatum, int32_t jaar) {
  // The -1 stays below the 65 tested in VulMiddelingTarieven, so an incomplete date leaves
  // AOWBereikt false.
  if (geboortedatum.size() != 8) return -1;
  int32_t leeftijd = 0, maand = 0;
  BereiktAOWLeeftijd(geboortedatum, "", jaar, leeftijd, maand);
  return leeftijd;
}

void VulMiddelingTarieven() {
  // The order has to follow the years, because MiddelingTariefVan uses the year minus 2019 as
  // index.
  MiddelingTarieven = {Tarief2019(), DrieSchijven(9.70, 37.35, 34712, 35375, 33795, 33132),
                       DrieSchijven(9.45, 37.10, 35129, 35941, 33378, 32566),
                       DrieSchijven(9.42, 37.07, 35472, 36409, 33926, 32989)};
  for (TMiddelingTarief& t : MiddelingTarieven) {
    t.PremieAOW = 17.90;
    t.PremieAnw = 0.10;
    t.PremieWlz = 9.65;
  }
  const std::string geboren = MiddelingGegevens.Geboortedatum.Str();
  GeborenVoor1946 = !geboren.empty() && DatumVoor(geboren, "01011946");
  // Tested for the period's first year only; the one flag then applies to all three years.
  AOWBereikt = !geboren.empty() && MiddelingLeeftijd(geboren, MiddelingEersteJaarVan(MiddelingGegevens.Periode)) >= 65;
}

const TMiddelingTarief& MiddelingTariefVan(int32_t jaar) {
  // Checked before the subtraction: 2018 would give -1, a huge index after the cast.
  if (jaar < MiddelingEersteJaar || jaar > MiddelingLaatsteJaar) platform::RaiseRangeError();
  return MiddelingTarieven[static_cast<size_t>(jaar - MiddelingEersteJaar)];
}
