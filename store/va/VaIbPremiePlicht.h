// The national-insurance liability of the current client Kad for the VA
// income-tax computation: the answers and periods normalised, and the premium
// records (codes, periods, days) of the client and of a whole insured year.
#pragma once
#include <cstdint>
#include <string>

#include "store/va/PremiesKortingen.h"

// A liability answer "j" (insured the whole year), "n" (not insured) or "d"
// (insured for the period): any other answer becomes "j", "n" empties the
// period, "j" sets it to the whole year, "d" with the whole year empties it.
// Applies to C5015 with P1 (AOW/Anw) and C5016 with P2 (Wlz).
void NormaliseerPremiePlicht();

// Liability code of an answer: 1 for "n", 2 for "d", else 0.
int32_t PremiePlichtCode(const std::string& antwoord);

// A premium record of the given codes and periods: the combined code (1 when
// both are 1, 2 when either is not 0, else 0), the days of each period in
// 30-day months and the AOW/Anw days before the AOW age.
TPremieGegevens MaakPremieGegevens(int32_t aowAnwCode, int32_t wlzCode, const std::string& aowAnwPeriode,
                                   const std::string& wlzPeriode, const std::string& dienstplichtPeriode,
                                   int32_t aowCategorie, int32_t aowMaand);

// Fills the client's premium record and the whole-year record of the working
// set from C5015, C5016, P1 to P3 and the AOW-age items B1275 and B1276.
void BepaalPremieDagen();
