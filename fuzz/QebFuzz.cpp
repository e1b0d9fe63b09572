// libFuzzer entry: every byte string is read as filer values and as a
// corporate-tax return file; any error must be the reader's own, and no read
// may stand still or leave the stream elsewhere than its last value.
#include <cstdlib>
#include <filesystem>

#include "fuzz/QebProef.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static std::string root = (std::filesystem::temp_directory_path() / "quilor-fuzz").string();
  std::filesystem::create_directories(root);
  setenv("QUILOR_ROOT", root.c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte) {
  if (LeesQebProef(data, grootte).fout) std::abort();
  return 0;
}
