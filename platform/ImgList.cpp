/*
 * Keeps pictures of one size with an optional second copy at a higher scale, and fetches icons
 * from the desktop's theme into a bitmap. Both parts mark transparency by a key colour rather than
 * by alpha: pixels of that colour are left out when drawn. The icon part works on Qt's global
 * theme settings, which are remembered on first use so that they can be put back later.
 */
#include "platform/ImgList.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStandardPaths>

#include "platform/core/QtEdge.h"
#include "platform/QtIntern.h"

namespace platform {

TCustomImageList::~TCustomImageList() = default;

void TCustomImageList::SetSize(int breedte, int hoogte) {
  breedte_ = breedte;
  hoogte_ = hoogte;
  // The stored copies were made at the old size, so they cannot stay.
  beelden_.clear();
}

namespace {
std::unique_ptr<TBitmap> Kopie(const TBitmap& beeld, int breedte, int hoogte, double schaal, TColor transparant) {
  auto b = std::make_unique<TBitmap>(breedte, hoogte, schaal);
  // The ground is filled with the key colour first, so that the padding round a smaller picture is
  // transparent as well; without a key colour it is white.
  b->Canvas().Brush().Color = transparant == clNone ? clWhite : transparant;
  b->Canvas().FillRect(Rect(0, 0, breedte, hoogte));
  b->Canvas().Draw(0, 0, beeld);
  return b;
}
}  // namespace

int TCustomImageList::AddMasked(const TBitmap& beeld, TColor transparant, const TBitmap* hoog) {
  Beeld b{Kopie(beeld, breedte_, hoogte_, 1.0, transparant), transparant, nullptr};
  if (hoog) b.hoog = Kopie(*hoog, breedte_, hoogte_, hoog->Schaal(), transparant);
  beelden_.push_back(std::move(b));
  return Count() - 1;
}

void TCustomImageList::Draw(TCanvas& canvas, int x, int y, int index) const {
  if (index < 0 || index >= Count()) return;
  const Beeld& b = beelden_[static_cast<size_t>(index)];
  // The high copy serves only canvases scaled above 1; without one the normal picture is used at
  // any scale.
  const TBitmap& beeld = b.hoog && canvas.Schaal() > 1.0 ? *b.hoog : *b.bitmap;
  if (b.transparant == clNone) canvas.Draw(x, y, beeld);
  else canvas.Draw(x, y, beeld, b.transparant);
}

bool TCustomImageList::GetBitmap(int index, TBitmap& doel, TBitmap* hoog) const {
  if (index < 0 || index >= Count()) return false;
  const Beeld& b = beelden_[static_cast<size_t>(index)];
  doel.Assign(*b.bitmap);
  if (hoog) {
    if (b.hoog) hoog->Assign(*b.hoog);
    else hoog->SetSize(0, 0);
  }
  return true;
}

TColor TCustomImageList::Transparant(int index) const {
  return index < 0 || index >= Count() ? clNone : beelden_[static_cast<size_t>(index)].transparant;
}

namespace {

// The desktop's search paths and themes, kept to restore them after a test.
struct ThemaInstelling {
  QStringList paden;
  QString thema, reserve;
};

ThemaInstelling& Bureaublad() {
  // Runs once, and must do so before ZetThema first changes Qt's settings, or a test's theme would
  // be remembered as the desktop's.
  static ThemaInstelling b = [] {
    VerzekerApplicatie();
    ThemaInstelling t{QIcon::themeSearchPaths(), QIcon::themeName(), QIcon::fallbackThemeName()};
    // Without a desktop (offscreen) Qt knows neither the shared icon folders nor a theme.
    for (const QString& map :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons", QStandardPaths::LocateDirectory))
      if (!t.paden.contains(map)) t.paden << map;
    if (t.thema.isEmpty()) t.thema = "hicolor";
    if (t.reserve.isEmpty() || t.reserve == "hicolor") t.reserve = "Adwaita";
    return t;
  }();
  return b;
}

void ZetThema(const ThemaInstelling& t) {
  QIcon::setThemeSearchPaths(t.paden);
  QIcon::setFallbackThemeName(t.reserve);
  QIcon::setThemeName(t.thema);
}

bool themaGezet = false;

}  // namespace

void ZetPictogramThema(const std::string& map, const std::string& thema) {
  // Fetched even when a test folder is given, to save the desktop's settings before they are
  // replaced.
  const ThemaInstelling& bureaublad = Bureaublad();
  if (map.empty()) ZetThema(bureaublad);
  else ZetThema({QStringList{QStr(map)}, QStr(thema), QStr(thema)});
  themaGezet = true;
}

bool ThemaPictogram(std::initializer_list<const char*> namen, TBitmap& doel, TColor transparant) {
  // Only when no theme has been set yet; otherwise this would undo a test's choice.
  if (!themaGezet) ZetPictogramThema("", "");
  // Drawn at the picture's own pixels: a picture of scale 2 gets the icon at twice the size.
  const double schaal = doel.Schaal();
  const int b = doel.BeeldBreedte(), h = doel.BeeldHoogte();
  if (b <= 0 || h <= 0) return false;
  for (const char* naam : namen) {
    const QIcon icoon = QIcon::fromTheme(QString::fromLatin1(naam));
    if (icoon.isNull()) continue;
    // Asked for at ratio 1, so that b and h count real pixels. The icon may come back smaller than
    // asked; it is then centred below and not enlarged.
    QImage beeld = icoon.pixmap(QSize(b, h), 1.0).toImage();
    beeld.setDevicePixelRatio(1.0);
    if (beeld.isNull()) continue;
    if (beeld.width() > b || beeld.height() > h)
      beeld = beeld.scaled(b, h, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    beeld = beeld.convertToFormat(QImage::Format_ARGB32);
    // Resolved to plain RGB, because it is compared with pixel values below.
    const TColor weg = ColorToRGB(transparant);
    QImage uit(b, h, QImage::Format_RGB32);
    uit.fill(NaarQColor(weg));
    // A 16 pixel icon in a 32 pixel picture starts at 8.
    const int x0 = (b - beeld.width()) / 2, y0 = (h - beeld.height()) / 2;
    for (int y = 0; y < beeld.height(); ++y)
      for (int x = 0; x < beeld.width(); ++x) {
        const QRgb p = beeld.pixel(x, y);
        if (qAlpha(p) < 128) continue;
        TColor kleur = RGB(qRed(p), qGreen(p), qBlue(p));
        // An icon pixel that happens to equal the key colour would vanish when drawn. Flipping the
        // lowest bit of red prevents that with a barely visible change: 255 becomes 254.
        if (kleur == weg) kleur = RGB(qRed(p) ^ 1, qGreen(p), qBlue(p));
        uit.setPixel(x0 + x, y0 + y, NaarQColor(kleur).rgb());
      }
    // Set only after the pixel work: 32 pixels at scale 2 then count as 16 units.
    uit.setDevicePixelRatio(schaal);
    ZetBeeld(doel, uit);
    return true;
  }
  return false;
}

}  // namespace platform
