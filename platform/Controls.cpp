/*
 * Runs a tree of Windows-style controls on top of Qt widgets. Qt events enter through VerwerkEvent
 * and VerwerkPaint, and EventVerwerker turns them into calls such as VoorafToets, DoKeyDown,
 * MouseDown and Teken on the control behind the widget. Posted messages wait in Qt's event queue
 * and then go through SendMessage, which finds the control by its handle and calls its WndProc. A
 * control keeps its own bounds, font, colour and visibility and pushes them to its widget; a
 * parent hands font and colour down and lays out its children in AlignControls. Focus moves take
 * their reason from one shared value, which FocusDoor sets for the length of a scope.
 */
#include "platform/Controls.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHelpEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <atomic>
#include <map>

#include "platform/Application.h"
#include "platform/core/Cp1252.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/core/QtEdge.h"
#include "platform/QtIntern.h"
#include "platform/SchermMaten.h"

namespace platform {

// ---- Window handles and messages --------------------------------------------------

namespace {

// Windowed controls enter this map in MaakHandle and leave it in their destructor, so a handle
// kept too long finds nothing instead of a dead control. As a static inside the function, the map
// exists from the first call, whatever the order of start-up.
std::map<HWND, TWinControl*>& Handles() {
  static std::map<HWND, TWinControl*> h;
  return h;
}
// Goes up by 4 for each windowed control and is not turned back when one is freed, so an old
// handle does not come to mean a newer control. 0 stays free to mean no window.
HWND volgendeHandle = 0x1000;
// The handle whose updates LockWindowUpdate has switched off, 0 when there is none; one window at
// a time can hold the lock.
HWND vergrendeld = 0;

const QEvent::Type BerichtType = static_cast<QEvent::Type>(QEvent::registerEventType());
// Goes up in PostMessage and down when the message is taken from the queue.
std::atomic<int> openBerichten{0};

class BerichtEvent : public QEvent {
 public:
  // The focus reason is read here, at the moment of posting: by the time the message is delivered
  // the FocusDoor of the key or click has already ended.
  BerichtEvent(HWND h, UINT m, WPARAM w, LPARAM l)
      : QEvent(BerichtType), wnd(h), msg(m), wp(w), lp(l), reden(FocusDoor::Huidig()) {}
  HWND wnd;
  UINT msg;
  WPARAM wp;
  LPARAM lp;
  TFocusReden reden;  // a message posted by a key moves the focus as that key
};

class BerichtOntvanger : public QObject {
 public:
  // The count goes down before the message is handled, so a handler that asks OpenBerichten() does
  // not find its own message in it. The FocusDoor brings back the reason that held at the posting.
  bool event(QEvent* e) override {
    if (e->type() != BerichtType) return QObject::event(e);
    auto* b = static_cast<BerichtEvent*>(e);
    --openBerichten;
    FocusDoor door(b->reden);
    SendMessage(b->wnd, b->msg, b->wp, b->lp);
    return true;
  }
};

// Made at the first post and not deleted, so queued events keep their receiver. Qt delivers to an
// object in the thread that made it, so the thread of the first post is the one that handles the
// messages.
BerichtOntvanger* Ontvanger() {
  static BerichtOntvanger* o = new BerichtOntvanger;
  return o;
}

// The paint event being handled, for the standard painting.
QPaintEvent* huidigePaint = nullptr;
// Set and put back together with huidigePaint in VerwerkPaint; TControl::Teken needs both.
KorWidgetBasis* huidigeWidget = nullptr;

// A value without a case of its own becomes the arrow. SetCursor keeps crDefault away from here,
// since that value means the widget has no cursor of its own.
Qt::CursorShape QtCursor(TCursor c) {
  switch (c) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass:
    case crSQLWait: return Qt::WaitCursor;
    case crBezig:
    case crAppStart: return Qt::BusyCursor;
    case crDrag:
    case crMultiDrag: return Qt::DragCopyCursor;
    case crNoDrop:
    case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
  }
}

// The keyboard callers leave the buttons out, so their result holds no mouse bits. Shift and Ctrl
// with the left button down give ssShift | ssCtrl | ssLeft.
TShiftState ShiftVan(Qt::KeyboardModifiers m, Qt::MouseButtons b = Qt::NoButton) {
  TShiftState s = 0;
  if (m & Qt::ShiftModifier) s |= ssShift;
  if (m & Qt::ControlModifier) s |= ssCtrl;
  if (m & Qt::AltModifier) s |= ssAlt;
  if (b & Qt::LeftButton) s |= ssLeft;
  if (b & Qt::RightButton) s |= ssRight;
  if (b & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

// Gives 0 for a key without a code here; callers take that as no key and skip the key-down and
// key-up handling. Keypad digits get codes of their own: 5 on the keypad is VK_NUMPAD0 + 5, 5 on
// the main keys is '5'.
uint16_t VirtueleToets(const QKeyEvent* e) {
  int k = e->key();
  bool numpad = e->modifiers() & Qt::KeypadModifier;
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<uint16_t>('A' + (k - Qt::Key_A));
  if (k >= Qt::Key_0 && k <= Qt::Key_9)
    return static_cast<uint16_t>(numpad ? VK_NUMPAD0 + (k - Qt::Key_0) : '0' + (k - Qt::Key_0));
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return static_cast<uint16_t>(VK_F1 + (k - Qt::Key_F1));
  switch (k) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own. Both become VK_TAB, and the direction is then read
    // from ssShift.
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    // Off the keypad the asterisk is taken as the shifted 8, so the code is that of the digit key.
    case Qt::Key_Asterisk: return numpad ? VK_MULTIPLY : static_cast<uint16_t>('8');
    case Qt::Key_Plus: return numpad ? VK_ADD : VK_OEM_PLUS;
    case Qt::Key_Minus: return numpad ? VK_SUBTRACT : VK_OEM_MINUS;
    case Qt::Key_Period: return numpad ? VK_DECIMAL : VK_OEM_PERIOD;
    case Qt::Key_Slash: return numpad ? VK_DIVIDE : VK_OEM_2;
    case Qt::Key_Comma: return VK_OEM_COMMA;
    case Qt::Key_Semicolon: return VK_OEM_1;
    // The same code as the plus sign off the keypad: the two characters count as one key, with and
    // without Shift.
    case Qt::Key_Equal: return VK_OEM_PLUS;
    case Qt::Key_QuoteLeft: return VK_OEM_3;
    case Qt::Key_BracketLeft: return VK_OEM_4;
    case Qt::Key_Backslash: return VK_OEM_5;
    case Qt::Key_BracketRight: return VK_OEM_6;
    case Qt::Key_Apostrophe: return VK_OEM_7;
    default: return 0;
  }
}

// The character the key gives, as the original's character message had it.
bool TekenVan(const QKeyEvent* e, uint16_t vk, char& teken) {
  Qt::KeyboardModifiers m = e->modifiers();
  bool ctrl = m & Qt::ControlModifier, alt = m & Qt::AltModifier;
  // Alt without Ctrl gives no character, so such a press reaches the control as a key only.
  if (alt && !ctrl) return false;
  switch (vk) {
    case VK_RETURN: teken = '\r'; return true;
    case VK_BACK: teken = '\b'; return true;
    // The character is filled in either way, but with Ctrl the result is false and the caller does
    // not use it.
    case VK_TAB: teken = '\t'; return !ctrl;
    case VK_ESCAPE: teken = '\x1b'; return true;
    // Stopped before the text is looked at: Qt can give Delete the text of character 127, which
    // would pass the test for control characters below.
    case VK_DELETE: return false;
    default: break;
  }
  if (ctrl && vk >= 'A' && vk <= 'Z') {
    // Ctrl with a letter gives the control characters 1 to 26: for Ctrl+C that is 67 - 65 + 1 = 3.
    teken = static_cast<char>(vk - 'A' + 1);
    return true;
  }
  if (ctrl) return false;
  QString t = e->text();
  if (t.isEmpty()) return false;
  char32_t u = t.at(0).unicode();
  // Control characters that Qt gives as text are dropped; the ones the controls are to get were
  // handled in the switch above.
  if (u < 32) return false;
  teken = UnicodeNaarCp1252(u);
  return true;
}

}  // namespace

namespace {
// Why the focus moves at this moment. FocusDoor is what changes it, and SetFocus, SelectNext and
// posted messages read it.
TFocusReden focusReden = TFocusReden::Anders;
}  // namespace

// The old reason is kept in the object and put back by the destructor, so scopes can nest. They
// have to end in the reverse order of their start, which local variables do by themselves.
FocusDoor::FocusDoor(TFocusReden reden) : vorige_(focusReden) { focusReden = reden; }
FocusDoor::~FocusDoor() { focusReden = vorige_; }
TFocusReden FocusDoor::Huidig() { return focusReden; }

Qt::FocusReason QtFocusReden() {
  switch (focusReden) {
    case TFocusReden::Tab: return Qt::TabFocusReason;
    case TFocusReden::Backtab: return Qt::BacktabFocusReason;
    case TFocusReden::Muis: return Qt::MouseFocusReason;
    case TFocusReden::Popup: return Qt::PopupFocusReason;
    default: return Qt::OtherFocusReason;
  }
}

// False when the handle is unknown at the posting. The handle is looked up again at delivery, so a
// control freed in between simply gets nothing. The count goes up before the event is queued, so
// it cannot be taken down first; Qt owns the event from postEvent on and deletes it after
// delivery.
bool PostMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!Handles().count(wnd)) return false;
  ++openBerichten;
  QCoreApplication::postEvent(Ontvanger(), new BerichtEvent(wnd, msg, wParam, lParam));
  return true;
}

