/*
 * Translates the program's colours, fonts, bitmaps and drawing calls into Qt's. A TCanvas draws on
 * a painter coupled to it from outside or, when it belongs to a bitmap, on one that Begin opens at
 * the first drawing call. The pen, brush and font are plain values that are put on the painter
 * just before they are used. Whatever reads or replaces a bitmap's image first calls Eind, which
 * closes that painter; the next drawing call opens a new one. Screen measures and text measures go
 * through two replaceable objects, so that the sizes need not depend on the machine.
 */
#include "platform/Graphics.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/core/Classes.h"
#include "platform/core/QtEdge.h"
#include "platform/QtIntern.h"
#include "platform/SchermMaten.h"

namespace platform {

// ---- Colours ---------------------------------------------------------------------

int32_t ColorToRGB(TColor kleur) {
  // A value of zero or more is a plain RGB colour. A negative one is a system colour with its
  // index in the low byte: low byte 15 gives the palette's Button colour. The palette is read at
  // each call, so a change of the desktop's colours is followed; an index without a case gives the
  // window colour.
  if (kleur >= 0) return kleur;
  VerzekerApplicatie();
  QPalette p = QApplication::palette();
  QColor c;
  switch (kleur & 0xFF) {
    case 0: c = p.color(QPalette::Button); break;                              // scroll bar
    case 1: c = p.color(QPalette::Dark); break;                                // desktop
    case 2: case 27: c = p.color(QPalette::Highlight); break;                  // active caption
    case 3: case 28: c = p.color(QPalette::Inactive, QPalette::Highlight); break;
    case 4: case 30: c = p.color(QPalette::Window); break;                     // menu
    case 5: c = p.color(QPalette::Base); break;                                // window
    case 6: c = p.color(QPalette::Shadow); break;                              // window frame
    case 7: c = p.color(QPalette::WindowText); break;                          // menu text
    case 8: c = p.color(QPalette::Text); break;                                // window text
    case 9: c = p.color(QPalette::HighlightedText); break;                     // caption text
    case 10: case 11: c = p.color(QPalette::Window); break;                    // borders
    case 12: c = p.color(QPalette::Mid); break;                                // app work space
    case 13: case 29: c = p.color(QPalette::Highlight); break;
    case 14: c = p.color(QPalette::HighlightedText); break;
    case 15: c = p.color(QPalette::Button); break;                             // button face
    case 16: c = p.color(QPalette::Dark); break;                               // button shadow
    case 17: c = p.color(QPalette::Disabled, QPalette::Text); break;           // grey text
    case 18: c = p.color(QPalette::ButtonText); break;
    case 19: c = p.color(QPalette::Inactive, QPalette::HighlightedText); break;
    case 20: c = p.color(QPalette::Light); break;                              // button highlight
    case 21: c = p.color(QPalette::Shadow); break;                             // 3-D dark shadow
    case 22: c = p.color(QPalette::Midlight); break;                           // 3-D light
    case 23: c = p.color(QPalette::ToolTipText); break;
    case 24: c = p.color(QPalette::ToolTipBase); break;
    case 26: c = p.color(QPalette::Link); break;                               // hot light
    default: c = p.color(QPalette::Window); break;
  }
  return RGB(c.red(), c.green(), c.blue());
}

// clNone and clDefault are markers rather than colours and have to be caught before ColorToRGB,
// which would look them up as if they were colours. clNone becomes fully transparent, clDefault
// the window background.
QColor NaarQColor(TColor kleur) {
  if (kleur == clNone) return QColor(Qt::transparent);
  if (kleur == clDefault) kleur = clWindow;
  int32_t rgb = ColorToRGB(kleur);
  return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

// The alpha is dropped, so a transparent colour does not come back as clNone.
TColor VanQColor(const QColor& kleur) { return RGB(kleur.red(), kleur.green(), kleur.blue()); }

// ---- Screen measures ---------------------------------------------------------------

namespace {

// The measures of the primary screen, asked anew at each call so that a change of screen or
// resolution shows. When Qt reports no screen the answers are 1024 by 768, 96 pixels per inch and
// 32 bits.
class EchteSchermMaten : public ISchermMaten {
 public:
  QScreen* S() {
    VerzekerApplicatie();
    return QGuiApplication::primaryScreen();
  }
  int Breedte() override { return S() ? S()->geometry().width() : 1024; }
  int Hoogte() override { return S() ? S()->geometry().height() : 768; }
  // Rounds to the nearest whole number: 95.6 becomes 96.
  int PixelsPerInch() override { return S() ? static_cast<int>(S()->logicalDotsPerInch() + 0.5) : 96; }
  int BitsPerPixel() override { return S() ? S()->depth() : 32; }
  // The part of the screen that taskbars and docks leave free.
  TRect WerkGebied() override {
    if (!S()) return Rect(0, 0, 1024, 768);
    const QRect r = S()->availableGeometry();
    return Bounds(r.x(), r.y(), r.width(), r.height());
  }
};

EchteSchermMaten echteMaten;
ISchermMaten* schermMaten = &echteMaten;

}  // namespace

// The object is not taken over: the caller keeps it alive until another is set. Null brings back
// the real screen. Fonts read the pixels per inch when they are constructed, so existing fonts
// keep their old value.
void ZetSchermMaten(ISchermMaten* maten) { schermMaten = maten ? maten : &echteMaten; }
ISchermMaten& SchermMaten() { return *schermMaten; }

// ---- Fonts --------------------------------------------------------------------------

TFont::TFont() : ppi_(SchermMaten().PixelsPerInch()) { hoogte_ = -MulDiv(8, ppi_, 72); }

// Takes over the five values that make up a font and, unlike assignment, reports no change.
TFont::TFont(const TFont& f)
    : naam_(f.naam_), hoogte_(f.hoogte_), kleur_(f.kleur_), stijl_(f.stijl_), ppi_(f.ppi_) {}

TFont& TFont::operator=(const TFont& f) {
  if (this == &f) return *this;
  // Compared before the fields are overwritten; the change is reported once, after the last field,
  // so a listener sees the complete new font. Assigning an equal font reports nothing.
  bool anders = !(*this == f);
  naam_ = f.naam_;
  hoogte_ = f.hoogte_;
  kleur_ = f.kleur_;
  stijl_ = f.stijl_;
  ppi_ = f.ppi_;
  if (anders) Gewijzigd();
  return *this;
}

// The pixels per inch count too: fonts of equal height made for different resolutions have
// different point sizes.
bool TFont::operator==(const TFont& f) const {
  return naam_ == f.naam_ && hoogte_ == f.hoogte_ && kleur_ == f.kleur_ && stijl_ == f.stijl_ && ppi_ == f.ppi_;
}

void TFont::SetName(const std::string& naam) {
  if (naam == naam_) return;
  naam_ = naam;
  Gewijzigd();
}
void TFont::SetHeight(int hoogte) {
  if (hoogte == hoogte_) return;
  hoogte_ = hoogte;
  Gewijzigd();
}
// A negative height is a character height and gives a positive size; a positive height comes out
// as a negative size. At 96 pixels per inch a height of -11 gives 11 * 72 / 96 = 8.25, so 8
// points.
int TFont::Size() const { return -MulDiv(hoogte_, 72, ppi_); }
// The reverse, through SetHeight so that an unchanged size reports nothing. At 96 pixels per inch
// 8 points is 10.67, rounded to a height of -11.
void TFont::SetSize(int punten) { SetHeight(-MulDiv(punten, ppi_, 72)); }
void TFont::SetColor(TColor kleur) {
  if (kleur == kleur_) return;
  kleur_ = kleur;
  Gewijzigd();
}
void TFont::SetStyle(TFontStyles stijl) {
  if (stijl == stijl_) return;
  stijl_ = stijl;
  Gewijzigd();
}

namespace {

// The Windows families the forms and printouts name, and the installed family
// drawn for each: the metric-compatible Liberation fonts, or the nearest where
// no installed font has the same metrics. A text measures here as it did on
// Windows, so the forms keep these families and scale as a whole to their
// font size (SchaalControls); no narrower family stands in.
struct FontVervanging {
  std::string_view windows;
  const char* familie;
  QFont::StyleHint soort;
};
constexpr FontVervanging FontVervangingen[] = {
    {"Arial", "Liberation Sans", QFont::SansSerif},
    {"MS Sans Serif", "Liberation Sans", QFont::SansSerif},
    {"Microsoft Sans Serif", "Liberation Sans", QFont::SansSerif},
    {"Times New Roman", "Liberation Serif", QFont::Serif},
    {"Courier New", "Liberation Mono", QFont::Monospace},
    {"Courier", "Liberation Mono", QFont::Monospace},
    // Tahoma is as narrow as Arial: the forms' captions fit only a family that narrow.
    {"Tahoma", "Liberation Sans", QFont::SansSerif},
    {"Verdana", "DejaVu Sans", QFont::SansSerif},
};

// Finds the row for a Windows name without regard to case, or null when the family is used under
// its own name. The pointer is into a constant table and stays valid.
const FontVervanging* VervangingVan(std::string_view naam) {
  for (const FontVervanging& v : FontVervangingen)
    if (SameText(v.windows, naam)) return &v;
  return nullptr;
}

}  // namespace

// The family that is asked for first when text is drawn in this font; a name without a row comes
// back unchanged.
std::string GetekendeFamilie(std::string_view naam) {
  const FontVervanging* v = VervangingVan(naam);
  return v ? v->familie : std::string(naam);
}

// Lists the installed families plus the Windows names whose replacement is installed, so a user
// can pick Arial on a machine that has Liberation Sans instead.
std::vector<std::string> LettertypeFamilies() {
  VerzekerApplicatie();
  const QStringList geinstalleerd = QFontDatabase::families();
  std::vector<std::string> lijst;
  for (const QString& f : geinstalleerd) lijst.push_back(StdStr(f));
  for (const FontVervanging& v : FontVervangingen)
    if (geinstalleerd.contains(QString::fromLatin1(v.familie), Qt::CaseInsensitive))
      lijst.emplace_back(v.windows);
  auto kleiner = [](const std::string& a, const std::string& b) {
    // tolower needs a value in the range of unsigned char; a byte above 127 in a UTF-8 name would
    // otherwise be passed as a negative number.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
  };
  std::sort(lijst.begin(), lijst.end(), kleiner);
  // unique compares neighbours only, so it relies on the sort above having put names that differ
  // in case side by side. Arial is in the list twice when both it and its replacement are
  // installed; one remains.
  lijst.erase(std::unique(lijst.begin(), lijst.end(), [](const std::string& a, const std::string& b) { return SameText(a, b); }),
              lijst.end());
  return lijst;
}

QFont NaarQFamilie(const std::string& naam) {
  QFont f;
  if (const FontVervanging* v = VervangingVan(naam)) {
    // The name itself after it, for a machine without the installed family.
    f.setFamilies({QString::fromLatin1(v->familie), QStr(naam)});
    // Guides Qt's choice when neither of the two families is present, so that a monospaced font is
    // still replaced by a monospaced one.
    f.setStyleHint(v->soort);
  } else {
    // A family without a row is asked for by its own name, and Qt chooses the nearest when it is
    // missing.
    f.setFamilies({QStr(naam)});
  }
  return f;
}

// Sizes are set in pixels, so the result does not depend on the resolution of the device. A height
// of -12 gives 12 pixels; a height of 20 gives 20 * 4 / 5 = 16.
QFont NaarQFont(const TFont& font) {
  QFont f = NaarQFamilie(font.Name());
  int h = std::abs(font.Height());
  // A positive height is the cell height; the character height is about 4/5 of it.
  if (font.Height() > 0) h = h * 4 / 5;
  // Qt rejects a pixel size of zero or less, so a font of height 0 is drawn at 1.
  f.setPixelSize(std::max(h, 1));
  f.setBold(font.Style() & fsBold);
  f.setItalic(font.Style() & fsItalic);
  f.setUnderline(font.Style() & fsUnderline);
  f.setStrikeOut(font.Style() & fsStrikeOut);
  return f;
}

namespace {

// Measures with the same QFont that NaarQFont gives the canvas, so measured and drawn text agree.
// Qt needs an application object before fonts can be used, hence the call at the start of each
// method.
class QtFontMeter : public IFontMeter {
 public:
  int TextWidth(const TFont& font, std::string_view tekst) override {
    VerzekerApplicatie();
    return QFontMetrics(NaarQFont(font)).horizontalAdvance(QStr(tekst));
  }
  // The height of one line of the font; the text does not matter.
  int TextHeight(const TFont& font, std::string_view) override {
    VerzekerApplicatie();
    return QFontMetrics(NaarQFont(font)).height();
  }
  TTextMetric Metrics(const TFont& font) override {
    VerzekerApplicatie();
    QFontMetrics m(NaarQFont(font));
    TTextMetric t;
    t.Height = m.height();
    t.Ascent = m.ascent();
    t.Descent = m.descent();
    // What the line height has beyond the height asked for: a line of 15 pixels for a font of
    // height -12 gives 3. It is kept from going below zero.
    t.InternalLeading = std::max(0, m.height() - std::abs(font.Height()));
    t.ExternalLeading = std::max(0, m.leading());
    t.AveCharWidth = m.averageCharWidth();
    return t;
  }
};

QtFontMeter qtMeter;
IFontMeter* fontMeter = &qtMeter;

}  // namespace

// As with ZetSchermMaten, the caller remains the owner and null restores the meter based on Qt.
void ZetFontMeter(IFontMeter* meter) { fontMeter = meter ? meter : &qtMeter; }
IFontMeter& FontMeter() { return *fontMeter; }

// ---- Bitmaps -------------------------------------------------------------------------

struct TBitmap::Impl {
  // Held in image pixels, which is the drawing size times schaal; B and H convert back. At a scale
  // of 1.5 a width of 101 is stored as 152 pixels, and 152 / 1.5 + 0.5 is cut to 101 again.
  QImage beeld;
  // Exists from the first drawing call until Eind. While it is open the image must not be replaced
  // or read directly.
  std::unique_ptr<QPainter> painter;
  TCanvas canvas;
  double schaal = 1.0;
  int B() const { return static_cast<int>(beeld.width() / schaal + 0.5); }
  int H() const { return static_cast<int>(beeld.height() / schaal + 0.5); }
  // Does nothing when a painter is already open. An empty image gets none either, so the canvas
  // then has no painter and the drawing calls return without effect.
  void Begin() {
    if (painter || beeld.isNull()) return;
    painter = std::make_unique<QPainter>(&beeld);
    canvas.KoppelPainter(painter.get(), B(), H());
  }
  // Uncouples the canvas first, so that it is not left with a pointer to a painter that is gone. A
  // clip set with ZetKlem belongs to the painter and ends with it.
  void Eind() {
    if (!painter) return;
    canvas.KoppelPainter(nullptr, B(), H());
    painter->end();
    painter.reset();
  }
};

TBitmap::TBitmap() : impl_(std::make_unique<Impl>()) {
  VerzekerApplicatie();
  // The way back from the canvas to its bitmap: Begin uses it to open the painter, and the Draw
  // methods use it to recognise their own bitmap as source.
  impl_->canvas.bitmap_ = this;
}

TBitmap::TBitmap(int breedte, int hoogte) : TBitmap() { SetSize(breedte, hoogte); }

TBitmap::TBitmap(int breedte, int hoogte, double schaal) : TBitmap() {
  // Has to be set before SetSize, which computes the number of image pixels from it. A scale of
  // zero or less counts as 1.
  impl_->schaal = schaal > 0 ? schaal : 1.0;
  SetSize(breedte, hoogte);
}

// Closes the painter while the image and the canvas are both still there.
TBitmap::~TBitmap() { impl_->Eind(); }

int TBitmap::Width() const { return impl_->B(); }
int TBitmap::Height() const { return impl_->H(); }
double TBitmap::Schaal() const { return impl_->schaal; }
int TBitmap::BeeldBreedte() const { return impl_->beeld.width(); }
int TBitmap::BeeldHoogte() const { return impl_->beeld.height(); }

// Takes coordinates in image pixels, where Pixel takes drawing units. A point outside the image
// gives clNone.
TColor TBitmap::BeeldPixel(int x, int y) const {
  // Closing the painter is possible in a const method because the state sits behind impl_; it
  // makes sure that drawing done so far is in the image.
  impl_->Eind();
  if (x < 0 || y < 0 || x >= BeeldBreedte() || y >= BeeldHoogte()) return clNone;
  return VanQColor(QColor(impl_->beeld.pixel(x, y)));
}

void TBitmap::SetSize(int breedte, int hoogte) {
  impl_->Eind();
  double schaal = Schaal();
  // Size in image pixels, rounded: a width of 100 at a scale of 1.25 gives 125. A negative size
  // counts as 0, which gives an empty image that cannot be drawn on.
  QImage nieuw(static_cast<int>(std::max(breedte, 0) * schaal + 0.5), static_cast<int>(std::max(hoogte, 0) * schaal + 0.5),
               QImage::Format_RGB32);
  nieuw.setDevicePixelRatio(schaal);
  // A new QImage has undefined contents. White is what shows wherever the old picture does not
  // reach.
  nieuw.fill(Qt::white);
  // Keeps the old picture at the top left; what does not fit in the new size is cut off.
  if (!impl_->beeld.isNull()) {
    QPainter p(&nieuw);
    p.drawImage(0, 0, impl_->beeld);
  }
  impl_->beeld = nieuw;
}

// A deep copy, so later drawing on the bitmap does not touch the image handed out.
QImage BeeldVan(const TBitmap& bitmap) {
  bitmap.Intern().Eind();
  return bitmap.Intern().beeld.copy();
}

void ZetBeeld(TBitmap& bitmap, const QImage& beeld) {
  bitmap.Intern().Eind();
  bitmap.Intern().beeld = beeld;
  // The scale follows the image, because Width and Height are computed from it.
  bitmap.Intern().schaal = beeld.devicePixelRatio();
}

// Takes over picture and scale, but leaves the canvas with its pen, brush and font as it was. Both
// painters are closed first: one image is replaced, the other read.
void TBitmap::Assign(const TBitmap& bron) {
  if (&bron == this) return;
  impl_->Eind();
  bron.impl_->Eind();
  impl_->beeld = bron.impl_->beeld.copy();
  impl_->schaal = bron.impl_->schaal;
}

TCanvas& TBitmap::Canvas() { return impl_->canvas; }

TColor TBitmap::Pixel(int x, int y) const {
  impl_->Eind();
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return clNone;
  double s = Schaal();
  // Converts drawing units to image pixels by cutting off: at a scale of 1.5, x = 3 reads image
  // pixel 4.
  return VanQColor(QColor(impl_->beeld.pixel(static_cast<int>(x * s), static_cast<int>(y * s))));
}

// Writes PNG whatever the extension of the path, at the full number of image pixels. False when Qt
// could not write the file.
bool TBitmap::SaveToFile(const std::string& pad) const {
  impl_->Eind();
  return impl_->beeld.save(QString::fromUtf8(pad.c_str()), "PNG");
}

// ---- Canvas ---------------------------------------------------------------------------

namespace {

// The pixel ratio of what the painter really draws on: a widget painted into
// an image paints through the image's engine.
double ApparaatSchaal(QPainter* p) {
  QPaintEngine* e = p->paintEngine();
  QPaintDevice* d = e && e->paintDevice() ? e->paintDevice() : p->device();
  return d ? d->devicePixelRatio() : 1.0;
}

// The drawing methods of the canvas call this before they touch painter_. A painter coupled from
// outside goes first; otherwise the bitmap opens its own. Null means there is nothing to draw on,
// and the caller must stop.
QPainter* Begin(TCanvas& c, const TBitmap* b) {
  if (!c.Painter() && b) b->Intern().Begin();
  return c.Painter();
}

// Styles without a case, psInsideFrame among them, become a solid line.
Qt::PenStyle QtPenStijl(TPenStyle s) {
  switch (s) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

// The raster modes combine the bits of the pen with those already there, so drawing the same thing
// twice in pmXor restores the picture. Modes without a case simply paint over.
QPainter::CompositionMode QtMode(TPenMode m) {
  switch (m) {
    case pmNot: return QPainter::RasterOp_NotDestination;
    case pmXor: return QPainter::RasterOp_SourceXorDestination;
    case pmNotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case pmMerge: return QPainter::RasterOp_SourceOrDestination;
    case pmMask: return QPainter::RasterOp_SourceAndDestination;
    default: return QPainter::CompositionMode_SourceOver;
  }
}

Qt::BrushStyle QtBrushStijl(TBrushStyle s) {
  switch (s) {
    case bsClear: return Qt::NoBrush;
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;
    case bsBDiagonal: return Qt::BDiagPattern;
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
  }
}

}  // namespace

TCanvas::TCanvas() = default;
TCanvas::~TCanvas() = default;

// The painter stays the property of the caller, who must uncouple it with null before it goes. The
// size is what ClipRect reports when no clip is set. Antialiasing is off so that edges fall on
// whole pixels.
void TCanvas::KoppelPainter(QPainter* p, int breedte, int hoogte) {
  painter_ = p;
  breedte_ = breedte;
  hoogte_ = hoogte;
  if (p) p->setRenderHint(QPainter::Antialiasing, false);
}

// Sets the mixing mode as well as the pen, and that mode stays on the painter. This is why methods
// that must simply paint over set SourceOver themselves.
void TCanvas::ZetPen() {
  QPen p(NaarQColor(pen_.Color));
  // Width 0 is Qt's cosmetic pen: one device pixel wide at whatever scale.
  p.setWidth(std::max(pen_.Width, 1) == 1 ? 0 : pen_.Width);
  p.setStyle(QtPenStijl(pen_.Style));
  p.setCapStyle(Qt::FlatCap);
  p.setJoinStyle(Qt::MiterJoin);
  painter_->setPen(p);
  painter_->setCompositionMode(QtMode(pen_.Mode));
}

// Leaves the mixing mode alone, so in Ellipse, RoundRect and Polygon the filling is mixed in the
// same way as the outline.
void TCanvas::ZetBrush() {
  if (brush_.Style == bsClear) painter_->setBrush(Qt::NoBrush);
  else painter_->setBrush(QBrush(NaarQColor(brush_.Color), QtBrushStijl(brush_.Style)));
}

// Qt draws text in the colour of the pen, so this replaces the pen that was set; line drawing has
// to call ZetPen again.
void TCanvas::ZetFont() {
  painter_->setFont(NaarQFont(font_));
  painter_->setPen(NaarQColor(font_.Color()));
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TCanvas::FillRect(const TRect& r) {
  // Begin must come first in the condition: for a bitmap's canvas painter_ may be null until it
  // has run.
  if (!Begin(*this, bitmap_) || r.IsEmpty() || brush_.Style == bsClear) return;
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_->fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()),
                     QBrush(NaarQColor(brush_.Color), QtBrushStijl(brush_.Style)));
}

// Draws the border in the brush's colour, not the pen's, as four strips one unit thick. Right and
// Bottom lie just outside the rectangle, hence the - 1 for the last column and row.
void TCanvas::FrameRect(const TRect& r) {
  if (!Begin(*this, bitmap_) || r.IsEmpty()) return;
  QColor k = NaarQColor(brush_.Color);
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_->fillRect(QRect(r.Left, r.Top, r.Width(), 1), k);
  painter_->fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), k);
  painter_->fillRect(QRect(r.Left, r.Top, 1, r.Height()), k);
  painter_->fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), k);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (!Begin(*this, bitmap_)) return;
  // The corners may be given in either order.
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (pen_.Style == psClear) {
    // Without a pen the rectangle is one pixel smaller each way.
    if (brush_.Style != bsClear && x2 - x1 > 1 && y2 - y1 > 1) {
      painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
      painter_->fillRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1),
                         QBrush(NaarQColor(brush_.Color), QtBrushStijl(brush_.Style)));
    }
    return;
  }
  int w = std::max(pen_.Width, 1);
  if (brush_.Style != bsClear) {
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_->fillRect(QRect(x1, y1, x2 - x1, y2 - y1), QBrush(NaarQColor(brush_.Color), QtBrushStijl(brush_.Style)));
  }
  ZetPen();
  // The outline lies inside the rectangle: w pixels on each side.
  QColor k = NaarQColor(pen_.Color);
  // A solid outline is made of filled strips, whole at any pixel ratio. The min keeps a thick pen
  // inside a small rectangle: with w = 5 and a height of 3 the strips are 3 high.
  if (pen_.Style == psSolid || pen_.Style == psInsideFrame) {
    int b = x2 - x1, h = y2 - y1;
    painter_->fillRect(QRect(x1, y1, b, std::min(w, h)), k);
    painter_->fillRect(QRect(x1, y2 - std::min(w, h), b, std::min(w, h)), k);
    painter_->fillRect(QRect(x1, y1, std::min(w, b), h), k);
    painter_->fillRect(QRect(x2 - std::min(w, b), y1, std::min(w, b), h), k);
  } else {
    painter_->setBrush(Qt::NoBrush);
    // The outline of a QRect runs one pixel past its width and height, so 1 is taken off to keep
    // it within x2 and y2.
    painter_->drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
  }
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (!Begin(*this, bitmap_)) return;
  ZetPen();
  ZetBrush();
  painter_->drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int rx, int ry) {
  if (!Begin(*this, bitmap_)) return;
  ZetPen();
  ZetBrush();
  // rx and ry are the full width and height of the corner ellipse; Qt asks for the radii, so 20
  // becomes 10.
  painter_->drawRoundedRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), rx / 2.0, ry / 2.0);
}

