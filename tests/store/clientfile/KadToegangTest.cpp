#include <gtest/gtest.h>

#include "framework/core/Wijzigvlaggen.h"
#include "platform/MessageDlg.h"
#include "tests/store/UitstelFixture.h"

namespace {

using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;
using Lijst = std::vector<int32_t>;

class KadToegangTest : public UitstelTest {
 protected:
  void SetUp() override {
    UitstelTest::SetUp();
    BerekenVaHaak = [this] { berekend_.push_back(Kad.FiscaalNummer()); };
  }
  // Record i has fiscal number 10000000i and type "p", "b", "" by turns.
  void OpenKlanten(int32_t n) {
    Open(n, [](int32_t i, TKadRecord& r) {
      r.FiscaalNummer() = std::to_string(100000000 + i);
      r.KlantSoort() = i % 3 == 0 ? "p" : i % 3 == 1 ? "b" : "";
      r.VerwerkSBU() = "j";
    });
  }
  std::vector<std::string> berekend_;
};

TEST_F(KadToegangTest, ALockedReadOfARowFillsKadAndRunsTheComputationForFilledTypesButB) {
  OpenKlanten(3);
  TKadRecord buffer;
  buffer.Achternaam() = "oud";
  ASSERT_TRUE(LeesKadVanDisk(buffer, 0, 1, true, 0));
  EXPECT_EQ(buffer, TKadRecord{});
  EXPECT_EQ(Kad.FiscaalNummer().Str(), "100000000");
  EXPECT_EQ(Kad.VerwerkSBU().Str(), "j");
  EXPECT_EQ(berekend_, (std::vector<std::string>{"100000000"}));
  ASSERT_TRUE(LeesKadVanDisk(buffer, 0, 2, true, 0));  // type "b"
  ASSERT_TRUE(LeesKadVanDisk(buffer, 0, 3, true, 0));  // no type
  EXPECT_EQ(berekend_.size(), 1u);
  EXPECT_EQ(LockTabelInhoud(), (Lijst{1, 2, 3}));
}

TEST_F(KadToegangTest, ARefusedLockStillComputesWhatIsInKad) {
  OpenKlanten(2);
  ASSERT_EQ(LockRecord(naam_, 1), 0);
  Kad.FiscaalNummer() = "vorige";
  Kad.KlantSoort() = "o";
  TKadRecord buffer;
  EXPECT_FALSE(LeesKadVanDisk(buffer, 0, 1, true, 0));
  EXPECT_EQ(berekend_, (std::vector<std::string>{"vorige"}));
}

TEST_F(KadToegangTest, WithoutTheComputationALockedReadOfAPersonRaises) {
  OpenKlanten(1);
  BerekenVaHaak = nullptr;
  TKadRecord buffer;
  EXPECT_THROW(LeesKadVanDisk(buffer, 0, 1, true, 0), platform::Exception);
}

TEST_F(KadToegangTest, AComputationThatFailsAfterTheLockLeavesNoLockBehind) {
  OpenKlanten(1);
  BerekenVaHaak = [] { throw platform::ERangeError("te groot"); };
  TKadRecord buffer;
  EXPECT_THROW(LeesKadVanDisk(buffer, 0, 1, true, 0), platform::ERangeError);
  EXPECT_EQ(LockTabelInhoud(), (Lijst{0}));  // the released slot
  // Someone else's lock stays when the read was refused.
  ASSERT_EQ(LockRecord(naam_, 1), 0);
  EXPECT_THROW(LeesKadVanDisk(buffer, 0, 1, true, 0), platform::ERangeError);
  EXPECT_EQ(LockTabelInhoud(), (Lijst{1}));
}

TEST_F(KadToegangTest, AReadWithoutLockFillsTheBufferThroughTheIndex) {
  OpenKlanten(3);
  ASSERT_EQ(SorteerIndex(3, "DESC"), 2);  // Kad (cleared) has own index 0
  TKadRecord buffer;
  ASSERT_TRUE(LeesKadVanDisk(buffer, 0, 1, false, 0));
  EXPECT_EQ(buffer.FiscaalNummer().Str(), "100000002");
  EXPECT_EQ(buffer.VerwerkSBU().Str(), "n");
  EXPECT_TRUE(LockTabelInhoud().empty());
  EXPECT_TRUE(berekend_.empty());
  platform::BestandTest::Faal("UitSchat.21", platform::TBestandActie::Lees, platform::ioLeesFout);
  EXPECT_THROW(LeesKadVanDisk(buffer, 0, 2, false, 0), platform::EInOutError);
  EXPECT_EQ(buffer, TKadRecord{});
}

TEST_F(KadToegangTest, WritingBackReleasesTheLockAndClearsTheChangeFlag) {
  OpenKlanten(2);
  TKadRecord buffer;
  ASSERT_TRUE(LeesKadVanDisk(buffer, 0, 2, true, 0));
  Kad.Achternaam() = "Bakker";
  BestandGewijzigd = true;
  EXPECT_TRUE(SchrijfKadNaarDisk(Kad, 0, 2, true, 0));
  EXPECT_FALSE(BestandGewijzigd);
  EXPECT_EQ(RecordInBestand(1).Achternaam().Str(), "Bakker");
  EXPECT_EQ(LockTabelInhoud(), (Lijst{0}));
  BestandGewijzigd = true;
  EXPECT_TRUE(SchrijfKadNaarDisk(Kad, 0, 2, false, 0));
  EXPECT_FALSE(BestandGewijzigd);
}

TEST_F(KadToegangTest, AFailedWriteOrUnlockIsNoSuccess) {
  OpenKlanten(2);
  TKadRecord buffer;
  ASSERT_TRUE(LeesKadVanDisk(buffer, 0, 1, true, 0));
  BestandGewijzigd = true;
  platform::BestandTest::Faal("UitSchat.21", platform::TBestandActie::Schrijf, platform::ioSchijfVol);
  Antwoord(platform::mrOk);
  EXPECT_FALSE(SchrijfKadNaarDisk(Kad, 0, 1, true, 0));
  EXPECT_TRUE(BestandGewijzigd);
  EXPECT_EQ(LockTabelInhoud(), (Lijst{1}));
  // The write succeeds but the lock table cannot be reached.
  platform::BestandTest::Faal("UitSchat.21#", platform::TBestandActie::Open, platform::ioToegangGeweigerd);
  Antwoord(platform::mrOk);
  EXPECT_FALSE(SchrijfKadNaarDisk(Kad, 0, 1, true, 0));
  EXPECT_TRUE(BestandGewijzigd);
  EXPECT_EQ(Getoond().back().tekst, "Fout in SchrijfKadNaarDisk: \r\nKlant kon niet worden vrijgegeven (I/O-fout 5)");
  EXPECT_EQ(LockTabelInhoud(), (Lijst{1}));
  EXPECT_TRUE(SchrijfKadNaarDisk(Kad, 0, 1, true, 0));
  EXPECT_FALSE(BestandGewijzigd);
}

TEST_F(KadToegangTest, TheMainWindowsWriteBackOnlyWhenThisWorkstationHoldsTheClient) {
  OpenKlanten(2);
  TKadRecord buffer;
  HuidigeRij = 1;
  ASSERT_TRUE(LeesKadVanDisk(buffer, 0, 2, true, 0));
  Kad.Achternaam() = "Bakker";
  KlantGelocked = false;
  SchrijfEnUnlockKlant();
  EXPECT_EQ(RecordInBestand(1).Achternaam().Str(), "");
  EXPECT_EQ(LockTabelInhoud(), (Lijst{2}));
  KlantGelocked = true;
  SchrijfEnUnlockKlant();
  EXPECT_FALSE(KlantGelocked);
  EXPECT_EQ(RecordInBestand(1).Achternaam().Str(), "Bakker");
  EXPECT_EQ(LockTabelInhoud(), (Lijst{0}));
  // A refused write keeps the lock and the flag.
  ASSERT_TRUE(LeesKadVanDisk(buffer, 0, 2, true, 0));
  KlantGelocked = true;
  platform::BestandTest::Faal("UitSchat.21", platform::TBestandActie::Schrijf, platform::ioSchijfVol);
  Antwoord(platform::mrOk);
  SchrijfEnUnlockKlant();
  EXPECT_TRUE(KlantGelocked);
  EXPECT_EQ(LockTabelInhoud(), (Lijst{2}));
  HuidigeRij = 0;
  KlantGelocked = false;
}

}  // namespace
