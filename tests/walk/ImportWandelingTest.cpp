// The return import walked: a return file of the corporate-tax sibling
// program imported from the menu into a new client, then again over that
// client; the client's data land in the record and its VA screen opens on it.
#include "framework/core/Instellingen.h"
#include "mainwindow/bestand/DlgConv.h"
#include "controls/KorRadioGroup.h"
#include "platform/core/IniFile.h"
#include "screens/FrmGegVPB.h"
#include "screens/SubFrmGegIB.h"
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
  ASSERT_TRUE(LeesKadVanDisk(r, 1, false));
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

// An income-tax return of the Dravik sibling program (main file and its
// companion) imported from the menu for the VA into a new client, then again
// over that client; the person's data land in the record and the VA screen
// opens and computes on it.
TEST_F(Wandeling, AnIncomeTaxReturnImportedIntoANewClientAndOverItLandsInTheRecord) {
  const std::string drav = testsupport::NieuweMap("dravik21") + "/";
  const std::string fixtures = std::string(QUILOR_IMPORT_FIXTURES) + "/drav/";
  testsupport::SchrijfBestand(drav + "jansen.A21a", testsupport::LeesBestand(fixtures + "hoofd/volledig.bin"));
  testsupport::SchrijfBestand(drav + "jansen.A22v", testsupport::LeesBestand(fixtures + "metgezel/goed.bin"));
  {
    const std::string ini = GeefLokaleIniNaam();
    fs::create_directories(fs::path(ini).parent_path());
    testsupport::SchrijfBestand(ini, "[Quilor2022Veltra]\r\nDir_Uitstel=" + klantMap_ + "\r\nDir_DravVrgJaar=" + drav +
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
      EXPECT_EQ(d.Taak(), 1);
      EXPECT_EQ(d.cmbDravBestanden->Items().Count(), 1);
      Simulatie::Klik(*d.ergDoel[1]->Buttons(1), 5, 6);
      Verwerk();
      // The person and the fiscal partner each added; for the VA the second
      // time overwrites them without asking and lists them.
      if (keer == 0) {
        MeldingTest::Antwoord(mrYes);
        MeldingTest::Antwoord(mrYes);
      } else {
        ModaalTest::Actie([&](TCustomForm& r) {
          overschreven = r.Caption();
          r.SetModalResult(mrOk);
        });
      }
      MeldingTest::Antwoord(mrOk);
      d.btnImportDRAVClick();
      Verwerk();
      d.SetModalResult(mrOk);
    });
    h->acImpUitDravVeltra->Execute();
    Verwerk();
    std::string getoond;
    for (const auto& m : MeldingTest::Getoond()) getoond += m.tekst + "|";
    ASSERT_FALSE(MeldingTest::Getoond().empty());
    EXPECT_EQ(MeldingTest::Getoond().back().tekst, "Klaar met importeren") << getoond;
    EXPECT_EQ(getoond, keer == 0 ? "BSN 123456782 komt NIET voor! Toevoegen?|"
                                   "BSN/Sofinummer 444555666 komt NIET voor! Toevoegen?|Klaar met importeren|"
                                 : "Klaar met importeren|");
    MeldingTest::Wis();
  }
  EXPECT_EQ(overschreven, "Quilor: Database overschrijven met gegevens uit Dravik2021 Veltra");
  // The person and the partner, each once.
  ASSERT_EQ(AantalKlantRecords, 2);
  TKadRecord r;
  int32_t rij = 1;
  ASSERT_TRUE(LeesKadVanDisk(r, rij, false));
  if (r.FiscaalNummer().Str() != "123456782") {
    ASSERT_TRUE(LeesKadVanDisk(r, rij = 2, false));
  }
  EXPECT_EQ(r.FiscaalNummer().Str(), "123456782");
  EXPECT_EQ(r.Achternaam().Str(), "Jansen");
  EXPECT_EQ(r.Voornaam().Str(), "J.");
  EXPECT_EQ(r.Postcode().Str(), "1234AB");
  EXPECT_EQ(r.PartnerFiscaalNummer().Str(), "444555666");
  EXPECT_EQ(r.WerkgeversOmschrijving(0).Str(), "Totaal huidig loon uit Dravik");
  // The fixture's return holds the item's number as its amount.
  EXPECT_EQ(r.WerkgeversBedrag(0, 1), 41);
  TKadRecord partner;
  ASSERT_TRUE(LeesKadVanDisk(partner, 3 - rij, false));
  EXPECT_EQ(partner.FiscaalNummer().Str(), "444555666");
  EXPECT_EQ(partner.Achternaam().Str(), "Bakker");
  KlikRij(rij - 1);
  Lijst()->btnOpenen->Click();
  Verwerk();
  KiesMenu("Onderwerpen", "VA (klantscherm)");
  ASSERT_EQ(h->HuidigScherm(), TKlantScherm::VaIb);
  ASSERT_NE(dynamic_cast<TsubFrmGegIB*>(h->HuidigeSubForm), nullptr);
  EXPECT_EQ(Kad.FiscaalNummer().Str(), "123456782");
  // The income from work and home holds the wage, as computed at the import and on the screen.
  EXPECT_GE(Kad.VaIbBedrag(1126), 41);
  EXPECT_EQ(Kad.VaIbBedrag(1126), r.VaIbBedrag(1126));
  EXPECT_TRUE(MeldingTest::Getoond().empty());
}

}  // namespace
}  // namespace wandeling
