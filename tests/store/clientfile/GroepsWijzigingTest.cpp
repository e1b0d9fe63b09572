/*
 * Checks the group change of client records on three levels: the field edits on a record in
 * memory, the test for a missing date, and the run over a range of rows in a client file. On a
 * record PasRegelingToe goes before PasGroepsWijzigingToe, and both take the same
 * TGroepsWijziging, whose Item picks the operation. The file test adds the locks: a second
 * workstation holds one record, and the run skips it with a message while the free rows are
 * written.
 */
#include "store/clientfile/GroepsWijziging.h"

#include <gtest/gtest.h>

#include "platform/MessageDlg.h"
#include "tests/store/UitstelFixture.h"
#include "tests/store/Werkstation.h"
#include "tests/support/TerugkoppelingRecorder.h"

namespace {

using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;

TGroepsWijziging Item(int32_t item) {
  TGroepsWijziging w;
  w.Item = item;
  return w;
}

TEST(GroepsWijziging, EachOperationChangesOnlyItsFields) {
  struct Geval {
    const char* naam;
    int32_t item;
    const char* regelingVoor;
    const char* totVoor;
    // After: scheme, until, initial until, requested, request way, feedback.
    const char *regeling, *tot, *oorspronkelijk, *aangevraagd, *wijze, *terug;
  };
  const Geval gevallen[] = {
      {"niet", gwOpnemenInRegeling, "e", "01052023", "n", "", "", "", "", "10022022"},
      {"vul leeg", gwUitstelTotVullen, "e", "", "e", "01052023", "01052023", "01022022", "E", "10022022"},
      {"vul niet", gwUitstelTotVullen, "e", "01042023", "e", "01042023", "", "01022022", "E", "10022022"},
      {"verzend leeg", gwVerzenddatumLeeg, "e", "01042023", "e", "", "", "", "", "10022022"},
      {"afgewezen", gwAfgewezen, "e", "01042023", "n", "01042023", "", "01022022", "E", "15032022"},
      {"toegekend p", gwToegekend, "p", "", "p", "01052023", "01052023", "01022022", "E", "15032022"},
      {"toegekend n", gwToegekend, "n", "", "n", "", "", "01022022", "E", "10022022"},
      {"terug leeg", gwTerugkoppeldatumLeeg, "e", "", "e", "", "", "01022022", "E", ""},
  };
  for (const Geval& g : gevallen) {
    TKadRecord r;
    r.UitstelRegeling() = g.regelingVoor;
    r.UitstelTot() = g.totVoor;
    r.UitstelAangevraagd() = "01022022";
    r.UitstelVerzoekWijze() = "E";
    r.Terugkoppeling() = "10022022";
    TGroepsWijziging w = Item(g.item);
    // Every case carries this feedback date, so the table also shows which operations must ignore
    // it. A rejection and a grant under scheme "p" take 15032022; a grant under "n" keeps
    // 10022022.
    w.TerugkoppelDatum = "15032022";
    PasRegelingToe(r, w);
    PasGroepsWijzigingToe(r, w);
    EXPECT_EQ(r.UitstelRegeling().Str(), g.regeling) << g.naam;
    EXPECT_EQ(r.UitstelTot().Str(), g.tot) << g.naam;
    // The initial date is filled only together with an until date that was empty: "vul leeg" puts
    // 01052023 in both, while "vul niet" keeps 01042023 and leaves the initial date blank.
    EXPECT_EQ(r.OverigeDatum2().Str(), g.oorspronkelijk) << g.naam;
    EXPECT_EQ(r.UitstelAangevraagd().Str(), g.aangevraagd) << g.naam;
    EXPECT_EQ(r.UitstelVerzoekWijze().Str(), g.wijze) << g.naam;
    EXPECT_EQ(r.Terugkoppeling().Str(), g.terug) << g.naam;
  }
  // Plan month and the shortened term.
  TKadRecord r;
  r.VerkortUitstel() = "j";
  TGroepsWijziging w = Item(gwPlanmaandInvullen);
  w.PlanMaand = 7;
  PasGroepsWijzigingToe(r, w);
  EXPECT_EQ(r.PlanMaandInlever(), 7);
  PasGroepsWijzigingToe(r, Item(gwPlanmaandLeeg));
  EXPECT_EQ(r.PlanMaandInlever(), 0);
  // Without a date the operation is still carried out: it leaves the until date empty and drops
  // the "j" of the shortened term set above. Reporting the missing date is left to
  // GroepsWijzigingMistDatum.
  w = Item(gwUitstelTotAanpassen);
  PasGroepsWijzigingToe(r, w);
  EXPECT_EQ(r.UitstelTot().Str(), "");
  EXPECT_EQ(r.VerkortUitstel().Str(), "");
  w.UitstelTot = "01092023";
  PasGroepsWijzigingToe(r, w);
  EXPECT_EQ(r.UitstelTot().Str(), "01092023");
  EXPECT_EQ(r.OverigeDatum2().Str(), "01092023");
}

TEST(GroepsWijziging, TheDatesTheOperationsNeed) {
  EXPECT_TRUE(GroepsWijzigingMistDatum(Item(gwUitstelTotAanpassen)));
  EXPECT_TRUE(GroepsWijzigingMistDatum(Item(gwVerzenddatumVullen)));
  EXPECT_TRUE(GroepsWijzigingMistDatum(Item(gwAfgewezen)));
  EXPECT_TRUE(GroepsWijzigingMistDatum(Item(gwToegekend)));
  // This operation needs no date from the caller, since it fills in 01052023 itself.
  EXPECT_FALSE(GroepsWijzigingMistDatum(Item(gwUitstelTotVullen)));
  TGroepsWijziging w = Item(gwToegekend);
  w.TerugkoppelDatum = "01032022";
  EXPECT_FALSE(GroepsWijzigingMistDatum(w));
}

class GroepsWijzigingBestandTest : public UitstelTest {
 protected:
  void SetUp() override {
    UitstelTest::SetUp();
    // The hook does nothing, so a computation set off by a locked read leaves the record alone and
    // the checks see only the group change.
    BerekenVaHaak = [] {};
  }
};

TEST_F(GroepsWijzigingBestandTest, TheSelectedRowsChangeUnderTheirLocksAndALockedOneIsSkipped) {
  Open(5, [](int32_t i, TKadRecord& r) {
    r.FiscaalNummer() = std::to_string(100000000 + i);
    r.UitstelRegeling() = "e";
    if (i == 2) r.UitstelTot() = "01042023";
  });
  TWerkstation ander(map_);
  ASSERT_EQ(ander.Doe("open 1"), "0");
  // Record numbers count from 1 and the rows and i from 0, so record 4 is row 3, with fiscal
  // number 100000003.
  ASSERT_EQ(ander.Doe("leeslock 4"), "1 100000003");
  TTerugkoppelingRecorder recorder;
  recorder.antwoorden = {platform::mrOk};
  int32_t gevraagd = 0;
  // Rows 1 to 3 are records 2 to 4. The answer counts the rows handled, not the dates changed: row
  // 2 counts although its date was already there, and locked row 3 does not. The callback is asked
  // for all three.
  EXPECT_EQ(VoerGroepsWijzigingUit(1, 3, Item(gwUitstelTotVullen), [&] { return ++gevraagd > 0; }), 2);
  EXPECT_EQ(gevraagd, 3);
  // The share done before each row (the bar starts at 0), then 100.
  EXPECT_EQ(recorder.voortgang, (std::vector<std::string>{"begin Groepswijziging 100", "33", "67", "100", "einde"}));
  EXPECT_EQ(recorder.meldingen,
            std::vector<std::string>{"RecordNr: 4 is in gebruik bij iemand anders en kan niet aangepast worden"});
  EXPECT_EQ(RecordInBestand(0).UitstelTot().Str(), "");  // not selected
  EXPECT_EQ(RecordInBestand(1).UitstelTot().Str(), "01052023");
  EXPECT_EQ(RecordInBestand(2).UitstelTot().Str(), "01042023");  // already filled
  EXPECT_EQ(RecordInBestand(3).UitstelTot().Str(), "");  // locked elsewhere
  EXPECT_EQ(RecordInBestand(4).UitstelTot().Str(), "");
  // A 0 is a released slot. The only lock that may be left is the other workstation's on record 4.
  for (int32_t e : LockTabelInhoud()) EXPECT_TRUE(e == 0 || e == 4) << e;
  // Stopping after the first row leaves the rest untouched.
  ander.Doe("unlock 4");
  int32_t rijen = 0;
  // The callback says yes once and then no, so the run ends after row 0. Record 4 is free by now,
  // so its empty date comes from the stop and not from a lock.
  EXPECT_EQ(VoerGroepsWijzigingUit(0, 4, Item(gwUitstelTotVullen), [&] { return rijen++ < 1; }), 1);
  EXPECT_EQ(RecordInBestand(0).UitstelTot().Str(), "01052023");
  EXPECT_EQ(RecordInBestand(3).UitstelTot().Str(), "");
}

}  // namespace
