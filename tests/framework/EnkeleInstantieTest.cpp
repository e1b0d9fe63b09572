#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <set>

#include "framework/EnkeleInstantie.h"
#include "platform/Application.h"
#include "platform/EnkeleInstantie.h"
#include "platform/Forms.h"
#include "tests/support/HulpProces.h"
#include "tests/support/TestSupport.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Everything under the test root, to see that a second start makes nothing.
std::set<std::string> Inhoud() {
  std::set<std::string> paden;
  for (const auto& e : fs::recursive_directory_iterator(testsupport::TestRoot())) paden.insert(e.path().string());
  return paden;
}

// Reads the helper's next line while this process runs its message loop, so
// that it can answer the helper's request.
std::string AntwoordMetLus(testsupport::THulpProces& hulp) {
  auto antwoord = std::async(std::launch::async, [&] { return hulp.Antwoord(); });
  auto tot = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (antwoord.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready &&
         std::chrono::steady_clock::now() < tot)
    Application().ProcessMessages();
  return antwoord.get();
}

class EnkeleInstantieTest : public testing::Test {
 protected:
  void SetUp() override {
    naam_ = "QuilorTest" + std::to_string(getpid());
    hoofd_ = Create<TForm>(nullptr);
    hoofd_->SetBounds(10, 10, 300, 200);
    Application().SetMainForm(hoofd_);
    hoofd_->Show();
    Application().ProcessAlleBerichten();
  }
  void TearDown() override {
    GeefInstantieVrij();
    Application().SetMainForm(nullptr);
    hoofd_->Free();
  }
  std::string naam_;
  TForm* hoofd_ = nullptr;
};

TEST_F(EnkeleInstantieTest, ASecondStartRestoresTheFirstAndEndsWithoutMakingAnything) {
  ASSERT_TRUE(ControleerEnkeleInstantie(naam_));
  EXPECT_EQ(ClaimInstantie(naam_, nullptr), TInstantie::Eerste);  // claimed once per run
  hoofd_->SetWindowState(wsMinimized);
  std::set<std::string> voor = Inhoud();
  {
    testsupport::THulpProces tweede({INSTANTIEHULP_PAD, naam_});
    EXPECT_EQ(AntwoordMetLus(tweede), "<einde>");  // it ended before answering
  }
  EXPECT_EQ(hoofd_->WindowState(), wsNormal);
  EXPECT_EQ(Inhoud(), voor);
}

TEST_F(EnkeleInstantieTest, WhenTheFirstIsGoneTheNextStartRunsAndADeadOnesSocketIsRemoved) {
  std::string pad = InstantieSocketPad(naam_);
  {
    testsupport::THulpProces eerste({INSTANTIEHULP_PAD, naam_});
    ASSERT_EQ(AntwoordMetLus(eerste), "gestart");
    // While it runs, this process is the second start: ended through the hook.
    bool beeindigd = false;
    ZetInstantieEinde([&] { beeindigd = true; });
    EXPECT_FALSE(ControleerEnkeleInstantie(naam_));
    ZetInstantieEinde(nullptr);
    EXPECT_TRUE(beeindigd);
    eerste.Dood();  // no clean-up: its socket stays behind
  }
  struct stat st {};
  ASSERT_EQ(lstat(pad.c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  EXPECT_TRUE(ControleerEnkeleInstantie(naam_));
  GeefInstantieVrij();
  EXPECT_FALSE(fs::exists(pad));
}

TEST_F(EnkeleInstantieTest, AnUnusableEndpointAllowsTheStartAndLeavesOtherFilesAlone) {
  std::string pad = InstantieSocketPad(naam_);
  testsupport::SchrijfBestand(pad, "geen socket");
  EXPECT_EQ(ClaimInstantie(naam_, nullptr), TInstantie::Onbruikbaar);
  EXPECT_TRUE(ControleerEnkeleInstantie(naam_));
  EXPECT_EQ(testsupport::LeesBestand(pad), "geen socket");
  fs::remove(pad);
  EXPECT_EQ(ClaimInstantie(std::string(200, 'x'), nullptr), TInstantie::Onbruikbaar);  // too long for a socket
}

}  // namespace
