#include "platform/ExtCtrls.h"

namespace platform {

TImage::TImage(TComponent* owner) : TGraphicControl(owner), beeld_(std::make_unique<TBitmap>()) {
  SetBounds(0, 0, 105, 105);
}

TImage::~TImage() = default;

void TImage::SetPicture(const TBitmap& b) {
  beeld_->Assign(b);
  PictureGewijzigd();
}

void TImage::PictureGewijzigd() {
  if (autoSize_ && !beeld_->Empty()) SetBounds(Left(), Top(), beeld_->Width(), beeld_->Height());
  Invalidate();
}

void TImage::SetTransparent(bool t) {
  transparant_ = t;
  Invalidate();
}

void TImage::SetCenter(bool c) {
  midden_ = c;
  Invalidate();
}

void TImage::SetAutoSize(bool a) {
  autoSize_ = a;
  PictureGewijzigd();
}

void TImage::Paint() {
  if (beeld_->Empty()) return;
  int x = midden_ ? (Width() - beeld_->Width()) / 2 : 0;
  int y = midden_ ? (Height() - beeld_->Height()) / 2 : 0;
  if (transparant_) Canvas().Draw(x, y, *beeld_, beeld_->Pixel(0, beeld_->Height() - 1));
  else Canvas().Draw(x, y, *beeld_);
}

}  // namespace platform
