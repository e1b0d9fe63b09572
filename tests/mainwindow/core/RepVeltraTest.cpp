// The special repairs on fixture client files: the client numbers from last
// year's file matched by BSN, and the return-sent dates before 2011 cleared
// and the send dates applied again from the status lists.
#include "mainwindow/core/RepVeltra.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "filing/sending/ProgramIDs.h"
#include "filing/sending/StatusRec.h"
#include "filing/sending/ZendraInstellingen.h"
#include "framework/core/HoofdvensterHaken.h"
#include "tests/store/UitstelFixture.h"
#include "tests/support/TerugkoppelingRecorder.h"

namespace {

namespace fs = std::filesystem;

// The client fields the tests vary. Vul copies them into a record and gives each client the same
// kind, "p".
struct TKlant {
  std::string bsn, klantNummer, naam, verzonden;
};

// Gives each test this year's client file through UitstelTest, plus a separate folder that stands
// for last year's storage. DitJaar and VorigJaar fill the two files; Record and KlantNummers read
// this year's back through LeesKlantRecord, so the checks look at stored records.
class RepVeltraTest : public UitstelTest {
 protected:
  void SetUp() override {
    UitstelTest::SetUp();
    // An empty function takes the place of this hook, so nothing is calculated when the code under
    // test calls it.
    BerekenVaHaak = [] {};
    vorig_ = map_ + "/vorig/";
    fs::create_directories(vorig_);
    UitstelMapVorigJaar = vorig_;
    // Catches the result window instead of showing it. The list is emptied at each call, so
    // getoond_ and titel_ hold only the last window.
    HoofdvensterHaken().ResultatenVenster = [this](const platform::TStringList& r, const std::string& titel) {
      titel_ = titel;
      getoond_.clear();
      for (int i = 0; i < r.Count(); ++i) getoond_.push_back(r[i]);
    };
    KlantGelocked = false;
  }
  // Undoes the global folder, the sending storage and the hooks before the base fixture is taken
  // down. The ResultatenVenster hook captures this fixture, so it must not outlive it.
  void TearDown() override {
    UitstelMapVorigJaar = "";
    WisZendraOpslag();
    HerstelHoofdvensterHaken();
    UitstelTest::TearDown();
  }
  static void Vul(TKadRecord& r, const TKlant& k) {
    r.KlantSoort() = "p";
    r.FiscaalNummer() = k.bsn;
    r.KlantNummer() = k.klantNummer;
    r.Achternaam() = k.naam;
    r.AangifteVerzondenOp() = k.verzonden;
  }
  // Takes the record count from the list, so record i of the client file is klanten[i], counted
  // from 0.
  void DitJaar(const std::vector<TKlant>& klanten) {
    Open(static_cast<int32_t>(klanten.size()), [&](int32_t i, TKadRecord& r) { Vul(r, klanten[static_cast<size_t>(i)]); });
  }
  // Writes last year's file as bare records of KadRecordGrootte bytes, one after another without a
  // header. Opening with trunc replaces an earlier file, and the stream's destructor closes it
  // before the code under test reads it.
  void VorigJaar(const std::vector<TKlant>& klanten) {
    std::ofstream uit(vorig_ + "UitSchat.20", std::ios::binary | std::ios::trunc);
    for (const TKlant& k : klanten) {
      TKadRecord r;
      Vul(r, k);
      uit.write(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte);
    }
  }
  // Positions count from 0 here, while LockRecord and UnlockRecord count from 1: lock 4 belongs to
  // Record(3).
  static TKadRecord Record(int32_t pos) {
    TKadRecord r;
    EXPECT_TRUE(LeesKlantRecord(pos, r));
    return r;
  }
  std::vector<std::string> KlantNummers() {
    std::vector<std::string> n;
    for (int32_t i = 0; i < AantalKlantRecords; ++i) n.push_back(Record(i).KlantNummer().Str());
    return n;
  }

