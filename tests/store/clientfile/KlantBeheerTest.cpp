/*
 * Tests adding, marking, deleting and finding clients in the client file. The functions share
 * global state: the open file, its record count, the index that gives the list order, and the
 * current row with its record in Kad. Deleting takes two steps: a toggle puts "*" in a record, and
 * a later rewrite keeps the records without it, after the file has been taken and a back-up
 * callback has agreed. The tests check the file, the index and the lock table directly, and use a
 * helper as the other workstation.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/MessageDlg.h"
#include "platform/core/Files.h"
#include "store/clientfile/KlantBeheer.h"
#include "store/clientfile/Voortgang.h"
#include "tests/support/TerugkoppelingRecorder.h"
#include "tests/store/UitstelFixture.h"
#include "tests/store/Werkstation.h"

namespace {

using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;
using Lijst = std::vector<int32_t>;

class KlantBeheerTest : public UitstelTest {
 protected:
  void SetUp() override {
    UitstelTest::SetUp();
    // An empty hook keeps the tests independent of any calculation behind it. It is set after the
    // base SetUp, so that nothing there can replace it.
    BerekenVaHaak = [] {};
  }
};

TEST_F(KlantBeheerTest, AddingWritesTheNewClientLastAndResetsTheIndex) {
  Open(0);
  ASSERT_EQ(VoegKlantToe("p", "Jansen"), TToevoegUitslag::Geschreven);
  EXPECT_EQ(AantalKlantRecords, 1);
  EXPECT_EQ(RecordInBestand(0).Achternaam().Str(), "Jansen");
  EXPECT_EQ(RecordInBestand(0).KlantSoort().Str(), "p");
  // A company gets the company name, up to 255 characters; others the surname, cut to 86.
  ASSERT_EQ(VoegKlantToe("v", std::string(300, 'B')), TToevoegUitslag::Geschreven);
  ASSERT_EQ(VoegKlantToe("o", std::string(100, 'A')), TToevoegUitslag::Geschreven);
  EXPECT_EQ(RecordInBestand(1).Bedrijfsnaam().Str(), std::string(255, 'B'));
  EXPECT_TRUE(RecordInBestand(1).Achternaam().Str().empty());
  EXPECT_EQ(RecordInBestand(2).Achternaam().Str(), std::string(86, 'A'));
  // The index holds record positions counted from 0; after three additions it is back in file
  // order.
  EXPECT_EQ(IndexInhoud(), (Lijst{0, 1, 2}));
  EXPECT_TRUE(Getoond().empty());
}

TEST_F(KlantBeheerTest, AFullFileGetsNothingAndAFailedAppendIsReported) {
  Open(MaxKlantRecords);
  Antwoord(platform::mrOk);
  EXPECT_EQ(VoegKlantToe("p", "Te veel"), TToevoegUitslag::TeGroot);
  EXPECT_EQ(std::filesystem::file_size(naam_), uint64_t{MaxKlantRecords} * KadRecordGrootte);
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_NE(Getoond()[0].tekst.find("te groot"), std::string::npos);

  // The full file is closed and replaced by one with a single record, so the next addition gets
  // past the size check and fails on the write.
  UitstelBestand.Sluit();
  Open(1);
  platform::BestandTest::Faal("UitSchat.21", platform::TBestandActie::Schrijf, 28);
  Antwoord(platform::mrOk);
  EXPECT_EQ(VoegKlantToe("p", "Vol"), TToevoegUitslag::SchrijfFout);
  // The count must not include a record that did not reach the file.
  EXPECT_EQ(AantalKlantRecords, 1);
}

TEST_F(KlantBeheerTest, MarkingTogglesUnderTheRowsLockAndSkipsARowLockedElsewhere) {
  Open(3);
  ASSERT_TRUE(WisselVerwijderMarkering(1));
  EXPECT_EQ(RecordInBestand(1).VerwijderTeken().Str(), "*");
  ASSERT_TRUE(WisselVerwijderMarkering(1));
  EXPECT_EQ(RecordInBestand(1).VerwijderTeken().Str(), "");
  // An entry of 0 is a free place in the lock table, so neither toggle left its lock behind.
  for (int32_t e : LockTabelInhoud()) EXPECT_EQ(e, 0);

  TWerkstation ander(map_);
  ASSERT_EQ(ander.Doe("open 1"), "0");
  // Rows count from 0 and records from 1, so the helper's lock on record 3 blocks row 2. Row 0 can
  // still be marked.
  ASSERT_EQ(ander.Doe("leeslock 3"), "1 100000002");
  EXPECT_FALSE(WisselVerwijderMarkering(2));
  EXPECT_EQ(RecordInBestand(2).VerwijderTeken().Str(), "");
  EXPECT_EQ(RecordNummerVanRij(2), 3);
  EXPECT_TRUE(WisselVerwijderMarkering(0));
}

TEST_F(KlantBeheerTest, DeletingKeepsTheUnmarkedRecordsInTheirOrder) {
  Open(5, [](int32_t i, TKadRecord& r) {
    // The number shows each record's original place: after 1 and 3 are dropped, the numbers ending
    // in 0, 2 and 4 must remain in that order.
    r.FiscaalNummer() = std::to_string(100000000 + i);
    if (i == 1 || i == 3) r.VerwijderTeken() = "*";
  });
  std::string fout;
  // The result is the number of records kept, not the number removed; a failure gives -1.
  EXPECT_EQ(HerschrijfZonderGemarkeerd(fout), 3);
  EXPECT_EQ(std::filesystem::file_size(naam_), 3u * KadRecordGrootte);
  EXPECT_EQ(RecordInBestand(0).FiscaalNummer().Str(), "100000000");
  EXPECT_EQ(RecordInBestand(1).FiscaalNummer().Str(), "100000002");
  EXPECT_EQ(RecordInBestand(2).FiscaalNummer().Str(), "100000004");
}

TEST_F(KlantBeheerTest, DeletingNeedsTheWholeFileAndABackupFirst) {
  const auto tweeVanVijf = [](int32_t i, TKadRecord& r) {
    r.FiscaalNummer() = std::to_string(100000000 + i);
    if (i == 1 || i == 3) r.VerwijderTeken() = "*";
  };
  Open(5, tweeVanVijf);
  const std::vector<uint8_t> voor = Bytes(naam_);
  // No back-up (cancelled or failed): nothing changes.
  EXPECT_FALSE(VerwijderGemarkeerdeKlanten([] { return false; }));
  EXPECT_EQ(Bytes(naam_), voor);
  {
    // Another workstation has the file open.
    TWerkstation ander(map_);
    ASSERT_EQ(ander.Doe("open 1"), "0");
    Antwoord(platform::mrOk);
    Antwoord(platform::mrOk);
    bool gevraagd = false;
    // The callback notes that it was called. It must not be, because the file has to be taken
    // before a back-up is asked for.
    EXPECT_FALSE(VerwijderGemarkeerdeKlanten([&] { return gevraagd = true; }));
    EXPECT_FALSE(gevraagd);
    EXPECT_EQ(Getoond().back().tekst, "Het uitstelbestand is in gebruik bij iemand anders!\r\nVerwijderen is dan niet mogelijk.");
    EXPECT_EQ(Bytes(naam_), voor);
  }
  // The back-up is made while the whole-file lock is held, before anything is removed.
  EXPECT_TRUE(VerwijderGemarkeerdeKlanten([&] {
    // A whole-file lock shows as a single entry of -1. Once the deletion is done, the entries must
    // be 0 again.
    EXPECT_EQ(LockTabelInhoud(), (Lijst{-1}));
    EXPECT_EQ(Bytes(naam_), voor);
    return true;
  }));
  EXPECT_EQ(AantalKlantRecords, 3);
  EXPECT_EQ(IndexInhoud(), (Lijst{0, 1, 2}));
  // The row that was current may be gone, so the list returns to row 0 and Kad is loaded with its
  // record.
  EXPECT_EQ(HuidigeRij, 0);
  EXPECT_EQ(Kad.FiscaalNummer().Str(), "100000000");
  for (int32_t e : LockTabelInhoud()) EXPECT_EQ(e, 0);
  EXPECT_EQ(RecordInBestand(2).FiscaalNummer().Str(), "100000004");
  // The file is open shared again.
  EXPECT_TRUE(LockEnLeesUitfileRecord(3));
}

TEST_F(KlantBeheerTest, DeletingFromALargeFileShowsItsPhases) {
  // The recorder has to exist before the deletion starts, or the first steps would be missed.
  TTerugkoppelingRecorder recorder;
  Open(151, [](int32_t i, TKadRecord& r) { r.VerwijderTeken() = i == 5 ? "*" : ""; });
  EXPECT_TRUE(VerwijderGemarkeerdeKlanten([] { return true; }));
  // The search goes through the records by per cent; the rewrite is one step;
  // the reopening stands at half way.
  std::vector<std::string> verwacht{"begin Zoeken naar te verwijderen klant(en) 100"};
  // The search reports 1 to 99 and then goes straight on to the next phase, without a 100. A
  // single "einde" closes the three phases together.
  for (int p = 1; p <= 99; ++p) verwacht.push_back(std::to_string(p));
  verwacht.insert(verwacht.end(), {"begin Opschonen van het bestand 100", "begin Opnieuw inlezen van het bestand 100",
                                   "50", "einde"});
  EXPECT_EQ(recorder.voortgang, verwacht);
  EXPECT_EQ(AantalKlantRecords, 150);
}

TEST_F(KlantBeheerTest, AFailedRewriteLeavesTheClientFileWhole) {
  Open(3, [](int32_t i, TKadRecord& r) { r.VerwijderTeken() = i == 0 ? "*" : ""; });
  const std::vector<uint8_t> voor = Bytes(naam_);
  // The hook throws just before the rename, when the new contents are still in a temporary file,
  // so the client file has not been touched yet.
  platform::TijdelijkTest::VoorHernoemen([](const std::string&) { throw platform::EInOutError(28); });
  std::string fout;
  EXPECT_EQ(HerschrijfZonderGemarkeerd(fout), -1);
  EXPECT_EQ(fout, "I/O-fout 28");
  // The hook outlives this test, so it is emptied to keep later rewrites from failing.
  platform::TijdelijkTest::VoorHernoemen({});
  EXPECT_EQ(Bytes(naam_), voor);
}

TEST_F(KlantBeheerTest, SearchesStartAtTheFirstRowOfTheListOrder) {
  Open(5, [](int32_t i, TKadRecord& r) {
    const char* namen[] = {"de Vries", "Bakker", "Smit", "bakkum", "Zeeman"};
    // The numbers run from 123450000 to 123450044 in steps of 11. "12345002" fits only the third,
    // while "1234500" fits all five and so gives row 0.
    r.FiscaalNummer() = std::to_string(123450000 + i * 11);
    r.Achternaam() = namen[i];
    if (i == 4) {
      r.KlantSoort() = "v";
      r.Achternaam() = "";
      r.Bedrijfsnaam() = "Smederij";
    }
  });
  struct Geval {
    int32_t soort;
    const char* tekst;
    int32_t rij;
  } gevallen[] = {
      {zsRecordNummer, "5", 4},         {zsRecordNummer, "6", -1},          {zsRecordNummer, "0", -1},
      {zsRecordNummer, "x", ZoekGeenNummer}, {zsRecordNummer, "", -1},     {zsBsn, "12345002", 2},
      {zsBsn, "1234500", 0},            {zsBsn, "23450", -1},               {zsAchternaam, "BAKK", 1},
      {zsAchternaam, "bakku", 3},       {zsAchternaam, "vries", -1},        {zsAchternaam, "sme", 4},
      {zsAchternaam, "", -1},
  };
  // Names match from their start and without regard to case: "vries" does not find "de Vries", but
  // "sme" finds the company Smederij through its company name.
  for (const Geval& g : gevallen) EXPECT_EQ(ZoekKlantRij(g.soort, g.tekst), g.rij) << g.soort << " " << g.tekst;
  // Sorted on the fiscal number from the highest, the rows run 4, 3, 2, 1, 0.
  SorteerIndex(3, "DESC");
  EXPECT_EQ(ZoekKlantRij(zsAchternaam, "bakku"), 1);
  // Row 0 is now Smederij and row 1 is bakkum, so "B" finds bakkum before Bakker, which has moved
  // to row 3.
  EXPECT_EQ(ZoekKlantRij(zsAchternaam, "B"), 1);
  // This search counts rows in the current list: "5" still gives row 4, although that row now
  // shows the first record of the file.
  EXPECT_EQ(ZoekKlantRij(zsRecordNummer, "5"), 4);
}

}  // namespace
