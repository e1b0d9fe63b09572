#include "screens/VaIbPagina.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/CalcLabel.h"
#include "controls/KolomGrid.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorRadioGroup.h"
#include "framework/VarList.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/MessageDlg.h"
#include "platform/Simulatie.h"
#include "store/record/KadRecord.h"

using namespace platform;

namespace {

// One page built on a form of its own, its bindings registered and shown.
struct PaginaScherm {
  TForm* form = Create<TForm>(nullptr);
  std::unique_ptr<TVaIbPagina> pagina;
  explicit PaginaScherm(int nr) {
    VarList->Reset();
    form->SetBounds(0, 0, 1000, 900);
    pagina = std::make_unique<TVaIbPagina>(form, nr);
    pagina->Koppel();
    ZetAllesOpScherm();
    form->Show();
    Verwerk();
  }
  ~PaginaScherm() {
    VarList->Reset();
    pagina.reset();
    form->Free();
  }
  static void Verwerk() { Application().ProcessAlleBerichten(); }
  // Types into a grid cell and leaves it with Tab.
  void Typ(const std::string& grid, int kol, int rij, const char* tekst) {
    TKolomGrid* g = pagina->Grid(grid);
    g->GaNaarCel(kol, rij);
    g->SetFocus();
    Verwerk();
    Simulatie::Typ(tekst);
    Verwerk();
    Simulatie::Toets(VK_RETURN);
    Verwerk();
  }
  std::string Cel(const std::string& grid, int kol, int rij) {
    TKolomGrid* g = pagina->Grid(grid);
    return g->Cells(kol, rij + g->FixedRows());
  }
};

std::string Trim(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

class VaIbPaginaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Kad = TKadRecord();
    MeldingTest::Wis();
  }
  void TearDown() override {
    Kad = TKadRecord();
    MeldingTest::Wis();
  }
};

// Every page builds one control per bound control and binds all its rows.
TEST_F(VaIbPaginaTest, EveryPageBuildsAndBindsItsControls) {
  for (int p = 0; p < VaIbPaginas; ++p) {
    SCOPED_TRACE(p);
    PaginaScherm s(p);
    int bindingen = 0;
    for (const TVaIbBinding* b : VaIbBindingenVanPagina(p)) {
      ++bindingen;
      ASSERT_NE(s.pagina->Control(b->Control), nullptr) << b->Control;
      EXPECT_TRUE(!b->IsGridCel() || s.pagina->Grid(b->Control) != nullptr) << b->Control;
      if (b->Soort == TVaIbSoort::Keuze) {
        TKorRadioGroup* g = s.pagina->Radio(b->Control);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->ButtonCount(), static_cast<int>(b->Items.size()));
      }
      EXPECT_TRUE(b->Knop == TVaIbKnop::Geen || s.pagina->IsGelijkKnop(b->Control) != nullptr) << b->Control;
    }
    EXPECT_EQ(VarList->Gebruikt(), bindingen + 1);
  }
}

// The cases of the screen's own: limits of three cells, the zeros of KgAb2.
TEST_F(VaIbPaginaTest, LimitsAreTheGridsOwn) {
  struct Geval {
    int pagina;
    const char* grid;
    int kol, rij;
    const char* tekst;
    bool geldig;
  };
  const Geval gevallen[] = {
      {4, "KgReisTabel", 0, 0, "-1", false},      {4, "KgReisTabel", 0, 0, "99999999", true},
      {4, "KgReisTabel", 0, 0, "100000000", false}, {3, "kgVol_WinstVoorAftrek", 0, 0, "-5", true},
      {3, "kgVol_WinstVoorAftrek", 0, 0, "-99999999", true}, {3, "kgVol_WinstVoorAftrek", 0, 0, "-100000000", false},
      {10, "KgVolRevisie", 0, 0, "88888888", true}, {10, "KgVolRevisie", 0, 0, "88888889", false},
      {2, "KgBox1Loonhefartiest", 0, 0, "999999999", true}, {2, "kgBox1InkVa1", 0, 0, "-99999999", true},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.grid) + " " + g.tekst);
    PaginaScherm s(g.pagina);
    EXPECT_EQ(s.pagina->Grid(g.grid)->ValideerCel(g.tekst, g.kol) == 0, g.geldig);
  }
}

