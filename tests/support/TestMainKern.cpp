// The test main of the windowless programs: no window system, no dialogs; a
// message that no test expected fails the test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "framework/core/Terugkoppeling.h"
#include "tests/support/TestSupport.h"

namespace {

class OnverwachtTerugkoppeling : public TTerugkoppeling {
  void BezigBegin() override {}
  void BezigEinde() override {}
  void HoudLevend() override {}
  void VoortgangBegin(const std::string&, int32_t, bool) override {}
  void VoortgangPositie(int32_t) override {}
  void VoortgangEinde() override {}
  int Melding(const std::string& tekst, platform::TMsgDlgType, platform::TMsgDlgButtons knoppen, int) override {
    ADD_FAILURE() << "unexpected message: " << tekst;
    return platform::KnopResultaat(platform::AnnuleerKnop(knoppen));
  }
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QUILOR_ROOT", testsupport::TestRoot().c_str(), 1);
  testing::InitGoogleTest(&argc, argv);
  OnverwachtTerugkoppeling onverwacht;
  ZetTerugkoppeling(&onverwacht);
  int rc = RUN_ALL_TESTS();
  ZetTerugkoppeling(nullptr);
  std::error_code ec;
  std::filesystem::remove_all(testsupport::TestRoot(), ec);
  return rc;
}
