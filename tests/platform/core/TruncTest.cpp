// The truncation of the tax computations against the plain conversion, in
// every rounding mode, on the values where the two could part.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/Checked.h"

namespace {

// The reference, static_cast, drops the fraction toward zero whatever the rounding mode, so a
// difference means that Trunc lets the mode through.
TEST(Trunc, EqualsThePlainConversionInEveryRoundingMode) {
  std::vector<long double> waarden = {0.0L, -0.0L, 0.5L, -0.5L, 1.5L, -1.5L, 2.5L, -2.5L, 0.999L, -0.999L,
                                      1.0L, -1.0L, 3541.9999999L, -3541.0000001L, 4611686018427387903.5L,
                                      -4611686018427387903.5L, 9223372036854775807.0L, -9223372036854775807.0L,
                                      9223372036854775807.5L, -9223372036854775808.0L};
  for (long double x = -20.0L; x <= 20.0L; x += 0.125L) waarden.push_back(x);
  for (int i = 0; i < 64; ++i) {
    long double m = std::ldexp(1.0L, i);
    // Each power of two gets neighbours on both sides. For i = 0 and d = 0.5 that is 1.5, -1.5 and
    // the nearest representable values just inside them.
    for (long double d : {-0.5L, -0.25L, 0.0L, 0.25L, 0.5L}) {
      waarden.push_back(m + d);
      waarden.push_back(-m - d);
      waarden.push_back(std::nextafter(m + d, 0.0L));
      waarden.push_back(std::nextafter(-m - d, 0.0L));
    }
  }
  const int modi[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
  for (int modus : modi) {
    std::fesetround(modus);
    for (long double x : waarden) {
      // The plain conversion is undefined outside [-2^63, 2^63), so such values are skipped: at i
      // = 63 and d = 0 the value 2^63 drops out while -2^63 stays.
      if (!(x < 9223372036854775808.0L && x >= -9223372036854775808.0L)) continue;
      EXPECT_EQ(platform::Trunc(x), static_cast<int64_t>(x)) << static_cast<double>(x) << " mode " << modus;
    }
  }
  // The loop ends with FE_TOWARDZERO set, and the mode outlives the test unless it is put back.
  std::fesetround(FE_TONEAREST);
  EXPECT_THROW(platform::Trunc(9223372036854775808.0L), platform::EInvalidOp);
  EXPECT_THROW(platform::Trunc(std::numeric_limits<long double>::quiet_NaN()), platform::EInvalidOp);
}

}  // namespace
