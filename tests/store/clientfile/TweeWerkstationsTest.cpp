// Two workstations on one client file: this test process and a helper process.
#include <gtest/gtest.h>

#include <set>

#include "platform/MessageDlg.h"

#include "tests/store/UitstelFixture.h"
#include "tests/store/Werkstation.h"

namespace {

using Lijst = std::vector<int32_t>;

using TweeWerkstationsTest = UitstelTest;

TEST_F(TweeWerkstationsTest, ALockedRecordExcludesTheOtherWorkstationOnlyOnThatRecord) {
  Open(4);
  TWerkstation ander(map_);
  ASSERT_EQ(ander.Doe("open 1"), "0");
  ASSERT_EQ(ander.Doe("leeslock 3"), "1 100000002");
  EXPECT_FALSE(LockEnLeesUitfileRecord(3));
  ASSERT_TRUE(LockEnLeesUitfileRecord(4));
  EXPECT_EQ(ander.Doe("leeslock 4"), "0");
  EXPECT_EQ(LockTabelInhoud(), (Lijst{3, 4}));
  // The other writes its client back and releases it; now it can be read here.
  ASSERT_EQ(ander.Doe("schrijf 3 123456789"), "1");
  ASSERT_TRUE(LockEnLeesUitfileRecord(3));
  EXPECT_EQ(Kad.FiscaalNummer().Str(), "123456789");
  EXPECT_EQ(LockTabelInhoud(), (Lijst{3, 4}));
}

TEST_F(TweeWerkstationsTest, TheWholeFileLockOfOneWorkstationRefusesTheOther) {
  Open(2);
  TWerkstation ander(map_);
  ASSERT_TRUE(LockEnLeesUitfileRecord(1));
  EXPECT_EQ(ander.Doe("hele"), "5");
  ASSERT_TRUE(SchrijfEnUnlockUitfileRecord(1));
  EXPECT_EQ(ander.Doe("hele"), "0");
  EXPECT_FALSE(LockEnLeesUitfileRecord(1));
  EXPECT_EQ(LockHeleBestand(naam_), 5);
  // A failed open here does not take the other's whole-file lock away.
  EXPECT_EQ(OpenUitstelBestand(2), 5);
  EXPECT_EQ(LockTabelInhoud(), (Lijst{-1}));
  EXPECT_EQ(ander.Doe("heleweg"), "0");
  EXPECT_TRUE(LockEnLeesUitfileRecord(1));
}

TEST_F(TweeWerkstationsTest, AHeldSemaphoreIsWaitedForAndVanishesWithItsProcess) {
  Open(2);
  {
    TWerkstation ander(map_);
    ASSERT_EQ(ander.Doe("semafoor"), "0");
    pauzes_.clear();
    EXPECT_EQ(LockRecord(naam_, 1), 5);
    EXPECT_EQ(pauzes_.size(), 10u);
    EXPECT_EQ(ander.Doe("semafoorweg"), "0");
    EXPECT_EQ(LockRecord(naam_, 1), 0);
    ASSERT_EQ(ander.Doe("semafoor"), "0");
    ander.Dood();
  }
  // The crashed workstation's semaphore is gone; its record locks would stay.
  EXPECT_EQ(LockRecord(naam_, 2), 0);
  EXPECT_EQ(LockTabelInhoud(), (Lijst{1, 2}));
}

TEST_F(TweeWerkstationsTest, TheFileIsInUseWhileTheOtherHasItOpen) {
  Open(1);
  {
    TWerkstation ander(map_);
    ASSERT_EQ(ander.Doe("open 1"), "0");
    platform::MeldingTest::Antwoord(platform::mrOk);
    EXPECT_TRUE(UitstelBestandInGebruik());
    EXPECT_EQ(ander.Doe("sluit 1"), "0");
    EXPECT_FALSE(UitstelBestandInGebruik());
    // The check reopened the file here, so the other cannot have it alone.
    EXPECT_EQ(ander.Doe("exclusief"), "5");
  }
}

TEST_F(TweeWerkstationsTest, TwoWorkstationsAddingClientsAtOnceGetARecordEach) {
  Open(1);
  TWerkstation a(map_);
  TWerkstation b(map_);
  ASSERT_EQ(a.Doe("open 1"), "0");
  ASSERT_EQ(b.Doe("open 1"), "0");
  // Both start from a count of 1 and append at once.
  a.Stuur("voegtoe 1 200");
  b.Stuur("voegtoe 2 200");
  EXPECT_EQ(a.Antwoord(), "200");
  EXPECT_EQ(b.Antwoord(), "200");
  UitstelBestand.Sluit();
  ASSERT_EQ(OpenUitstelBestand(1), 0);
  ASSERT_EQ(AantalKlantRecords, 401);
  std::set<std::string> nummers;
  for (int32_t i = 1; i < 401; ++i) nummers.insert(RecordInBestand(i).FiscaalNummer().Str());
  EXPECT_EQ(nummers.size(), 400u);
  EXPECT_EQ(nummers.count("11000"), 1u);
  EXPECT_EQ(nummers.count("21199"), 1u);
}

}  // namespace
