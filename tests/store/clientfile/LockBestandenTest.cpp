/*
 * Exercises record locking through two companion files next to a data file: the one ending in "!"
 * is held exclusively as a semaphore while the one ending in "#", a plain list of 32-bit entries,
 * is read or changed. Tests lock and unlock under the fixture's file name and then compare the
 * table. A result of 0 is success, 5 a refused lock or a sharing conflict, 3 a missing folder.
 * Waiting times are collected in pauzes_, so the retries can be compared exactly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/TypedFile.h"
#include "store/clientfile/LockBestanden.h"
#include "tests/store/UitstelFixture.h"

namespace {

using Lijst = std::vector<int32_t>;

using LockBestandenTest = UitstelTest;

TEST_F(LockBestandenTest, TheLockTableHoldsOneEntryPerLockedRecordAndReusesFreeSlots) {
  EXPECT_EQ(LockRecord(naam_, 3), 0);
  EXPECT_EQ(LockRecord(naam_, 7), 0);
  // Four bytes per entry, lowest byte first: record 3 becomes 3, 0, 0, 0.
  EXPECT_EQ(Bytes(naam_ + "#"), (std::vector<uint8_t>{3, 0, 0, 0, 7, 0, 0, 0}));
  EXPECT_EQ(LockRecord(naam_, 3), 5);
  EXPECT_EQ(LockRecord(naam_, 4000), 0);
  EXPECT_EQ(UnlockRecord(naam_, 3), 0);
  // Record 3 sat in the first slot. Its entry becomes 0, which marks a free slot, and the others
  // keep their places.
  EXPECT_EQ(LockTabelInhoud(), (Lijst{0, 7, 4000}));
  // The first free slot is taken again; the table never shrinks.
  EXPECT_EQ(LockRecord(naam_, 9), 0);
  EXPECT_EQ(LockTabelInhoud(), (Lijst{9, 7, 4000}));
  // Unlocking a record that is not locked changes nothing.
  EXPECT_EQ(UnlockRecord(naam_, 12), 0);
  EXPECT_EQ(LockTabelInhoud(), (Lijst{9, 7, 4000}));
  EXPECT_EQ(LockSemafoor, naam_ + "!");
  EXPECT_EQ(LockTabel, naam_ + "#");
  EXPECT_TRUE(std::filesystem::exists(naam_ + "!"));
  EXPECT_EQ(std::filesystem::file_size(naam_ + "!"), 0u);
}

TEST_F(LockBestandenTest, TheWholeFileLockNeedsAnEmptyTableAndExcludesEveryRecord) {
  EXPECT_EQ(LockRecord(naam_, 2), 0);
  EXPECT_EQ(LockHeleBestand(naam_), 5);
  EXPECT_TRUE(IsErEenLock(naam_));
  EXPECT_EQ(UnlockRecord(naam_, 2), 0);
  EXPECT_FALSE(IsErEenLock(naam_));
  EXPECT_EQ(LockHeleBestand(naam_), 0);
  // The whole-file lock is a single entry of -1, hence the four 0xFF bytes below.
  EXPECT_EQ(LockTabelInhoud(), (Lijst{-1}));
  EXPECT_EQ(Bytes(naam_ + "#"), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(LockRecord(naam_, 5), 5);
  EXPECT_EQ(LockHeleBestand(naam_), 5);
  EXPECT_EQ(UnlockHeleBestand(naam_), 0);
  EXPECT_TRUE(LockTabelInhoud().empty());
  EXPECT_EQ(LockRecord(naam_, 5), 0);
  // Released only when the first lock is the whole-file lock.
  EXPECT_EQ(UnlockHeleBestand(naam_), 0);
  EXPECT_EQ(LockTabelInhoud(), (Lijst{5}));
  EXPECT_EQ(LeegLockTabel(naam_), 0);
  EXPECT_TRUE(LockTabelInhoud().empty());
}

TEST_F(LockBestandenTest, ABusySemaphoreIsTriedTenTimesWithGrowingRandomPauses) {
  ZetLockBestandsnamen(naam_);
  // Taking the semaphore once leaves its file on disk, so the second descriptor can open it for
  // reading.
  ASSERT_EQ(NeemSemafoor(), 0);
  SluitLockBestanden();
  // Another descriptor holds the semaphore, as another workstation would.
  platform::TTypedFile ander(128);
  ASSERT_EQ(ander.Open(naam_ + "!", platform::TToegang::Lezen, platform::TDeling::Exclusief), 0);
  pauzes_.clear();
  EXPECT_EQ(LockRecord(naam_, 1), 5);
  // Try n, counted from 0, waits 7 * n here: 0 for the first and 63 for the tenth.
  EXPECT_EQ(pauzes_, (Lijst{0, 7, 14, 21, 28, 35, 42, 49, 56, 63}));
  // When the semaphore cannot be had the answer is that there is a lock, although the table holds
  // none.
  EXPECT_TRUE(IsErEenLock(naam_));
  EXPECT_EQ(LeegLockTabel(naam_), 5);
  ander.Sluit();
  EXPECT_EQ(LockRecord(naam_, 1), 0);
  EXPECT_FALSE(LockTabelInhoud().empty());
}

TEST_F(LockBestandenTest, AMissingFolderEndsTheSemaphoreLoopAfterTenTries) {
  const std::string weg = map_ + "/weg/UitSchat.21";
  EXPECT_EQ(LockRecord(weg, 1), 3);
  // Error 3 is not waited on; only a busy semaphore gives pauses.
  EXPECT_TRUE(pauzes_.empty());
  EXPECT_EQ(UnlockRecord(weg, 1), 3);
  EXPECT_EQ(LockHeleBestand(weg), 3);
  EXPECT_EQ(UnlockHeleBestand(weg), 3);
  EXPECT_TRUE(IsErEenLock(weg));
}

TEST_F(LockBestandenTest, ALockTableThatCannotBeOpenedReleasesTheSemaphore) {
  ASSERT_EQ(LockRecord(naam_, 1), 0);
  platform::TTypedFile ander(4);
  ASSERT_EQ(ander.Open(naam_ + "#", platform::TToegang::LezenSchrijven, platform::TDeling::Exclusief), 0);
  EXPECT_EQ(LockRecord(naam_, 2), 5);
  EXPECT_FALSE(IsErEenLock(naam_));  // the table cannot be opened
  ander.Sluit();
  // The semaphore was not left held.
  EXPECT_EQ(LockRecord(naam_, 2), 0);
  EXPECT_EQ(LockTabelInhoud(), (Lijst{1, 2}));
}

TEST_F(LockBestandenTest, WorkUnderTheSemaphoreExcludesLockOperations) {
  int32_t tijdens = -1;
  int32_t r = OnderSemafoor(naam_, [&] {
    platform::TTypedFile ander(128);
    // Runs while OnderSemafoor holds the file, so this exclusive open must be refused.
    tijdens = ander.Open(naam_ + "!", platform::TToegang::Lezen, platform::TDeling::Exclusief);
    return 42;
  });
  EXPECT_EQ(r, 42);
  EXPECT_EQ(tijdens, 5);
  EXPECT_EQ(LockRecord(naam_, 1), 0);
}

}  // namespace
