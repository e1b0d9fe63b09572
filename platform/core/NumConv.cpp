/*
 * Converts numbers to and from text without using the locale. FormatFixed does its rounding on
 * decimal digits in a string, and FormatFixedWidth pads its result. ParseExtended rewrites its
 * input into the form std::from_chars accepts, while both integer parsers share one template that
 * checks the range before each digit is added.
 */
#include "platform/core/NumConv.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace platform {

std::string FormatFixed(long double x, int decimals, char sep) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  if (decimals < 0) decimals = 0;
  if (decimals > 30) decimals = 30;
  bool negatief = std::signbit(x);
  long double a = negatief ? -x : x;

  // 18 significant digits: d.ddddddddddddddddde[+-]x
  char buf[64];
  // Seventeen decimals after the leading digit make the 18 significant digits.
  auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 17);
  std::string sci(buf, res.ptr);
  size_t e = sci.find('e');
  int exp10 = std::atoi(sci.c_str() + e + 1);
  std::string cijfers;
  for (size_t i = 0; i < e; ++i)
    if (sci[i] != '.') cijfers += sci[i];
  // cijfers[k] has weight 10^(exp10 - k). Keep digits with weight >= 10^-decimals.
  int houden = exp10 + 1 + decimals;  // number of leading digits kept
  std::string geheel;                 // all kept digits, as integer of value*10^decimals
  if (a == 0.0L) houden = 0;
  // Here the value is below a tenth of the last decimal's unit, so it cannot round up. At exactly
  // 0 the first digit still decides: 0.5 without decimals becomes "1".
  if (houden < 0) {
    geheel = "0";
  } else {
    bool omhoog = houden < static_cast<int>(cijfers.size()) && cijfers[houden] >= '5';
    geheel = cijfers.substr(0, std::min<size_t>(houden, cijfers.size()));
    while (static_cast<int>(geheel.size()) < houden) geheel += '0';
    if (geheel.empty()) geheel = "0";
    if (omhoog) {
      // Carries through trailing nines: 99.5 without decimals turns "99" into "00" and then "100".
      int i = static_cast<int>(geheel.size()) - 1;
      while (i >= 0 && geheel[i] == '9') geheel[i--] = '0';
      if (i < 0) geheel.insert(geheel.begin(), '1');
      else ++geheel[i];
    }
  }
  while (static_cast<int>(geheel.size()) < decimals + 1) geheel.insert(geheel.begin(), '0');
  std::string uit;
  size_t intLen = geheel.size() - decimals;
  uit = geheel.substr(0, intLen);
  if (decimals > 0) {
    uit += sep;
    uit += geheel.substr(intLen);
  }
  // A result of only zeros loses its sign: -0.001 with 2 decimals gives "0.00".
  bool nul = uit.find_first_not_of(std::string("0") + sep) == std::string::npos;
  if (negatief && !nul) uit.insert(uit.begin(), '-');
  return uit;
}

std::string FormatFixedWidth(long double x, int width, int decimals, char sep) {
  std::string s = FormatFixed(x, decimals, sep);
  if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), ' ');
  return s;
}

bool ParseExtended(std::string_view s, long double& out, char sep) {
  size_t i = 0, n = s.size();
  while (i < n && s[i] == ' ') ++i;
  while (n > i && s[n - 1] == ' ') --n;
  // The checked text is rebuilt with "." as separator, the only one std::from_chars knows.
  std::string norm;
  if (i < n && (s[i] == '+' || s[i] == '-')) norm += s[i++];
  size_t cijfers = 0;
  while (i < n && s[i] >= '0' && s[i] <= '9') { norm += s[i++]; ++cijfers; }
  if (i < n && s[i] == sep) {
    norm += '.';
    ++i;
    while (i < n && s[i] >= '0' && s[i] <= '9') { norm += s[i++]; ++cijfers; }
  }
  // Digits on one side of the separator are enough: with "," both "5," and ",5" pass.
  if (cijfers == 0) return false;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    norm += 'e';
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) norm += s[i++];
    size_t expCijfers = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') { norm += s[i++]; ++expCijfers; }
    if (expCijfers == 0) return false;
  }
  if (i != n) return false;
  const char* b = norm.c_str();
  // std::from_chars accepts no leading plus.
  if (*b == '+') ++b;
  long double v = 0;
  auto res = std::from_chars(b, norm.c_str() + norm.size(), v);
  // Numbers out of range fail here too; `out` is left untouched on failure.
  if (res.ec != std::errc() || res.ptr != norm.c_str() + norm.size()) return false;
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

namespace {

template <typename I>
bool ParseInt(std::string_view s, I& out, int& foutPos) {
  size_t i = 0, n = s.size();
  while (i < n && s[i] == ' ') ++i;
  bool negatief = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) negatief = s[i++] == '-';
  int basis = 10;
  if (i < n && s[i] == '$') { basis = 16; ++i; }
  else if (i + 1 < n && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) { basis = 16; i += 2; }
  // Nothing follows the sign or prefix, as in "-" or "$".
  if (i >= n) { foutPos = static_cast<int>(n) + 1; return false; }
  using U = std::make_unsigned_t<I>;
  // The limit on the magnitude: a negative number may go one further, so -2147483648 fits in 32
  // bits.
  U grens = negatief ? U(std::numeric_limits<I>::max()) + 1 : U(std::numeric_limits<I>::max());
  // Hexadecimal may fill all bits, so "$FFFFFFFF" gives -1 in 32 bits.
  if (basis == 16) grens = std::numeric_limits<U>::max();
  U waarde = 0;
  for (; i < n; ++i) {
    char c = s[i];
    int d = c >= '0' && c <= '9' ? c - '0'
          : basis == 16 && c >= 'a' && c <= 'f' ? c - 'a' + 10
          : basis == 16 && c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    // Tested before multiplying, so waarde cannot wrap. For "2147483648" waarde is 214748364 at
    // the last digit, above (2147483647 - 8) / 10 = 214748363, and foutPos becomes 10.
    if (d < 0 || (waarde > (grens - d) / basis)) { foutPos = static_cast<int>(i) + 1; return false; }
    waarde = waarde * basis + d;
  }
  I v = static_cast<I>(waarde);
  // Negated as unsigned, because the minimum has no positive counterpart in I.
  out = negatief ? static_cast<I>(U(0) - waarde) : v;
  return true;
}

}  // namespace

bool ParseInt32(std::string_view s, int32_t& out, int& foutPos) { return ParseInt(s, out, foutPos); }
bool ParseInt64(std::string_view s, int64_t& out, int& foutPos) { return ParseInt(s, out, foutPos); }

std::string IntToStr(int64_t v) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

}  // namespace platform