void TCanvas::LineTo(int x, int y) {
  if (Begin(*this, bitmap_) && pen_.Style != psClear) {
    ZetPen();
    int x0 = pos_.X, y0 = pos_.Y;
    int w = std::max(pen_.Width, 1);
    // From 2, 5 to 6, 5 the strip starts at 2 and is 4 wide, covering 2 to 5. The other way round
    // it starts at min(6, 3) = 3 and covers 3 to 6. In both cases the start is drawn and the end
    // is not.
    if (w == 1 && pen_.Style == psSolid && (x0 == x || y0 == y)) {
      // A straight line is a filled strip, whole at any pixel ratio; the
      // original's lines leave out their end point.
      QColor k = NaarQColor(pen_.Color);
      if (y0 == y && x0 != x) painter_->fillRect(QRect(std::min(x0, x + 1), y0, std::abs(x - x0), 1), k);
      else if (x0 == x && y0 != y) painter_->fillRect(QRect(x0, std::min(y0, y + 1), 1, std::abs(y - y0)), k);
    } else if (w == 1 && pen_.Style == psSolid && ApparaatSchaal(painter_) == 1.0) {
      // Pixel for pixel as the original, without the end point.
      int dx = std::abs(x - x0), dy = -std::abs(y - y0);
      int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
      // Bresenham's method: fout holds the deviation from the ideal line and decides whether x, y
      // or both take a step. From 0, 0 to 3, 1 it starts at 3 - 1 = 2 and collects 0, 0 then 1, 0
      // then 2, 1, stopping on reaching the end point.
      int fout = dx + dy;
      std::vector<QPoint> punten;
      while (x0 != x || y0 != y) {
        punten.emplace_back(x0, y0);
        int f2 = 2 * fout;
        if (f2 >= dy) {
          fout += dy;
          x0 += sx;
        }
        if (f2 <= dx) {
          fout += dx;
          y0 += sy;
        }
      }
      if (!punten.empty()) painter_->drawPoints(punten.data(), static_cast<int>(punten.size()));
    } else if (w == 1 && pen_.Style == psSolid) {
      // At another pixel ratio a slanted line is one line of the painter,
      // a logical pixel wide, from centre to centre.
      QPen p(NaarQColor(pen_.Color));
      // The pen from ZetPen would be one device pixel wide, too thin on a screen with a higher
      // pixel ratio. The mixing mode that ZetPen set remains in force.
      p.setWidthF(1.0);
      p.setCapStyle(Qt::FlatCap);
      painter_->setPen(p);
      painter_->drawLine(QPointF(x0 + 0.5, y0 + 0.5), QPointF(x + 0.5, y + 0.5));
    } else {
      painter_->drawLine(QPoint(pos_.X, pos_.Y), QPoint(x, y));
    }
  }
  // The position moves even when nothing is drawn, with a clear pen or without a painter, so a
  // chain of LineTo calls stays right.
  pos_ = Point(x, y);
}

