// A walk over every control of a form that reports what a user would see cut:
// a radio or check box caption wider than its room (by the font's metrics and
// by the ink of the caption drawn at a pixel ratio), a radio button that
// reaches outside its group or overlaps another, and a fixed-size label whose
// one line is wider than the label. Each fault is one line naming the control.
//
// The layout check (ToetsOpmaak) walks the shown controls of a form or page
// as the user sees them and lists the offences by form, page, control and
// kind: a text cut by its room (with the room its mark or frame needs, a line
// break in a label that draws one line, a button with neither caption nor
// picture), two controls that show text or take input overlapping, a control
// outside the visible area with nothing to scroll it in, a radio group
// without a visible caption.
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
#include <algorithm>
#include <cmath>
#include <utility>
#include <sstream>
#include <string>
#include <vector>

#include "controls/KorEtiket.h"
#include "controls/KorRadioGroup.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Buttons.h"
#include "platform/Graphics.h"
#include "platform/Grids.h"
#include "platform/QtIntern.h"
#include "platform/core/QtEdge.h"
#include "platform/ScrollingWinControl.h"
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

// ---- The layout check ----------------------------------------------------------------

namespace opmaak {

inline constexpr const char* Afgesneden = "afgesneden";
inline constexpr const char* Overlapt = "overlapt";
inline constexpr const char* BuitenBeeld = "buiten beeld";
inline constexpr const char* ZonderBijschrift = "groep zonder bijschrift";
inline constexpr const char* Bedekt = "bedekt";

}  // namespace opmaak

struct TOpmaakFout {
  std::string Form, Pagina, Control, Soort, Uitleg;
};

// One offence a line: "form | page | control | kind: explanation".
inline std::string OpmaakLijst(const std::vector<TOpmaakFout>& fouten) {
  std::string r;
  for (const TOpmaakFout& f : fouten)
    r += "\n  " + f.Form + " | " + f.Pagina + " | " + f.Control + " | " + f.Soort + ": " + f.Uitleg;
  return r;
}

namespace opmaak {

inline QRect Rechthoek(const platform::TControl* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); }

// The control's top left in the coordinates of the outermost parent.
inline QPoint Oorsprong(const platform::TControl* c) {
  QPoint p;
  for (const platform::TControl* d = c; d && d->Parent(); d = d->Parent()) p += QPoint(d->Left(), d->Top());
  return p;
}

inline bool Getoond(const platform::TControl* c) {
  for (const platform::TControl* d = c; d; d = d->Parent())
    if (!d->Visible()) return false;
  return c->Width() > 0 && c->Height() > 0;
}

inline int TekstBreedte(const platform::TFont& font, const std::string& t) {
  int breedste = 0;
  size_t begin = 0;
  while (begin <= t.size()) {
    size_t eind = t.find_first_of("\r\n", begin);
    if (eind == std::string::npos) eind = t.size();
    const std::string regel = bijschrift::Getoond(t.substr(begin, eind - begin));
    breedste = std::max(breedste, platform::FontMeter().TextWidth(font, regel));
    begin = t.find_first_not_of("\r\n", eind);
    if (begin == std::string::npos) break;
  }
  return breedste;
}

inline int Regels(const std::string& t) {
  int n = 1;
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i] == '\n' || (t[i] == '\r' && (i + 1 >= t.size() || t[i + 1] != '\n'))) ++n;
  return n;
}

// A label's text; a multi-line label's lines, one a line.
inline std::string LabelTekst(const platform::TCustomLabel* l) {
  if (const auto* e = dynamic_cast<const TKorCustomEtiket*>(l); e && l->Caption().empty()) {
    std::string t;
    for (int i = 0; i < e->Lines().Count(); ++i) t += (i ? "\n" : "") + e->Lines()[i];
    return t;
  }
  return l->Caption();
}

// The height of a label's lines.
inline int LabelHoogte(const platform::TCustomLabel* l, const std::string& tekst) {
  if (const auto* e = dynamic_cast<const TKorCustomEtiket*>(l); e && l->Caption().empty())
    return e->Lines().Count() * e->RegelHoogte() + std::max(0, e->Lines().Count() - 1) * e->Tussenruimte();
  return platform::FontMeter().TextHeight(l->Font(), "Hg") * Regels(tekst);
}

