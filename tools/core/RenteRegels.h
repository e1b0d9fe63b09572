// The rate-table lines that the two interest printouts share: the column
// heading, one row per period and the total under the rows.
#pragma once
#include <string>

// "Van", "Tot en met", "Dagen", "Perc." and "Rente" as report fields.
std::string RenteKolomKop();
// First and last day as dd-mm-yyyy, the days, the rate with "%" and the
// interest with decimal comma and thousands points.
std::string RenteRegel(const std::string& van, const std::string& totEnMet, long double dagen, long double rente,
                       long double bedrag);
// The addition rule and the total with 2 decimals, both ending in column 57.
void PrintRenteTotaal(long double totaal);
