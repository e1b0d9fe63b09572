// The profit of a ship under the tonnage regime.
#pragma once
#include <cstdint>
#include <string>

// The tonnage profit in euros of a ship of `nettoTonnage` net tons over
// `periode` ("ddmm-ddmm" in the return year). `dagBedrag` gets the profit a
// day in cents and `dagen` the days of the period; code "x" takes the lower
// rate above 50,000 tons. With no days the result and `dagBedrag` are 0.
int32_t TonnageWinst(const std::string& code, long double nettoTonnage, const std::string& periode,
                     int32_t& dagBedrag, int32_t& dagen);
