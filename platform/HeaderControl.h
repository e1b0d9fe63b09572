// The header control of the original class library: a row of sections side by
// side above a list, each with a caption and a width. A section is clicked,
// sized by dragging its right edge, and drawn by the control or by its owner.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Graphics.h"

namespace platform {

struct THeaderSection {
  std::string Text;
  int Width = 50;
  int MinWidth = 0;
  // The owner draws it (OnDrawSection); else the control draws its caption.
  bool OwnerDraw = false;
  bool AllowClick = true;
};

class THeaderControl;
using THeaderSectionEvent = std::function<void(THeaderControl* sender, int sectie)>;
using TDrawSectionEvent =
    std::function<void(THeaderControl* sender, int sectie, const TRect& rect, bool ingedrukt)>;

class THeaderControl : public TCustomControl {
 public:
  explicit THeaderControl(TComponent* owner);

  int SectionCount() const { return static_cast<int>(secties_.size()); }
  // Appends a section; its index.
  int AddSection(const std::string& tekst, int breedte);
  const THeaderSection& Section(int i) const { return secties_.at(static_cast<size_t>(i)); }
  // A width set by code changes no column and runs no event.
  void SetSectionWidth(int i, int breedte);
  void SetSectionText(int i, const std::string& tekst);
  void SetSectionOwnerDraw(int i, bool aan);
  void SetSectionAllowClick(int i, bool aan);
  int SectionLeft(int i) const;
  int SectionRight(int i) const { return SectionLeft(i) + Section(i).Width; }
  // The section under x; -1 right of the last one.
  int SectionAt(int x) const;

  // Clicked: pressed and released on the same section without sizing.
  THeaderSectionEvent OnSectionClick;
  // The user changed the section's width (during the drag, at every move).
  THeaderSectionEvent OnSectionResize;
  TDrawSectionEvent OnDrawSection;

  // The sections' widths scale with the control, as its columns' texts do.
  void ChangeScale(int m, int d) override;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton knop, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton knop, TShiftState shift, int x, int y) override;

 private:
  // The section whose right edge lies within 3 pixels of x; -1 none.
  int RandBij(int x) const;
  std::vector<THeaderSection> secties_;
  int ingedrukt_ = -1;
  int maatSectie_ = -1;
  int maatBegin_ = 0;
  int maatBreedte_ = 0;
};

}  // namespace platform
