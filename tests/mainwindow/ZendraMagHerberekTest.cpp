// The recompute window: idle and running states, and the held client's edits
// kept through a pass.
#include "mainwindow/bestand/ZendraMagHerberek.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/HoofdvensterHaken.h"
#include "screens/core/Controles.h"
#include "store/clientfile/StatusVelden.h"
#include "tests/store/UitstelFixture.h"
#include "tests/support/TerugkoppelingRecorder.h"

namespace {

// Drives the recompute form against a client file on disk and checks what the pass writes, reports
// and leaves in the shared globals. SetUp puts empty or recording functions in the hooks before it
// creates and activates the form, so a click on bbStartStop runs a whole pass without a real
// results window. Its title and lines land in titels_ and regels_, while plain messages go to
// recorder_. Kad, KlantGelocked, HuidigeRij and HerberekenLoopt are shared with the main window,
// so each test starts from known values.
class ZendraMagHerberekTest : public UitstelTest {
 protected:
  void SetUp() override {
    UitstelTest::SetUp();
    BerekenVaHaak = [] {};
    HoofdvensterHaken().ResultatenVenster = [this](const platform::TStringList& r, const std::string& titel) {
      titels_.push_back(titel);
      for (int i = 0; i < r.Count(); ++i) regels_.push_back(r[i]);
    };
    HuidigeRij = 0;
    KlantGelocked = false;
    frm_ = platform::Create<TfrmZendraMagHerberek>(nullptr);
    frm_->FormActivate();
  }
  void TearDown() override {
    platform::Free(frm_);
    KlantGelocked = false;
    // The results hook captured this fixture by its pointer, so it has to be put back before the
    // fixture is destroyed.
    HerstelHoofdvensterHaken();
    UitstelTest::TearDown();
  }
  // The status rule takes no record. So r is copied into the shared Kad, judged there and copied
  // back, which overwrites whatever Kad held.
  static void Vast(int32_t i, TKadRecord& r) {
    r.KlantSoort() = "p";
    r.FiscaalNummer() = std::to_string(100000000 + i);
    r.Achternaam() = "Klant" + std::to_string(i);
    r.VerzendMedium() = "e";
    Kad = r;
    BepaalVaStatus(VaControles());
    r = Kad;
  }
  void Idle() {
    EXPECT_EQ(frm_->bbStartStop->Caption(), "Start");
    EXPECT_EQ(frm_->bbStartStop->GlyphSoort(), gsBerekenen);
    EXPECT_FALSE(HerberekenLoopt);
    EXPECT_TRUE(frm_->bbSluiten->Visible());
    EXPECT_FALSE(frm_->Gauge1->Visible());
  }

  TTerugkoppelingRecorder recorder_;
  TfrmZendraMagHerberek* frm_ = nullptr;
  std::vector<std::string> titels_, regels_;
};

TEST_F(ZendraMagHerberekTest, ActivationLeavesTheWindowIdleWithItsTexts) {
  Idle();
  EXPECT_EQ(frm_->Caption(), "Herberekenen 'Geschikt voor Zendra' (\xA6 in kolom Status) voor alle records)");
  ASSERT_EQ(frm_->etiToeli->Lines().Count(), 2);
  EXPECT_EQ(frm_->etiToeli->Lines()[0], "Kan hier groepsgewijs voor ALLE klanten.");
  EXPECT_EQ(frm_->etiToeli->Lines()[1], "De waarde van dit veld wordt ook per klant berekend in het klantscherm.");
}

TEST_F(ZendraMagHerberekTest, StopWhileRunningAsksThePassToEnd) {
  // Setting the flag by hand stands for a pass in progress, so the click takes the stop branch
  // instead of starting one.
  HerberekenLoopt = true;
  frm_->bbStartStopClick();
  EXPECT_TRUE(frm_->StopGevraagd);
  Idle();
}

TEST_F(ZendraMagHerberekTest, APassKeepsTheHeldClientsEditsAndReturnsToIdle) {
  // Rows count from 0 and record numbers from 1: row 1, record 2 and RecordInBestand(1) are the
  // same client.
  Open(3, Vast);
  // The main window holds client 2 locked, with an edit not yet on disk.
  HuidigeRij = 1;
  ASSERT_TRUE(LockEnLeesUitfileRecord(2));
  KlantGelocked = true;
  Kad.Achternaam() = "Bewerkt";
  frm_->bbStartStopClick();
  Idle();
  EXPECT_FALSE(KlantGelocked);
  // Vast gives each record medium "e" and the pass turns it into "d": one field in each of 3
  // records.
  EXPECT_EQ(frm_->AantalGewijzigdeVelden, 3);
  EXPECT_EQ(frm_->lblAantHerBerek->Caption(), "Aantal records bewerkt: 3 van 3");
  ASSERT_EQ(titels_.size(), 1u);
  EXPECT_EQ(titels_[0], "3 velden in 3 records bijgewerkt");
  EXPECT_EQ(regels_[1], "100000001 Bewerkt Aangifte medium was BAPI, is nu Digipoort");
  EXPECT_EQ(RecordInBestand(1).Achternaam().Str(), "Bewerkt");
  EXPECT_EQ(RecordInBestand(1).VerzendMedium().Str(), "d");
  // Kad holds the current client again, as it is on disk, without lock.
  EXPECT_EQ(Kad.Achternaam().Str(), "Bewerkt");
  EXPECT_TRUE(LockEnLeesUitfileRecord(2));
}

TEST_F(ZendraMagHerberekTest, APassMarksAFilledVaByTheScreensChecks) {
  // Vast runs first because it would overwrite the empty name; the status it worked out beforehand
  // is then out of date, which the pass has to notice.
  Open(1, [](int32_t i, TKadRecord& r) {
    Vast(i, r);
    r.VaKlaar() = "j";
    r.Achternaam() = "";
  });
  frm_->bbStartStopClick();
  Idle();
  EXPECT_EQ(RecordInBestand(0).VaIbBedrag(1185), 1);
  EXPECT_EQ(RecordInBestand(0).VaKeuze(5044).Str(), "j");
}

TEST_F(ZendraMagHerberekTest, AnEmptyFileGivesThePlainMessage) {
  Open(0);
  // The answer must be queued before the click, since the message is put up during it.
  recorder_.antwoorden.push_back(platform::mrOk);
  frm_->bbStartStopClick();
  Idle();
  ASSERT_EQ(recorder_.meldingen.size(), 1u);
  EXPECT_EQ(recorder_.meldingen[0], "Geen records bijgewerkt. De weergave van de doorlopen records blijft hetzelfde");
}

}  // namespace