inline bool IsInvoer(const platform::TControl* c) {
  return dynamic_cast<const platform::TCustomEdit*>(c) || dynamic_cast<const platform::TCustomComboBox*>(c) ||
         dynamic_cast<const platform::TCustomGrid*>(c) || dynamic_cast<const platform::TCustomListBox*>(c) ||
         dynamic_cast<const platform::TCustomMemo*>(c) || dynamic_cast<const platform::TButton*>(c) ||
         dynamic_cast<const platform::TSpeedButton*>(c);
}

// What of the control shows text or takes input, in its own coordinates: a
// label's text, a check box's or radio button's mark and caption, an input
// control or button whole; an empty rectangle for anything else.
inline QRect Inhoud(const platform::TControl* c) {
  if (const auto* l = dynamic_cast<const platform::TCustomLabel*>(c)) {
    const std::string tekst = LabelTekst(l);
    if (tekst.empty()) return {};
    if (l->WordWrap()) return QRect(0, 0, c->Width(), c->Height());
    const int b = std::min(TekstBreedte(l->Font(), tekst), c->Width());
    const int x = l->Alignment() == platform::taRightJustify ? c->Width() - b
                  : l->Alignment() == platform::taCenter   ? (c->Width() - b) / 2
                                                           : 0;
    return QRect(x, 0, b, c->Height());
  }
  const bool rondje = dynamic_cast<const platform::TRadioButton*>(c) != nullptr;
  if (rondje || dynamic_cast<const platform::TCustomCheckBox*>(c)) {
    const bijschrift::Ruimte r = bijschrift::RuimteVan(c, rondje);
    const int rechts = c->Caption().empty() ? r.mark.right() + 1 : std::min(c->Width(), r.inhoud.left() + r.tekst);
    return QRect(r.mark.left(), 0, rechts - r.mark.left(), c->Height());
  }
  if (IsInvoer(c)) return QRect(0, 0, c->Width(), c->Height());
  return {};
}

// A text that does not fit its control.
inline void ToetsRuimte(const platform::TControl* c, double schaal, std::vector<std::string>& fouten) {
  if (const auto* l = dynamic_cast<const platform::TCustomLabel*>(c)) {
    const std::string tekst = LabelTekst(l);
    if (tekst.empty()) return;
    if (l->WordWrap()) {
      // The lines the text wraps to in the label's width.
      const QRect nodig = QFontMetrics(platform::NaarQFont(l->Font()))
                              .boundingRect(QRect(0, 0, c->Width(), 100000), Qt::TextWordWrap,
                                            platform::QStr(bijschrift::Getoond(tekst)));
      if (nodig.height() > c->Height())
        fouten.push_back("\"" + tekst + "\" afgebroken " + std::to_string(nodig.height()) + " hoog, ruimte " +
                         std::to_string(c->Height()));
      return;
    }
    // A label that does not wrap draws its caption on one line (a multi-line
    // label draws its own lines).
    if (!l->Caption().empty() && l->Caption().find_first_of("\r\n") != std::string::npos) {
      fouten.push_back("\"" + tekst + "\" heeft een regelovergang maar wordt op een regel getekend");
      return;
    }
    const int b = TekstBreedte(l->Font(), tekst);
    if (b > c->Width())
      fouten.push_back("\"" + tekst + "\" " + std::to_string(b) + " breed, ruimte " + std::to_string(c->Width()));
    const int h = LabelHoogte(l, tekst);
    if (h > c->Height())
      fouten.push_back("\"" + tekst + "\" " + std::to_string(h) + " hoog, ruimte " + std::to_string(c->Height()));
    return;
  }
  const bool rondje = dynamic_cast<const platform::TRadioButton*>(c) != nullptr;
  if (rondje || dynamic_cast<const platform::TCustomCheckBox*>(c)) {
    bijschrift::ToetsBijschrift(c, rondje, schaal, fouten);
    return;
  }
  // A button's caption with its frame (4 pixels a side) and its picture.
  int beeld = 0;
  if (const auto* bit = dynamic_cast<const platform::TBitBtn*>(c))
    beeld = bit->Glyph().Empty() ? 0 : bit->Glyph().Width() + 4;
  else if (const auto* snel = dynamic_cast<const platform::TSpeedButton*>(c))
    beeld = snel->Glyph().Empty() ? 0 : snel->Glyph().Width() + 4;
  else if (!dynamic_cast<const platform::TButton*>(c)) beeld = -1;
  // A button that shows neither caption nor picture says nothing of what it does.
  if (beeld == 0 && c->Caption().empty()) {
    fouten.push_back("knop zonder bijschrift of plaatje");
    return;
  }
  if (beeld >= 0 && !c->Caption().empty()) {
    const int b = TekstBreedte(c->Font(), c->Caption()) + beeld + 8;
    if (b > c->Width())
      fouten.push_back("\"" + c->Caption() + "\" met rand " + std::to_string(b) + " breed, knop " +
                       std::to_string(c->Width()));
    return;
  }
  // A group box's caption within its frame (8 pixels a side).
  if (dynamic_cast<const platform::TCustomGroupBox*>(c) && !dynamic_cast<const TKorCustomRadioGroup*>(c) &&
      !c->Caption().empty()) {
    const int b = TekstBreedte(c->Font(), c->Caption()) + 16;
    if (b > c->Width())
      fouten.push_back("\"" + c->Caption() + "\" met rand " + std::to_string(b) + " breed, kader " +
                       std::to_string(c->Width()));
  }
}

