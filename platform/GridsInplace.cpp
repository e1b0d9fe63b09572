// The grid's in-place editor: its window, its text and its keys.
#include "platform/Grids.h"

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>

#include "platform/Application.h"
#include "platform/QtIntern.h"
#include "platform/core/QtEdge.h"

namespace platform {

// The editor's window: taking the focus makes the grid the focused control.
struct InplaceWidget : public KorQt<QLineEdit> {
  // Hands an event straight to QLineEdit, past both the override below and KorQt. StandaardFocusIn
  // needs this to give the line edit its focus event without entering event() again.
  bool LineEditEvent(QEvent* e) { return QLineEdit::event(e); }

 protected:
  bool event(QEvent* e) override {
    // Without a control, or while it is being destroyed, the event takes the ordinary path and
    // neither the editor nor its grid is touched.
    auto* ed = static_cast<TInplaceEdit*>(control);
    if (!ed || ed->Destroying()) return KorQt<QLineEdit>::event(e);
    if (e->type() == QEvent::FocusIn) {
      // The event is parked here only while WMSetFocus runs, because StandaardFocusIn has to pass
      // it on to Qt. The base handler is not called, so the line edit sees the FocusIn only by
      // that route.
      ed->focusEvent_ = e;
      Veilig([&] { ed->WMSetFocus(); });
      ed->focusEvent_ = nullptr;
      return true;
    }
    if (e->type() == QEvent::FocusOut) {
      bool r = KorQt<QLineEdit>::event(e);
      // Records that the focus went from the editor to its own grid, not to some other widget.
      if (ed->grid_ && QApplication::focusWidget() == ed->grid_->Widget()) ed->grid_->vanEditor_ = true;
      return r;
    }
    return KorQt<QLineEdit>::event(e);
  }
};

namespace {
KorWidgetBasis* MaakInplaceWidget() {
  // Qt needs an application object before a widget is made, and this runs from the constructor's
  // initializer list, before the base class is built.
  VerzekerApplicatie();
  return new InplaceWidget;
}
// The cast holds because the constructor passes the widget from MaakInplaceWidget to TCustomEdit.
QLineEdit* Regel(const TInplaceEdit* e) { return static_cast<QLineEdit*>(e->Widget()); }
}  // namespace

// ---- In-place editor ------------------------------------------------------------------

TInplaceEdit::TInplaceEdit(TComponent* owner) : TCustomEdit(owner, MaakInplaceWidget()) {
  QLineEdit* r = Regel(this);
  r->setFrame(false);
  r->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  r->setContextMenuPolicy(Qt::NoContextMenu);
  r->setDragEnabled(false);
  SetTabStop(false);
  AutoSelect = false;
  // The editor starts hidden; UpdateLoc shows it once there is a rectangle that is not empty.
  SetVisible(false);
}

TInplaceEdit::~TInplaceEdit() { MarkeerVernietigen(); }

int TInplaceEdit::CaretPos() const { return Regel(this)->cursorPosition(); }

// The caret can stand at either end of a selection, so the end is computed: a selection from 2
// holding 3 characters ends at 5. Without a selection it is the caret position.
int TInplaceEdit::SelEnd() const {
  QLineEdit* r = Regel(this);
  if (!r->hasSelectedText()) return r->cursorPosition();
  return r->selectionStart() + static_cast<int>(r->selectedText().size());
}

int TInplaceEdit::TekstLengte() const { return static_cast<int>(Regel(this)->text().size()); }

void TInplaceEdit::StandaardKopieer() { Regel(this)->copy(); }
void TInplaceEdit::StandaardKnip() { Regel(this)->cut(); }
void TInplaceEdit::StandaardPlak() { Regel(this)->paste(); }
void TInplaceEdit::StandaardWis() { Regel(this)->del(); }
void TInplaceEdit::StandaardOngedaan() { Regel(this)->undo(); }
bool TInplaceEdit::StandaardKanOngedaan() const { return Regel(this)->isUndoAvailable(); }

void TInplaceEdit::WndProc(TMessage& m) {
  // The messages listed here are finished in place and do not reach TCustomEdit. Only EM_CANUNDO
  // sets a result.
  switch (m.Msg) {
    case WM_COPY: StandaardKopieer(); return;
    case WM_CUT: StandaardKnip(); return;
    case WM_PASTE: StandaardPlak(); return;
    case WM_CLEAR: StandaardWis(); return;
    case WM_UNDO: StandaardOngedaan(); return;
    case EM_CANUNDO: m.Result = StandaardKanOngedaan() ? 1 : 0; return;
    default: TCustomEdit::WndProc(m);
  }
}

void TInplaceEdit::Deselect() {
  QLineEdit* r = Regel(this);
  r->deselect();
  r->setCursorPosition(static_cast<int>(r->text().size()));
}

// Qt also reports false when the editor itself is shown but a parent widget is hidden.
bool TInplaceEdit::Zichtbaar() const { return Widget()->isVisible(); }

// Loads the grid's current cell. grid_ must be set, and laden_ is true for the whole load and
// cleared again when a step throws.
void TInplaceEdit::UpdateContents() {
  laden_ = true;
  try {
    // The old text goes first, so that the new cell's mask is not applied to it; the mask is in
    // place before the new text arrives.
    SetText(std::string());
    SetEditMask(grid_->GetEditMask(grid_->Col(), grid_->Row()));
    SetText(grid_->GetEditText(grid_->Col(), grid_->Row()));
    SetMaxLength(grid_->GetEditLimit());
  } catch (...) {
    laden_ = false;
    throw;
  }
  laden_ = false;
}

void TInplaceEdit::BoundsChanged() {
  // The text area lies 2 pixels in from the left and right and 2 from the top;
  // the line edit keeps 2 and 1 pixels itself, and the caret in view.
  Regel(this)->setTextMargins(0, 1, 0, 0);
}

void TInplaceEdit::UpdateLoc(const TRect& loc) {
  if (loc.IsEmpty()) {
    Verberg();
    return;
  }
  // The cell rectangle is shifted by the grid's border and keeps its size: with a border of 2, a
  // cell at (10, 20) puts the editor at (12, 22).
  int d = grid_ ? grid_->Rand() : 0;
  SetBounds(loc.Left + d, loc.Top + d, loc.Width(), loc.Height());
  SetVisible(true);
  Widget()->raise();
  BoundsChanged();
  Invalidate();
}

void TInplaceEdit::Move(const TRect& loc) {
  UpdateLoc(loc);
  // The editor takes the focus only if the grid has it, so moving it does not pull the focus away
  // from another control.
  if (!loc.IsEmpty() && grid_ && grid_->Focused()) Widget()->setFocus(Qt::OtherFocusReason);
}

void TInplaceEdit::Verberg() {
  if (!Zichtbaar()) return;
  // The grid takes the focus first, so that Qt does not pass it on elsewhere.
  if (Widget()->hasFocus() && grid_) grid_->Widget()->setFocus(Qt::OtherFocusReason);
  SetVisible(false);
}

void TInplaceEdit::KeyUp(uint16_t& key, TShiftState shift) {
  if (grid_) grid_->VerwerkKeyUp(key, shift);
}

void TInplaceEdit::DblClick() {
  if (grid_) grid_->VerwerkDblClick();
}

void TInplaceEdit::MouseDown(TMouseButton knop, TShiftState shift, int x, int y) {
  // A press soon after the grid's click that showed the editor is the second
  // click of a double click.
  if (knop == mbLeft && !(shift & ssDouble) && grid_ && grid_->klikTijd_ != 0 &&
      MilliSeconden() - grid_->klikTijd_ < DubbelKlikTijd()) {
    // Clearing the time makes a third quick press an ordinary one instead of another double click.
    grid_->klikTijd_ = 0;
    DblClick();
    return;
  }
  // A press that came too late, or with another button, also ends the wait for a second click.
  if (grid_) grid_->klikTijd_ = 0;
  TCustomEdit::MouseDown(knop, shift, x, y);
}

bool TInplaceEdit::DoMouseWheel(TShiftState shift, int delta, TPoint muis) {
  return grid_ ? grid_->VerwerkMouseWheel(shift, delta, muis) : false;
}

LRESULT TInplaceEdit::DialogCode() const {
  LRESULT r = TCustomEdit::DialogCode() | DLGC_WANTALLKEYS;
  // Tab is claimed for the editor only when the grid's goTabs option is on.
  if (grid_ && (grid_->Options() & goTabs)) r |= DLGC_WANTTAB;
  return r;
}

void TInplaceEdit::StandaardToets(QKeyEvent* e, bool neer, bool teken, char nieuwTeken) {
  bool tekenToets = !e->text().isEmpty();
  // A key that carries text waits for the call with teken set; a key without text is handled at
  // once. Ctrl+C usually carries a control character, Shift+Insert has no text.
  if (neer && (!tekenToets || teken)) {
    UINT bericht = 0;
    if (e->matches(QKeySequence::Copy)) bericht = WM_COPY;
    else if (e->matches(QKeySequence::Cut)) bericht = WM_CUT;
    else if (e->matches(QKeySequence::Paste)) bericht = WM_PASTE;
    else if (e->matches(QKeySequence::Undo)) bericht = WM_UNDO;
    if (bericht != 0) {
      // The shortcut travels as a message, so it ends in the same WndProc cases as a WM_COPY or
      // WM_PASTE sent from elsewhere.
      Perform(bericht, 0, 0);
      return;
    }
  }
  TCustomEdit::StandaardToets(e, neer, teken, nieuwTeken);
}

void TInplaceEdit::VerwerkTeken(char teken) {
  char k = teken;
  // DoKeyPress works on the copy in k, and what k holds afterwards is what gets typed. A key
  // handler may also start destroying the editor, hence the second test.
  if (DoKeyPress(k) || Destroying()) return;
  QString t = QStr(std::string(1, k));
  // The line edit inserts characters from the event's text, but recognises backspace by its key
  // code, so only that one needs a real key.
  QKeyEvent e(QEvent::KeyPress, k == '\b' ? Qt::Key_Backspace : Qt::Key_unknown, Qt::NoModifier, t);
  WidgetBasis()->StandaardToets(&e);
}

void TInplaceEdit::WMSetFocus() {
  // The grid is reported as focused before the line edit handles its own focus event.
  if (grid_) FocusBereikt(grid_);
  StandaardFocusIn();
}

void TInplaceEdit::StandaardFocusIn() {
  // Outside the delivery of a FocusIn there is no parked event and this does nothing.
  if (focusEvent_) static_cast<InplaceWidget*>(Widget())->LineEditEvent(static_cast<QEvent*>(focusEvent_));
}

}  // namespace platform
