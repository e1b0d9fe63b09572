#include "platform/Forms.h"

#include <QWidget>

#include "platform/QtEdge.h"

namespace platform {

struct TForm::Impl {
  std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();
};

TForm::TForm() : impl_(std::make_unique<Impl>()) {}
TForm::~TForm() = default;

void TForm::SetCaption(const std::string& caption) { impl_->widget->setWindowTitle(QStr(caption)); }
std::string TForm::Caption() const { return StdStr(impl_->widget->windowTitle()); }
void TForm::SetBounds(int left, int top, int width, int height) {
  impl_->widget->setGeometry(left, top, width, height);
}
int TForm::Width() const { return impl_->widget->width(); }
int TForm::Height() const { return impl_->widget->height(); }
void TForm::Show() { impl_->widget->show(); }
void TForm::Hide() { impl_->widget->hide(); }
bool TForm::Visible() const { return impl_->widget->isVisible(); }
void TForm::Close() { impl_->widget->close(); }
void* TForm::Handle() const { return impl_->widget.get(); }

}  // namespace platform
