/*
 * Tests making a back-up of the client file and putting one back, on real files in the fixture's
 * folder. A restore needs a TUitstelBestandAlleen that has taken the client file for itself; at
 * the end of its scope the file is open shared again. A refused restore must leave every byte of
 * the client file as it was, so the tests compare its contents before and after. Further tests
 * cover a run that may only read, the permissions of newly made files, and a client file that is a
 * symbolic link.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/MessageDlg.h"
#include "platform/core/Files.h"
#include "platform/core/TypedFile.h"
#include "store/clientfile/KlantBackup.h"
#include "tests/store/UitstelFixture.h"

namespace {

using platform::TDeling;
using platform::TToegang;

// The mask drops the file type but keeps the setuid, setgid and sticky bits, so a folder's mode is
// compared with those included. If stat fails, the test is marked as failed and the zeroed struct
// gives 0.
unsigned Modus(const std::string& pad) {
  struct stat st {};
  EXPECT_EQ(::stat(pad.c_str(), &st), 0) << pad;
  return st.st_mode & 07777;
}

using KlantBackupTest = UitstelTest;

TEST_F(KlantBackupTest, ABackUpIsAByteEqualCopyAndReplacesAnOldOne) {
  Open(3, [](int32_t i, TKadRecord& r) { r.Achternaam() = "Klant" + std::to_string(i); });
  const std::string backup = map_ + "/UitSchat01022022.BAK";
  testsupport::SchrijfBestand(backup, "oud");
  int32_t fase = 0;
  EXPECT_EQ(MaakBackupBestand(backup, fase), 0);
  EXPECT_EQ(Bytes(backup), Bytes(naam_));
  // Also a read-only one, which the user agreed to overwrite.
  testsupport::SchrijfBestand(backup, "oud");
  int nr = 0;
  ASSERT_TRUE(platform::ZetKenmerken(backup, platform::faReadOnly, nr));
  EXPECT_EQ(MaakBackupBestand(backup, fase), 0);
  EXPECT_EQ(Bytes(backup), Bytes(naam_));
  // A folder that does not exist fails while creating.
  EXPECT_NE(MaakBackupBestand(map_ + "/weg/x.BAK", fase), 0);
  EXPECT_EQ(fase, 1);
}

TEST_F(KlantBackupTest, ARestoreReplacesTheFileWhileNobodyElseCanOpenIt) {
  Open(2);
  const std::string backup = map_ + "/b.BAK";
  {
    TKadRecord r;
    r.Achternaam() = "Terug";
    std::string inhoud;
    // Five records against the two in the client file, so the count of 5 further down proves that
    // the contents were replaced.
    for (int i = 0; i < 5; ++i) inhoud.append(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte);
    testsupport::SchrijfBestand(backup, inhoud);
  }
  // The client file keeps its own permissions, not the back-up's.
  ASSERT_EQ(::chmod(naam_.c_str(), 0640), 0);
  ASSERT_EQ(::chmod(backup.c_str(), 0444), 0);
  {
    // The inner block matters: the checks after it rely on the destructor having opened the file
    // shared again.
    TUitstelBestandAlleen alleen;
    ASSERT_TRUE(alleen.Genomen());
    platform::TTypedFile ander(KadRecordGrootte);
    // Even a handle that denies nothing to others is refused while the file is held.
    EXPECT_EQ(ander.Open(naam_, TToegang::LezenSchrijven, TDeling::DenyNone), platform::ioToegangGeweigerd);
    EXPECT_EQ(ZetBackupBestandTerug(backup, alleen), 0);
    EXPECT_EQ(Bytes(naam_), Bytes(backup));
    EXPECT_EQ(Modus(naam_), 0640u);
  }
  EXPECT_TRUE(UitstelBestand.IsOpen());
  int64_t n = 0;
  EXPECT_EQ(UitstelBestand.Grootte(n), 0);
  EXPECT_EQ(n, 5);
  platform::TTypedFile ander(KadRecordGrootte);
  EXPECT_EQ(ander.Open(naam_, TToegang::LezenSchrijven, TDeling::DenyNone), 0);
}

TEST_F(KlantBackupTest, ABadBackUpOrAFileInUseLeavesTheClientFileAsItWas) {
  Open(2, [](int32_t i, TKadRecord& r) { r.Achternaam() = "Klant" + std::to_string(i); });
  const std::vector<uint8_t> voor = Bytes(naam_);
  const std::string oneven = map_ + "/oneven.BAK", groot = map_ + "/groot.BAK";
  testsupport::SchrijfBestand(oneven, std::string(KadRecordGrootte + 1, 'x'));
  testsupport::SchrijfBestand(groot, "");
  // Growing an empty file by its size avoids writing the records. The cast makes the
  // multiplication 64-bit, so the byte count cannot overflow an int.
  std::filesystem::resize_file(groot, static_cast<uintmax_t>(MaxKlantRecords + 1) * KadRecordGrootte);
  struct TGeval {
    std::string backup;
    int32_t resultaat;
  };
  // Each case takes the file anew, so a refused restore must also leave it in a state in which it
  // can be taken again.
  for (const TGeval& g : {TGeval{oneven, BackupOnvolledig}, TGeval{groot, BackupTeGroot},
                          TGeval{map_ + "/weg.BAK", platform::ioNietGevonden}}) {
    TUitstelBestandAlleen alleen;
    ASSERT_TRUE(alleen.Genomen());
    EXPECT_EQ(ZetBackupBestandTerug(g.backup, alleen), g.resultaat) << g.backup;
    EXPECT_EQ(Bytes(naam_), voor) << g.backup;
  }
  // Another workstation has the file open: not taken, open shared again, unchanged.
  platform::TTypedFile ander(KadRecordGrootte);
  // A reader that denies nothing is enough to keep the file from being taken.
  ASSERT_EQ(ander.Open(naam_, TToegang::Lezen, TDeling::DenyNone), 0);
  TUitstelBestandAlleen alleen;
  EXPECT_FALSE(alleen.Genomen());
  EXPECT_TRUE(UitstelBestand.IsOpen());
  // The back-up is now exactly one whole record, so its size is no longer a reason to refuse. The
  // result below comes from the file not having been taken.
  testsupport::SchrijfBestand(oneven, std::string(KadRecordGrootte, 'x'));
  EXPECT_EQ(ZetBackupBestandTerug(oneven, alleen), platform::ioToegangGeweigerd);
  EXPECT_EQ(Bytes(naam_), voor);
}

}  // namespace

namespace {

// Set by the main window when the list index could not be opened.
TEST_F(KlantBackupTest, AReadOnlyRunRefusesWritesAndLocks) {
  Open(2);
  const std::vector<uint8_t> voor = Bytes(naam_);
  KlantBestandAlleenLezen = true;
  platform::MeldingTest::Antwoord(platform::mrOk);
  // Three calls are refused but two messages are expected, so at least one of them returns false
  // without a message.
  platform::MeldingTest::Antwoord(platform::mrOk);
  EXPECT_FALSE(SchrijfUitfileRecord(0, Kad));
  EXPECT_FALSE(SchrijfUitfileRecord(2, Kad));
  EXPECT_FALSE(LockEnLeesUitfileRecord(1));
  // The flag is a global and would otherwise still be set in the tests that follow. The last check
  // shows that locking works again once it is cleared.
  KlantBestandAlleenLezen = false;
  ASSERT_EQ(platform::MeldingTest::Getoond().size(), 2u);
  EXPECT_EQ(platform::MeldingTest::Getoond()[0].tekst,
            "Het uitstelbestand kan nu alleen gelezen worden: het indexbestand kon niet worden geopend");
  EXPECT_EQ(Bytes(naam_), voor);
  EXPECT_TRUE(LockEnLeesUitfileRecord(1));
}

}  // namespace

namespace {

TEST_F(KlantBackupTest, TheClientFileItsSideFilesAndABackUpAreMadeForOwnerAndGroupWhateverTheUmask) {
  // A umask of 022 takes write access from the group and 077 takes all its access, yet both rounds
  // must give the same modes.
  for (const mode_t masker : {mode_t{022}, mode_t{077}}) {
    const mode_t oud = ::umask(masker);
    // The mask is printed in decimal, so 022 gives the folder u18 and 077 gives u63.
    const std::string map = map_ + "/u" + std::to_string(masker);
    std::string fout;
    ASSERT_TRUE(platform::MaakMappen(map + "/bak", fout)) << fout;
    // Both folders must be set before UitstelBestandsnaam and the opens, which work from these
    // globals. The opens, the lock and the back-up then run under the test's umask, because it
    // takes effect when a file is created.
    UitstelMap = map + "/";
    IndexMap = map + "/";
    const std::string naam = UitstelBestandsnaam();
    ASSERT_EQ(OpenUitstelBestand(1), 0);
    ASSERT_EQ(OpenIndexBestand(), 0);
    ASSERT_EQ(LockRecord(naam, 0), 0);
    int32_t fase = 0;
    ASSERT_EQ(MaakBackupBestand(map + "/bak/UitSchat01022022.BAK", fase), 0);
    ::umask(oud);
    for (const std::string& pad :
         {naam, naam + "!", naam + "#", map + "/UitSchat21.UIN", map + "/bak/UitSchat01022022.BAK"})
      EXPECT_EQ(Modus(pad), platform::DataBestandModus) << pad << " umask " << masker;
    for (const std::string& m : {map, map + "/bak"}) EXPECT_EQ(Modus(m), platform::DataMapModus) << m;
    // The lock and both files are released here because the next round opens them through the same
    // globals in another folder.
    EXPECT_EQ(UnlockRecord(naam, 0), 0);
    EXPECT_EQ(SluitUitstelBestand(1), 0);
    SluitIndexBestand();
  }
}

TEST_F(KlantBackupTest, AClientFileThatIsALinkIsNotOpenedThroughIt) {
  const std::string eigen = testsupport::NieuweMap("eigen") + "/eigen";
  // The target holds exactly one record, so its size gives no reason to refuse it. It lies in a
  // folder of its own, and both it and the link must still be there unchanged afterwards.
  testsupport::SchrijfBestand(eigen, std::string(KadRecordGrootte, 'e'));
  std::filesystem::create_symlink(eigen, naam_);
  platform::MeldingTest::Antwoord(platform::mrOk);
  EXPECT_NE(OpenUitstelBestand(1), 0);
  EXPECT_FALSE(UitstelBestand.IsOpen());
  EXPECT_EQ(testsupport::LeesBestand(eigen), std::string(KadRecordGrootte, 'e'));
  EXPECT_TRUE(std::filesystem::is_symlink(naam_));
}

}  // namespace
