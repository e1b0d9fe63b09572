// The parameter set of the return year that the investment deductions, the
// tonnage regime and the corporate-tax routines compute with.
#pragma once
#include <cstdint>

// The small-scale investment deduction (KIA) of one year: 28 % up to Grens1,
// a fixed amount up to Grens2, then the fixed amount less the phase-out
// percentage of the part above Grens2, and nothing above Maximum.
struct TKiaSchaal {
  int32_t Grens1;
  int32_t VastBedrag;
  int32_t Grens2;
  int32_t Maximum;
};

struct TFiscParameters {
  int32_t KiaDrempel;
  long double KiaPercentage;
  long double KiaAfbouwPercentage;
  TKiaSchaal Kia2020;
  TKiaSchaal Kia2021;
  int32_t MinimumInvesteringKia;     // per asset
  int32_t MinimumInvesteringEiaMia;  // energy and environmental deductions
  long double EiaPercentage;
  long double MiaPercentage1;
  long double MiaPercentage2;
  long double MiaPercentage3;
  // Tonnage profit in cents per 1,000 net tons a day, for the bands up to
  // 1,000, 10,000, 25,000 and 50,000 tons.
  long double TonnageBand1;
  long double TonnageBand2;
  long double TonnageBand3;
  long double TonnageBand4;
  int32_t InnovatieboxMaximum;
  long double VpbTariefLaag;
  long double VpbTariefHoog2021;
  long double VpbTariefHoog2022;
};

// The published figures (Wet IB 2001 art. 3.41, 3.42a, 3.42; Wet VPB 1969
// art. 8, 8d, 22) of the return year 2021, with the KIA scale of 2020 beside it.
inline constexpr TFiscParameters FiscParametersAangifteJaar = {
    .KiaDrempel = 2400,
    .KiaPercentage = 28.0L,
    .KiaAfbouwPercentage = 7.56L,
    .Kia2020 = {58238, 16307, 107848, 323544},
    .Kia2021 = {59170, 16568, 109574, 328721},
    .MinimumInvesteringKia = 450,
    .MinimumInvesteringEiaMia = 2500,
    .EiaPercentage = 45.5L,
    .MiaPercentage1 = 36.0L,
    .MiaPercentage2 = 27.0L,
    .MiaPercentage3 = 13.5L,
    .TonnageBand1 = 908.0L,
    .TonnageBand2 = 681.0L,
    .TonnageBand3 = 454.0L,
    .TonnageBand4 = 227.0L,
    .InnovatieboxMaximum = 25000,
    .VpbTariefLaag = 0.15L,
    .VpbTariefHoog2021 = 0.25L,
    .VpbTariefHoog2022 = 0.258L,
};

// The parameters in force; filled at start and again by InitFiscDat.
extern TFiscParameters FiscParameters;

// Fills FiscParameters and the corporate-tax bracket limits from the year's
// figures, and sets the reference year of the two-digit years (PeilJaar) to
// the return year. Called at start-up and by the screens that need them.
void InitFiscDat();
