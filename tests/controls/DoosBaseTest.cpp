#include "controls/DoosBase.h"

#include <gtest/gtest.h>

#include <memory>

#include "controls/KorFocus.h"
#include "framework/KorForm.h"
#include "platform/MessageDlg.h"
#include "tests/controls/Formulier.h"

using namespace platform;
using testcontrols::Formulier;

namespace {

// A box of two rows on a form, over a pool of six cards of which the second
// is already filled; columns: the main text, amount slot 5 and the character.
struct Kaartenbak {
  Formulier f;
  std::vector<std::unique_ptr<TKaart>> kaarten;
  TKaartPool pool;
  TDoos* doos = f.Maak<TDoos>(10, 10);
  TDsGrid* grid = doos->Grid();

  Kaartenbak() {
    for (int i = 0; i < 6; ++i) {
      kaarten.push_back(std::make_unique<TKaart>());
      pool.Kaarten[static_cast<size_t>(i)] = kaarten.back().get();
    }
    kaarten[1]->SetStaat(ksGevuld);
    doos->Pool = &pool;
    doos->KaartCode = "AB12";
    doos->Karakter = "k";
    doos->Code.ToonBedrag[5] = 1;
    doos->Code.ToonKarakter = 1;
    grid->SetKolomCount(3);
    grid->Kolom(0).SetValidatie(valTekst);
    grid->Kolom(0).SetMaxKars(20);
    grid->Kolom(1).SetValidatie(valInt);
    grid->Kolom(2).SetValidatie(val1KarStr);
    doos->SetMaxRijCount(2);
  }
};

int32_t Bedrag(TKolomGrid& grid, int kol, int rij) {
  TWaardeRec w;
  grid.GetWaarde(kol, rij, w);
  return w.Int;
}

}  // namespace

TEST(Doos, TheBoxAndItsParts) {
  Kaartenbak b;
  EXPECT_EQ(b.grid->Name(), "DsGrid");
  EXPECT_EQ(b.doos->Totaal(0)->Name(), "DsCalc0");
  EXPECT_EQ(b.doos->Lijn(18)->Name(), "DsLijn18");
  EXPECT_FALSE(b.doos->Totaal(3)->Visible());
  EXPECT_EQ(b.doos->Totaal(3)->KolomNr(), -1);
  EXPECT_EQ(b.doos->Totaal(3)->LabelOpmaak(), loGetal);
  EXPECT_EQ(b.doos->Lijn(3)->KolomGrid(), nullptr);
  EXPECT_EQ(b.doos->TopMargin(), 24);
  EXPECT_EQ(b.doos->LeftMargin(), 10);
  EXPECT_EQ(b.doos->AchtergrondKleur(), clWhite);
  EXPECT_EQ(b.doos->HuidigeKaart, -1);
  EXPECT_EQ(b.grid->Left(), 10);
  EXPECT_EQ(b.grid->Top(), 24);
  // The box takes the grid's size; lines and totals go under the grid.
  EXPECT_EQ(b.doos->Width(), 2 * 10 + b.grid->Width());
  EXPECT_EQ(b.doos->Height(), 24 + b.grid->Height() + 3 * b.grid->DefaultRowHeight());
  const int onder = b.grid->Top() + b.grid->Height();
  EXPECT_EQ(b.doos->Lijn(0)->Top(), onder + 1);
  EXPECT_EQ(b.doos->Totaal(0)->Top(), onder + 1 + 7 + 2);
  b.doos->SetLeftMargin(4);
  EXPECT_EQ(b.grid->Left(), 4);
  // The switches reach the grid.
  b.doos->ZetAlleenLezen(true);
  EXPECT_TRUE(b.grid->AlleenLezenAan());
  b.doos->ZetOverschrijfModus(true);
  EXPECT_TRUE(b.grid->OverwriteMode);
  // The form-wide switches find the box in the control tree.
  ZetAlleenLezenInControls(b.f.form, false);
  EXPECT_FALSE(b.grid->AlleenLezenAan());
  ZetOverschrijfModus(b.f.form, false);
  EXPECT_FALSE(b.grid->OverwriteMode);
  b.doos->SetColor(clYellow);
  EXPECT_EQ(b.grid->Color(), clYellow);
  b.doos->SetTekstKleur(clRed);
  EXPECT_EQ(b.doos->Lijn(7)->Color(), clRed);
  EXPECT_EQ(b.doos->Totaal(7)->Font().Color(), clRed);
}

