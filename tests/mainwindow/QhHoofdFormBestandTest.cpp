/*
 * Drives the main window's file work on a client file in a test folder: back-up, restore,
 * deletion, index repair, changed folders and the release of a held record. Records go to disk
 * first, then the window starts. Where an action shows dialogs or messages, their answers are
 * queued before the call, because they are needed while it runs. Afterwards the bytes on disk are
 * compared with the expected ones, next to the shared counters and the messages shown. That
 * message list grows until Wis empties it. Lock numbers count from 1, rows and file positions from
 * 0.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/DirDialg.h"
#include "mainwindow/bestand/DlgRepVeltra.h"
#include "mainwindow/dialogen/DlgVeltraMappen.h"
#include "mainwindow/lijst/KlantLijst.h"
#include "mainwindow/MenuDialogen.h"
#include "framework/core/SpecialeMappen.h"
#include "platform/FileDialog.h"
#include "platform/Forms.h"
#include "platform/core/TypedFile.h"
#include "store/allowances/Toeslagen.h"
#include "store/clientfile/LockBestanden.h"
#include "tests/mainwindow/QhHoofdFormFixture.h"

namespace testqh {
namespace {

using namespace platform;

// Binary mode keeps line-end bytes inside the records untranslated. A path that cannot be opened
// gives an empty string rather than an error.
std::string Inhoud(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class QhBestandTest : public QhHoofdFormTest {
 protected:
  void TearDown() override {
    // Done for every test, also those that never call Activeer. A failed ASSERT leaves the test
    // body early but still comes past here, so no dialog hook reaches the next test.
    BestandDialoogTest::Deactiveer();
    QhHoofdFormTest::TearDown();
  }
  // The back-up action with the folder chosen in its dialog.
  void BackupNaar(const std::string& map) {
    // Queued first because the folder dialog opens inside BackupMaken. The cast to a reference
    // throws std::bad_cast if another form turns up. Answers to the messages around the back-up
    // are left to the caller.
    ModaalTest::Actie([map](TCustomForm& f) {
      auto& d = dynamic_cast<TDirDlg&>(f);
      d.SetDirectory(map);
      d.OKBtn->Click();
    });
    h->BackupMaken();
  }
  // Follows uitstel_: once a test points that member at another folder, this names the new file.
  std::string Klantbestand() const { return uitstel_ + "/UitSchat.21"; }
};

// Three runs on one target: a fresh back-up, one refused at the question and one confirmed. The
// file name contains ProgrammaDatum, so with the date unchanged the second run meets the first
// run's file.
TEST_F(QhBestandTest, ABackUpIsAByteEqualCopyAndASecondOneAsksBeforeOverwriting) {
  MaakKlanten({"n", "v", "n"});
  Start();
  ProgrammaDatum = "15012023";
  const std::string map = testsupport::NieuweMap("backup");
  const std::string bak = map + "/UitSchat15012023.BAK";
  MeldingTest::Wis();
  MeldingTest::Antwoord(mrOk);
  BackupNaar(map);
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "Back-upbestand aangemaakt: " + bak);
  EXPECT_EQ(Inhoud(bak), Inhoud(Klantbestand()));
  // The second time: the question, and Cancel leaves the old back-up.
  testsupport::SchrijfBestand(bak, "oud");
  // The back-up now holds just "oud", which cannot equal a file of three records, so untouched and
  // rewritten can be told apart.
  MeldingTest::Antwoord(mrCancel);
  BackupNaar(map);
  EXPECT_EQ(MeldingTest::Getoond().back().tekst, "Bestand " + bak + " bestaat al. Overschrijven?");
  EXPECT_EQ(Inhoud(bak), "oud");
  // Two answers for the confirmed run: the first for the overwrite question, the second for the
  // message that the back-up was made.
  MeldingTest::Antwoord(mrOk);
  MeldingTest::Antwoord(mrOk);
  BackupNaar(map);
  EXPECT_EQ(Inhoud(bak), Inhoud(Klantbestand()));
}

TEST_F(QhBestandTest, ARestoreAnsweredNoChangesNothingAndYesReplacesTheFile) {
  MaakKlanten({"n", "v"});
  // Read before Start, so the comparison after the refused restore also covers anything the start
  // itself might write.
  const std::string voor = Inhoud(Klantbestand());
  Start();
  const std::string bak = testsupport::NieuweMap("terug") + "/UitSchat01012023.BAK";
  {
    std::string inhoud;
    for (int i = 0; i < 3; ++i) {
      // Raw records laid end to end, the same layout as MaakKlanten writes. The back-up has three
      // against the client file's two, so a completed restore shows in the count as well as in the
      // bytes.
      TKadRecord r;
      r.Achternaam() = "Terug" + std::to_string(i);
      inhoud.append(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte);
    }
    testsupport::SchrijfBestand(bak, inhoud);
  }
  BestandDialoogTest::Activeer({});
  MeldingTest::Wis();
  BestandDialoogTest::Antwoord(bak);
  MeldingTest::Antwoord(mrNo);
  h->BackupTerugZetten();
  // The question is the one message; a restore that went on would add its closing message.
  EXPECT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(Inhoud(Klantbestand()), voor);
  ASSERT_EQ(BestandDialoogTest::Getoond().size(), 1u);
  EXPECT_EQ(BestandDialoogTest::Getoond()[0].Title, "Klantenlijst overschrijven met gegevens uit de Back-up");
  EXPECT_EQ(BestandDialoogTest::Getoond()[0].Filter, "Backup-bestand (*.bak)|*.bak");

  BestandDialoogTest::Antwoord(bak);
  MeldingTest::Antwoord(mrYes);
  MeldingTest::Antwoord(mrOk);
  h->BackupTerugZetten();
  EXPECT_EQ(MeldingTest::Getoond().back().tekst, "Het back-upbestand is teruggezet");
  EXPECT_EQ(Inhoud(Klantbestand()), Inhoud(bak));
  // The state in memory has to follow the new file: three records instead of two, row 0 current
  // and Kad filled with that row's client.
  EXPECT_EQ(AantalKlantRecords, 3);
  EXPECT_EQ(HuidigeRij, 0);
  EXPECT_EQ(Kad.Achternaam().Str(), "Terug0");
  EXPECT_EQ(Huidig(), TKlantScherm::Klantenlijst);
}

// Two refusals at different points: a file in use stops the restore before a back-up is asked for,
// a wrong length stops it after the user has said Yes. Both leave the client file as it was.
TEST_F(QhBestandTest, ARestoreIsRefusedWhileAnotherOpeningHoldsTheFileOrTheBackUpIsOddSized) {
  MaakKlanten({"n", "v"});
  const std::string voor = Inhoud(Klantbestand());
  Start();
  BestandDialoogTest::Activeer({});
  MeldingTest::Wis();
  {
    // This opening denies nothing to others, yet its mere existence is enough for the refusal. It
    // lives in its own block so that the next restore gets past this check.
    TTypedFile ander(KadRecordGrootte);
    ASSERT_EQ(ander.Open(Klantbestand(), TToegang::Lezen, TDeling::DenyNone), 0);
    MeldingTest::Antwoord(mrOk);
    h->BackupTerugZetten();
    ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
    EXPECT_EQ(MeldingTest::Getoond()[0].tekst,
              "Het uitstelbestand is in gebruik bij iemand anders!\r\nOverschrijven is daarom niet mogelijk.");
    EXPECT_TRUE(BestandDialoogTest::Getoond().empty());
  }
  const std::string bak = testsupport::NieuweMap("oneven") + "/x.BAK";
  // One whole record plus 7 bytes, so the length is not a whole number of records.
  testsupport::SchrijfBestand(bak, std::string(KadRecordGrootte + 7, 'x'));
  BestandDialoogTest::Antwoord(bak);
  MeldingTest::Antwoord(mrYes);
  MeldingTest::Antwoord(mrOk);
  h->BackupTerugZetten();
  EXPECT_EQ(MeldingTest::Getoond().back().tekst,
            "Het back-upbestand " + bak +
                " is onvolledig of beschadigd (geen geheel aantal klantrecords) en is niet teruggezet.\r\n"
                "De klantenlijst is ongewijzigd.");
  EXPECT_EQ(Inhoud(Klantbestand()), voor);
  EXPECT_EQ(AantalKlantRecords, 2);
  // The file is open shared again for everyone.
  TTypedFile ander(KadRecordGrootte);
  EXPECT_EQ(ander.Open(Klantbestand(), TToegang::Lezen, TDeling::DenyNone), 0);
}

TEST_F(QhBestandTest, WritingBackFromTheListReleasesTheRecordLock) {
  MaakKlanten({"n", "n"});
  Start();
  ASSERT_EQ(Huidig(), TKlantScherm::Klantenlijst);
  ASSERT_TRUE(LockEnLeesUitfileRecord(2));
  h->ZetLockStatus(true);
  const std::string voor = Inhoud(Klantbestand());
  h->SchrijfEnUnlockKlant();
  EXPECT_FALSE(KlantGelocked);
  EXPECT_EQ(Inhoud(Klantbestand()), voor);
  // Result 0 means the lock was obtained, so the earlier one is gone. The test is now the holder
  // itself, hence the unlock that follows.
  EXPECT_EQ(LockRecord(UitstelBestandsnaam(), 2), 0);  // free again
  UnlockRecord(UitstelBestandsnaam(), 2);
}

TEST_F(QhBestandTest, TheSettingsFilesActionOpensItsDialogAndCancelLeavesTheClientFileOpen) {
  MaakKlanten({"n"});
  // The fixture's TearDown does not undo this registration; HerstelMenuDialogen at the end of the
  // test is there for that.
  RegistreerHoofdvensterDialogen();
  Start();
  ASSERT_NE(h->axTalInstellingenBesten, nullptr);
  EXPECT_EQ(h->axTalInstellingenBesten->Caption(), "Instellingenbestanden");
  ModaalTest::Actie([](TCustomForm& f) {
    EXPECT_EQ(f.Caption(), "Instellingenbestanden");
    f.SetModalResult(mrCancel);
  });
  h->axTalInstellingenBesten->Execute();
  EXPECT_EQ(ModaalTest::Getoond().back().klasse, "TdlgIniInstellingen");
  EXPECT_EQ(AantalKlantRecords, 1);
  EXPECT_EQ(Huidig(), TKlantScherm::Klantenlijst);
  HerstelMenuDialogen();
}

TEST_F(QhBestandTest, TheIndexRepairMakesTheIndexAnewInRecordOrder) {
  MaakKlanten({"n", "n", "n"});
  Start();
  SorteerIndex(3, "DESC");
  // Descending order puts the last record first: with three clients, row 1 points to position 2.
  // After the repair rows 1, 2 and 3 must give 0, 1 and 2.
  ASSERT_EQ(LeesIndexPositie(1), 2);
  MeldingTest::Wis();
  MeldingTest::Antwoord(mrYes);
  MeldingTest::Antwoord(mrOk);
  h->RepareerIndex();
  ASSERT_EQ(MeldingTest::Getoond().size(), 2u);
  EXPECT_EQ(MeldingTest::Getoond()[1].tekst, "Het indexbestand is verwijderd en wordt nu opnieuw aangemaakt");
  // Three clients at four bytes an entry.
  EXPECT_EQ(Inhoud(IndexPad).size(), 12u);
  for (int32_t rij = 1; rij <= 3; ++rij) EXPECT_EQ(LeesIndexPositie(rij), rij - 1);
  EXPECT_EQ(HuidigeRij, 0);
}

TEST_F(QhBestandTest, DeletingMarkedClientsMakesTheBackUpFirstAndAStoppedBackUpDeletesNothing) {
  MaakKlanten({"n", "n", "n"});
  {
    // Client 1 is marked for deletion.
    std::string inhoud = Inhoud(Klantbestand());
    TKadRecord r;
    // Client 1 is the second record, so its bytes start at KadRecordGrootte. Going through
    // TKadRecord sets the mark by field, without a byte offset in the test.
    std::copy_n(inhoud.data() + KadRecordGrootte, KadRecordGrootte, reinterpret_cast<char*>(r.Data()));
    r.VerwijderTeken() = "*";
    inhoud.replace(KadRecordGrootte, KadRecordGrootte, reinterpret_cast<const char*>(r.Data()), KadRecordGrootte);
    testsupport::SchrijfBestand(Klantbestand(), inhoud);
  }
  Start();
  ProgrammaDatum = "15012023";
  const std::string voor = Inhoud(Klantbestand());
  const std::string map = testsupport::NieuweMap("backup");
  const std::string bak = map + "/UitSchat15012023.BAK";
  // The folder dialog cancelled: no back-up, nothing deleted.
  MeldingTest::Wis();
  MeldingTest::Antwoord(mrYes);
  // Cancel comes after the deletion was confirmed with Yes and must stop both steps. No further
  // answer is queued, as no back-up message may follow.
  ModaalTest::Actie([](TCustomForm& f) { dynamic_cast<TDirDlg&>(f).CancelBtn->Click(); });
  h->acVerwijderGemarkeerd->Execute();
  EXPECT_TRUE(Inhoud(Klantbestand()) == voor);
  EXPECT_FALSE(std::filesystem::exists(bak));
  // With a folder: the back-up holds all three, the file the two unmarked ones.
  MeldingTest::Wis();
  MeldingTest::Antwoord(mrYes);
  MeldingTest::Antwoord(mrOk);
  ModaalTest::Actie([map](TCustomForm& f) {
    auto& d = dynamic_cast<TDirDlg&>(f);
    d.SetDirectory(map);
    d.OKBtn->Click();
  });
  h->acVerwijderGemarkeerd->Execute();
  ASSERT_EQ(MeldingTest::Getoond().size(), 2u);
  EXPECT_EQ(MeldingTest::Getoond()[1].tekst, "Back-upbestand aangemaakt: " + bak);
  // Equal to the file from before the deletion, marked client included, which shows that the copy
  // was made first.
  EXPECT_TRUE(Inhoud(bak) == voor);
  EXPECT_EQ(AantalKlantRecords, 2);
  // Record 0, then everything from offset 2 * KadRecordGrootte, which is record 2. The marked
  // record between them is gone and the rest closes up.
  EXPECT_TRUE(Inhoud(Klantbestand()) == voor.substr(0, KadRecordGrootte) + voor.substr(2 * KadRecordGrootte));
}

TEST_F(QhBestandTest, WithAnIndexThatCannotBeOpenedTheListStaysEmptyAndNothingIsWritten) {
  MaakKlanten({"n", "n"});
  std::filesystem::remove_all(GeefAlgemeneDataMap() + "UitSchat21.UIN");
  // A folder under the index file's name makes opening it as a file fail. Whatever stood there is
  // removed first, since no folder can be made over an existing file.
  std::filesystem::create_directories(GeefAlgemeneDataMap() + "UitSchat21.UIN");
  const std::string voor = Inhoud(Klantbestand());
  MeldingTest::Wis();
  MeldingTest::Antwoord(mrOk);
  Start();
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  // rfind from position 0 matches at the very start only, so this checks the prefix and leaves the
  // error text behind it open.
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst.rfind("Fout bij openen indexbestand: ", 0), 0u);
  ASSERT_EQ(Huidig(), TKlantScherm::Klantenlijst);
  EXPECT_EQ(AantalKlantRecords, 0);
  EXPECT_TRUE(KlantBestandAlleenLezen);
  // Handles messages still waiting; the error must not be reported a second time.
  platform::Application().ProcessAlleBerichten();
  EXPECT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_FALSE(LockEnLeesUitfileRecord(1));
  EXPECT_TRUE(Inhoud(Klantbestand()) == voor);
  // The fixture resets neither this folder nor KlantBestandAlleenLezen, so both would otherwise
  // carry over into later tests.
  std::filesystem::remove_all(GeefAlgemeneDataMap() + "UitSchat21.UIN");
  KlantBestandAlleenLezen = false;
}

TEST_F(QhBestandTest, ChangedStorageFoldersWriteTheHeldClientBackAndOpenTheNewFile) {
  MaakKlanten({"n", "n"});
  Start();
  ASSERT_TRUE(LockEnLeesUitfileRecord(2));
  LeesKadVanDisk(Kad, 2, false);
  // The new first name exists in Kad alone and reaches the disk only if the held client is written
  // back. Row 1 below belongs to record 2.
  Kad.Voornaam() = "Bewaard";
  h->ZetLockStatus(true);
  HuidigeRij = 1;
  // Kept because uitstel_ moves to the new folder next, and MaakKlanten writes wherever uitstel_
  // points.
  const std::string oud = uitstel_;
  uitstel_ = testsupport::NieuweMap("ander");
  MaakKlanten({"n", "v", "n"});
  const std::string nieuw = uitstel_ + "/";
  ModaalTest::Actie([nieuw](TCustomForm& f) {
    ASSERT_NE(dynamic_cast<TdlgVeltraMappen*>(&f), nullptr);
    // Does the dialog's work by hand: it sets the folder and closes with mrOk. VeltraMappen then
    // has to switch from the file of two clients to that of three.
    UitstelMap = nieuw;
    f.SetModalResult(mrOk);
  });
  h->VeltraMappen();
  EXPECT_FALSE(KlantGelocked);
  EXPECT_EQ(AantalKlantRecords, 3);
  EXPECT_EQ(UitstelBestandsnaam(), nieuw + "UitSchat.21");
  // The held client went back into the old file, its lock released.
  TTypedFile oudBestand(KadRecordGrootte);
  ASSERT_EQ(oudBestand.Open(oud + "/UitSchat.21", TToegang::Lezen, TDeling::DenyNone), 0);
  TKadRecord r;
  ASSERT_EQ(oudBestand.Seek(1), 0);
  ASSERT_EQ(oudBestand.Lees(r.Data()), 0);
  EXPECT_EQ(r.Voornaam().Str(), "Bewaard");
  auto* lijst = dynamic_cast<TsubFrmKlantLijst*>(h->HuidigeSubForm);
  ASSERT_NE(lijst, nullptr);
  EXPECT_EQ(lijst->sgLijstOverzicht->RowCount(), 3);
}

TEST_F(QhBestandTest, SpecialRepairsOpenTheirDialogOverTheClientList) {
  MaakKlanten({"n", "n"});
  MetTestSchermen();
  Start();
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Uitstel));
  bool getoond = false;
  // The checks sit inside the action because they concern the moment the dialog is open: by then
  // the window must have left "Uitstel" for the list with no client held.
  ModaalTest::Actie([&](TCustomForm& f) {
    getoond = dynamic_cast<TdlgRepVeltra*>(&f) != nullptr;
    EXPECT_EQ(Huidig(), TKlantScherm::Klantenlijst);
    EXPECT_FALSE(KlantGelocked);
    f.SetModalResult(mrCancel);
  });
  h->acReparatieDatabase->Execute();
  EXPECT_TRUE(getoond);
}

}  // namespace
}  // namespace testqh
