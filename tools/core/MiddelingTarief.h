// The box-1 tariffs of the averaging calculator for 2019 to 2022, built by
// code, and the two flags that choose between their columns.
#pragma once
#include <array>
#include <cstdint>
#include <string>

struct TMiddelingTarief {
  double TariefSchijf1 = 0;         // 2019: bracket 1
  double TariefSchijf2 = 0;         // 2019: bracket 2
  double TariefEersteSchijf = 0;    // from 2020
  double TariefVolgendeSchijf = 0;  // the bracket before the top
  double TariefTopSchijf = 0;
  double PremieAOW = 0, PremieAnw = 0, PremieWlz = 0;
  int32_t LengteSchijf1 = 0;               // 2019
  int32_t LengteSchijf2Na1946 = 0;         // 2019
  int32_t EindeEersteSchijfNa1946 = 0;     // from 2020
  int32_t LengteSchijf2Voor1946 = 0;       // 2019
  int32_t EindeEersteSchijfVoor1946 = 0;   // from 2020
  int32_t LengteVolgendeSchijfNa1946 = 0;
  int32_t LengteVolgendeSchijfVoor1946 = 0;
  int32_t PremieGrensNa1946 = 0;
  int32_t PremieGrensVoor1946 = 0;
};

constexpr int32_t MiddelingEersteJaar = 2019;
constexpr int32_t MiddelingLaatsteJaar = 2022;

// The tariffs of 2019 .. 2022 (index year - 2019), as VulMiddelingTarieven left them.
extern std::array<TMiddelingTarief, 4> MiddelingTarieven;
// A birth date is given and lies before 01-01-1946: the limits of the old.
extern bool GeborenVoor1946;
// A birth date is given and its age for the period's first year is 65 or
// more: no AOW premium.
extern bool AOWBereikt;

// Builds the tariffs and derives both flags anew from the birth date and the
// period of MiddelingGegevens.
void VulMiddelingTarieven();
// The tariff of the year; ERangeError outside 2019 .. 2022.
const TMiddelingTarief& MiddelingTariefVan(int32_t jaar);
// The age that BereiktAOWLeeftijd gives for the year (no reference date);
// -1 without a birth date of 8 characters.
int32_t MiddelingLeeftijd(const std::string& geboortedatum, int32_t jaar);
