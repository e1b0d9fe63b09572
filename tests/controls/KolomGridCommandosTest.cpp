#include <gtest/gtest.h>

#include "controls/KolomPopUp.h"
#include "platform/Clipboard.h"
#include "platform/MessageDlg.h"
#include "tests/controls/KolomScherm.h"

using namespace platform;

TEST(KolomGridPlak, ABlockGoesCellByCellIntoTheRecord) {
  KolomScherm s;
  s.Toon();
  s.Naar(0, 0);
  s.grid->PlakTekst("Jan\t12\t5,5\r\nPiet\t34\r\n", true);
  EXPECT_EQ(s.rec.Naam[0].Str(), "Jan");
  EXPECT_EQ(s.rec.Bedrag[0], 12);
  EXPECT_EQ(s.rec.Perc[0], 5.5L);
  EXPECT_EQ(s.rec.Naam[1].Str(), "Piet");
  EXPECT_EQ(s.rec.Bedrag[1], 34);
  // Display forms, the current cell back at the start in edit form.
  EXPECT_EQ(s.Cel(1, 1), "     34");
  EXPECT_EQ(s.grid->Col(), 0);
  EXPECT_EQ(s.grid->Row(), 1);
  EXPECT_EQ(s.Cel(0, 0), "Jan");
  EXPECT_TRUE(MeldingTest::Getoond().empty());
}

TEST(KolomGridPlak, CellsBeyondTheGridAreDroppedAndAFailedCellKeepsItsText) {
  KolomScherm s;
  s.rec.Bedrag[1] = 7;
  s.Toon();
  // In the last column the second number has no cell.
  s.Naar(5, 0);
  s.grid->PlakTekst("1995\t2000\r\n", true);
  EXPECT_EQ(s.rec.Jaar[0], 1995);
  EXPECT_EQ(s.rec.Jaar[1], 0);
  EXPECT_TRUE(MeldingTest::Getoond().empty());
  // A refused cell keeps its text, the others are stored, one warning follows.
  s.grid->Kolom(1).SetMaxValueStr("99");
  s.Naar(0, 1);
  MeldingTest::Antwoord(mrOk);
  s.grid->PlakTekst("Kees\t150\t3\r\n", true);
  EXPECT_EQ(s.rec.Naam[1].Str(), "Kees");
  EXPECT_EQ(s.rec.Bedrag[1], 7);
  EXPECT_EQ(s.rec.Perc[1], 3.0L);
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "Het getal moet vallen binnen het bereik: \r\n0 .. 99");
  EXPECT_EQ(MeldingTest::Getoond()[0].soort, mtWarning);
}

TEST(KolomGridPlak, AccentedLettersSurviveInColumnsThatAllowThem) {
  KolomScherm s;
  s.grid->Kolom(0).SetValidatie(valTekstMetAcc);
  s.grid->Kolom(0).SetMaxKars(35);
  s.Toon();
  s.Naar(0, 0);
  s.grid->PlakTekst("M\xFCller \x80\r\nCa\x01" "f\xE9\r\n", true);
  EXPECT_EQ(s.rec.Naam[0].Str(), "M\xFCller");  // the euro sign is no letter of the column
  EXPECT_EQ(s.rec.Naam[1].Str(), "Caf\xE9");     // control characters go
  // A text column folds them to ASCII.
  s.grid->Kolom(0).SetValidatie(valTekst);
  s.grid->PlakTekst("\xC9\xE9n\r\n", true);
  EXPECT_EQ(s.rec.Naam[0].Str(), "Een");
}

TEST(KolomGridPlak, ATextWithoutSeparatorsEditsTheCurrentCellThroughTheEditor) {
  KolomScherm s;
  s.rec.Bedrag[0] = 12;
  s.Toon();
  s.Naar(1, 0);
  TInplaceEdit* editor = s.grid->InplaceEditor();
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(editor->Text(), "12");
  editor->SetSelStart(1);
  editor->SetSelLength(0);
  s.grid->PlakTekst("3x4", true);  // cleaned to the column's digits
  EXPECT_EQ(s.rec.Bedrag[0], 1342);
  EXPECT_EQ(editor->Text(), "1342");
  EXPECT_EQ(editor->SelStart(), 1);
  EXPECT_EQ(editor->SelLength(), 3);  // as many characters as were pasted
  // A refused paste gives the editor its old text and selection back.
  s.grid->Kolom(1).SetMaxValueStr("9999");
  editor->SetSelStart(0);
  editor->SetSelLength(0);
  MeldingTest::Antwoord(mrOk);
  s.grid->PlakTekst("9", true);
  EXPECT_EQ(editor->Text(), "1342");
  EXPECT_EQ(s.rec.Bedrag[0], 1342);
  EXPECT_EQ(editor->SelStart(), 0);
}

