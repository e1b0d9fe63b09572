/*
 * Keeps the items as plain objects and builds a fresh QMenu from them on each Popup, so a changed
 * caption or state shows at the next opening. A choice in the menu reaches the item's Click
 * through the QAction's triggered signal; a key reaches the same Click through IsShortCut, with no
 * QMenu involved.
 */
#include "platform/Menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "platform/Application.h"
#include "platform/core/QtEdge.h"
#include "platform/QtIntern.h"

namespace platform {

namespace {

// The Qt key sequence of a shortcut (shown in the menu only; the keys are
// dispatched by the platform's key handling).
QKeySequence QtSneltoets(TShortCut sc) {
  if (sc == 0) return QKeySequence();
  // The low byte holds the key and the shift flags are tested apart from it: scCtrl with 'C'
  // becomes Qt::Key_C | Qt::CTRL. A key outside the cases below gives an empty sequence, so the
  // menu shows no shortcut for it.
  int k = sc & 0xFF;
  int q = 0;
  if (k >= 'A' && k <= 'Z') q = Qt::Key_A + (k - 'A');
  else if (k >= '0' && k <= '9') q = Qt::Key_0 + (k - '0');
  else if (k >= VK_F1 && k <= VK_F12) q = Qt::Key_F1 + (k - VK_F1);
  else if (k == VK_DELETE) q = Qt::Key_Delete;
  else if (k == VK_INSERT) q = Qt::Key_Insert;
  else return QKeySequence();
  int mod = 0;
  if (sc & scShift) mod |= Qt::SHIFT;
  if (sc & scCtrl) mod |= Qt::CTRL;
  if (sc & scAlt) mod |= Qt::ALT;
  return QKeySequence(q | mod);
}

}  // namespace

void TMenuItem::Click() {
  if (Enabled && OnClick) OnClick(this);
}

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner) {}

TPopupMenu::~TPopupMenu() {
  MarkeerVernietigen();
  if (qmenu_) {
    qmenu_->close();
    qmenu_->deleteLater();
  }
}

TMenuItem* TPopupMenu::Items(int index) const {
  if (index < 0 || index >= Count())
    throw EListError("Lijstindex valt buiten de grenzen (" + std::to_string(index) + ")");
  return items_[static_cast<size_t>(index)];
}

TMenuItem* TPopupMenu::Add(const std::string& caption, TShortCut shortCut, TNotifyEvent onClick) {
  auto* item = Create<TMenuItem>(this);
  item->SetCaption(caption);
  item->ShortCut = shortCut;
  item->OnClick = std::move(onClick);
  items_.push_back(item);
  return item;
}

void TPopupMenu::DoPopup() {
  if (OnPopup) OnPopup(this);
}

void TPopupMenu::Popup(int x, int y) {
  DoPopup();
  VerzekerApplicatie();
  // deleteLater keeps the old menu alive until the event loop runs, so a Popup called from one of
  // its own click handlers does not destroy it in mid-signal.
  if (qmenu_) qmenu_->deleteLater();
  qmenu_ = new QMenu;
  for (TMenuItem* item : items_) {
    if (!item->Visible) continue;
    if (item->IsLine()) {
      qmenu_->addSeparator();
      continue;
    }
    QAction* a = qmenu_->addAction(QStr(item->Caption()));
    a->setEnabled(item->Enabled);
    if (item->Checked) {
      a->setCheckable(true);
      a->setChecked(true);
    }
    a->setShortcut(QtSneltoets(item->ShortCut));
    // The lambda holds the bare item pointer, so an item has to outlive the QMenu built from it.
    QObject::connect(a, &QAction::triggered, [item] {
      FocusDoor door(TFocusReden::Popup);
      Veilig([item] { item->Click(); });
    });
  }
  qmenu_->popup(QPoint(x, y));
}

bool TPopupMenu::Open() const { return qmenu_ && qmenu_->isVisible(); }

void TPopupMenu::Sluit() {
  if (qmenu_) qmenu_->close();
}

bool TPopupMenu::IsShortCut(TShortCut sc) {
  if (sc == 0) return false;
  for (TMenuItem* item : items_) {
    if (item->ShortCut != sc) continue;
    // A disabled match ends the search: a later item with the same shortcut is not tried.
    if (!item->Enabled) return false;
    item->Click();
    return true;
  }
  return false;
}

}  // namespace platform