// Handles the message at once, before returning. An unknown handle or a control that is being
// destroyed gives 0, the same as a message nobody answered.
LRESULT SendMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto it = Handles().find(wnd);
  if (it == Handles().end()) return 0;
  TWinControl* c = it->second;
  if (c->Destroying()) return 0;
  TMessage m{msg, wParam, lParam, 0};
  Veilig([&] { c->WndProc(m); });
  return m.Result;
}

int OpenBerichten() { return openBerichten; }

// Handle 0 releases the lock and always gives true. A second lock is refused while one is held,
// even for the same window, so locks do not nest. On release the window is looked up anew, because
// it may be gone by then.
bool LockWindowUpdate(HWND wnd) {
  if (wnd == 0) {
    if (vergrendeld) {
      auto it = Handles().find(vergrendeld);
      if (it != Handles().end()) it->second->Widget()->setUpdatesEnabled(true);
      vergrendeld = 0;
    }
    return true;
  }
  if (vergrendeld) return false;
  auto it = Handles().find(wnd);
  if (it == Handles().end()) return false;
  it->second->Widget()->setUpdatesEnabled(false);
  vergrendeld = wnd;
  return true;
}

void MessageBeep(unsigned) {
  VerzekerApplicatie();
  QApplication::beep();
}

// Climbs to the top of the parent chain and gives that control if it is a form, otherwise null. A
// form placed on another form therefore gives the outer one; GetNearestForm gives the inner one.
TCustomForm* GetParentForm(const TControl* c) {
  if (!c) return nullptr;
  while (c->Parent()) c = c->Parent();
  return dynamic_cast<TCustomForm*>(const_cast<TControl*>(c));
}

// The low byte of the shortcut is the key, the bits above it are the modifiers. scCtrl | scShift
// with 'S' gives "Ctrl+Shift+S". A key without a name gives an empty text, modifiers included.
std::string SneltoetsTekst(TShortCut sc) {
  const uint16_t k = sc & 0xFF;
  std::string toets;
  if ((k >= 'A' && k <= 'Z') || (k >= '0' && k <= '9')) toets.assign(1, static_cast<char>(k));
  else if (k >= VK_F1 && k <= VK_F12) toets = "F" + std::to_string(k - VK_F1 + 1);
  else if (k >= VK_NUMPAD0 && k <= VK_NUMPAD0 + 9) toets = "Num " + std::to_string(k - VK_NUMPAD0);
  else {
    // Keys missing from this table, and from the ranges above, leave the name empty.
    static const struct {
      uint16_t vk;
      const char* naam;
    } namen[] = {{VK_BACK, "Backspace"}, {VK_TAB, "Tab"},           {VK_RETURN, "Enter"},       {VK_ESCAPE, "Esc"},
                 {VK_SPACE, "Spatie"},   {VK_PRIOR, "PgUp"},        {VK_NEXT, "PgDn"},          {VK_END, "End"},
                 {VK_HOME, "Home"},      {VK_LEFT, "Pijl links"},   {VK_UP, "Pijl omhoog"},     {VK_RIGHT, "Pijl rechts"},
                 {VK_DOWN, "Pijl omlaag"}, {VK_INSERT, "Ins"},      {VK_DELETE, "Del"},         {VK_ADD, "Num +"},
                 {VK_SUBTRACT, "Num -"}, {VK_MULTIPLY, "Num *"},    {VK_DIVIDE, "Num /"},       {VK_OEM_PLUS, "+"},
                 {VK_OEM_MINUS, "-"},    {VK_OEM_COMMA, ","},       {VK_OEM_PERIOD, "."}};
    for (const auto& n : namen)
      if (n.vk == k) toets = n.naam;
  }
  if (toets.empty()) return {};
  std::string tekst;
  if (sc & scCtrl) tekst += "Ctrl+";
  if (sc & scShift) tekst += "Shift+";
  if (sc & scAlt) tekst += "Alt+";
  return tekst + toets;
}

// The search starts at the control itself, so a form gives itself. Null in gives null out.
TCustomForm* GetNearestForm(const TControl* c) {
  for (; c; c = c->Parent())
    if (auto* f = dynamic_cast<TCustomForm*>(const_cast<TControl*>(c))) return f;
  return nullptr;
}

// ---- TControl -----------------------------------------------------------------------

TControl::TControl(TComponent* owner, KorWidgetBasis* widget) : TComponent(owner), widget_(widget) {
  // The way back from widget to control: VerwerkEvent and VerwerkPaint find the control through
  // it, and the destructor clears it.
  widget_->control = this;
  QWidget* w = widget_->W();
  w->setGeometry(0, 0, 0, 0);
  // Tells Qt that showing and hiding is done by hand. Without it Qt would show the widget along
  // with its parent, before SetParent or SetVisible has applied zichtbaar_.
  w->setAttribute(Qt::WA_WState_ExplicitShowHide);
  // A change made to the font directly ends the following of the parent's font. OuderFontGewijzigd
  // takes this handler away while it copies, so that a font coming from the parent does not count
  // as such a change.
  font_.OnChange = [this] {
    ouderFont_ = false;
    FontGewijzigd();
  };
  w->setFont(NaarQFont(font_));
  kleur_ = clWindow;
  ouderKleur_ = true;
}

// The order matters: first the mark that makes event handling leave the control alone, then no
// more font calls, then out of the parent's lists, and only then the widget. The link from the
// widget is cut before the delete, so events Qt sends while the widget goes take Qt's standard
// path.
TControl::~TControl() {
  MarkeerVernietigen();
  font_.OnChange = nullptr;
  if (parent_) {
    parent_->RemoveControl(this);
    parent_ = nullptr;
  }
  widget_->control = nullptr;
  // Deleting a widget also deletes its Qt children. The child controls have been freed by
  // ~TWinControl before this point, each with its own widget.
  delete widget_->W();
  widget_ = nullptr;
}