TEST_F(VaIbPaginaTest, TypedValuesReachTheRecordAndReadOnlyColumnsShowZero) {
  {
    PaginaScherm s(4);
    EXPECT_EQ(Trim(s.Cel("KgAb2", 1, 0)), "0");
    EXPECT_EQ(Trim(s.Cel("KgAb2", 1, 1)), "0");
    EXPECT_EQ(Trim(s.Cel("KgAb2", 0, 0)), "");
    EXPECT_TRUE(s.pagina->Grid("KgAb2")->Kolom(1).Readonly());
    s.Typ("KgReisTabel", 0, 0, "1234");
    EXPECT_EQ(Kad.VaIbBedrag(1421), 1234);
    s.Typ("KgAb2", 0, 1, "77");
    EXPECT_EQ(Kad.VaIbBedrag(1028), 77);
    EXPECT_TRUE(MeldingTest::Getoond().empty());
  }
  {
    Kad.VaIbBedrag(1191) = -5;
    PaginaScherm s(3);
    EXPECT_EQ(Trim(s.Cel("kgVol_WinstVoorAftrek", 0, 0)), "-5");
  }
  {
    PaginaScherm s(1);
    s.Typ("kgVol_Woonland", 0, 0, "BEL");
    EXPECT_EQ(Kad.VaTekst50(2001).Str(), "BEL");
    EXPECT_EQ(s.pagina->Grid("kgVol_Woonland")->LandenSoort, 1);
    EXPECT_EQ(s.pagina->Grid("kgVol_PartnerSofi")->LandenSoort, 0);
    // A radio group stores the letter of its item.
    TKorRadioGroup* g = s.pagina->Radio("ergVol_HuwSamAnders");
    Simulatie::Klik(*g->Buttons(2), 5, 6);
    PaginaScherm::Verwerk();
    EXPECT_EQ(Kad.VaKeuze(5021).Str(), "3");
    EXPECT_EQ(s.pagina->ItemTitel("ergVol_HuwSamAnders", 2)->Caption(), "3.Samenwonend");
  }
  {
    PaginaScherm s(0);
    Simulatie::Klik(*s.pagina->Radio("ergWelkeTelefoon")->Buttons(3), 5, 6);
    PaginaScherm::Verwerk();
    EXPECT_EQ(Kad.WelkeTelefoon().Str(), "g");
  }
}

// A computed cell in an input column refuses a value of its own.
TEST_F(VaIbPaginaTest, AComputedCellOfAnInputColumnTakesNoValue) {
  PaginaScherm s(13);
  MeldingTest::Antwoord(mrOk);
  s.Typ("KgWereldInkomen2", 1, 0, "500");
  EXPECT_EQ(Kad.Wereldinkomen(0, 42, 116), 0);
  EXPECT_EQ(MeldingTest::Getoond().size(), 1u);
  MeldingTest::Wis();
  s.Typ("KgWereldInkomen2", 1, 2, "500");
  EXPECT_EQ(Kad.Wereldinkomen(0, 42, 118), 500);
}

