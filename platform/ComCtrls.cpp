/*
 * Puts a calendar, a progress bar and a slider behind platform controls, each driving the Qt
 * widget made in its constructor. The two bars keep their range and position in fields of their
 * own and copy them to the widget in Werk. The calendar keeps its date in the widget and converts
 * it to a day count when asked.
 */
#include "platform/ComCtrls.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QProgressBar>
#include <QSlider>
#include <algorithm>

#include "platform/Application.h"
#include "platform/core/QtEdge.h"
#include "platform/QtIntern.h"

namespace platform {

namespace {

QCalendarWidget* Kalender(const TControl* c) { return static_cast<QCalendarWidget*>(c->Widget()); }

// Day 0 of the platform's count.
const QDate Basis(1899, 12, 30);

}  // namespace

TMonthCalendar::TMonthCalendar(TComponent* owner) : TWinControl(owner, MaakWidget<QCalendarWidget>()) {
  QCalendarWidget* k = Kalender(this);
  k->setGridVisible(false);
  k->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  k->setFirstDayOfWeek(Qt::Monday);
  // The control itself takes the focus and its keys, so that the calendar
  // view never moves the date on a key of its own.
  k->setFocusProxy(nullptr);
  k->setFocusPolicy(Qt::StrongFocus);
  if (auto* view = k->findChild<QAbstractItemView*>()) view->setFocusPolicy(Qt::NoFocus);
  QObject::connect(k, &QCalendarWidget::selectionChanged, [this] {
    // Qt also sends this signal when SetDate selects another date, so OnChange runs for changes by
    // code as well as by the user.
    if (!Destroying() && OnChange) Veilig([this] { OnChange(this); });
  });
  SetTabStop(true);
  SetBounds(0, 0, 191, 154);
}

TDateTime TMonthCalendar::Date() const {
  // Counts whole days from Basis: 1 January 1900 gives 2.
  return static_cast<TDateTime>(Basis.daysTo(Kalender(this)->selectedDate()));
}

void TMonthCalendar::SetDate(TDateTime datum) {
  // The cast drops the time of day, so 2.75 selects day 2.
  Kalender(this)->setSelectedDate(Basis.addDays(static_cast<qint64>(datum)));
}

void TMonthCalendar::PasGrootteAan() {
  QSize s = Kalender(this)->sizeHint();
  SetBounds(Left(), Top(), s.width(), s.height());
}

void TMonthCalendar::FontGewijzigd() {
  TWinControl::FontGewijzigd();
  Kalender(this)->setFont(NaarQFont(Font()));
}

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner, MaakWidget<QProgressBar>()) {
  static_cast<QProgressBar*>(Widget())->setTextVisible(false);
  SetBounds(0, 0, 150, 16);
  Werk();
}

void TProgressBar::SetMin(int m) {
  min_ = m;
  // Keeps the maximum above the minimum: with a maximum of 100, SetMin(100) makes it 101. Qt shows
  // a busy indicator for a range of 0 to 0, which this avoids. SetPosition then brings the old
  // position inside the new range.
  if (max_ <= min_) max_ = min_ + 1;
  SetPosition(positie_);
}

void TProgressBar::SetMax(int m) {
  max_ = m;
  if (min_ >= max_) min_ = max_ - 1;
  SetPosition(positie_);
}

void TProgressBar::SetPosition(int p) {
  positie_ = std::clamp(p, min_, max_);
  Werk();
}

void TProgressBar::Werk() {
  auto* balk = static_cast<QProgressBar*>(Widget());
  balk->setRange(min_, max_);
  balk->setValue(positie_);
}

TTrackBar::TTrackBar(TComponent* owner) : TWinControl(owner, MaakWidget<QSlider>(Qt::Horizontal)) {
  auto* s = static_cast<QSlider*>(Widget());
  s->setTickPosition(QSlider::TicksBelow);
  s->setTickInterval(1);
  s->setPageStep(1);
  QObject::connect(s, &QSlider::valueChanged, [this](int waarde) {
    // Reacts to the user's moves only; zetten_ marks the changes that Werk makes itself.
    if (zetten_ || Destroying() || waarde == positie_) return;
    positie_ = waarde;
    if (OnChange) Veilig([this] { OnChange(this); });
  });
  SetTabStop(true);
  SetBounds(0, 0, 150, 45);
  Werk();
}

void TTrackBar::SetMin(int m) {
  min_ = m;
  // Unlike the progress bar, equal limits are allowed here. The limits must be in order before
  // SetPosition, since std::clamp requires that.
  if (max_ < min_) max_ = min_;
  SetPosition(positie_);
}

void TTrackBar::SetMax(int m) {
  max_ = m;
  if (min_ > max_) min_ = max_;
  SetPosition(positie_);
}

void TTrackBar::SetPosition(int p) {
  const int nieuw = std::clamp(p, min_, max_);
  const bool anders = nieuw != positie_;
  positie_ = nieuw;
  Werk();
  // Reports a change once, after the slider is up to date. This call is outside Veilig, so an
  // exception from the handler reaches the caller.
  if (anders && OnChange) OnChange(this);
}

void TTrackBar::SetThumbLength(int n) {
  duim_ = std::max(1, n);
  Werk();
}

void TTrackBar::Werk() {
  auto* s = static_cast<QSlider*>(Widget());
  // Setting the range can already move the slider: going from 0-10 at 8 to a maximum of 5 makes Qt
  // report 5. The flag silences that signal, and SetPosition does the reporting.
  zetten_ = true;
  s->setRange(min_, max_);
  s->setValue(positie_);
  s->setMinimumHeight(duim_);
  zetten_ = false;
  s->update();
}

}  // namespace platform
