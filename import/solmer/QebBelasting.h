// The tax step of the corporate-tax computation: the tax by the rates of the
// calendar years the book year covers, the special rates, the reliefs and
// credits, the withholding taxes and provisional assessments, and the amount
// still due.
#pragma once
#include <cstdint>

class TQebVariabelen;

// From the taxable amount BiljetArray[64] to the amount due [57].
void BerekenBelasting(TQebVariabelen& set);

// The tax of a taxable amount whose book year has x days up to 31-12-2021,
// y days in 2022 and the rest of z days in 2023: the three years' taxes
// b2021..b2023 weighted by their days, truncated once. Computed on whole
// day counts, so an exact whole share stays whole; 0 when z is not above 0.
int64_t GewogenBelasting(int64_t x, int64_t y, int64_t z, bool tot2023, int64_t b2021, int64_t b2022,
                         int64_t b2023);
