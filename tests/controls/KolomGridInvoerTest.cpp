/*
 * Drives a grid with simulated keys and follows a typed text on its way: into the cell's edit
 * form, through the checks that run when the cell is left, and from there into the bound record
 * field and back as display form. A refusal stops that path, so the tests look at the message
 * shown, the unchanged record and the current cell. KolomScherm supplies the form, the grid and
 * the record, and is shown before a cell is entered. Messages collect in MeldingTest, where the
 * answer to a dialog has to be queued before the key that opens it.
 */
#include <gtest/gtest.h>

#include "platform/core/Checked.h"
#include "platform/MessageDlg.h"
#include "tests/controls/KolomScherm.h"

using namespace platform;

TEST(KolomGridInvoer, TypedValuesReachTheRecordFieldsThroughTheBindingList) {
  KolomScherm s;
  s.rec.Bedrag[0] = 1234;
  s.Toon();
  EXPECT_EQ(s.Cel(1, 0), "  1.234");  // display form
  s.Naar(0, 0);
  s.Typ("Caf\xE9 Noord");
  s.Druk(VK_TAB);
  EXPECT_EQ(s.rec.Naam[0].Str(), "Cafe Noord");  // a text column folds to ASCII
  // The current cell holds the edit form.
  EXPECT_EQ(s.grid->Col(), 1);
  EXPECT_EQ(s.Cel(1, 0), "1234");
  // The caret stands behind the text on entry, so Backspace takes the 4 off 1234 and the typed 5
  // makes it 1235.
  s.Druk(VK_BACK);
  s.Typ("5");
  s.Druk(VK_RETURN);
  EXPECT_EQ(s.rec.Bedrag[0], 1235);
  EXPECT_EQ(s.Cel(1, 0), "  1.235");
  s.Typ("12.345");
  s.Druk(VK_RETURN);
  EXPECT_EQ(s.rec.Perc[0], 12.34L);  // the point became a comma, the third decimal is cut off
  EXPECT_EQ(s.Cel(2, 0), "      12,34%");
  s.Typ("01021995");
  s.Druk(VK_RETURN);
  EXPECT_EQ(s.rec.Datum[0].Str(), "01021995");
  s.Typ("0101-3006");
  s.Druk(VK_RETURN);
  EXPECT_EQ(s.rec.Periode[0].Str(), "0101-3006");
  s.Typ("95");
  s.Druk(VK_RETURN);
  EXPECT_EQ(s.rec.Jaar[0], 1995);
  EXPECT_TRUE(MeldingTest::Getoond().empty());
}

namespace {

// One refused text with its column setup; naam only labels a failing case, and code is not
// compared with a result but selects the extra column settings in the loop.
struct MeldingGeval {
  const char* naam;
  int kolom;
  TvalType type;
  const char* tekens;
  const char* tekst;
  int code;
  const char* begin;  // the start of the warning
};

}  // namespace

