/*
 * Builds Qt key, mouse, wheel and palette events from virtual key codes and shift states and
 * delivers them with sendEvent, so a call returns after the event has been handled. Keys go to the
 * widget with the focus, mouse and wheel events to the control's own widget, except a release
 * while a popup is open. Clicks and typed text are put together from the single press and release
 * calls.
 */
#include "platform/Simulatie.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QPointer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <memory>

#include "platform/core/Cp1252.h"
#include "platform/QtIntern.h"

namespace platform::Simulatie {
namespace {

// Letters, digits and function keys map by their offset: 'C' is 'A' + 2 and gives Qt::Key_A + 2.
// Letters must come in as capitals, since the code of 'a' is that of VK_NUMPAD1. Keypad digits
// give the same Qt keys as the main row; Mods marks the difference.
int QtToets(uint16_t vk) {
  if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
  if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return Qt::Key_0 + (vk - VK_NUMPAD0);
  if (vk >= VK_F1 && vk <= VK_F1 + 23) return Qt::Key_F1 + (vk - VK_F1);
  switch (vk) {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_RETURN: return Qt::Key_Return;
    case VK_SHIFT: return Qt::Key_Shift;
    case VK_CONTROL: return Qt::Key_Control;
    case VK_MENU: return Qt::Key_Alt;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_SPACE: return Qt::Key_Space;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_END: return Qt::Key_End;
    case VK_HOME: return Qt::Key_Home;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    case VK_MULTIPLY: return Qt::Key_Asterisk;
    case VK_ADD:
    case VK_OEM_PLUS: return Qt::Key_Plus;
    case VK_SUBTRACT:
    case VK_OEM_MINUS: return Qt::Key_Minus;
    case VK_DECIMAL:
    case VK_OEM_PERIOD: return Qt::Key_Period;
    case VK_DIVIDE:
    case VK_OEM_2: return Qt::Key_Slash;
    case VK_OEM_COMMA: return Qt::Key_Comma;
    default: return Qt::Key_unknown;
  }
}

// Mouse and wheel calls pass 0 for vk, which lies outside the keypad range and so adds no keypad
// flag.
Qt::KeyboardModifiers Mods(uint16_t vk, TShiftState s) {
  Qt::KeyboardModifiers m;
  if (s & ssShift) m |= Qt::ShiftModifier;
  if (s & ssCtrl) m |= Qt::ControlModifier;
  if (s & ssAlt) m |= Qt::AltModifier;
  if ((vk >= VK_NUMPAD0 && vk <= VK_DIVIDE)) m |= Qt::KeypadModifier;
  return m;
}

// A given character wins, even with Ctrl or Alt held. Without one, Ctrl or Alt gives an empty
// text, and a letter follows Shift: 'A' (65) without it becomes 65 + 32 = 97, 'a'. Digits give
// themselves with or without Shift.
QString Tekst(uint16_t vk, TShiftState s, char teken) {
  // The cast to unsigned char keeps characters above 127 from turning negative before the
  // Windows-1252 lookup.
  if (teken) return QString(QChar(static_cast<char16_t>(Cp1252NaarUnicode(static_cast<unsigned char>(teken)))));
  if (s & (ssCtrl | ssAlt)) return QString();
  if (vk >= 'A' && vk <= 'Z') return QString(QChar((s & ssShift) ? vk : vk + 32));
  if (vk >= '0' && vk <= '9') return QString(QChar(vk));
  switch (vk) {
    case VK_SPACE: return QStringLiteral(" ");
    case VK_RETURN: return QStringLiteral("\r");
    case VK_TAB: return QStringLiteral("\t");
    case VK_ESCAPE: return QString(QChar(27));
    case VK_BACK: return QStringLiteral("\b");
    default: return QString();
  }
}

// Can return null when no window is active; the callers then send nothing.
QWidget* Doel() {
  if (QWidget* w = QApplication::focusWidget()) return w;
  return QApplication::activeWindow();
}

// A QWidget has to go before the QApplication does, so a call of AnderVensterActief needs
// AnderVensterWeg after it.
std::unique_ptr<QWidget> ander;

}  // namespace

void ToetsNeer(uint16_t vk, TShiftState shift, char teken, bool herhaling) {
  VerzekerApplicatie();
  QWidget* w = Doel();
  if (!w) return;
  QKeyEvent e(QEvent::KeyPress, QtToets(vk), Mods(vk, shift), Tekst(vk, shift, teken), herhaling);
  QApplication::sendEvent(w, &e);
}

void ToetsLos(uint16_t vk, TShiftState shift) {
  VerzekerApplicatie();
  QWidget* w = Doel();
  if (!w) return;
  QKeyEvent e(QEvent::KeyRelease, QtToets(vk), Mods(vk, shift), Tekst(vk, shift, 0));
  QApplication::sendEvent(w, &e);
}

// The target is looked up again for the release: when the press moves the focus, as Tab can, the
// release arrives at the newly focused widget.
void Toets(uint16_t vk, TShiftState shift, char teken) {
  ToetsNeer(vk, shift, teken);
  ToetsLos(vk, shift);
}

// Expects a zero-terminated text, one byte per character. 'b' and 'B' both send key 66, the second
// with Shift. A character without a key here, such as '(', goes out as an unknown key that still
// carries its text.
void Typ(const char* tekst) {
  for (const char* p = tekst; *p; ++p) {
    char c = *p;
    uint16_t vk = 0;
    TShiftState s = 0;
    if (c >= 'a' && c <= 'z') vk = static_cast<uint16_t>(c - 32);
    else if (c >= 'A' && c <= 'Z') {
      vk = static_cast<uint16_t>(c);
      s = ssShift;
    } else if (c >= '0' && c <= '9') vk = static_cast<uint16_t>(c);
    else if (c == ' ') vk = VK_SPACE;
    else if (c == '-') vk = VK_OEM_MINUS;
    else if (c == ',') vk = VK_OEM_COMMA;
    else if (c == '.') vk = VK_OEM_PERIOD;
    Toets(vk, s, c);
  }
}

namespace {
void Muis(QEvent::Type t, TControl& c, int x, int y, TMouseButton knop, TShiftState shift) {
  QWidget* w = c.Widget();
  Qt::MouseButton b = knop == mbRight ? Qt::RightButton : knop == mbMiddle ? Qt::MiddleButton : Qt::LeftButton;
  // Qt reports the buttons still down after the event, so a release leaves its own button out.
  Qt::MouseButtons knoppen = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b);
  QPointF p(x, y);
  QMouseEvent e(t, p, w->mapToGlobal(p), b, knoppen, Mods(0, shift));
  QApplication::sendEvent(w, &e);
}
}  // namespace

