// The extension request for the clients selected in the list: the group
// change's "Uitstel aanvragen", the request file made and its report
// previewed, the file in the module's outbox and taken by the companion
// program, and the request recorded in the client file over a new start.
#include <algorithm>
#include <filesystem>

#include "filing/sending/ZendraFormDLL.h"
#include "filing/uitstel/UitstelRegeling.h"
#include "framework/core/Instellingen.h"
#include "mainwindow/bestand/DlgMultiUitstelAanvraag.h"
#include "mainwindow/lijst/FrmMultiSelect.h"
#include "platform/core/DatumTijd.h"
#include "platform/core/IniFile.h"
#include "store/clientfile/KantoorGegevens.h"
#include "tests/filing/uitstel/UitstelFixture.h"
#include "tests/filing/xbrl/VaBerichtTestSupport.h"
#include "tests/walk/WandelingFixture.h"

namespace wandeling {
namespace {

using namespace platform;
namespace fs = std::filesystem;

class UitstelWandeling : public Wandeling {
 protected:
  void SetUp() override {
    Wandeling::SetUp();
    KlokTest::Zet(EncodeDate(2022, 3, 14) + EncodeTime(10, 0, 0, 0));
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
    HerstelUitstelRegeling();
    KlokTest::Herstel();
  }
  void Kantoor(const std::vector<TKadRecord>& klanten) {
    TIniFile i(GeefLokaleIniNaam());
    fs::create_directories(fs::path(GeefLokaleIniNaam()).parent_path());
    i.WriteString("Quilor2022Veltra", "Dir_Uitstel", klantMap_);
    i.WriteString("Quilor2022Veltra", "Dir_Kantoor", kantoor_);
    // The module is not started with the program: its program takes the file.
    i.WriteString("Quilor2022Veltra", "StartZendra", "0");
    i.WriteString("Bapi", "Bapi_DIR_PROG", prog_);
    i.WriteString("Bapi", "Bapi_DIR", data_);
    KantoorMap = kantoor_;
    KantoorGegevens = TKantoorGegevens{};
    KantoorGegevens.KantoorNaam1 = "Adviesbureau Veltra";
    KantoorGegevens.PostStraat = "Postbus";
    KantoorGegevens.PostHuisnummer = "12";
    KantoorGegevens.PostPostcode = "1000 AA";
    KantoorGegevens.PostPlaats = "Amsterdam";
    KantoorGegevens.BeconNummer = "123456";
    KantoorGegevens.ContactBecon = "123456";
    KantoorGegevens.BsnOfFiUitstel = "111222333";
    KantoorGegevens.ContactVoorletters = "P.J.";
    KantoorGegevens.ContactTussenvoegsels = "de";
    KantoorGegevens.ContactAchternaam = "Vries";
    KantoorGegevens.ContactTelefoon = "020-5551234";
    SchrijfKantoorEnVoorkeuren();
    KantoorMap.clear();
    KantoorGegevens = TKantoorGegevens{};
    std::string inhoud;
    for (const TKadRecord& r : klanten) inhoud.append(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte);
    testsupport::SchrijfBestand(Klantbestand(), inhoud);
  }
  std::vector<std::string> Uitbak() const {
    std::vector<std::string> uit;
    for (const auto& e : fs::recursive_directory_iterator(data_ + "Verzenden"))
      if (e.is_regular_file()) uit.push_back(e.path().filename().string());
    return uit;
  }
  // The values of an element over the instances placed in the outbox, sorted.
  std::vector<std::string> Geplaatst(std::string_view element) const {
    std::vector<std::string> uit;
    for (const auto& e : fs::recursive_directory_iterator(data_ + "Verzenden"))
      if (e.path().extension() == ".xbrl")
        for (const std::string& w : Waarden(testsupport::LeesBestand(e.path().string()), element)) uit.push_back(w);
    std::sort(uit.begin(), uit.end());
    return uit;
  }
  TKadRecord Rij(int32_t rij) {
    TKadRecord r;
    EXPECT_TRUE(LeesKadVanDisk(r, rij + 1, false));
    return r;
  }
  std::string Companion(const std::string& opdracht) { return ZendraProgramma(prog_, opdracht); }
  std::string prog_, data_, kantoor_;
};

TEST_F(UitstelWandeling, TheSelectedClientsExtensionRequestGoesToTheOutboxAndStaysRecorded) {
  Kantoor({UitstelPersoon(0), UitstelVennootschap(1), UitstelPersoon(2)});
  ASSERT_NO_FATAL_FAILURE(Start({HelpVraag}));
  ASSERT_EQ(AantalKlantRecords, 3);

  // Rows 0 and 1 selected: a click and a click with Shift.
  KlikRij(0);
  {
    TDrawGrid* g = Lijst()->sgLijstOverzicht;
    const TRect r = g->CellRect(4, 1);
    Simulatie::Klik(*g, r.Left + 5, r.Top + 5, mbLeft, ssShift);
    Verwerk();
    EXPECT_EQ(g->Selection().Top, 0);
    EXPECT_EQ(g->Selection().Bottom, 1);
  }
  ModaalTest::Actie([](TCustomForm& f) { dynamic_cast<TfrmMultiSelect&>(f).btnUitstelAanvragen->Click(); });
  bool voorbeeld = false;
  std::string wachtlijst;
  ModaalTest::Actie([&](TCustomForm& f) {
    auto& d = dynamic_cast<TdlgMultiUitstelAanvraag&>(f);
    EXPECT_EQ(d.AantalGeselecteerd(), 2);
    ModaalTest::Actie([&](TCustomForm& v) {
      voorbeeld = true;
      v.SetModalResult(mrOk);
    });
    // Then the waiting list of the module that is not running.
    ModaalTest::Actie([&](TCustomForm& w) {
      wachtlijst = w.Caption();
      w.SetModalResult(mrOk);
    });
    d.sbMaakUitstelClick();
    if (f.ModalResult() == mrNone) f.SetModalResult(mrCancel);
  });
  Lijst()->btnSelPasAan->Click();
  Verwerk();
  EXPECT_TRUE(voorbeeld);
  EXPECT_EQ(wachtlijst, "Voor verzending gereedstaande aangiften");
  EXPECT_EQ(Uitbak().size(), 1u);
  // The two selected clients in the placed request, the third not.
  std::vector<std::string> nummers{GeldigNummer(0, false), GeldigNummer(1, true)};
  std::sort(nummers.begin(), nummers.end());
  EXPECT_EQ(Geplaatst("TaxpayerIdentificationNumber"), nummers);
  EXPECT_EQ(Geplaatst("TaxpayerSurname"), (std::vector<std::string>{"Bakkerij 1 BV", "Klant0"}));
  // The person's calendar year, the company's own book year.
  EXPECT_EQ(Geplaatst("FinancialYearStart"), (std::vector<std::string>{"2021-01-01", "2021-07-01"}));
  EXPECT_EQ(Rij(0).UitstelVerzoekWijze().Str(), "E");
  EXPECT_EQ(Rij(1).UitstelVerzoekWijze().Str(), "E");
  EXPECT_EQ(Rij(2).UitstelVerzoekWijze().Str(), "");
  Stop();

  EXPECT_EQ(Companion("verzend 2 15032022"), "verzend 1");
  ASSERT_NO_FATAL_FAILURE(Start({HelpVraag}));
  EXPECT_EQ(Rij(0).UitstelVerzoekWijze().Str(), "E");
  EXPECT_EQ(Rij(1).UitstelVerzoekWijze().Str(), "E");
  EXPECT_EQ(Rij(2).UitstelVerzoekWijze().Str(), "");
}

}  // namespace
}  // namespace wandeling
