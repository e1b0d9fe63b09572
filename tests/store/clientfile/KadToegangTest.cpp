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

// A locked read fills the buffer it is given, Kad or another, with the
// record's own index; the computation runs on that buffer for filled types
// but "b", and a buffer other than Kad leaves Kad as it was.
TEST_F(KadToegangTest, ALockedReadFillsTheGivenBufferAndComputesItForFilledTypesButB) {
  OpenKlanten(3);
  BerekenVaHaak = [this] {
    berekend_.push_back(Kad.FiscaalNummer());
    Kad.Achternaam() = "berekend";
  };
  Kad.FiscaalNummer() = "huidig";
  const TKadRecord huidig = Kad;
  TKadRecord buffer;
  buffer.Achternaam() = "oud";
  ASSERT_TRUE(LeesKadVanDisk(buffer, 1, true));
  EXPECT_EQ(buffer.FiscaalNummer().Str(), "100000000");
  EXPECT_EQ(buffer.Achternaam().Str(), "berekend");
  EXPECT_EQ(buffer.VerwerkSBU().Str(), "j");
  EXPECT_EQ(buffer.EigenIndex(), 0);
  EXPECT_EQ(Kad, huidig);
  EXPECT_EQ(berekend_, (std::vector<std::string>{"100000000"}));
  ASSERT_TRUE(LeesKadVanDisk(buffer, 2, true));  // type "b"
  EXPECT_EQ(buffer.FiscaalNummer().Str(), "100000001");
  EXPECT_EQ(buffer.Achternaam().Str(), "");
  EXPECT_EQ(buffer.EigenIndex(), 1);
  ASSERT_TRUE(LeesKadVanDisk(buffer, 3, true));  // no type
  EXPECT_EQ(berekend_.size(), 1u);
  EXPECT_EQ(Kad, huidig);
  EXPECT_EQ(LockTabelInhoud(), (Lijst{1, 2, 3}));

  ASSERT_EQ(UnlockRecord(naam_, 1), 0);
  ASSERT_TRUE(LeesKadVanDisk(Kad, 1, true));
  EXPECT_EQ(Kad.FiscaalNummer().Str(), "100000000");
  EXPECT_EQ(Kad.Achternaam().Str(), "berekend");
  EXPECT_EQ(Kad.EigenIndex(), 0);
  EXPECT_EQ(berekend_.size(), 2u);
}

// A refused lock leaves the buffer cleared, computes nothing and leaves Kad
// alone.
TEST_F(KadToegangTest, ARefusedLockLeavesTheBufferClearedAndComputesNothing) {
  OpenKlanten(2);
  ASSERT_EQ(LockRecord(naam_, 1), 0);
  Kad.FiscaalNummer() = "vorige";
  Kad.KlantSoort() = "o";
  TKadRecord buffer;
  buffer.KlantSoort() = "p";
  EXPECT_FALSE(LeesKadVanDisk(buffer, 1, true));
  EXPECT_EQ(buffer, TKadRecord{});
  EXPECT_TRUE(berekend_.empty());
  EXPECT_EQ(Kad.FiscaalNummer().Str(), "vorige");
  Kad.KlantSoort() = "p";
  EXPECT_FALSE(LeesKadVanDisk(Kad, 1, true));
  EXPECT_EQ(Kad, TKadRecord{});
  EXPECT_TRUE(berekend_.empty());
}

TEST_F(KadToegangTest, WithoutTheComputationALockedReadOfAPersonRaises) {
  OpenKlanten(1);
  BerekenVaHaak = nullptr;
  TKadRecord buffer;
  EXPECT_THROW(LeesKadVanDisk(buffer, 1, true), platform::Exception);
  EXPECT_EQ(LockTabelInhoud(), (Lijst{0}));
}

// A computation that raises releases the lock it took and, for a buffer other
// than Kad, puts Kad back.
TEST_F(KadToegangTest, AComputationThatFailsAfterTheLockLeavesNoLockBehind) {
  OpenKlanten(1);
  BerekenVaHaak = [] {
    Kad.Achternaam() = "half";
    throw platform::ERangeError("te groot");
  };
  Kad.FiscaalNummer() = "huidig";
  const TKadRecord huidig = Kad;
  TKadRecord buffer;
  EXPECT_THROW(LeesKadVanDisk(buffer, 1, true), platform::ERangeError);
  EXPECT_EQ(LockTabelInhoud(), (Lijst{0}));  // the released slot
  EXPECT_EQ(Kad, huidig);
  EXPECT_THROW(LeesKadVanDisk(Kad, 1, true), platform::ERangeError);
  EXPECT_EQ(LockTabelInhoud(), (Lijst{0}));
  // Someone else's lock stays: the read is refused before any computation.
  ASSERT_EQ(LockRecord(naam_, 1), 0);
  EXPECT_FALSE(LeesKadVanDisk(buffer, 1, true));
  EXPECT_EQ(LockTabelInhoud(), (Lijst{1}));
}

