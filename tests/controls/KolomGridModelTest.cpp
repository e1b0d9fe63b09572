#include <gtest/gtest.h>

#include <memory>

#include "controls/CalcLabel.h"
#include "controls/KolomGrid.h"
#include "controls/KorLijn.h"
#include "controls/KorVlak.h"
#include "platform/core/Checked.h"
#include "tests/controls/Formulier.h"

using namespace platform;
using testcontrols::Formulier;
using testcontrols::VasteMaten;

TEST(KolomGridModel, ItemNumbersRunAlongTheRowsFromTheOffset) {
  Formulier f;
  auto* g = f.Maak<TKolomGrid>(0, 0);
  EXPECT_EQ(g->ItemNummer(0, 0), 0);
  g->SetKolomCount(3);
  g->SetRijen(4, 4);
  g->SetItemOffset(10);
  EXPECT_EQ(g->ItemNummer(2, 1), 15);
  g->NummerStyle = nsVert;
  g->Kolom(2).StartNummer = 100;
  EXPECT_EQ(g->ItemNummer(2, 1), 111);
  g->NummerStyle = nsHorz;
  g->SetItemOffset(2147483640);
  EXPECT_THROW(g->ItemNummer(2, 3), ERangeError);
}

TEST(KolomGridModel, TheCellStoreKeepsWrittenCellsOnlyAndMovesThemWithTheirColumn) {
  Formulier f;
  auto* g = f.Maak<TKolomGrid>(0, 0);
  g->SetKolomCount(3);
  g->SetRijen(300, 5);
  g->SetCells(2, 299, "laatste");
  g->SetCells(0, 1, "a");
  TObject ding;
  g->SetObjects(1, 1, &ding);
  EXPECT_EQ(g->GevuldeRijen(), 2);
  EXPECT_EQ(g->Cells(1, 150), "");
  EXPECT_EQ(g->Objects(1, 1), &ding);
  g->SetCells(0, 1, "");
  EXPECT_EQ(g->GevuldeRijen(), 2);  // the object keeps the row
  g->SetObjects(1, 1, nullptr);
  EXPECT_EQ(g->GevuldeRijen(), 1);
  g->SetCells(0, 5, "x");
  g->MoveColumn(0, 2);
  EXPECT_EQ(g->Cells(2, 5), "x");
  EXPECT_EQ(g->Cells(1, 299), "laatste");
  g->MoveRow(5, 0);
  EXPECT_EQ(g->Cells(2, 0), "x");
}

TEST(KolomGridModel, ColumnPropertiesFollowTheirKind) {
  Formulier f;
  auto* g = f.Maak<TKolomGrid>(0, 0);
  g->SetKolomCount(2);
  TColObject& k = g->Kolom(0);
  EXPECT_EQ(k.Validatie(), valInt);
  k.SetValidatie(valTekst);
  k.SetMaxKars(35);
  k.SetValidatie(valDatum);  // both in the text family: the length stays
  EXPECT_EQ(k.MaxKars(), 35);
  k.SetValidatie(valPosInt);
  EXPECT_EQ(k.MaxKars(), 0);
  // Ranges from the length.
  k.SetValidatie(valInt);
  k.SetMaxKars(5);
  EXPECT_EQ(k.Minimum(), -99999);
  EXPECT_EQ(k.Maximum(), 99999);
  k.SetMaxKars(12);
  EXPECT_EQ(k.Minimum(), -2147483647.0L);
  EXPECT_EQ(k.Maximum(), 2147483647.0L);
  k.SetValidatie(valPercExt);
  EXPECT_EQ(k.Minimum(), 0);
  EXPECT_EQ(k.Maximum(), 100);
  k.SetValidatie(valJaarInt);
  k.SetMinValueStr("1800");
  EXPECT_EQ(k.Minimum(), 1890);
  EXPECT_EQ(k.MinValueStr(), "1800");
  k.SetMaxValueStr("abc");  // not a number: the range stays
  EXPECT_EQ(k.Maximum(), 2090);
  // A kind without range clears the range, the sign and the zero display.
  k.SetValidatie(valExt);
  k.SetDecs(2);
  k.SetValutaDisp(vdSpeciaal);
  k.SetValutaStr("  USD$ ");
  EXPECT_EQ(k.ValutaStr(), "USD");
  k.SetDisplayNul(true);
  k.SetValidatie(valPosExt);
  EXPECT_EQ(k.Decs(), 2);
  EXPECT_EQ(k.ValutaStr(), "USD");
  k.SetValidatie(valTekst);
  EXPECT_EQ(k.Decs(), 0);
  EXPECT_EQ(k.ValutaDisp(), vdGeen);
  EXPECT_FALSE(k.DisplayNul());
  EXPECT_EQ(k.MinValueStr(), "");
  // The typing length of text columns.
  k.SetMaxKars(35);
  k.SetMaxIntikLengte(20);
  EXPECT_EQ(k.MaxIntikLengte(), 0);
  k.SetMaxKars(10);
  k.SetMaxIntikLengte(20);
  EXPECT_EQ(k.MaxIntikLengte(), 20);
  EXPECT_EQ(k.CelLengte(), 20);
  k.SetSpecStr("AB");
  EXPECT_EQ(k.SpecStr(), "AB");
  k.SetValidatie(valPosInt);  // numbers keep no characters of their own
  EXPECT_EQ(k.SpecStr(), "");
  // The display width takes the header into account.
  k.SetKopRegel("Een lange kop");
  EXPECT_EQ(k.TekenKars(), 12);
}

