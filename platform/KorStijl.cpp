// The look of the platform's controls: Qt's Fusion style with the original's
// flat edit fields (a square one-pixel frame, as the grid's cells have) for
// line edits, spin edits and combo boxes, and round and square marks of the
// original's size so rows of radio buttons stand apart.
#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include "platform/QtIntern.h"

namespace platform {
namespace {

class KorStijl : public QProxyStyle {
 public:
  KorStijl() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
    switch (m) {
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
      case PM_IndicatorWidth:
      case PM_IndicatorHeight: return 12;
      case PM_RadioButtonLabelSpacing:
      case PM_CheckBoxLabelSpacing: return 4;
      default: return QProxyStyle::pixelMetric(m, o, w);
    }
  }

  void drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
    if (e == PE_PanelLineEdit) {
      auto* f = qstyleoption_cast<const QStyleOptionFrame*>(o);
      if (f && f->lineWidth > 0) {
        VlakVeld(o, p);
        return;
      }
      p->fillRect(o->rect, o->palette.brush(QPalette::Base));
      return;
    }
    if (e == PE_FrameLineEdit) {
      Rand(o, p);
      return;
    }
    QProxyStyle::drawPrimitive(e, o, p, w);
  }

  void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* o, QPainter* p,
                          const QWidget* w) const override {
    if (cc == CC_ComboBox || cc == CC_SpinBox) {
      // A flat field with the buttons of the control inside its frame.
      if ((cc == CC_ComboBox && static_cast<const QStyleOptionComboBox*>(o)->frame) ||
          (cc == CC_SpinBox && static_cast<const QStyleOptionSpinBox*>(o)->frame))
        VlakVeld(o, p);
      else
        p->fillRect(o->rect, o->palette.brush(QPalette::Base));
      if (cc == CC_ComboBox) {
        QRect pijl = subControlRect(cc, o, SC_ComboBoxArrow, w);
        Knop(o, p, pijl, PE_IndicatorArrowDown, w);
      } else {
        auto* s = static_cast<const QStyleOptionSpinBox*>(o);
        if (s->buttonSymbols != QAbstractSpinBox::NoButtons) {
          Knop(o, p, subControlRect(cc, o, SC_SpinBoxUp, w), PE_IndicatorArrowUp, w);
          Knop(o, p, subControlRect(cc, o, SC_SpinBoxDown, w), PE_IndicatorArrowDown, w);
        }
      }
      return;
    }
    QProxyStyle::drawComplexControl(cc, o, p, w);
  }

 private:
  static QColor RandKleur(const QStyleOption* o) { return o->palette.color(QPalette::Dark); }

  static void Rand(const QStyleOption* o, QPainter* p) {
    const QRect& r = o->rect;
    QColor k = RandKleur(o);
    // Four strips, whole at any pixel ratio.
    p->fillRect(QRect(r.left(), r.top(), r.width(), 1), k);
    p->fillRect(QRect(r.left(), r.top() + r.height() - 1, r.width(), 1), k);
    p->fillRect(QRect(r.left(), r.top(), 1, r.height()), k);
    p->fillRect(QRect(r.left() + r.width() - 1, r.top(), 1, r.height()), k);
  }

  static void VlakVeld(const QStyleOption* o, QPainter* p) {
    p->fillRect(o->rect, o->palette.brush(QPalette::Base));
    Rand(o, p);
  }

  void Knop(const QStyleOption* o, QPainter* p, const QRect& r, PrimitiveElement pijl, const QWidget* w) const {
    if (!r.isValid()) return;
    QRect binnen = r.adjusted(0, 1, -1, -1);
    p->fillRect(binnen, o->palette.brush(QPalette::Button));
    p->fillRect(QRect(binnen.left() - 1, binnen.top(), 1, binnen.height()), RandKleur(o));
    QStyleOption a(*o);
    a.rect = binnen.adjusted(2, 2, -2, -2);
    QProxyStyle::drawPrimitive(pijl, &a, p, w);
  }
};

}  // namespace

QStyle* MaakKorStijl() { return new KorStijl; }

void ZetLeesbaarGrijs() {
  // The style's own disabled text is too pale on the button face to read; the
  // original's grey text is a mid grey.
  QPalette p = QApplication::palette();
  const QColor grijs(100, 100, 100);
  for (auto rol : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, rol, grijs);
  QApplication::setPalette(p);
}

}  // namespace platform