TEST(KolomGridPlak, TheClipboardReachesTheGridThroughThePasteCommand) {
  KolomScherm s;
  s.Toon();
  s.Naar(0, 0);
  Clipboard().SetAsText("Jan\t8\r\n");
  s.Druk('V', ssCtrl);
  EXPECT_EQ(s.rec.Naam[0].Str(), "Jan");
  EXPECT_EQ(s.rec.Bedrag[0], 8);
  // And back: undo restores the block as it was.
  s.Druk('Z', ssCtrl);
  EXPECT_EQ(s.rec.Naam[0].Str(), "");
  EXPECT_EQ(s.rec.Bedrag[0], 0);
}

TEST(KolomGridUndo, TheListKeepsTwentyRecords) {
  TUndoList lijst;
  for (int i = 0; i < 21; ++i) lijst.Push(TUndoInfo{nullptr, i, 0, "x"});
  EXPECT_EQ(lijst.Count(), 20);
  EXPECT_EQ(lijst.Record(0).Kolom, 1);  // the first one went
  EXPECT_EQ(lijst.Pop().Kolom, 20);
  lijst.Wis();
  EXPECT_TRUE(lijst.Leeg());
}

namespace {

void AanHetEind(TKolomGrid& g) {
  TInplaceEdit* e = g.InplaceEditor();
  ASSERT_NE(e, nullptr);
  e->SetSelStart(static_cast<int>(e->Text().size()));
}

}  // namespace

TEST(KolomGridUndo, UndoWalksBackOverTheGridsOfTheScreen) {
  KolomScherm s;
  // A second grid on the same screen, bound to two more fields.
  auto* tweede = Create<TKolomGrid>(s.form);
  tweede->SetParent(s.form);
  tweede->SetBounds(10, 150, 200, 40);
  tweede->SetKolomCount(2);
  tweede->Kolom(0).SetValidatie(valTekst);
  tweede->Kolom(1).SetValidatie(valTekst);
  tweede->Loaded();
  ShortString<20> a, b;
  KoppelGridCelString(0, 0, *tweede, a);
  KoppelGridCelString(1, 0, *tweede, b);
  s.rec.Naam[0] = "Oud A";
  a = "Oud B";
  s.Toon();
  s.Naar(0, 0);
  AanHetEind(*s.grid);
  s.Typ("X");
  s.Druk(VK_TAB);
  EXPECT_EQ(s.rec.Naam[0].Str(), "Oud AX");
  tweede->GaNaarCel(0, 0);
  tweede->SetFocus();
  s.Verwerk();
  AanHetEind(*tweede);
  s.Typ("Y");
  s.Druk(VK_TAB);
  EXPECT_EQ(a.Str(), "Oud BY");
  ASSERT_EQ(GedeeldeUndoLijst().Count(), 2);
  // Undo in the second grid: its cell first, then the first grid's, whose
  // current cell moves back to the cell.
  tweede->GaNaarCel(1, 0);
  s.Verwerk();
  EXPECT_TRUE(tweede->OngedaanMaken());
  s.Verwerk();
  EXPECT_EQ(a.Str(), "Oud B");
  EXPECT_EQ(s.rec.Naam[0].Str(), "Oud AX");
  s.grid->GaNaarCel(3, 1);
  EXPECT_TRUE(tweede->OngedaanMaken());
  s.Verwerk();
  EXPECT_EQ(s.rec.Naam[0].Str(), "Oud A");
  EXPECT_EQ(s.grid->Col(), 0);
  EXPECT_EQ(s.grid->Row(), 1);
  // Nothing left: a beep and no change.
  EXPECT_FALSE(tweede->OngedaanMaken());
}
