// The investment deductions of the return year and the year before: the
// small-scale (KIA), energy (EIA) and environmental (MIA) deductions, and the
// checks of their minimum amounts and report numbers. Amounts in whole euros.
#pragma once
#include <cstdint>
#include <string>

bool BovenKiaDrempel(int32_t bedrag);

// The KIA of a total investment amount by the scale of 2020 and of 2021.
int32_t KiaBedrag2020(int32_t bedrag);
int32_t KiaBedrag2021(int32_t bedrag);

// The KIA as a percentage of the investment amount.
long double KiaPercentage2020(int32_t bedrag);
long double KiaPercentage2021(int32_t bedrag);

// Kind 0: the per-asset minimum of the KIA; kind 1: the minimum of the EIA
// and MIA (met by `vlag` as well); other kinds false.
bool VoldoetAanMinimumInvestering(int32_t soort, int32_t bedrag, bool vlag);

long double EiaPercentage(bool vlag);
// MIA category "1", "2" or other; 0 without `vlag`.
long double MiaPercentage(const std::string& categorie, bool vlag);

// False only for ten characters: `letter` ("E" energy, "M" environment)
// followed by nine digits.
bool IsOngeldigMeldingsnummer(const std::string& nummer, char letter);

// 0.7 % of a positive amount, rounded up.
int32_t PromilleOmhoog(long double bedrag);