// Each case gets its own screen, so a cell refused in one case cannot hold the focus in the next.
TEST(KolomGridInvoer, EveryRefusedCellShowsItsMessageAndKeepsTheFocus) {
  const MeldingGeval gevallen[] = {
      {"character", 0, valTekst, "ABC", "ABD", 1, "U heeft een of meer onacceptabele karakters ingevoerd.\r\n"
                                                   "Verwijder het \"D\" teken uit \"ABD\""},
      {"date dd/mm/jj", 3, valDatum, "", "310295", 2, "U heeft een niet-bestaande datum of de datum onjuist ingevoerd.\r\n"
                                                      "Voer dd/mm/jj formaat in bv.: 01/05/95"},
      {"period", 4, valPeriode, "", "3202-0101", 3, "U heeft een niet-bestaande periode"},
      {"not a number", 1, valInt, "", "1--2", 5, "U heeft het getal niet juist ingevoerd."},
      {"end before start", 4, valPeriode, "", "0105-0101", 6, "De tweede datum valt voor de eerste datum."},
      {"beyond 32 bits", 1, valInt, "", "3000000000", 7, "Het getal moet kleiner zijn dan 2,1 miljard."},
      {"range", 1, valPosInt, "", "150", 8, "Het getal moet vallen binnen het bereik: \r\n0 .. 99"},
      {"date dd/mm/jjjj", 3, valDatumEE, "", "31022021", 9, "U heeft een niet-bestaande datum of de datum onjuist "
                                                            "ingevoerd.\r\nVoer dd/mm/jjjj formaat in"},
  };
  for (const auto& g : gevallen) {
    KolomScherm s;
    TColObject& k = s.grid->Kolom(g.kolom);
    k.SetValidatie(g.type);
    k.SetSpecStr(g.tekens);
    if (g.code == 8) k.SetMaxValueStr("99");
    // Twelve characters give the column the full 32-bit range; a shorter length would derive a
    // narrower one from its digits, and 3000000000 is meant to exceed 2147483647 itself.
    if (g.code == 7) k.SetMaxKars(12);
    s.Toon();
    s.Naar(g.kolom, 1);
    // Written straight into the cell, because typed keys can be filtered before any check sees
    // them. Row 2 is record index 1, as row 0 holds the headers.
    s.grid->SetCells(g.kolom, 2, g.tekst);
    MeldingTest::Wis();
    MeldingTest::Antwoord(mrOk);
    s.Druk(VK_TAB);
    ASSERT_EQ(MeldingTest::Getoond().size(), 1u) << g.naam;
    EXPECT_EQ(MeldingTest::Getoond()[0].soort, mtWarning) << g.naam;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the rest of the message is free.
    EXPECT_EQ(MeldingTest::Getoond()[0].tekst.rfind(g.begin, 0), 0u) << g.naam << ": " << MeldingTest::Getoond()[0].tekst;
    EXPECT_FALSE(InvoerGeldig) << g.naam;
    // The posted go-to-cell message brings the user back to the refused cell.
    EXPECT_EQ(s.form->ActiveControl(), s.grid) << g.naam;
    EXPECT_EQ(s.grid->Col(), g.kolom) << g.naam;
    EXPECT_EQ(s.grid->Row(), 2) << g.naam;
    EXPECT_EQ(s.rec.Naam[1].Str(), "") << g.naam;
    EXPECT_EQ(s.rec.Bedrag[1], 0) << g.naam;
  }
}

TEST(KolomGridInvoer, TheScreensExtraCheckDecidesEitherWay) {
  KolomScherm s;
  std::string gezien;
  bool antwoord = false;
  // The handler captures antwoord by reference, so changing the variable later changes its verdict
  // without installing it again.
  s.grid->OnExitField = [&](TObject*, const std::string& tekst, bool& magVerlaten) {
    gezien = tekst;
    magVerlaten = antwoord;
  };
  s.Toon();
  s.Naar(1, 0);
  s.Typ("42");
  MeldingTest::Antwoord(mrOk);
  s.Druk(VK_TAB);
  // Code 10 with its own message when the text itself passed.
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "Voldoet niet aan extra validatie\r\n");
  EXPECT_EQ(gezien, "42");
  EXPECT_EQ(s.rec.Bedrag[0], 0);
  // An accepting handler lets a text through that failed the checks; the
  // value is stored as the binding list reads it.
  antwoord = true;
  // The cell still holds 42, now above the maximum of 10, so only the handler's consent can get it
  // stored. No answer is queued, since no warning may appear.
  s.grid->Kolom(1).SetMaxValueStr("10");
  s.Druk(VK_TAB);
  EXPECT_EQ(s.rec.Bedrag[0], 42);
  EXPECT_EQ(MeldingTest::Getoond().size(), 1u);
}

