// libFuzzer entry of one file reader, chosen at build time by QUILOR_PROEF:
// the bytes go through the reader as a file from outside would.
#include <cstdlib>
#include <filesystem>

#include "fuzz/BestandsProeven.h"
#include "platform/MessageDlg.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static std::string root = (std::filesystem::temp_directory_path() / "quilor-fuzz").string();
  std::filesystem::create_directories(root);
  setenv("QUILOR_ROOT", root.c_str(), 1);
  platform::MeldingTest::Activeer([](const platform::GetoondeMelding&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte) {
  QUILOR_PROEF(data, grootte);
  platform::MeldingTest::Wis();
  return 0;
}
