// TTimer: calls OnTimer every Interval milliseconds while Enabled, from the
// message loop, inside the error boundary.
#pragma once
#include <memory>

#include "platform/core/Classes.h"

namespace platform {

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  bool Enabled() const { return aan_; }
  void SetEnabled(bool aan);
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned ms);
  // Setting the handler (re)starts the timer when it is enabled.
  void SetOnTimer(TNotifyEvent handler);
  const TNotifyEvent& OnTimer() const { return onTimer_; }

  // One tick, as the loop would give it (for tests and for the owner's own use).
  virtual void Timer();

 private:
  void Werk();
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool aan_ = true;
  unsigned interval_ = 1000;
  TNotifyEvent onTimer_;
};

}  // namespace platform