// The locked read of a pass that computes itself: the record locked and read
// with its own index, stored values as they are, no computation even without
// the hook; a refused lock leaves the buffer cleared.
TEST_F(KadToegangTest, ThePassesLockedReadComputesNothing) {
  OpenKlanten(2);
  BerekenVaHaak = nullptr;
  TKadRecord buffer;
  buffer.Achternaam() = "oud";
  ASSERT_TRUE(LockEnLeesKadVanRecord(buffer, 0));
  EXPECT_EQ(buffer.FiscaalNummer().Str(), "100000000");
  EXPECT_EQ(buffer.Achternaam().Str(), "");
  EXPECT_EQ(buffer.VerwerkSBU().Str(), "j");
  EXPECT_EQ(buffer.EigenIndex(), 0);
  EXPECT_EQ(LockTabelInhoud(), (Lijst{1}));
  BerekenVaHaak = [this] { berekend_.push_back(Kad.FiscaalNummer()); };
  EXPECT_FALSE(LockEnLeesKadVanRecord(buffer, 0));
  EXPECT_EQ(buffer, TKadRecord{});
  EXPECT_TRUE(berekend_.empty());
}

TEST_F(KadToegangTest, AReadWithoutLockFillsTheBufferThroughTheIndex) {
  OpenKlanten(3);
  ASSERT_EQ(SorteerIndex(3, "DESC"), 2);  // Kad (cleared) has own index 0
  TKadRecord buffer;
  ASSERT_TRUE(LeesKadVanDisk(buffer, 1, false));
  EXPECT_EQ(buffer.FiscaalNummer().Str(), "100000002");
  EXPECT_EQ(buffer.VerwerkSBU().Str(), "n");
  EXPECT_TRUE(LockTabelInhoud().empty());
  EXPECT_TRUE(berekend_.empty());
  platform::BestandTest::Faal("UitSchat.21", platform::TBestandActie::Lees, platform::ioLeesFout);
  EXPECT_THROW(LeesKadVanDisk(buffer, 2, false), platform::EInOutError);
  EXPECT_EQ(buffer, TKadRecord{});
}

TEST_F(KadToegangTest, WritingBackReleasesTheLockAndClearsTheChangeFlag) {
  OpenKlanten(2);
  ASSERT_TRUE(LeesKadVanDisk(Kad, 2, true));
  Kad.Achternaam() = "Bakker";
  BestandGewijzigd = true;
  EXPECT_TRUE(SchrijfKadNaarDisk(Kad, 2, true));
  EXPECT_FALSE(BestandGewijzigd);
  EXPECT_EQ(RecordInBestand(1).Achternaam().Str(), "Bakker");
  EXPECT_EQ(LockTabelInhoud(), (Lijst{0}));
  BestandGewijzigd = true;
  EXPECT_TRUE(SchrijfKadNaarDisk(Kad, 2, false));
  EXPECT_FALSE(BestandGewijzigd);
}

// The write takes the record it is given: a buffer other than Kad reaches
// the file, and Kad stays as it was.
TEST_F(KadToegangTest, WritingBackWritesTheGivenBufferNotKad) {
  OpenKlanten(2);
  TKadRecord buffer;
  ASSERT_TRUE(LeesKadVanDisk(buffer, 1, true));
  buffer.Achternaam() = "Jansen";
  Kad.Achternaam() = "huidig";
  EXPECT_TRUE(SchrijfKadNaarDisk(buffer, 1, true));
  EXPECT_EQ(RecordInBestand(0).Achternaam().Str(), "Jansen");
  EXPECT_EQ(RecordInBestand(0).FiscaalNummer().Str(), "100000000");
  EXPECT_EQ(Kad.Achternaam().Str(), "huidig");
  EXPECT_EQ(LockTabelInhoud(), (Lijst{0}));
}

TEST_F(KadToegangTest, AFailedWriteOrUnlockIsNoSuccess) {
  OpenKlanten(2);
  ASSERT_TRUE(LeesKadVanDisk(Kad, 1, true));
  BestandGewijzigd = true;
  platform::BestandTest::Faal("UitSchat.21", platform::TBestandActie::Schrijf, platform::ioSchijfVol);
  Antwoord(platform::mrOk);
  EXPECT_FALSE(SchrijfKadNaarDisk(Kad, 1, true));
  EXPECT_TRUE(BestandGewijzigd);
  EXPECT_EQ(LockTabelInhoud(), (Lijst{1}));
  // The write succeeds but the lock table cannot be reached.
  platform::BestandTest::Faal("UitSchat.21#", platform::TBestandActie::Open, platform::ioToegangGeweigerd);
  Antwoord(platform::mrOk);
  EXPECT_FALSE(SchrijfKadNaarDisk(Kad, 1, true));
  EXPECT_TRUE(BestandGewijzigd);
  EXPECT_EQ(Getoond().back().tekst, "Fout in SchrijfKadNaarDisk: \r\nKlant kon niet worden vrijgegeven (I/O-fout 5)");
  EXPECT_EQ(LockTabelInhoud(), (Lijst{1}));
  EXPECT_TRUE(SchrijfKadNaarDisk(Kad, 1, true));
  EXPECT_FALSE(BestandGewijzigd);
}

TEST_F(KadToegangTest, TheMainWindowsWriteBackOnlyWhenThisWorkstationHoldsTheClient) {
  OpenKlanten(2);
  HuidigeRij = 1;
  ASSERT_TRUE(LeesKadVanDisk(Kad, 2, true));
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
  ASSERT_TRUE(LeesKadVanDisk(Kad, 2, true));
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
