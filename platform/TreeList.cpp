/*
 * Pairs each row object with a Qt tree item: the row keeps texts, colour and family links, the
 * item does the showing, opening and focusing. AddChild ties the two together with a pointer in
 * each direction, and RijVan follows the one in the item when a Qt signal comes in. The list owns
 * the rows in rijen_; top_ and kinderen_ only refer to them. While stil_ is set, Qt's signals
 * reach no handler.
 */
#include "platform/TreeList.h"

#include <algorithm>

#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QStyle>
#include <QTreeWidget>

#include "platform/Application.h"
#include "platform/QtIntern.h"
#include "platform/core/QtEdge.h"

namespace platform {
namespace {

QTreeWidget* Lijst(const TControl* c) { return static_cast<QTreeWidget*>(c->Widget()); }
QTreeWidgetItem* QItem(void* item) { return static_cast<QTreeWidgetItem*>(item); }
// The item's data under this role in column 0 is the address of its row.
constexpr int RijRol = Qt::UserRole + 1;
TTreeListNode* RijVan(QTreeWidgetItem* item) {
  return item ? reinterpret_cast<TTreeListNode*>(item->data(0, RijRol).value<quintptr>()) : nullptr;
}
const std::string kLeeg;

}  // namespace

// Returns a reference, so a column without text yields the shared empty string rather than a
// temporary.
const std::string& TTreeListNode::Texts(int kolom) const {
  return kolom >= 0 && kolom < static_cast<int>(teksten_.size()) ? teksten_[static_cast<size_t>(kolom)] : kLeeg;
}

bool TTreeListNode::Expanded() const { return item_ && QItem(item_)->isExpanded(); }

// Opens this row before its descendants. With alles the walk also goes through rows that were open
// already, so closed rows deeper down are reached.
void TTreeListNode::Expand(bool alles) {
  if (item_ && !kinderen_.empty()) QItem(item_)->setExpanded(true);
  if (alles)
    for (TTreeListNode* k : kinderen_) k->Expand(true);
}

void TTreeListNode::Collapse(bool alles) {
  if (alles)
    for (TTreeListNode* k : kinderen_) k->Collapse(true);
  if (item_) QItem(item_)->setExpanded(false);
}

void TTreeListNode::MakeVisible() {
  if (item_) Lijst(lijst_)->scrollToItem(QItem(item_));
}

void TTreeListNode::SetKleur(TColor kleur) {
  if (kleur_ == kleur) return;
  kleur_ = kleur;
  QTreeWidgetItem* item = QItem(item_);
  if (!item) return;
  // clNone sets an empty brush, which lets the list's own background show again.
  for (int k = 0; k < item->columnCount(); ++k)
    item->setBackground(k, kleur == clNone ? QBrush() : QBrush(NaarQColor(kleur)));
}

void TTreeListNode::SetTexts(int kolom, const std::string& tekst) {
  if (kolom < 0) return;
  if (static_cast<int>(teksten_.size()) <= kolom) teksten_.resize(static_cast<size_t>(kolom) + 1);
  teksten_[static_cast<size_t>(kolom)] = tekst;
  // While a picture fills the cell the text is stored but not shown; SetPictogram puts it in the
  // cell when the picture is taken away.
  if (item_ && !QItem(item_)->data(kolom, Qt::DecorationRole).isValid()) QItem(item_)->setText(kolom, QStr(tekst));
}

void TTreeListNode::SetPictogram(int kolom, const TBitmap* beeld) {
  QTreeWidgetItem* item = QItem(item_);
  if (!item || kolom < 0) return;
  // Taking the picture away brings back the text kept in the row.
  if (!beeld) {
    item->setIcon(kolom, QIcon());
    item->setText(kolom, QStr(Texts(kolom)));
    return;
  }
  item->setText(kolom, QString());
  item->setIcon(kolom, QIcon(QPixmap::fromImage(BeeldVan(*beeld))));
}

bool TTreeListNode::HeeftPictogram(int kolom) const {
  return item_ && !QItem(item_)->icon(kolom).isNull();
}

TTreeList::TTreeList(TComponent* owner) : TWinControl(owner, MaakWidget<QTreeWidget>()) {
  QTreeWidget* lijst = Lijst(this);
  lijst->setColumnCount(0);
  lijst->setSelectionMode(QAbstractItemView::SingleSelection);
  lijst->setFocusPolicy(Qt::StrongFocus);
  // Lets Qt measure one row and use that height for the others, which requires rows of equal
  // height.
  lijst->setUniformRowHeights(true);
  QObject::connect(lijst, &QTreeWidget::currentItemChanged, [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
    if (Destroying() || stil_ || !OnFocusedNodeChanged) return;
    TTreeListNode* rij = RijVan(item);
    Veilig([this, rij] { OnFocusedNodeChanged(this, rij); });
  });
  QObject::connect(lijst, &QTreeWidget::itemExpanded, [this](QTreeWidgetItem* item) {
    if (Destroying() || stil_ || !OnExpanded) return;
    TTreeListNode* rij = RijVan(item);
    Veilig([this, rij] { OnExpanded(this, rij); });
  });
  QObject::connect(lijst, &QTreeWidget::itemCollapsed, [this](QTreeWidgetItem* item) {
    if (Destroying() || stil_ || !OnCollapsed) return;
    TTreeListNode* rij = RijVan(item);
    Veilig([this, rij] { OnCollapsed(this, rij); });
  });
  SetColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 250, 150);
}

