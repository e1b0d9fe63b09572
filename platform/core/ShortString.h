// ShortString<N>: the stored short-string layout, a length byte followed by N
// characters. Assignment cuts the text to N characters.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace platform {

template <std::size_t N>
struct ShortString {
  static_assert(N >= 1 && N <= 255, "a short string holds 1 to 255 characters");
  uint8_t lengte = 0;
  char tekens[N] = {};

  ShortString() = default;
  // Filling from a text is the point of the type, so these convert implicitly.
  ShortString(std::string_view s) { Zet(s); }    // NOLINT
  ShortString(const char* s) { Zet(s); }         // NOLINT
  ShortString(const std::string& s) { Zet(s); }  // NOLINT

  void Zet(std::string_view s) {
    std::size_t n = std::min(s.size(), N);
    std::memcpy(tekens, s.data(), n);
    std::memset(tekens + n, 0, N - n);
    lengte = static_cast<uint8_t>(n);
  }
  // A stored length beyond N (a damaged record) reads as N characters.
  std::string Str() const { return std::string(tekens, std::min<std::size_t>(lengte, N)); }
  operator std::string() const { return Str(); }  // NOLINT
  static constexpr std::size_t MaxLengte() { return N; }
};

static_assert(sizeof(ShortString<35>) == 36);

// Writes text into a short string of capacity n at dst (1 + n bytes), cut to n.
inline void SchrijfShortString(void* dst, std::size_t n, std::string_view s) {
  auto* b = static_cast<unsigned char*>(dst);
  std::size_t k = std::min(s.size(), n);
  b[0] = static_cast<unsigned char>(k);
  std::memcpy(b + 1, s.data(), k);
  std::memset(b + 1 + k, 0, n - k);
}

// Reads a short string of capacity n at src; a length byte beyond n reads n.
inline std::string LeesShortString(const void* src, std::size_t n) {
  auto* b = static_cast<const unsigned char*>(src);
  std::size_t k = std::min<std::size_t>(b[0], n);
  return std::string(reinterpret_cast<const char*>(b + 1), k);
}

}  // namespace platform
