// The radio group of the original class library: a group box whose items are
// radio buttons laid out in columns, one of them checked (ItemIndex).
#pragma once
#include <string>
#include <vector>

#include "platform/StdCtrls.h"

namespace platform {

class TCustomRadioGroup : public TCustomGroupBox {
 public:
  explicit TCustomRadioGroup(TComponent* owner);
  ~TCustomRadioGroup() override;

  // The item texts; a change makes the buttons again.
  TStrings& Items() { return items_; }
  const TStrings& Items() const { return items_; }
  // -1 when no item is checked; an index outside the items becomes -1.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  int Columns() const { return kolommen_; }
  // At least 1.
  void SetColumns(int n);
  // The button of an item; nullptr outside the items.
  TRadioButton* Buttons(int index) const;
  int ButtonCount() const { return static_cast<int>(knoppen_.size()); }

  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void FontGewijzigd() override;

 private:
  void MaakKnoppen();
  void SchikKnoppen();
  void KnopGeklikt(int index);
  TStrings items_;
  std::vector<TRadioButton*> knoppen_;
  int itemIndex_ = -1;
  int kolommen_ = 1;
  bool zetten_ = false;
};

class TRadioGroup : public TCustomRadioGroup {
 public:
  explicit TRadioGroup(TComponent* owner) : TCustomRadioGroup(owner) {}
};

}  // namespace platform
