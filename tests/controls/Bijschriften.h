// A walk over every control of a form that reports what a user would see cut:
// a radio or check box caption wider than its room (by the font's metrics and
// by the ink of the caption drawn at a pixel ratio), a radio button that
// reaches outside its group or overlaps another, and a fixed-size label whose
// one line is wider than the label. Each fault is one line naming the control.
#pragma once
#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "controls/KorRadioGroup.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Graphics.h"
#include "platform/StdCtrls.h"

namespace testcontrols {

namespace bijschrift {

// The text as shown: "&" marks the accelerator, "&&" is one "&".
inline std::string Getoond(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&' && i + 1 < s.size()) ++i;
    r += s[i];
  }
  return r;
}

inline std::string Pad(const platform::TControl* c) {
  std::string p;
  for (const platform::TControl* d = c; d; d = d->Parent()) {
    std::string n = d->Name().empty() ? d->ClassName() : d->Name();
    p = p.empty() ? n : n + "." + p;
  }
  return p;
}

// The device columns the ink of the text takes when drawn from x = 0 at the
// pixel ratio, in the font given.
inline int InktBreedte(const QFont& font, const QString& t, int hoogte, double schaal) {
  const int breed = QFontMetrics(font).horizontalAdvance(t) + 40;
  QImage beeld(static_cast<int>(std::ceil(breed * schaal)), static_cast<int>(std::ceil(hoogte * schaal)),
               QImage::Format_RGB32);
  beeld.setDevicePixelRatio(schaal);
  beeld.fill(Qt::white);
  {
    QPainter p(&beeld);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, breed, hoogte), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, t);
  }
  int rechts = 0;
  for (int y = 0; y < beeld.height(); ++y)
    for (int x = beeld.width() - 1; x >= rechts; --x)
      if (beeld.pixel(x, y) != QColor(Qt::white).rgb()) {
        rechts = x + 1;
        break;
      }
  return rechts;
}

struct Ruimte {
  QRect mark, inhoud;  // in the button's own coordinates
  int tekst = 0;       // advance of the caption as shown
};

inline Ruimte RuimteVan(const platform::TControl* k, bool rondje) {
  auto* w = static_cast<QAbstractButton*>(k->Widget());
  QStyleOptionButton o;
  o.initFrom(w);
  o.rect = QRect(0, 0, k->Width(), k->Height());
  Ruimte r;
  r.mark = w->style()->subElementRect(rondje ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &o, w);
  r.inhoud = w->style()->subElementRect(rondje ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &o, w);
  QString t = w->text();
  t.replace(QRegularExpression("&(.)"), "\\1");
  r.tekst = QFontMetrics(w->font()).horizontalAdvance(t);
  return r;
}

// A caption cut by its control's right edge, by metrics or by ink at the scale.
inline void ToetsBijschrift(const platform::TControl* k, bool rondje, double schaal, std::vector<std::string>& fouten) {
  if (k->Caption().empty()) return;
  const Ruimte r = RuimteVan(k, rondje);
  const int ruimte = k->Width() - r.inhoud.left();
  auto* w = static_cast<QAbstractButton*>(k->Widget());
  const QFont font = w->font();
  const int inkt = InktBreedte(font, w->text(), k->Height(), schaal);
  std::ostringstream s;
  if (r.tekst > ruimte) s << Pad(k) << " \"" << k->Caption() << "\": " << r.tekst << " breed, ruimte " << ruimte;
  else if (r.inhoud.left() * schaal + inkt > k->Width() * schaal + 0.01)
    s << Pad(k) << " \"" << k->Caption() << "\": inkt " << inkt << " px bij " << schaal << ", ruimte " << ruimte;
  if (!s.str().empty()) fouten.push_back(s.str());
  // The mark and the caption's line stay whole in the button's height.
  const int nodig = std::max(r.mark.height(), QFontMetrics(font).height());
  if (k->Height() < nodig)
    fouten.push_back(Pad(k) + " \"" + k->Caption() + "\": " + std::to_string(k->Height()) + " hoog, nodig " +
                     std::to_string(nodig));
}

