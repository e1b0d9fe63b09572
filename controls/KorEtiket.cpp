/*
 * Keeps the lines of the label and derives its size from them. Changes to the lines, spacing or
 * markup pass through HerschikRegels, which has AdjustBounds measure and resize before the
 * repaint. Paint relies on the line height measured there and uses the same gap, so the drawn
 * bands fill the computed height.
 */
#include "controls/KorEtiket.h"

#include <cmath>

#include "framework/SchermHulp.h"

using namespace platform;

TKorCustomEtiket::TKorCustomEtiket(TComponent* owner) : TKorCustomLabel(owner) {}

void TKorCustomEtiket::SetLines(const TStringList& regels) {
  regels_ = regels;
  HerschikRegels();
}

void TKorCustomEtiket::SetLineSpacing(int n) {
  regelAfstand_ = n;
  HerschikRegels();
}

void TKorCustomEtiket::VervangTeksten(const std::function<std::string(const std::string&)>& vervang) {
  TStringList nieuw;
  for (const std::string& r : regels_.Lines()) nieuw.Add(vervang(r));
  SetLines(nieuw);
}

// With LineSpacing 2, size 9 gives 1.4 * 2 = 2.8, so 3 pixels; size 18 gives 4 * 2 = 8.
int TKorCustomEtiket::Tussenruimte() const {
  double g = Font().Size() / 9.0;
  double factor = g > 1 ? g * 2 : g * 1.4;
  return static_cast<int>(std::nearbyint(factor * regelAfstand_));
}

void TKorCustomEtiket::PasOpmaakToe(TLabelOpmaak opmaak, int grootte, const std::string& fontNaam) {
  TKorCustomLabel::PasOpmaakToe(opmaak, grootte, fontNaam);
  HerschikRegels();
}

void TKorCustomEtiket::MeetRegelHoogte() {
  // Without a parent the height keeps its last value, 16 at the start.
  if (!Parent()) return;
  Canvas().SetFont(Font());
  TTextMetric m = Canvas().TextMetrics();
  regelHoogte_ = m.Height > 0 ? m.Height + m.ExternalLeading : Canvas().TextHeight("Åp)j");
}

void TKorCustomEtiket::AdjustBounds() {
  MeetRegelHoogte();
  int n = regels_.Count();
  int breedte = MaxTekstPixels(regels_.Lines(), Font());
  // Three lines of 16 with a gap of 3 give 48 + 6 = 54; no lines give 0.
  int hoogte = n * regelHoogte_ + (n > 0 ? (n - 1) * Tussenruimte() : 0);
  int links = Left();
  // Keeps the right edge in place: Left 100 and Width 80 with a new width of 50 give Left 130.
  if (Alignment() == taRightJustify) links = Left() + Width() - breedte;
  else if (Alignment() == taCenter) links = Left() + (Width() - breedte) / 2;
  SetBounds(links, Top(), breedte, hoogte);
}

void TKorCustomEtiket::HerschikRegels() {
  if (Destroying()) return;
  SetCaption("");
  AdjustBounds();
  Invalidate();
}

void TKorCustomEtiket::Paint() {
  TCanvas& c = Canvas();
  TRect r = ClientRect();
  if (!Transparent()) {
    c.Brush().Style = bsSolid;
    c.Brush().Color = Color();
    c.FillRect(r);
  }
  c.Brush().Style = bsClear;
  c.SetFont(Font());
  if (!Enabled()) c.Font().SetColor(clGrayText);
  TTekstOpties o = DT_SINGLELINE | DT_NOPREFIX | DT_EXPANDTABS;
  if (Alignment() == taCenter) o |= DT_CENTER;
  if (Alignment() == taRightJustify) o |= DT_RIGHT;
  int y = r.Top;
  for (const std::string& regel : regels_.Lines()) {
    TRect band = Rect(r.Left, y, r.Right, y + regelHoogte_);
    c.DrawText(regel, band, o);
    y += regelHoogte_ + Tussenruimte();
  }
}
