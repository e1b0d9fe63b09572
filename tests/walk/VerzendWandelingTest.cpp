// The send road walked for a corporate-tax VA: the substitute module set up
// as the README tells, the figures typed on the "VA VPB" screen, the message
// sent to the module's outbox from the screen's send dialog, the module's
// companion program taking and acknowledging it, and the status on the
// screen and in the list at the next start.
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

#include "controls/CalcLabel.h"
#include "controls/KolomGrid.h"
#include "filing/sending/ZendraFormDLL.h"
#include "framework/core/Instellingen.h"
#include "mainwindow/KlantLijstTeksten.h"
#include "platform/Controls.h"
#include "platform/core/IniFile.h"
#include "platform/core/Printers.h"
#include "screens/DlgVaVerzend.h"
#include "screens/FrmGegVPB.h"
#include "store/clientfile/KantoorGegevens.h"
#include "tests/walk/WandelingFixture.h"

namespace wandeling {
namespace {

using namespace platform;
namespace fs = std::filesystem;

class VerzendWandeling : public Wandeling {
 protected:
  void SetUp() override {
    Wandeling::SetUp();
    // "cp -r build/zendra ~/zendra" and the module's storage area in its ZENDRA.INI.
    const std::string root = testsupport::NieuweMap("thuis");
    prog_ = root + "/zendra/";
    data_ = root + "/zendra-data/";
    fs::copy(ZENDRA_PROGRAMMA_MAP, prog_, fs::copy_options::recursive);
    fs::create_directories(data_);
    TIniFile(prog_ + "ZENDRA.INI").WriteString("Bapi", "Bapi_DIR", data_);
    kantoor_ = testsupport::NieuweMap("kantoor") + "/";
  }
  void TearDown() override {
    Wandeling::TearDown();
    ZendraDLL().Sluiten();
    KantoorMap.clear();
    KantoorGegevens = TKantoorGegevens{};
  }
  // The office as it stands before the walk: its settings naming the client
  // file, the office folder and the module, its office data and one company.
  void Kantoor() {
    const std::string ini = GeefLokaleIniNaam();
    fs::create_directories(fs::path(ini).parent_path());
    TIniFile i(ini);
    i.WriteString("Quilor2022Veltra", "Dir_Uitstel", klantMap_);
    i.WriteString("Quilor2022Veltra", "Dir_Kantoor", kantoor_);
    i.WriteString("Quilor2022Veltra", "StartZendra", "1");
    i.WriteString("Bapi", "Bapi_DIR_PROG", prog_);
    i.WriteString("Bapi", "Bapi_DIR", data_);
    KantoorMap = kantoor_;
    KantoorGegevens = TKantoorGegevens{};
    KantoorGegevens.KantoorNaam1 = "Adviesbureau Veltra";
    KantoorGegevens.BeconNummer = "123456";
    KantoorGegevens.ContactVoorletters = "P.J.";
    KantoorGegevens.ContactAchternaam = "Vries";
    KantoorGegevens.ContactTelefoon = "0201234567";
    KantoorGegevens.ContactBecon = "100006";
    SchrijfKantoorEnVoorkeuren();
    KantoorMap.clear();
    KantoorGegevens = TKantoorGegevens{};

    TKadRecord r;
    r.KlantSoort() = "v";
    r.FiscaalNummer() = "800000006";
    r.Bedrijfsnaam() = "Alfa BV";
    r.UitstelRegeling() = "e";
    r.BoekjaarBegin() = "01012021";
    r.BoekjaarEinde() = "31122021";
    r.VaBoekjaarBegin() = "01012022";
    r.VaBoekjaarEinde() = "31122022";
    testsupport::SchrijfBestand(Klantbestand(), std::string(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte));
  }
  TsubFrmGegVPB* Vpb() const { return dynamic_cast<TsubFrmGegVPB*>(h->HuidigeSubForm); }
  void OpenEerste(int32_t pagina) {
    KlikRij(0);
    Lijst()->btnOpenen->Click();
    Verwerk();
    ASSERT_NE(h->HuidigScherm(), TKlantScherm::Klantenlijst);
    h->acVAKlantScherm->Execute();
    Verwerk();
    ASSERT_EQ(h->HuidigScherm(), TKlantScherm::VaVpb);
    ASSERT_TRUE(h->NaarScherm(TKlantScherm::VaVpb, pagina));
    Verwerk();
  }
  // The companion program as the README runs it; its first line of output.
  std::string Companion(const std::string& opdracht) {
    FILE* p = popen((prog_ + "ZendraVeltra.exe " + opdracht).c_str(), "r");
    if (!p) return "<popen>";
    char regel[256] = {};
    std::string eerste = fgets(regel, sizeof regel, p) ? regel : "";
    const int status = pclose(p);
    if (!eerste.empty() && eerste.back() == '\n') eerste.pop_back();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? eerste : "exit " + std::to_string(WEXITSTATUS(status));
  }
  std::vector<std::string> Uitbak() const {
    std::vector<std::string> uit;
    for (const auto& e : fs::recursive_directory_iterator(data_))
      if (e.path().extension() == ".xbrl") uit.push_back(e.path().filename().string());
    return uit;
  }
  // The list's text of the column for row 0.
  std::string LijstTekst(int32_t kolom) {
    TKadRecord r;
    EXPECT_TRUE(LeesKadVanDisk(r, 0, 1, false, 0));
    return KlantLijstCelTekst(kolom, 0, 1, r);
  }

