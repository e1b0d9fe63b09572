// Locale-independent number conversion. Qt sets the C locale from the user's,
// so the system's numbers never go through printf/strtod.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// x in fixed-point notation with `decimals` decimals (0..30): the value's decimal
// expansion is first taken to 18 significant digits, then rounded to the
// decimals, a 5 or more in the first dropped digit rounding away from zero.
// `sep` is the decimal separator. NaN and infinities give "NAN", "INF", "-INF".
std::string FormatFixed(long double x, int decimals, char sep = '.');

// FormatFixed right-aligned with spaces to `width`; a longer text is not cut.
std::string FormatFixedWidth(long double x, int width, int decimals, char sep = '.');

// Parses [spaces][+|-]digits[sep digits][(e|E)[+|-]digits][spaces], with at
// least one digit in the mantissa. No thousands separators. False on anything else.
bool ParseExtended(std::string_view s, long double& out, char sep);

// The platform's integer parser: [spaces][+|-]digits, or hexadecimal after "$"
// or "0x". On failure returns false and sets `foutPos` to the 1-based position of
// the first character that could not be parsed (length + 1 for a text that ends
// too early, 1 for an empty text).
bool ParseInt32(std::string_view s, int32_t& out, int& foutPos);
bool ParseInt64(std::string_view s, int64_t& out, int& foutPos);

std::string IntToStr(int64_t v);

}  // namespace platform
