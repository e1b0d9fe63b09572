/*
 * Lets the test process and a child process take turns on the same Waiting list and its lock file.
 * The test sends the module one command and waits for the answer before its own next step, so the
 * order of the two sides is fixed. Each side in turn finds the list held by the other, and in the
 * last test the holder is killed. Lock bytes read between the steps show the flag and the shared
 * write count.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "filing/sending/ProgramIDs.h"
#include "filing/sending/StatusLijst.h"
#include "filing/sending/StatusUpdates.h"
#include "platform/MessageDlg.h"
#include "tests/filing/sending/ZendraFixture.h"
#include "tests/filing/sending/ZendraProces.h"

namespace {

namespace fs = std::filesystem;
using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;

// The lock protocol between the system and the module, each in its own process.
class StatusLockProcesTest : public ZendraTest {
 protected:
  void SetUp() override {
    ZendraTest::SetUp();
    ASSERT_TRUE(LeesOpslag()) << melding_;  // also gives the module its data area
  }
  std::string Waiting() const { return StatusMap() + "Waiting.bpi"; }
  std::string Lock() const { return StatusMap() + "Waiting.inf"; }
};

TEST_F(StatusLockProcesTest, TheSystemWaitsForTheModulesLockAndAsks) {
  TZendraProces module(prog_);
  ASSERT_EQ(module.Doe("neem Waiting"), "ok");
  EXPECT_EQ(Bytes(Lock())[0], '\x01');

  Antwoord(platform::mrAbort);
  EXPECT_FALSE(StatusRecInStatusLijstZetten(Rec("A1", "111111111", PidVA2022)));
  EXPECT_EQ(pauzes_, (std::vector<int32_t>{500, 500, 500}));
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst.rfind("Het bestand (" + Waiting() + ")", 0), 0u);
  // The refused placement left no list behind, so the single record shown below comes from the
  // second try.
  EXPECT_FALSE(fs::exists(Waiting()));

  ASSERT_EQ(module.Doe("geef Waiting"), "ok");
  EXPECT_TRUE(StatusRecInStatusLijstZetten(Rec("A1", "111111111", PidVA2022)));
  EXPECT_EQ(module.Doe("toon Waiting"), "A1 1 ");
  // toon ends with a count line; left unread, it would be taken for the answer to the next
  // command.
  EXPECT_EQ(module.Volgende(), "einde 1");
}

TEST_F(StatusLockProcesTest, TheModuleWaitsForTheSystemsLockAndTheWriteCountGoesOn) {
  TZendraProces module(prog_);
  TStatuslijst lijst;
  lijst.SetFileNaam(Waiting());
  ASSERT_TRUE(lijst.ReadLijst(LeesMetToegang, false));
  EXPECT_EQ(module.Doe("neem Waiting"), "bezet");
  lijst.VoegRecordToe(Rec("A1", "111111111", PidVA2022));
  lijst.SchrijfLijst();
  EXPECT_EQ(Bytes(Lock()), std::string("\x00\x01\0\0\0", 5));
  ASSERT_EQ(module.Doe("neem Waiting"), "ok");
  EXPECT_EQ(Bytes(Lock()), std::string("\x01\x01\0\0\0", 5));
  // The module sends the waiting message; its file is in the outbox.
  fs::create_directories(data_ + "Verzenden/EDIfact");
  testsupport::SchrijfBestand(data_ + "Verzenden/EDIfact/A1.xbrl", "<xbrl/>");
  ASSERT_EQ(module.Doe("geef Waiting"), "ok");
  EXPECT_EQ(module.Doe("verzend 2 14022022"), "verzend 1");
  // geef and verzend together raise the count by only one, from 1 to 2; taking the lock again
  // below leaves it at 2.
  EXPECT_EQ(Bytes(Lock()), std::string("\x00\x02\0\0\0", 5));
  TStatuslijst weer;
  weer.SetFileNaam(Waiting());
  ASSERT_TRUE(weer.ReadLijst(LeesMetToegang, false));
  EXPECT_EQ(weer.Count(), 0);
  EXPECT_EQ(weer.SchrijfTeller(), 2);
  weer.SchrijfLijst();
}

TEST_F(StatusLockProcesTest, TheLockOfAModuleThatDiedIsTakenOverOnceItIsStale) {
  {
    TZendraProces module(prog_);
    ASSERT_EQ(module.Doe("neem Waiting"), "ok");
    // Sets pid_ to -1, so the destructor sends no stop and the module never gets to give the lock
    // back.
    module.Dood();
  }
  // Its lock stays behind: fresh, it keeps the list closed ...
  EXPECT_EQ(Bytes(Lock())[0], '\x01');
  TStatuslijst stil;
  stil.SetFileNaam(Waiting());
  EXPECT_FALSE(stil.ReadLijst(LeesMetToegang, true));
  // ... two hours later it counts as free.
  platform::KlokTest::Zet(platform::Now() + 3.0 / 24.0);
  // The refused quiet read has recorded its waits; without this the empty check below would fail.
  pauzes_.clear();
  EXPECT_TRUE(StatusRecInStatusLijstZetten(Rec("A1", "111111111", PidVA2022)));
  EXPECT_TRUE(pauzes_.empty());
  EXPECT_EQ(Records(Waiting()).size(), 1u);
}

}  // namespace
