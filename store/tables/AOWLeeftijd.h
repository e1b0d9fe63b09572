// The state-pension (AOW) age by year and the age rules built on it.
#pragma once
#include <array>
#include <cstdint>
#include <string>

struct TAOWLeeftijd {
  int32_t Jaar;
  int32_t Jaren;
  int32_t Maanden;
};

inline constexpr int32_t AOWEersteJaar = 2012;
inline constexpr int32_t AOWLaatsteJaar = 2024;

// The state-pension age of each year 2012 .. 2024 (the statutory ages).
inline constexpr std::array<TAOWLeeftijd, 13> AOWLeeftijdTabel = {{
    {2012, 65, 0}, {2013, 65, 1}, {2014, 65, 2}, {2015, 65, 3}, {2016, 65, 6},
    {2017, 65, 9}, {2018, 66, 0}, {2019, 66, 4}, {2020, 66, 4}, {2021, 66, 4},
    {2022, 66, 7}, {2023, 66, 10}, {2024, 67, 0},
}};

// For a year in 2012..2024: whether an age of jaren + maanden has reached that
// year's state-pension age; false for other years.
bool AOWLeeftijdBereikt(int32_t jaar, int32_t jaren, int32_t maanden);

// The age in years measured against the state-pension age of `jaar`, as the
// age 65 used to be: one less when the months fall short of the year's
// months, one less from 2018 and one less again from 2024. Unchanged outside
// 2012..2024 and below 60.
int32_t CorrectieLeeftijd(int32_t jaren, int32_t maanden, int32_t jaar);

// Whether the person born on `geboortedatum` reaches the state-pension age
// in `jaar` (by `datum` when it lies in that year). `leeftijd` gets the age
// on 1 January (corrected as CorrectieLeeftijd from 2012), `maand` the month
// in which the age is reached (0 when it is not).
bool BereiktAOWLeeftijd(const std::string& geboortedatum, const std::string& datum, int32_t jaar,
                        int32_t& leeftijd, int32_t& maand);
