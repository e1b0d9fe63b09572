// The program block and the single-instance check of the main window: the
// start-up picture by "SplashScreen", a second start of the program against
// a running first, and another year's edition that never swallows this start.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>

#include "framework/EnkeleInstantie.h"
#include "mainwindow/start/ProgrammaStart.h"
#include "platform/EnkeleInstantie.h"
#include "tests/mainwindow/QhHoofdFormFixture.h"
#include "tests/support/HulpProces.h"

using namespace platform;
using namespace testqh;

namespace {

// The helper's next line while this process runs its message loop.
std::string AntwoordMetLus(testsupport::THulpProces& hulp) {
  auto antwoord = std::async(std::launch::async, [&] { return hulp.Antwoord(); });
  auto tot = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (antwoord.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready &&
         std::chrono::steady_clock::now() < tot)
    Application().ProcessMessages();
  return antwoord.get();
}

class ProgrammaStartTest : public QhHoofdFormTest {
 protected:
  void TearDown() override {
    QhHoofdFormTest::TearDown();
    GeefStartPlaatjeVrij();
    GeefInstantieVrij();
  }
  // Starts through the program block with the Windows-folder settings' extra lines.
  bool StartBlok(const std::string& windowsExtra) {
    MaakKlanten({"p"});
    testhoofd::ZetInstellingen("[Quilor2022Veltra]\r\nStartZendra=0\r\nDir_Uitstel=" + uitstel_ + "\r\n");
    const std::string pad = testsupport::TestRoot() + "/windows/Tressoma.ini";
    testsupport::SchrijfBestand(pad, testsupport::LeesBestand(pad) + windowsExtra);
    SchermHaken().MaakInfoVenster = [this](TComponent* eigenaar, bool startPlaatje) -> TForm* {
      EXPECT_EQ(eigenaar, nullptr);
      EXPECT_TRUE(startPlaatje);
      plaatje_ = Create<TForm>(eigenaar);
      plaatje_->SetCaption("Info ");
      return plaatje_;
    };
    bool getoond = false;
    h = MaakHoofdvenster(&getoond);
    return getoond;
  }
  TForm* plaatje_ = nullptr;
};

TEST_F(ProgrammaStartTest, AMissingSplashKeyShowsThePictureWhileTheWindowIsMade) {
  EXPECT_TRUE(StartBlok(""));
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(Application().MainForm(), h);
  EXPECT_EQ(Application().Title(), "Quilor2022 Veltra");
  EXPECT_FALSE(plaatje_->Visible());  // hidden again once the window is made
  EXPECT_EQ(h->HuidigScherm(), TKlantScherm::Klantenlijst);
}

TEST_F(ProgrammaStartTest, SplashKeyZeroMakesTheWindowWithoutThePicture) {
  EXPECT_FALSE(StartBlok("[Quilor2022]\r\nSplashScreen=0\r\n"));
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(plaatje_, nullptr);
  EXPECT_EQ(h->HuidigScherm(), TKlantScherm::Klantenlijst);
}

TEST_F(QhHoofdFormTest, ASecondStartOfTheProgramRestoresTheFirstAndEnds) {
  MaakKlanten({"p"});
  Start();
  h->SetWindowState(wsMinimized);
  {
    testsupport::THulpProces tweede({PROGRAMMA_PAD});
    EXPECT_EQ(AntwoordMetLus(tweede), "<einde>");  // it ended without a window of its own
  }
  Application().ProcessAlleBerichten();
  EXPECT_EQ(h->WindowState(), wsNormal);
  GeefInstantieVrij();
}

TEST_F(QhHoofdFormTest, ARunningEditionOfLastYearDoesNotSwallowThisStart) {
  testsupport::THulpProces vorigJaar({INSTANTIEHULP_PAD, "Quilor2021"});
  ASSERT_EQ(AntwoordMetLus(vorigJaar), "gestart");
  bool beeindigd = false;
  ZetInstantieEinde([&] { beeindigd = true; });
  MaakKlanten({"p"});
  Start();
  ZetInstantieEinde(nullptr);
  EXPECT_FALSE(beeindigd);
  EXPECT_FALSE(TKorHoofdForm::ProgrammaStopt);
  EXPECT_EQ(h->HuidigScherm(), TKlantScherm::Klantenlijst);
  GeefInstantieVrij();
}

}  // namespace
