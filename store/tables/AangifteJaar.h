// The years of this edition: the return year 2021, the VA year 2022 and the
// years around them, as texts and as numbers.
#pragma once
#include <cstdint>

inline constexpr int32_t VorigAangifteJaar = 2020;
inline constexpr int32_t AangifteJaar = 2021;
inline constexpr int32_t VaJaar = 2022;

inline constexpr const char* VorigAangifteJaarTekst = "2020";
inline constexpr const char* AangifteJaarTekst = "2021";
// The VA year.
inline constexpr const char* JaarVA = "2022";
inline constexpr const char* JaarNaVA = "2023";

inline constexpr const char* VorigAangifteJaarKort = "20";
inline constexpr const char* AangifteJaarKort = "21";
inline constexpr const char* JaarVAKort = "22";
