// The date routines of the belastingrente rules, on ddmmyyyy texts. Each
// gives an empty text for an input date that is not a valid ddmmyyyy date.
#pragma once
#include <cstdint>
#include <string>

// Days of the month; February has 29 in a year divisible by 4; 30 for a
// month outside 1 to 12.
int32_t MaandLengte(int32_t maand, int32_t jaar);
// The date text when the date exists, else empty.
std::string MaakDatum(int32_t jaar, int32_t maand, int32_t dag);
// A valid ddmmyyyy text.
bool IsBrDatum(const std::string& datum);
// The last day of the date's month.
std::string EindeMaand(const std::string& datum);
// The day after the date, n months on: from the last day of a month the 1st
// of the month n + 1 further, else day + 1 in the month n further, capped at
// that month's length (one wrap into the next year).
std::string DagNaMaanden(const std::string& datum, int32_t n);
// The day before, and the date n days later (calendar day numbers).
std::string DagVoor(const std::string& datum);
std::string DatumPlus(const std::string& datum, int32_t n);
// The earlier of two valid dates (b when equal); empty when either is invalid.
std::string VroegsteDatum(const std::string& a, const std::string& b);
// The first unless it lies before the second.
std::string LaatsteVan(const std::string& a, const std::string& b);
