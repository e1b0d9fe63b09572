/*
 * Shows the folders under "/" in a Qt tree view fed by a file system model. The chosen path is
 * kept in pad_, written by the handler for the current row when the user moves, and by SetPath
 * when code chooses. While SetPath runs, zetten_ makes that handler return at once, so OnChange
 * does not run.
 */
#include "platform/ShellCtrls.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTreeView>

#include "platform/Application.h"
#include "platform/core/QtEdge.h"
#include "platform/QtIntern.h"

namespace platform {

struct TShellTreeView::Model : QFileSystemModel {};

namespace {
QTreeView* Boom(const TControl* c) { return static_cast<QTreeView*>(c->Widget()); }
}  // namespace

TShellTreeView::TShellTreeView(TComponent* owner) : TWinControl(owner, MaakWidget<QTreeView>()) {
  QTreeView* boom = Boom(this);
  model_ = new Model();
  // The tree becomes the model's parent and deletes it, so the destructor has nothing to free.
  model_->setParent(boom);
  model_->setRootPath("/");
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  boom->setModel(model_);
  for (int k = 1; k < model_->columnCount(); ++k) boom->hideColumn(k);
  boom->header()->hide();
  boom->setSelectionMode(QAbstractItemView::SingleSelection);
  // setModel gives the view a new selection model, so this connection has to come after it.
  QObject::connect(boom->selectionModel(), &QItemSelectionModel::currentChanged, [this](const QModelIndex& i) {
    if (zetten_ || Destroying() || !i.isValid()) return;
    pad_ = StdStr(model_->filePath(i));
    if (OnChange) Veilig([this] { OnChange(this); });
  });
  SetTabStop(true);
  SetBounds(0, 0, 250, 300);
}

TShellTreeView::~TShellTreeView() = default;

void TShellTreeView::SetPath(const std::string& pad) {
  zetten_ = true;
  QTreeView* boom = Boom(this);
  if (pad.empty()) {
    pad_.clear();
    boom->selectionModel()->clearSelection();
    boom->setCurrentIndex(QModelIndex());
  } else {
    // "/home/" becomes "/home"; "/" has size 1 and stays.
    std::string p = pad.size() > 1 && pad.back() == '/' ? pad.substr(0, pad.size() - 1) : pad;
    pad_ = p;
    QModelIndex i = model_->index(QStr(p));
    // A folder the model can't find still stays in pad_; the tree is then left as it was.
    if (i.isValid()) {
      boom->setCurrentIndex(i);
      boom->scrollTo(i);
      boom->expand(i);
    }
  }
  zetten_ = false;
}

void TShellTreeView::SetShowHidden(bool v) {
  if (v == verborgen_) return;
  verborgen_ = v;
  QDir::Filters f = QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives;
  if (v) f |= QDir::Hidden;
  model_->setFilter(f);
}

}  // namespace platform
