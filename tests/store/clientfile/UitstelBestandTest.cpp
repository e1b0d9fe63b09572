/*
 * Runs the opening, locking, reading, writing and closing of the client file against a real file
 * on disk, with the same process also playing the other workstation. A test fills the file, calls
 * the store, then compares the return value with what is left behind: file size, lock table, Kad,
 * AantalKlantRecords and the messages shown. Locked calls take a record number from 1, while
 * LeesKlantRecord, SchrijfUitfileRecord and RecordInBestand take an index from 0. Faal scripts a
 * failure and Antwoord the reply to its message, so both must come before the call that meets
 * them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/MessageDlg.h"
#include "platform/core/TypedFile.h"
#include "tests/store/UitstelFixture.h"

namespace {

using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;
using Lijst = std::vector<int32_t>;

using UitstelBestandTest = UitstelTest;

// The count is derived from the file size at opening. AantalKlantRecords is zeroed before the
// second open, so the 3 can only come from the file.
TEST_F(UitstelBestandTest, AMissingFileIsCreatedEmptyAndAnExistingOneIsKept) {
  EXPECT_EQ(OpenUitstelBestand(1), 0);
  EXPECT_EQ(AantalKlantRecords, 0);
  EXPECT_EQ(std::filesystem::file_size(naam_), 0u);
  UitstelBestand.Sluit();
  MaakBestand(3);
  AantalKlantRecords = 0;
  EXPECT_TRUE(OpenUitstelBestandOk(0));
  EXPECT_EQ(AantalKlantRecords, 3);
  EXPECT_EQ(std::filesystem::file_size(naam_), 3u * KadRecordGrootte);
  EXPECT_EQ(OpenUitstelBestand(3), -1);
  EXPECT_EQ(SluitUitstelBestand(1), 0);
}

// A reported I/O error comes back negated, error 5 as -5, while a refused lock returns a plain 5.
// The size check guards the client data: a failed open must not fall into the branch that creates
// an empty file.
TEST_F(UitstelBestandTest, AReadOnlyFileIsReportedAndNeverEmptied) {
  MaakBestand(2);
  std::filesystem::permissions(naam_, std::filesystem::perms::owner_read);
  Antwoord(platform::mrOk);
  EXPECT_EQ(OpenUitstelBestand(1), -5);
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst,
            "Uitstel-/schattingsbestand -->> Fout 5: Toegang geweigerd\r\n"
            "Is bestand soms Alleen-lezen (Read-only)?\r\n"
            "Controleer de eigenschappen van " + naam_);
  EXPECT_EQ(Getoond()[0].soort, platform::mtError);
  EXPECT_EQ(std::filesystem::file_size(naam_), 2u * KadRecordGrootte);
}

TEST_F(UitstelBestandTest, AFirstOpenThatFailsOtherwiseIsReportedWithoutCreatingAFile) {
  MaakBestand(2);
  // Another workstation holds the file exclusively.
  platform::TTypedFile ander(KadRecordGrootte);
  ASSERT_EQ(ander.Open(naam_, platform::TToegang::LezenSchrijven, platform::TDeling::Exclusief), 0);
  Antwoord(platform::mrOk);
  EXPECT_EQ(OpenUitstelBestand(1), -5);
  ander.Sluit();
  EXPECT_EQ(std::filesystem::file_size(naam_), 2u * KadRecordGrootte);
  // A missing folder: reported, nothing created.
  UitstelMap = map_ + "/weg/";
  Antwoord(platform::mrOk);
  EXPECT_EQ(OpenUitstelBestand(1), -3);
  EXPECT_EQ(Getoond().back().tekst, "Uitstel-/schattingsbestand -->> Fout 3\r\nControleer " + map_ + "/weg/UitSchat.21");
  EXPECT_FALSE(std::filesystem::exists(map_ + "/weg"));
}

// In the lock table a positive entry is a locked record, -1 the whole file, and 0 a slot left by
// an unlocked record. Mode 2 is refused while a record lock stands, even one of this process, and
// its own -1 then refuses record locks here too.
TEST_F(UitstelBestandTest, TheWholeFileModeIsRefusedWhileARecordIsLocked) {
  MaakBestand(2);
  ASSERT_EQ(LockRecord(naam_, 2), 0);
  EXPECT_EQ(OpenUitstelBestand(2), 5);
  EXPECT_FALSE(UitstelBestand.IsOpen());
  ASSERT_EQ(UnlockRecord(naam_, 2), 0);
  EXPECT_EQ(OpenUitstelBestand(2), 0);
  EXPECT_EQ(LockTabelInhoud(), (Lijst{-1}));
  EXPECT_FALSE(LockEnLeesUitfileRecord(1));
  EXPECT_EQ(SluitUitstelBestand(2), 0);
  EXPECT_TRUE(LockTabelInhoud().empty());
}

// Mode 1 does not take the whole-file lock, so when it fails it must leave a -1 that it found in
// the table. Mode 2 took the lock itself and must remove it on failure, or the file would stay
// closed to others.
TEST_F(UitstelBestandTest, AFailedOpenReleasesOnlyTheWholeFileLockItTookItself) {
  MaakBestand(1);
  // Another workstation restores the file under its whole-file lock.
  ASSERT_EQ(LockHeleBestand(naam_), 0);
  platform::BestandTest::Faal("UitSchat.21", platform::TBestandActie::Open, platform::ioToegangGeweigerd);
  Antwoord(platform::mrOk);
  EXPECT_EQ(OpenUitstelBestand(1), -5);
  EXPECT_EQ(LockTabelInhoud(), (Lijst{-1}));
  ASSERT_EQ(UnlockHeleBestand(naam_), 0);
  // This workstation's own whole-file lock goes when its open fails ...
  platform::BestandTest::Faal("UitSchat.21", platform::TBestandActie::Open, platform::ioToegangGeweigerd);
  Antwoord(platform::mrOk);
  EXPECT_EQ(OpenUitstelBestand(2), -5);
  EXPECT_TRUE(LockTabelInhoud().empty());
  // ... and when the creation of a missing file fails.
  std::filesystem::remove(naam_);
  platform::BestandTest::Faal("UitSchat.21", platform::TBestandActie::Open, platform::ioNietGevonden);
  platform::BestandTest::Faal("UitSchat.21", platform::TBestandActie::Open, platform::ioSchijfVol);
  // The scripted failures are used up in order: "not found" sends the open on to creation, which
  // then meets the full disk. This code comes back positive.
  EXPECT_EQ(OpenUitstelBestand(2), platform::ioSchijfVol);
  EXPECT_TRUE(LockTabelInhoud().empty());
}

TEST_F(UitstelBestandTest, ALockedReadFillsKadWithItsOwnIndex) {
  Open(3);
  AantalKlantRecords = 0;
  ASSERT_TRUE(LockEnLeesUitfileRecord(2));
  EXPECT_EQ(AantalKlantRecords, 3);
  EXPECT_EQ(Kad.FiscaalNummer().Str(), "100000001");
  EXPECT_EQ(Kad.EigenIndex(), 1);
  EXPECT_EQ(LockTabelInhoud(), (Lijst{2}));
  EXPECT_FALSE(LockEnLeesUitfileRecord(2));  // locked
  EXPECT_FALSE(LockEnLeesUitfileRecord(0));
  EXPECT_FALSE(LockEnLeesUitfileRecord(4));
  // A refused call neither adds an entry nor drops the lock already held. Locks are not counted,
  // so a second request for record 2 fails even in the same process.
  EXPECT_EQ(LockTabelInhoud(), (Lijst{2}));
  Kad.Achternaam() = "Jansen";
  ASSERT_TRUE(SchrijfEnUnlockUitfileRecord(2));
  EXPECT_EQ(RecordInBestand(1).Achternaam().Str(), "Jansen");
  EXPECT_EQ(RecordInBestand(1).EigenIndex(), 1);
  EXPECT_EQ(LockTabelInhoud(), (Lijst{0}));
}

TEST_F(UitstelBestandTest, AReadWithoutLockTakesNoLockAndLeavesKadAlone) {
  MaakBestand(3);
  ASSERT_EQ(OpenUitstelBestand(0), 0);
  Kad.FiscaalNummer() = "kad";
  TKadRecord r;
  ASSERT_TRUE(LeesKlantRecord(2, r));
  EXPECT_EQ(r.FiscaalNummer(), "100000002");
  EXPECT_EQ(Kad.FiscaalNummer(), "kad");
  EXPECT_FALSE(ErZijnRecordLocks());
  r.FiscaalNummer() = "blijft";
  EXPECT_FALSE(LeesKlantRecord(3, r));
  EXPECT_FALSE(LeesKlantRecord(-1, r));
  EXPECT_EQ(r.FiscaalNummer(), "blijft");
}

// The lock is taken before the read, so a failed read has to give it back, or the record would
// stay closed to others.
TEST_F(UitstelBestandTest, AReadThatFailsAfterTheLockReleasesIt) {
  Open(2);
  Kad.Achternaam() = "ongewijzigd";
  platform::BestandTest::Faal("UitSchat.21", platform::TBestandActie::Lees, platform::ioLeesFout);
  Antwoord(platform::mrOk);
  EXPECT_FALSE(LockEnLeesUitfileRecord(1));
  EXPECT_EQ(Getoond().back().tekst, "LockEnLeesUitfileRecord (1): I/O-fout 100");
  EXPECT_EQ(LockTabelInhoud(), (Lijst{0}));
  EXPECT_EQ(Kad.Achternaam().Str(), "ongewijzigd");
}

// After a failed write the edited client exists only in Kad. Keeping the lock stops another
// workstation from changing the record in the meantime.
TEST_F(UitstelBestandTest, AFailedWriteKeepsTheLock) {
  Open(2);
  ASSERT_TRUE(LockEnLeesUitfileRecord(1));
  platform::BestandTest::Faal("UitSchat.21", platform::TBestandActie::Schrijf, platform::ioSchijfVol);
  Antwoord(platform::mrOk);
  EXPECT_FALSE(SchrijfEnUnlockUitfileRecord(1));
  EXPECT_EQ(Getoond().back().tekst, "IO-fout bij schrijven record in uitstelbestand");
  EXPECT_EQ(LockTabelInhoud(), (Lijst{1}));
}

// With 2 records, index 2 equals the count and grows the file to 3. Index 4 would then leave a gap
// at index 3 and is refused before the file changes.
TEST_F(UitstelBestandTest, WritingAtTheCountAppendsAndBeyondItIsRefused) {
  Open(2);
  TKadRecord nieuw;
  nieuw.FiscaalNummer() = "999999999";
  ASSERT_TRUE(SchrijfUitfileRecord(2, nieuw));
  EXPECT_EQ(AantalKlantRecords, 3);
  EXPECT_EQ(RecordInBestand(2).FiscaalNummer().Str(), "999999999");
  Antwoord(platform::mrOk);
  EXPECT_FALSE(SchrijfUitfileRecord(4, nieuw));
  EXPECT_EQ(Getoond().back().tekst, "Fout : recordnummer is te groot!");
  EXPECT_EQ(Getoond().back().soort, platform::mtError);
  EXPECT_EQ(std::filesystem::file_size(naam_), 3u * KadRecordGrootte);
}

// AantalKlantRecords is still 2 while the file already holds 3 records. Written at index 2, the
// new client would destroy the other one, so the append follows the present file length: it lands
// at index 3 and the count goes from 2 to 4.
TEST_F(UitstelBestandTest, AnAppendGoesToTheEndTheFileHasNow) {
  Open(2);
  // Another workstation appended a client meanwhile.
  {
    std::ofstream uit(naam_, std::ios::binary | std::ios::app);
    TKadRecord ander;
    ander.FiscaalNummer() = "222222222";
    uit.write(reinterpret_cast<const char*>(ander.Data()), KadRecordGrootte);
  }
  TKadRecord nieuw;
  nieuw.FiscaalNummer() = "333333333";
  ASSERT_TRUE(SchrijfUitfileRecord(AantalKlantRecords, nieuw));
  EXPECT_EQ(AantalKlantRecords, 4);
  EXPECT_EQ(RecordInBestand(2).FiscaalNummer().Str(), "222222222");
  EXPECT_EQ(RecordInBestand(3).FiscaalNummer().Str(), "333333333");
}

// MaxKlantRecords - 1 is the last index that can be written. At MaxKlantRecords the index equals
// the count, yet the append is refused.
TEST_F(UitstelBestandTest, TheCapacityIsTenThousandRecords) {
  MaakBestand(0);
  std::filesystem::resize_file(naam_, static_cast<uintmax_t>(MaxKlantRecords) * KadRecordGrootte);
  ASSERT_EQ(OpenUitstelBestand(1), 0);
  ASSERT_EQ(AantalKlantRecords, MaxKlantRecords);
  TKadRecord r;
  EXPECT_TRUE(SchrijfUitfileRecord(MaxKlantRecords - 1, r));
  Antwoord(platform::mrOk);
  EXPECT_FALSE(SchrijfUitfileRecord(MaxKlantRecords, r));
  EXPECT_EQ(Getoond().back().tekst, "Fout : recordnummer is te groot!");
  UitstelBestand.Sluit();
  std::filesystem::resize_file(naam_, static_cast<uintmax_t>(MaxKlantRecords + 1) * KadRecordGrootte);
  ASSERT_EQ(OpenUitstelBestand(1), 0);
  Antwoord(platform::mrOk);
  // A file one record over the limit still opens, but even a write to index 0 is then refused.
  EXPECT_FALSE(SchrijfUitfileRecord(0, r));
  EXPECT_EQ(Getoond().back().tekst,
            "Het Uitstelbestand is te groot. Gegevens kunnen verloren zijn gegaan\r\n"
            "indien het probleem zich blijft voordoen, neem contact op met onze helpdesk");
  EXPECT_EQ(Getoond().back().soort, platform::mtWarning);
  EXPECT_EQ(std::filesystem::file_size(naam_), static_cast<uintmax_t>(MaxKlantRecords + 1) * KadRecordGrootte);
}

// An opening that only reads and denies nothing to others already counts as in use. With either
// outcome the check leaves UitstelBestand open again.
TEST_F(UitstelBestandTest, InUseWhenAnotherOpeningHoldsTheFile) {
  Open(1);
  EXPECT_FALSE(UitstelBestandInGebruik());
  EXPECT_TRUE(UitstelBestand.IsOpen());
  platform::TTypedFile ander(KadRecordGrootte);
  ASSERT_EQ(ander.Open(naam_, platform::TToegang::Lezen, platform::TDeling::DenyNone), 0);
  Antwoord(platform::mrOk);
  EXPECT_TRUE(UitstelBestandInGebruik());
  EXPECT_EQ(Getoond().back().tekst, "Het uitstelbestand is in gebruik bij iemand anders");
  EXPECT_TRUE(UitstelBestand.IsOpen());
}

TEST_F(UitstelBestandTest, RecordLocksOfTheClientFile) {
  Open(2);
  EXPECT_FALSE(ErZijnRecordLocks());
  ASSERT_TRUE(LockEnLeesUitfileRecord(2));
  EXPECT_TRUE(ErZijnRecordLocks());
  EXPECT_EQ(WisAlleRecordLocks(), 0);
  EXPECT_FALSE(ErZijnRecordLocks());
  EXPECT_TRUE(LockEnLeesUitfileRecord(2));
}

TEST_F(UitstelBestandTest, APassStartsAtTheFirstRecord) {
  Open(3);
  UitstelBestand.Seek(2);
  AantalKlantRecords = 0;
  BeginKlantDoorloop(0, "");
  EXPECT_EQ(UitstelBestand.Positie(), 0);
  EXPECT_EQ(AantalKlantRecords, 3);
  // The second argument counts from 1: with 3 records, 3 is still inside and 4 is not.
  EXPECT_FALSE(RecordBuitenBestand(0, 3));
  EXPECT_TRUE(RecordBuitenBestand(0, 4));
  Kad.Achternaam() = "x";
  WisHuidigKlantRecord();
  EXPECT_EQ(Kad, TKadRecord{});
}

}  // namespace