// Puts the drawing position back afterwards. As LineTo leaves out the end point of thin solid
// lines, the last point of such a line stays undrawn.
void TCanvas::Polyline(const std::vector<TPoint>& punten) {
  if (punten.empty()) return;
  TPoint oud = pos_;
  MoveTo(punten[0].X, punten[0].Y);
  for (size_t i = 1; i < punten.size(); ++i) LineTo(punten[i].X, punten[i].Y);
  pos_ = oud;
}

// Qt closes the figure itself, so the first point need not be repeated.
void TCanvas::Polygon(const std::vector<TPoint>& punten) {
  if (!Begin(*this, bitmap_) || punten.empty()) return;
  ZetPen();
  ZetBrush();
  std::vector<QPoint> q;
  for (auto p : punten) q.emplace_back(p.X, p.Y);
  painter_->drawPolygon(q.data(), static_cast<int>(q.size()));
}

void TCanvas::SetPixel(int x, int y, TColor kleur) {
  if (!Begin(*this, bitmap_) || kleur == clNone) return;
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  // One drawing unit, which at a pixel ratio of 2 covers four device pixels.
  painter_->fillRect(QRect(x, y, 1, 1), NaarQColor(kleur));
}

// Reading back works on the canvas of a bitmap; another canvas answers clNone.
TColor TCanvas::Pixel(int x, int y) const { return bitmap_ ? bitmap_->Pixel(x, y) : clNone; }

