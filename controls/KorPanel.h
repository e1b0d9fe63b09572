// The system's panel: the platform panel, or with Gradient a vertical colour
// gradient from ColorHigh to ColorLow inside its bevels.
#pragma once
#include "platform/Graphics.h"
#include "platform/StdCtrls.h"

class TKorPanel : public platform::TCustomPanel {
 public:
  explicit TKorPanel(platform::TComponent* owner) : platform::TCustomPanel(owner) {}
  bool Gradient() const { return gradient_; }
  void SetGradient(bool aan);
  platform::TColor ColorHigh() const { return hoog_; }
  // Either colour also makes the panel's Color their average.
  void SetColorHigh(platform::TColor kleur);
  platform::TColor ColorLow() const { return laag_; }
  void SetColorLow(platform::TColor kleur);

 protected:
  void Paint() override;

 private:
  bool gradient_ = false;
  platform::TColor hoog_ = platform::clSilver;
  platform::TColor laag_ = platform::clGray;
};

// Draws horizontal lines from y = top + 1 to y = bottom, each from left to
// right - 1 (end point left out), in the colour that goes from `boven` to
// `onder` channel by channel (rounded multiply-divide); nothing for a
// rectangle without height.
void TekenVerloop(platform::TCanvas& canvas, const platform::TRect& r, platform::TColor boven,
                  platform::TColor onder);
