#include "platform/ImgList.h"

namespace platform {

TCustomImageList::~TCustomImageList() = default;

void TCustomImageList::SetSize(int breedte, int hoogte) {
  breedte_ = breedte;
  hoogte_ = hoogte;
  beelden_.clear();
}

int TCustomImageList::AddMasked(const TBitmap& beeld, TColor transparant) {
  auto b = std::make_unique<TBitmap>(breedte_, hoogte_);
  b->Canvas().Brush().Color = transparant == clNone ? clWhite : transparant;
  b->Canvas().FillRect(Rect(0, 0, breedte_, hoogte_));
  b->Canvas().Draw(0, 0, beeld);
  beelden_.push_back(Beeld{std::move(b), transparant});
  return Count() - 1;
}

void TCustomImageList::Draw(TCanvas& canvas, int x, int y, int index) const {
  if (index < 0 || index >= Count()) return;
  const Beeld& b = beelden_[static_cast<size_t>(index)];
  if (b.transparant == clNone) canvas.Draw(x, y, *b.bitmap);
  else canvas.Draw(x, y, *b.bitmap, b.transparant);
}

bool TCustomImageList::GetBitmap(int index, TBitmap& doel) const {
  if (index < 0 || index >= Count()) return false;
  doel.Assign(*beelden_[static_cast<size_t>(index)].bitmap);
  return true;
}

TColor TCustomImageList::Transparant(int index) const {
  return index < 0 || index >= Count() ? clNone : beelden_[static_cast<size_t>(index)].transparant;
}

}  // namespace platform