TEST_F(VaIbPaginaTest, ComputedLabelsShowTheirFieldAndTheButtonsReportTheirRow) {
  Kad.VaIbBedrag(1003) = 40000;
  PaginaScherm s(2);
  EXPECT_NE(s.pagina->Label("clVolBox1_HuidigLoonBinnen")->Caption().find("40.000"), std::string::npos)
      << s.pagina->Label("clVolBox1_HuidigLoonBinnen")->Caption();
  std::string gemeld;
  s.pagina->OnGelijkKnop = [&](const TVaIbBinding& b, TKorBitBtn&) { gemeld = b.Control; };
  s.pagina->IsGelijkKnop("clOntvangenPU")->Click();
  EXPECT_EQ(gemeld, "clOntvangenPU");
  EXPECT_EQ(s.pagina->Knop("bbOntvangenPU"), s.pagina->IsGelijkKnop("clOntvangenPU"));
  EXPECT_EQ(s.pagina->Groep("KgontvangenAlimentatie").size(), 2u);  // the grid and its caption
}

}  // namespace

// Each row caption of a grid stands beside its row as the grid draws it.
TEST_F(VaIbPaginaTest, RowCaptionsStandInStepWithTheirGridRows) {
  for (int p = 0; p < VaIbPaginas; ++p) {
    PaginaScherm s(p);
    for (TKolomGrid* g : s.pagina->Grids()) {
      const int lijn = g->GridLineWidth();
      int top = g->Top() + lijn;
      for (int r = 0; r < g->FixedRows(); ++r) top += g->RowHeights(r) + lijn;
      for (int r = 0; r + g->FixedRows() < g->RowCount(); ++r) {
        TNewLabel* l = s.pagina->RijTitel(g->Name(), r);
        ASSERT_NE(l, nullptr) << p << " " << g->Name() << " " << r;
        const int hoogte = g->RowHeights(r + g->FixedRows());
        const int midden = l->Top() + l->Height() / 2;
        EXPECT_GE(midden, top) << p << " " << g->Name() << " " << r;
        EXPECT_LE(midden, top + hoogte) << p << " " << g->Name() << " " << r;
        top += hoogte + lijn;
      }
    }
  }
}

// A row hidden leaves no room: the rows under it move up into its place and
// back down when it shows again, also at a scaled font size.
TEST_F(VaIbPaginaTest, HiddenRowsLeaveNoGap) {
  PaginaScherm s(2);
  TControl* verborgen = s.pagina->Control("ergVolTegelijkVroegerLoon");
  TControl* volgende = s.pagina->Control("clVolBox1_afkooplijfrente");
  TControl* laatste = s.pagina->Control("clVolBox1_VroegerLoonBuiten");
  ASSERT_TRUE(verborgen && volgende && laatste);
  s.pagina->Schik(9);
  const int plaats = s.pagina->Titel("ergVolTegelijkVroegerLoon")->Top();
  const int volgendeTop = volgende->Top(), laatsteTop = laatste->Top();
  TKorBitBtn* knop = s.pagina->IsGelijkKnop("clVolBox1_afkooplijfrente");
  ASSERT_NE(knop, nullptr);
  const int knopAfstand = knop->Top() - volgende->Top();
  for (TControl* c : s.pagina->Groep("ergVolTegelijkVroegerLoon")) c->SetVisible(false);
  s.pagina->Schik(9);
  EXPECT_LE(s.pagina->Titel("clVolBox1_afkooplijfrente")->Top(), plaats + 2);
  EXPECT_EQ(laatsteTop - laatste->Top(), volgendeTop - volgende->Top());
  EXPECT_GT(volgendeTop - volgende->Top(), 16);
  // Its caption and button move with it.
  EXPECT_EQ(knop->Top() - volgende->Top(), knopAfstand);
  for (TControl* c : s.pagina->Groep("ergVolTegelijkVroegerLoon")) c->SetVisible(true);
  s.pagina->Schik(9);
  EXPECT_EQ(volgende->Top(), volgendeTop);
  EXPECT_EQ(laatste->Top(), laatsteTop);
  // At 14 the rows keep the scaled distances.
  s.pagina->Schik(14);
  EXPECT_NEAR(laatste->Top() - volgende->Top(), (laatsteTop - volgendeTop) * 14 / 9, 3);
}

