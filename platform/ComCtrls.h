// The month calendar of the original class library: one month's days with the
// chosen date marked, changed by a click on a day or by the program. It moves
// on no key by itself: the form that holds it handles the keys.
#pragma once
#include "platform/Controls.h"
#include "platform/core/DatumTijd.h"

namespace platform {

class TMonthCalendar : public TWinControl {
 public:
  explicit TMonthCalendar(TComponent* owner);
  // The chosen date (whole days).
  TDateTime Date() const;
  void SetDate(TDateTime datum);
  // Sizes the control to show one whole month in its font.
  void PasGrootteAan();
  TNotifyEvent OnChange;

 protected:
  void FontGewijzigd() override;
  void Teken() override { TControl::Teken(); }
};

}  // namespace platform
