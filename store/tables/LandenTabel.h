// The country tables: every country with its ISO 3166 codes, the countries
// with which the Netherlands has a tax treaty, and the one-entry table of the
// country dialog's "not applicable" choice.
#pragma once
#include <array>
#include <string_view>

struct TLand {
  std::string_view Naam;      // Dutch name, at most 50 characters
  std::string_view Code;      // ISO 3166 alpha-3
  std::string_view Code2;     // ISO 3166 alpha-2
  std::string_view Numeriek;  // ISO 3166 numeric, empty when there is none
};

inline constexpr int LandenAantal = 250;
inline constexpr int VerdragsLandenAantal = 96;

// Entry k (1-based) is LandenTabel[k - 1]. The 249 countries of ISO 3166-1 in
// Dutch alphabetical order, then Kosovo (its user-assigned code XKX).
extern const std::array<TLand, LandenAantal> LandenTabel;

// The alpha-3 codes of the treaty countries, entry k at [k - 1]: the states
// with a tax treaty in force for 2022 in Dutch alphabetical order, then the
// Kingdom's countries under the tax regulation for the Kingdom (Aruba,
// Curaçao, Sint Maarten).
extern const std::array<std::string_view, VerdragsLandenAantal> VerdragsTarievenTabel;

// The country dialog's list kind 2.
inline constexpr std::array<TLand, 1> NvtLandTabel = {{{"Nvt", "xxx", "", ""}}};
