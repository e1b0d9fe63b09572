// libFuzzer entry of the news feed's parse and its dates.
#include <cstddef>
#include <cstdint>

#include "fuzz/RSSProef.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte) {
  LeesRSSProef(data, grootte);
  return 0;
}
