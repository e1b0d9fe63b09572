// libFuzzer entry of one file reader, chosen at build time by QUILOR_PROEF:
// the bytes go through the reader as a file from outside would. Messages are
// answered with their cancel button, silently.
#include <cstdlib>
#include <filesystem>

#include "framework/core/Terugkoppeling.h"
#include "fuzz/BestandsProeven.h"

namespace {

class TStil : public TTerugkoppeling {
  void BezigBegin() override {}
  void BezigEinde() override {}
  void HoudLevend() override {}
  void VoortgangBegin(const std::string&, int32_t, bool) override {}
  void VoortgangPositie(int32_t) override {}
  void VoortgangEinde() override {}
  int Melding(const std::string&, platform::TMsgDlgType, platform::TMsgDlgButtons knoppen, int) override {
    return platform::KnopResultaat(platform::AnnuleerKnop(knoppen));
  }
};

}  // namespace

// Leaks outside the program's code, by library: the font library keeps its
// configuration (288 bytes, made when the PDF viewer first lays out text) to
// the process's end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static std::string root = (std::filesystem::temp_directory_path() / "quilor-fuzz").string();
  std::filesystem::create_directories(root);
  setenv("QUILOR_ROOT", root.c_str(), 1);
  // The PDF viewer's reader makes the application object: no display is needed.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static TStil stil;
  ZetTerugkoppeling(&stil);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte) {
  QUILOR_PROEF(data, grootte);
  return 0;
}
