// TTabSet: a strip of tabs along the bottom of a window, one selected. A
// click on a tab (or setting TabIndex) asks OnChange first, which may refuse.
#pragma once
#include <functional>
#include <string>

#include "platform/Controls.h"
#include "platform/Graphics.h"
#include "platform/StdCtrls.h"

namespace platform {

class TTabSet : public TCustomControl {
 public:
  using TTabChangeEvent = std::function<void(TObject* sender, int nieuweTab, bool& toestaan)>;
  explicit TTabSet(TComponent* owner);
  TStrings& Tabs() { return tabs_; }
  const TStrings& Tabs() const { return tabs_; }
  // -1 when none is selected.
  int TabIndex() const { return index_; }
  void SetTabIndex(int index);
  TColor SelectedColor = clWindow;
  TColor UnselectedColor = clBtnFace;
  TTabChangeEvent OnChange;
  // The tab at a point of the strip; -1 when none.
  int TabAt(int x, int y) const;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton knop, TShiftState shift, int x, int y) override;

 private:
  int Breedte(int index) const;
  TStrings tabs_;
  int index_ = -1;
};

}  // namespace platform
