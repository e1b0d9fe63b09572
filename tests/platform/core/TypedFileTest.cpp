/*
 * Exercises a file of fixed-size records, here 4 bytes each, through result codes instead of
 * exceptions. Each test makes its file in a folder of its own, opens or creates it through
 * TTypedFile and then reads, writes, seeks or cuts. Positions and sizes count whole records, not
 * bytes. Opening takes an access mode and a sharing mode, and the sharing tests rely on several
 * objects in one process holding the same file. Operations on a closed file return ioNietOpen.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/core/TypedFile.h"
#include "tests/support/TestSupport.h"

using namespace platform;

namespace {

// The stream is a temporary, so it is flushed and closed at the end of its statement, before a
// caller opens the returned path.
std::string NieuwBestand(const std::string& map, const std::string& naam, const std::string& inhoud) {
  std::string pad = map + "/" + naam;
  std::ofstream(pad, std::ios::binary) << inhoud;
  return pad;
}

TEST(TypedFileTest, ResultsOfOpeningAsTheOriginalNumberedThem) {
  std::string map = testsupport::NieuweMap("tf");
  TTypedFile f(4);
  EXPECT_EQ(f.Open(map + "/geen", TToegang::Lezen, TDeling::DenyNone), ioNietGevonden);
  EXPECT_EQ(f.Open(map + "/geenmap/x", TToegang::Lezen, TDeling::DenyNone), ioPadNietGevonden);
  // The path exists but is a folder, which counts as access refused and not as a missing file.
  EXPECT_EQ(f.Open(map, TToegang::Lezen, TDeling::DenyNone), ioToegangGeweigerd);
  EXPECT_EQ(f.Maak(map + "/geenmap/x", TDeling::DenyNone), ioPadNietGevonden);
  EXPECT_FALSE(f.IsOpen());
}

// Exclusion works both ways: an exclusive open fails while a shared one exists, and a shared open
// fails while the exclusive one is held. A refused open leaves its object closed, so the same
// object can try again.
TEST(TypedFileTest, ExclusiveOpeningExcludesEveryOtherDescriptorOfTheProcess) {
  std::string pad = NieuwBestand(testsupport::NieuweMap("tf"), "a", "12345678");
  TTypedFile gedeeld1(4), gedeeld2(4), alleen(4);
  ASSERT_EQ(gedeeld1.Open(pad, TToegang::Lezen, TDeling::DenyNone), ioOk);
  ASSERT_EQ(gedeeld2.Open(pad, TToegang::LezenSchrijven, TDeling::DenyNone), ioOk);
  EXPECT_EQ(alleen.Open(pad, TToegang::Lezen, TDeling::Exclusief), ioToegangGeweigerd);
  gedeeld1.Sluit();
  // One of the two shared descriptors is still open, so closing the first is not enough.
  EXPECT_EQ(alleen.Open(pad, TToegang::Lezen, TDeling::Exclusief), ioToegangGeweigerd);
  gedeeld2.Sluit();
  ASSERT_EQ(alleen.Open(pad, TToegang::Lezen, TDeling::Exclusief), ioOk);
  EXPECT_EQ(gedeeld1.Open(pad, TToegang::Lezen, TDeling::DenyNone), ioToegangGeweigerd);
  TTypedFile tweede(4);
  EXPECT_EQ(tweede.Open(pad, TToegang::LezenSchrijven, TDeling::Exclusief), ioToegangGeweigerd);
  alleen.Sluit();
  EXPECT_EQ(tweede.Open(pad, TToegang::LezenSchrijven, TDeling::Exclusief), ioOk);
}

TEST(TypedFileTest, CreatingNeverEmptiesAnExistingFile) {
  std::string pad = NieuwBestand(testsupport::NieuweMap("tf"), "a", "12345678");
  TTypedFile f(4);
  EXPECT_EQ(f.Maak(pad, TDeling::DenyNone), ioBestaatAl);
  // Checked on disk because the result code alone would not show a file that was truncated before
  // the refusal.
  EXPECT_EQ(std::filesystem::file_size(pad), 8u);
}

TEST(TypedFileTest, RecordsAtThePositionAndTheEnd) {
  std::string pad = testsupport::NieuweMap("tf") + "/r";
  TTypedFile f(4);
  ASSERT_EQ(f.Maak(pad, TDeling::DenyNone), ioOk);
  EXPECT_EQ(f.Schrijf("abcd"), ioOk);
  EXPECT_EQ(f.Schrijf("efgh"), ioOk);
  EXPECT_EQ(f.Positie(), 2);
  int64_t n = 0;
  EXPECT_EQ(f.Grootte(n), ioOk);
  EXPECT_EQ(n, 2);
  // One byte more than a record: Lees fills four and the fifth stays zero, which EXPECT_STREQ
  // needs as terminator.
  char b[5] = {};
  EXPECT_EQ(f.Lees(b), ioLeesFout);  // at the end
  EXPECT_EQ(f.Seek(1), ioOk);
  EXPECT_EQ(f.Lees(b), ioOk);
  EXPECT_STREQ(b, "efgh");
  EXPECT_EQ(f.Seek(-1), ioNegatieveSeek);
  EXPECT_EQ(f.Seek(1), ioOk);
  // Cuts at the current position. After Seek(1) only record 0 remains, so "efgh" is gone and the
  // size is 1.
  EXPECT_EQ(f.KapAf(), ioOk);
  f.Grootte(n);
  EXPECT_EQ(n, 1);
  // A partial record at the end does not count.
  f.Sluit();
  // The file now has 4 + 2 = 6 bytes, which is one whole record of 4.
  std::ofstream(pad, std::ios::binary | std::ios::app) << "xy";
  ASSERT_EQ(f.Open(pad, TToegang::Lezen, TDeling::DenyNone), ioOk);
  f.Grootte(n);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(f.Sluit(), ioOk);
  EXPECT_EQ(f.Sluit(), ioNietOpen);
  EXPECT_EQ(f.Lees(b), ioNietOpen);
}

// LeesDeel takes a record number, an offset within it and a length. Record 2 starts at byte 8,
// where only "ij" is left, so two bytes succeed and three fail. Offset 3 with length 2 fails
// although the bytes exist, because a part may not run past its own record.
TEST(TypedFileTest, APartOfARecordIsReadAtItsPlaceWithoutMoving) {
  std::string pad = NieuwBestand(testsupport::NieuweMap("tf"), "a", "abcdefghij");  // two records of 4, and 2 bytes
  TTypedFile f(4);
  ASSERT_EQ(f.Open(pad, TToegang::Lezen, TDeling::DenyNone), ioOk);
  ASSERT_EQ(f.Seek(1), ioOk);
  const struct {
    int64_t record;
    int32_t van, lengte;
    int resultaat;
    const char* gelezen;
  } gevallen[] = {{0, 1, 2, ioOk, "bc"},       {1, 0, 4, ioOk, "efgh"}, {1, 3, 1, ioOk, "h"},
                  {2, 0, 2, ioOk, "ij"},       {2, 0, 3, ioLeesFout, ""}, {3, 0, 1, ioLeesFout, ""},
                  {0, 3, 2, ioLeesFout, ""},   {-1, 0, 1, ioLeesFout, ""}, {0, -1, 1, ioLeesFout, ""}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.record) + "/" + std::to_string(g.van) + "/" + std::to_string(g.lengte));
    char buf[8] = {};
    EXPECT_EQ(f.LeesDeel(g.record, g.van, buf, g.lengte), g.resultaat);
    if (g.resultaat == ioOk) {
      EXPECT_EQ(std::string(buf), g.gelezen);
    }
    // The position set by Seek(1) must survive successes and failures alike.
    EXPECT_EQ(f.Positie(), 1);
  }
}

TEST(TypedFileTest, AFileNobodyMayWriteIsReadOnly) {
  std::string pad = NieuwBestand(testsupport::NieuweMap("tf"), "ro", "1234");
  std::filesystem::permissions(pad, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  TTypedFile f(4);
  EXPECT_EQ(f.Open(pad, TToegang::LezenSchrijven, TDeling::DenyNone), ioToegangGeweigerd);
  // Exclusive opening is refused here even for reading; only the shared read below succeeds.
  EXPECT_EQ(f.Open(pad, TToegang::Lezen, TDeling::Exclusief), ioToegangGeweigerd);
  EXPECT_EQ(f.Open(pad, TToegang::Lezen, TDeling::DenyNone), ioOk);
}

TEST(TypedFileTest, TheTestHookFailsTheNextOperationsOnOneFile) {
  std::string map = testsupport::NieuweMap("tf");
  std::string pad = NieuwBestand(map, "hook", "12345678");
  // The count of 1 makes just the first read fail; the second one goes through to the file.
  BestandTest::Faal("hook", TBestandActie::Lees, ioLeesFout, 1);
  TTypedFile f(4);
  ASSERT_EQ(f.Open(pad, TToegang::Lezen, TDeling::DenyNone), ioOk);
  char b[4];
  EXPECT_EQ(f.Lees(b), ioLeesFout);
  EXPECT_EQ(f.Lees(b), ioOk);
  // The hook is set on BestandTest and not on f, so it has to be cleared for the tests that
  // follow.
  BestandTest::Wis();
}

}  // namespace
