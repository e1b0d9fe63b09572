// The main window's tool bar: an action tool bar with an optional vertical
// two-colour gradient behind its transparent buttons.
#pragma once
#include "framework/GebondenControls.h"
#include "platform/ActnMan.h"

class TKorActionToolBar : public platform::TCustomActionToolBar, public IActieBalk {
 public:
  explicit TKorActionToolBar(platform::TComponent* owner);
  bool Gradient() const { return gradient_; }
  void SetGradient(bool aan);
  platform::TColor ColorHigh() const { return hoog_; }
  // Either colour also makes the bar's Color their average.
  void SetColorHigh(platform::TColor kleur);
  platform::TColor ColorLow() const { return laag_; }
  void SetColorLow(platform::TColor kleur);
  // Every button made on the bar is transparent.
  void ControlCreated(platform::TCustomActionControl* control) override;
  void ZetVerloop(platform::TColor hoog, platform::TColor laag) override;

 protected:
  void Paint() override;

 private:
  bool gradient_ = false;
  platform::TColor hoog_ = platform::clSilver;
  platform::TColor laag_ = platform::clGray;
};