// The text is measured before the painter is asked for, because the position moves on by its width
// even when there is nothing to draw on. A brush other than bsClear first fills the box of the
// text.
void TCanvas::TextOut(int x, int y, std::string_view tekst) {
  int b = TextWidth(tekst);
  if (Begin(*this, bitmap_)) {
    int h = TextHeight(tekst);
    if (brush_.Style != bsClear) {
      painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
      painter_->fillRect(QRect(x, y, b, h), NaarQColor(brush_.Color));
    }
    ZetFont();
    // The box is made 1000 larger than measured, since FontMeter may be a replacement whose widths
    // differ from what Qt draws; a tight box could misplace or cut the text.
    painter_->drawText(QRect(x, y, std::max(b, 1) + 1000, h + 1000), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                       QStr(tekst));
  }
  pos_ = Point(x + b, y);
}

// Fills the whole of r, not just the box behind the text, and clips the text to it. The save and
// restore bring back the caller's clip, and IntersectClip keeps the text within it too. The
// drawing position does not move.
void TCanvas::TextRect(const TRect& r, int x, int y, std::string_view tekst) {
  if (!Begin(*this, bitmap_)) return;
  painter_->save();
  QRect q(r.Left, r.Top, r.Width(), r.Height());
  painter_->setClipRect(q, Qt::IntersectClip);
  if (brush_.Style != bsClear && !r.IsEmpty()) {
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_->fillRect(q, NaarQColor(brush_.Color));
  }
  ZetFont();
  int b = TextWidth(tekst);
  painter_->drawText(QRect(x, y, std::max(b, 1) + 1000, TextHeight(tekst) + 1000),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QStr(tekst));
  painter_->restore();
}

