// libFuzzer entry: every byte string is read as last year's corporate-tax
// return, carried over and computed; a failure must leave both variable sets
// as their reset left them.
#include <cstdlib>
#include <filesystem>

#include "fuzz/QebVorigProef.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static std::string root = (std::filesystem::temp_directory_path() / "quilor-fuzz-vorig").string();
  std::filesystem::create_directories(root);
  setenv("QUILOR_ROOT", root.c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte) {
  if (LeesQebVorigProef(data, grootte).fout) std::abort();
  return 0;
}