QWidget* TControl::Widget() const { return widget_ ? widget_->W() : nullptr; }

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  // Refuses a parent that is the control itself or lies somewhere below it, as the climbs along
  // Parent() would then never end. Only a windowed control can hold others, hence the test before
  // the cast.
  if (parent && (parent == this || (IsWindowed() && static_cast<TWinControl*>(this)->ContainsControl(parent))))
    throw EInvalidOperation("Een control kan niet zijn eigen ouder zijn");
  if (parent_) {
    if (IsWindowed()) {
      // The form is found by climbing through the old parent, so the focus has to be taken away
      // before the link is cut.
      if (TCustomForm* f = GetParentForm(this)) f->DefocusControl(static_cast<TWinControl*>(this), true);
    }
    parent_->RemoveControl(this);
  }
  parent_ = parent;
  QWidget* w = Widget();
  // Qt hides a widget that gets another parent and moves it to the corner. That is why the bounds
  // and the visibility are applied again below; without a parent the widget stays hidden.
  w->setParent(parent ? parent->KindWidget() : nullptr);
  if (parent) {
    parent->InsertControl(this);
    parent->KindVerplaatst(*this);
    w->setGeometry(links_, boven_, breedte_, hoogte_);
    if (ouderFont_) OuderFontGewijzigd();
    if (ouderKleur_) OuderKleurGewijzigd();
    // The distances are measured against the new parent, after the font and colour were taken over
    // and before any alignment moves the control.
    AnkerAfstandenBewaren();
    w->setVisible(zichtbaar_);
    if (align_ != alNone) parent->AlignControls();
  }
}

// Scales by m / d: from 96 to 120 a width of 80 becomes 80 * 120 / 96 = 100. The font is scaled
// only when it is the control's own; one taken from the parent arrives scaled through the parent.
void TControl::ChangeScale(int m, int d) {
  if (m == d || d == 0) return;
  SetBounds(MulDiv(links_, m, d), MulDiv(boven_, m, d), MulDiv(breedte_, m, d), MulDiv(hoogte_, m, d));
  if (!ParentFont()) Font().SetSize(MulDiv(Font().Size(), m, d));
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // A maximum of 0 means no limit. The minimum is applied after the maximum and so wins: with a
  // maximum of 50 and a minimum of 60, a request for 100 becomes 50 and then 60. Negative sizes
  // end at 0.
  if (grenzen_.MaxWidth > 0) width = std::min(width, grenzen_.MaxWidth);
  if (grenzen_.MaxHeight > 0) height = std::min(height, grenzen_.MaxHeight);
  width = std::max({width, grenzen_.MinWidth, 0});
  height = std::max({height, grenzen_.MinHeight, 0});
  bool maat = width != breedte_ || height != hoogte_;
  bool plaats = left != links_ || top != boven_;
  // Unchanged bounds stop here, without a Resize or a new alignment of the parent.
  if (!maat && !plaats) return;
  // The fields are set before the widget. The resize event that setGeometry causes compares the
  // widget's size with them and finds no difference, so Resize() is not called a second time from
  // there.
  links_ = left;
  boven_ = top;
  breedte_ = width;
  hoogte_ = height;
  widget_->W()->setGeometry(left, top, width, height);
  // While the parent is placing the control (plaatsen_) the anchor distances stay those of the
  // last placing by the program, and the parent is not asked to align again from within its own
  // alignment.
  if (!plaatsen_) AnkerAfstandenBewaren();
  if (maat) Resize();
  if (parent_ && align_ != alNone && !plaatsen_) parent_->AlignControls();
  if (parent_) parent_->KindVerplaatst(*this);
}

// Setting the present bounds again runs them through the new limits; the control changes size only
// when it falls outside them.
void TControl::SetConstraints(const TSizeConstraints& c) {
  grenzen_ = c;
  SetBounds(links_, boven_, breedte_, hoogte_);
}

// The room to the right and bottom edges of the parent. In a client area 300 wide, a control at 10
// with a width of 90 keeps 200 on the right; AlignControls works back from that number.
void TControl::AnkerAfstandenBewaren() {
  if (!parent_) return;
  ankerRechts_ = parent_->ClientWidth() - (links_ + breedte_);
  ankerOnder_ = parent_->ClientHeight() - (boven_ + hoogte_);
}

// The parent aligns again also when the new value is alNone, so that the neighbours take up the
// room that was given back.
void TControl::SetAlign(TAlign a) {
  if (a == align_) return;
  align_ = a;
  if (parent_) parent_->AlignControls();
}

void TControl::SetVisible(bool v) {
  if (v == zichtbaar_) return;
  // The form takes the focus away first. Qt would otherwise pass it on by its own order when a
  // focused widget is hidden or disabled.
  if (!v && IsWindowed() && parent_) {
    if (TCustomForm* f = GetParentForm(this)) f->DefocusControl(static_cast<TWinControl*>(this), false);
  }
  // Without a parent only the wish is stored; SetParent applies it when the control gets one.
  zichtbaar_ = v;
  if (parent_) {
    widget_->W()->setVisible(v);
    if (align_ != alNone) parent_->AlignControls();
    parent_->KindVerplaatst(*this);
  }
}

// What is really shown: false as well when a parent is hidden, while Visible() only tells the
// control's own setting.
bool TControl::Showing() const { return widget_ && widget_->W()->isVisible(); }

void TControl::SetEnabled(bool e) {
  if (e == ingeschakeld_) return;
  if (!e && IsWindowed() && parent_) {
    if (TCustomForm* f = GetParentForm(this)) f->DefocusControl(static_cast<TWinControl*>(this), false);
  }
  ingeschakeld_ = e;
  widget_->W()->setEnabled(e);
  Invalidate();
}

void TControl::SetCaption(const std::string& tekst) {
  if (tekst == tekst_) return;
  tekst_ = tekst;
  TekstGewijzigd();
}

void TControl::TekstGewijzigd() { Invalidate(); }

// Without a parent only the flag is set; the font is fetched when SetParent gives the control one.
void TControl::SetParentFont(bool p) {
  ouderFont_ = p;
  if (p && parent_) OuderFontGewijzigd();
}

// The handler is moved out during the copy, since it would switch off ouderFont_, and put back
// afterwards. FontGewijzigd is therefore called by hand at the end.
void TControl::OuderFontGewijzigd() {
  if (!parent_) return;
  auto terug = std::move(font_.OnChange);
  font_ = parent_->Font();
  font_.OnChange = std::move(terug);
  ouderFont_ = true;
  FontGewijzigd();
}

void TControl::FontGewijzigd() {
  if (!widget_) return;
  widget_->W()->setFont(NaarQFont(font_));
  Invalidate();
}

// Even the colour it already has ends the following of the parent, so the flag goes off before the
// comparison.
void TControl::SetColor(TColor kleur) {
  ouderKleur_ = false;
  if (kleur == kleur_) return;
  kleur_ = kleur;
  KleurGewijzigd();
}

void TControl::SetParentColor(bool p) {
  ouderKleur_ = p;
  if (p && parent_) OuderKleurGewijzigd();
}

void TControl::OuderKleurGewijzigd() {
  if (!parent_) return;
  kleur_ = parent_->Color();
  ouderKleur_ = true;
  KleurGewijzigd();
}

void TControl::KleurGewijzigd() { Invalidate(); }

void TControl::SetCursor(TCursor c) {
  cursor_ = c;
  // Without a cursor of its own the widget shows that of its parent.
  if (c == crDefault) widget_->W()->unsetCursor();
  else widget_->W()->setCursor(QCursor(QtCursor(c)));
}

