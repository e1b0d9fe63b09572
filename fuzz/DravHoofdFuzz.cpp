// libFuzzer entry: reads the input as a Dravik main file.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz/DravImportProef.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static std::string root = (std::filesystem::temp_directory_path() / "quilor-fuzz").string();
  std::filesystem::create_directories(root);
  setenv("QUILOR_ROOT", root.c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte) {
  LeesDravHoofdProef(data, grootte);
  return 0;
}