// Box 3 stands in two columns: the assets and debts on the left, what they
// come to on the right, right of everything on the left and from the top.
TEST_F(VaIbPaginaTest, Box3StandsInTwoColumnsSideBySide) {
  PaginaScherm s(5);
  s.pagina->Schik(9);
  int rechts = 0;
  for (const char* c : {"kgVolBox3", "KgSchuldenBox3"}) {
    const TControl* g = s.pagina->Control(c);
    rechts = std::max(rechts, g->Left() + g->Width());
  }
  for (const char* c : {"KgGrondslag", "kgDeelGrondslagPartner", "ClVoordeelsparen", "kgVolIngehouDivBel",
                        "cl_Vol_Box3_RendGrondslagVermtoets", "clVol_Belasting"}) {
    SCOPED_TRACE(c);
    EXPECT_GT(s.pagina->Control(c)->Left(), rechts);
    ASSERT_NE(s.pagina->RijTitel(c, 0), nullptr);
    EXPECT_GT(s.pagina->RijTitel(c, 0)->Left(), rechts);
  }
  EXPECT_EQ(s.pagina->Control("KgGrondslag")->Top(), s.pagina->Control("kgVolBox3")->Top());
  // A screen's text under a row of the first column moves the rows under it, not those beside it.
  const int schulden = s.pagina->Control("KgSchuldenBox3")->Top();
  const int grondslag = s.pagina->Control("KgGrondslag")->Top();
  TNewLabel* kop = s.pagina->VoegTekstToe("lblKop", "Kop", "kgVolBox3", true);
  EXPECT_EQ(kop->Left(), s.pagina->RijTitel("kgVolBox3", 0)->Left());
  EXPECT_LT(kop->Top() + kop->Height(), s.pagina->Control("kgVolBox3")->Top());
  EXPECT_GT(s.pagina->Control("KgSchuldenBox3")->Top(), schulden);
  EXPECT_EQ(s.pagina->Control("KgGrondslag")->Top(), grondslag);
  s.pagina->Schik(9);
  EXPECT_GT(s.pagina->Control("KgSchuldenBox3")->Top(), schulden);
  EXPECT_EQ(s.pagina->Control("KgGrondslag")->Top(), grondslag);
}

// Beside the world income's columns the computed Dutch part and world total
// of a line share one row and one caption, each under its column.
TEST_F(VaIbPaginaTest, WorldIncomePairsShareARowUnderTheirColumns) {
  PaginaScherm s(12);
  s.pagina->Schik(9);
  TKolomGrid* g = s.pagina->Grid("KgWereldInkomen1");
  const auto rechts = [&](int kol) { return g->Left() + g->CellRect(kol, 0).Right; };
  const char* paren[][2] = {{"Cl90prBox3AangNLD", "Cl90prBox3AangWereld"},
                            {"ClWereldAangNed", "ClWereldAangTot"},
                            {"Cl90prBox3echtNLD", "Cl90prBox3echtWereld"},
                            {"ClWereldEchtNed", "ClWereldEchtTot"}};
  for (const auto& [nld, wereld] : paren) {
    SCOPED_TRACE(nld);
    TControl* n = s.pagina->Control(nld);
    TControl* w = s.pagina->Control(wereld);
    ASSERT_TRUE(n && w);
    EXPECT_EQ(n->Top(), w->Top());
    EXPECT_NEAR(n->Left() + n->Width(), rechts(0), 2);
    EXPECT_NEAR(w->Left() + w->Width(), rechts(2), 2);
    ASSERT_NE(s.pagina->Titel(nld), nullptr);
    EXPECT_EQ(s.pagina->Titel(wereld), nullptr);
    // What a rule shows with the world total is the total alone.
    EXPECT_EQ(s.pagina->Groep(wereld), std::vector<TControl*>{w});
  }
  // The total's row follows the box-3 row straight away.
  EXPECT_LE(s.pagina->Control("ClWereldAangNed")->Top() - s.pagina->Control("Cl90prBox3AangNLD")->Top(), 21);
}

