/*
 * Sends simulated keys, typed text, clicks and wheel turns to a grid and checks where the current
 * cell and the focus end up. The Toetsen fixture shows a form with the grid between two other
 * controls and gives it the focus, and MetEditor adds an editor that stays open. After input a
 * test runs Verwerk where the outcome depends on pending messages, then compares the cell, the
 * active control and the grid's log. FocusRichting is shared by all grids: 1 means the focus moves
 * forward, 2 backward and 0 no direction, so each fixture resets it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "controls/KorInplaceEdit.h"
#include "framework/CelBericht.h"
#include "framework/KorForm.h"
#include "platform/Menus.h"
#include "platform/Simulatie.h"
#include "tests/controls/GridProef.h"
#include "framework/core/HoofdvensterHaken.h"

using namespace platform;
namespace sim = platform::Simulatie;

namespace {

// Three columns, the middle one read-only, two rows; the grid has the focus
// on its first cell.
struct Toetsen : GridForm {
  // Columns 0 and 2 can be edited and column 1 cannot, so a step sideways in these tests normally
  // goes from 0 to 2 or back. The grid is set up before it is shown and focused.
  explicit Toetsen(TGridOptions extra = 0, int rijen = 2) {
    grid->SetKolomCount(3);
    grid->SetRijen(rijen, rijen);
    grid->ZetKolomAlleenLezen(1, true);
    grid->SetOptions(grid->Options() | extra);
    Toon();
    grid->SetFocus();
    Verwerk();
    // Showing and focusing the grid may log calls and set a direction. Both are wiped last, so a
    // test sees just what its own input causes.
    grid->WisLog();
    FocusRichting = 0;
  }
  TGridCoord Huidig() const { return grid->Huidig(); }
  // Handles the pending messages after the key, so focus changes and validation that arrive as
  // messages are done when the caller checks.
  void Druk(uint16_t vk, TShiftState shift = 0) {
    sim::Toets(vk, shift);
    Verwerk();
  }
  TWinControl* Actief() const { return form->ActiveControl(); }
};

// Lets a cell be written inside EXPECT_EQ, where the comma of a bare braced TGridCoord would split
// the macro's arguments.
TGridCoord Cel(int x, int y) { return TGridCoord{x, y}; }

}  // namespace

TEST(KorGridToetsen, EnterWalksTheEditableCellsAndLeavesAtTheEnd) {
  Toetsen t;
  t.Druk(VK_RETURN);
  EXPECT_EQ(t.Huidig(), Cel(2, 0));  // the read-only column is skipped
  // In this entry the cell moved to comes first and the cell left comes second. An entry with
  // -1,-1 in the first place has no target cell, as when the focus leaves the grid.
  EXPECT_EQ(t.grid->log.back(), "VerlaatCel 2,0 van 0,0");
  t.Druk(VK_RETURN);
  EXPECT_EQ(t.Huidig(), Cel(0, 1));
  t.Druk(VK_RETURN);
  EXPECT_EQ(t.Huidig(), Cel(2, 1));
  t.Druk(VK_RETURN);
  EXPECT_EQ(t.Actief(), t.na);
  EXPECT_EQ(t.Huidig(), Cel(0, 0));  // back on the first data row
  EXPECT_EQ(FocusRichting, 1);
  // Leaving validated the cell being left, and the exit once more.
  EXPECT_EQ(std::count(t.grid->log.begin(), t.grid->log.end(), "VerlaatCel -1,-1 van 0,0"), 2);
}

TEST(KorGridToetsen, TabsWithGoTabsAndShiftTabInTheFirstCellLeavesBackward) {
  Toetsen t(goTabs);
  t.Druk(VK_TAB);
  EXPECT_EQ(t.Huidig(), Cel(2, 0));
  t.Druk(VK_TAB, ssShift);
  EXPECT_EQ(t.Huidig(), Cel(0, 0));
  // There is no editable cell before (0, 0), so the step back turns into leaving the grid, and the
  // direction becomes 2.
  t.Druk(VK_TAB, ssShift);
  EXPECT_EQ(t.Actief(), t.voor);
  EXPECT_EQ(FocusRichting, 2);
  // Without goTabs the form takes Tab itself.
  Toetsen z;
  z.Druk(VK_TAB);
  EXPECT_EQ(z.Actief(), z.na);
  EXPECT_EQ(z.Huidig(), Cel(0, 0));
}

TEST(KorGridToetsen, ARefusedCellKeepsTheFocusInTheGrid) {
  Toetsen t;
  t.grid->SetCol(2);
  t.grid->SetRow(1);
  t.grid->weigerCel = 3;
  // A direction is set beforehand so that the 0 checked below shows the refusal cleared it, and
  // not that it had never been set. The cell (2, 1) is the last editable one, so Enter would
  // otherwise leave the grid.
  FocusRichting = 1;
  t.Druk(VK_RETURN);
  EXPECT_EQ(t.Actief(), t.grid);
  EXPECT_EQ(t.Huidig(), Cel(2, 1));
  EXPECT_EQ(FocusRichting, 0);
  // Moves inside the grid do not wait for the answer.
  t.Druk(VK_LEFT);
  EXPECT_EQ(t.Huidig(), Cel(0, 1));
}

TEST(KorGridToetsen, ArrowsStopAtTheEdgesUnlessTheCursorRunsOn) {
  Toetsen t;
  t.Druk(VK_LEFT);
  EXPECT_EQ(t.Huidig(), Cel(0, 0));
  t.Druk(VK_RIGHT);
  EXPECT_EQ(t.Huidig(), Cel(2, 0));  // over the read-only column
  t.Druk(VK_RIGHT);
  EXPECT_EQ(t.Huidig(), Cel(2, 0));
  // From here the same arrows run on past the row's edge: right from (2, 0) goes to (0, 1), and
  // left goes back.
  t.grid->DoorgaandeCursor = true;
  t.Druk(VK_RIGHT);
  EXPECT_EQ(t.Huidig(), Cel(0, 1));
  t.Druk(VK_LEFT);
  EXPECT_EQ(t.Huidig(), Cel(2, 0));  // the previous row's last editable cell
  t.Druk(VK_LEFT);
  EXPECT_EQ(t.Huidig(), Cel(0, 0));
  t.Druk(VK_LEFT);
  EXPECT_EQ(t.Actief(), t.voor);  // out of the grid at its start
  EXPECT_EQ(FocusRichting, 2);
}

TEST(KorGridToetsen, UpInTheFirstRowAndDownInTheLastLeaveTheGrid) {
  Toetsen t;
  t.Druk(VK_DOWN);
  EXPECT_EQ(t.Huidig(), Cel(0, 1));
  t.Druk(VK_DOWN);
  EXPECT_EQ(t.Actief(), t.na);
  EXPECT_EQ(FocusRichting, 1);
  // A second grid starts again on row 0. Creating it also resets FocusRichting, so the 2 below
  // comes from this key.
  Toetsen u;
  u.Druk(VK_UP);
  EXPECT_EQ(u.Actief(), u.voor);
  EXPECT_EQ(FocusRichting, 2);
}

TEST(KorGridToetsen, HomeEndAndKeysThatDoNotMove) {
  Toetsen t(0, 10);
  t.grid->SetRijCountShow(3);
  // A row of 17 pixels and its line take 18, so three of the ten rows fit and the far end is
  // reached by scrolling.
  t.grid->SetHeight(3 * 18);
  t.Druk(VK_END);
  EXPECT_EQ(t.Huidig(), Cel(2, 0));
  t.Druk(VK_HOME);
  EXPECT_EQ(t.Huidig(), Cel(0, 0));
  t.Druk(VK_END, ssCtrl);
  EXPECT_EQ(t.Huidig(), Cel(2, 9));
  EXPECT_GT(t.grid->TopRow(), 0);  // scrolled into view
  t.Druk(VK_HOME, ssCtrl);
  EXPECT_EQ(t.Huidig(), Cel(0, 0));
  EXPECT_EQ(t.grid->TopRow(), 0);
  for (uint16_t k : {VK_NEXT, VK_PRIOR, VK_F2}) {
    t.Druk(k);
    EXPECT_EQ(t.Huidig(), Cel(0, 0));
    EXPECT_EQ(t.grid->TopRow(), 0);
  }
  t.grid->WisLog();
  // Shift with an arrow is reported as a request for several cells and Delete saves an undo step.
  // Neither moves the current cell.
  t.Druk(VK_DOWN, ssShift);
  t.Druk(VK_DELETE);
  EXPECT_EQ(t.grid->log, (std::vector<std::string>{"MeerdereCellen", "BewaarUndo"}));
  EXPECT_EQ(t.Huidig(), Cel(0, 0));
}

TEST(KorGridToetsen, AGridThatTakesNoInputPassesTheFocusOnInTheDirectionItCameFrom) {
  Toetsen t;
  t.grid->ZetAlles(true);
  t.voor->SetFocus();
  t.Verwerk();
  t.Druk(VK_TAB);
  EXPECT_EQ(t.Actief(), t.na);
  // The refusing grid has no keys of its own to tell the direction from, so it relies on this
  // value to send the focus back instead of forward.
  FocusRichting = 2;  // as the system's controls set it on Shift+Tab
  t.Druk(VK_TAB, ssShift);
  EXPECT_EQ(t.Actief(), t.voor);
}

TEST(KorGridToetsen, GoToCellMessage) {
  Toetsen t;
  t.grid->GaNaarCel(2, 1);
  EXPECT_EQ(t.Huidig(), Cel(2, 1));
  t.grid->GaNaarCel(1, 0);  // a read-only column: the next editable one
  EXPECT_EQ(t.Huidig(), Cel(2, 0));
  t.grid->GaNaarCel(0, 7);  // beyond the last row: the last row
  EXPECT_EQ(t.Huidig(), Cel(0, 1));
  // Starting at -1 makes the check fail if a value is not filled in.
  int kolom = -1, rij = -1;
  t.grid->HaalHuidigeCel(kolom, rij);
  EXPECT_EQ(kolom, 0);
  EXPECT_EQ(rij, 1);
  // Another grid's index is ignored.
  TMessage ander = CelBericht(TCelPositie{t.grid->ComponentIndex() + 1, 2, 0, 0});
  SendMessage(t.grid->Handle(), WM_NAARGRIDCEL, ander.WParam, ander.LParam);
  EXPECT_EQ(t.Huidig(), Cel(0, 1));
  // With fixed rows and columns the cell is logical; the column is raised.
  t.grid->SetKolomCount(4);
  t.grid->SetFixedCols(1);
  t.grid->SetFixedRows(1);
  // Column 0 is now fixed and is raised to 1. Logical row 1 lies below one fixed row, so it is
  // grid row 2, and reading the cell back gives row 1 again.
  t.grid->GaNaarCel(0, 1);
  EXPECT_EQ(t.Huidig(), Cel(1, 2));
  int k = 0, r = 0;
  t.grid->HaalHuidigeCel(k, r);
  EXPECT_EQ(r, 1);
}

TEST(KorGridToetsen, RestoringTheFocusClearsTheDirectionWhenNothingIsToBeDone) {
  Toetsen t;
  t.na->SetFocus();
  t.Verwerk();
  FocusRichting = 1;
  // The focus is already on another control, so the grid has nothing to restore, but a direction
  // left behind would mislead the next control that reads it.
  SendMessage(t.grid->Handle(), WM_PLAATSFOCUS, 0, 0);
  EXPECT_EQ(FocusRichting, 0);
}

// ---- The in-cell editor ----

namespace {
// The editor is asked from the grid on each use instead of being kept, because the grid owns it
// and can destroy it, for instance when it is switched off.
struct MetEditor : Toetsen {
  MetEditor() : Toetsen(goEditing | goAlwaysShowEditor | goTabs) {}
  TInplaceEdit* Editor() const { return grid->InplaceEditor(); }
};
}  // namespace

TEST(KorGridEditor, TypingGoesToTheCellAtOnceAndKeysMoveTheCell) {
  MetEditor t;
  ASSERT_NE(t.Editor(), nullptr);
  EXPECT_TRUE(t.Editor()->Focused());
  EXPECT_EQ(t.Actief(), t.grid);  // the grid stays the form's focused control
  // The text must be in the cell while the editor is still open on it, before any key leaves the
  // cell.
  sim::Typ("ab");
  t.Verwerk();
  EXPECT_EQ(t.grid->Cel(0, 0), "ab");
  t.Druk(VK_RETURN);
  EXPECT_EQ(t.Huidig(), Cel(2, 0));
  EXPECT_EQ(t.grid->log.back(), "VerlaatCel 2,0 van 0,0");
  EXPECT_EQ(t.grid->Cel(0, 0), "ab");
  EXPECT_EQ(t.Editor()->BoundsRect(), t.grid->CellRect(2, 0));
  t.Druk(VK_DOWN);
  EXPECT_EQ(t.Huidig(), Cel(2, 1));
  t.Druk(VK_UP);
  EXPECT_EQ(t.Huidig(), Cel(2, 0));
}

TEST(KorGridEditor, OverwriteModeSelectsTheTextOtherwiseTheCaretIsAtTheEnd) {
  for (bool overschrijf : {true, false}) {
    MetEditor t;
    t.grid->OverwriteMode = overschrijf;
    // The text is put in the store before the move, so the editor picks it up on entering the
    // cell. Typing 5 then replaces a selected 12, or is added after it to give 125.
    t.grid->cellen[{2, 0}] = "12";
    t.grid->SetCol(2);
    t.Verwerk();
    sim::Typ("5");
    t.Verwerk();
    EXPECT_EQ(t.grid->Cel(2, 0), overschrijf ? "5" : "125");
  }
}

TEST(KorGridEditor, LeftAndRightLeaveTheCellOnlyAtTheTextsEdge) {
  MetEditor t;
  t.grid->cellen[{2, 0}] = "xy";
  t.grid->SetCol(2);
  t.Verwerk();
  // The caret stands after "xy" at position 2. Two presses bring it to 1 and then 0, and the third
  // finds no text to its left and moves the cell.
  t.Druk(VK_LEFT);  // caret at the end: moves in the text
  EXPECT_EQ(t.Huidig(), Cel(2, 0));
  t.Druk(VK_LEFT);
  EXPECT_EQ(t.Huidig(), Cel(2, 0));
  t.Druk(VK_LEFT);  // at the left side: to the grid
  EXPECT_EQ(t.Huidig(), Cel(0, 0));
  t.Druk(VK_RIGHT);  // empty text: at both sides
  EXPECT_EQ(t.Huidig(), Cel(2, 0));
  t.Druk(VK_LEFT, ssCtrl);  // Ctrl always goes to the grid (a page to the left)
  EXPECT_EQ(t.Huidig(), Cel(0, 0));
}

TEST(KorGridEditor, DeleteSavesTheUndoAndClipboardRequestsGoToTheGridFirst) {
  MetEditor t;
  sim::Typ("abc");
  t.Verwerk();
  // The caret goes to the front first, so that Delete has a character to its right to remove:
  // "abc" becomes "bc".
  sim::Toets(VK_HOME);
  t.grid->WisLog();
  t.Druk(VK_DELETE);
  EXPECT_EQ(t.grid->Cel(0, 0), "bc");
  EXPECT_EQ(t.grid->log, (std::vector<std::string>{"BewaarUndo"}));
  t.grid->WisLog();
  t.Druk('C', ssCtrl);
  t.Druk('V', ssCtrl);
  t.Druk('X', ssCtrl);
  t.Druk('Z', ssCtrl);
  EXPECT_EQ(t.grid->log, (std::vector<std::string>{"Kopieer", "Plak", "Knip", "OngedaanMaken"}));
  EXPECT_EQ(t.grid->Cel(0, 0), "bc");
  // A grid that leaves them to the edit control: the edit control acts.
  t.grid->neemVerzoekOver = false;
  t.Editor()->SelectAll();
  t.Druk('X', ssCtrl);
  EXPECT_EQ(t.grid->Cel(0, 0), "");
  t.Druk('V', ssCtrl);
  EXPECT_EQ(t.grid->Cel(0, 0), "bc");
}

TEST(KorGridEditor, InANumericColumnAMinusAtTheStartIsASignOtherwiseTheCalculator) {
  std::vector<std::string> geopend;
  HoofdvensterHaken().Rekenmachine = [&](TComponent* eigenaar, TWinControl*, char op, const std::string& eerste) {
    geopend.push_back(std::string(1, op) + " " + eerste);
    ModaalTest::Actie([](TCustomForm& f) { f.SetModalResult(mrOk); });
    return Create<TForm>(eigenaar);
  };
  {
    MetEditor t;
    t.grid->numeriek = true;
    sim::Typ("-");
    sim::Typ("3");
    t.Verwerk();
    EXPECT_EQ(t.grid->Cel(0, 0), "-3");
    EXPECT_TRUE(geopend.empty());
    // The minus was taken as a sign because the text was empty. With -3 already there, an operator
    // opens the calculator and hands the number over as its first operand.
    sim::Toets(VK_ADD, 0, '+');
    t.Verwerk();
    EXPECT_EQ(geopend, (std::vector<std::string>{"+ -3"}));
    EXPECT_EQ(t.grid->Cel(0, 0), "");  // closed with OK: the editor emptied
    sim::Typ("7-");
    t.Verwerk();
    EXPECT_EQ(geopend.back(), "- 7");
    // In a text column the operators are plain characters.
    t.grid->numeriek = false;
    sim::Typ("x-");
    t.Verwerk();
    EXPECT_EQ(t.grid->Cel(0, 0), "x-");
  }
  // The hook is global and refers to a local list, so it must be cleared before this function
  // ends.
  HoofdvensterHaken().Rekenmachine = nullptr;
}

TEST(KorGridEditor, AnEditLimitOfMinusOneForbidsChangingTheText) {
  MetEditor t;
  t.grid->cellen[{0, 0}] = "vast";
  t.grid->limiet = -1;
  // The limit is set directly on the grid, and the open editor has to be refreshed to take it
  // over. The same holds for the change to 6 below.
  t.grid->InvalidateEditor();
  EXPECT_FALSE(t.grid->CanEditModify());
  // Each way to change the text gets a turn: typing, Backspace, Delete and pasting. The paste is
  // left to the edit control by neemVerzoekOver, so the grid cannot swallow it first.
  sim::Typ("z");
  t.Druk(VK_BACK);
  sim::Toets(VK_HOME);
  t.Druk(VK_DELETE);
  t.grid->neemVerzoekOver = false;
  t.Druk('V', ssCtrl);
  EXPECT_EQ(t.grid->Cel(0, 0), "vast");
  t.grid->limiet = 6;
  t.grid->InvalidateEditor();
  EXPECT_TRUE(t.grid->CanEditModify());
  EXPECT_EQ(t.Editor()->MaxLength(), 6);
}

TEST(KorGridEditor, ShiftF10OpensTheGridsPopupMenuBesideTheText) {
  struct Menu : TPopupMenu {
    using TPopupMenu::TPopupMenu;
    std::vector<TPoint> geopend;
    // Records the position instead of opening a real menu, which would wait for the user.
    void Popup(int x, int y) override { geopend.push_back(Point(x, y)); }
  };
  MetEditor t;
  auto* menu = Create<Menu>(t.form);
  t.grid->SetPopupMenu(menu);
  sim::Typ("abc");
  t.Druk(VK_F10, ssShift);
  ASSERT_EQ(menu->geopend.size(), 1u);
  TPoint p = t.Editor()->ClientToScreen(Point(0, 0));
  // The menu opens 28 pixels right of the editor's left edge and two thirds down its height. The
  // division is in whole pixels: a height of 17 would give 34 / 3 = 11.
  EXPECT_EQ(menu->geopend[0], Point(p.X + 4 * 7, p.Y + t.Editor()->Height() * 2 / 3));
  EXPECT_EQ(t.grid->Cel(0, 0), "abc");
}

// ---- Mouse ----

TEST(KorGridMuis, AClickMakesTheCellCurrentAndValidatesOnRelease) {
  Toetsen t(goEditing);
  t.voor->SetFocus();
  t.Verwerk();
  t.grid->WisLog();
  int klikken = 0;
  t.grid->OnClick = [&](TObject*) { ++klikken; };
  // Set to a direction on purpose: a click comes from no direction, so it must clear a value left
  // by an earlier key.
  FocusRichting = 1;
  TPoint p = t.grid->Midden(2, 1);
  sim::Klik(*t.grid, p.X, p.Y);
  t.Verwerk();
  EXPECT_EQ(t.Huidig(), Cel(2, 1));
  EXPECT_EQ(t.Actief(), t.grid);
  EXPECT_EQ(FocusRichting, 0);
  EXPECT_EQ(LaatsteMuisGrid, t.grid->ComponentIndex());
  EXPECT_GE(klikken, 1);
  // The whole log is compared, so a second validation for the same click would fail here.
  EXPECT_EQ(t.grid->log, (std::vector<std::string>{"VerlaatCel 2,1 van 0,0"}));
  // Without goEditing a click selects and validates nothing.
  Toetsen z;
  p = z.grid->Midden(2, 1);
  sim::Klik(*z.grid, p.X, p.Y);
  EXPECT_EQ(z.Huidig(), Cel(2, 1));
  EXPECT_TRUE(z.grid->log.empty());
}

TEST(KorGridMuis, AClickOnACellThatIsNotChoosableDoesNothing) {
  Toetsen t;
  t.voor->SetFocus();
  t.Verwerk();
  t.grid->WisLog();
  // Column 1 is read-only. The click must leave both the current cell and the focus on the other
  // control alone.
  TPoint p = t.grid->Midden(1, 1);
  sim::Klik(*t.grid, p.X, p.Y);
  t.Verwerk();
  EXPECT_EQ(t.Huidig(), Cel(0, 0));
  EXPECT_EQ(t.Actief(), t.voor);
  EXPECT_TRUE(t.grid->log.empty());
}

TEST(KorGridMuis, TheCursorShowsWhereNoInputIsTaken) {
  Toetsen t;
  t.grid->SetKolomCount(4);
  t.grid->SetFixedRows(1);
  TPoint vast = t.grid->Midden(0, 0), leesKolom = t.grid->Midden(1, 1), invoer = t.grid->Midden(2, 1);
  EXPECT_EQ(t.grid->CursorOp(vast.X, vast.Y), crNo);
  EXPECT_EQ(t.grid->CursorOp(leesKolom.X, leesKolom.Y), crNo);
  EXPECT_EQ(t.grid->CursorOp(invoer.X, invoer.Y), crDefault);
  // The negative x counts as 0, which falls in column 0 of a data row, an editable cell, hence the
  // normal cursor.
  EXPECT_EQ(t.grid->CursorOp(-5, invoer.Y), crDefault);  // left of the grid: taken as 0
  sim::MuisBeweeg(*t.grid, leesKolom.X, leesKolom.Y);
  EXPECT_EQ(t.grid->Cursor(), crNo);
  sim::MuisBeweeg(*t.grid, invoer.X, invoer.Y);
  EXPECT_EQ(t.grid->Cursor(), crDefault);
  t.grid->SetActief(false);
  EXPECT_EQ(t.grid->CursorOp(invoer.X, invoer.Y), crNo);
}

TEST(KorGridMuis, TheRightButtonMakesTheCellCurrentFirst) {
  Toetsen t;
  std::vector<TMouseButton> knoppen;
  t.grid->OnMouseDown = [&](TObject*, TMouseButton k, TShiftState, int, int) { knoppen.push_back(k); };
  TPoint p = t.grid->Midden(2, 1);
  sim::Klik(*t.grid, p.X, p.Y, mbRight);
  t.Verwerk();
  EXPECT_EQ(t.Huidig(), Cel(2, 1));
  // One right click gives two mouse-down events: a left one that selects the cell, then the right
  // one. A handler for the right button thus finds the clicked cell already current.
  EXPECT_EQ(knoppen, (std::vector<TMouseButton>{mbLeft, mbRight}));
}

TEST(KorGridMuis, TheWheelMovesTheCurrentRow) {
  Toetsen t(0, 3);
  sim::Wiel(*t.grid, -120);
  EXPECT_EQ(t.Huidig(), Cel(0, 1));
  // A notch is 120 and a negative value goes down. Together with the first turn this makes three
  // notches from row 0, but the last of the three rows is 2, so the final one has no effect.
  sim::Wiel(*t.grid, -120);
  sim::Wiel(*t.grid, -120);
  EXPECT_EQ(t.Huidig(), Cel(0, 2));
  sim::Wiel(*t.grid, 120);
  EXPECT_EQ(t.Huidig(), Cel(0, 1));
}

TEST(KorGridMuis, ASecondClickOnTheEditorSoonAfterIsADoubleClick) {
  MetEditor t;
  int dubbel = 0;
  t.grid->OnDblClick = [&](TObject*) { ++dubbel; };
  TPoint p = t.grid->Midden(2, 1);
  sim::Klik(*t.grid, p.X, p.Y);
  t.Verwerk();
  ASSERT_NE(t.Editor(), nullptr);
  // The first click has moved the editor over this cell, so a second one at the same spot reaches
  // the editor instead of the grid. The grid must still report the double click.
  ASSERT_EQ(t.Editor()->BoundsRect(), t.grid->CellRect(2, 1));
  sim::Klik(*t.Editor(), 3, 3);
  EXPECT_EQ(dubbel, 1);
}
