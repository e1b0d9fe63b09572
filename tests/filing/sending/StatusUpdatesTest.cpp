/*
 * Checks how status records reported by the module end up as sent dates and status codes in the
 * client file, and which records then leave the list. A test writes a list to disk, runs an update
 * and reads both the list and the clients back from disk, so only stored results count.
 * Processing.bpi is consumed by its update, while the Archive, Sended and Accepted lists are only
 * read. Client positions are 0-based and follow the order in which the fixture wrote the fiscal
 * numbers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filing/sending/ProgramIDs.h"
#include "filing/sending/StatusUpdates.h"
#include "framework/SchermTerugkoppeling.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Resultaten.h"
#include "framework/core/TressomaIni.h"
#include "framework/core/VoortgangsWeergave.h"
#include "platform/MessageDlg.h"
#include "store/clientfile/LockBestanden.h"
#include "store/clientfile/VerzondenAangiften.h"
#include "tests/filing/sending/ZendraFixture.h"

namespace {

namespace fs = std::filesystem;
using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;

class StatusUpdatesTest : public ZendraTest {
 protected:
  void SetUp() override {
    ZendraTest::SetUp();
    // The base SetUp wiped the stored folders, so they are read again before any update runs; a
    // failure stops the test here with the reported message.
    ASSERT_TRUE(LeesOpslag()) << melding_;
    MaakKlanten({"111111111", "222222222", "333333333"});
  }
  void TearDown() override {
    // A test may have left a lambda here that refers to its own local variables, which no longer
    // exist at this point.
    HoofdvensterHaken().ResultatenVenster = nullptr;
    ZendraTest::TearDown();
  }
  std::string Processing() const { return StatusMap() + "Processing.bpi"; }
  // A record as the module reports it, with its processing date.
  static TStatusRec Gemeld(const std::string& fi, int32_t programID, uint8_t status,
                           const std::string& datum = "15022022") {
    // The message id is built from the fiscal number alone, so two reports on one client share it,
    // as two reports on one message do.
    TStatusRec r = Rec(fi + "X2201", fi, programID, status);
    r.ZetTekst(StatusVeld::Verwerkdatum, datum);
    return r;
  }
};

TEST_F(StatusUpdatesTest, TheModulesStatusesAsTheClientsStatus) {
  // Every byte value is tried. 1 to 7 give 2, 8 and 14 give 1, 9, 10, 11 and 13 give 3, and the
  // rest, 12 included, give 0: no client status.
  std::vector<int32_t> verwacht(256, 0);
  for (int s = 1; s <= 7; ++s) verwacht[static_cast<size_t>(s)] = 2;
  verwacht[8] = verwacht[14] = 1;
  verwacht[9] = verwacht[10] = verwacht[11] = verwacht[13] = 3;
  for (int s = 0; s < 256; ++s) EXPECT_EQ(KlantStatusVanModuleStatus(static_cast<uint8_t>(s)), verwacht[static_cast<size_t>(s)]) << s;
}

TEST_F(StatusUpdatesTest, TheProcessingListIsAppliedAndHandledRecordsLeaveIt) {
  SchrijfRecords(Processing(), {
                                   Gemeld("111111111", PidVA2022, 8),          // sent: client 1 "Verzonden"
                                   Gemeld("222222222", PidVA2022, 12),         // no client status: stays
                                   Gemeld("333333333", PidToeslagen2022, 8),   // leaves, client untouched
                                   Gemeld("333333333", PidUZGB, 8),            // edition year 0: stays
                                   Gemeld("444444444", PidVA2022, 9),          // client not found: leaves
                                   Gemeld("222222222", PidIB2021, 3, "01032022"),  // the return-sent date
                                   Gemeld("333333333", PidVA2022 - 12, 8),     // "VA 2021": another year, stays
                               });
  // Seven records go in and three remain, in their old order: the one with status 12, the one
  // without an edition year and the one of another year. Records that stay for these reasons do
  // not make the result false.
  EXPECT_TRUE(UpdateVerwerkteAangifteStatussen());
  std::vector<TStatusRec> over = Records(Processing());
  ASSERT_EQ(over.size(), 3u);
  EXPECT_EQ(over[0].Int(StatusVeld::ProgramID), PidVA2022);
  EXPECT_EQ(over[0].Status(), 12);
  EXPECT_EQ(over[1].Int(StatusVeld::ProgramID), PidUZGB);
  EXPECT_EQ(over[2].Int(StatusVeld::ProgramID), PidVA2022 - 12);

  TKadRecord a = Klant(0), b = Klant(1), c = Klant(2);
  // Item 1152 holds the client's status code: module status 8 became 1.
  EXPECT_EQ(a.VaIbBedrag(1152), 1);
  EXPECT_EQ(a.VaVerzonden().Str(), "15022022");
  // The second client's VA record had status 12 and changed nothing. Its IB record set only the
  // return's own date, not the VA code.
  EXPECT_EQ(b.VaIbBedrag(1152), 0);
  EXPECT_EQ(b.AangifteVerzondenOp().Str(), "01032022");
  EXPECT_EQ(c.VaIbBedrag(1152), 0);
  EXPECT_EQ(c.VaVerzonden().Str(), "");
  // The update closes the client file behind it, which lets Klant read it from disk and other
  // users lock it.
  EXPECT_FALSE(UitstelBestand.IsOpen());
  // Records remain, so the lock file remains too; its first byte is the in-use mark, back at 0.
  EXPECT_EQ(Bytes(StatusMap() + "Processing.inf")[0], '\0');
}

TEST_F(StatusUpdatesTest, OfTwoReportsOnOneMessageTheLaterOneStays) {
  // The module appends: "sent" first, then "acknowledged", both waiting at one start.
  SchrijfRecords(Processing(), {Gemeld("111111111", PidVA2022, 2, "14022022"),
                                Gemeld("111111111", PidVA2022, 8, "15022022")});
  // The records are applied in file order: first code 2 with the 14th, then code 1 with the 15th.
  // Taking them in reverse would leave the older report on the client.
  EXPECT_TRUE(UpdateVerwerkteAangifteStatussen());
  EXPECT_EQ(Klant(0).VaIbBedrag(1152), 1);
  EXPECT_EQ(Klant(0).VaVerzonden().Str(), "15022022");
}

TEST_F(StatusUpdatesTest, AClientLockedElsewhereStaysForTheNextUpdate) {
  SchrijfRecords(Processing(), {Gemeld("111111111", PidVA2022, 8)});
  // Record numbers for locking start at 1, so this holds the client that Klant(0) reads.
  ASSERT_EQ(LockRecord(UitstelBestandsnaam(), 1), 0);
  // False tells that something was left undone. The record must stay in the list, or the status
  // would be lost once the lock is gone.
  EXPECT_FALSE(UpdateVerwerkteAangifteStatussen());
  EXPECT_EQ(Records(Processing()).size(), 1u);
  EXPECT_EQ(Klant(0).VaIbBedrag(1152), 0);
  ASSERT_EQ(UnlockRecord(UitstelBestandsnaam(), 1), 0);
  EXPECT_TRUE(UpdateVerwerkteAangifteStatussen());
  EXPECT_EQ(Klant(0).VaIbBedrag(1152), 1);
}

TEST_F(StatusUpdatesTest, AnEmptiedProcessingListGoesWithItsLockFile) {
  SchrijfRecords(Processing(), {Gemeld("111111111", PidVA2022, 2), Gemeld("222222222", PidToeslagen2022, 8)});
  EXPECT_TRUE(UpdateVerwerkteAangifteStatussen());
  // Both records are handled, so nothing is left to keep: the list and its .inf file are removed
  // together.
  EXPECT_FALSE(fs::exists(Processing()));
  EXPECT_FALSE(fs::exists(StatusMap() + "Processing.inf"));
  EXPECT_EQ(Klant(0).VaIbBedrag(1152), 2);
}

TEST_F(StatusUpdatesTest, AHeldProcessingListIsSkippedWithoutAQuestion) {
  platform::KlokTest::Herstel();
  SchrijfRecords(Processing(), {Gemeld("111111111", PidVA2022, 8)});
  // In-use mark 1 with a count of 1 makes the list look held by another user.
  SchrijfLock(StatusMap() + "Processing.inf", 1, 1);
  EXPECT_FALSE(UpdateVerwerkteAangifteStatussen());
  // Three pauses of 500 ms are asked for before the update gives up; the fixture records them, so
  // the test does not wait.
  EXPECT_EQ(pauzes_, (std::vector<int32_t>{500, 500, 500}));
  EXPECT_EQ(Records(Processing()).size(), 1u);
}

TEST_F(StatusUpdatesTest, NothingIsAppliedWithoutTheClientFile) {
  SchrijfRecords(Processing(), {Gemeld("111111111", PidVA2022, 8)});
  fs::remove(UitstelBestandsnaam());
  EXPECT_FALSE(UpdateVerwerkteAangifteStatussen());
  EXPECT_EQ(Records(Processing()).size(), 1u);
  // An answer is queued only for this second call: the update from the kept lists reports the
  // missing client file in a message.
  Antwoord(platform::mrOk);
  EXPECT_FALSE(UpdateAlleAangifteStatussen());
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst, "Uitstelbestand niet gevonden: \r\n" + UitstelBestandsnaam());
}

TEST_F(StatusUpdatesTest, TheClientFileFolderComesFromTheSettingsWithAMainWindow) {
  // The folder is copied before UitstelMap is emptied, since it is needed again as the value in
  // the settings.
  const std::string map = UitstelMap;
  UitstelMap = "";
  EXPECT_FALSE(UitstelBestandGevonden());
  TTressomaINI ini(GeefLokaleIniNaam());
  ini.WriteString("Quilor2022Veltra", "Dir_Uitstel", map);
  HoofdvensterHaken().IniBestand = [&] { return &ini; };
  // With the hook in place the folder is looked up in the program section and kept in UitstelMap,
  // which the next line shows.
  EXPECT_TRUE(UitstelBestandGevonden());
  EXPECT_EQ(UitstelMap.Str(), map);
}

TEST_F(StatusUpdatesTest, TheRepairsReadTheKeptListsWithoutChangingThem) {
  SchrijfRecords(StatusMap() + "Archive.bpi", {Gemeld("111111111", PidVA2022, 8, "10012022")});
  SchrijfRecords(StatusMap() + "Sended.bpi", {Gemeld("111111111", PidVA2022, 14, "20012022")});
  SchrijfRecords(StatusMap() + "Accepted.bpi", {Gemeld("222222222", PidVpB2021, 8, "05012022")});
  const std::string voor = Bytes(StatusMap() + "Sended.bpi");
  // Client 1 is in two lists: Archive gives 10 January, then Sended overwrites it with 20 January.
  // The VpB record sets the date of the return, not the VA date.
  EXPECT_TRUE(UpdateAlleAangifteStatussen());
  EXPECT_EQ(Klant(0).VaVerzonden().Str(), "20012022");  // the lists in order: Archive, Sent, Accepted
  EXPECT_EQ(Klant(1).AangifteVerzondenOp().Str(), "05012022");
  EXPECT_EQ(Bytes(StatusMap() + "Sended.bpi"), voor);
  // Reading the kept lists leaves no lock file behind.
  EXPECT_FALSE(fs::exists(StatusMap() + "Sended.inf"));
}

TEST_F(StatusUpdatesTest, ClearingTheDatesActsOnEveryYearInTheKeptLists) {
  SchrijfRecords(StatusMap() + "Archive.bpi", {Gemeld("111111111", PidVA2022, 8), Gemeld("333333333", 204 - 48, 8)});
  ASSERT_EQ(ProgramIDNaam(204 - 48), "Erven 2018");
  SchrijfRecords(StatusMap() + "Sended.bpi", {Gemeld("222222222", 170, 8)});  // "IB 2018"
  ASSERT_EQ(ZetAangifteVerzondenDatum("222222222", "01012022"), VerzendGelukt);
  ASSERT_EQ(ZetVaVerzondenDatum("111111111", "02012022", 2, 1), VerzendGelukt);
  // The kept records only tell which clients and kinds to clear. An "IB 2018" record clears the
  // return date here, although the processing update leaves records of another edition year alone.
  VerwijderAlleAangifteDatums();
  EXPECT_EQ(Klant(1).AangifteVerzondenOp().Str(), "");
  EXPECT_EQ(Klant(0).VaVerzonden().Str(), "");
  EXPECT_EQ(Klant(0).VaIbBedrag(1152), 0);
}

TEST_F(StatusUpdatesTest, TheWaitingListAsText) {
  TStatusRec a = Rec("A", "123456789", PidVA2022, 1, 3);
  // The name has 47 characters: the record's field keeps 40 of them and the listing shows the
  // first 24.
  a.ZetTekst(StatusVeld::Naam, "Een heel lange naam van een klant die niet past");
  a.ZetTekst(StatusVeld::Datum, "14022022");
  TStatusRec b = Rec("B", "987654321", PidToeslagen2022, 1, 12);
  b.ZetTekst(StatusVeld::Naam, "Bé");
  b.ZetInt(StatusVeld::Fout, 1);
  b.ZetTekst(StatusVeld::Fouttekst, "Verzendbestand niet gevonden");
  SchrijfRecords(StatusMap() + "Waiting.bpi", {a, b});
  platform::TStringList getoond;
  std::string titel;
  // The hook takes the place of the results window and copies the lines and title out for the
  // checks below.
  HoofdvensterHaken().ResultatenVenster = [&](const platform::TStringList& regels, const std::string& t) {
    getoond = regels;
    titel = t;
  };
  ToonTeVerzendenAangiften();
  EXPECT_EQ(titel, "Voor verzending gereedstaande aangiften");
  ASSERT_EQ(getoond.Count(), 4);
  EXPECT_EQ(getoond[0], "Soort      Naam                     Fisc.Nr   Run Datum     ");
  EXPECT_EQ(getoond[1], std::string(65, '-'));
  // Kind and name are padded or cut to 10 and 24 characters, each followed by a space. That is why
  // "Toeslagen 2022" loses its year in the next line. Error code 0 shows as "Ok"; otherwise the
  // error text is shown.
  EXPECT_EQ(getoond[2], "VA 2022    Een heel lange naam van  123456789 3   14-02-2022 Ok");
  EXPECT_EQ(getoond[3], "Toeslagen  Bé                       987654321 12  01-02-2022 Verzendbestand niet gevonden");
  // The list was only read.
  EXPECT_FALSE(fs::exists(StatusMap() + "Waiting.inf"));
}

TEST_F(StatusUpdatesTest, TheProgressFollowsTheRecords) {
  SchrijfRecords(Processing(), {Gemeld("111111111", PidVA2022, 8), Gemeld("222222222", PidVA2022, 8)});
  struct Teller : TVoortgangsWeergave {
    std::vector<std::string> gebeurd;
    void Begin(const std::string& t, int32_t m, bool) override { gebeurd.push_back(t + " " + std::to_string(m)); }
    void Positie(int32_t p) override { gebeurd.push_back(std::to_string(p)); }
    void Einde() override { gebeurd.push_back("einde"); }
  } teller;
  RegistreerVoortgang(&teller);
  EXPECT_TRUE(UpdateVerwerkteAangifteStatussen());
  // The registration holds a plain pointer to a local object, so it is withdrawn before the test
  // ends.
  RegistreerVoortgang(nullptr);
  // The record count is announced as the maximum, the positions count from 1, and the end is
  // reported once.
  EXPECT_EQ(teller.gebeurd, (std::vector<std::string>{"Bijwerken " + Processing() + " 2", "1", "2", "einde"}));
}

}  // namespace
