// Reopening the client store after a change of storage folders.
#include <gtest/gtest.h>

#include "mainwindow/KlantOpslagStart.h"
#include "tests/store/UitstelFixture.h"

namespace {

using HeropenKlantOpslagTest = UitstelTest;

TEST_F(HeropenKlantOpslagTest, TheHeldClientIsWrittenBackAndTheNewFolderOpened) {
  Open(2);
  HuidigeRij = 1;
  ASSERT_TRUE(LockEnLeesUitfileRecord(2));
  KlantGelocked = true;
  Kad.Achternaam() = "Bewerkt";
  const std::string oud = map_;
  map_ = testsupport::NieuweMap("uitstel-nieuw");
  UitstelMap = map_ + "/";
  IndexMap = map_ + "/";
  naam_ = UitstelBestandsnaam();
  MaakBestand(5);
  ASSERT_TRUE(HeropenKlantOpslag());
  EXPECT_FALSE(KlantGelocked);
  EXPECT_EQ(AantalKlantRecords, 5);
  // The edit reached the old file, whose lock is gone.
  TKadRecord r;
  std::ifstream in(oud + "/UitSchat.21", std::ios::binary);
  in.seekg(KadRecordGrootte);
  in.read(reinterpret_cast<char*>(r.Data()), KadRecordGrootte);
  EXPECT_EQ(r.Achternaam().Str(), "Bewerkt");
  EXPECT_TRUE(LockEnLeesUitfileRecord(2));
}

}  // namespace
