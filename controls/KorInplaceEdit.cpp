/*
 * Edits the text of a grid cell in place and settles with the grid who handles each key, character
 * and clipboard message. The grid usually goes first; what it leaves goes on to the standard edit
 * behaviour of TInplaceEdit, provided the cell may be modified. A key or character set to 0 counts
 * as handled and goes no further. Changed text is written back to the grid through Change.
 */
#include "controls/KorInplaceEdit.h"

#include <cstring>

#include "controls/KorCustomGrid.h"
#include "framework/KorForm.h"
#include "framework/core/StrTypes.h"
#include "platform/Menus.h"

using namespace platform;


TKorInplaceEdit::TKorInplaceEdit(TComponent* owner) : TInplaceEdit(owner) {}

// The cast is unchecked: the editor may only be used in a TKorCustomGrid. Without a grid the
// result is nullptr, which callers test for.
TKorCustomGrid* TKorInplaceEdit::KorGrid() const { return static_cast<TKorCustomGrid*>(Grid()); }

void TKorInplaceEdit::BoundsChanged() {
  TInplaceEdit::BoundsChanged();
  // The screen's colour of the cell the editor lies on.
  TKorCustomGrid* g = KorGrid();
  // The handler starts from the grid's own colour, so a cell it leaves alone gets that one.
  if (g && g->OnCelKleur) {
    TColor kleur = g->Color();
    g->OnCelKleur(g, g->Col(), g->Row(), kleur);
    SetColor(kleur);
  }
}

void TKorInplaceEdit::Change() {
  TInplaceEdit::Change();
  TKorCustomGrid* g = KorGrid();
  // Writes to InplaceCol and InplaceRow rather than Col and Row; -1 in either means there is no
  // cell to write to.
  if (!Laden() && g && g->InplaceCol() != -1 && g->InplaceRow() != -1)
    g->SetEditText(g->InplaceCol(), g->InplaceRow(), Text());
}

void TKorInplaceEdit::WMSetFocus() {
  TKorCustomGrid* g = KorGrid();
  if (g && (g->AllesAlleenLezen() || !g->Actief())) return;
  TInplaceEdit::WMSetFocus();
}

void TKorInplaceEdit::WndProc(TMessage& m) {
  TKorCustomGrid* g = KorGrid();
  if (!g) {
    TInplaceEdit::WndProc(m);
    return;
  }
  switch (m.Msg) {
    // The grid's method returns true when it did the work; only otherwise does the editor act on
    // its own text. Where the text would change, CanEditModify is asked first, so in a cell that
    // may not be modified neither of them acts.
    case WM_COPY:
      if (!g->Kopieer()) StandaardKopieer();
      return;
    case WM_CUT:
      if (g->CanEditModify() && !g->Knip()) StandaardKnip();
      return;
    case WM_PASTE:
      if (g->CanEditModify() && !g->Plak()) StandaardPlak();
      return;
    case WM_CLEAR:
      if (g->CanEditModify() && !g->WisSelectie()) StandaardWis();
      return;
    case WM_UNDO:
      if (!g->OngedaanMaken()) StandaardOngedaan();
      return;
    case EM_CANUNDO:
      // The grid answers through the flag that lParam points at.
      SendMessage(g->Handle(), EM_CANUNDO, m.WParam, m.LParam);
      return;
    default: TInplaceEdit::WndProc(m);
  }
}

// True when a step left would leave the text: the cursor is at 0 with nothing or everything
// selected. In "abc" a selection of only "a" gives false. Empty text counts as both left and right
// edge.
bool TKorInplaceEdit::LinkerKant() const {
  int eind = SelEnd();
  return CaretPos() == 0 && SelStart() == 0 && (eind == 0 || eind == TekstLengte());
}

bool TKorInplaceEdit::RechterKant() const {
  int lengte = TekstLengte();
  return CaretPos() == lengte && (SelStart() == 0 || SelLength() == 0) && SelEnd() == lengte;
}