int TCanvas::DrawText(std::string_view tekst, TRect& r, TTekstOpties opties) {
  VerzekerApplicatie();
  int vlag = 0;
  if (opties & DT_CENTER) vlag |= Qt::AlignHCenter;
  else if (opties & DT_RIGHT) vlag |= Qt::AlignRight;
  else vlag |= Qt::AlignLeft;
  // Vertical centring and bottom alignment count for a single line only; text of more lines starts
  // at the top.
  if (opties & DT_SINGLELINE) {
    vlag |= Qt::TextSingleLine;
    if (opties & DT_VCENTER) vlag |= Qt::AlignVCenter;
    else if (opties & DT_BOTTOM) vlag |= Qt::AlignBottom;
    else vlag |= Qt::AlignTop;
  } else {
    vlag |= Qt::AlignTop;
  }
  if (opties & DT_WORDBREAK) vlag |= Qt::TextWordWrap;
  if (opties & DT_EXPANDTABS) vlag |= Qt::TextExpandTabs;
  // An ampersand marks the underlined letter unless DT_NOPREFIX is given.
  if (!(opties & DT_NOPREFIX)) vlag |= Qt::TextShowMnemonic;
  QString t = QStr(tekst);
  QRect q(r.Left, r.Top, r.Width(), r.Height());
  QFontMetrics m(NaarQFont(font_));
  // Measures without drawing and stores the size in r, whose left and top stay put. With
  // DT_WORDBREAK the width of r sets where lines break; otherwise 100000 stands for a width
  // without limit.
  if (opties & DT_CALCRECT) {
    QRect uit = m.boundingRect(QRect(r.Left, r.Top, (opties & DT_WORDBREAK) ? r.Width() : 100000, 100000), vlag, t);
    r.Right = r.Left + uit.width();
    r.Bottom = r.Top + uit.height();
    return uit.height();
  }
  // Shortened after the measuring branch, so DT_CALCRECT reports the size of the full text.
  if (opties & DT_END_ELLIPSIS) t = m.elidedText(t, Qt::ElideRight, r.Width());
  if (Begin(*this, bitmap_)) {
    painter_->save();
    if (!(opties & DT_NOCLIP)) painter_->setClipRect(q, Qt::IntersectClip);
    ZetFont();
    painter_->drawText(q, vlag, t);
    painter_->restore();
  }
  // The height of the text as laid out in r, also when there was no painter to draw with.
  return m.boundingRect(q, vlag, t).height();
}

