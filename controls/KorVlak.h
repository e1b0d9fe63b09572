// A filled rectangle: a coloured surface behind other controls of a screen.
#pragma once
#include "platform/Controls.h"

class TKorVlak : public platform::TGraphicControl {
 public:
  explicit TKorVlak(platform::TComponent* owner);

  // A changed colour repaints.
  void SetColor(platform::TColor kleur) override;
  // Tells the framework's colour routine that the surface takes the scheme
  // colour of surfaces.
  bool AutoColor = true;

 protected:
  void Paint() override;
};
