// Painting of the system's grid base: grid lines coloured per column, cell
// backgrounds for fixed, read-only and inactive cells with the screen's colour
// hook and the automatic text colour, and the outer lines on the border.
#include "controls/GridBorder.h"
#include "controls/KorCustomGrid.h"
#include "framework/SchermHulp.h"

using namespace platform;

TColor TKorCustomGrid::FormKleur() const {
  if (TCustomForm* f = GetParentForm(this)) return f->Color();
  return Color();
}

TColor TKorCustomGrid::LijnKleur() const {
  if (borderVisible_) return borderColor_;
  if (BorderStyle() == bsSingle) return clWindowText;
  return FormKleur();
}

TColor TKorCustomGrid::KolomKleur(int col) {
  if (col < FixedCols()) return FixedColor();
  if (KolomAlleenLezen(col)) return readOnlyColor_;
  return LijnKleur();
}

void TKorCustomGrid::Paint() {
  TCustomGrid::Paint();
  // The border lies under the grid: its paint paints the grid again, so it
  // is asked only when its lines changed.
  if (border_ && border_->Visible() && RandLijnen() != getekendeRand_) border_->Invalidate();
}

void TKorCustomGrid::TekenRasterLijnen(const TGridDrawInfo& info) {
  TCanvas& c = Canvas();
  int lwV = info.Horz.EffectiveLineWidth;  // vertical lines
  int lwH = info.Vert.EffectiveLineWidth;  // horizontal lines
  TColor lijn = LijnKleur();
  c.Brush().Style = bsSolid;
  auto vul = [&c](TColor kleur, int l, int t, int r, int b) {
    c.Brush().Color = kleur;
    c.FillRect(Rect(l, t, r, b));
  };
  // Laid out from the grid's origin: every column and row takes its extent and
  // then its line on the right and bottom.
  int x = 0;
  for (int i = 0; i < ColCount(); ++i) {
    int x0 = x, x1 = x0 + info.Horz.GetExtent(i);
    TColor kolom = KolomKleur(i);
    int y = 0;
    for (int j = 0; j < FixedRows(); ++j) {
      y += info.Vert.GetExtent(j);
      if (lwH > 0) vul(j == FixedRows() - 1 ? kolom : FixedColor(), x0, y, x1 + lwV, y + lwH);
      y += lwH;
    }
    if (lwV > 0 && y > 0) vul(FixedColor(), x1, 0, x1 + lwV, y);
    int yData = y;
    for (int j = FixedRows(); j < RowCount(); ++j) {
      y += info.Vert.GetExtent(j);
      if (lwH > 0) vul(kolom, x0, y, x1 + lwV, y + lwH);
      y += lwH;
    }
    if (lwV > 0) {
      bool volgendeGewoon = i + 1 < ColCount() && i + 1 >= FixedCols() && !KolomAlleenLezen(i + 1);
      vul(volgendeGewoon ? lijn : kolom, x1, yData, x1 + lwV, y);
    }
    x = x1 + lwV;
  }
}

std::vector<TKorCustomGrid::TRandLijn> TKorCustomGrid::RandLijnen() {
  std::vector<TRandLijn> lijnen;
  int lw = GridLineWidth();
  if (lw <= 0) return lijnen;
  TGridDrawInfo info;
  CalcFixedInfo(info);
  int breedte = border_ ? border_->Width() : Width();
  int hoogte = border_ ? border_->Height() : Height();
  int x = 0;
  for (int i = 0; i < ColCount(); ++i) {
    int x0 = x, x1 = x0 + info.Horz.GetExtent(i);
    TColor kleur = FixedRows() > 0 ? FixedColor() : KolomKleur(i);
    lijnen.push_back({kleur, x0, 0, i == ColCount() - 1 ? breedte : x1 + lw, 0});
    x = x1 + info.Horz.EffectiveLineWidth;
  }
  int vast = lw + info.Vert.FixedBoundary;
  if (FixedRows() > 0) lijnen.push_back({FixedColor(), 0, 0, 0, vast});
  TColor links = FixedCols() > 0 ? FixedColor() : KolomAlleenLezen(0) ? readOnlyColor_ : LijnKleur();
  lijnen.push_back({links, 0, FixedRows() > 0 ? vast : 0, 0, hoogte});
  return lijnen;
}

void TKorCustomGrid::TekenRand(TCanvas& canvas) {
  getekendeRand_ = RandLijnen();
  if (getekendeRand_.empty()) return;
  TPen oud = canvas.Pen();
  canvas.Pen().Width = GridLineWidth();
  canvas.Pen().Style = psSolid;
  canvas.Pen().Mode = pmCopy;
  canvas.Brush().Style = bsClear;
  for (const TRandLijn& l : getekendeRand_) {
    canvas.Pen().Color = l.kleur;
    canvas.MoveTo(l.x0, l.y0);
    canvas.LineTo(l.x1, l.y1);
  }
  canvas.Pen() = oud;
}

void TKorCustomGrid::TekenCel(int col, int row, const TRect& r, TGridDrawState state, TColor) {
  TCanvas& c = Canvas();
  if (DefaultDrawing()) {
    bool vast = state & gdFixed;
    c.SetFont(vast ? fixedFont_ : Font());
    TColor achter;
    if (vast) achter = FixedColor();
    else if (actief_) achter = KolomAlleenLezen(col) ? readOnlyColor_ : Color();
    else achter = readOnlyColor_;
    if (OnCelKleur) OnCelKleur(this, col, row, achter);
    TColor tekst;
    if (actief_) tekst = IsDonkereKleur(achter) && IsDonkereKleur(clWindowText) ? clWhite : clWindowText;
    else tekst = clGrayText;
    c.Font().SetColor(tekst);
    // Selected cells keep their own background: no highlight colour.
    c.Brush().Style = bsSolid;
    c.Brush().Color = achter;
    c.FillRect(r);
  }
  DrawCell(col, row, r, state);
  TekenCelAfwerking(r, state);
}