// Text measures go through the replaceable meter, whereas DrawText uses Qt's metrics directly.
int TCanvas::TextWidth(std::string_view tekst) { return FontMeter().TextWidth(font_, tekst); }
int TCanvas::TextHeight(std::string_view tekst) { return FontMeter().TextHeight(font_, tekst); }
TTextMetric TCanvas::TextMetrics() { return FontMeter().Metrics(font_); }

void TCanvas::DrawFocusRect(const TRect& r) {
  if (!Begin(*this, bitmap_) || r.IsEmpty()) return;
  painter_->save();
  QPen p(Qt::white);
  p.setWidth(0);
  p.setStyle(Qt::DotLine);
  painter_->setPen(p);
  painter_->setBrush(Qt::NoBrush);
  // Mixing white with XOR inverts what lies underneath, so drawing the same rectangle a second
  // time removes it. The restore below puts the normal mode back.
  painter_->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter_->drawRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
  painter_->restore();
}

namespace {

// Smooth resampling while a picture is drawn at another scale than its own.
struct Herbemonster {
  // Saves the painter on construction and restores it at the end of the scope, on early returns
  // too. Smoothing is switched on only when the scales differ, so a picture at its own scale is
  // copied pixel for pixel.
  QPainter* p;
  Herbemonster(QPainter* painter, const QImage& beeld) : p(painter) {
    p->save();
    if (ApparaatSchaal(p) != beeld.devicePixelRatio())
      p->setRenderHint(QPainter::SmoothPixmapTransform, true);
  }
  ~Herbemonster() { p->restore(); }
};

// Converts a rectangle in drawing units to image pixels, rounding each measure: Left 3 at a scale
// of 1.5 is 4.5 and becomes 5.
QRect Apparaat(const TRect& r, double schaal) {
  return QRect(static_cast<int>(r.Left * schaal + 0.5), static_cast<int>(r.Top * schaal + 0.5),
               static_cast<int>(r.Width() * schaal + 0.5), static_cast<int>(r.Height() * schaal + 0.5));
}

}  // namespace

