// The send road walked for a corporate-tax VA: the substitute module set up
// as the README tells, the figures typed on the "VA VPB" screen, the message
// sent to the module's outbox from the screen's send dialog, the module's
// companion program taking and acknowledging it, and the status on the
// screen and in the list at the next start.
#include <filesystem>
#include <fstream>

#include "controls/CalcLabel.h"
#include "controls/KolomGrid.h"
#include "filing/sending/ZendraFormDLL.h"
#include "framework/ResultatenVenster.h"
#include "framework/VarList.h"
#include "framework/core/Instellingen.h"
#include "mainwindow/core/KlantLijstTeksten.h"
#include "platform/Controls.h"
#include "platform/core/IniFile.h"
#include "platform/core/Printers.h"
#include "screens/DlgVaVerzend.h"
#include "screens/FrmGegVPB.h"
#include "screens/FrmToeslagen.h"
#include "screens/SubFrmGegIB.h"
#include "screens/core/ToeslagIndeling.h"
#include "screens/UzgbScherm.h"
#include "platform/core/DatumTijd.h"
#include "store/clientfile/UzgbVelden.h"
#include "store/clientfile/KantoorGegevens.h"
#include "tests/filing/xbrl/VaBerichtTestSupport.h"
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
    KlokTest::Herstel();
    ZendraDLL().Sluiten();
    KantoorMap.clear();
    KantoorGegevens = TKantoorGegevens{};
  }
  // The office as it stands before the walk: its settings naming the client
  // file, the office folder and the module, its office data and one client.
  void Kantoor(const TKadRecord& klant) {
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
    testsupport::SchrijfBestand(Klantbestand(),
                                std::string(reinterpret_cast<const char*>(klant.Data()), KadRecordGrootte));
  }
  static TKadRecord Bedrijf() {
    TKadRecord r;
    r.KlantSoort() = "v";
    r.FiscaalNummer() = "800000006";
    r.Bedrijfsnaam() = "Alfa BV";
    r.UitstelRegeling() = "e";
    r.BoekjaarBegin() = "01012021";
    r.BoekjaarEinde() = "31122021";
    r.VaBoekjaarBegin() = "01012022";
    r.VaBoekjaarEinde() = "31122022";
    return r;
  }
  // A private person without allowances so far.
  static TKadRecord Persoon() {
    TKadRecord r;
    r.KlantSoort() = "p";
    r.FiscaalNummer() = "111222333";
    r.Voornaam() = "J.A.";
    r.Tussenvoegsel() = "van";
    r.Achternaam() = "Dijk";
    r.GeboorteDatum() = "15031975";
    r.WelkeTelefoon() = "T";
    r.Telefoon1Nummer() = "010-7654321";
    for (int32_t k = 1; k <= 4; ++k) r.ToeslagKeuze(k) = "n";
    return r;
  }
  // Types the text into the grid's first cell and leaves it with Enter.
  void Typ(TKolomGrid* g, const char* tekst) {
    g->SetFocus();
    g->GaNaarCel(0, 0);
    Verwerk();
    Simulatie::Typ(tekst);
    Simulatie::Toets(VK_RETURN);
    Verwerk();
  }
  void Kies(TKorRadioGroup* groep, int item) {
    Simulatie::Klik(*groep->Buttons(item), 5, 6);
    Verwerk();
  }
  TsubFrmToeslagen* Toeslag() const { return dynamic_cast<TsubFrmToeslagen*>(h->HuidigeSubForm); }
  TsubFrmGegVPB* Vpb() const { return dynamic_cast<TsubFrmGegVPB*>(h->HuidigeSubForm); }
  // The first client opened with "Openen", on to the screen by the menu and to its page.
  void OpenEerste(int32_t pagina, TKlantScherm scherm = TKlantScherm::VaVpb) {
    KlikRij(0);
    Lijst()->btnOpenen->Click();
    Verwerk();
    ASSERT_NE(h->HuidigScherm(), TKlantScherm::Klantenlijst);
    KiesMenu("Onderwerpen", scherm == TKlantScherm::Toeslagen ? "Toeslagen (klantscherm)" : "VA (klantscherm)");
    ASSERT_EQ(h->HuidigScherm(), scherm);
    ASSERT_TRUE(h->NaarScherm(scherm, pagina));
    Verwerk();
  }
  std::string Companion(const std::string& opdracht) { return ZendraProgramma(prog_, opdracht); }
  std::vector<std::string> Uitbak() const {
    std::vector<std::string> uit;
    for (const auto& e : fs::recursive_directory_iterator(data_))
      if (e.path().extension() == ".xbrl") uit.push_back(e.path().filename().string());
    return uit;
  }
  // The values of an element over every instance placed in the outbox.
  std::vector<std::string> Geplaatst(std::string_view element) const {
    std::vector<std::string> uit;
    for (const auto& e : fs::recursive_directory_iterator(data_))
      if (e.path().extension() == ".xbrl")
        for (const std::string& w : Waarden(testsupport::LeesBestand(e.path().string()), element)) uit.push_back(w);
    return uit;
  }
  // The list's text of the column for row 0.
  std::string LijstTekst(int32_t kolom) {
    TKadRecord r;
    EXPECT_TRUE(LeesKadVanDisk(r, 1, false));
    return KlantLijstCelTekst(kolom, 0, 1, r);
  }


  std::string prog_, data_, kantoor_;
};

