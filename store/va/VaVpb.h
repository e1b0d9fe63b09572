// The provisional corporate-tax assessment (VA VPB) of a company client: loss
// offset, currency conversion, the taxable base in multiples of 5, the tax by
// brackets, the split of a book year over calendar years and the offset of
// tax already withheld, in the VaVpbBedrag items of the current client Kad.
#pragma once
#include <string>

// Computes V6002, V6005, V6009, V6010, V6014, V6016 to V6018 and V6020 to V6023.
void BerekenVaVpb();

// The losses that a profit x may absorb: x up to 1,000,000, half of the excess
// above it; 0 for a negative x.
long double VerliesVerrekenGrens(long double x);

// The shares of a book year from `begin` to `einde` in its first, second and
// third calendar year: 1, 0, 0 unless both dates are valid and lie in
// different years.
void BoekjaarVerdeling(const std::string& begin, const std::string& einde, long double& aandeel1,
                       long double& aandeel2, long double& aandeel3);