TEST(KolomGridModel, ReadOnlyColumnsAndTheFormWideSwitch) {
  Formulier f;
  auto* g = f.Maak<TKolomGrid>(0, 0);
  g->SetKolomCount(2);
  g->ZetKolomReadOnly(0, true);
  g->ZetKolomReadOnly(1, true);
  g->Loaded();
  EXPECT_TRUE(g->AllesAlleenLezen());
  EXPECT_FALSE(g->TabStops(1));
  g->ZetKolomReadOnly(1, false);
  EXPECT_FALSE(g->AllesAlleenLezen());
  EXPECT_TRUE(g->TabStops(1));
  g->ZetAlleenLezen(true);
  EXPECT_TRUE(g->KolomAlleenLezen(1));
  EXPECT_TRUE(g->AllesAlleenLezen());
  // Setting NegeerAlleenLezen switches it off first; then it is ignored.
  g->SetNegeerAlleenLezen(true);
  EXPECT_FALSE(g->AlleenLezenAan());
  EXPECT_FALSE(g->AllesAlleenLezen());
  g->ZetAlleenLezen(true);
  EXPECT_FALSE(g->AlleenLezenAan());
}

TEST(KolomGridModel, TheGridSizesItselfToItsColumnsAndAlignsItsTotals) {
  VasteMaten maten(7, 15);
  Formulier f;
  auto* g = f.Maak<TKolomGrid>(10, 20);
  g->SetKolomCount(2);
  g->SetFixedRows(1);
  g->SetRijen(3, 3);
  g->Kolom(0).SetValidatie(valTekst);
  g->Kolom(0).SetMaxKars(10);
  g->Kolom(0).SetKopRegel("Naam");
  g->Kolom(1).SetValidatie(valPosInt);
  g->Kolom(1).SetMaxKars(6);
  g->Kolom(1).SetKopRegel("Bedrag");
  auto* lijn = f.Maak<TKorLijn>(0, 95);
  lijn->SetKolomGrid(g);
  lijn->SetKolomNr(1);
  auto* totaal = f.Maak<TCalcLabel>(0, 100);
  totaal->SetKolomGrid(g);
  totaal->SetKolomNr(1);
  g->Loaded();
  // Widths: the sample text, plus a line and the margin on each side.
  const int w0 = 10 * 7 + 2 * (1 + 2);
  const int w1 = 8 * 7 + 2 * (1 + 2);  // "-" + 7 nines for a display width of 7
  EXPECT_EQ(g->Kolom(1).TekenKars(), 7);  // 6 digits and a thousands point
  EXPECT_EQ(g->ColWidths(0), w0);
  EXPECT_EQ(g->ColWidths(1), w1);
  EXPECT_EQ(g->Width(), 1 + w0 + 1 + w1 + 1);
  EXPECT_EQ(g->Height(), 1 * 5 + 1 + 4 * 17);
  // Headers: texts at the left, numbers right-aligned in TekenKars + 1.
  EXPECT_EQ(g->Cells(0, 0), "Naam");
  EXPECT_EQ(g->Cells(1, 0), "  Bedrag");
  // The total line and label under the second column.
  const int links = g->Left() + 1 + w0 + 1;
  EXPECT_EQ(lijn->Left(), links + 2);
  EXPECT_EQ(lijn->Width(), w1 - 1 - 4);
  EXPECT_EQ(totaal->HetType(), valPosInt);
  EXPECT_EQ(totaal->Eind(), links + w1 - 1);
  // A line next to the grid's bottom snaps to it when adjusted.
  lijn->SetTop(g->Top() + g->Height() + 3);
  lijn->SetKolomNr(99);
  lijn->SetAdjust(true);
  EXPECT_EQ(lijn->KolomNr(), 1);
  EXPECT_EQ(lijn->Top(), g->Top() + g->Height());
  // A grid that goes away leaves its lines and labels without grid.
  g->Free();
  EXPECT_EQ(lijn->KolomGrid(), nullptr);
  EXPECT_EQ(lijn->KolomNr(), -1);
  EXPECT_EQ(totaal->KolomGrid(), nullptr);
  EXPECT_EQ(totaal->KolomNr(), -1);
}

