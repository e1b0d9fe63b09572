// libFuzzer entry: walks the input as a tagged record stream. Each pass of the
// reading loop consumes at least one 8-byte header, so more passes than that
// means a loop that does not end.
#include <cstdlib>
#include <filesystem>

#include "fuzz/KorIOStreamProef.h"
#include "platform/MessageDlg.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static std::string root = (std::filesystem::temp_directory_path() / "quilor-fuzz").string();
  std::filesystem::create_directories(root);
  setenv("QUILOR_ROOT", root.c_str(), 1);
  platform::MeldingTest::Activeer([](const platform::GetoondeMelding&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte) {
  TStroomProef proef = LeesStroomProef(data, grootte);
  if (proef.rondes > static_cast<int>(grootte / 8) + 1) std::abort();
  if (!proef.fout && !proef.einde) std::abort();
  platform::MeldingTest::Wis();
  return 0;
}
