// The income-tax recalculation of a Dravik estimate for the VA year: joint items
// split between taxpayer and partner, deductions capped and set off against the
// boxes, and each person's tax credits. Works in place on the companion areas.
// Arithmetic on the file's values is checked: an overflow raises
// platform::ERangeError to the import, which reports it.
#pragma once
#include <cstdint>

#include "import/dravik/DravGebieden.h"

// The split of item n (500..515): the taxpayer's part and the partner's rest.
void VerdeelPost(TDravMetgezel& m, int32_t n);
// Person 0's part or person 1's rest of split n.
int32_t DravAandeel(const TDravMetgezel& m, int32_t persoon, int32_t n);

// The preparation: partner flag, ages, premium periods, the youngest child.
void HerberekenIbVoorbereiding(TDravMetgezel& m);
// The split of the credits and each person's credit tables and totals.
void HerberekenIbKortingen(TDravMetgezel& m);
// Every step in its order, the preparation first and the credits last. Running
// it again on its own result changes nothing.
void HerberekenIb(TDravMetgezel& m);
