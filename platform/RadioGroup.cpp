/*
 * Keeps one radio button per item and the index of the checked one. A change to the items rebuilds
 * the buttons, while a new size, font or column count only lays them out again. A user's click
 * goes through KnopGeklikt, which updates the index and raises the group's Click; zetten_ blocks
 * that path while the code itself checks buttons.
 */
#include "platform/RadioGroup.h"

#include <algorithm>

namespace platform {

TCustomRadioGroup::TCustomRadioGroup(TComponent* owner)
    : TCustomGroupBox(owner), items_([this](TStrings::Wijziging, int) { MaakKnoppen(); }) {
  SetTabStop(true);
}

TCustomRadioGroup::~TCustomRadioGroup() { MarkeerVernietigen(); }

TRadioButton* TCustomRadioGroup::Buttons(int index) const {
  if (index < 0 || index >= ButtonCount()) return nullptr;
  return knoppen_[static_cast<size_t>(index)];
}

void TCustomRadioGroup::MaakKnoppen() {
  if (Destroying()) return;
  for (TRadioButton* k : knoppen_) k->Free();
  knoppen_.clear();
  for (int i = 0; i < items_.Count(); ++i) {
    auto* k = Create<TRadioButton>(this);
    k->SetParent(this);
    k->SetCaption(items_[i]);
    k->SetFont(Font());
    // The captured index stays right because any change to the items makes new buttons.
    k->OnClick = [this, i](TObject*) { KnopGeklikt(i); };
    knoppen_.push_back(k);
  }
  // The choice is kept by position, not by text, and is dropped when that position no longer
  // exists.
  if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
  zetten_ = true;
  if (TRadioButton* k = Buttons(itemIndex_)) k->SetChecked(true);
  zetten_ = false;
  SchikKnoppen();
}

void TCustomRadioGroup::SchikKnoppen() {
  if (knoppen_.empty()) return;
  const int n = static_cast<int>(knoppen_.size());
  // Rounded up, and the items fill column by column: five items in two columns give three rows, so
  // item 4 lands in column 1, row 1.
  const int rijen = (n + kolommen_ - 1) / kolommen_;
  const int boven = std::max(Font().Size() * 2, 16);
  const int breedte = std::max((Width() - 10) / kolommen_, 1);
  const int hoogte = std::max((Height() - boven - 4) / std::max(rijen, 1), 1);
  for (int i = 0; i < n; ++i) {
    int kolom = i / rijen, rij = i % rijen;
    knoppen_[static_cast<size_t>(i)]->SetBounds(8 + kolom * breedte, boven + rij * hoogte, breedte - 2, hoogte);
  }
}

void TCustomRadioGroup::KnopGeklikt(int index) {
  if (zetten_) return;
  // A click counts only when it leaves the button checked.
  if (TRadioButton* k = Buttons(index); !k || !k->Checked()) return;
  itemIndex_ = index;
  Click();
}

// Does not raise Click. For -1, Buttons returns nullptr and each button is unchecked.
void TCustomRadioGroup::SetItemIndex(int index) {
  if (index < -1 || index >= items_.Count()) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  zetten_ = true;
  if (TRadioButton* k = Buttons(index)) k->SetChecked(true);
  else
    for (TRadioButton* k2 : knoppen_) k2->SetChecked(false);
  zetten_ = false;
}

void TCustomRadioGroup::SetColumns(int n) {
  n = std::max(n, 1);
  if (n == kolommen_) return;
  kolommen_ = n;
  SchikKnoppen();
}

void TCustomRadioGroup::SetBounds(int left, int top, int width, int height) {
  TCustomGroupBox::SetBounds(left, top, width, height);
  SchikKnoppen();
}

void TCustomRadioGroup::FontGewijzigd() {
  TCustomGroupBox::FontGewijzigd();
  for (TRadioButton* k : knoppen_) k->SetFont(Font());
  // The space above the first row depends on the font size, so the buttons must be placed again.
  SchikKnoppen();
}

}  // namespace platform