TEST_F(VerzendWandeling, ACorporateTaxVaTypedSentTakenAndAcknowledgedShowsItsStatusAtTheNextStart) {
  Kantoor(Bedrijf());
  ASSERT_NO_FATAL_FAILURE(Start({HelpVraag}));
  ASSERT_EQ(AantalKlantRecords, 1);

  // The taxable profit typed; the screen computes the rest.
  ASSERT_NO_FATAL_FAILURE(OpenEerste(TsubFrmGegVPB::PaginaSchatting));
  Typ(Vpb()->kgVol_BelWinst, "100000");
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
  // The typed profit in the placed instance.
  EXPECT_EQ(Geplaatst("TaxableProfit"), std::vector<std::string>{"100000"});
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

// The care allowance asked for a person: the income, no partner, the request
// and its date typed on the "Toeslagen" screen, sent from its button; the
// request and the applicant's income in the outbox, the status "Aangevraagd"
// in the client file and on the screen at the next start.
TEST_F(VerzendWandeling, ACareAllowanceRequestTypedAndSentKeepsItsStatusInTheClientFile) {
  Kantoor(Persoon());
  ASSERT_NO_FATAL_FAILURE(Start({HelpVraag}));
  ASSERT_NO_FATAL_FAILURE(OpenEerste(static_cast<int32_t>(TToeslagPagina::Algemeen), TKlantScherm::Toeslagen));
  Typ(Toeslag()->KgToeslagInkomen, "18000");
  EXPECT_EQ(Kad.ToeslagBedrag(9001), 18000);
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Toeslagen, static_cast<int32_t>(TToeslagPagina::Toeslagpartner)));
  Verwerk();
  Kies(Toeslag()->ErgPartnerNieuw, 2);
  EXPECT_EQ(Kad.ToeslagKeuze(10).Str(), "5");
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Toeslagen, static_cast<int32_t>(TToeslagPagina::Zorgtoeslag)));
  Verwerk();
  Kies(Toeslag()->ErgZorgVraagaan, 0);
  Typ(Toeslag()->kgZorgIngangsdatum, "01022022");
  EXPECT_EQ(Kad.ToeslagKeuze(5).Str(), "v");
  EXPECT_EQ(Kad.ToeslagDatum(1).Str(), "01022022");
  EXPECT_GT(Kad.ToeslagBedrag(9020), 0);

  bool geopend = false;
  ModaalTest::Actie([&](TCustomForm& f) {
    auto& d = dynamic_cast<TdlgVaVerzend&>(f);
    geopend = true;
    EXPECT_EQ(d.VerzendSoort(), VerzendSoortToeslag);
    for (int i = 0; i < d.KorCheckList1->Count(); ++i)
      EXPECT_NE(d.KorCheckList1->Items(i)->ImageIndex, 9) << d.KorCheckList1->Items(i)->Tekst;
    ASSERT_TRUE(d.sbVaMaken->Enabled());
    d.cbxStartZendra->SetChecked(false);
    d.sbVaMaken->Click();
    EXPECT_EQ(d.lblWatGebeurt->Caption(), "Bestand(en) in Zendra gezet");
    f.SetModalResult(mrOk);
  });
  Toeslag()->bbVerzendZorg->Click();
  Verwerk();
  ASSERT_TRUE(geopend);
  EXPECT_EQ(Uitbak().size(), 2u);
  // The typed date in the request, the typed income in the income message.
  EXPECT_EQ(Geplaatst("ExpressionWillDate"), std::vector<std::string>{"2022-02-01"});
  EXPECT_EQ(Geplaatst("IncomeAmount"), std::vector<std::string>{"18000"});
  EXPECT_EQ(Kad.ToeslagKeuze(1).Str(), "a");
  EXPECT_EQ(Toeslag()->ErgZorgStatus->ItemIndex(), 1);
  Stop();

  EXPECT_EQ(Companion("verzend 2 15022022"), "verzend 2");
  ASSERT_NO_FATAL_FAILURE(Start({HelpVraag}));
  ASSERT_NO_FATAL_FAILURE(OpenEerste(static_cast<int32_t>(TToeslagPagina::Algemeen), TKlantScherm::Toeslagen));
  EXPECT_EQ(Kad.ToeslagKeuze(1).Str(), "a");
  EXPECT_EQ(Toeslag()->ErgStatusZorg->ItemIndex(), 1);
  EXPECT_EQ(Kad.ToeslagBedrag(9001), 18000);
}

