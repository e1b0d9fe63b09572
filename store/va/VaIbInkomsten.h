// The VA income-tax inputs turned into the items that the computation adds up:
// negative input amounts cleared, and the income grids and own-home
// lines of the current client Kad totalled into their items.
#pragma once
#include <cstdint>
#include <string>

// amount := 0 when it is negative.
void NietNegatief(int32_t& bedrag);
// Clears the negative input amounts of the VA IB screens, grids included.
void ZetVaIbInvoerNietNegatief();
// Clears negative amounts in columns A to C of the fifteen grids and in the
// own-home and periodic-benefit items.
void ZetGridBedragenNietNegatief();

// The notional income of one own-home line of `waarde` over `periode` at
// `percentage` ownership; a value with a percentage of 0 or less or above 100
// sets the percentage to 100 first. Kind "L" (vacant) gives 0, kind "T"
// (temporarily let) the flat rate.
int32_t EigenWoningRegel(int32_t waarde, const std::string& periode, const std::string& soort,
                         long double& percentage);

// Totals the grids and own-home lines of Kad into their items; run by the VA
// computation and by the screens while the user types.
void TotaliseerInkomsten();
