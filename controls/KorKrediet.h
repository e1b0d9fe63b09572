// The credits strip of the about window: a multi-line label whose text
// scrolls upwards, one pixel a tick.
#pragma once
#include <cstdint>

#include "controls/KorEtiket.h"
#include "platform/Timer.h"

class TKorKrediet : public TKorCustomEtiket {
 public:
  explicit TKorKrediet(platform::TComponent* owner);
  ~TKorKrediet() override;

  int32_t ScrollSpeed() const { return snelheid_; }
  // Kept within 1 .. 500; a running timer takes the new interval.
  void SetScrollSpeed(int32_t waarde);
  bool Scrolling() const { return timer_ != nullptr; }
  // On: the text starts just below the bottom edge and moves up every
  // 500 div ScrollSpeed milliseconds; off releases the timer.
  void SetScrolling(bool aan);

  int Offset() const { return offset_; }
  int TotaleHoogte() const { return totaal_; }
  platform::TTimer* Timer() const { return timer_; }
  // One step: one pixel up, back to the start past the end.
  void Stap();
  // Keeps its size: only the line height is measured.
  void AdjustBounds() override { MeetRegelHoogte(); }

 protected:
  void Paint() override;

 private:
  int32_t snelheid_ = 10;
  int offset_ = 0;
  int totaal_ = 0;
  platform::TTimer* timer_ = nullptr;
};
