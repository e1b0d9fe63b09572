// The status recompute with the real VA checks and no main window: the
// sending module's settings are looked up once a pass and the local settings
// file is not written by it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "filing/sending/ZetInZendra.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "framework/core/ProgrammaIni.h"
#include "screens/core/Controles.h"
#include "store/clientfile/StatusHerberekening.h"
#include "store/clientfile/StatusVelden.h"
#include "store/va/BerekenVa.h"
#include "tests/store/UitstelFixture.h"
#include "tests/support/TerugkoppelingRecorder.h"

namespace {

class HerberekeningInstellingenTest : public UitstelTest {
 protected:
  void SetUp() override {
    UitstelTest::SetUp();
    HerstelHoofdvensterHaken();
    BerekenVaHaak = BerekenVa;
    HoofdvensterHaken().LogOpstart = [this](const std::string& t) {
      if (t == "HaalZendradirsUitINI") ++opzoekingen_;
    };
    HoofdvensterHaken().ResultatenVenster = [](const platform::TStringList&, const std::string&) {};
    HuidigeRij = 0;
    KlantGelocked = false;
    // A local settings file of its own, as a workstation has it.
    ini_ = GeefLokaleIniNaam();
    std::filesystem::create_directories(std::filesystem::path(ini_).parent_path());
    testsupport::SchrijfBestand(ini_, "[Bapi]\r\nBapi_DIR=" + map_ + "/geen-zendra/\r\n");
  }
  void TearDown() override {
    HerstelHoofdvensterHaken();
    std::filesystem::remove(ini_);
    UitstelTest::TearDown();
  }
  // The file's inode and change time: a rewrite (a new file renamed over it) changes both.
  static std::string Stempel(const std::string& pad) {
    struct stat s {};
    ::stat(pad.c_str(), &s);
    return std::to_string(s.st_ino) + "/" + std::to_string(s.st_ctim.tv_sec) + "." + std::to_string(s.st_ctim.tv_nsec);
  }
  void Pass() {
    recorder_.antwoorden.assign(4, platform::mrOk);
    THerberekening pass;
    pass.Controles = VaControles();
    pass.HerberekenAlleRecords();
    EXPECT_EQ(pass.AantalGelezen, AantalKlantRecords);
  }

  TTerugkoppelingRecorder recorder_;
  std::string ini_;
  int opzoekingen_ = 0;
};

TEST_F(HerberekeningInstellingenTest, ThePassLooksTheSettingsUpOnceAndWritesNone) {
  Open(20, [](int32_t i, TKadRecord& r) {
    r.KlantSoort() = "p";
    r.FiscaalNummer() = std::to_string(100000000 + i);
    r.Achternaam() = "Klant" + std::to_string(i);
    r.VaKlaar() = "j";  // each client's VA checks run
  });
  const std::string inhoud = testsupport::LeesBestand(ini_);
  const std::string voor = Stempel(ini_);
  Pass();
  EXPECT_EQ(opzoekingen_, 1);
  EXPECT_EQ(Stempel(ini_), voor) << "the settings file was rewritten";
  EXPECT_EQ(testsupport::LeesBestand(ini_), inhoud);
  // The next pass looks again: a changed setting counts from then on.
  Pass();
  EXPECT_EQ(opzoekingen_, 2);
  // Outside a pass each check looks itself.
  std::string melding;
  EXPECT_EQ(InstellingenDoorloop(), 0u);
  CheckZendra(melding);
  CheckZendra(melding);
  EXPECT_EQ(opzoekingen_, 4);
}

}  // namespace