inline void ToetsGroep(const TKorCustomRadioGroup* g, double schaal, std::vector<std::string>& fouten) {
  std::vector<std::pair<const platform::TControl*, QRect>> gebruikt;
  for (int i = 0; i < g->ButtonCount(); ++i) {
    const TGroupButton* k = g->Buttons(i);
    if (!k->Visible()) continue;
    ToetsBijschrift(k, true, schaal, fouten);
    const Ruimte r = RuimteVan(k, true);
    // What the button needs: from its mark up to the end of its caption.
    const int rechts = k->Caption().empty() ? r.mark.right() + 1 : r.inhoud.left() + r.tekst;
    QRect deel(k->Left() + r.mark.left(), k->Top(), rechts - r.mark.left(), k->Height());
    if (!QRect(0, 0, g->Width(), g->Height()).contains(deel))
      fouten.push_back(Pad(k) + " \"" + k->Caption() + "\" valt buiten de groep");
    // A dialog or group box on screen has its own size; pages and panels
    // follow the window's.
    const platform::TWinControl* ouder = g->Parent();
    if (ouder && !dynamic_cast<const platform::TCustomForm*>(ouder) &&
        !dynamic_cast<const platform::TCustomGroupBox*>(ouder))
      ouder = nullptr;
    if (ouder &&
        !QRect(0, 0, ouder->ClientWidth(), ouder->ClientHeight()).contains(deel.translated(g->Left(), g->Top())))
      fouten.push_back(Pad(k) + " \"" + k->Caption() + "\" valt buiten " + Pad(ouder));
    for (const auto& [ander, a] : gebruikt)
      if (a.intersects(deel)) fouten.push_back(Pad(k) + " \"" + k->Caption() + "\" overlapt \"" + ander->Caption() + "\"");
    gebruikt.push_back({k, deel});
  }
}

inline void ToetsLabel(const platform::TCustomLabel* l, std::vector<std::string>& fouten) {
  if (l->AutoSize() || l->WordWrap() || l->Caption().empty()) return;
  const std::string t = Getoond(l->Caption());
  if (t.find('\n') != std::string::npos || t.find('\r') != std::string::npos) return;
  const int b = platform::FontMeter().TextWidth(l->Font(), t);
  if (b > l->Width())
    fouten.push_back(Pad(l) + " \"" + l->Caption() + "\": " + std::to_string(b) + " breed, label " +
                     std::to_string(l->Width()));
}

inline void Loop(const platform::TControl* c, double schaal, bool labels, std::vector<std::string>& fouten) {
  if (const auto* g = dynamic_cast<const TKorCustomRadioGroup*>(c)) {
    ToetsGroep(g, schaal, fouten);
    return;
  }
  if (const auto* v = dynamic_cast<const platform::TCustomCheckBox*>(c)) ToetsBijschrift(v, false, schaal, fouten);
  if (const auto* r = dynamic_cast<const platform::TRadioButton*>(c)) ToetsBijschrift(r, true, schaal, fouten);
  if (const auto* l = dynamic_cast<const platform::TCustomLabel*>(c); l && labels) ToetsLabel(l, fouten);
  if (const auto* w = dynamic_cast<const platform::TWinControl*>(c))
    for (int i = 0; i < w->ControlCount(); ++i) Loop(w->Controls(i), schaal, labels, fouten);
}

}  // namespace bijschrift

// Every radio group under the control (shown or not), its captions within
// their room at the pixel ratio and no two buttons overlapping; with `overige`
// also the captions of check boxes, loose radio buttons and fixed labels.
inline std::vector<std::string> AfgesnedenBijschriften(const platform::TControl& wortel, double schaal,
                                                       bool overige = true) {
  std::vector<std::string> fouten;
  bijschrift::Loop(&wortel, schaal, overige, fouten);
  return fouten;
}

}  // namespace testcontrols