void MuisNeer(TControl& c, int x, int y, TMouseButton knop, TShiftState shift) {
  // The handlers of the press may delete the widget; the QPointer then turns null and no context
  // menu is asked for.
  QPointer<QWidget> w = c.Widget();
  Muis(QEvent::MouseButtonPress, c, x, y, knop, shift);
  if (knop != mbRight || !w || !w->rect().contains(x, y)) return;
  // The window follows a right press with the request for a context menu, as
  // the desktop does; the request goes up the parents until one takes it.
  QPoint p(x, y);
  QContextMenuEvent e(QContextMenuEvent::Mouse, p, w->mapToGlobal(p), Mods(0, shift));
  QApplication::sendEvent(w, &e);
}
void MuisLos(TControl& c, int x, int y, TMouseButton knop, TShiftState shift) {
  if (QWidget* popup = QApplication::activePopupWidget()) {
    // An open menu takes the mouse: the release goes to it, not to the control.
    QPointF p = popup->mapFromGlobal(c.Widget()->mapToGlobal(QPointF(x, y)));
    Qt::MouseButton b = knop == mbRight ? Qt::RightButton : knop == mbMiddle ? Qt::MiddleButton : Qt::LeftButton;
    QMouseEvent e(QEvent::MouseButtonRelease, p, popup->mapToGlobal(p), b, Qt::NoButton, Mods(0, shift));
    QApplication::sendEvent(popup, &e);
    return;
  }
  Muis(QEvent::MouseButtonRelease, c, x, y, knop, shift);
}
void Klik(TControl& c, int x, int y, TMouseButton knop, TShiftState shift) {
  MuisNeer(c, x, y, knop, shift);
  MuisLos(c, x, y, knop, shift);
}
// Follows Qt's order of press, release, double click, release: the double click event stands in
// for the second press.
void DubbelKlik(TControl& c, int x, int y) {
  Klik(c, x, y);
  Muis(QEvent::MouseButtonDblClick, c, x, y, mbLeft, 0);
  MuisLos(c, x, y, mbLeft, 0);
}

void MuisBeweeg(TControl& c, int x, int y, TShiftState shift) {
  QWidget* w = c.Widget();
  QPointF p(x, y);
  // Muis would report a held button for a move, so the event is built here with none.
  QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Mods(0, shift));
  QApplication::sendEvent(w, &e);
}

// The delta goes in as Qt's angle delta, in eighths of a degree: 120 is one notch of a common
// wheel, and a positive value turns away from the user.
void Wiel(TControl& c, int delta, TShiftState shift) {
  QWidget* w = c.Widget();
  QPointF p(1, 1);
  QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Mods(0, shift), Qt::NoScrollPhase,
                false);
  QApplication::sendEvent(w, &e);
}

void AnderVensterActief() {
  VerzekerApplicatie();
  if (!ander) {
    ander = std::make_unique<QWidget>();
    ander->resize(50, 50);
  }
  ander->show();
  ander->activateWindow();
  // activateWindow only asks the window system, which may answer later; this call makes Qt count
  // the window as active at once.
  QApplication::setActiveWindow(ander.get());
}

void AnderVensterWeg() {
  if (ander) ander->hide();
  ander.reset();
}

void SysteemKleurenGewijzigd() {
  // The list also holds hidden windows, so they get the event too.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    QEvent e(QEvent::ApplicationPaletteChange);
    QApplication::sendEvent(w, &e);
  }
}

}  // namespace platform::Simulatie
