// Income averaging ("middeling"): the box-1 incomes of three consecutive
// years averaged, tax and premiums recomputed on the average, and the refund
// of what was levied above that, less a threshold. One data set for the run;
// the rows are calendar years, so 2020 and 2021 are shared by both periods.
#pragma once
#include <array>
#include <cstdint>

#include "platform/core/ShortString.h"

constexpr int32_t MiddelingDrempel = 545;

// One calendar year's row, whole euros.
struct TMiddelingJaar {
  int32_t InkomenBox1 = 0;  // entered; may be negative
  int32_t GehevenBox1 = 0;  // entered, or computed when 0
  int32_t InkomBel = 0;     // tax on the average
  int32_t Premie = 0;       // premiums on the average
  int32_t Herrekend = 0;    // tax + premiums on the average
};

struct TMiddelingGegevens {
  platform::ShortString<40> Naam;
  platform::ShortString<8> Geboortedatum;  // ddmmyyyy or empty
  int32_t Periode = 1;                      // 1 = 2019-2021, 2 = 2020-2022
  int32_t PeriodeKeuze = 0;                 // the period's radio index (Periode - 1)
  std::array<TMiddelingJaar, 4> Jaren;      // 2019 .. 2022
  // Income: the sum of the non-negative incomes; the rest plain sums over the period.
  TMiddelingJaar Totaal;
  int32_t Gemiddeld = 0;
  int32_t Teruggaaf = 0;

  // The row of the period's year 1..3.
  TMiddelingJaar& Jaar(int32_t n);
  const TMiddelingJaar& Jaar(int32_t n) const;
};

extern TMiddelingGegevens MiddelingGegevens;

// 2019 for period 1, 2020 for period 2.
int32_t MiddelingEersteJaarVan(int32_t periode);

// Unit start: texts and figures cleared, the year rules filled (InitFiscDat),
// the tariffs built, period 1.
void InitMiddeling();
// InitMiddeling once per program run, at the first call.
void StartMiddeling();
// Name and birth date emptied, every figure 0; the period stays.
void WisMiddeling();

// Whole-euro box-1 tax and national-insurance premiums on the income of a
// year 2019..2022 (ERangeError for another year); both build the tariffs and
// flags from the data set first.
int32_t BerekenBelastingBox1(int32_t inkomen, int32_t jaar);
int32_t BerekenPremieVV(int32_t inkomen, int32_t jaar);

// Recomputes the data set for its period: levied taxes left at 0 filled in,
// the totals, the average, the three after-averaging columns and the refund.
// ERangeError on an overflow of the sums.
void BerekenMiddeling();
// The levied tax of the period's year n (1..3) set to tax + premiums on its income.
void HerberekenGeheven(int32_t n);
