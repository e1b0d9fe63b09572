// libFuzzer entry of the RTF reader: any bytes as a document from outside.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/RtfLezer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte) {
  platform::TRtfDocument document;
  platform::LeesRtf(std::string_view(reinterpret_cast<const char*>(data), grootte), document);
  return 0;
}
