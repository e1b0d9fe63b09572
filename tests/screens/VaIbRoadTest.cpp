// The road of one VA message, offscreen: the main window on a client file of
// the test and the substitute sending module's areas; the VA IB screen takes
// the client with lock, typed values reach the record, "Verzend/Print..."
// opens the send dialog, which places the instance and its waiting record in
// the outbox; the module's program takes and acknowledges it, the next start
// applies its status, and the screen shows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "controls/KolomGrid.h"
#include "controls/KorCheckList.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "filing/sending/StatusUpdates.h"
#include "filing/berichten/VerzendVelden.h"
#include "filing/sending/ZendraInstellingen.h"
#include "filing/xbrl/XbrlDefs_VAIB.h"
#include "filing/xbrl/XbrlDubbel.h"
#include "platform/Simulatie.h"
#include "platform/core/Printers.h"
#include "platform/core/TestPrinter.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/RapportStatus.h"
#include "printing/UitvoerKanaal.h"
#include "printing/WinRtf.h"
#include "screens/core/Controles.h"
#include "screens/DlgVaVerzend.h"
#include "screens/SubFrmGegIB.h"
#include "screens/core/VaIbRegels.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/va/BerekenVa.h"
#include "tests/filing/sending/ZendraProces.h"
#include "tests/filing/xbrl/VaBerichtTestSupport.h"
#include "tests/screens/KlantSchermFixture.h"

using namespace platform;