TEST(KolomGridInvoer, AOneDayPeriodIsAskedAboutExceptWhilePasting) {
  KolomScherm s;
  s.Toon();
  s.Naar(4, 0);
  s.Typ("0101-0101");
  // No counts as a refusal: the field stays empty and the cell stays current.
  MeldingTest::Antwoord(mrNo);
  s.Druk(VK_TAB);
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst,
            "U heeft een periode van maar 1 dag ingevuld. Is dat uw bedoeling?\r\n\r\n"
            "Het hele jaar vult u in als 01/01-31/12 (Ctrl+J)");
  EXPECT_EQ(s.rec.Periode[0].Str(), "");
  EXPECT_EQ(s.grid->Col(), 4);
  // Typed with slashes it is the same period; Yes keeps it.
  s.grid->SetCells(4, 1, "01/01-01/01");
  MeldingTest::Antwoord(mrYes);
  s.Druk(VK_TAB);
  EXPECT_EQ(s.rec.Periode[0].Str(), "0101-0101");
  EXPECT_EQ(MeldingTest::Getoond().size(), 2u);
  // A paste stores it without a question.
  s.Naar(4, 1);
  // The line end makes this a block paste, which goes through the cells and not through the
  // editor. The count of two messages below must therefore not grow.
  s.grid->PlakTekst("0101-0101\r\n", true);
  EXPECT_EQ(s.rec.Periode[1].Str(), "0101-0101");
  EXPECT_EQ(MeldingTest::Getoond().size(), 2u);
}

TEST(KolomGridInvoer, CtrlJGivesTheWholeYearAndAReadOnlyColumnIsNotChecked) {
  KolomScherm s;
  s.Toon();
  s.Naar(4, 0);
  s.Druk('J', ssCtrl);
  EXPECT_EQ(s.Cel(4, 0), "01/01-31/12");
  s.Druk(VK_TAB);
  EXPECT_EQ(s.rec.Periode[0].Str(), "0101-3112");
  // A point in an integer column is refused at once.
  s.Naar(1, 0);
  s.Typ("1.5");
  EXPECT_EQ(s.Cel(1, 0), "15");
  // Read-only: nothing is checked or stored when it is left.
  s.grid->SetCells(3, 1, "99999999");
  s.grid->ZetKolomReadOnly(3, true);
  // Names the cell being left, so the call concerns the date cell just filled and not the current
  // one in column 1. The text is no valid date and would be refused if it were checked.
  s.grid->VorigeCel = TGridCoord{3, 1};
  EXPECT_EQ(s.grid->VerlaatCel(-1, -1), 0);
  EXPECT_EQ(s.rec.Datum[0].Str(), "");
  EXPECT_TRUE(MeldingTest::Getoond().empty());
}

TEST(KolomGridInvoer, ValuesOfTheWrongKindAreRefusedOnTheWayToTheScreen) {
  KolomScherm s;
  TWaardeRec w;
  w.Soort = valInt;
  w.Int = 5;
  s.grid->Kolom(2).SetValidatie(valExt);
  EXPECT_THROW(s.grid->SetWaarde(2, 0, w), EGridFout);
  s.grid->SetWaarde(1, 0, w);  // valInt fits valPosInt
  EXPECT_EQ(s.Cel(1, 0), "      5");
  w.Soort = val1KarStr;
  // Only the kind decides here: a one-character value does not fit the text column, although its
  // content is text.
  w.Tekst = "j";
  EXPECT_THROW(s.grid->SetWaarde(0, 0, w), EGridFout);
  s.grid->Kolom(0).SetValidatie(valJN);
  s.grid->ZetKarakter(0, 0, "n");
  EXPECT_EQ(s.Cel(0, 0), "Nee");
  s.grid->Kolom(0).SetValidatie(valTekstMetAcc);
  s.grid->ZetTekst(0, 1, "M\xFCller");
  EXPECT_EQ(s.Cel(0, 1), "M\xFCller");
  TWaardeRec terug;
  s.grid->GetWaarde(0, 1, terug);
  // The kind comes back from the column, as terug was passed in without one.
  EXPECT_EQ(terug.Soort, valTekstMetAcc);
  EXPECT_EQ(terug.Tekst.Str(), "M\xFCller");
}

