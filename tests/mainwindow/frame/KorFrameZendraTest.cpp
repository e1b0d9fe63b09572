/*
 * Drives the main window's start, show and close of the Zendra module through a host whose library
 * calls are replaced by the fake functions below. Module prepares folders, an ini file, settings
 * and that host, StartModule sets the start switch, and f->StartZendra then does the work under
 * test. Outcomes are read from ZendraGeladen, the call log, the dialogs shown and UitstelMap. Each
 * fixture test calls Start first, because the helpers write through h and f. Answers to dialogs
 * are queued before the call that opens them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "filing/sending/ZendraFormDLL.h"
#include "filing/sending/ZendraInstellingen.h"
#include "framework/core/StrTypes.h"
#include "store/clientfile/UitstelMappen.h"
#include "tests/mainwindow/frame/FrameHoofdvenster.h"

using namespace platform;
using namespace testframe;

namespace {

// Kept at namespace level because the fakes are handed out as plain function addresses and so
// cannot capture a fixture. Module empties it, so a test sees just the calls made after its own
// setup.
std::vector<std::string> aanroepen;
intptr_t Maak(intptr_t) {
  aanroepen.push_back("Create");
  return 5;
}
intptr_t Toon(intptr_t) {
  aanroepen.push_back("Show");
  return 0;
}
// Logs nothing, so update calls do not disturb the exact call lists that the tests compare.
intptr_t Niets(intptr_t) { return 0; }
intptr_t Sluit(intptr_t) {
  aanroepen.push_back("Close");
  return 0;
}

class FrameZendraTest : public FrameTest {
 protected:
  // UitstelMap and the storage areas are not members of this fixture, so they are reset here,
  // otherwise one test's folders would still be found by the next. The host is closed while the
  // frame's base teardown has yet to run.
  void TearDown() override {
    UitstelMap = "";
    host_.Sluiten();
    WisZendraOpslag();
    FrameTest::TearDown();
  }
  // The module's areas in the settings, its files with this version, and a
  // host whose library loads (or not) without a library.
  void Module(const std::string& versie, bool laadt = true) {
    namespace fs = std::filesystem;
    const std::string root = testsupport::NieuweMap("frame-zendra");
    // Both paths end in a slash because file names are appended to them directly.
    const std::string data = root + "/data/", prog = root + "/prog/";
    fs::create_directories(data);
    fs::create_directories(prog);
    // The contents are a dummy: the files only have to exist, as the replaced Laad never opens
    // them.
    for (const char* naam : {"Zendra2002.dll", "ZendraVeltra.exe"}) testsupport::SchrijfBestand(prog + naam, "x");
    testsupport::SchrijfBestand(prog + "ZENDRA.INI", "[Zendra]\r\nVersie=" + versie + "\r\nZendraMode=Veltra\r\n");
    h->IniBestand().WriteString("Bapi", "Bapi_DIR", data);
    h->IniBestand().WriteString("Bapi", "Bapi_DIR_PROG", prog);
    aanroepen.clear();
    TZendraLader l;
    // The handle tells success from failure: 100 when loading works, 0 when it does not, while the
    // error code is 2 in both cases. laadt is captured by value because the host keeps this
    // function after Module has returned.
    l.Laad = [laadt](const std::string&, int& fout) -> uintptr_t {
      fout = 2;
      return laadt ? 100 : 0;
    };
    l.Zoek = [](uintptr_t, const std::string& naam) -> void* {
      static const std::map<std::string, void*> exports = {{"CreateZendra", reinterpret_cast<void*>(&Maak)},
                                                           {"ShowZendra", reinterpret_cast<void*>(&Toon)},
                                                           {"UpdateZendra", reinterpret_cast<void*>(&Niets)},
                                                           {"CloseZendra", reinterpret_cast<void*>(&Sluit)}};
      // A name outside the four exports gives nullptr, as a failed symbol lookup would.
      auto i = exports.find(naam);
      return i == exports.end() ? nullptr : i->second;
    };
    // Nothing to release, since handle 100 belongs to no real library.
    l.GeefVrij = [](uintptr_t) {};
    host_.Lader = l;
    // The frame gets a bare pointer, so the host has to be a fixture member and not a local of
    // this method.
    f->ZendraHost = &host_;
  }
  void StartModule(bool aan) { h->IniBestand().WriteBool("Quilor2022Veltra", "StartZendra", aan); }
  // Applying the processed statuses looks for the client file in "Dir_Uitstel"
  // first: UitstelMap tells whether they were applied.
  void VolgStatussen() {
    klanten_ = testsupport::NieuweMap("frame-klanten") + "/";
    h->IniBestand().WriteString("Quilor2022Veltra", "Dir_Uitstel", klanten_);
    // Emptied so that a filled value afterwards can only come from the code under test.
    UitstelMap = "";
  }
  std::string klanten_;
  std::vector<std::string> Meldingen() {
    std::vector<std::string> uit;
    for (const GetoondeMelding& m : MeldingTest::Getoond()) uit.push_back(m.tekst);
    return uit;
  }
  TZendraFormDLL host_;
  std::string melding_;
};

// The 12.7 held as a double lies just below 12.7L where long double is wider, so a direct
// comparison would reject it. Rounding to four decimals settles this: 12.69999 becomes 12.7000 and
// passes, while 12.6999 stays as it is and is out of date.
TEST(ZendraVersie, BelowTwelvePointSevenIsOutOfDateAtFourDecimals) {
  struct {
    long double versie;
    bool verouderd;
  } tabel[] = {{12.7L, false},  {static_cast<double>(12.7), false}, {PuntStrNaarFloat("12.7"), false},
               {12.69L, true},  {12.6999L, true},                    {12.69999L, false},
               {13.0L, false},  {0.0L, true}};
  for (auto [versie, verouderd] : tabel)
    EXPECT_EQ(IsVerouderdeZendraVersie(versie), verouderd) << static_cast<double>(versie);
}

TEST_F(FrameZendraTest, AnOutOfDateModuleIsLoadedWithAWarning) {
  Start();
  Module("12.69");
  StartModule(true);
  MeldingTest::Antwoord(mrOk);
  f->StartZendra();
  EXPECT_TRUE(f->ZendraGeladen);
  EXPECT_NEAR(static_cast<double>(f->ZendraVersie), 12.69, 1e-9);
  // The version is shown with a point between the digits after the first point too: 12.69 reads
  // 12.6.9.
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{"U heeft een verouderde versie van de Zendra (12.6.9)\r\n"
                                                   "Download en/of installeer de meest recente versie."}));
  // Loaded, Start Zendra shows the module window.
  f->axStartZendra->Execute();
  EXPECT_EQ(aanroepen, (std::vector<std::string>{"Create", "Show"}));
  f->SluitZendra();
  EXPECT_FALSE(f->ZendraGeladen);
}

TEST_F(FrameZendraTest, TwelvePointSevenGivesNoWarning) {
  Start();
  Module("12.7");
  StartModule(true);
  f->StartZendra();
  EXPECT_TRUE(f->ZendraGeladen);
  EXPECT_TRUE(MeldingTest::Getoond().empty());
}

TEST_F(FrameZendraTest, AModuleThatFailsToLoadGivesNoVersionWarning) {
  Start();
  // 11.0 would be out of date, so a version warning would show up here as a second dialog if it
  // did not depend on a successful load.
  Module("11.0", false);
  StartModule(true);
  MeldingTest::Antwoord(mrOk);
  f->StartZendra();
  EXPECT_FALSE(f->ZendraGeladen);
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  // rfind with position 0 can match only at the start, so this checks the beginning of the text
  // and leaves the rest open.
  EXPECT_EQ(Meldingen()[0].rfind("Fout bij opstarten Zendra.", 0), 0u) << Meldingen()[0];
}

TEST_F(FrameZendraTest, StartZendraOffLoadsNothingButAppliesTheStatuses) {
  Start();
  Module("12.7");
  StartModule(false);
  VolgStatussen();
  f->StartZendra();
  EXPECT_FALSE(f->ZendraGeladen);
  EXPECT_TRUE(aanroepen.empty());
  EXPECT_TRUE(MeldingTest::Getoond().empty());
  EXPECT_EQ(std::string(UitstelMap), klanten_) << "the storage areas were found: the statuses are applied";
}

TEST_F(FrameZendraTest, WithoutStorageAreasTheUserIsAskedAndNoTurnsTheStartOff) {
  Start();
  // Switched on first, so that the "0" read at the end proves the answer No changed the setting.
  StartModule(true);
  // Module is not called, so no areas are stored, but a host is set to keep the missing-host error
  // out of this test.
  f->ZendraHost = &host_;
  VolgStatussen();
  MeldingTest::Antwoord(mrNo);
  f->StartZendra();
  EXPECT_EQ(std::string(UitstelMap), "") << "without storage areas nothing is applied";
  EXPECT_EQ(Meldingen(),
            (std::vector<std::string>{"Opslaggebied Zendra niet gevonden.\r\nWilt u dit opslaggebied nu instellen?"}));
  EXPECT_FALSE(f->ZendraGeladen);
  EXPECT_EQ(Ini("StartZendra"), "0");
}

TEST_F(FrameZendraTest, YesRunsTheStorageAreaFormAndLoadsTheModule) {
  bool gevraagd = false;
  Start("", [&] {
    HoofdvensterHaken().ZendraOpslaggebieden = [&](TComponent* eigenaar, bool& opstarten) {
      gevraagd = true;
      EXPECT_NE(eigenaar, nullptr);
      EXPECT_FALSE(opstarten);
      // The form stores the areas the user chose.
      Module("12.7");
      // The form reports back through this reference, which came in as false, that the module
      // should be started.
      opstarten = true;
      return true;
    };
  });
  EXPECT_TRUE(f->axOpslagZendra->Enabled());
  StartModule(true);
  // Without these keys the areas cannot be found, which is what brings up the question.
  h->IniBestand().DeleteKey("Bapi", "Bapi_DIR");
  h->IniBestand().DeleteKey("Bapi", "Bapi_DIR_PROG");
  f->ZendraHost = &host_;
  // Answers are used in order: Yes for the question about the areas, OK for the message that
  // follows.
  MeldingTest::Antwoord(mrYes);
  MeldingTest::Antwoord(mrOk);
  f->StartZendra();
  EXPECT_TRUE(gevraagd);
  EXPECT_TRUE(f->ZendraGeladen);
  EXPECT_EQ(Meldingen().back(), "Zendra is geactiveerd");
}

TEST_F(FrameZendraTest, AMissingHostIsReportedAndTheProgramGoesOn) {
  Start();
  f->ZendraHost = nullptr;
  MeldingTest::Antwoord(mrOk);
  f->StartZendra();
  EXPECT_FALSE(f->ZendraGeladen);
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{"Fout bij opstarten Zendra:ZendraformDLL niet created!"}));
}

TEST_F(FrameZendraTest, NotLoadedTheSendDialogsShowTheWaitingList) {
  Start();
  Module("12.7");
  HaalZendradirsUitINI(melding_);
  // Drops results from the setup, so the single entry expected below comes from ToonZendraVenster.
  // StartZendra was not called, so the module is not loaded.
  resultaten.clear();
  h->ToonZendraVenster(0, 0);
  ASSERT_EQ(resultaten.size(), 1u);
  EXPECT_EQ(resultaten[0].rfind("Voor verzending gereedstaande aangiften:", 0), 0u) << resultaten[0];
}

}  // namespace
