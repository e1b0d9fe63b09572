// The special repairs dialog offscreen on a fixture client file: last year's
// folder from the settings, "Overnemen" with its labels and "Toon oorzaak",
// and "repareren" stopped by the file in use elsewhere.
#include "mainwindow/bestand/DlgRepVeltra.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/ProgrammaIni.h"
#include "mainwindow/core/RepVeltra.h"
#include "platform/Forms.h"
#include "tests/store/UitstelFixture.h"
#include "tests/support/TerugkoppelingRecorder.h"

using namespace platform;

namespace {

// Both folders sit under the fixture's temporary map: this year's client file in map_ itself, last
// year's in map_/vorig. The dialog finds the second one through the ini setting, so the setting
// has to be written before the dialog opens.
class DlgRepVeltraTest : public UitstelTest {
 protected:
  void SetUp() override {
    UitstelTest::SetUp();
    BerekenVaHaak = [] {};
    KlantGelocked = false;
    vorig_ = map_ + "/vorig";
    std::filesystem::create_directories(vorig_);
    {
      // The inner block ends the life of the ini holder as soon as the folder is written, before
      // the rest of the set-up runs.
      TIniHouder ini = HaalIniBestand();
      ini->WriteString(VorigJaarSectie, "Dir_Uitstel", vorig_);
    }
    // Takes the place of the results window: it keeps the title and the number of lines, so the
    // test can check what would have been shown.
    HoofdvensterHaken().ResultatenVenster = [this](const TStringList& r, const std::string& titel) {
      titels_.push_back(titel);
      regels_ = r.Count();
    };
    // Both records carry a typed client number and a sent date. BSN 222222222 of record 1 also
    // occurs in last year's file, 111111111 of record 0 does not.
    Open(2, [](int32_t i, TKadRecord& r) {
      r.KlantSoort() = "p";
      r.FiscaalNummer() = i == 0 ? "111111111" : "222222222";
      r.KlantNummer() = "getypt";
      r.Achternaam() = "Klant" + std::to_string(i);
      r.AangifteVerzondenOp() = "31122010";
    });
    // Last year's file is plain records of KadRecordGrootte bytes, one after the other, without a
    // header. The stream closes at the end of SetUp, so the data is on disk before the test body
    // runs.
    std::ofstream uit(vorig_ + "/UitSchat.20", std::ios::binary);
    for (const char* bsn : {"222222222", "555555555"}) {
      TKadRecord r;
      r.FiscaalNummer() = bsn;
      r.KlantNummer() = std::string("K") + bsn;
      r.Achternaam() = "Vorig";
      uit.write(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte);
    }
  }
  void TearDown() override {
    {
      TIniHouder ini = HaalIniBestand();
      // The setting, the global folder and the hooks outlive the fixture. The hook for the results
      // window also holds its this pointer, so it has to go before the object does.
      ini->DeleteKey(VorigJaarSectie, "Dir_Uitstel");
    }
    UitstelMapVorigJaar = "";
    HerstelHoofdvensterHaken();
    UitstelTest::TearDown();
  }
  std::string vorig_;
  std::vector<std::string> titels_;
  int regels_ = 0;
};

TEST_F(DlgRepVeltraTest, OvernemenShowsItsCountsAndTheCauseAndRepairStopsWhenTheFileIsInUse) {
  TTerugkoppelingRecorder recorder;
  // Registered before ToonRepVeltra, because that call blocks until the dialog closes; the checks
  // run inside it.
  ModaalTest::Actie([&](TCustomForm& f) {
    auto& d = dynamic_cast<TdlgRepVeltra&>(f);
    EXPECT_EQ(d.Caption(), "Speciale aanpassingen");
    EXPECT_EQ(d.lblDirVorigJaar->Caption(), vorig_ + "/");
    EXPECT_EQ(d.lblDirDitJaar->Caption(), map_ + "/");
    EXPECT_FALSE(d.lblAantGedaan->Visible());
    EXPECT_FALSE(d.btnToonMislukt->Visible());

    // Refusing the warning must leave the dialog as it was, hence the check that the count label
    // is still hidden.
    recorder.antwoorden = {mrNo};
    d.btnKlantNrsOverhalenClick();
    EXPECT_EQ(recorder.meldingen.back(),
              "Reeds ingevoerde Klantnummers in Quilor2022 worden overschreven.\r\n\r\n"
              "Deze actie is niet meer ongedaan te maken!\r\n\r\nWilt u doorgaan?");
    EXPECT_FALSE(d.lblAantGedaan->Visible());

    recorder.antwoorden = {mrYes};
    d.btnKlantNrsOverhalenClick();
    // One BSN occurs in both files, which gives the count of 1; one number could not be matched,
    // which gives the other 1 and makes the cause button visible.
    EXPECT_EQ(d.lblAantGedaan->Caption(), "Overgenomen: 1");
    EXPECT_TRUE(d.lblMislukt->Visible());
    EXPECT_EQ(d.lblMislukt->Caption(), "Niet overgenomen: 1");
    ASSERT_TRUE(d.btnToonMislukt->Visible());
    d.btnToonMisluktClick();
    EXPECT_EQ(titels_, (std::vector<std::string>{"De volgende klantnummers konden niet worden overgenomen"}));
    EXPECT_EQ(regels_, 1);

    // A second open handle on the client file plays the other user. It shares everything with
    // DenyNone, yet its mere presence must stop the emptying of the sent dates.
    TTypedFile elders(KadRecordGrootte);
    ASSERT_EQ(elders.Open(naam_, TToegang::LezenSchrijven, TDeling::DenyNone), 0);
    recorder.antwoorden = {mrOk};
    d.btnVerzDatLeegMakenClick();
    EXPECT_EQ(recorder.meldingen.back(), "Het uitstelbestand is in gebruik bij iemand anders");
    elders.Sluit();
    d.SetModalResult(mrOk);
  });
  ToonRepVeltra(nullptr);
  TKadRecord r;
  // Record 0 had no match and keeps its typed number; record 1 has "getypt" replaced by
  // "K222222222". Both dates survive because the emptying was refused.
  ASSERT_TRUE(LeesKlantRecord(0, r));
  EXPECT_EQ(r.KlantNummer().Str(), "getypt");
  EXPECT_EQ(r.AangifteVerzondenOp().Str(), "31122010");
  ASSERT_TRUE(LeesKlantRecord(1, r));
  EXPECT_EQ(r.KlantNummer().Str(), "K222222222");
  EXPECT_EQ(r.AangifteVerzondenOp().Str(), "31122010");
}

}  // namespace
