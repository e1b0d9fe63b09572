// The recompute of the status fields over a client file in a fresh folder.
#include "store/clientfile/StatusHerberekening.h"

#include <functional>
#include <string>
#include <vector>

#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/VoortgangsWeergave.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/StatusVelden.h"
#include "tests/store/UitstelFixture.h"
#include "tests/store/Werkstation.h"
#include "tests/support/TerugkoppelingRecorder.h"

namespace {

// VA checks that find nothing.
const TVaControles GeenBevindingen{[](TWarningList&) {}, [](TWarningList&) {}};

// One results window as the pass would have shown it: the title and its lines, kept in order of
// appearance.
struct TGetoond {
  std::string titel;
  std::vector<std::string> regels;
};

class StatusHerberekeningTest : public UitstelTest {
 protected:
  // The hooks, HuidigeRij and KlantGelocked are global, so they are set afresh here; a row or lock
  // flag left by an earlier test would change which client the pass reads back.
  void SetUp() override {
    UitstelTest::SetUp();
    // The VA computation stands in for the extension status: a client named
    // "Twee" is granted.
    BerekenVaHaak = [] {
      // For other names the stored status is left as it is, so a difference found by the pass
      // comes from what the test changed.
      if (Kad.Achternaam() == std::string("Twee")) Kad.UitstelStatus() = 2;
    };
    HoofdvensterHaken().ResultatenVenster = [this](const platform::TStringList& r, const std::string& titel) {
      TGetoond g{titel, {}};
      for (int i = 0; i < r.Count(); ++i) g.regels.push_back(r[i]);
      getoond_.push_back(g);
    };
    HuidigeRij = 0;
    KlantGelocked = false;
  }
  // The window hook captured this fixture by pointer, so it must be taken out before the fixture
  // is gone.
  void TearDown() override {
    HerstelHoofdvensterHaken();
    UitstelTest::TearDown();
  }
  // A client whose stored status fields are what the recompute gives.
  static void Vast(int32_t i, TKadRecord& r) {
    r.KlantSoort() = "p";
    r.FiscaalNummer() = std::to_string(100000000 + i);
    r.Achternaam() = "Klant" + std::to_string(i);
    // BepaalVaStatus works on the global Kad, so the record is copied in, computed and copied
    // back. This overwrites Kad and runs the current BerekenVaHaak, which matters to tests that
    // replace the hook.
    Kad = r;
    BepaalVaStatus(GeenBevindingen);
    r = Kad;
  }