// The scale at which drawing really happens: that of the painter's device when there is one, else
// that of the bitmap.
double TCanvas::Schaal() const {
  if (painter_) return ApparaatSchaal(painter_);
  return bitmap_ ? bitmap_->Schaal() : 1.0;
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  // A bitmap cannot be its own source: the Eind below would close the very painter that is
  // drawing. The other copying methods keep the same rule.
  if (&bitmap == bitmap_ || !Begin(*this, bitmap_)) return;
  // Finishes drawing still open on the source, so that its image is complete. At its own pixel
  // ratio the image covers Width by Height drawing units.
  bitmap.Intern().Eind();
  const QImage& beeld = bitmap.Intern().beeld;
  Herbemonster h(painter_, beeld);
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_->drawImage(QPoint(x, y), beeld);
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap, TColor transparant) {
  if (&bitmap == bitmap_ || !Begin(*this, bitmap_)) return;
  bitmap.Intern().Eind();
  // Works on a converted copy with an alpha channel, so the source bitmap stays as it is.
  QImage beeld = bitmap.Intern().beeld.convertToFormat(QImage::Format_ARGB32);
  // The top byte is left out of the comparison, so alpha plays no part. Only an exact match of
  // red, green and blue becomes transparent; a shade next to it remains.
  QRgb weg = NaarQColor(transparant).rgb() & 0xFFFFFF;
  for (int j = 0; j < beeld.height(); ++j) {
    auto* regel = reinterpret_cast<QRgb*>(beeld.scanLine(j));
    for (int i = 0; i < beeld.width(); ++i)
      if ((regel[i] & 0xFFFFFF) == weg) regel[i] = 0;
  }
  Herbemonster h(painter_, beeld);
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_->drawImage(QPoint(x, y), beeld);
}

