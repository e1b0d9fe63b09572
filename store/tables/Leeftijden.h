// Date and age arithmetic of the return year: the parts of a date, ages on
// 1 January, whole years and months between dates, and the days of periods.
// Dates are "ddmmyyyy" texts, periods "ddmm-ddmm".
#pragma once
#include <cstdint>
#include <string>

// The year, month and day of an 8-character date, converted in that order.
// All three are 0 for another length; a part that is not a number stops the
// conversion, and the parts after it stay 0.
void SplitsDatum(const std::string& datum, int32_t& jaar, int32_t& maand, int32_t& dag);

// jaar - birth year - 1; -3 when the text is not 8 characters or its year is
// no number, -2 when the birth year lies after `jaar` or more than 120 years
// before it.
int32_t LeeftijdOp1Januari(const std::string& geboortedatum, int32_t jaar);

// The age on 1 January of the return year as a text (at most 40 characters).
void LeeftijdTekst(const std::string& geboortedatum, std::string& tekst);

// The year of `tot` minus the year of `van`, one less when the day and month
// of `tot` lie before those of `van`; 1 when either text is not 8 characters.
int32_t JarenTussenDatums(const std::string& van, const std::string& tot);

// The date is filled and lies fewer than 13 whole years before 1 January of
// the return year.
bool KindJongerDan13(const std::string& geboortedatum);

// Years, months and days from `van` to `tot` counted in months of 30 days;
// equal days borrow a month (so 1 January to 1 January is 11 months and 30
// days short of a year).
void VerschilDatums(const std::string& van, const std::string& tot, int32_t& jaren, int32_t& maanden,
                    int32_t& dagen);

// The months from the month of `begin` to that of `einde`, both counted, when
// `einde` lies in the same year or the next; 0 otherwise.
int32_t AantalMaanden(const std::string& begin, const std::string& einde);

// The days of a 9-character period in the return year, both ends counted,
// between 0 and 365; 0 for any other length.
int32_t DagenInPeriode(const std::string& periode);

// 30 x months + days from the first to the second day-and-month of a text of
// eight digits, at least 0; 0 when the second month lies before the first.
int32_t DagenInMaandPeriode(const std::string& tekst);
