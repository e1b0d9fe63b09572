// TStatusBar: a bar along the bottom of a window with text panels of fixed width.
#pragma once
#include <string>
#include <vector>

#include "platform/Controls.h"

namespace platform {

struct TStatusPanel {
  std::string Text;
  int Width = 50;
};

class TStatusBar : public TCustomControl {
 public:
  explicit TStatusBar(TComponent* owner);
  std::vector<TStatusPanel>& Panels() { return panels_; }
  const std::vector<TStatusPanel>& Panels() const { return panels_; }
  void SetPanelText(int index, const std::string& tekst);

 protected:
  void Paint() override;

 private:
  std::vector<TStatusPanel> panels_;
};

}  // namespace platform
