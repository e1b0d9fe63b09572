// Checked arithmetic: the original raised on integer overflow and invalid
// floating-point operations; here the same cases throw ERangeError / EInvalidOp.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/Exceptions.h"

namespace platform {

[[noreturn]] void RaiseRangeError();
[[noreturn]] void RaiseInvalidOp();

inline int32_t CheckedAdd(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_add_overflow(a, b, &r)) RaiseRangeError();
  return r;
}
inline int32_t CheckedSub(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_sub_overflow(a, b, &r)) RaiseRangeError();
  return r;
}
inline int32_t CheckedMul(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_mul_overflow(a, b, &r)) RaiseRangeError();
  return r;
}
inline int64_t CheckedAdd64(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_add_overflow(a, b, &r)) RaiseRangeError();
  return r;
}
inline int64_t CheckedMul64(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_mul_overflow(a, b, &r)) RaiseRangeError();
  return r;
}

// A finite value, or EInvalidOp.
inline long double Eindig(long double x) {
  if (!std::isfinite(x)) RaiseInvalidOp();
  return x;
}

// Checked division: division by zero is an invalid operation.
inline long double Deel(long double a, long double b) {
  if (b == 0.0L) RaiseInvalidOp();
  return Eindig(a / b);
}

// Trunc: the integer part towards zero; EInvalidOp outside the 64-bit range.
// A plain conversion switches the x87 rounding mode twice, which stalls; the
// nearest integer (exact in a long double) moved one towards zero where it
// lies beyond x is the same value without the switch, in any rounding mode.
inline int64_t Trunc(long double x) {
  if (!std::isfinite(x) || x >= 9223372036854775808.0L || x < -9223372036854775808.0L)
    RaiseInvalidOp();
  if (x >= 4611686018427387904.0L || x <= -4611686018427387904.0L) return static_cast<int64_t>(x);
#if defined(__x86_64__) || defined(__i386__)
  int64_t r;
  __asm__("fistpll %0" : "=m"(r) : "t"(x) : "st");  // llrint without the call
#else
  int64_t r = std::llrint(x);
#endif
  const auto lr = static_cast<long double>(r);
  if (x >= 0) return lr > x ? r - 1 : r;
  return lr < x ? r + 1 : r;
}

// A 64-bit value stored in a 32-bit integer: ERangeError when it does not fit.
inline int32_t NaarInt32(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min())
    RaiseRangeError();
  return static_cast<int32_t>(v);
}

// The rounding of the tax computations, T(x, c): the integer part, towards
// zero, of x + c.
inline int64_t T(long double x, long double c) { return Trunc(x + c); }

// T(x, c) stored in a 32-bit field.
inline int32_t T32(long double x, long double c) { return NaarInt32(T(x, c)); }

}  // namespace platform