  TTerugkoppelingRecorder recorder_;
  std::vector<TGetoond> getoond_;
  TVaControles controles_ = GeenBevindingen;
};

TEST_F(StatusHerberekeningTest, TheShortStatusWords) {
  // Only 1, 2 and 3 have a word of their own. Values outside that range, negative ones included,
  // share the word of 0.
  const std::vector<std::pair<int32_t, std::string>> gevallen = {
      {0, "geen"}, {1, "gevraagd"}, {2, "toegekend"}, {3, "afgewezen"}, {4, "geen"}, {7, "geen"}, {-1, "geen"}};
  for (const auto& [status, woord] : gevallen) {
    std::string t;
    UitstelStatusKort(status, t);
    EXPECT_EQ(t, woord) << status;
  }
}

TEST_F(StatusHerberekeningTest, AnEmptyFileReadsNoRowAndSaysSo) {
  Open(0);
  THerberekening pass;
  pass.Controles = controles_;
  // The reply to the message box is queued beforehand, as the pass asks for it while it runs.
  recorder_.antwoorden.push_back(platform::mrOk);
  pass.HerberekenAlleRecords();
  EXPECT_EQ(pass.AantalGelezen, 0);
  EXPECT_TRUE(getoond_.empty());
  ASSERT_EQ(recorder_.meldingen.size(), 1u);
  EXPECT_EQ(recorder_.meldingen[0], "Geen records bijgewerkt. De weergave van de doorlopen records blijft hetzelfde");
}

TEST_F(StatusHerberekeningTest, ChangedFieldsAreListedWithTheirOldAndNewValues) {
  Open(3, [](int32_t i, TKadRecord& r) {
    // Must come first: the changes below are made on top of settled fields, so they are exactly
    // what the recompute has to put right.
    Vast(i, r);
    // Medium "e" is listed as BAPI and is rewritten to "d", listed as Digipoort.
    if (i == 0) r.VerzendMedium() = "e";
    if (i == 1) {
      // The new name makes the hook grant status 2. The stored 4 is listed as 'geen', since the
      // short words do not tell it from 0.
      r.Achternaam() = "Twee";
      r.UitstelStatus() = 4;
    }
    // This counts as filled VA data and moves two marks, the filled mark from 0 to 1 and the error
    // mark from empty to "n". That makes 4 fields in 3 records.
    if (i == 2) r.VaKlaar() = "j";
  });
  std::vector<std::string> tellingen;
  THerberekening pass;
  pass.Controles = controles_;
  pass.ToonTelling = [&](const std::string& t) { tellingen.push_back(t); };
  pass.HerberekenAlleRecords();
  ASSERT_EQ(getoond_.size(), 1u);
  EXPECT_EQ(getoond_[0].titel, "4 velden in 3 records bijgewerkt");
  EXPECT_EQ(getoond_[0].regels,
            (std::vector<std::string>{"100000000 Klant0 Aangifte medium was BAPI, is nu Digipoort",
                                      "100000001 Twee Uitstel status was 'geen', is nu 'toegekend'",
                                      "100000002 Klant2 VA invulfout was '', is nu 'n'",
                                      "100000002 Klant2 VA gevuld was '0', is nu '1'"}));
  EXPECT_EQ(tellingen.back(), "Aantal records bewerkt: 3 van 3");
  EXPECT_EQ(RecordInBestand(0).VerzendMedium().Str(), "d");
  EXPECT_EQ(RecordInBestand(1).UitstelStatus(), 2);
  EXPECT_EQ(RecordInBestand(2).VaIbBedrag(1185), 1);
  // An unlocked entry stays in the table as 0, so a table of zeros is as free of locks as an empty
  // one.
  EXPECT_TRUE(LockTabelInhoud().empty() || LockTabelInhoud() == std::vector<int32_t>(LockTabelInhoud().size(), 0));
  // The window's progress: a percentage per row, kept alive once per row.
  EXPECT_EQ(recorder_.levend, 3);
}

TEST_F(StatusHerberekeningTest, OfAHundredRecordsThreeChangeAndEveryRecordIsWritten) {
  Open(100, [](int32_t i, TKadRecord& r) {
    Vast(i, r);
    // Includes the last record, so a pass that stopped one row short would find only two changes.
    if (i == 10 || i == 50 || i == 99) r.VerzendMedium() = "e";
  });
  std::string telling;
  THerberekening pass;
  pass.Controles = controles_;
  pass.ToonTelling = [&](const std::string& t) { telling = t; };
  pass.HerberekenAlleRecords();
  // Records read and records changed are counted apart: 100 against 3.
  EXPECT_EQ(pass.AantalGelezen, 100);
  EXPECT_EQ(pass.AantalRecordsGewijzigd, 3);
  EXPECT_EQ(telling, "Aantal records bewerkt: 3 van 100");
  ASSERT_EQ(getoond_.size(), 1u);
  EXPECT_EQ(getoond_[0].titel, "3 velden in 3 records bijgewerkt");
}

TEST_F(StatusHerberekeningTest, ARecordLockedByAnotherWorkstationIsListedAndLeftAlone) {
  Open(3, [](int32_t i, TKadRecord& r) {
    Vast(i, r);
    r.VerzendMedium() = "e";
  });
  const TKadRecord voor = RecordInBestand(1);
  TWerkstation ander(map_);
  ASSERT_EQ(ander.Doe("open 1"), "0");
  // The command counts rows from 1: row 2 is the record at position 1, with number 100000001.
  ASSERT_EQ(ander.Doe("leeslock 2"), "1 100000001");
  THerberekening pass;
  pass.Controles = controles_;
  pass.HerberekenAlleRecords();
  // The window with the locked clients comes first, the one with the changes second.
  ASSERT_EQ(getoond_.size(), 2u);
  EXPECT_EQ(getoond_[0].titel, "1 records zijn in gebruik en konden niet aangepast worden.");
  EXPECT_EQ(getoond_[0].regels,
            (std::vector<std::string>{"100000001 Klant1  is in gebruik. De status kon niet berekend worden"}));
  EXPECT_EQ(getoond_[1].titel, "2 velden in 2 records bijgewerkt");
  // Compared as a whole record, so a partial write would be noticed too.
  EXPECT_TRUE(RecordInBestand(1) == voor);
  EXPECT_EQ(RecordInBestand(0).VerzendMedium().Str(), "d");
  EXPECT_EQ(RecordInBestand(2).VerzendMedium().Str(), "d");
}

TEST_F(StatusHerberekeningTest, StopEndsThePassBeforeTheNextRowAndTheCurrentClientIsReadBack) {
  Open(5, [](int32_t i, TKadRecord& r) {
    Vast(i, r);
    r.VerzendMedium() = "e";
  });
  // Counted from 0, so the client to be read back is 100000003, a row the pass never reaches.
  HuidigeRij = 3;
  THerberekening pass;
  pass.Controles = controles_;
  int rijen = 0;
  // The count shown after a row raises rijen, so the request is seen once two rows are done and
  // the third keeps its "e".
  pass.StopGevraagd = [&] { return rijen >= 2; };
  pass.ToonTelling = [&](const std::string&) { ++rijen; };
  pass.HerberekenAlleRecords();
  EXPECT_EQ(pass.AantalGelezen, 2);
  ASSERT_EQ(getoond_.size(), 1u);
  EXPECT_EQ(getoond_[0].titel, "2 velden in 2 records bijgewerkt");
  EXPECT_EQ(RecordInBestand(1).VerzendMedium().Str(), "d");
  EXPECT_EQ(RecordInBestand(2).VerzendMedium().Str(), "e");
  // Kad holds the current client again, read without lock.
  EXPECT_EQ(Kad.FiscaalNummer().Str(), "100000003");
  // Row 4 counted from 1 is the current client; it can be locked because reading it back left no
  // lock.
  EXPECT_TRUE(LockEnLeesUitfileRecord(4));
}

TEST_F(StatusHerberekeningTest, AnErrorEndsThePassAfterTheClosingSteps) {
  // A computation that raises, and VA checks that are not there for a client whose VA is filled.
  const std::function<void()> kapot = [] { throw platform::Exception("kapot"); };
  // Kept because the loop replaces the hook. Vast runs it while the file is being filled, so the
  // normal one has to be back before Open and the failing one may only go in afterwards.
  const std::function<void()> gewoon = BerekenVaHaak;
  for (bool zonderControles : {false, true}) {
    SCOPED_TRACE(zonderControles);
    BerekenVaHaak = gewoon;
    controles_ = GeenBevindingen;
    Open(3, [](int32_t i, TKadRecord& r) {
      Vast(i, r);
      r.VaKlaar() = "j";
    });
    HuidigeRij = 0;
    // The filled VA data makes the content check necessary, so a null check raises just as the
    // failing computation does.
    if (zonderControles) controles_.ControleerVaIbInhoud = nullptr;
    else BerekenVaHaak = kapot;
    THerberekening pass;
    pass.Controles = controles_;
    EXPECT_THROW(pass.HerberekenAlleRecords(), platform::Exception);
    // The progress display is ended even though the exception goes on to the caller.
    EXPECT_FALSE(VoortgangsStand().actief);
    EXPECT_EQ(Kad.FiscaalNummer().Str(), "100000000");
    // No lock stays behind on the client the pass stopped at.
    EXPECT_TRUE(LockTabelInhoud().empty() || LockTabelInhoud() == std::vector<int32_t>(LockTabelInhoud().size(), 0));
    // The next turn opens a new file under the same fixture, so the data file and its index are
    // closed first.
    UitstelBestand.Sluit();
    SluitIndexBestand();
  }
}

TEST_F(StatusHerberekeningTest, AnIndexSortedDuringARowWritesTheRowToTheRecordItRead) {
  // The list sorted while the first row is computed (the window stays alive
  // during the pass): its write and unlock go to the record that was read.
  Open(3, [](int32_t i, TKadRecord& r) {
    Vast(i, r);
    r.VerzendMedium() = "e";
  });
  bool gesorteerd = false;
  // Installed after Open, as Vast calls the hook as well and would otherwise sort too early. The
  // flag limits the sort to the first row.
  BerekenVaHaak = [&] {
    if (gesorteerd) return;
    gesorteerd = true;
    SorteerIndex(3, "DESC");  // on the fiscal number, highest first
  };
  THerberekening pass;
  pass.Controles = controles_;
  pass.HerberekenAlleRecords();
  ASSERT_TRUE(gesorteerd);
  // Position 1 now points at record 2. Writing the first row back by its list position would put
  // client 100000000 over client 100000002; the loop below checks that each record still has its
  // own number.
  ASSERT_EQ(LeesIndexPositie(1), 2);
  for (int32_t pos = 0; pos < 3; ++pos)
    EXPECT_EQ(RecordInBestand(pos).FiscaalNummer().Str(), std::to_string(100000000 + pos)) << pos;
  EXPECT_EQ(RecordInBestand(0).VerzendMedium().Str(), "d");
  EXPECT_TRUE(LockTabelInhoud().empty() || LockTabelInhoud() == std::vector<int32_t>(LockTabelInhoud().size(), 0));
}

}  // namespace
