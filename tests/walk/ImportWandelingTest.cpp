// The return import walked: a return file of the corporate-tax sibling
// program imported from the menu into a new client, then again over that
// client; the client's data land in the record and its VA screen opens on it.
#include "framework/core/Instellingen.h"
#include "mainwindow/DlgConv.h"
#include "controls/KorRadioGroup.h"
#include "platform/core/IniFile.h"
#include "screens/FrmGegVPB.h"
#include "tests/walk/WandelingFixture.h"

namespace wandeling {
namespace {

using namespace platform;
namespace fs = std::filesystem;

TEST_F(Wandeling, ACorporateTaxReturnImportedIntoANewClientAndOverItLandsInTheRecord) {
  const std::string solmer = testsupport::NieuweMap("solmer21") + "/";
  testsupport::SchrijfBestand(solmer + "bv.V21A",
                              testsupport::LeesBestand(std::string(QUILOR_IMPORT_FIXTURES) + "/qeb_vorig/vorig_2021.bin"));
  {
    const std::string ini = GeefLokaleIniNaam();
    fs::create_directories(fs::path(ini).parent_path());
    testsupport::SchrijfBestand(ini, "[Quilor2022Veltra]\r\nDir_Uitstel=" + klantMap_ + "\r\nDir_QebVrgJaar=" + solmer +
                                         "\r\nStartZendra=0\r\n");
    testsupport::SchrijfBestand(Klantbestand(), "");
  }
  ASSERT_NO_FATAL_FAILURE(Start({HelpVraag}));
  ASSERT_EQ(AantalKlantRecords, 0);
  std::string overschreven;
  for (int keer = 0; keer < 2; ++keer) {
    ModaalTest::Actie([&, keer](TCustomForm& f) {
      auto& d = dynamic_cast<TdlgConv&>(f);
      Verwerk();
      EXPECT_EQ(d.cmbQebBestanden->Items().Count(), 1);
      // The first time the VA part, the second time the extension part.
      Simulatie::Klik(*d.ergDoel[2]->Buttons(keer == 0 ? 1 : 0), 5, 6);
      Verwerk();
      MeldingTest::Antwoord(mrYes);  // add the new client; the second time the date question
      if (keer == 1) {
        MeldingTest::Antwoord(mrYes);  // overwrite
        ModaalTest::Actie([&](TCustomForm& r) {
          overschreven = r.Caption();
          r.SetModalResult(mrOk);
        });
      }
      MeldingTest::Antwoord(mrOk);
      d.btnImportQEBClick();
      Verwerk();
      d.SetModalResult(mrOk);
    });
    h->acImpUitVPBVeltra->Execute();
    Verwerk();
    ASSERT_FALSE(MeldingTest::Getoond().empty());
    EXPECT_EQ(MeldingTest::Getoond().back().tekst, "Klaar met importeren");
    // New the first time, existing the second.
    EXPECT_EQ(MeldingTest::Getoond()[keer == 0 ? 0 : 1].tekst,
              keer == 0 ? "Fi-nummer 812345605 komt NIET voor! Toevoegen?"
                        : "Fi-nummer 812345605 komt al voor! Gegevens overschrijven?");
    MeldingTest::Wis();
  }
  EXPECT_EQ(overschreven, "Quilor: Database overschrijven met gegevens uit Solmer2021 Veltra");
  ASSERT_EQ(AantalKlantRecords, 1);
  TKadRecord r;
  ASSERT_TRUE(LeesKadVanDisk(r, 0, 1, false, 0));
  EXPECT_EQ(r.FiscaalNummer().Str(), "812345605");
  EXPECT_EQ(r.Bedrijfsnaam().Str(), "Bakkerij De Korenaar BV");
  EXPECT_EQ(r.KlantSoort().Str(), "v");
  // Listed, and its VA screen opens on it.
  EXPECT_EQ(Lijst()->sgLijstOverzicht->RowCount(), 1);
  KlikRij(0);
  Lijst()->btnOpenen->Click();
  Verwerk();
  KiesMenu("Onderwerpen", "VA (klantscherm)");
  ASSERT_EQ(h->HuidigScherm(), TKlantScherm::VaVpb);
  EXPECT_EQ(Kad.FiscaalNummer().Str(), "812345605");
  EXPECT_TRUE(MeldingTest::Getoond().empty());
}

}  // namespace
}  // namespace wandeling
