// The error codes of the extension and VA corporate-tax checks: the set of
// codes 0 to 39 that the status rules fill, and the message of each code.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A set of codes 0..39 in 5 bytes: code c is bit (c mod 8) of byte (c div 8).
class TUitstelFoutSet {
 public:
  static constexpr int32_t HoogsteCode = 39;

  // A code outside 0..39 raises platform::ERangeError.
  bool Bevat(int32_t code) const;
  void Voeg(int32_t code);
  void Wis() { bytes_ = {}; }
  bool Leeg() const;
  // The codes present, lowest first.
  std::vector<int32_t> Codes() const;
  const std::array<uint8_t, 5>& Bytes() const { return bytes_; }

  friend bool operator==(const TUitstelFoutSet&, const TUitstelFoutSet&) = default;

 private:
  std::array<uint8_t, 5> bytes_{};
};

// The year of the extension checks; any other year gives the VA corporate-tax texts.
constexpr int32_t UitstelFoutJaar = 2021;

// The message of a code: jaar 2021 for the extension checks, another year for
// the VA corporate-tax checks; "Onbekende fout (" + code + ")" for a code without one.
std::string UitstelFoutTekst(int32_t code, int32_t jaar);