namespace {

namespace fs = std::filesystem;

class VaIbRoadTest : public testscherm::KlantSchermTest {
 protected:
  void SetUp() override {
    KlantSchermTest::SetUp();
    KlantSchermKlassen()[static_cast<size_t>(TKlantScherm::VaIb)] = [](TComponent* o) -> TKorSubForm* {
      return Create<TsubFrmGegIB>(o);
    };
    BerekenVaHaak = BerekenVa;
    const std::string root = testsupport::NieuweMap("zendra");
    data_ = root + "/data/";
    prog_ = root + "/prog/";
    fs::create_directories(data_);
    fs::create_directories(prog_);
    for (const char* naam : {"Zendra2002.dll", "ZendraVeltra.exe", "ZENDRA.INI"})
      fs::copy_file(std::string(ZENDRA_PROGRAMMA_MAP) + "/" + naam, prog_ + naam);
    kantoor_ = testsupport::NieuweMap("kantoor");
    // The send report goes to the test's printer.
    oudePrinter_ = ZetPrinter(&printer_);
    WinRtf.VerwijderDocumenten();

    TKadRecord r = Ingezetene("p");
    r.Postcode() = "1234AB";
    r.VaKlaar() = "j";
    std::string inhoud(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte);
    testsupport::SchrijfBestand(uitstel_ + "/UitSchat.21", inhoud);
  }
  void TearDown() override {
    if (h) Stop();
    KantoorMap.clear();
    KantoorGegevens = TKantoorGegevens{};
    WinRtf.VerwijderDocumenten();
    WinRtf.ZetNaarBestand(true);
    ZetPrinter(oudePrinter_);
    AfdrukinstellingenStandaard();
    RapportModuleStart();
    UitvoerModuleStart();
    KlantSchermTest::TearDown();
    WisZendraOpslag();
  }
  // The main window on the client file and the module's areas, the office
  // data on disk.
  void StartProgramma() {
    Start("[Bapi]\r\nBapi_DIR=" + data_ + "\r\nBapi_DIR_PROG=" + prog_ + "\r\n");
    EXPECT_EQ(Huidig(), TKlantScherm::Klantenlijst);
    KantoorMap = kantoor_;
    KantoorGegevens = TestKantoor();
    KantoorGegevens.ContactTelefoon = "0201234567";
    KantoorGegevens.ContactBecon = "100006";
    SchrijfKantoorEnVoorkeuren();
  }
  TsubFrmGegIB& Naar(int32_t pagina) {
    EXPECT_TRUE(h->NaarScherm(TKlantScherm::VaIb, pagina));
    Application().ProcessAlleBerichten();
    return dynamic_cast<TsubFrmGegIB&>(*h->HuidigeSubForm);
  }
  // The instances in the outbox.
  std::vector<std::string> Uitbak() const {
    std::vector<std::string> uit;
    for (const auto& e : fs::recursive_directory_iterator(data_))
      if (e.path().extension() == ".xbrl") uit.push_back(e.path().string());
    return uit;
  }
  static std::string Lees(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // On the screen to the outbox: a typed value, the send dialog with no
  // blocking warning, "Verzendbestand maken"; back to the list and closed.
  void Verstuur() {
    StartProgramma();
    TsubFrmGegIB& s = Naar(4);
    EXPECT_TRUE(KlantGelocked);
    TKolomGrid* g = s.Pagina(4).Grid("KgReisTabel");
    g->GaNaarCel(0, 0);
    g->SetFocus();
    Application().ProcessAlleBerichten();
    Simulatie::Typ("1500");
    Simulatie::Toets(VK_RETURN);
    Application().ProcessAlleBerichten();
    EXPECT_EQ(Kad.VaIbBedrag(1421), 1500);

    ASSERT_TRUE(h->NaarScherm(TKlantScherm::VaIb, 0));
    bool geopend = false;
    ModaalTest::Actie([&](TCustomForm& f) {
      auto& d = dynamic_cast<TdlgVaVerzend&>(f);
      geopend = true;
      EXPECT_EQ(d.VerzendSoort(), VerzendSoortVaIb);
      for (int i = 0; i < d.KorCheckList1->Count(); ++i)
        EXPECT_NE(d.KorCheckList1->Items(i)->ImageIndex, 9) << d.KorCheckList1->Items(i)->Tekst;
      EXPECT_TRUE(d.sbVaMaken->Enabled());
      if (d.sbVaMaken->Enabled()) d.sbVaMaken->Click();
      EXPECT_EQ(d.lblWatGebeurt->Caption(), "Bestand in Zendra gezet");
      f.SetModalResult(mrOk);
    });
    s.bbVerzendVaVtVol->Click();
    EXPECT_TRUE(geopend);
    EXPECT_EQ(Kad.VaIbBedrag(VaIbStatusItem), 2);
    EXPECT_EQ(s.LVaVtAntwVol->Caption(), "Wacht op ontvangstbevestiging");

    // The instance: it parses, is sound, and has no repeated tuples; the
    // builder's verifier found nothing in the same record.
    const std::vector<std::string> bestanden = Uitbak();
    EXPECT_EQ(bestanden.size(), 1u);
    const std::string instantie = bestanden.empty() ? std::string() : Lees(bestanden[0]);
    EXPECT_EQ(Bevindingen(instantie), std::vector<std::string>{});
    EXPECT_EQ(Waarden(instantie, "CommutingExpensesAccordingToTableTotalAmount"), std::vector<std::string>{"1500"});
    TXbrlDubbelCust dubbel;
    EXPECT_TRUE(dubbel.LoadEnCheck(instantie, VaIbElementen(), static_cast<int>(VaIbElementen().size())));
    EXPECT_EQ(dubbel.Meldingen.Count(), 0);
    const TVaBouw bouw = BouwVaIb(Kad, KantoorGegevens);
    EXPECT_TRUE(bouw.Ok);
    for (const auto& [ernst, tekst] : bouw.Meldingen) EXPECT_EQ(ernst, 0) << tekst;
    // Its waiting record.
    TStringList wachtend;
    TeVerzendenAangiftenTekst(wachtend);
    EXPECT_GE(wachtend.Count(), 3);

    h->NaarScherm(TKlantScherm::Klantenlijst);
    EXPECT_FALSE(KlantGelocked);
    EXPECT_EQ(OpSchijf(0).VaIbBedrag(1421), 1500);
    Stop();
  }

  // The module takes the waiting message; the next start applies that it is
  // on its way, and the screen waits for the acknowledgement.
  void Verzonden() {
    EXPECT_EQ(TZendraProces::Eenmalig(prog_, {"verzend", "2", "14022022"}), "verzend 1");
    StartProgramma();
    TsubFrmGegIB& s = Naar(0);
    EXPECT_EQ(Kad.VaIbBedrag(VaIbStatusItem), 2);
    EXPECT_EQ(Kad.VaVerzonden().Str(), "14022022");
    EXPECT_EQ(s.LVaVtAntwVol->Caption(), "Wacht op ontvangstbevestiging");
    Stop();
  }

  std::string data_, prog_, kantoor_;
  TTestPrinter printer_;
  TPrinter* oudePrinter_ = nullptr;
};

TEST_F(VaIbRoadTest, AcknowledgedWithStatusEightTheScreenShowsVerzonden) {
  Verstuur();
  if (HasFailure()) return;
  Verzonden();
  EXPECT_EQ(TZendraProces::Eenmalig(prog_, {"bevestig", "8", "15022022"}), "bevestig 1");

  // The next start applies the acknowledgement.
  StartProgramma();
  TsubFrmGegIB& s = Naar(0);
  EXPECT_EQ(Kad.VaIbBedrag(VaIbStatusItem), 1);
  EXPECT_EQ(Kad.VaVerzonden().Str(), "15022022");
  EXPECT_EQ(s.LVaVtAntwVol->Caption(), "Status: Verzonden");
  EXPECT_FALSE(s.bbDELverzenddatVol->Visible());
}

TEST_F(VaIbRoadTest, RefusedWithStatusNineTheMinusClearsItAfterYes) {
  Verstuur();
  if (HasFailure()) return;
  Verzonden();
  EXPECT_EQ(TZendraProces::Eenmalig(prog_, {"bevestig", "9", "15022022"}), "bevestig 1");

  StartProgramma();
  TsubFrmGegIB& s = Naar(0);
  EXPECT_EQ(Kad.VaIbBedrag(VaIbStatusItem), 3);
  EXPECT_EQ(s.LVaVtAntwVol->Caption(), "Verzending niet gelukt");
  ASSERT_TRUE(s.bbDELverzenddatVol->Visible());
  const int32_t teller = Kad.VaIbBedrag(VaBerichtTellerItem);
  const std::string id = Kad.VaTekst35(VaBerichtIdItem).Str();
  EXPECT_NE(id, "");
  MeldingTest::Antwoord(mrYes);
  s.bbDELverzenddatVol->Click();
  Application().ProcessAlleBerichten();
  EXPECT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(Kad.VaIbBedrag(VaIbStatusItem), 0);
  EXPECT_EQ(s.LVaVtAntwVol->Caption(), "");
  // The message id and counter stay, as in the module.
  EXPECT_EQ(Kad.VaIbBedrag(VaBerichtTellerItem), teller);
  EXPECT_EQ(Kad.VaTekst35(VaBerichtIdItem).Str(), id);
  h->NaarScherm(TKlantScherm::Klantenlijst);
  EXPECT_EQ(OpSchijf(0).VaIbBedrag(VaIbStatusItem), 0);
}

}  // namespace