// The income-tax VA of an existing client: a travel cost typed on its page,
// sent from the "VA IB" screen, taken and acknowledged by the module's
// program, "Status: Verzonden" on the screen and the date in the list at the
// next start.
TEST_F(VerzendWandeling, AnIncomeTaxVaTypedSentTakenAndAcknowledgedShowsItsStatusAtTheNextStart) {
  TKadRecord klant = Ingezetene("p");
  klant.Postcode() = "1234AB";
  klant.VaKlaar() = "j";
  Kantoor(klant);
  ASSERT_NO_FATAL_FAILURE(Start({HelpVraag}));
  ASSERT_NO_FATAL_FAILURE(OpenEerste(4, TKlantScherm::VaIb));
  auto* s = dynamic_cast<TsubFrmGegIB*>(h->HuidigeSubForm);
  ASSERT_NE(s, nullptr);
  const long double box1 = Kad.VaIbBedrag(1126);
  Typ(s->Pagina(4).Grid("KgReisTabel"), "1500");
  EXPECT_EQ(Kad.VaIbBedrag(1421), 1500);
  // The deduction is computed and lowers the income from work and home.
  EXPECT_EQ(Kad.VaIbBedrag(1080), 1500);
  EXPECT_EQ(box1 - Kad.VaIbBedrag(1126), 1500);

  ASSERT_TRUE(h->NaarScherm(TKlantScherm::VaIb, 0));
  Verwerk();
  bool geopend = false;
  ModaalTest::Actie([&](TCustomForm& f) {
    auto& d = dynamic_cast<TdlgVaVerzend&>(f);
    geopend = true;
    EXPECT_EQ(d.VerzendSoort(), VerzendSoortVaIb);
    for (int i = 0; i < d.KorCheckList1->Count(); ++i)
      EXPECT_NE(d.KorCheckList1->Items(i)->ImageIndex, 9) << d.KorCheckList1->Items(i)->Tekst;
    ASSERT_TRUE(d.sbVaMaken->Enabled());
    d.cbxStartZendra->SetChecked(false);
    d.sbVaMaken->Click();
    EXPECT_EQ(d.lblWatGebeurt->Caption(), "Bestand in Zendra gezet");
    f.SetModalResult(mrOk);
  });
  s->bbVerzendVaVtVol->Click();
  Verwerk();
  ASSERT_TRUE(geopend);
  EXPECT_EQ(Uitbak().size(), 1u);
  EXPECT_EQ(Geplaatst("CommutingExpensesAccordingToTableTotalAmount"), std::vector<std::string>{"1500"});
  EXPECT_EQ(s->LVaVtAntwVol->Caption(), "Wacht op ontvangstbevestiging");
  Stop();

  EXPECT_EQ(Companion("verzend 2 15022022"), "verzend 1");
  EXPECT_EQ(Companion("bevestig 8 16022022"), "bevestig 1");
  ASSERT_NO_FATAL_FAILURE(Start({HelpVraag}));
  EXPECT_EQ(LijstTekst(20), "16-02-2022");
  ASSERT_NO_FATAL_FAILURE(OpenEerste(0, TKlantScherm::VaIb));
  s = dynamic_cast<TsubFrmGegIB*>(h->HuidigeSubForm);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Kad.VaIbBedrag(1152), 1);
  EXPECT_EQ(Kad.VaIbBedrag(1421), 1500);
  EXPECT_EQ(s->LVaVtAntwVol->Caption(), "Status: Verzonden");
}

