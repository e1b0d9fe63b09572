// The conversion and import dialog offscreen on a temporary folder tree: the
// search finds last year's file past a folder loop and the conversion runs
// from the button; a Dravik return picked in the file-name box; the target
// change refused and accepted; the explanation text of the choices.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/core/HoofdvensterHaken.h"
#include "import/ImportVariabelen.h"
#include "import/dravik/DravPosten.h"
#include "mainwindow/DlgConv.h"
#include "platform/Application.h"
#include "platform/MessageDlg.h"
#include "store/OpslagHaken.h"
#include "store/va/BerekenVa.h"
#include "tests/import/dravik/DravTestBestand.h"
#include "tests/store/UitstelFixture.h"

using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;

namespace {

class TestDlgConv : public TdlgConv {
 public:
  using TdlgConv::TdlgConv;
  void Open(int32_t taak) { initialiseer(&taak); }
};

class DlgConvTest : public UitstelTest {
 protected:
  void SetUp() override {
    UitstelTest::SetUp();
    BerekenVaHaak = BerekenVa;
    OpslagHaken().ControleerVaIbInhoud = [](TWarningList&) {};
    OpslagHaken().ControleerVaVpb = [](TWarningList&) {};
    HoofdvensterHaken().ResultatenVenster = [](const platform::TStringList&, const std::string&) {};
    StopVerwerking = 0;
    DravAangifteNaam = "";
    QebAangifteNaam = "";
    OverschrijfLijst = nullptr;
    ZoekRecordLijst.Clear();
    dlg = platform::Create<TestDlgConv>(nullptr);
  }
  void TearDown() override {
    platform::Free(dlg);
    platform::Application().ProcessAlleBerichten();
    HerstelHoofdvensterHaken();
    DravAangifteNaam = "";
    JaarKeuze = "1";
    DravDitJaarMap.clear();
    DravVorigJaarMap.clear();
    UitstelDatumKeuze = 0;
    UitstelTest::TearDown();
  }
  std::string Laatste() const { return Getoond().empty() ? "" : Getoond().back().tekst; }
  TestDlgConv* dlg = nullptr;
};

}  // namespace

TEST_F(DlgConvTest, SearchFindsLastYearsFileAndTheConversionRuns) {
  Open(0);
  const std::string boom = testsupport::NieuweMap("boom");
  std::filesystem::create_directories(boom + "/a/b");
  std::filesystem::create_directory_symlink(boom, boom + "/a/lus");
  TKadRecord r;
  r.FiscaalNummer() = "222222220";
  r.Achternaam() = "Bakker";
  testsupport::SchrijfBestand(boom + "/a/b/UitSchat.20",
                              std::string(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte));
  dlg->Open(0);
  EXPECT_EQ(dlg->Caption(), "Converteren");
  dlg->dlbBron->SetDirectory(boom);
  dlg->btnZoekClick();
  ASSERT_EQ(dlg->lbxGevonden->Items().Count(), 1);
  EXPECT_EQ(dlg->lbxGevonden->Items()[0], boom + "/a/b/");
  EXPECT_EQ(dlg->Keuzes.VorigJaarMap, boom + "/a/b/");

  Antwoord(platform::mrYes);  // the date question
  Antwoord(platform::mrOk);
  dlg->btnConverteerClick();
  EXPECT_EQ(Getoond()[0].tekst, "U kiest als datum \"Uitstel tot\" 1 Mei 2023. Is dit OK?");
  EXPECT_EQ(Laatste(), "Klaar met conversie");
  EXPECT_EQ(dlg->lblTeller1[0]->Caption(), "Geconverteerd: 1");
  EXPECT_EQ(RecordInBestand(0).Achternaam(), "Bakker");
  EXPECT_EQ(Entries(std::string(IndexMap) + IndexBestandNaam), (std::vector<int32_t>{0}));
}