void TCanvas::StretchDraw(const TRect& r, const TBitmap& bitmap) {
  if (&bitmap == bitmap_ || !Begin(*this, bitmap_)) return;
  bitmap.Intern().Eind();
  const QImage& beeld = bitmap.Intern().beeld;
  Herbemonster h(painter_, beeld);
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_->drawImage(QRect(r.Left, r.Top, r.Width(), r.Height()), beeld);
}

void TCanvas::CopyRect(const TRect& doel, const TBitmap& bron, const TRect& uit) {
  if (&bron == bitmap_ || !Begin(*this, bitmap_)) return;
  bron.Intern().Eind();
  const QImage& beeld = bron.Intern().beeld;
  Herbemonster h(painter_, beeld);
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  // The part taken is in drawing units of the source, its pixels at its scale.
  painter_->drawImage(QRect(doel.Left, doel.Top, doel.Width(), doel.Height()), beeld,
                      Apparaat(uit, beeld.devicePixelRatio()));
}

// Replaces the clip that was set before. An empty rectangle switches clipping off rather than
// hiding everything.
void TCanvas::ZetKlem(const TRect& r) {
  if (!Begin(*this, bitmap_)) return;
  if (r.IsEmpty()) painter_->setClipping(false);
  else painter_->setClipRect(QRect(r.Left, r.Top, r.Width(), r.Height()));
}

TRect TCanvas::ClipRect() const {
  if (painter_ && painter_->hasClipping()) {
    // Rounds outwards to whole units, so no partly visible edge is missed. Left plus width is used
    // because QRect's own right() lies one lower than the Right of a TRect.
    QRect q = painter_->clipBoundingRect().toAlignedRect();
    return Rect(q.left(), q.top(), q.left() + q.width(), q.top() + q.height());
  }
  return Rect(0, 0, breedte_, hoogte_);
}

}  // namespace platform