// The menu is not owned. The notification asked for here lets Notification() clear the pointer
// when the menu is freed first; the one on the old menu is withdrawn, so that it no longer reports
// to this control.
void TControl::SetPopupMenu(TPopupMenu* menu) {
  if (menu == popupMenu_) return;
  if (popupMenu_) popupMenu_->RemoveFreeNotification(this);
  popupMenu_ = menu;
  if (menu) menu->FreeNotification(this);
}

void TControl::Notification(TComponent* component, TOperation operatie) {
  TComponent::Notification(component, operatie);
  if (operatie == opRemove && component == popupMenu_) popupMenu_ = nullptr;
}

void TControl::SetHint(const std::string& h) {
  hint_ = h;
  widget_->W()->setToolTip(QStr(h));
}

// Only asks for painting; Qt joins several requests into one paint event later. Repaint() and
// Update() paint before they return.
void TControl::Invalidate() {
  if (widget_) widget_->W()->update();
}
void TControl::Repaint() {
  if (widget_) widget_->W()->repaint();
}
void TControl::Update() {
  if (widget_ && widget_->W()->isVisible()) widget_->W()->repaint();
}

// Keeps controls_ in the same order as Qt's stacking, with the topmost control last. The tab order
// is a separate list and does not change.
void TControl::BringToFront() {
  widget_->W()->raise();
  if (parent_) {
    auto& l = parent_->controls_;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    l.push_back(this);
  }
}

void TControl::SendToBack() {
  widget_->W()->lower();
  if (parent_) {
    auto& l = parent_->controls_;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    l.insert(l.begin(), this);
  }
}

TPoint TControl::ClientToScreen(TPoint p) const {
  QPoint q = widget_->W()->mapToGlobal(QPoint(p.X, p.Y));
  return Point(q.x(), q.y());
}

TPoint TControl::ScreenToClient(TPoint p) const {
  QPoint q = widget_->W()->mapFromGlobal(QPoint(p.X, p.Y));
  return Point(q.x(), q.y());
}

// Calls WndProc directly, without handle lookup and without Veilig: an exception in a handler
// comes out at the caller.
LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
  TMessage m{msg, wParam, lParam, 0};
  WndProc(m);
  return m.Result;
}

void TControl::WndProc(TMessage& m) {
  switch (m.Msg) {
    case CM_MOUSEENTER: MouseEnter(); return;
    case CM_MOUSELEAVE: MouseLeave(); return;
    default: DefaultHandler(m);
  }
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}
void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}
void TControl::MouseDown(TMouseButton knop, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, knop, shift, x, y);
}
void TControl::MouseUp(TMouseButton knop, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, knop, shift, x, y);
}
// Without tracking, Qt sends mouse moves only while a button is held down.
void TControl::VolgMuis(bool aan) { widget_->W()->setMouseTracking(aan); }

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}
// False means not handled, and the wheel event then goes on to Qt's standard handling.
bool TControl::DoMouseWheel(TShiftState, int, TPoint) { return false; }
void TControl::MouseEnter() {
  if (OnMouseEnter) OnMouseEnter(this);
}
void TControl::MouseLeave() {
  if (OnMouseLeave) OnMouseLeave(this);
}
void TControl::Resize() {
  if (OnResize) OnResize(this);
}

// Works only from within VerwerkPaint, which sets both pointers; called at another moment it draws
// nothing.
void TControl::Teken() {
  if (huidigeWidget && huidigePaint) huidigeWidget->StandaardPaint(huidigePaint);
}

void TControl::PaintTo(TCanvas& canvas, int x, int y) {
  QWidget* w = Widget();
  if (!canvas.Painter()) {
    // A bitmap's canvas starts its painter on the first drawing call.
    canvas.SetPixel(-1, -1, clNone);
  }
  if (QPainter* p = canvas.Painter()) {
    // Applies the style to a widget that may not have been shown yet, so that it is drawn as it
    // would look on the screen.
    w->ensurePolished();
    // Rendering sends paint events that come back through VerwerkPaint, also when this is called
    // while another control is being painted. DrawChildren leaves out Qt's window background; each
    // control draws its own in Teken.
    w->render(p, QPoint(x, y), QRegion(), QWidget::DrawChildren);
  }
}

// ---- TWinControl ----------------------------------------------------------------------

TWinControl::TWinControl(TComponent* owner) : TWinControl(owner, MaakWidget<QWidget>()) {}

TWinControl::TWinControl(TComponent* owner, KorWidgetBasis* widget) : TControl(owner, widget) {
  MaakHandle();
  QWidget* w = Widget();
  // A plain QWidget accepts no focus. With Tab focus the keyboard can reach it, but Qt does not
  // move the focus there on a click; a widget that came with a policy keeps it.
  if (w->focusPolicy() == Qt::NoFocus) w->setFocusPolicy(Qt::TabFocus);
}

void TWinControl::MaakHandle() {
  handle_ = volgendeHandle;
  volgendeHandle += 4;
  Handles()[handle_] = this;
}

// The focus is taken away while the parent chain still stands. The lock is released before the
// handle is erased, because LockWindowUpdate finds the widget through that handle.
TWinControl::~TWinControl() {
  MarkeerVernietigen();
  if (Parent())
    if (TCustomForm* f = GetParentForm(this)) f->DefocusControl(this, true);
  if (vergrendeld == handle_) LockWindowUpdate(0);
  Handles().erase(handle_);
  // The parent frees its children, last first.
  while (!controls_.empty()) {
    TControl* c = controls_.back();
    if (TCustomForm* f = GetParentForm(this); f && c->IsWindowed())
      f->DefocusControl(static_cast<TWinControl*>(c), true);
    c->Free();
    // The child normally left the list through RemoveControl in its own destructor. If it is still
    // at the end it is taken off here, so the loop always gets on; the pointer is only compared,
    // not followed.
    if (!controls_.empty() && controls_.back() == c) controls_.pop_back();
  }
}

TControl* TWinControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount())
    throw EListError("Lijstindex valt buiten de grenzen (" + std::to_string(index) + ")");
  return controls_[static_cast<size_t>(index)];
}

// A control counts as containing itself, which SetParent relies on too; null gives false.
bool TWinControl::ContainsControl(const TControl* c) const {
  while (c && c != this) c = c->Parent();
  return c != nullptr;
}

TWinControl* TWinControl::VanHandle(HWND h) {
  auto it = Handles().find(h);
  return it == Handles().end() ? nullptr : it->second;
}

// Every child goes into controls_, only windowed ones into tabLijst_. A new control thus comes
// last in the tab order and on top.
void TWinControl::InsertControl(TControl* c) {
  controls_.push_back(c);
  if (c->IsWindowed()) tabLijst_.push_back(static_cast<TWinControl*>(c));
}

void TWinControl::RemoveControl(TControl* c) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
  tabLijst_.erase(std::remove(tabLijst_.begin(), tabLijst_.end(), c), tabLijst_.end());
}

int TWinControl::TabOrder() const {
  if (!Parent()) return -1;
  auto& l = Parent()->tabLijst_;
  auto it = std::find(l.begin(), l.end(), this);
  return it == l.end() ? -1 : static_cast<int>(it - l.begin());
}

// A negative place or one past the end means last. The others close up before the control is put
// back: in A B C D, moving A to 2 first gives B C D and then B C A D.
void TWinControl::SetTabOrder(int volgorde) {
  if (!Parent()) return;
  auto& l = Parent()->tabLijst_;
  int huidig = TabOrder();
  if (huidig < 0) return;
  int n = static_cast<int>(l.size());
  if (volgorde < 0 || volgorde >= n) volgorde = n - 1;
  if (volgorde == huidig) return;
  l.erase(l.begin() + huidig);
  l.insert(l.begin() + volgorde, this);
}

