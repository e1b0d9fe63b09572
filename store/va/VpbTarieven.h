// Corporate-tax brackets and the small computations of the corporate-tax
// return: the tax of a taxable amount, the innovation box and the rounding
// and offset helpers.
#pragma once
#include <array>
#include <cstdint>

// The first-bracket limits of book years 2021, 2022 and 2023.
extern std::array<int32_t, 3> VpbSchijfgrenzen;
void ZetVpbSchijfgrenzen();

int32_t ZevenProcent(long double x);
int32_t VijfentwintigProcent(long double x);
// 15 % of income b, rounded, at most tax a (both taken as at least 0).
int32_t VijftienProcentBegrensd(long double a, long double b);

// The tax of a taxable amount by the brackets of 2021, 2022 and 2023; a
// negative amount counts as 0.
int32_t VpbBelasting2021(long double x);
int32_t VpbBelasting2022(long double x);
int32_t VpbBelasting2023(long double x);

// The two brackets of x with the limit of 2022 (VpbBelastingSchijven) or of
// 2023 (VpbBelastingJaar) and the tax on each; returns the total tax.
long double VpbBelastingSchijven(long double x, long double& schijf1, long double& belasting1,
                                 long double& schijf2, long double& belasting2);
long double VpbBelastingJaar(long double x);

// The amount whose 25 % tax equals b x a; 0 when b is 0.
int32_t DeelDoorTarief25(long double a, long double b);

int32_t InnovatieboxMaximum();
// The innovation-box advantage of `bedrag` at box rate `boxTarief` for a
// book year from day `begin` to day `einde` (day numbers) in which the
// general rate changes from 25 % to 25.8 % after day `wijziging` (0: no
// change). `afronden` rounds the result up from 0.1 instead of truncating.
int32_t InnovatieboxVoordeel(int32_t begin, int32_t einde, int32_t wijziging, bool afronden,
                             long double boxTarief, long double bedrag);

// The room left of a after b, used up to c and then by d: returns what d can
// still use, `rest` what remains above c.
int32_t BerekenRestRuimte(int32_t a, int32_t b, int32_t c, int32_t d, int32_t& rest);
// min(b, max(a, 0)); `rest` gets b minus the result.
int32_t VerrekenMetRest(int32_t a, int32_t b, int32_t& rest);

double KleinsteDouble(double a, double b);
double PositiefDouble(double x);
