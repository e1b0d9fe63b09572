/*
 * Adapts a platform canvas to the print canvas interface. The print side sets Font, Pen and Brush
 * as plain settings, and the Zet methods copy them to the wrapped canvas just before measuring or
 * drawing. Settings changed between two calls therefore take effect without notice.
 */
#include "platform/CanvasAfdruk.h"

namespace platform {
namespace {

class TCanvasAfdruk : public TAfdrukCanvas {
 public:
  explicit TCanvasAfdruk(TCanvas& c) : c_(c) {}
  // Sets the font first, so that a measured width matches what TextOut draws with the same
  // settings.
  int TextWidth(std::string_view t) override {
    ZetFont();
    return c_.TextWidth(t);
  }
  int TextHeight(std::string_view t) override {
    ZetFont();
    return c_.TextHeight(t);
  }
  bool TextMetrics(TAfdrukMetriek& m) override {
    ZetFont();
    TTextMetric tm = c_.TextMetrics();
    m.Hoogte = tm.Height;
    m.Ascent = tm.Ascent;
    m.Descent = tm.Descent;
    m.InterneLeading = tm.InternalLeading;
    m.ExterneLeading = tm.ExternalLeading;
    return true;
  }
  void TextOut(int x, int y, std::string_view t) override {
    ZetFont();
    ZetBrush();
    c_.TextOut(x, y, t);
  }
  void LineTo(int x, int y) override {
    ZetPen();
    // The line starts from this object's own pos_, because other drawing may have moved the
    // wrapped canvas's position. Storing the end point lets successive calls form a connected
    // line, also after Polyline.
    c_.MoveTo(pos_.X, pos_.Y);
    c_.LineTo(x, y);
    pos_ = TPoint{x, y};
  }
  void FillRect(const TRect& r) override {
    ZetBrush();
    c_.FillRect(r);
  }
  void Polyline(const std::vector<TPoint>& punten) override {
    ZetPen();
    c_.Polyline(punten);
    if (!punten.empty()) pos_ = punten.back();
  }
  void TekenAfbeelding(const TRect& doel, const TAfdrukAfbeelding& beeld) override {
    // An empty picture draws nothing. Otherwise Pixels must hold Breedte times Hoogte values, row
    // after row without padding: at width 100, pixel (3, 2) is at index 203.
    if (beeld.Breedte <= 0 || beeld.Hoogte <= 0) return;
    TBitmap bitmap(beeld.Breedte, beeld.Hoogte);
    for (int y = 0; y < beeld.Hoogte; ++y)
      for (int x = 0; x < beeld.Breedte; ++x)
        bitmap.Canvas().SetPixel(x, y, static_cast<TColor>(beeld.Pixels[static_cast<std::size_t>(y) * beeld.Breedte + x]));
    c_.StretchDraw(doel, bitmap);
  }
  TRect ClipRect() override { return c_.ClipRect(); }

 private:
  void ZetFont() {
    // Starts from the canvas's current font, so properties not set here keep their value.
    TFont f = c_.Font();
    f.SetName(Font.Naam);
    f.SetSize(Font.Grootte);
    f.SetStyle(static_cast<TFontStyles>((Font.Vet ? fsBold : 0) | (Font.Cursief ? fsItalic : 0) |
                                        (Font.Onderstreept ? fsUnderline : 0)));
    f.SetColor(Font.Kleur);
    c_.SetFont(f);
  }
  void ZetPen() {
    c_.Pen().Color = Pen.Kleur;
    c_.Pen().Width = Pen.Breedte;
    c_.Pen().Style = psSolid;
    c_.Pen().Mode = pmCopy;
  }
  void ZetBrush() {
    c_.Brush().Color = Brush.Kleur;
    c_.Brush().Style = Brush.Vol ? bsSolid : bsClear;
  }
  TCanvas& c_;
};

}  // namespace

std::unique_ptr<TAfdrukCanvas> MaakAfdrukCanvas(TCanvas& canvas) { return std::make_unique<TCanvasAfdruk>(canvas); }

}  // namespace platform