void TWinControl::SetTabStop(bool t) { tabStop_ = t; }

// Depth first, each control directly followed by all it holds: a panel P with A and B, then C
// beside it, gives P A B C. Controls that cannot take the focus are listed too; FindNextControl
// sifts them.
void TWinControl::GetTabOrderList(std::vector<TWinControl*>& lijst) const {
  for (TWinControl* c : tabLijst_) {
    lijst.push_back(c);
    c->GetTabOrderList(lijst);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* cur, bool vooruit, bool checkTabStop,
                                          bool checkParent) const {
  std::vector<TWinControl*> lijst;
  GetTabOrderList(lijst);
  if (lijst.empty()) return nullptr;
  int n = static_cast<int>(lijst.size());
  auto it = std::find(lijst.begin(), lijst.end(), cur);
  // When cur is not in the list the start is chosen so that the first step lands on the right end.
  // With four controls, forward starts at 3 and steps to 0, backward starts at 0 and steps to 3.
  int start = it == lijst.end() ? (vooruit ? n - 1 : 0) : static_cast<int>(it - lijst.begin());
  int i = start;
  do {
    if (vooruit) {
      if (++i == n) i = 0;
    } else {
      if (i == 0) i = n;
      --i;
    }
    TWinControl* c = lijst[static_cast<size_t>(i)];
    // The start itself is tried last, after a full round, so cur comes back when it is the only
    // one that fits. With checkParent only direct children count.
    if (c->CanFocus() && (!checkTabStop || c->TabStop()) && (!checkParent || c->Parent() == this)) return c;
  } while (i != start);
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* cur, bool vooruit, bool checkTabStop) {
  // Without the tab stop test the search stays among the direct children; with it, the whole tree
  // below this control takes part.
  TWinControl* c = FindNextControl(cur, vooruit, checkTabStop, !checkTabStop);
  if (!c) return;
  TFocusReden r = FocusDoor::Huidig();
  // Only a move by Tab gets its reason from the direction travelled; a move by mouse or by code
  // keeps the reason it had.
  bool toets = r == TFocusReden::Tab || r == TFocusReden::Backtab;
  FocusDoor door(toets ? (vooruit ? TFocusReden::Tab : TFocusReden::Backtab) : r);
  c->SetFocus();
}

void TWinControl::SelectFirst() {
  TCustomForm* f = GetParentForm(this);
  if (TWinControl* c = FindNextControl(nullptr, true, true, false)) {
    if (f) f->SetActiveControl(c);
    else c->SetFocus();
  }
}

// The control and each parent below the form must be visible and enabled. The state of the form
// itself is not asked, so a form at the top gives true; a control that is on no form gives false.
bool TWinControl::CanFocus() const {
  TCustomForm* f = GetParentForm(this);
  if (!f) return false;
  for (const TControl* c = this; c != f; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

bool TWinControl::Focused() const { return QApplication::focusWidget() == Widget(); }

// On a form the form moves the focus, so that it knows its active control; only a control without
// one sets it on the widget directly.
void TWinControl::SetFocus() {
  if (TCustomForm* f = GetParentForm(this)) f->FocusControl(this);
  else Widget()->setFocus(QtFocusReden());
}

void TWinControl::Broadcast(TMessage& m) {
  // A handler may add or free children, so the loop runs over a copy and skips those no longer in
  // the real list. The first child that sets a result ends the round.
  std::vector<TControl*> kopie = controls_;
  for (TControl* c : kopie) {
    if (std::find(controls_.begin(), controls_.end(), c) == controls_.end()) continue;
    c->WndProc(m);
    if (m.Result != 0) return;
  }
}

void TWinControl::WndProc(TMessage& m) {
  switch (m.Msg) {
    case CM_ENTER: DoEnter(); return;
    case CM_EXIT: DoExit(); return;
    case WM_GETDLGCODE: m.Result = DialogCode(); return;
    case WM_KEYDOWN: {
      // The handler works on a copy of the key: setting it to 0 does not change the message.
      auto key = static_cast<uint16_t>(m.WParam);
      DoKeyDown(key, static_cast<TShiftState>(m.LParam));
      return;
    }
    case WM_KEYUP: {
      auto key = static_cast<uint16_t>(m.WParam);
      DoKeyUp(key, static_cast<TShiftState>(m.LParam));
      return;
    }
    case WM_CHAR: {
      char c = static_cast<char>(m.WParam);
      DoKeyPress(c);
      return;
    }
    // Climbs from parent to parent until a class handles it; at the top the result stays 0, which
    // VoorafToets reads as not used. The two messages below go the other way, down to the
    // children.
    case CM_CHILDKEY:
      if (Parent()) Parent()->WndProc(m);
      return;
    case CM_DIALOGKEY:
    case CM_FOCUSCHANGED:
      Broadcast(m);
      return;
    default: TControl::WndProc(m);
  }
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}
void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}
void TWinControl::KeyDown(uint16_t& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
}
void TWinControl::KeyUp(uint16_t& key, TShiftState shift) {
  if (OnKeyUp) OnKeyUp(this, key, shift);
}
void TWinControl::KeyPress(char& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}

// True means the key is used up, which a handler says by setting it to 0. With KeyPreview the form
// goes first and can keep the key from the control; the test f != this stops a form from
// previewing its own keys without end. DoKeyUp and DoKeyPress follow the same pattern.
bool TWinControl::DoKeyDown(uint16_t& key, TShiftState shift) {
  TCustomForm* f = GetParentForm(this);
  if (f && f != this && f->KeyPreview && f->DoKeyDown(key, shift)) return true;
  KeyDown(key, shift);
  return key == 0;
}

bool TWinControl::DoKeyUp(uint16_t& key, TShiftState shift) {
  TCustomForm* f = GetParentForm(this);
  if (f && f != this && f->KeyPreview && f->DoKeyUp(key, shift)) return true;
  KeyUp(key, shift);
  return key == 0;
}

bool TWinControl::DoKeyPress(char& key) {
  TCustomForm* f = GetParentForm(this);
  if (f && f != this && f->KeyPreview && f->DoKeyPress(key)) return true;
  KeyPress(key);
  return key == 0;
}

namespace {
// The key whose press a shortcut used up: its release is used up too, so that
// no control hears the release of a press it never got.
uint16_t sneltoetsLos = 0;
bool Sneltoets(uint16_t key) {
  sneltoetsLos = key;
  return true;
}
}  // namespace

// Offers the key to everything that comes before the control's own KeyDown; true means it goes no
// further. The order is popup menus, the form's shortcuts, those of the main form, the parents
// (CM_CHILDKEY) and last the dialog keys.
bool TWinControl::VoorafToets(uint16_t key, TShiftState shift) {
  // A new press ends the mark of an earlier one, otherwise the release belonging to this press
  // would be swallowed.
  if (key == sneltoetsLos) sneltoetsLos = 0;
  // The popup menus of the control and its parents first, then the form's shortcuts.
  for (TControl* c = this; c; c = c->Parent()) {
    if (c->PopupMenu() && c->PopupMenu()->IsShortCut(ShortCut(key, shift))) return Sneltoets(key);
    // Asking a menu can run program code, so the control is checked before the climb goes on.
    if (Destroying()) return true;
  }
  TCustomForm* f = GetParentForm(this);
  if (f && f->IsShortCut(key, shift)) return Sneltoets(key);
  TCustomForm* hoofd = Application().MainForm();
  // Shortcuts of the main form also work from another form, except while it is disabled or a modal
  // window is open.
  if (hoofd && hoofd != f && hoofd->Enabled() && !QApplication::activeModalWidget() && hoofd->IsShortCut(key, shift))
    return Sneltoets(key);
  if (Destroying()) return true;
  if (Perform(CM_CHILDKEY, key, reinterpret_cast<LPARAM>(this)) != 0) return true;
  // The answer to WM_GETDLGCODE that lets the control keep this key for itself; 0 for keys that
  // have no dialog meaning.
  LRESULT masker = 0;
  switch (key) {
    case VK_TAB: masker = DLGC_WANTTAB; break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: masker = DLGC_WANTARROWS; break;
    case VK_RETURN:
    case VK_ESCAPE: masker = DLGC_WANTALLKEYS; break;
    default: break;
  }
  // The form gets the dialog key only when the control claims it in neither way. A track bar
  // answers DLGC_WANTARROWS, so an arrow key stays with it and moves the thumb, while Tab still
  // goes to the form.
  return masker != 0 && Perform(CM_WANTSPECIALKEY, key, 0) == 0 && (Perform(WM_GETDLGCODE, 0, 0) & masker) == 0 &&
         f && f->Perform(CM_DIALOGKEY, key, shift) != 0;
}

QWidget* TWinControl::KindWidget() const { return Widget(); }

// Gives Qt's widget what the handlers left over: neer for the key, teken for its character,
// nieuwTeken for the character as KeyPress may have changed it. A key that has text passes in full
// only when both are left.
void TWinControl::StandaardToets(QKeyEvent* e, bool neer, bool teken, char nieuwTeken) {
  auto* w = WidgetBasis();
  QString oudeTekst = e->text();
  bool tekenToets = !oudeTekst.isEmpty();
  if (neer && (!tekenToets || teken)) {
    // When KeyPress turned a comma into a point, the widget gets a copy of the event with the
    // point as its text; an unchanged character goes on in the event itself.
    if (teken && tekenToets && QStr(std::string(1, nieuwTeken)) != oudeTekst.left(1)) {
      QKeyEvent kopie(QEvent::KeyPress, e->key(), e->modifiers(), QStr(std::string(1, nieuwTeken)));
      w->StandaardToets(&kopie);
    } else {
      w->StandaardToets(e);
    }
  } else if (!neer && teken && tekenToets) {
    // The key was used up but its character was not: only the text is passed on, with an unknown
    // key, so that the widget types it without acting on the key.
    QKeyEvent kopie(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStr(std::string(1, nieuwTeken)));
    w->StandaardToets(&kopie);
  }
}

void TWinControl::Resize() {
  // The children are placed first, so an OnResize handler sees the finished layout.
  AlignControls();
  TControl::Resize();
}

// A negative delta is a turn towards the user. The handler tells through afgehandeld whether the
// event stops here.
bool TWinControl::DoMouseWheel(TShiftState shift, int delta, TPoint muis) {
  bool afgehandeld = false;
  if (delta < 0) {
    if (OnMouseWheelDown) OnMouseWheelDown(this, shift, muis, afgehandeld);
  } else if (OnMouseWheelUp) {
    OnMouseWheelUp(this, shift, muis, afgehandeld);
  }
  return afgehandeld;
}

void TWinControl::FontGewijzigd() {
  TControl::FontGewijzigd();
  // Each follower copies the font and runs its own FontGewijzigd, so the change goes down the tree
  // and stops at controls with a font of their own. KleurGewijzigd does the same for colours.
  for (TControl* c : controls_)
    if (c->ParentFont()) c->OuderFontGewijzigd();
}

void TWinControl::KleurGewijzigd() {
  TControl::KleurGewijzigd();
  for (TControl* c : controls_)
    if (c->ParentColor()) c->OuderKleurGewijzigd();
}

void TWinControl::Teken() {
  QPainter p(Widget());
  p.fillRect(QRect(0, 0, Width(), Height()), NaarQColor(Color()));
}

// r is the room still free; each side takes its strip off it, in the order top, bottom, left,
// right, and the rest is for alClient. In 200 by 100, a top control 20 high and a left one 50 wide
// leave 150 by 80 at (50, 20).
void TWinControl::AlignControls() {
  TRect r = ClientRect();
  // The flag tells SetBounds that the parent is at work. It is also cleared when a Resize handler
  // throws, since a control left with it on would no longer store its anchor distances.
  auto plaats = [](TControl* c, int l, int t, int b, int h) {
    c->plaatsen_ = true;
    try {
      c->SetBounds(l, t, b, h);
    } catch (...) {
      c->plaatsen_ = false;
      throw;
    }
    c->plaatsen_ = false;
  };
  auto lijst = [&](TAlign a) {
    std::vector<TControl*> v;
    for (TControl* c : controls_)
      if (c->align_ == a && c->Visible()) v.push_back(c);
    // The control nearest to the edge comes first, so that aligned controls keep their present
    // order. The stable sort leaves those at the same place in the order of controls_.
    std::stable_sort(v.begin(), v.end(), [a](TControl* x, TControl* y) {
      switch (a) {
        case alTop: return x->Top() < y->Top();
        case alBottom: return x->Top() + x->Height() > y->Top() + y->Height();
        case alLeft: return x->Left() < y->Left();
        case alRight: return x->Left() + x->Width() > y->Left() + y->Width();
        default: return false;
      }
    });
    return v;
  };
  for (TControl* c : lijst(alTop)) {
    plaats(c, r.Left, r.Top, r.Width(), c->Height());
    // The height is read again after the placing, because limits on the control may have made it
    // differ from what was asked.
    r.Top += c->Height();
  }
  for (TControl* c : lijst(alBottom)) {
    plaats(c, r.Left, r.Bottom - c->Height(), r.Width(), c->Height());
    r.Bottom -= c->Height();
  }
  for (TControl* c : lijst(alLeft)) {
    plaats(c, r.Left, r.Top, c->Width(), std::max(r.Height(), 0));
    r.Left += c->Width();
  }
  for (TControl* c : lijst(alRight)) {
    plaats(c, r.Right - c->Width(), r.Top, c->Width(), std::max(r.Height(), 0));
    r.Right -= c->Width();
  }
  // Several alClient controls all get the same rectangle and lie on top of each other. Room that
  // has been used up becomes size 0, not a negative one.
  for (TControl* c : lijst(alClient)) plaats(c, r.Left, r.Top, std::max(r.Width(), 0), std::max(r.Height(), 0));
  // Anchored controls keep their distance to the right and bottom edges.
  int cb = ClientWidth(), ch = ClientHeight();
  for (TControl* c : controls_) {
    if (c->align_ != alNone) continue;
    int l = c->Left(), t = c->Top(), b = c->Width(), h = c->Height();
    // With a stored right distance of 200 and the parent grown to 400, a control at 10 with width
    // 90 moves to 400 - 200 - 90 = 110. Anchored on the left as well it stays at 10 and becomes
    // 400 - 200 - 10 = 190 wide.
    if (c->ankers_ & akRight) {
      if (c->ankers_ & akLeft) b = cb - c->ankerRechts_ - l;
      else l = cb - c->ankerRechts_ - b;
    }
    if (c->ankers_ & akBottom) {
      if (c->ankers_ & akTop) h = ch - c->ankerOnder_ - t;
      else t = ch - c->ankerOnder_ - h;
    }
    if (l != c->Left() || t != c->Top() || b != c->Width() || h != c->Height()) plaats(c, l, t, b, h);
  }
}

// ---- Painting controls -----------------------------------------------------------------

TGraphicControl::TGraphicControl(TComponent* owner)
    : TControl(owner, MaakWidget<QWidget>()), canvas_(std::make_unique<TCanvas>()) {
  Widget()->setFocusPolicy(Qt::NoFocus);
}

TGraphicControl::~TGraphicControl() = default;

// The canvas may draw only while the local painter exists, so it is uncoupled on both ways out,
// also when Paint throws. No background is filled, which lets the parent show through.
void TGraphicControl::Teken() {
  QPainter p(Widget());
  canvas_->KoppelPainter(&p, Width(), Height());
  try {
    Paint();
  } catch (...) {
    canvas_->KoppelPainter(nullptr, 0, 0);
    throw;
  }
  canvas_->KoppelPainter(nullptr, 0, 0);
}

TCustomControl::TCustomControl(TComponent* owner) : TCustomControl(owner, MaakWidget<QWidget>()) {}

TCustomControl::TCustomControl(TComponent* owner, KorWidgetBasis* widget)
    : TWinControl(owner, widget), canvas_(std::make_unique<TCanvas>()) {}

TCustomControl::~TCustomControl() = default;

// Unlike a graphic control it fills its own background before Paint; the canvas is coupled and
// uncoupled in the same way.
void TCustomControl::Teken() {
  QPainter p(Widget());
  p.fillRect(QRect(0, 0, Width(), Height()), NaarQColor(Color()));
  canvas_->KoppelPainter(&p, Width(), Height());
  try {
    Paint();
  } catch (...) {
    canvas_->KoppelPainter(nullptr, 0, 0);
    throw;
  }
  canvas_->KoppelPainter(nullptr, 0, 0);
}

// ---- Qt events to the control --------------------------------------------------------------

namespace {
// The shift state of the key being handled; -1 outside key handling.
int toetsShift = -1;

// The context menu of a right press opens when the button is released, as on
// the original desktop, so the pressed control sees the whole click first.
struct UitgesteldMenu {
  QPointer<QWidget> gedrukt;  // the widget that took the right press
  QPointer<QWidget> eigenaar;  // the widget whose control has the menu
  // A plain pointer, used only when eigenaar still points to a widget; a QPointer turns null when
  // its widget is deleted.
  TControl* control = nullptr;
  QPoint plek;
  // Set once a menu request came in between the press and the release.
  bool wacht = false;
};
UitgesteldMenu uitgesteld;
}  // namespace

// While a key is handled the modifiers of that key event count, not those held at this moment,
// which may have changed since.
TShiftState HuidigeShiftState() {
  if (toetsShift >= 0) return static_cast<TShiftState>(toetsShift);
  return ShiftVan(QGuiApplication::keyboardModifiers());
}

// Event sorts the Qt events, Toets and Muis handle the larger groups. After calls that can run
// program code they ask Destroying() before going on with the control.
struct EventVerwerker {
  static bool Toets(TWinControl* c, KorWidgetBasis& w, QKeyEvent* e) {
    uint16_t vk = VirtueleToets(e);
    TShiftState shift = ShiftVan(e->modifiers());
    // Saves and restores the value, so a key handled inside the handling of another leaves the
    // outer one its own shift state.
    struct Shift {
      int vorige = toetsShift;
      explicit Shift(TShiftState s) { toetsShift = s; }
      ~Shift() { toetsShift = vorige; }
    } huidigeShift(shift);
    // Focus moves made while a key is handled are moves by the keyboard.
    FocusDoor door((vk == VK_TAB && (shift & ssShift)) ? TFocusReden::Backtab : TFocusReden::Tab);
    char teken = 0;
    bool heeftTeken = TekenVan(e, vk, teken);
    // A key goes to the focused control only; it never travels on to the
    // parents as Qt would do with a key nobody accepted.
    e->accept();
    // Neither a key code nor a character: no handler could do anything with it, so only the widget
    // gets it. It is accepted again afterwards because the standard handling may have set it to
    // ignored, and Qt would then try the parent.
    if (vk == 0 && !heeftTeken) {
      w.StandaardToets(e);
      e->accept();
      return true;
    }
    // The original handled the key (shortcuts, dialog keys, KeyDown) and then
    // the character it gave (KeyPress), each with the form's preview first.
    bool opgebruikt = true;
    uint16_t k = vk;
    // opgebruikt changes only when VoorafToets returns; when an exception cuts it short it stays
    // true and the key goes no further.
    Veilig([&] { opgebruikt = vk != 0 && c->VoorafToets(vk, shift); });
    if (opgebruikt || c->Destroying()) return true;
    bool neerOver = true;
    if (vk != 0) {
      // k is handed over by reference and may come back as 0.
      Veilig([&] { neerOver = !c->DoKeyDown(k, shift); });
      if (c->Destroying() || w.control != c) return true;
    }
    bool tekenOver = heeftTeken;
    char t = teken;
    if (heeftTeken) {
      // The character follows even when KeyDown used up the key; only a KeyPress that sets it to 0
      // stops it.
      Veilig([&] { tekenOver = !c->WMChar(t); });
      if (c->Destroying() || w.control != c) return true;
    }
    Veilig([&] { c->StandaardToets(e, neerOver, tekenOver, t); });
    e->accept();
    return true;
  }

  // Mouse messages go to the control under the mouse only, as in the original.
  static bool Muis(TControl* c, KorWidgetBasis& w, QEvent* e) {
    bool r = MuisNaarControl(c, w, e);
    e->accept();
    return r;
  }

  static bool MuisNaarControl(TControl* c, KorWidgetBasis& w, QEvent* e) {
    auto* m = static_cast<QMouseEvent*>(e);
    QPoint p = m->position().toPoint();
    TMouseButton knop = m->button() == Qt::RightButton ? mbRight : m->button() == Qt::MiddleButton ? mbMiddle : mbLeft;
    // Qt's buttons() holds the button just pressed, but no longer the one just released, so
    // MouseUp does not get that button in its shift state.
    TShiftState shift = ShiftVan(m->modifiers(), m->buttons());
    FocusDoor door(TFocusReden::Muis);
    switch (e->type()) {
      case QEvent::MouseButtonPress: {
        // The widget handles the press first, so the program's handler sees the state that follows
        // from it.
        w.StandaardEvent(e);
        if (c->Destroying()) return true;
        const WPARAM bericht = knop == mbRight ? WM_RBUTTONDOWN : knop == mbMiddle ? WM_MBUTTONDOWN : WM_LBUTTONDOWN;
        // The windowed parents hear of the press first; a graphic control's
        // own parent is the window clicked.
        TWinControl* ouder = c->Parent();
        if (!c->IsWindowed() && ouder) ouder = ouder->Parent();
        for (; ouder && !c->Destroying(); ouder = ouder->Parent())
          Veilig([&] { ouder->Perform(WM_PARENTNOTIFY, bericht, 0); });
        if (c->Destroying()) return true;
        // Remembers that the press began here; a release without it gives no Click.
        if (knop == mbLeft) c->muisNeer_ = true;
        // A new right press replaces what was left of an earlier one. The rest is filled in when
        // the menu request arrives.
        if (knop == mbRight) uitgesteld = UitgesteldMenu{w.W(), nullptr, nullptr, QPoint(), false};
        Veilig([&] { c->MouseDown(knop, shift, p.x(), p.y()); });
        return true;
      }
      case QEvent::MouseButtonDblClick:
        w.StandaardEvent(e);
        if (c->Destroying()) return true;
        // Qt sends this event instead of the second press. muisNeer_ is not set, so the release
        // after it gives no second Click.
        Veilig([&] {
          if (knop == mbLeft) c->DblClick();
          if (!c->Destroying()) c->MouseDown(knop, shift | ssDouble, p.x(), p.y());
        });
        return true;
      case QEvent::MouseButtonRelease: {
        w.StandaardEvent(e);
        if (c->Destroying()) return true;
        bool klik = knop == mbLeft && c->muisNeer_;
        if (knop == mbLeft) c->muisNeer_ = false;
        Veilig([&] {
          // A click needs the press on this control and the release within its client area, so
          // dragging off the control cancels it. Click comes before MouseUp.
          if (klik && c->KlikBijLoslaten() && c->ClientRect().Contains(Point(p.x(), p.y()))) c->Click();
          if (!c->Destroying()) c->MouseUp(knop, shift, p.x(), p.y());
        });
        if (knop == mbRight && uitgesteld.gedrukt == w.W()) {
          // Copied and cleared before the menu opens, so that a press made while it is open starts
          // with an empty record.
          UitgesteldMenu wacht = uitgesteld;
          uitgesteld = UitgesteldMenu{};
          if (wacht.wacht && wacht.eigenaar && !wacht.control->Destroying())
            if (TPopupMenu* menu = wacht.control->PopupMenu())
              Veilig([&] { menu->Popup(wacht.plek.x(), wacht.plek.y()); });
        }
        return true;
      }
      case QEvent::MouseMove:
        w.StandaardEvent(e);
        if (c->Destroying()) return true;
        Veilig([&] { c->MouseMove(shift, p.x(), p.y()); });
        return true;
      default: return w.StandaardEvent(e);
    }
  }

  static bool Event(KorWidgetBasis& w, QEvent* e) {
    TControl* c = w.control;
    // A widget whose control is gone or going still has to react to Qt, without any handler being
    // called.
    if (!c || c->Destroying()) return w.StandaardEvent(e);
    auto* wc = c->IsWindowed() ? static_cast<TWinControl*>(c) : nullptr;
    switch (e->type()) {
      case QEvent::KeyPress:
        if (wc) return Toets(wc, w, static_cast<QKeyEvent*>(e));
        break;
      case QEvent::KeyRelease:
        if (wc) {
          auto* k = static_cast<QKeyEvent*>(e);
          if (k->isAutoRepeat()) return true;  // the original repeated key downs only
          uint16_t vk = VirtueleToets(k);
          // The press went to a shortcut and the control did not hear of it, so the release is
          // dropped as well.
          if (vk != 0 && vk == sneltoetsLos) {
            sneltoetsLos = 0;
            k->accept();
            return true;
          }
          bool op = false;
          uint16_t los = vk;
          if (vk) Veilig([&] { op = wc->DoKeyUp(los, ShiftVan(k->modifiers())); });
          if (!op && !wc->Destroying()) w.StandaardToetsLos(k);
          k->accept();
          return true;
        }
        break;
      case QEvent::ShortcutOverride:
        // No Qt shortcuts: every key comes to the control.
        e->accept();
        return true;
      case QEvent::FocusIn: {
        bool r = w.StandaardEvent(e);
        if (wc && !wc->Destroying()) {
          // Tells the form where the focus went, also when Qt itself moved it, so that its active
          // control stays in step.
          if (TCustomForm* f = GetParentForm(wc)) Veilig([&] { f->FocusNaar(wc); });
        }
        return r;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        return Muis(c, w, e);
      case QEvent::ContextMenu:
        // A control without a menu leaves the request to its parent.
        if (TPopupMenu* menu = c->PopupMenu()) {
          auto* ce = static_cast<QContextMenuEvent*>(e);
          QPoint p = ce->globalPos();
          // A request that comes between press and release is kept until the release. When it
          // comes after the release the record is already empty, and the menu opens at once, as it
          // does for a request by keyboard.
          if (ce->reason() == QContextMenuEvent::Mouse && uitgesteld.gedrukt) {
            uitgesteld.eigenaar = w.W();
            uitgesteld.control = c;
            uitgesteld.plek = p;
            uitgesteld.wacht = true;
          } else {
            Veilig([&] { menu->Popup(p.x(), p.y()); });
          }
          e->accept();
          return true;
        }
        break;
      case QEvent::ToolTip: {
        // The hint stays as long as the application says.
        QWidget* qw = c->Widget();
        if (!qw || qw->toolTip().isEmpty()) break;
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), qw->toolTip(), qw, QRect(),
                           Application().HintHidePause);
        return true;
      }
      case QEvent::Wheel: {
        auto* we = static_cast<QWheelEvent*>(e);
        bool op = false;
        QPoint p = we->position().toPoint();
        int delta = we->angleDelta().y();
        // Only vertical turning counts; one notch of a usual wheel is 120. A purely sideways turn
        // has delta 0 and goes straight to Qt's handling.
        if (delta != 0) Veilig([&] { op = c->DoMouseWheel(ShiftVan(we->modifiers()), delta, Point(p.x(), p.y())); });
        if (op) return true;
        return w.StandaardEvent(e);
      }
      case QEvent::Enter:
        c->muisIn_ = true;
        Veilig([&] { c->Perform(CM_MOUSEENTER, 0, 0); });
        return w.StandaardEvent(e);
      case QEvent::Leave:
        c->muisIn_ = false;
        Veilig([&] { c->Perform(CM_MOUSELEAVE, 0, 0); });
        return w.StandaardEvent(e);
      case QEvent::Resize: {
        bool r = w.StandaardEvent(e);
        QSize s = w.W()->size();
        // After SetBounds the sizes are already equal and nothing happens here; they differ when
        // the size was changed from outside.
        if (s.width() != c->breedte_ || s.height() != c->hoogte_) {
          // The window manager resized a window.
          c->breedte_ = s.width();
          c->hoogte_ = s.height();
          Veilig([&] { c->Resize(); });
        }
        return r;
      }
      case QEvent::Move: {
        bool r = w.StandaardEvent(e);
        // Only a window can be moved by the user. The place of a child comes from SetBounds and is
        // not read back.
        if (w.W()->isWindow()) {
          c->links_ = w.W()->x();
          c->boven_ = w.W()->y();
        }
        return r;
      }
      default: break;
    }
    // For a form that is a window of its own; one placed on another control gets Qt's standard
    // handling for these events.
    if (auto* f = dynamic_cast<TCustomForm*>(c); f && w.W()->isWindow()) {
      switch (e->type()) {
        case QEvent::WindowActivate:
          w.StandaardEvent(e);
          Veilig([&] { f->VensterActief(true); });
          return true;
        case QEvent::WindowDeactivate:
          w.StandaardEvent(e);
          Veilig([&] { f->VensterActief(false); });
          return true;
        case QEvent::Close:
          // Ignored so that Qt does not close the window by itself; Close() of the form decides
          // what happens.
          e->ignore();
          Veilig([&] { f->Close(); });
          return true;
        case QEvent::WindowStateChange: {
          bool r = w.StandaardEvent(e);
          Veilig([&] { f->Resizing(f->WindowState()); });
          return r;
        }
        case QEvent::ApplicationPaletteChange: {
          bool r = w.StandaardEvent(e);
          Veilig([&] { f->SysteemKleurWissel(); });
          return r;
        }
        default: break;
      }
    }
    return w.StandaardEvent(e);
  }
};

bool VerwerkEvent(KorWidgetBasis& w, QEvent* e) { return EventVerwerker::Event(w, e); }

void VerwerkPaint(KorWidgetBasis& w, QPaintEvent* e) {
  TControl* c = w.control;
  if (!c || c->Destroying()) {
    w.StandaardPaint(e);
    return;
  }
  // Painting can nest, for instance when a Teken calls PaintTo or Repaint of another control. The
  // outer pair is put back afterwards so that its standard painting still finds its own event and
  // widget.
  QPaintEvent* vorigePaint = huidigePaint;
  KorWidgetBasis* vorigeWidget = huidigeWidget;
  huidigePaint = e;
  huidigeWidget = &w;
  Veilig([&] { c->Teken(); });
  huidigePaint = vorigePaint;
  huidigeWidget = vorigeWidget;
}

}  // namespace platform
