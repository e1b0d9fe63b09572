// The arrow: a graphic control that draws a line with at most one bend and a
// filled head, in one of twelve directions. It keeps its right end (Eind)
// where it is when a new style or head size changes its width.
#pragma once
#include "platform/Controls.h"
#include "platform/Graphics.h"

// The first word is the direction of the shaft's first leg, the second that of
// the leg with the head ("DownRight": down, then right, the head pointing right).
enum TArrowStyle {
  arDownRight, arDownLeft, arLeft, arRight, arUp, arDown, arUpRight, arUpLeft, arLeftDown, arRightDown, arLeftUp,
  arRightUp
};

class TKorArrow : public platform::TGraphicControl {
 public:
  // 50 x 25, line 2 pixels wide, head 4, black.
  explicit TKorArrow(platform::TComponent* owner);

  TArrowStyle ArrowStyle() const { return stijl_; }
  void SetArrowStyle(TArrowStyle s);
  // The pen width: at least 2 (a smaller value gives 2).
  int LineSize() const { return lijn_; }
  void SetLineSize(int waarde);
  platform::TColor LineColor() const { return kleur_; }
  void SetLineColor(platform::TColor kleur);
  // Half the side of the head's square: below 1 is ignored, below twice the
  // line size is raised to it.
  int HeadSize() const { return kop_; }
  void SetHeadSize(int waarde);
  // A trigger: setting it fits the control to its style and head; reads false.
  bool BestFit() const { return false; }
  void SetBestFit(bool);
  // The right edge in the parent, Left + Width; writing it moves the arrow.
  int Eind() const { return eind_; }
  void SetEind(int waarde);

  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void Paint() override;

 private:
  void Pas();
  TArrowStyle stijl_ = arDownRight;
  int lijn_ = 2;
  int kop_ = 4;
  platform::TColor kleur_ = platform::clBlack;
  int eind_ = 0;
};