namespace {

std::unique_ptr<TBitmap> Teken(TControl& c) {
  auto b = std::make_unique<TBitmap>(c.Width(), c.Height());
  b->Canvas().Brush().Color = clWhite;
  b->Canvas().FillRect(Rect(0, 0, c.Width(), c.Height()));
  c.PaintTo(b->Canvas(), 0, 0);
  return b;
}

}  // namespace

TEST(KorLijn, ALineWithItsSignAtTheLeft) {
  Formulier f;
  f.form->SetColor(clWhite);
  auto* lijn = f.Maak<TKorLijn>(0, 0);
  lijn->SetWidth(40);
  EXPECT_EQ(lijn->Height(), 7);
  lijn->SetHeight(30);
  EXPECT_EQ(lijn->Height(), 7);
  f.Toon();
  auto plus = Teken(*lijn);
  EXPECT_EQ(plus->Pixel(3, 0), clBlack);   // the vertical stroke
  EXPECT_EQ(plus->Pixel(0, 3), clBlack);   // the horizontal stroke
  EXPECT_EQ(plus->Pixel(11, 3), clWhite);  // the gap
  EXPECT_EQ(plus->Pixel(12, 3), clBlack);  // the line from h + 5
  EXPECT_EQ(plus->Pixel(39, 3), clBlack);
  lijn->SetStyle(ssGeen);
  lijn->SetVet(true);
  EXPECT_EQ(lijn->Height(), 8);
  auto vet = Teken(*lijn);
  EXPECT_EQ(vet->Pixel(0, 3), clWhite);
  EXPECT_EQ(vet->Pixel(12, 3), clWhite);
  EXPECT_EQ(vet->Pixel(13, 3), clBlack);
  EXPECT_EQ(vet->Pixel(13, 4), clBlack);  // drawn twice
  // Without a grid an adjust does nothing.
  lijn->SetAdjust(true);
  EXPECT_EQ(lijn->KolomNr(), -1);
  EXPECT_FALSE(lijn->Adjust());
}

TEST(KorVlak, ASurfaceInItsColour) {
  Formulier f;
  auto* vlak = f.Maak<TKorVlak>(0, 0);
  EXPECT_EQ(vlak->Color(), 14737632);
  EXPECT_TRUE(vlak->AutoColor);
  vlak->SetColor(clRed);
  f.Toon();
  EXPECT_EQ(Teken(*vlak)->Pixel(50, 25), clRed);
}
