// The currencies of the functional-currency scheme of a company: the list the
// VA VPB screen offers and the VA VPB message takes its currency code from.
#pragma once
#include <array>
#include <cstdint>
#include <string>

struct TValuta {
  const char* Naam;  // at most 22 characters
  const char* Code;  // three letters; empty for "(geen)"
  int32_t Factor;    // the number of units the exchange rate refers to
};

constexpr int32_t AantalValutas = 32;
// Entry 0 is "(geen)", the last "Andere (specificeer)" with code "XXX".
constexpr int32_t ValutaGeen = 0;
constexpr int32_t ValutaAndere = AantalValutas - 1;

const std::array<TValuta, AantalValutas>& ValutaLijst();

// The entry whose code equals the code exactly: 0 for an empty code, the
// "Andere (specificeer)" entry for a code that is in no entry.
int32_t ValutaIndex(const std::string& code);

// The unit of a message for a stored code: trimmed, and a code of the list
// written in other case ("jpy") as the list has it; any other code as stored.
std::string ValutaBerichtCode(const std::string& code);