// The send dialog of the "VA IB" screen opened three times; each time its
// print preview and the office data opened from it and closed, then the
// dialog closed. Each opening shows the dialog again; no message comes.
TEST_F(VerzendWandeling, TheSendDialogOpensAgainAfterItsPreviewAndOfficeDataWereOpenedFromIt) {
  TKadRecord klant = Ingezetene("p");
  klant.Postcode() = "1234AB";
  klant.VaKlaar() = "j";
  Kantoor(klant);
  ASSERT_NO_FATAL_FAILURE(Start({HelpVraag}));
  ASSERT_NO_FATAL_FAILURE(OpenEerste(0, TKlantScherm::VaIb));
  auto* s = dynamic_cast<TsubFrmGegIB*>(h->HuidigeSubForm);
  ASSERT_NE(s, nullptr);
  for (int keer = 1; keer <= 3; ++keer) {
    std::vector<std::string> geopend;
    ModaalTest::Actie([&](TCustomForm& f) {
      auto& d = dynamic_cast<TdlgVaVerzend&>(f);
      geopend.push_back(d.ClassName());
      ModaalTest::Actie([&](TCustomForm& v) {
        geopend.push_back(v.ClassName());
        v.Close();
      });
      Simulatie::Klik(*d.bbPrint, 5, 5);
      Verwerk();
      // Between the preview and the dialog the window manager may activate
      // the main window: the dialog stays open.
      h->BringToFrontEnActiveer();
      Verwerk();
      EXPECT_TRUE(d.Visible()) << keer;
      ModaalTest::Actie([&](TCustomForm& k) {
        geopend.push_back(k.ClassName());
        k.Close();
      });
      Simulatie::Klik(*d.bbUitInstHuidiGebr, 5, 5);
      Verwerk();
      d.Close();
    });
    s->bbVerzendVaVtVol->Click();
    Verwerk();
    EXPECT_EQ(geopend, (std::vector<std::string>{"TdlgVaVerzend", "TfrmVASchermAfVOL", "TdlgKantoor"})) << keer;
    // Released, and the screen bound to its page again.
    EXPECT_EQ(h->FindComponent("dlgVaVerzend"), nullptr) << keer;
    EXPECT_TRUE(VarList->BindtIn(*s)) << keer;
    EXPECT_TRUE(MeldingTest::Getoond().empty()) << keer;
    EXPECT_EQ(ModaalTest::OpenActies(), 0) << keer;
  }
}