// The part of the rectangle (in the outermost parent's coordinates) that the
// user can see or scroll to: each parent cuts it to its client area, a
// scrolling parent to the range it scrolls over; beyond a scrolling parent
// the content is reachable when some of that parent is.
inline QRect Bereikbaar(const platform::TControl* c, QRect r) {
  for (const platform::TWinControl* o = c->Parent(); o; o = o->Parent()) {
    const QPoint p = Oorsprong(o);
    QRect gebied(p.x(), p.y(), o->ClientWidth(), o->ClientHeight());
    if (const auto* s = dynamic_cast<const platform::TScrollingWinControl*>(o)) {
      auto& sc = const_cast<platform::TScrollingWinControl&>(*s);
      if (const platform::TControlScrollBar& h = sc.HorzScrollBar(); h.Visible()) {
        gebied.setWidth(std::max(gebied.width(), h.Range()));
        gebied.translate(-h.Position(), 0);
      }
      if (const platform::TControlScrollBar& v = sc.VertScrollBar(); v.Visible()) {
        gebied.setHeight(std::max(gebied.height(), v.Range()));
        gebied.translate(0, -v.Position());
      }
      r &= gebied;
      const QRect eigen(p.x(), p.y(), o->ClientWidth(), o->ClientHeight());
      return r.isEmpty() || Bereikbaar(o, eigen).isEmpty() ? QRect() : r;
    }
    r &= gebied;
  }
  return r;
}

struct TGetoond {
  const platform::TControl* control;
  QRect inhoud;  // in the outermost parent's coordinates
};

inline void Verzamel(const platform::TControl* c, std::vector<TGetoond>& getoond,
                     std::vector<const TKorCustomRadioGroup*>& groepen) {
  if (!Getoond(c)) return;
  const QRect i = Inhoud(c);
  if (!i.isEmpty()) getoond.push_back({c, i.translated(Oorsprong(c))});
  if (const auto* g = dynamic_cast<const TKorCustomRadioGroup*>(c)) {
    groepen.push_back(g);
    for (int b = 0; b < g->ButtonCount(); ++b) Verzamel(g->Buttons(b), getoond, groepen);
    return;
  }
  // A grid's cells and editors are the grid's own.
  if (dynamic_cast<const platform::TCustomGrid*>(c)) return;
  if (const auto* w = dynamic_cast<const platform::TWinControl*>(c))
    for (int k = 0; k < w->ControlCount(); ++k) Verzamel(w->Controls(k), getoond, groepen);
}

