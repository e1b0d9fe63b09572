/*
 * Wraps a QTimer that runs while the component is enabled, has an interval above zero and has a
 * handler. The setters store their value and leave it to Werk to start or stop the timer; a tick
 * passes through Veilig to Timer.
 */
#include "platform/Timer.h"

#include <QTimer>

#include "platform/Application.h"
#include "platform/QtIntern.h"

namespace platform {

struct TTimer::Impl {
  QTimer timer;
};

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
  VerzekerApplicatie();
  impl_ = std::make_unique<Impl>();
  QObject::connect(&impl_->timer, &QTimer::timeout, [this] { Veilig([this] { Timer(); }); });
}

TTimer::~TTimer() {
  MarkeerVernietigen();
  impl_->timer.stop();
}

void TTimer::Werk() {
  // The original ran a timer only with an interval and a handler.
  if (aan_ && interval_ > 0 && onTimer_) impl_->timer.start(static_cast<int>(interval_));
  else impl_->timer.stop();
}

void TTimer::SetEnabled(bool aan) {
  // An unchanged value must not reach Werk, since starting a running QTimer begins its period
  // anew.
  if (aan == aan_) return;
  aan_ = aan;
  Werk();
}

void TTimer::SetInterval(unsigned ms) {
  if (ms == interval_) return;
  interval_ = ms;
  Werk();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
  onTimer_ = std::move(handler);
  Werk();
}

void TTimer::Timer() {
  if (onTimer_) onTimer_(this);
}

}  // namespace platform
