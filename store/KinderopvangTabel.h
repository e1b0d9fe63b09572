// The childcare-allowance percentages of 2022 by joint assessment income: one
// column for the first child, one for the second and later children.
#pragma once
#include <cstdint>

// The percentage in hundredths of a percent (9600 is 96.0 %). Raises
// platform::ERangeError for an income above the last row the table holds.
int32_t KinderopvangPercentage(int32_t toetsingsinkomen, bool eersteKind);