TEST_F(DlgConvTest, ADravikReturnPickedInTheNameBox) {
  Open(0);
  const std::string map = testsupport::NieuweMap("drav") + "/";
  TDravHoofdBestand b = VoorbeeldAangifte();
  b.Kop[3] = "0";
  b.Item(0, 10028) = "123456782";
  b.Item(0, 10021) = "Jansen";
  testsupport::SchrijfBestand(map + "Zeta.A22a", b.Bytes());
  b.Item(0, 10028) = "111222333";
  testsupport::SchrijfBestand(map + "alfa.a22a", b.Bytes());
  DravDitJaarMap = map;
  dlg->Open(1);
  EXPECT_EQ(dlg->Caption(), "Importeren");
  dlg->ergDRAVWelkJaar->SetItemIndex(1);
  dlg->WelkJaarClick(1);
  ASSERT_EQ(dlg->cmbDravBestanden->Items().Count(), 2);
  EXPECT_EQ(dlg->cmbDravBestanden->Items()[0], "alfa");
  EXPECT_EQ(dlg->cmbDravBestanden->Items()[1], "Zeta");
  dlg->cmbDravBestanden->SetItemIndex(1);
  dlg->cmbBestandenSelect(1);
  EXPECT_EQ(std::string(DravAangifteNaam), "Zeta");

  Antwoord(platform::mrYes);  // the date question
  dlg->btnImportDRAVClick();
  EXPECT_EQ(AantalGeimporteerd, 1);
  EXPECT_EQ(RecordInBestand(0).FiscaalNummer(), "123456782");
  EXPECT_EQ(dlg->lblTeller1[1]->Caption(), "Geïmporteerd: 1");
  EXPECT_EQ(dlg->lblTeller2[1]->Caption(), "Bestand: Zeta     ");
  // Typing in the box selects all returns again.
  dlg->cmbBestandenChange(1);
  EXPECT_EQ(std::string(DravAangifteNaam), "");
}

TEST_F(DlgConvTest, ExplanationOfTheChoices) {
  dlg->Open(2);
  struct Geval {
    int doel, deel;
    const char* regel;
  };
  for (const Geval& g : {Geval{0, 0, "Klantgegevens (alléén Naw) worden toegevoegd (Als een klant al "},
                         Geval{1, 0, "Klantgegevens (alléén Cijfers) worden overschreven (Als een klant "},
                         Geval{1, 1, "Klantgegevens (Naw + Cijfers) worden overschreven (Als een klant "}}) {
    dlg->ergDoel[2]->SetItemIndex(g.doel);
    dlg->ergVaDeel[2]->SetItemIndex(g.deel);
    dlg->Bereken();
    EXPECT_EQ(dlg->lblUitleg[2]->Caption().substr(0, std::string(g.regel).size()), g.regel);
    EXPECT_EQ(dlg->ergUitstelDeel[2]->Visible(), g.doel == 0);
    EXPECT_EQ(dlg->ergVaDeel[2]->Visible(), g.doel == 1);
  }
  EXPECT_EQ(QebDoel, "v");
  EXPECT_EQ(QebVaDeel, "p");
}

TEST_F(DlgConvTest, ATargetChangeRefusedAsksAgain) {
  Open(0);
  const std::string oud = UitstelMap;
  const std::string nieuw = testsupport::NieuweMap("nieuw");
  dlg->Open(0);
  dlg->dlbDoel->SetDirectory(nieuw);
  Antwoord(platform::mrNo);
  dlg->dlbDoelMouseUp();
  EXPECT_EQ(std::string(UitstelMap), oud);
  dlg->dlbDoel->SetDirectory(nieuw);
  Antwoord(platform::mrYes);
  dlg->dlbDoelMouseUp();
  EXPECT_EQ(std::string(UitstelMap), nieuw + "/");
  EXPECT_EQ(Getoond().size(), 2u);
  // Once accepted no further question.
  dlg->dlbDoel->SetDirectory(oud);
  dlg->dlbDoelMouseUp();
  EXPECT_EQ(Getoond().size(), 2u);
  EXPECT_EQ(std::string(UitstelMap), oud);
}