inline bool Voorouder(const platform::TControl* a, const platform::TControl* b) {
  for (const platform::TControl* d = b->Parent(); d; d = d->Parent())
    if (d == a) return true;
  return false;
}

// The shown panels and group boxes: they paint their face over what lies
// below them. Radio groups and grids have their own parts.
inline void VerzamelKaders(const platform::TControl* c, std::vector<const platform::TWinControl*>& kaders) {
  const auto* w = dynamic_cast<const platform::TWinControl*>(c);
  if (!w || !Getoond(c) || dynamic_cast<const platform::TCustomGrid*>(c) || dynamic_cast<const TKorCustomRadioGroup*>(c))
    return;
  if (c->Parent() && (dynamic_cast<const platform::TCustomPanel*>(c) || dynamic_cast<const platform::TCustomGroupBox*>(c)))
    kaders.push_back(w);
  for (int k = 0; k < w->ControlCount(); ++k) VerzamelKaders(w->Controls(k), kaders);
}

// Whether `boven` is painted over `onder`: at their nearest common parent the
// child that holds `boven` comes later (the order of the children is their
// stacking order).
inline bool ErBoven(const platform::TControl* boven, const platform::TControl* onder) {
  for (const platform::TControl* b = boven; b->Parent(); b = b->Parent()) {
    const platform::TWinControl* p = b->Parent();
    const platform::TControl* o = onder;
    while (o && o->Parent() != p) o = o->Parent();
    if (!o) continue;
    if (o == b) return false;
    int ib = -1, io = -1;
    for (int i = 0; i < p->ControlCount(); ++i) {
      if (p->Controls(i) == b) ib = i;
      if (p->Controls(i) == o) io = i;
    }
    return ib > io;
  }
  return false;
}

inline bool Bijschrift(const TKorCustomRadioGroup* g, const std::vector<TGetoond>& getoond) {
  const QRect gr = QRect(Oorsprong(g), QSize(g->Width(), g->Height()));
  const int eersteRij = gr.top() + std::min(gr.height(), 24);
  // Nothing that shows text or takes input lies in the strip between.
  auto vrij = [&](const QRect& tussen, const platform::TControl* label) {
    for (const TGetoond& t : getoond)
      if (t.control != label && t.control != g && !Voorouder(g, t.control) && t.inhoud.intersects(tussen)) return false;
    return true;
  };
  for (const TGetoond& t : getoond) {
    if (!dynamic_cast<const platform::TCustomLabel*>(t.control) || Voorouder(g, t.control)) continue;
    const QRect& l = t.inhoud;
    // Beside: ending left of the group on its first row, with nothing
    // between them.
    const QRect tussen(QPoint(l.right() + 1, std::max(l.top(), gr.top())),
                       QPoint(gr.left() - 1, std::min(l.bottom(), eersteRij - 1)));
    if (l.right() <= gr.left() + 4 && l.bottom() >= gr.top() && l.top() < eersteRij && vrij(tussen, t.control))
      return true;
    // Above: just over the group, over its width.
    if (l.bottom() <= gr.top() + 4 && l.bottom() >= gr.top() - 24 && l.right() >= gr.left() && l.left() <= gr.right())
      return true;
  }
  // A group box with a caption, for the first shown group in it (topmost,
  // then leftmost); any other group in it needs a caption of its own.
  const auto* kader = dynamic_cast<const platform::TCustomGroupBox*>(g->Parent());
  if (!kader || dynamic_cast<const TKorCustomRadioGroup*>(kader) || kader->Caption().empty() || !Getoond(kader))
    return false;
  for (int i = 0; i < kader->ControlCount(); ++i) {
    const auto* ander = dynamic_cast<const TKorCustomRadioGroup*>(kader->Controls(i));
    if (ander && ander != g && Getoond(ander) &&
        std::pair(ander->Top(), ander->Left()) < std::pair(g->Top(), g->Left()))
      return false;
  }
  return true;
}

}  // namespace opmaak

