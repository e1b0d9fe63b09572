/*
 * Checks the status list as a file of 753-byte records guarded by a lock file beside it. The usual
 * path is SetFileNaam, then ReadLijst, which takes the lock and loads the records, then changes in
 * memory, then SchrijfLijst, which replaces the file, raises the write count and frees the lock.
 * Lock tests steer time and the user through a test clock, answers queued beforehand and the waits
 * gathered in pauzes_. The last tests turn to the records: which two describe the same message,
 * and which files belong to a message id.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "filing/sending/ProgramIDs.h"
#include "filing/sending/StatusLijst.h"
#include "filing/sending/ZendraLijsten.h"
#include "platform/MessageDlg.h"
#include "tests/filing/sending/ZendraFixture.h"

namespace {

namespace fs = std::filesystem;
using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;

class StatusLijstTest : public ZendraTest {
 protected:
  void SetUp() override {
    ZendraTest::SetUp();
    ASSERT_TRUE(LeesOpslag()) << melding_;
    lijst_ = StatusMap() + "Waiting.bpi";
    // The list object is given only the .bpi path; it finds the lock under the same name with
    // .inf, so the two names must keep matching.
    lock_ = StatusMap() + "Waiting.inf";
    fs::create_directories(StatusMap());
  }
  // A lock held by another program, its file dated `uurGeleden` hours ago
  // (the clock is moved on instead of the file's date moved back).
  void VreemdeLock(double uurGeleden) {
    // Byte 0 of the lock is the in-use flag, the next four hold the write count, lowest byte
    // first; here they become 1 and 7.
    SchrijfLock(lock_, 1, 7);
    platform::KlokTest::Zet(platform::Now() + uurGeleden / 24.0);
  }
  static ino_t Inode(const std::string& pad) {
    struct stat st {};
    ::stat(pad.c_str(), &st);
    return st.st_ino;
  }
  std::string lijst_, lock_;
};

TEST_F(StatusLijstTest, TheRecordCountIsTheSizeDividedBy753AndAPartialRecordIsDropped) {
  // 1000 bytes in total: 753 make one whole record and the remaining 247 are dropped, so the write
  // below leaves 753.
  std::string b = std::string(reinterpret_cast<const char*>(Rec("A1", "111111111", 213).Data()), 753) +
                  std::string(247, 'z');
  testsupport::SchrijfBestand(lijst_, b);
  TStatuslijst l;
  l.SetFileNaam(lijst_);
  ASSERT_TRUE(l.ReadLijst(LeesMetToegang, false));
  ASSERT_EQ(l.Count(), 1);
  EXPECT_EQ(l[0].Tekst(StatusVeld::BerichtID), "A1");
  l.SchrijfLijst();
  EXPECT_EQ(Bytes(lijst_).size(), 753u);
}

TEST_F(StatusLijstTest, EmptySlotsAreSkippedAndCountedAndNotWrittenBack) {
  TStatusRec leeg;
  // A status alone makes a slot count as filled, even without a program number: of the four slots
  // only the two untouched ones are skipped.
  TStatusRec zonderProgramma;
  zonderProgramma.ZetStatus(1);
  SchrijfRecords(lijst_, {leeg, Rec("A1", "1", 213), zonderProgramma, leeg});
  TStatuslijst l;
  l.SetFileNaam(lijst_);
  ASSERT_TRUE(l.ReadLijst(LeesMetToegang, false));
  EXPECT_EQ(l.Count(), 2);
  EXPECT_EQ(l.Overgeslagen(), 2);
  l.SchrijfLijst();
  EXPECT_EQ(Records(lijst_).size(), 2u);
}

TEST_F(StatusLijstTest, WritingRaisesTheCountReleasesTheLockAndReplacesTheFileWhole) {
  SchrijfRecords(lijst_, {Rec("A1", "1", 213)});
  SchrijfLock(lock_, 0, 41);
  ino_t voor = Inode(lijst_);
  TStatuslijst l;
  l.SetFileNaam(lijst_);
  ASSERT_TRUE(l.ReadLijst(LeesMetToegang, false));
  // Taking the lock sets the flag and leaves the count at 41 (hex 29); only the write below makes
  // it 42 (hex 2A). The length 5 is needed because the zero bytes would otherwise end the string.
  EXPECT_EQ(Bytes(lock_), std::string("\x01\x29\0\0\0", 5));
  EXPECT_TRUE(l.HeeftToegang());
  l.VoegRecordToe(Rec("A2", "2", 213));
  l.SchrijfLijst();
  EXPECT_EQ(Bytes(lock_), std::string("\x00\x2A\0\0\0", 5));
  EXPECT_FALSE(l.HeeftToegang());
  EXPECT_EQ(Records(lijst_).size(), 2u);
  // A new file took the old one's place: no moment with half a list.
  EXPECT_NE(Inode(lijst_), voor);
  for (const auto& e : fs::directory_iterator(StatusMap()))
    EXPECT_TRUE(e.path().extension() == ".bpi" || e.path().extension() == ".inf") << e.path();
}

// The text of the platform error that f raises; empty when it raises none.
template <class F>
std::string Fout(F f) {
  try {
    f();
  } catch (const platform::Exception& e) {
    return e.what();
  }
  return {};
}

// Follows the order the calls demand: a name, a read, then a write. LeesZonderLock meets the
// demand for a read but not the one for access, so the second refused write carries a different
// text from the first.
TEST_F(StatusLijstTest, WritingNeedsAReadAndWriteAccess) {
  TStatuslijst l;
  EXPECT_EQ(Fout([&] { l.GetHeeftRechten(); }), "GetHeeftRechten: setfilenaam niet uitgevoerd");
  EXPECT_EQ(Fout([&] { l.SetFileNaam(""); }), "SetFileNaam: Lege AnsiString");
  l.SetFileNaam(lijst_);
  EXPECT_TRUE(l.GetHeeftRechten());
  EXPECT_EQ(Fout([&] { l.SchrijfLijst(); }), "Lijstgelezen = FALSE");
  ASSERT_TRUE(l.ReadLijst(LeesZonderLock, false));
  EXPECT_EQ(Fout([&] { l.SchrijfLijst(); }), "InGebruik = FALSE");
}

TEST_F(StatusLijstTest, AMissingListIsCreatedWithItsFirstRecord) {
  TStatuslijst l;
  l.SetFileNaam(lijst_);
  // A missing list reads as an empty one and succeeds; with no lock file either, the write count
  // starts at 0 and the first write makes it 1.
  ASSERT_TRUE(l.ReadLijst(LeesMetToegang, false));
  EXPECT_EQ(Bytes(lock_), std::string("\x01\0\0\0\0", 5));
  l.VoegRecordToe(Rec("A1", "1", 213));
  l.SchrijfLijst();
  EXPECT_EQ(Records(lijst_).size(), 1u);
  EXPECT_EQ(Bytes(lock_), std::string("\x00\x01\0\0\0", 5));
}

TEST_F(StatusLijstTest, AStaleLockIsTakenOverAtOnce) {
  SchrijfRecords(lijst_, {Rec("A1", "1", 213)});
  // Three hours is past the age up to which a foreign lock is honoured, so the read does not wait.
  // The count of 7 is carried over from the old lock.
  VreemdeLock(3);
  TStatuslijst l;
  l.SetFileNaam(lijst_);
  EXPECT_TRUE(l.ReadLijst(LeesMetToegang, false));
  EXPECT_TRUE(pauzes_.empty());
  EXPECT_EQ(l.SchrijfTeller(), 7);
  l.SchrijfLijst();
}

TEST_F(StatusLijstTest, AHeldLockGivesThreeQuietRetriesThenTheQuestion) {
  SchrijfRecords(lijst_, {Rec("A1", "1", 213)});
  VreemdeLock(10.0 / 60.0);
  TStatuslijst stil;
  stil.SetFileNaam(lijst_);
  EXPECT_FALSE(stil.ReadLijst(LeesMetToegang, true));
  EXPECT_EQ(pauzes_, (std::vector<int32_t>{500, 500, 500}));
  EXPECT_TRUE(Getoond().empty());

  pauzes_.clear();
  // Answers are used in the order queued. Retry waits 2000 once and tries again without the three
  // short waits, so the second question comes straight after; Abort then ends the read with false.
  Antwoord(platform::mrRetry);
  Antwoord(platform::mrAbort);
  TStatuslijst l;
  l.SetFileNaam(lijst_);
  EXPECT_FALSE(l.ReadLijst(LeesMetToegang, false));
  EXPECT_EQ(pauzes_, (std::vector<int32_t>{500, 500, 500, 2000}));
  ASSERT_EQ(Getoond().size(), 2u);
  EXPECT_EQ(Getoond()[0].tekst,
            "Het bestand (" + lijst_ + ")\r\nis momenteel in gebruik door een andere applicatie.\r\n\r\n"
            "Afbreken \t Verwerken van dit bestand overslaan\r\n"
            "Opnieuw \t Nogmaals proberen dit bestand te verwerken\r\n"
            "Negeren \t Geeft het bestand vrij");
  EXPECT_EQ(Getoond()[0].soort, platform::mtWarning);
  EXPECT_EQ(Getoond()[0].knoppen, platform::Knoppen({platform::mbAbort, platform::mbRetry, platform::mbIgnore}));
  // The other program's lock is left as it was.
  EXPECT_EQ(Bytes(lock_)[0], '\x01');
}

TEST_F(StatusLijstTest, IgnoreForcesTheLockFreeAndKeepsItsWriteCount) {
  SchrijfRecords(lijst_, {Rec("A1", "1", 213)});
  VreemdeLock(0);
  Antwoord(platform::mrIgnore);
  TStatuslijst l;
  l.SetFileNaam(lijst_);
  ASSERT_TRUE(l.ReadLijst(LeesMetToegang, false));
  l.SchrijfLijst();
  EXPECT_EQ(Bytes(lock_), std::string("\x00\x08\0\0\0", 5));
}

TEST_F(StatusLijstTest, AnEmptyLockFileIsReadAgainFiveTimesAndThenCountsAsFree) {
  SchrijfRecords(lijst_, {Rec("A1", "1", 213)});
  testsupport::SchrijfBestand(lock_, "");
  TStatuslijst l;
  l.SetFileNaam(lijst_);
  ASSERT_TRUE(l.ReadLijst(LeesMetToegang, false));
  EXPECT_EQ(pauzes_, (std::vector<int32_t>(5, 200)));
  l.SchrijfLijst();
  // A lock file of another size is free at once.
  pauzes_.clear();
  // Three bytes is not the lock size of 5, so the leading 1 is not taken as an in-use flag.
  testsupport::SchrijfBestand(lock_, "\x01\x01\x01");
  TStatuslijst m;
  m.SetFileNaam(lijst_);
  ASSERT_TRUE(m.ReadLijst(LeesMetToegang, false));
  EXPECT_TRUE(pauzes_.empty());
  m.SchrijfLijst();
}

TEST_F(StatusLijstTest, ReadingWithoutLockIgnoresIt_ReadingTheLockStateTakesNothing) {
  SchrijfRecords(lijst_, {Rec("A1", "1", 213)});
  VreemdeLock(0);
  TStatuslijst zonder;
  zonder.SetFileNaam(lijst_);
  ASSERT_TRUE(zonder.ReadLijst(LeesZonderLock, false));
  EXPECT_EQ(zonder.Count(), 1);
  EXPECT_EQ(zonder.InGebruik(), 0);
  TStatuslijst stand;
  stand.SetFileNaam(lijst_);
  ASSERT_TRUE(stand.ReadLijst(LeesLockStand, false));
  EXPECT_EQ(stand.InGebruik(), 1);
  EXPECT_EQ(stand.SchrijfTeller(), 7);
  // Someone else's lock gives no write access.
  EXPECT_FALSE(stand.HeeftToegang());
  // Here InGebruik() is 1 and the write is still refused: the right to write comes from having
  // taken the lock, not from the flag being set.
  EXPECT_THROW(stand.SchrijfLijst(), platform::Exception);
  EXPECT_EQ(Bytes(lock_)[0], '\x01');
}

TEST_F(StatusLijstTest, AReadOnlyListIsMadeWritableBeforeItIsTaken) {
  SchrijfRecords(lijst_, {Rec("A1", "1", 213)});
  fs::permissions(lijst_, fs::perms::owner_read | fs::perms::group_read);
  TStatuslijst l;
  l.SetFileNaam(lijst_);
  ASSERT_TRUE(l.ReadLijst(LeesMetToegang, false));
  l.SchrijfLijst();
  EXPECT_TRUE((fs::status(lijst_).permissions() & fs::perms::owner_write) != fs::perms::none);
}

// VoegRecordToe works on a list without a file name or a read. It fills in a medium only where the
// record has none: pin choice j gives n, no pin choice gives e, and the d already set stays.
TEST_F(StatusLijstTest, AnAddedRecordGetsItsSendMediumFromThePinChoice) {
  TStatuslijst l;
  TStatusRec pin = Rec("A1", "1", 213), zonder = Rec("A2", "2", 213), gezet = Rec("A3", "3", 213);
  pin.ZetTekst(StatusVeld::GebruikPin, "j");
  gezet.ZetTekst(StatusVeld::VerzendMedium, "d");
  l.VoegRecordToe(pin);
  l.VoegRecordToe(zonder);
  l.VoegRecordToe(gezet);
  EXPECT_EQ(l[0].Tekst(StatusVeld::VerzendMedium), "n");
  EXPECT_EQ(l[1].Tekst(StatusVeld::VerzendMedium), "e");
  EXPECT_EQ(l[2].Tekst(StatusVeld::VerzendMedium), "d");
  EXPECT_TRUE(l.Gewijzigd());
}

TEST_F(StatusLijstTest, TheSameMessage) {
  TStatusRec basis = Rec("123456789X2201", "123456789", PidVA2022);
  struct Geval {
    const char* naam;
    void (*wijzig)(TStatusRec& oud, TStatusRec& nieuw);
    bool zelfde;
  };
  // For ICP the message id counts over its first 12 characters: X2301 differs from X2201 at the
  // twelfth, while X2209 differs only at the last. In the second row, a VA message, the changed id
  // and run are ignored.
  const Geval gevallen[] = {
      {"equal", [](TStatusRec&, TStatusRec&) {}, true},
      {"other run and id", [](TStatusRec& o, TStatusRec&) { o.ZetInt(StatusVeld::Runnummer, 9); o.ZetTekst(StatusVeld::BerichtID, "Q"); }, true},
      {"other number", [](TStatusRec& o, TStatusRec&) { o.ZetTekst(StatusVeld::FiNummer, "123456780"); }, false},
      {"other kind", [](TStatusRec& o, TStatusRec&) { o.ZetInt(StatusVeld::ProgramID, PidToeslagen2022); }, false},
      {"other period", [](TStatusRec& o, TStatusRec&) { o.ZetInt(StatusVeld::Periode, 40); }, false},
      {"other year", [](TStatusRec& o, TStatusRec&) { o.ZetInt(StatusVeld::Jaar, 2021); }, false},
      {"new period number 0", [](TStatusRec& o, TStatusRec&) { o.ZetInt(StatusVeld::Periodenummer, 5); }, true},
      {"period numbers differ", [](TStatusRec& o, TStatusRec& n) { o.ZetInt(StatusVeld::Periodenummer, 5); n.ZetInt(StatusVeld::Periodenummer, 6); }, false},
      {"ICP ids differ", [](TStatusRec& o, TStatusRec& n) { o.ZetInt(StatusVeld::ProgramID, PidICP2022); n.ZetInt(StatusVeld::ProgramID, PidICP2022); o.ZetTekst(StatusVeld::BerichtID, "123456789X2301"); }, false},
      {"ICP first 12 equal", [](TStatusRec& o, TStatusRec& n) { o.ZetInt(StatusVeld::ProgramID, PidICP2022); n.ZetInt(StatusVeld::ProgramID, PidICP2022); o.ZetTekst(StatusVeld::BerichtID, "123456789X2209"); }, true},
  };
  for (const Geval& g : gevallen) {
    TStatusRec oud = basis, nieuw = basis;
    g.wijzig(oud, nieuw);
    // The new record goes first: its period number 0 matches the old record's 5, whereas 6 against
    // 5 does not.
    EXPECT_EQ(ZelfdeBericht(nieuw, oud), g.zelfde) << g.naam;
  }
}

TEST_F(StatusLijstTest, OlderEntriesOfTheMessageGoAndTheirFilesWhenTheRunDiffers) {
  const std::string edi = data_ + "Verzenden/EDIfact/", verslag = data_ + "Verzendverslagen/";
  fs::create_directories(edi);
  fs::create_directories(verslag);
  for (const char* f : {"OUD1.xbrl", "OUD2.xbrl"}) testsupport::SchrijfBestand(edi + f, "x");
  for (const char* f : {"OUD1.rtf", "OUD2.rtf"}) testsupport::SchrijfBestand(verslag + f, "x");
  TStatuslijst l;
  l.VoegRecordToe(Rec("OUD1", "123456789", PidVA2022, 1, 1));
  l.VoegRecordToe(Rec("ANDER", "999999999", PidVA2022, 1, 1));
  // Shares its run, 2, with the new record, while OUD1 has run 1. Both entries leave the list as
  // older ones of the same message, but only OUD1 loses its files.
  l.VoegRecordToe(Rec("OUD2", "123456789", PidVA2022, 1, 2));
  EXPECT_TRUE(l.VerwijderOudeBerichten(Rec("NIEUW", "123456789", PidVA2022, 1, 2)));
  ASSERT_EQ(l.Count(), 1);
  EXPECT_EQ(l[0].Tekst(StatusVeld::BerichtID), "ANDER");
  EXPECT_FALSE(fs::exists(edi + "OUD1.xbrl"));
  EXPECT_FALSE(fs::exists(verslag + "OUD1.rtf"));
  // The same run: the files are the new message's own.
  EXPECT_TRUE(fs::exists(edi + "OUD2.xbrl"));
  EXPECT_TRUE(fs::exists(verslag + "OUD2.rtf"));
}

TEST_F(StatusLijstTest, AMessageIdThatLeavesItsFolderNamesNoFile) {
  fs::create_directories(data_ + "Verzenden/EDIfact");
  // Lies one folder above EDIfact, exactly where the id ../geheim would lead once .xml is added.
  testsupport::SchrijfBestand(data_ + "Verzenden/geheim.xml", "x");
  std::string pad;
  for (const char* id : {"../geheim", "..", "a/b", "a\\b", ""}) EXPECT_FALSE(ZoekVerzendbestand(id, pad)) << id;
  TStatuslijst l;
  l.VoegRecordToe(Rec("../geheim", "1", PidVA2022, 1, 1));
  // The runs differ, which in the test above made the old entry's files go; here the old id names
  // no file, so geheim.xml stays.
  EXPECT_TRUE(l.VerwijderOudeBerichten(Rec("X", "1", PidVA2022, 1, 2)));
  EXPECT_TRUE(fs::exists(data_ + "Verzenden/geheim.xml"));
}

TEST_F(StatusLijstTest, SendFilesAndReportsAreFoundInTheirOrder) {
  const std::string edi = data_ + "Verzenden/EDIfact/", verslag = data_ + "Verzendverslagen/";
  fs::create_directories(edi);
  fs::create_directories(verslag);
  testsupport::SchrijfBestand(edi + "M1.edi", "x");
  testsupport::SchrijfBestand(edi + "M1.XML", "x");
  testsupport::SchrijfBestand(verslag + "M1.txt", "x");
  testsupport::SchrijfBestand(verslag + "M1.rtf", "x");
  std::string pad;
  ASSERT_TRUE(ZoekVerzendbestand("M1", pad));
  EXPECT_EQ(pad, edi + "M1.XML");  // the module's own spelling is found
  ASSERT_TRUE(ZoekVerzendverslag("M1", pad));
  EXPECT_EQ(pad, verslag + "M1.rtf");
  // A miss also empties pad, which still held the path of the report found before.
  EXPECT_FALSE(ZoekVerzendbestand("M2", pad));
  EXPECT_EQ(pad, "");
}

}  // namespace
