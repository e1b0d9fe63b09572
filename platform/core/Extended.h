// The 10-byte extended type of stored records: little-endian x87 format, read
// and written by one codec. NaN, infinities and unnormals read from a file are
// refused (reported to the caller), never computed with.
#pragma once
#include <cfloat>
#include <cstdint>

namespace platform {

static_assert(LDBL_MANT_DIG == 64, "long double must be the 80-bit extended type");

constexpr int ExtendedGrootte = 10;

// Writes x into 10 bytes at dst.
void SchrijfExtended(void* dst, long double x);

// Reads 10 bytes at src. Returns false (and sets out to 0) when they hold a NaN,
// an infinity or a pattern the processor does not compute with.
bool LeesExtended(const void* src, long double& out);

}  // namespace platform