  std::string vorig_, titel_;
  std::vector<std::string> getoond_;
};

// Last year's file is walked in its own order: 222222222 is found (1/0), 444444444 is not (1/1),
// the record without a BSN is passed over, and 111111111 is found (2/1). Client 333333333 is
// missing from last year's file and keeps its empty number.
TEST_F(RepVeltraTest, ClientNumbersComeFromLastYearByBsnAndASecondRunGivesTheSame) {
  DitJaar({{"111111111", "getypt1", "Jansen", ""}, {"222222222", "getypt2", "Pietersen", ""}, {"333333333", "", "Klaassen", ""}});
  VorigJaar({{"222222222", "K-222", "Pietersen", ""},
             {"444444444", "K-444", "Weg", ""},
             {"", "K-leeg", "Zonder", ""},
             {"111111111", "K-111", "Jansen", ""}});
  // A descending sort and the last row as current row make it visible that the takeover puts back
  // both record order and row 0.
  SorteerIndex(3, "DESC");
  HuidigeRij = 2;
  TTerugkoppelingRecorder recorder;
  for (int run = 0; run < 2; ++run) {
    platform::TStringList regels;
    TOverneemTelling telling;
    std::vector<std::string> getoondeTellingen;
    EXPECT_TRUE(NeemKlantNummersOver(regels, telling, [&](const TOverneemTelling& t) {
      getoondeTellingen.push_back(std::to_string(t.Gedaan) + "/" + std::to_string(t.Mislukt));
    }));
    EXPECT_EQ(telling.Gedaan, 2);
    EXPECT_EQ(telling.Mislukt, 1);
    // The start, then one per record with a BSN.
    EXPECT_EQ(getoondeTellingen, (std::vector<std::string>{"0/0", "1/0", "1/1", "2/1"}));
    ASSERT_EQ(regels.Count(), 1);
    EXPECT_EQ(regels[0], "BSN: 444444444 naam: Weg niet gevonden in het uitstelbestand van Quilor2021");
    EXPECT_EQ(KlantNummers(), (std::vector<std::string>{"K-111", "K-222", ""}));
    // Client 222222222 stands at position 0 last year and at position 1 this year. The record must
    // keep this year's position when it takes over the number.
    EXPECT_EQ(Record(1).EigenIndex(), 1);
    // The list starts again at its first row, in record order, and no lock is left.
    EXPECT_EQ(IndexInhoud(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(HuidigeRij, 0);
    EXPECT_EQ(Kad.FiscaalNummer().Str(), "111111111");
    EXPECT_FALSE(ErZijnRecordLocks());
  }
  EXPECT_TRUE(recorder.meldingen.empty());
}

// Runs through the refusals one by one on the same client file. Each case queues one mrOk for its
// message and clears its own obstacle before the next case, so each message has a single cause.
// The number typed in must still be there after all five.
TEST_F(RepVeltraTest, OvernemenStopsBeforeAnyChange) {
  DitJaar({{"111111111", "getypt1", "Jansen", ""}});
  TTerugkoppelingRecorder recorder;
  platform::TStringList regels;
  TOverneemTelling telling;

  // Last year's file is missing: said plainly.
  recorder.antwoorden = {platform::mrOk};
  EXPECT_FALSE(NeemKlantNummersOver(regels, telling));
  ASSERT_EQ(recorder.meldingen.size(), 1u);
  EXPECT_EQ(recorder.meldingen[0], "Het uitstelbestand van vorig jaar is niet gevonden: " + vorig_ + "UitSchat.20");

  // A folder by that name.
  fs::create_directories(vorig_ + "UitSchat.20");
  recorder.antwoorden = {platform::mrOk};
  EXPECT_FALSE(NeemKlantNummersOver(regels, telling));
  EXPECT_EQ(recorder.meldingen.back(), "Het bestand is mogelijk geen uitstelbestand 2020. Het is : 'een directorynaam'.");
  // The folder has to go first, because VorigJaar cannot open a file for writing under a name that
  // a directory holds.
  fs::remove(vorig_ + "UitSchat.20");

  // The client file open elsewhere.
  VorigJaar({{"111111111", "K-111", "Jansen", ""}});
  platform::TTypedFile elders(KadRecordGrootte);
  // Even a second handle that denies others nothing is enough for a refusal, since the takeover
  // wants the file to itself.
  ASSERT_EQ(elders.Open(naam_, platform::TToegang::LezenSchrijven, platform::TDeling::DenyNone), 0);
  recorder.antwoorden = {platform::mrOk};
  EXPECT_FALSE(NeemKlantNummersOver(regels, telling));
  EXPECT_EQ(recorder.meldingen.back(), "Het uitstelbestand is in gebruik bij iemand anders");
  // Closed here so that the next refusal comes from the record lock alone.
  elders.Sluit();

  // A record lock held: the whole-file lock is refused.
  ASSERT_EQ(LockRecord(naam_, 1), 0);
  recorder.antwoorden = {platform::mrOk};
  EXPECT_FALSE(NeemKlantNummersOver(regels, telling));
  EXPECT_EQ(recorder.meldingen.back(), "Het uitstelbestand is in gebruik bij iemand anders");
  ASSERT_EQ(UnlockRecord(naam_, 1), 0);

  // No folder of last year.
  UitstelMapVorigJaar = "";
  recorder.antwoorden = {platform::mrOk};
  EXPECT_FALSE(NeemKlantNummersOver(regels, telling));
  EXPECT_EQ(recorder.meldingen.back(), "Opslaggebied Quilor2021niet bekend. Selecteer dit via menu ");
  EXPECT_EQ(recorder.meldingen.size(), 5u);
  EXPECT_EQ(KlantNummers(), (std::vector<std::string>{"getypt1"}));
}

TEST_F(RepVeltraTest, ReturnSentDatesBefore2011AreClearedOneLockAtATime) {
  // One client for each outcome: the day before the limit is cleared, 1 January 2011 itself stays,
  // an empty date gives no line in the list, and an old date in a locked record is reported but
  // kept.
  DitJaar({{"111111111", "", "Voor", "31122010"},
           {"222222222", "", "Op", "01012011"},
           {"333333333", "", "Leeg", ""},
           {"444444444", "", "Vast", "15031999"}});
  // Lock 4 is the record at position 3, client Vast.
  ASSERT_EQ(LockRecord(naam_, 4), 0);
  TTerugkoppelingRecorder recorder;
  platform::TStringList regels;
  EXPECT_TRUE(VerzDatLeegMaken(true, regels));
  EXPECT_EQ(titel_, "De volgende Aangifte verzenddatums zijn leeggemaakt");
  EXPECT_EQ(getoond_, (std::vector<std::string>{
                          "111111111 Voor                Verzend datum was: 31-12-2010",
                          "Niet aangepast: 444444444 Vast is in gebruik bij iemand anders",
                      }));
  EXPECT_EQ(Record(0).AangifteVerzondenOp().Str(), "");
  // The day number is stored next to the date text and has to be cleared with it, or the two would
  // disagree.
  EXPECT_EQ(Record(0).AangifteVerzondenDagNr(), 0);
  EXPECT_EQ(Record(1).AangifteVerzondenOp().Str(), "01012011");
  EXPECT_EQ(Record(3).AangifteVerzondenOp().Str(), "15031999");
  ASSERT_FALSE(recorder.voortgang.empty());
  EXPECT_EQ(recorder.voortgang.front(), "begin verwijderen datums voor 1 januari 2011 4");
  EXPECT_EQ(recorder.voortgang.back(), "einde");
  ASSERT_EQ(UnlockRecord(naam_, 4), 0);
  EXPECT_FALSE(ErZijnRecordLocks());

  // Nothing left to clear.
  recorder.antwoorden = {platform::mrOk};
  // Empties the date of client Vast by hand. Its lock is gone by now, so the second run would
  // otherwise clear 15031999 and report a change.
  TKadRecord r = Record(3);
  r.AangifteVerzondenOp() = "";
  ASSERT_TRUE(SchrijfUitfileRecord(3, r));
  EXPECT_TRUE(VerzDatLeegMaken(true, regels));
  EXPECT_EQ(recorder.meldingen.back(), "Er zijn geen records aangepast");
}

// The first client has an old date and no status record, so it ends up empty. The second has
// 05052022, while the status list says 01032022, and the list wins.
TEST_F(RepVeltraTest, RepairAppliesTheStatusListsAgainAndTheFileInUseStopsIt) {
  DitJaar({{"111111111", "", "Voor", "31122010"}, {"222222222", "", "Fout", "05052022"}});
  const std::string zendra = map_ + "/zendra/";
  fs::create_directories(zendra + "Status");
  ZendraOpslag().BapiDir = zendra;
  TStatusRec rec;
  rec.ZetTekst(StatusVeld::BerichtID, "222222222X2201");
  rec.ZetTekst(StatusVeld::FiNummer, "222222222");
  rec.ZetInt(StatusVeld::ProgramID, PidIB2021);
  rec.ZetStatus(3);
  rec.ZetInt(StatusVeld::Jaar, 2022);
  rec.ZetInt(StatusVeld::Soort, 1);
  rec.ZetInt(StatusVeld::Periode, 99);
  rec.ZetInt(StatusVeld::Runnummer, 1);
  rec.ZetTekst(StatusVeld::Verwerkdatum, "01032022");
  rec.ZetTekst(StatusVeld::Datum, "01032022");
  // The temporary stream is closed at the end of this statement, so the whole status record is on
  // disk before the repair reads it.
  std::ofstream(zendra + "Status/Archive.bpi", std::ios::binary)
      .write(reinterpret_cast<const char*>(rec.Data()), TStatusRec::Grootte);

  TTerugkoppelingRecorder recorder;
  platform::TStringList regels;
  // Open elsewhere: nothing is changed.
  {
    // The second handle lives only in this block, which leaves the file free for the run that
    // follows.
    platform::TTypedFile elders(KadRecordGrootte);
    ASSERT_EQ(elders.Open(naam_, platform::TToegang::LezenSchrijven, platform::TDeling::DenyNone), 0);
    recorder.antwoorden = {platform::mrOk};
    EXPECT_FALSE(HerstelVerzendData(regels));
    EXPECT_EQ(recorder.meldingen.back(), "Het uitstelbestand is in gebruik bij iemand anders");
    // Both dates are checked, because the refusal has to come before the clearing as well as
    // before the status lists are applied.
    EXPECT_EQ(Record(0).AangifteVerzondenOp().Str(), "31122010");
    EXPECT_EQ(Record(1).AangifteVerzondenOp().Str(), "05052022");
  }

  recorder.antwoorden = {platform::mrOk};
  EXPECT_TRUE(HerstelVerzendData(regels));
  EXPECT_EQ(recorder.meldingen.back(), "De verzenddata zijn bijgewerkt met gegevens uit Zendra Veltra");
  ASSERT_EQ(regels.Count(), 1);
  // The client file must be open again after the repair, ready for normal use.
  EXPECT_TRUE(UitstelBestand.IsOpen());
  EXPECT_EQ(Record(0).AangifteVerzondenOp().Str(), "");
  EXPECT_EQ(Record(1).AangifteVerzondenOp().Str(), "01032022");
  EXPECT_FALSE(ErZijnRecordLocks());
}

}  // namespace