namespace {

// A binding host whose recomputation overflows for large amounts.
class RekenHost : public TForm {
 public:
  using TForm::TForm;
  int keer = 0;
  // Not owned; points into the screen's record and may be null, in which case the host only
  // counts.
  int32_t* bedrag = nullptr;
  void WndProc(TMessage& m) override {
    if (m.Msg == WM_VELDGEWIJZIGD) {
      ++keer;
      // The field has already been written when this message arrives, so 60000 raises the error
      // and 6001 does not. Counting comes first, so a failed recomputation is included in keer.
      if (bedrag && *bedrag > 50000) RaiseRangeError();
      return;
    }
    TForm::WndProc(m);
  }
};

}  // namespace

TEST(KolomGridInvoer, AnOverflowWhileStoringRefusesTheCellWithOneMessage) {
  KolomScherm s;
  // Kept for the comparison at the end, which checks only whether a handler is set, not that it is
  // the same one.
  auto vorigeHandler = Application().OnException;
  auto* host = Create<RekenHost>(nullptr);
  host->bedrag = &s.rec.Bedrag[0];
  HuidigKorForm = host;
  s.Toon();
  s.Naar(1, 0);
  s.Typ("60000");
  MeldingTest::Antwoord(mrOk);
  s.Druk(VK_TAB);
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst,
            "Er is een rekenfout opgetreden doordat een eind- \n\rof tussenresultaat groter is dan toegestaan.\n\r"
            "Voer een kleiner getal in.");
  EXPECT_EQ(MeldingTest::Getoond()[0].soort, mtError);
  EXPECT_EQ(host->keer, 1);
  // The cell stays in edit form and the focus returns to it.
  EXPECT_EQ(s.grid->Col(), 1);
  EXPECT_EQ(s.Cel(1, 0), "60000");
  EXPECT_FALSE(InvoerGeldig);
  // Two Backspaces turn 60000 into 600 and the typed 1 makes 6001, which stays under the host's
  // limit and is stored with a second notification.
  s.Druk(VK_BACK);
  s.Druk(VK_BACK);
  s.Typ("1");
  s.Druk(VK_TAB);
  EXPECT_EQ(s.rec.Bedrag[0], 6001);
  EXPECT_EQ(host->keer, 2);
  // The previous error handler is back.
  ASSERT_TRUE(static_cast<bool>(Application().OnException) == static_cast<bool>(vorigeHandler));
  EXPECT_EQ(MeldingTest::Getoond().size(), 1u);
  // The global pointer is cleared before the host is freed, otherwise later tests would notify a
  // form that no longer exists.
  HuidigKorForm = nullptr;
  host->Free();
}

TEST(KolomGridInvoer, ClicksOnReadOnlyColumnsAndTheEditorsQuestions) {
  KolomScherm s;
  s.Toon();
  s.Naar(0, 0);
  s.grid->ZetKolomReadOnly(1, true);
  TRect r = s.grid->CellRect(1, 1);
  Simulatie::Klik(*s.grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  s.Verwerk();
  EXPECT_EQ(s.grid->Col(), 0);  // the click is ignored
  // The calculator opens on operators in number columns only.
  TvalType soort = valTekst;
  // The answer is about the current column, here a text column; for a number column the argument
  // also receives its kind, as the percentage column shows next.
  EXPECT_FALSE(s.grid->IsNumeriekeKolom(soort));
  s.Naar(2, 0);
  EXPECT_TRUE(s.grid->IsNumeriekeKolom(soort));
  EXPECT_EQ(soort, valPercExt);
  // Whether there is something to undo.
  uint16_t kanOngedaan = 7;
  SendMessage(s.grid->Handle(), EM_CANUNDO, 0, reinterpret_cast<LPARAM>(&kanOngedaan));
  EXPECT_EQ(kanOngedaan, 0);
  // Headers may carry year tokens.
  s.grid->VervangTeksten([](const std::string& t) { return t == "Jaar" ? std::string("Jaar 2022") : t; });
  EXPECT_EQ(s.grid->Cells(5, 0), "Jaar 2022");
}
