// The platform's own glue between its classes and Qt widgets: the widget
// template every control stands on, colour and font conversion, and the queue
// of posted messages. Included only by platform/*.cpp.
#pragma once
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QWidget>
#include <functional>
#include <utility>

#include "platform/Controls.h"
#include "platform/Graphics.h"

namespace platform {

// Makes the application object when none exists yet (tests, tools).
void VerzekerApplicatie();

QColor NaarQColor(TColor kleur);
// The picture of a bitmap (a copy).
QImage BeeldVan(const TBitmap& bitmap);
// The bitmap becomes this picture (its size and scale with it).
void ZetBeeld(TBitmap& bitmap, const QImage& beeld);
TColor VanQColor(const QColor& kleur);
QFont NaarQFont(const TFont& font);
// A font of the family that is drawn for this name (GetekendeFamilie).
QFont NaarQFamilie(const std::string& naam);

// Runs a queued call on the user-interface thread, inside the error boundary.
void PlaatsAanroep(std::function<void()> aanroep);

// What every control's widget offers the platform.
struct KorWidgetBasis {
  TControl* control = nullptr;
  virtual ~KorWidgetBasis() = default;
  virtual QWidget* W() = 0;
  virtual bool StandaardEvent(QEvent* e) = 0;
  virtual void StandaardPaint(QPaintEvent* e) = 0;
  virtual void StandaardToets(QKeyEvent* e) = 0;
  virtual void StandaardToetsLos(QKeyEvent* e) = 0;
};

bool VerwerkEvent(KorWidgetBasis& w, QEvent* e);
// The focus reached c: its form's focused control follows (enter and exit).
void FocusBereikt(TWinControl* c);
void VerwerkPaint(KorWidgetBasis& w, QPaintEvent* e);
// The platform's look (Fusion with the original's flat edit fields); the
// application takes it at start.
QStyle* MaakKorStijl();
// Disabled texts in a grey that reads on the button face (after the style is set).
void ZetLeesbaarGrijs();
// The Qt focus reason of the FocusDoor in force.
Qt::FocusReason QtFocusReden();

// A Qt widget class Basis whose events go to its control first. Qt's own tab
// chain is off: the form moves the focus by the tab order.
template <class Basis>
class KorQt : public Basis, public KorWidgetBasis {
 public:
  template <class... A>
  explicit KorQt(A&&... a) : Basis(std::forward<A>(a)...) {}
  QWidget* W() override { return this; }
  bool StandaardEvent(QEvent* e) override { return Basis::event(e); }
  void StandaardPaint(QPaintEvent* e) override { Basis::paintEvent(e); }
  void StandaardToets(QKeyEvent* e) override { Basis::keyPressEvent(e); }
  void StandaardToetsLos(QKeyEvent* e) override { Basis::keyReleaseEvent(e); }

 protected:
  bool event(QEvent* e) override { return VerwerkEvent(*this, e); }
  void paintEvent(QPaintEvent* e) override { VerwerkPaint(*this, e); }
  bool focusNextPrevChild(bool) override { return true; }
};

// Makes a KorQt<Basis> widget (after making sure the application exists).
template <class Basis, class... A>
KorWidgetBasis* MaakWidget(A&&... a) {
  VerzekerApplicatie();
  return new KorQt<Basis>(std::forward<A>(a)...);
}

}  // namespace platform