// The waiting list that a send from the "VA IB" screen shows while the
// module's library is not loaded: over the send dialog, which stays shown,
// the active window, painted, with its OK button in sight; the screen below
// paints nothing meanwhile.
TEST_F(VerzendWandeling, TheWaitingListOfASendIsPaintedWithItsOkButtonInSight) {
  TKadRecord klant = Ingezetene("p");
  klant.Postcode() = "1234AB";
  klant.VaKlaar() = "j";
  Kantoor(klant);
  ASSERT_NO_FATAL_FAILURE(Start({HelpVraag}));
  ASSERT_NO_FATAL_FAILURE(OpenEerste(0, TKlantScherm::VaIb));
  auto* s = dynamic_cast<TsubFrmGegIB*>(h->HuidigeSubForm);
  ASSERT_NE(s, nullptr);
  ZendraDLL().Sluiten();
  std::string getoond;
  std::unique_ptr<TVerfTeller> verf;
  ModaalTest::Actie([&](TCustomForm& f) {
    auto& d = dynamic_cast<TdlgVaVerzend&>(f);
    ASSERT_TRUE(d.sbVaMaken->Enabled());
    ASSERT_TRUE(d.cbxStartZendra->Checked());
    ModaalTest::Actie([&](TCustomForm& w) {
      auto& r = dynamic_cast<TfrmResults&>(w);
      getoond = r.Caption();
      TVerfTeller rust;
      Rust();
      EXPECT_TRUE(d.Visible());
      EXPECT_EQ(Screen().ActiveForm(), &r);
      EXPECT_GT(verf->Van(r), 0);
      EXPECT_EQ(rust.Van(*h), 0);
      // The button bar below the list, the OK button on it within the window.
      EXPECT_TRUE(r.bbOk->Visible());
      EXPECT_LE(r.mResults->Top() + r.mResults->Height(), r.pOnder->Top());
      EXPECT_LE(r.pOnder->Top() + r.pOnder->Height(), r.ClientHeight());
      EXPECT_LE(r.bbOk->Left() + r.bbOk->Width(), r.ClientWidth());
      r.bbOk->Click();
    });
    verf = std::make_unique<TVerfTeller>();
    d.sbVaMaken->Click();
    Verwerk();
    f.SetModalResult(mrOk);
  });
  s->bbVerzendVaVtVol->Click();
  Verwerk();
  EXPECT_EQ(getoond, "Voor verzending gereedstaande aangiften");
}