  static bool GeenPrinter() {
    const std::vector<std::string> namen = Printer().Printers();
    return namen.size() == 1 && namen[0] == Printer().PdfPrinterNaam();
  }

  std::string prog_, data_, kantoor_;
};

TEST_F(VerzendWandeling, ACorporateTaxVaTypedSentTakenAndAcknowledgedShowsItsStatusAtTheNextStart) {
  Kantoor();
  ASSERT_NO_FATAL_FAILURE(Start({HelpVraag}));
  ASSERT_EQ(AantalKlantRecords, 1);

  // The taxable profit typed; the screen computes the rest.
  ASSERT_NO_FATAL_FAILURE(OpenEerste(TsubFrmGegVPB::PaginaSchatting));
  TKolomGrid* winst = Vpb()->kgVol_BelWinst;
  winst->SetFocus();
  winst->GaNaarCel(0, 0);
  Verwerk();
  Simulatie::Typ("100000");
  Simulatie::Toets(VK_RETURN);
  Verwerk();
  EXPECT_EQ(Kad.VaVpbBedrag(6004), 100000);
  EXPECT_EQ(Kad.VaVpbBedrag(6009), 100000);
  EXPECT_NEAR(static_cast<double>(Kad.VaVpbBedrag(6005)), 15000, 0.005);

  // "Verzend/Print": the dialog with nothing blocking, "Verzendbestand maken".
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::VaVpb, TsubFrmGegVPB::PaginaVragen));
  Verwerk();
  bool geopend = false;
  ModaalTest::Actie([&](TCustomForm& f) {
    auto& d = dynamic_cast<TdlgVaVerzend&>(f);
    geopend = true;
    EXPECT_EQ(d.VerzendSoort(), VerzendSoortVaVpb);
    for (int i = 0; i < d.KorCheckList1->Count(); ++i)
      EXPECT_NE(d.KorCheckList1->Items(i)->ImageIndex, 9) << d.KorCheckList1->Items(i)->Tekst;
    ASSERT_TRUE(d.sbVaMaken->Enabled());
    // The module is not started now: its program takes the message below.
    d.cbxStartZendra->SetChecked(false);
    // No printer on this machine: the send report's measurement says so and goes on.
    if (GeenPrinter()) MeldingTest::Antwoord(mrOk);
    d.sbVaMaken->Click();
    EXPECT_EQ(d.lblWatGebeurt->Caption(), "Bestand in Zendra gezet");

    f.SetModalResult(mrOk);
  });
  Vpb()->bbVerzendVaVpbVol->Click();
  Verwerk();
  ASSERT_TRUE(geopend);
  const std::vector<std::string> uit = Uitbak();
  ASSERT_EQ(uit.size(), 1u);
  EXPECT_EQ(uit[0].substr(0, 9), "800000006");
  EXPECT_EQ(Kad.VaIbBedrag(1152), 2);
  EXPECT_EQ(Vpb()->lblVerzendStatus->Caption(), "Wacht op ontvangstbevestiging ");
  Stop();

  // The module's side: taken, then sent and acknowledged.
  EXPECT_EQ(Companion("verzend 2 15022022"), "verzend 1");
  EXPECT_EQ(Companion("bevestig 8 16022022"), "bevestig 1");


  // The next start applies the acknowledgement: on the screen and in the list.
  ASSERT_NO_FATAL_FAILURE(Start({HelpVraag}));
  EXPECT_EQ(LijstTekst(20), "16-02-2022");
  ASSERT_NO_FATAL_FAILURE(OpenEerste(TsubFrmGegVPB::PaginaVragen));
  EXPECT_EQ(Kad.VaIbBedrag(1152), 1);
  EXPECT_EQ(Kad.VaVerzonden().Str(), "16022022");
  EXPECT_EQ(Kad.VaVpbBedrag(6004), 100000);
  EXPECT_EQ(Vpb()->lblVerzendStatus->Caption(), "Verzonden ");
}

}  // namespace
}  // namespace wandeling
