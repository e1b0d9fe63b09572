/*
 * Checks what placing a message leaves on disk and what it shows the user. Each test fills a
 * TVerzendRec, passes it with the fixture's message and report to ZetInZendra, then reads back the
 * message file, the report and the entry in Waiting.bpi or the .sts file. Expected dialogs are
 * answered in advance through Antwoord, and their texts are read afterwards from Getoond. The
 * helpers that build message ids, derive the kind and compose the tax number are also tested
 * directly, because placement depends on their results.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filing/sending/ProgramIDs.h"
#include "filing/sending/StatusUpdates.h"
#include "filing/sending/VerzendRec.h"
#include "filing/sending/ZetInZendra.h"
#include "framework/core/Datum.h"
#include "platform/MessageDlg.h"
#include "tests/filing/sending/ZendraFixture.h"

namespace {

namespace fs = std::filesystem;
using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;

class ZetInZendraTest : public ZendraTest {
 protected:
  void SetUp() override {
    ZendraTest::SetUp();
    bericht_.SetText("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<xbrli:xbrl xmlns:xbrli=\"http://www.xbrl.org/2003/instance\">\r\n</xbrli:xbrl>");
    verslag_.SetText("{\\rtf1\\ansi Verzendverslag}");
    // Freezes the clock at 14 February 2022, 09:05, which is where the expected "14022022" and
    // "0905" in records and status files come from.
    platform::KlokTest::Zet(platform::EncodeDate(2022, 2, 14) + platform::EncodeTime(9, 5, 0, 0));
  }
  // A VA income-tax message as the VA sender fills it.
  static TVerzendRec VaRec(const std::string& fi, int32_t run) {
    TVerzendRec r;
    // MakeMessageId raises the number before using it, so it starts one lower: run 7 passes 6 and
    // gets 123456789X2207.
    int32_t volgnummer = run - 1;
    std::string id;
    MakeMessageId(BerichtIdVa, fi, volgnummer, id, "", true);
    r.BerichtID = id;
    r.FiNummer = fi;
    r.Jaar = 2022;
    r.Soort = 1;
    r.Periode = 99;
    r.Runnummer = run;
    r.VerzendMedium = "d";
    r.Achternaam = "Jansen";
    r.Naam = "J. Jansen";
    r.ProgramID = PidVA2022;
    r.AanmaakMoment = platform::Now();
    r.verzendStatus = VerzendViaWachtlijst;
    return r;
  }
  // Message and report are shared fixture members, so a test that wants other contents changes
  // bericht_ or verslag_ before calling this.
  bool Plaats(const TVerzendRec& r) { return ZetInZendra(r, bericht_, verslag_); }
  std::vector<TStatusRec> Wachtend() const { return Records(StatusMap() + "Waiting.bpi"); }
  std::string Edi() const { return data_ + "Verzenden/EDIfact/"; }
  std::string Verslagen() const { return data_ + "Verzendverslagen/"; }
  // The remark or failure that ZetInZendra showed.
  std::string Getoonde() const { return Getoond().empty() ? std::string() : Getoond().back().tekst; }

  platform::TStringList bericht_, verslag_;
};

TEST_F(ZetInZendraTest, MessageIdentifications) {
  struct Geval {
    int32_t soort;
    const char* prefix;
    int32_t volgnummer;
    bool ophogen;
    const char* extra;
    const char* id;
    int32_t daarna;
  };
  // Short runs are padded to two digits and longer ones kept whole: 7 gives 07, 123 stays 123. The
  // UZGB form pads to four, so 41 becomes 0041. The number itself changes only where ophogen is
  // true, as in 6 to 7.
  const Geval gevallen[] = {
      {BerichtIdVa, "123456789", 6, true, "", "123456789X2207", 7},
      {BerichtIdVa, "123456789", 123, false, "", "123456789X22123", 123},
      {BerichtIdVa, "12345678901", 1, false, "", "12345678902201", 1},  // cut to 10, then to 12
      {BerichtIdUitstel, "123456", 0, true, "", "123456U2101", 1},
      {BerichtIdAanwijsposten, "123456", 9, false, "", "123456A2109", 9},
      {BerichtIdUzgb, "123456789", 41, false, "AB12CD", "123456789AB12CDZ220041", 41},
      {42, "123456789", 1, false, "", "", 1},
  };
  for (const Geval& g : gevallen) {
    int32_t n = g.volgnummer;
    // Starts filled, so that the unknown kind 42 is seen to empty the id rather than leave it as
    // it was.
    std::string id = "x";
    MakeMessageId(g.soort, g.prefix, n, id, g.extra, g.ophogen);
    EXPECT_EQ(id, g.id) << g.prefix << " " << g.volgnummer;
    EXPECT_EQ(n, g.daarna);
  }
  EXPECT_TRUE(IsValidMessageId("Abc-12_z"));
  // An empty id counts as valid here, so this check alone does not tell whether an id was filled
  // in.
  EXPECT_TRUE(IsValidMessageId(""));
  for (const char* fout : {"a b", "a.b", "a/b", "\xEB"}) EXPECT_FALSE(IsValidMessageId(fout)) << fout;
}

TEST_F(ZetInZendraTest, AVaMessageIsPlacedWithItsReportAndItsWaitingRecord) {
  ASSERT_TRUE(Plaats(VaRec("123456789", 7)));
  EXPECT_TRUE(Getoond().empty());
  // The file must equal the message text byte for byte, including its CR LF line ends.
  EXPECT_EQ(testsupport::LeesBestand(Edi() + "123456789X2207.xbrl"), bericht_.Text());
  EXPECT_EQ(testsupport::LeesBestand(Verslagen() + "123456789X2207.rtf"), verslag_.Text());
  std::vector<TStatusRec> w = Wachtend();
  ASSERT_EQ(w.size(), 1u);
  const TStatusRec& r = w[0];
  using namespace StatusVeld;
  EXPECT_EQ(r.Tekst(BerichtID), "123456789X2207");
  EXPECT_EQ(r.Tekst(FiNummer), "123456789");
  EXPECT_EQ(r.Tekst(Naam), "J. Jansen");
  EXPECT_EQ(r.Tekst(Achternaam), "Jansen");
  EXPECT_EQ(r.Tekst(BelastingNummer), "123456789");
  // Sending date and creation date agree because VaRec takes AanmaakMoment from the same frozen
  // clock.
  EXPECT_EQ(r.Tekst(Datum), "14022022");
  EXPECT_EQ(r.Tekst(AanmaakDatum), "14022022");
  EXPECT_EQ(r.Tekst(Tijd), "0905");
  EXPECT_EQ(r.Tekst(AanmaakTijd), "0905");
  EXPECT_EQ(r.Tekst(VerzendMedium), "d");
  EXPECT_EQ(r.Status(), 1);
  EXPECT_EQ(r.Int(ProgramID), 213);
  EXPECT_EQ(r.Int(Runnummer), 7);
  EXPECT_EQ(r.Int(Jaar), 2022);
  EXPECT_EQ(r.Int(Periode), 99);
  EXPECT_EQ(r.Int(Soort), 1);
  // The processing date stays empty at placement; nothing has handled the message yet.
  EXPECT_EQ(r.Tekst(Verwerkdatum), "");
  // The bytes the system does not know stay zero.
  for (auto [van, tot] : {std::pair{133, 262}, {591, 595}, {599, 603}, {635, 640}, {642, 659}, {682, 687}, {689, 753}})
    for (int b = van; b < tot; ++b) EXPECT_EQ(r.Data()[b], 0) << b;
}

// A new VA message takes the place of the waiting one for the same number, while another client's
// entry is left alone. The old entry is dropped and the new one goes to the end, so after
// 123456789, 999999999, 123456789 the list holds 999999999 first and run 2 of 123456789 second.
TEST_F(ZetInZendraTest, ASecondVaMessageReplacesTheFirstAndItsFiles) {
  ASSERT_TRUE(Plaats(VaRec("123456789", 1)));
  ASSERT_TRUE(Plaats(VaRec("999999999", 1)));
  ASSERT_TRUE(Plaats(VaRec("123456789", 2)));
  std::vector<TStatusRec> w = Wachtend();
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[0].Tekst(StatusVeld::BerichtID), "999999999X2201");
  EXPECT_EQ(w[1].Tekst(StatusVeld::BerichtID), "123456789X2202");
  // The replaced run's message and report must go with its entry, or files would stay behind that
  // no entry refers to.
  EXPECT_FALSE(fs::exists(Edi() + "123456789X2201.xbrl"));
  EXPECT_FALSE(fs::exists(Verslagen() + "123456789X2201.rtf"));
  EXPECT_TRUE(fs::exists(Edi() + "123456789X2202.xbrl"));
  // The same run again: one entry, its files stay.
  ASSERT_TRUE(Plaats(VaRec("123456789", 2)));
  EXPECT_EQ(Wachtend().size(), 2u);
  EXPECT_TRUE(fs::exists(Edi() + "123456789X2202.xbrl"));
}

TEST_F(ZetInZendraTest, AnEmptyMessageIsRefusedBeforeAnyFileIsWritten) {
  // Only spaces, a tab and line breaks: text made up of white space counts as empty, not just a
  // text of length zero.
  bericht_.SetText("  \r\n\t\r\n");
  // The answer is queued before the call because the error dialog appears inside ZetInZendra.
  Antwoord(platform::mrOk);
  EXPECT_FALSE(Plaats(VaRec("123456789", 1)));
  EXPECT_EQ(Getoonde(), "Fout in ZetInZendra\r\nFout bij plaatsen in Zendra:\r\nVerzendbestand niet gevuld");
  // Even the outbox folder is absent, which shows that the refusal comes before any preparation on
  // disk.
  EXPECT_FALSE(fs::exists(Edi()));
  EXPECT_FALSE(fs::exists(StatusMap() + "Waiting.bpi"));
}

TEST_F(ZetInZendraTest, RemarksDoNotStopThePlacement) {
  TVerzendRec r = VaRec("123456789", 1);
  // The space and the dot break the id rule, but the name still stays inside the outbox. That
  // earns a remark after placement, not a refusal.
  r.BerichtID = "12345 6789.X";
  Antwoord(platform::mrOk);
  ASSERT_TRUE(Plaats(r));
  EXPECT_EQ(Getoonde(), "Verzending in Zendra geplaatst.\r\nBericht identificatie niet Ok (12345 6789.X)");
  EXPECT_TRUE(fs::exists(Edi() + "12345 6789.X.xbrl"));

  r = VaRec("222222222", 1);
  // A status that is not known is reported, yet the message still reaches the waiting list, as the
  // count of 2 below shows.
  r.verzendStatus = 50;
  Antwoord(platform::mrOk);
  ASSERT_TRUE(Plaats(r));
  EXPECT_EQ(Getoonde(), "Verzending in Zendra geplaatst.\r\nfoutieve verzendStatus 50");
  EXPECT_EQ(Wachtend().size(), 2u);
}

TEST_F(ZetInZendraTest, AMessageIdThatLeavesTheFolderIsRefusedBeforeAnythingIsSavedOrDeleted) {
  fs::create_directories(data_ + "Verzenden");
  // This file lies one folder above the outbox, exactly where the id "../oud" would lead. If it
  // survives unchanged, no save or delete followed that path.
  testsupport::SchrijfBestand(data_ + "Verzenden/oud.xml", "blijft");
  for (const char* id : {"../oud", "..", "sub/123", "a\\b"}) {
    TVerzendRec r = VaRec("123456789", 1);
    r.BerichtID = id;
    Antwoord(platform::mrOk);
    EXPECT_FALSE(Plaats(r)) << id;
    EXPECT_EQ(Getoonde(), "Fout in ZetInZendra\r\nBericht identificatie niet Ok (" + std::string(id) + ")");
    platform::MeldingTest::Wis();
  }
  EXPECT_EQ(testsupport::LeesBestand(data_ + "Verzenden/oud.xml"), "blijft");
  EXPECT_FALSE(fs::exists(StatusMap() + "Waiting.bpi"));
  // Either outcome is accepted for the folder itself; what counts is that no message file was left
  // in it.
  EXPECT_TRUE(!fs::exists(Edi()) || fs::is_empty(Edi()));
}

TEST_F(ZetInZendraTest, AFailedPlacementRemovesTheFilesItSaved) {
  // The waiting list is held by another program (its lock file dated now); the user gives up.
  platform::KlokTest::Herstel();
  fs::create_directories(StatusMap());
  SchrijfRecords(StatusMap() + "Waiting.bpi", {});
  SchrijfLock(StatusMap() + "Waiting.inf", 1, 3);
  // Two dialogs follow each other, and the answers are used in this order: giving up on the held
  // list, then closing the error message.
  Antwoord(platform::mrAbort);
  Antwoord(platform::mrOk);
  EXPECT_FALSE(Plaats(VaRec("123456789", 1)));
  EXPECT_EQ(Getoonde(), "Fout in ZetInZendra\r\nKon Statusrec niet in Statuslijst zetten");
  // Message and report are written before the list entry, so a failure at the list has to take
  // both away again.
  EXPECT_FALSE(fs::exists(Edi() + "123456789X2201.xbrl"));
  EXPECT_FALSE(fs::exists(Verslagen() + "123456789X2201.rtf"));
}

TEST_F(ZetInZendraTest, KindsDerivedFromTheProgramAndTheirTaxNumbers) {
  struct Geval {
    int32_t soort, programID, periodenummer;
    int32_t afgeleid;
    const char* belastingNummer;
  };
  // A kind of 0 is derived from the program, so PidLoon2022 gives 2; any other kind is kept, so 4
  // with PidVA2022 stays 4. The tax number then adds a letter for some kinds and the period in two
  // digits: kind 2 with period 3 gives L03, kind 3 with period 4 gives B04. Kinds 7, 9 and 12 have
  // no tax number.
  const Geval gevallen[] = {
      {0, PidLoon2022, 3, 2, "123456789L03"},    {0, PidOBSUP2022, 1, 9, ""},
      {0, PidICP2022, 12, 5, "123456789B12"},    {0, PidOB2022, 4, 3, "123456789B04"},
      {0, PidUitstel2021, 0, 0, "123456789"},    {0, PidUZGB, 0, 0, "123456789"},
      {4, PidVA2022, 0, 4, "123456789V"},        {7, PidToeslagen2022, 0, 7, ""},
      {1, PidVA2022, 0, 1, "123456789"},         {11, PidVA2022, 0, 11, "123456789"},
      {12, PidVA2022, 0, 12, ""},
  };
  for (const Geval& g : gevallen) {
    int32_t soort = AfgeleideSoort(g.soort, g.programID);
    EXPECT_EQ(soort, g.afgeleid) << g.programID;
    EXPECT_EQ(BelastingNummerVan("123456789", soort, g.periodenummer), g.belastingNummer) << g.programID;
  }
  // Thirty digits come back as 22, the longest tax number this function returns.
  EXPECT_EQ(BelastingNummerVan(std::string(30, '1'), 0, 0).size(), 22u);
  // Placed, a payroll-tax record carries the derived kind.
  TVerzendRec r = VaRec("123456789", 1);
  r.Soort = 0;
  r.ProgramID = PidLoon2022;
  r.Periodenummer = 3;
  ASSERT_TRUE(Plaats(r));
  EXPECT_EQ(Wachtend()[0].Int(StatusVeld::Soort), 2);
  EXPECT_EQ(Wachtend()[0].Tekst(StatusVeld::BelastingNummer), "123456789L03");
}

// PidUitstel2021 derives kind 0, as the table above shows. The client, year and period are the
// same in both records, so two VA messages would have replaced each other here; without a kind
// both entries stay, and so does the first message's file.
TEST_F(ZetInZendraTest, RecordsWithoutAKindNeverReplaceOneAnother) {
  TVerzendRec r = VaRec("123456", 1);
  r.Soort = 0;
  r.ProgramID = PidUitstel2021;
  r.BerichtID = "123456U2101";
  ASSERT_TRUE(Plaats(r));
  r.Runnummer = 2;
  r.BerichtID = "123456U2102";
  ASSERT_TRUE(Plaats(r));
  EXPECT_EQ(Wachtend().size(), 2u);
  EXPECT_TRUE(fs::exists(Edi() + "123456U2101.xbrl"));
}

TEST_F(ZetInZendraTest, AStatusFileOnlyWithTheDatabaseVersion) {
  TVerzendRec r = VaRec("123456789", 1);
  r.verzendStatus = VerzendViaStatusBestand;
  ASSERT_TRUE(Plaats(r));  // the single edition: the waiting list
  EXPECT_EQ(Wachtend().size(), 1u);
  EXPECT_FALSE(fs::exists(Edi() + "123456789X2201.sts"));

  // The earlier entry is removed first, so that a Waiting.bpi found after the next placement could
  // only have come from that placement.
  fs::remove(StatusMap() + "Waiting.bpi");
  SchrijfIni(prog_ + "ZENDRA.INI", "Zendra", "ZendraMode", "db");
  testsupport::SchrijfBestand(prog_ + "ZendraDb.exe", "");
  r.BerichtIDPartner = "987654321X2201";
  // The id keeps its 01 while the run becomes 2. The status file shows both as given, so the run
  // is not read back out of the id.
  r.Runnummer = 2;
  ASSERT_TRUE(Plaats(r));
  EXPECT_FALSE(fs::exists(StatusMap() + "Waiting.bpi"));
  platform::TStringList sts;
  ASSERT_TRUE(sts.LoadFromFile(Edi() + "123456789X2201.sts"));
  // Text and order of the lines are fixed. Unfilled fields still get their line with nothing after
  // the equals sign, as with Bestandsnaam and GebruikPin.
  EXPECT_EQ(sts.Text(),
            "[ZendraStatus]\r\nBerichtID=123456789X2201\r\nNaam=J. Jansen\r\nAchternaam=Jansen\r\n"
            "FiNummer=123456789\r\nBestandsnaam=\r\nAanmaakDatum=14022022\r\nAanmaakTijd=0905\r\nJaar=2022\r\n"
            "Periode=99\r\nBelastingNummer=123456789\r\nProgramID=213\r\nRunnummer=2\r\nGebruikPin=\r\n"
            "VerzendMedium=d\r\nKlantAkkoordVia=0\r\nBerichtIDPartner=987654321X2201\r\n");
}

TEST_F(ZetInZendraTest, LinksPlantedUnderTheNextMessagesNamesAreReplacedOrRefusedNeverWrittenThrough) {
  // The link target lies in a folder of its own, outside the program's data, and is compared after
  // each placement to show that it was never written to.
  const std::string eigen = testsupport::NieuweMap("eigen") + "/eigen.ini";
  const std::string inhoud = "[Geheim]\r\nWachtwoord=van de afzender\r\n";
  testsupport::SchrijfBestand(eigen, inhoud);
  fs::create_directories(Edi());
  fs::create_directories(Verslagen());
  fs::create_symlink(eigen, Edi() + "123456789X2201.xbrl");
  fs::create_symlink(eigen, Verslagen() + "123456789X2201.rtf");
  // The message and its report replace the links.
  ASSERT_TRUE(Plaats(VaRec("123456789", 1)));
  EXPECT_EQ(testsupport::LeesBestand(eigen), inhoud);
  EXPECT_EQ(testsupport::LeesBestand(Edi() + "123456789X2201.xbrl"), bericht_.Text());
  EXPECT_EQ(testsupport::LeesBestand(Verslagen() + "123456789X2201.rtf"), verslag_.Text());
  // The database version's status file is rewritten from what is there: a
  // link there fails the placing, and nothing of its target is copied out.
  fs::remove(StatusMap() + "Waiting.bpi");
  SchrijfIni(prog_ + "ZENDRA.INI", "Zendra", "ZendraMode", "db");
  testsupport::SchrijfBestand(prog_ + "ZendraDb.exe", "");
  fs::create_symlink(eigen, Edi() + "123456789X2202.sts");
  TVerzendRec r = VaRec("123456789", 2);
  r.verzendStatus = VerzendViaStatusBestand;
  Antwoord(platform::mrOk);
  EXPECT_FALSE(Plaats(r));
  EXPECT_EQ(testsupport::LeesBestand(eigen), inhoud);
  EXPECT_TRUE(fs::is_symlink(Edi() + "123456789X2202.sts"));
  // When the status file fails, the message saved for it may not stay in the outbox either.
  EXPECT_FALSE(fs::exists(Edi() + "123456789X2202.xbrl"));
}

TEST_F(ZetInZendraTest, CheckZendraFallsBackOnAWritableToSendFolder) {
  std::string m;
  EXPECT_TRUE(CheckZendra(m));
  // Without the module's program file the check still succeeds, but it fills the message, and
  // placement then passes that text on as a remark.
  fs::remove(prog_ + "ZendraVeltra.exe");
  EXPECT_TRUE(CheckZendra(m));  // the storage areas are unreadable, the to-send folder works
  EXPECT_EQ(m.rfind("Zendra is niet gevonden op uw systeem.", 0), 0u);
  Antwoord(platform::mrOk);
  ASSERT_TRUE(Plaats(VaRec("123456789", 1)));
  EXPECT_EQ(Getoonde().rfind("Verzending in Zendra geplaatst.\r\nZendra is niet gevonden", 0), 0u);

  // With this setting gone the fallback has no folder left to use, so the same message now comes
  // with a failure instead of a success.
  platform::TIniFile(GeefLokaleIniNaam()).DeleteKey("Bapi", "Bapi_DIR");
  EXPECT_FALSE(CheckZendra(m));
  EXPECT_EQ(m.rfind("Zendra is niet gevonden op uw systeem.", 0), 0u);
}

}  // namespace