// The van declaration of an employee: the "U.Z.G.B." screen opened from the
// menu, the user, the statement, the van, its date, the employer and the
// signer typed, "Verzendbestand maken"; the message in the module's outbox,
// the record waiting on it, and the module's program taking it.
TEST_F(VerzendWandeling, AVanDeclarationTypedOnItsScreenGoesToTheOutbox) {
  KlokTest::Zet(EncodeDate(2022, 6, 15) + EncodeTime(10, 0, 0, 0));
  TKadRecord klant = Persoon();
  klant.FiscaalNummer() = "123456782";
  Kantoor(klant);
  ASSERT_NO_FATAL_FAILURE(Start({HelpVraag}));
  KlikRij(0);
  Lijst()->btnOpenen->Click();
  Verwerk();
  KiesMenu("Onderwerpen", "Uitsluitend zakelijk gebruik bestelauto");
  ASSERT_EQ(h->HuidigScherm(), TKlantScherm::Uzgb);
  auto* s = dynamic_cast<TsubFrmUZGB*>(h->HuidigeSubForm);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->clAchternaam->Caption(), "J.A. van Dijk");
  EXPECT_FALSE(s->sbVerzenden->Enabled());

  auto typ = [&](TKolomGrid* g, int kolom, const char* tekst) {
    g->SetFocus();
    g->GaNaarCel(kolom, 0);
    Verwerk();
    Simulatie::Typ(tekst);
    Simulatie::Toets(VK_RETURN);
    Verwerk();
  };
  Kies(s->ErgGebruiker, 0);
  Kies(s->ErgIndienen, 0);
  typ(s->KgKenteken, 0, "vz123b");
  typ(s->KgLandKenteken, 0, "NL");
  typ(s->KgIngangsdatum, 0, "01072022");
  typ(s->KgNaamIhp, 0, "Transport BV");
  typ(s->kgBsnInhoudingsplichtige, 0, "111222333");
  typ(s->kgBsnInhoudingsplichtige, 2, "1");
  typ(s->KgTelihp, 0, "010-1234567");
  typ(s->KgVoorletter, 0, "P.");
  typ(s->KgNaam, 0, "Pietersen");
  typ(s->KgFunctie, 0, "directeur");
  EXPECT_EQ(Kad.VaKeuze(5048).Str(), "1");
  EXPECT_EQ(Kad.VaKeuze(5049).Str(), "1");
  EXPECT_EQ(Kad.VaTekst35(3096).Str(), "VZ-123-B");
  EXPECT_EQ(Kad.VaTekst35(3094).Str(), "01072022");
  EXPECT_EQ(Kad.VaTekst35(3105).Str(), "01");
  EXPECT_EQ(s->lblVerzending->Caption(), "") << s->lblKenteken->Caption() << s->lblDatum->Caption();
  ASSERT_TRUE(s->sbVerzenden->Enabled());

  // The module is not shown now: its program takes the message below.
  if (s->cbxStartZendra->Checked()) Simulatie::Klik(*s->cbxStartZendra, 5, 5);
  Verwerk();
  EXPECT_FALSE(s->cbxStartZendra->Checked());
  Simulatie::Klik(*s->sbVerzenden, 5, 5);
  Verwerk();
  EXPECT_TRUE(MeldingTest::Getoond().empty());
  EXPECT_EQ(s->lblZendrakeuze->Caption(), "Bestand(en) in Zendra gezet");
  EXPECT_EQ(Uitbak(), std::vector<std::string>{"111222333L01Z220001.xbrl"});
  // What was typed, in the placed instance.
  EXPECT_EQ(Geplaatst("StatementDeliveryVanLicensePlate"), std::vector<std::string>{"VZ-123-B"});
  EXPECT_EQ(Geplaatst("StatementDeliveryVanRegistrationCountry"), std::vector<std::string>{"NL"});
  EXPECT_EQ(Geplaatst("StatementCommencingDate"), std::vector<std::string>{"2022-07-01"});
  EXPECT_EQ(Geplaatst("SignatorySurname"), std::vector<std::string>{"Pietersen"});
  EXPECT_EQ(Geplaatst("SignatoryFunction"), std::vector<std::string>{"directeur"});
  EXPECT_EQ(UzgbStatus(TKadConstView(Kad)), 2);
  // Back to the list: the record on disk holds the declaration and its send.
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Klantenlijst));
  Verwerk();
  TKadRecord r;
  ASSERT_TRUE(LeesKadVanDisk(r, 1, false));
  EXPECT_EQ(UzgbRunnummer(TKadConstView(r)), 1);
  EXPECT_EQ(UzgbStatus(TKadConstView(r)), 2);
  EXPECT_EQ(r.VaTekst35(3099).Str(), "Pietersen");
  EXPECT_EQ(r.VaTekst35(3096).Str(), "VZ-123-B");
  Stop();
  EXPECT_EQ(Companion("verzend 2 16062022"), "verzend 1");
}

}  // namespace
}  // namespace wandeling
