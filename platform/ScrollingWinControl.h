// A windowed control whose child controls scroll inside a border: a scroll bar
// appears when the content's range exceeds the client height (width), and
// scrolling moves the child controls as in the original.
#pragma once
#include "platform/Controls.h"
#include "platform/Forms.h"

class QScrollBar;

namespace platform {

class TScrollingWinControl;

// A scroll bar of a scrolling control.
class TControlScrollBar {
 public:
  // The content height (width); the bar shows when it exceeds the client's.
  int Range() const { return bereik_; }
  void SetRange(int r);
  // The scrolled distance, 0 .. Range - client height (width).
  int Position() const { return positie_; }
  void SetPosition(int p);
  int Increment = 8;
  bool Smooth = false;
  bool Visible() const { return zichtbaar_; }
  // Shown now (visible and needed).
  bool IsScrollBarVisible() const;

 private:
  friend class TScrollingWinControl;
  TControlScrollBar(TScrollingWinControl& c, bool horizontaal) : control_(c), horizontaal_(horizontaal) {}
  int Client() const;
  TScrollingWinControl& control_;
  bool horizontaal_;
  int bereik_ = 0, positie_ = 0;
  bool zichtbaar_ = true;
};

class TScrollingWinControl : public TWinControl {
 public:
  explicit TScrollingWinControl(TComponent* owner);
  ~TScrollingWinControl() override;
  TControlScrollBar& VertScrollBar() { return vert_; }
  TControlScrollBar& HorzScrollBar() { return horz_; }
  TFormBorderStyle BorderStyle() const { return rand_; }
  // bsSingle draws a sunken frame of two pixels; other values none.
  void SetBorderStyle(TFormBorderStyle s);
  int ClientWidth() const override;
  int ClientHeight() const override;
  // Moves the child controls by (dx, dy).
  void ScrollBy(int dx, int dy);

 protected:
  QWidget* KindWidget() const override;
  void Resize() override;
  void KleurGewijzigd() override;
  void Teken() override;
  bool DoMouseWheel(TShiftState shift, int delta, TPoint muis) override;

 private:
  friend class TControlScrollBar;
  int Rand() const { return rand_ == bsSingle ? 2 : 0; }
  void Schik();
  TControlScrollBar vert_, horz_;
  TFormBorderStyle rand_ = bsNone;
  QWidget* client_ = nullptr;
  QScrollBar* balk_ = nullptr;
  QScrollBar* balkH_ = nullptr;
  bool balkZichtbaar_ = false;
  bool balkHZichtbaar_ = false;
  bool zetten_ = false;
};

// The width of a vertical scroll bar (the height of a horizontal one).
int ScrollBalkBreedte();

class TScrollBox : public TScrollingWinControl {
 public:
  explicit TScrollBox(TComponent* owner);
};

}  // namespace platform
