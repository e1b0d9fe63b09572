// The corporate-tax book year that follows a given one.
#pragma once
#include <string>

// The book year after the one ending on `einde` ("ddmmyyyy"): `begin` the day
// after it, which must be the first of a month, and `nieuwEinde` the day
// before one year later, cut to maxBegin and maxEinde characters. False (both
// empty) for an empty end, an end after 31 December of the VA year, or a
// next day that is not the first of a month; an error is reported as
// "Fout in ConverteerBoekjaar: " + its text.
bool ConverteerBoekjaar(const std::string& einde, std::string& begin, int maxBegin, std::string& nieuwEinde,
                        int maxEinde);