void TKorInplaceEdit::KeyDown(uint16_t& key, TShiftState shift) {
  TKorCustomGrid* g = KorGrid();
  if (!g) {
    TInplaceEdit::KeyDown(key, shift);
    return;
  }
  // Kept before the grid gets the key, since handling it may move the current cell.
  g->VorigeCel = TGridCoord{g->Col(), g->Row()};
  auto naarGrid = [&] {
    g->VerwerkKeyDown(key, shift);
    key = 0;
  };
  bool ctrl = shift & ssCtrl;
  bool altijd = g->Options() & goAlwaysShowEditor;
  bool allesGeselecteerd = TekstLengte() > 0 && SelStart() == 0 && SelLength() == TekstLengte();
  switch (key) {
    case VK_BACK:
    case VK_DELETE:
      if (ctrl) {
        naarGrid();
      } else {
        // The grid gets a copy, so whatever it does to k, the editor still deletes in its own text
        // if the cell may be modified.
        uint16_t k = key;
        g->VerwerkKeyDown(k, shift);
        if (!g->CanEditModify()) key = 0;
      }
      break;
    case VK_TAB:
    case VK_RETURN:
      if (!(shift & ssAlt)) naarGrid();
      break;
    case VK_ESCAPE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
    case VK_DOWN: naarGrid(); break;
    // Home, End and the left and right arrows leave the editor only under goAlwaysShowEditor, and
    // then with Ctrl or at the edge of the text.
    case VK_HOME:
      if (altijd && (ctrl || LinkerKant())) naarGrid();
      break;
    case VK_END:
      if (altijd && (ctrl || RechterKant())) naarGrid();
      break;
    case VK_LEFT:
      if (altijd && (ctrl || LinkerKant())) {
        // With all text selected the first press only removes the selection; the next one goes to
        // the grid. This holds with Ctrl too.
        if (allesGeselecteerd) {
          SetSelStart(0);
          key = 0;
        } else {
          naarGrid();
        }
      }
      break;
    case VK_RIGHT:
      if (altijd && (ctrl || RechterKant())) {
        if (allesGeselecteerd) {
          Deselect();
          key = 0;
        } else {
          naarGrid();
        }
      }
      break;
    case VK_INSERT:
      // Shift+Insert pastes, so it is dropped in a cell that may not be modified.
      if (shift == 0) naarGrid();
      else if (shift == ssShift && !g->CanEditModify()) key = 0;
      break;
    case VK_F10:
      if (shift == ssShift) {
        // The grid's popup menu just right of the text, two thirds down.
        if (TPopupMenu* menu = g->PopupMenu()) {
          // Reckons 7 pixels a character: 5 characters put the menu 42 pixels from the left edge.
          TPoint p = ClientToScreen(Point(0, 0));
          menu->Popup(p.X + (TekstLengte() + 1) * 7, p.Y + Height() * 2 / 3);
        }
        key = 0;
      }
      break;
    default: break;
  }
  if (key == 0) return;
  if (g->OnKeyDown) g->OnKeyDown(g, key, shift);
  if (key == 0) return;
  TInplaceEdit::KeyDown(key, shift);
}

void TKorInplaceEdit::KeyPress(char& key) {
  TKorCustomGrid* g = KorGrid();
  if (!g) {
    TInplaceEdit::KeyPress(key);
    return;
  }
  TvalType soort = valTekst;
  // The test for 0 is needed because strchr also finds the closing zero of the string. In a
  // numeric column holding "12", a minus at position 0 becomes the sign, while one after the 2
  // opens the calculator with "12".
  if (key != 0 && std::strchr("*/+-Xx:\\", key) && g->IsNumeriekeKolom(soort)) {
    // A minus at the start of a number without sign, or over selected text, is
    // the number's sign.
    bool teken = key == '-' && ((CaretPos() == 0 && TrimSpaties(Text()).find('-') == std::string::npos) ||
                                SelLength() > 0);
    if (!teken && RekenmachineGeregistreerd()) {
      char op = key;
      key = 0;
      OpenRekenmachine(op, Text());
      return;
    }
  }
  g->VerwerkKeyPress(key);
  // Unsigned, because characters above 127 could otherwise be negative and fail the test for 32.
  auto c = static_cast<unsigned char>(key);
  if (c >= 32 && !g->CanEditAcceptKey(key)) {
    key = 0;
    MessageBeep(0);
  }
  c = static_cast<unsigned char>(key);
  // 22 and 24 are Ctrl+V and Ctrl+X, which change the text just as backspace and printable
  // characters do; Ctrl+C (3) still passes.
  if ((key == '\b' || key == 22 || key == 24 || c >= 32) && !g->CanEditModify()) key = 0;
  if (key == '\t' || key == 27 || key == '\r') key = 0;
  if (key != 0) TInplaceEdit::KeyPress(key);
}

// Returns true only when the calculator was closed with mrOk; in other cases the text is not
// cleared here.
bool TKorInplaceEdit::OpenRekenmachine(char operatorTeken, const std::string& tekst) {
  if (!RekenmachineGeregistreerd()) return false;
  if (ToonRekenmachine(GetParentForm(this), KorGrid(), operatorTeken, TrimSpaties(tekst)) != mrOk) return false;
  // The cell's text was the first operand; the result takes its place. Opened
  // without an operator the calculator did not take it, and a text cell gets
  // the result after its text.
  if (operatorTeken != 0) SetText(std::string());
  return true;
}