TEST(Doos, NewCardsComeFromThePoolAndAreBoundIntoTheirRows) {
  Kaartenbak b;
  b.kaarten[0]->SetTekst(ktHoofdtekst, "oud");
  TKaart* eerste = b.doos->NieuweKaart();
  ASSERT_EQ(eerste, b.kaarten[0].get());
  EXPECT_EQ(eerste->Staat(), ksNieuw);
  EXPECT_EQ(eerste->Tekst(ktHoofdtekst), "");  // cleared
  EXPECT_EQ(eerste->Tekst(ktCode), "AB12");
  EXPECT_EQ(eerste->Tekst(ktKarakter), "k");
  EXPECT_EQ(b.pool.Teller, 2);
  // The filled card is passed over.
  TKaart* tweede = b.doos->NieuweKaart();
  EXPECT_EQ(tweede, b.kaarten[2].get());
  EXPECT_EQ(b.pool.Teller, 4);

  eerste->SetTekst(ktHoofdtekst, "Huur");
  eerste->SetBedrag(5, 1200);
  b.doos->VoegKaartToe(eerste);
  b.doos->VoegKaartToe(tweede);
  EXPECT_EQ(b.grid->Cells(0, 0), "Huur");
  EXPECT_EQ(b.grid->Cells(2, 0), "K");  // a code letter is shown in capitals
  EXPECT_EQ(VarList->Gebruikt(), 1 + 2 * 3);
  // The bindings move values both ways between card and cell.
  tweede->SetBedrag(5, 75);
  ZetAllesOpScherm();
  EXPECT_EQ(Bedrag(*b.grid, 1, 0), 1200);
  EXPECT_EQ(Bedrag(*b.grid, 1, 1), 75);
  // A third card needs a third row.
  EXPECT_EQ(b.grid->RijCount(), 2);
  b.doos->VoegKaartToe(b.doos->NieuweKaart());
  EXPECT_EQ(b.grid->RijCount(), 3);
  EXPECT_EQ(b.doos->Kaarten().size(), 3u);
  // Emptying forgets the cards and the bindings.
  b.doos->Leeg();
  EXPECT_TRUE(b.doos->Kaarten().empty());
  EXPECT_EQ(VarList->Gebruikt(), 1);
}

TEST(Doos, AFullPoolGivesTheWarningsAndNoCard) {
  Kaartenbak b;
  b.pool.Teller = KaartPoolGrootte;
  MeldingTest::Antwoord(mrOk);
  MeldingTest::Antwoord(mrOk);
  b.doos->VoegKaartToe(b.doos->NieuweKaart());
  ASSERT_EQ(MeldingTest::Getoond().size(), 2u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst,
            "De kaartenbak is vol. Er kunnen geen nieuwe kaarten meer toegevoegd worden.");
  EXPECT_EQ(MeldingTest::Getoond()[0].soort, mtWarning);
  EXPECT_EQ(MeldingTest::Getoond()[1].tekst, "Kaartenbak is vol...");
  EXPECT_EQ(b.pool.Teller, KaartPoolGrootte);
  EXPECT_EQ(b.kaarten[0]->Staat(), ksVrij);
  EXPECT_TRUE(b.doos->Kaarten().empty());
  // A pool whose free cards are used up ends full as well.
  Kaartenbak c;
  for (auto& k : c.kaarten) k->SetStaat(ksGevuld);
  MeldingTest::Antwoord(mrOk);
  EXPECT_EQ(c.doos->NieuweKaart(), nullptr);
  EXPECT_EQ(c.pool.Teller, KaartPoolGrootte);
}

TEST(Doos, AmountSlotsFollowTheOrderTableUnlessTheKindIs3) {
  Kaartenbak b;
  b.grid->SetKolomCount(4);
  b.grid->Kolom(1).SetValidatie(valInt);
  b.grid->Kolom(2).SetValidatie(valInt);
  b.grid->Kolom(3).SetValidatie(val1KarStr);
  b.doos->Code.ToonBedrag[2] = 1;
  b.doos->BedragVolgorde = {5, 2, 0, 1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
  TKaart* k = b.doos->NieuweKaart();
  k->SetBedrag(2, 22);
  k->SetBedrag(5, 55);
  b.doos->KoppelKaart(k, 0, true);
  EXPECT_EQ(Bedrag(*b.grid, 1, 0), 55);
  EXPECT_EQ(Bedrag(*b.grid, 2, 0), 22);
  b.doos->Code.Soort = 3;
  b.doos->KoppelKaart(k, 1, true);
  EXPECT_EQ(Bedrag(*b.grid, 1, 1), 22);
  EXPECT_EQ(Bedrag(*b.grid, 2, 1), 55);
}

TEST(Doos, LeavingTheGridForwardAddsACardWhileTheLastCardsAreFilled) {
  Kaartenbak b;
  b.f.Toon();
  // Fewer cards than MaxRijCount - 1: a new card, the grid is not left.
  EXPECT_TRUE(b.doos->LaatsteKaartenGevuld());
  EXPECT_FALSE(b.grid->VerlaatGrid(FocusVooruit));
  EXPECT_EQ(b.doos->Kaarten().size(), 1u);
  // The last card new, not filled: the grid is left as usual.
  EXPECT_FALSE(b.doos->LaatsteKaartenGevuld());
  EXPECT_TRUE(b.grid->VerlaatGrid(FocusVooruit));
  EXPECT_EQ(b.doos->Kaarten().size(), 1u);
  b.doos->Kaarten()[0]->SetStaat(ksGevuld);
  EXPECT_FALSE(b.grid->VerlaatGrid(FocusVooruit));
  EXPECT_EQ(b.doos->Kaarten().size(), 2u);
  // Backward always leaves.
  EXPECT_TRUE(b.grid->VerlaatGrid(FocusAchteruit));
  // Pasting past the last row adds a card too.
  b.grid->RijenVol();
  EXPECT_EQ(b.doos->Kaarten().size(), 3u);
  Application().ProcessAlleBerichten();
}
