// Common controls of the original class library (windowing): the month
// calendar (one month's days with the chosen date marked, changed by a click
// on a day or by the program; it moves on no key by itself, the form that
// holds it handles the keys), the progress bar and the track bar.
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

// A progress bar from Min to Max; the position is kept within that range.
// Setting a minimum at or above the maximum, or a maximum at or below the
// minimum, moves the other bound.
class TProgressBar : public TWinControl {
 public:
  explicit TProgressBar(TComponent* owner);
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return positie_; }
  void SetMin(int m);
  void SetMax(int m);
  void SetPosition(int p);
  // A smooth bar fills continuously instead of in blocks.
  bool Smooth() const { return smooth_; }
  void SetSmooth(bool s) { smooth_ = s; }

 private:
  void Werk();
  int min_ = 0, max_ = 100, positie_ = 0;
  bool smooth_ = false;
};

// A horizontal track bar from Min to Max with a thumb the user drags or moves
// by key; the position is kept within the range. OnChange follows every
// change of the position, by the user or by code.
class TTrackBar : public TWinControl {
 public:
  explicit TTrackBar(TComponent* owner);
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return positie_; }
  void SetMin(int m);
  void SetMax(int m);
  void SetPosition(int p);
  // The thumb's length across the bar in pixels.
  int ThumbLength() const { return duim_; }
  void SetThumbLength(int n);
  TNotifyEvent OnChange;

 protected:
  // The arrow keys move the thumb.
  LRESULT DialogCode() const override { return DLGC_WANTARROWS; }
  void Teken() override { TControl::Teken(); }

 private:
  void Werk();
  int min_ = 0, max_ = 10, positie_ = 0, duim_ = 20;
  bool zetten_ = false;
};

}  // namespace platform
