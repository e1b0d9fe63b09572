/*
 * Pairs each node with a Qt tree item and reports a change of the current item through OnChange.
 * AddChild makes both halves and stores the node's address in the item, from where Selected and
 * the signal handler read it back. The view owns the nodes in knopen_, while the parent and child
 * pointers only refer to them. legen_ silences OnChange while the nodes are being taken down.
 */
#include "platform/TreeView.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "platform/Application.h"
#include "platform/core/QtEdge.h"
#include "platform/QtIntern.h"

namespace platform {
namespace {

QTreeWidget* Boom(const TControl* c) { return static_cast<QTreeWidget*>(c->Widget()); }
QTreeWidgetItem* QItem(void* item) { return static_cast<QTreeWidgetItem*>(item); }
constexpr int KnoopRol = Qt::UserRole + 1;

}  // namespace

void TTreeNode::SetExpanded(bool open) {
  if (item_) QItem(item_)->setExpanded(open);
}

TTreeView::TTreeView(TComponent* owner) : TWinControl(owner, MaakWidget<QTreeWidget>()) {
  QTreeWidget* boom = Boom(this);
  boom->setColumnCount(1);
  boom->header()->hide();
  boom->setSelectionMode(QAbstractItemView::SingleSelection);
  boom->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(boom, &QTreeWidget::currentItemChanged, [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
    if (Destroying() || legen_ || !OnChange) return;
    // Without a current item the handler gets a null node.
    auto* knoop = item ? reinterpret_cast<TTreeNode*>(item->data(0, KnoopRol).value<quintptr>()) : nullptr;
    Veilig([this, knoop] { OnChange(this, knoop); });
  });
  SetColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 121, 97);
}

TTreeView::~TTreeView() {
  legen_ = true;
}

TTreeNode* TTreeView::AddChild(TTreeNode* ouder, const std::string& tekst) {
  auto knoop = std::make_unique<TTreeNode>();
  knoop->boom_ = this;
  knoop->ouder_ = ouder;
  knoop->tekst_ = tekst;
  QTreeWidgetItem* item = ouder && ouder->item_ ? new QTreeWidgetItem(QItem(ouder->item_))
                                                : new QTreeWidgetItem(Boom(this));
  item->setText(0, QStr(tekst));
  // The address holds when knopen_ grows, since the vector moves the unique_ptr and not the node.
  item->setData(0, KnoopRol, QVariant::fromValue(reinterpret_cast<quintptr>(knoop.get())));
  knoop->item_ = item;
  if (ouder) ouder->kinderen_.push_back(knoop.get());
  knopen_.push_back(std::move(knoop));
  return knopen_.back().get();
}

void TTreeView::Clear() {
  legen_ = true;
  // Qt may change the current item while clearing; the nodes are still alive then and legen_ stops
  // the notice.
  Boom(this)->clear();
  knopen_.clear();
  legen_ = false;
}

TTreeNode* TTreeView::Selected() const {
  QTreeWidgetItem* item = Boom(this)->currentItem();
  return item ? reinterpret_cast<TTreeNode*>(item->data(0, KnoopRol).value<quintptr>()) : nullptr;
}

void TTreeView::SetSelected(TTreeNode* node) {
  QTreeWidgetItem* item = node ? QItem(node->item_) : nullptr;
  Boom(this)->setCurrentItem(item);
  // Clearing the current item leaves a selection standing, so that is removed too.
  if (!item) Boom(this)->clearSelection();
}

// Calls do not nest: the first EndUpdate turns repainting on again.
void TTreeView::BeginUpdate() { Boom(this)->setUpdatesEnabled(false); }
void TTreeView::EndUpdate() { Boom(this)->setUpdatesEnabled(true); }

void TTreeView::FontGewijzigd() { TWinControl::FontGewijzigd(); }

}  // namespace platform