// The layout check of the control and everything it holds as shown now,
// positions and the visible area taken up to the outermost window; `form` and
// `pagina` name the offences. `schaal` is the pixel ratio the captions' ink is
// measured at.
inline std::vector<TOpmaakFout> ToetsOpmaak(const platform::TControl& wortel, const std::string& form,
                                           const std::string& pagina, double schaal = 1.0) {
  using namespace opmaak;
  std::vector<TOpmaakFout> fouten;
  auto fout = [&](const platform::TControl* c, const char* soort, const std::string& uitleg) {
    fouten.push_back({form, pagina, bijschrift::Pad(c), soort, uitleg});
  };
  std::vector<TGetoond> getoond;
  std::vector<const TKorCustomRadioGroup*> groepen;
  Verzamel(&wortel, getoond, groepen);
  for (const TGetoond& t : getoond) {
    std::vector<std::string> te;
    ToetsRuimte(t.control, schaal, te);
    for (const std::string& u : te) fout(t.control, Afgesneden, u);
    const QRect zicht = Bereikbaar(t.control, t.inhoud);
    if (zicht != t.inhoud) {
      std::ostringstream u;
      u << "op " << t.inhoud.x() << "," << t.inhoud.y() << " " << t.inhoud.width() << "x" << t.inhoud.height()
        << ", te zien " << zicht.width() << "x" << zicht.height();
      fout(t.control, BuitenBeeld, u.str());
    }
  }
  // Groups lay out their own buttons: a group's buttons among themselves are
  // checked by the caption walk (in ToetsGroep), here against everything else.
  auto zelfdeGroep = [](const platform::TControl* a, const platform::TControl* b) {
    return dynamic_cast<const TGroupButton*>(a) && dynamic_cast<const TGroupButton*>(b) && a->Parent() == b->Parent();
  };
  for (size_t i = 0; i < getoond.size(); ++i)
    for (size_t j = i + 1; j < getoond.size(); ++j) {
      const TGetoond &a = getoond[i], &b = getoond[j];
      if (Voorouder(a.control, b.control) || Voorouder(b.control, a.control) || zelfdeGroep(a.control, b.control))
        continue;
      const QRect samen = Bereikbaar(a.control, a.inhoud) & Bereikbaar(b.control, b.inhoud);
      if (samen.isEmpty()) continue;
      fout(b.control, Overlapt, bijschrift::Pad(a.control) + " over " + std::to_string(samen.width()) + "x" +
                                    std::to_string(samen.height()));
    }
  // A panel or group box over a control that it does not hold hides it.
  std::vector<const platform::TWinControl*> kaders;
  VerzamelKaders(&wortel, kaders);
  for (const TGetoond& t : getoond)
    for (const platform::TWinControl* k : kaders) {
      if (k == t.control || Voorouder(k, t.control) || Voorouder(t.control, k) || !ErBoven(k, t.control)) continue;
      const QRect samen = Bereikbaar(t.control, t.inhoud) & Bereikbaar(k, QRect(Oorsprong(k), QSize(k->Width(), k->Height())));
      if (samen.isEmpty()) continue;
      fout(t.control, Bedekt, "onder " + bijschrift::Pad(k) + " over " + std::to_string(samen.width()) + "x" +
                                  std::to_string(samen.height()));
    }
  for (const TKorCustomRadioGroup* g : groepen) {
    std::vector<std::string> te;
    bijschrift::ToetsGroep(g, schaal, te);
    for (const std::string& u : te)
      if (u.find("overlapt") != std::string::npos || u.find("valt buiten") != std::string::npos) fout(g, Overlapt, u);
    bool knop = false;
    for (int k = 0; k < g->ButtonCount(); ++k) knop = knop || g->Buttons(k)->Visible();
    if (knop && !Bijschrift(g, getoond))
      fout(g, ZonderBijschrift, "\"" + g->Caption() + "\" heeft geen zichtbaar label ernaast of erboven");
  }
  return fouten;
}

}  // namespace testcontrols
