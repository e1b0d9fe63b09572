#include "platform/core/Extended.h"

#include <cmath>
#include <cstring>

namespace platform {

void SchrijfExtended(void* dst, long double x) {
  unsigned char buf[sizeof(long double)] = {};
  std::memcpy(buf, &x, sizeof x);
  std::memcpy(dst, buf, ExtendedGrootte);
}

bool LeesExtended(const void* src, long double& out) {
  const unsigned char* b = static_cast<const unsigned char*>(src);
  uint64_t mantisse;
  std::memcpy(&mantisse, b, 8);
  uint16_t exp = static_cast<uint16_t>(b[8] | (b[9] << 8)) & 0x7FFF;
  bool expliciet = (mantisse >> 63) != 0;
  // Exponent all ones: infinity or NaN. A non-zero exponent without the explicit
  // integer bit is an unnormal, which the processor refuses.
  if (exp == 0x7FFF || (exp != 0 && !expliciet)) {
    out = 0;
    return false;
  }
  unsigned char buf[sizeof(long double)] = {};
  std::memcpy(buf, b, ExtendedGrootte);
  long double v;
  std::memcpy(&v, buf, sizeof v);
  if (!std::isfinite(v)) {
    out = 0;
    return false;
  }
  out = v;
  return true;
}

}  // namespace platform