int TTreeList::ScrollbarBreedte() const { return Lijst(this)->style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

// The rows are members and are destroyed before the base class, so from here on no signal may look
// one up for a handler.
TTreeList::~TTreeList() { stil_ = true; }

void TTreeList::VoegKolomToe(const std::string& kop, int breedte, int minBreedte) {
  kolommen_.push_back({kop, breedte, minBreedte});
  QTreeWidget* lijst = Lijst(this);
  const int n = static_cast<int>(kolommen_.size());
  lijst->setColumnCount(n);
  QStringList koppen;
  // Qt has one minimum width for the whole header, so the smallest of the columns' minimums is
  // used: with 40 and 20, both columns can shrink to 20.
  int minimum = minBreedte;
  for (const Kolom& k : kolommen_) {
    koppen << QStr(k.kop);
    minimum = std::min(minimum, k.min);
  }
  lijst->setHeaderLabels(koppen);
  lijst->header()->setMinimumSectionSize(minimum);
  // Sizes just the new column; widths the user gave the earlier ones stay.
  lijst->header()->resizeSection(n - 1, breedte);
}

std::string TTreeList::KolomKop(int i) const { return kolommen_.at(static_cast<size_t>(i)).kop; }

int TTreeList::KolomBreedte(int i) const { return Lijst(this)->header()->sectionSize(i); }

void TTreeList::SetKolomBreedte(int i, int breedte) { Lijst(this)->header()->resizeSection(i, std::max(0, breedte)); }

void TTreeList::SetKolomZichtbaar(int i, bool zichtbaar) { Lijst(this)->setColumnHidden(i, !zichtbaar); }

int TTreeList::RijHoogte() const {
  QTreeWidget* lijst = Lijst(this);
  // The first row stands for all. An empty list, or a row without a height yet, falls back on the
  // font's height plus 2.
  const int h = lijst->topLevelItemCount() > 0 ? lijst->visualItemRect(lijst->topLevelItem(0)).height() : 0;
  return h > 0 ? h : lijst->fontMetrics().height() + 2;
}

int TTreeList::ZichtbareRijen() const {
  int n = 0;
  for (const auto& r : rijen_) {
    bool open = true;
    // A row's own state does not count, its ancestors' do: with A open, its child B closed and C
    // under B, the result is 2.
    for (const TTreeListNode* o = r->Parent(); o && open; o = o->Parent()) open = o->Expanded();
    if (open) ++n;
  }
  return n;
}

TTreeListNode* TTreeList::AddChild(TTreeListNode* ouder, const std::vector<std::string>& teksten) {
  auto rij = std::make_unique<TTreeListNode>();
  rij->lijst_ = this;
  rij->ouder_ = ouder;
  rij->teksten_ = teksten;
  // Taken before the row is stored, so the first row gets 0.
  rij->index_ = Count();
  QTreeWidgetItem* item = ouder && ouder->item_ ? new QTreeWidgetItem(QItem(ouder->item_))
                                                : new QTreeWidgetItem(Lijst(this));
  for (size_t k = 0; k < teksten.size(); ++k) item->setText(static_cast<int>(k), QStr(teksten[k]));
  // The row lives on the heap behind a unique_ptr, so this address stays valid when rijen_ grows.
  item->setData(0, RijRol, QVariant::fromValue(reinterpret_cast<quintptr>(rij.get())));
  rij->item_ = item;
  if (ouder) ouder->kinderen_.push_back(rij.get());
  else top_.push_back(rij.get());
  rijen_.push_back(std::move(rij));
  return rijen_.back().get();
}

void TTreeList::Clear() {
  stil_ = true;
  // The items go while their rows still exist, and stil_ keeps the resulting change of focus from
  // the handlers.
  Lijst(this)->clear();
  rijen_.clear();
  top_.clear();
  stil_ = false;
}

TTreeListNode* TTreeList::FocusedNode() const { return RijVan(Lijst(this)->currentItem()); }

void TTreeList::SetFocusedNode(TTreeListNode* node) {
  QTreeWidgetItem* item = node ? QItem(node->item_) : nullptr;
  Lijst(this)->setCurrentItem(item);
  // Having no current item does not by itself deselect, so the selection is cleared separately.
  if (!item) Lijst(this)->clearSelection();
}

void TTreeList::FullExpand() {
  for (TTreeListNode* t : top_) t->Expand(true);
}

void TTreeList::FullCollapse() {
  for (TTreeListNode* t : top_) t->Collapse(true);
}

void TTreeList::BeginUpdate() { Lijst(this)->setUpdatesEnabled(false); }
void TTreeList::EndUpdate() { Lijst(this)->setUpdatesEnabled(true); }

}  // namespace platform
