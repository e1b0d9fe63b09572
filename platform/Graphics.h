// Colours, fonts, pens, brushes, the canvas that controls paint on, and
// off-screen bitmaps. Colours are the original's 32-bit values: red in the low
// byte, blue in the high byte of the lower three; a value with the top bit set
// is a system colour, resolved through the application's palette.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Types.h"

class QPainter;

namespace platform {

using TColor = int32_t;

constexpr TColor RGB(int r, int g, int b) {
  return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(int32_t c) { return c & 0xFF; }
constexpr int GetGValue(int32_t c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(int32_t c) { return (c >> 16) & 0xFF; }

constexpr TColor SysKleur(int index) { return static_cast<TColor>(0x80000000u | static_cast<uint32_t>(index)); }

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF,
                 clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6, clCream = 0xF0FBFF, clMedGray = 0xA4A0A0,
                 clLtGray = 0xC0C0C0, clDkGray = 0x808080;
constexpr TColor clNone = 0x1FFFFFFF, clDefault = 0x20000000;

constexpr TColor clScrollBar = SysKleur(0), clBackground = SysKleur(1), clActiveCaption = SysKleur(2),
                 clInactiveCaption = SysKleur(3), clMenu = SysKleur(4), clWindow = SysKleur(5),
                 clWindowFrame = SysKleur(6), clMenuText = SysKleur(7), clWindowText = SysKleur(8),
                 clCaptionText = SysKleur(9), clActiveBorder = SysKleur(10), clInactiveBorder = SysKleur(11),
                 clAppWorkSpace = SysKleur(12), clHighlight = SysKleur(13), clHighlightText = SysKleur(14),
                 clBtnFace = SysKleur(15), clBtnShadow = SysKleur(16), clGrayText = SysKleur(17),
                 clBtnText = SysKleur(18), clInactiveCaptionText = SysKleur(19), clBtnHighlight = SysKleur(20),
                 cl3DDkShadow = SysKleur(21), cl3DLight = SysKleur(22), clInfoText = SysKleur(23),
                 clInfoBk = SysKleur(24), clHotLight = SysKleur(26), clGradientActiveCaption = SysKleur(27),
                 clGradientInactiveCaption = SysKleur(28), clMenuHighlight = SysKleur(29), clMenuBar = SysKleur(30);

// The colour as a plain RGB value: a system colour resolved through the palette,
// any other value unchanged.
int32_t ColorToRGB(TColor kleur);

// ---- Fonts --------------------------------------------------------------------

using TFontStyles = uint8_t;
constexpr TFontStyles fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8;

// A font: name, height in pixels (negative: the character height, as the
// original stores it), colour and style. Size in points follows from the height
// and the screen's pixels per inch.
class TFont {
 public:
  TFont();
  TFont(const TFont& f);
  TFont& operator=(const TFont& f);
  void Assign(const TFont& f) { *this = f; }

  const std::string& Name() const { return naam_; }
  void SetName(const std::string& naam);
  int Height() const { return hoogte_; }
  void SetHeight(int hoogte);
  int Size() const;
  void SetSize(int punten);
  TColor Color() const { return kleur_; }
  void SetColor(TColor kleur);
  TFontStyles Style() const { return stijl_; }
  void SetStyle(TFontStyles stijl);
  int PixelsPerInch() const { return ppi_; }
  bool operator==(const TFont& f) const;

  // Called after every change.
  std::function<void()> OnChange;

 private:
  void Gewijzigd() {
    if (OnChange) OnChange();
  }
  std::string naam_ = "Tahoma";
  int hoogte_ = -11;
  TColor kleur_ = clWindowText;
  TFontStyles stijl_ = 0;
  int ppi_ = 96;
};

// The installed family drawn for a font name: the Windows families the system
// names map to metric-compatible ones (Arial to Liberation Sans, Times New
// Roman to Liberation Serif, Courier New to Liberation Mono, ...); any other
// name is drawn as itself.
std::string GetekendeFamilie(std::string_view naam);

// The system's font families, sorted without duplicates: the installed
// families and the Windows families whose drawn family is installed.
std::vector<std::string> LettertypeFamilies();

// Text measures of a font.
struct TTextMetric {
  int Height = 0;
  int Ascent = 0;
  int Descent = 0;
  int InternalLeading = 0;
  int ExternalLeading = 0;
  int AveCharWidth = 0;
};

// Font metrics behind an interface, so tests get fixed figures.
class IFontMeter {
 public:
  virtual ~IFontMeter() = default;
  virtual int TextWidth(const TFont& font, std::string_view tekst) = 0;
  virtual int TextHeight(const TFont& font, std::string_view tekst) = 0;
  virtual TTextMetric Metrics(const TFont& font) = 0;
};

// nullptr restores the real metrics of the platform's fonts.
void ZetFontMeter(IFontMeter* meter);
IFontMeter& FontMeter();

// Fixed metrics: every character `breedte` pixels wide, every line `hoogte` high.
class VasteFontMeter : public IFontMeter {
 public:
  VasteFontMeter(int breedte, int hoogte, int externeRegelafstand = 0)
      : breedte_(breedte), hoogte_(hoogte), extern_(externeRegelafstand) {}
  int TextWidth(const TFont&, std::string_view t) override { return breedte_ * static_cast<int>(t.size()); }
  int TextHeight(const TFont&, std::string_view) override { return hoogte_; }
  TTextMetric Metrics(const TFont&) override {
    return TTextMetric{hoogte_, hoogte_ * 4 / 5, hoogte_ - hoogte_ * 4 / 5, 0, extern_, breedte_};
  }

 private:
  int breedte_, hoogte_, extern_;
};

// ---- Pens and brushes ---------------------------------------------------------

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode { pmCopy, pmNot, pmXor, pmNotXor, pmMerge, pmMask };
enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = psSolid;
  TPenMode Mode = pmCopy;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

class TBitmap;

// Text drawing options of DrawText.
using TTekstOpties = uint32_t;
constexpr TTekstOpties DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_BOTTOM = 0x8,
                       DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40, DT_NOCLIP = 0x100,
                       DT_CALCRECT = 0x400, DT_NOPREFIX = 0x800, DT_END_ELLIPSIS = 0x8000;

// A drawing surface: a control's window while it paints, or a bitmap. Outside a
// paint a control's canvas measures text but draws nothing.
class TCanvas {
 public:
  TCanvas();
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TFont& Font() { return font_; }
  void SetFont(const TFont& f) { font_ = f; }
  TPen& Pen() { return pen_; }
  TBrush& Brush() { return brush_; }

  void FillRect(const TRect& r);             // the brush, r's right and bottom edge excluded
  void FrameRect(const TRect& r);            // a one-pixel frame in the brush colour
  void Rectangle(int x1, int y1, int x2, int y2);  // pen outline, brush inside
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void Ellipse(int x1, int y1, int x2, int y2);
  void RoundRect(int x1, int y1, int x2, int y2, int rx, int ry);
  void MoveTo(int x, int y) { pos_ = Point(x, y); }
  // A line from the pen position to (x, y), without the end point; moves the pen.
  void LineTo(int x, int y);
  TPoint PenPos() const { return pos_; }
  void Polyline(const std::vector<TPoint>& punten);
  void Polygon(const std::vector<TPoint>& punten);
  void SetPixel(int x, int y, TColor kleur);
  // The colour of a pixel of a bitmap's canvas; clNone for a control's canvas.
  TColor Pixel(int x, int y) const;

  // Text with its top left corner at (x, y); with a solid brush on the brush colour.
  void TextOut(int x, int y, std::string_view tekst);
  // Text at (x, y) clipped to r; with a solid brush r is filled first.
  void TextRect(const TRect& r, int x, int y, std::string_view tekst);
  // Text laid out in r by the options; returns the text height. DT_CALCRECT
  // only measures and sets r's right and bottom.
  int DrawText(std::string_view tekst, TRect& r, TTekstOpties opties);
  int TextWidth(std::string_view tekst);
  int TextHeight(std::string_view tekst);
  TTextMetric TextMetrics();
  void DrawFocusRect(const TRect& r);
  // Pictures are drawn at their size in drawing units, whatever their scale;
  // one of another scale than the surface is resampled smoothly.
  void Draw(int x, int y, const TBitmap& bitmap);
  // Draws the bitmap leaving out its pixels of the colour `transparant`.
  void Draw(int x, int y, const TBitmap& bitmap, TColor transparant);
  void StretchDraw(const TRect& r, const TBitmap& bitmap);
  // Copies part of a bitmap into r.
  void CopyRect(const TRect& doel, const TBitmap& bron, const TRect& uit);

  // Device pixels a drawing unit of the surface painted on now: a bitmap's
  // scale, else 1 outside a paint.
  double Schaal() const;

  // Drawing is clipped to r until the next call; an empty rectangle clears it.
  void ZetKlem(const TRect& r);
  TRect ClipRect() const;

  // The platform's painter, for the platform's own use.
  void KoppelPainter(QPainter* p, int breedte, int hoogte);
  QPainter* Painter() const { return painter_; }

 private:
  void ZetPen();
  void ZetBrush();
  void ZetFont();
  TFont font_;
  TPen pen_;
  TBrush brush_;
  TPoint pos_;
  QPainter* painter_ = nullptr;
  int breedte_ = 0, hoogte_ = 0;
  const TBitmap* bitmap_ = nullptr;
  friend class TBitmap;
};

// An off-screen 24-bit picture with its own canvas.
class TBitmap {
 public:
  TBitmap();
  TBitmap(int breedte, int hoogte);
  // A picture of breedte x hoogte drawing units at `schaal` pixels a unit, as
  // a screen with that device pixel ratio shows it.
  TBitmap(int breedte, int hoogte, double schaal);
  ~TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const;
  int Height() const;
  void SetSize(int breedte, int hoogte);
  // Becomes a copy of the other bitmap (size and pixels).
  void Assign(const TBitmap& bron);
  bool Empty() const { return Width() == 0 || Height() == 0; }
  TCanvas& Canvas();
  TColor Pixel(int x, int y) const;
  // Pixels a drawing unit (1 unless made with a scale).
  double Schaal() const;
  // The size and the colour of a pixel of the picture itself, whatever the scale.
  int BeeldBreedte() const;
  int BeeldHoogte() const;
  TColor BeeldPixel(int x, int y) const;
  // Saves as PNG; false when it cannot be written.
  bool SaveToFile(const std::string& pad) const;

  struct Impl;
  Impl& Intern() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
