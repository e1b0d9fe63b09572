/*
 * Draws a total line with its sign and ties it to a column grid. The height follows from vet_
 * alone: SetBounds ignores the height it is given, so size changes from any caller end at Hoogte.
 * The grid is not owned; a free notification clears the pointer when the grid goes.
 */
#include "controls/KorLijn.h"

#include "controls/KolomGrid.h"

using namespace platform;

TKorLijn::TKorLijn(TComponent* owner) : TGraphicControl(owner) {
  TGraphicControl::SetColor(clBlack);
  SetBounds(0, 0, 65, Hoogte());
}

void TKorLijn::SetColor(TColor kleur) {
  if (kleur == Color()) return;
  TGraphicControl::SetColor(kleur);
  Invalidate();
}

void TKorLijn::SetKolomGrid(TKolomGrid* grid) {
  if (grid_ == grid) return;
  if (grid_) grid_->RemoveFreeNotification(this);
  grid_ = grid;
  // Registering here makes Notification run when the grid is destroyed, so grid_ does not dangle.
  if (grid_) grid_->FreeNotification(this);
  else kolomNr_ = -1;
}

void TKorLijn::Notification(TComponent* component, TOperation operatie) {
  TGraphicControl::Notification(component, operatie);
  if (operatie == opRemove && grid_ && component == static_cast<TComponent*>(grid_)) {
    grid_ = nullptr;
    kolomNr_ = -1;
  }
}

void TKorLijn::SetStyle(TStreepStyle s) {
  if (s == style_) return;
  style_ = s;
  Invalidate();
}

void TKorLijn::SetVet(bool v) {
  vet_ = v;
  // vet_ must be set first, since SetBounds takes the height from it.
  SetBounds(Left(), Top(), Width(), Hoogte());
  Invalidate();
}

void TKorLijn::SetBounds(int left, int top, int width, int /*height*/) {
  TGraphicControl::SetBounds(left, top, width, Hoogte());
}

void TKorLijn::Loaded() {
  TGraphicControl::Loaded();
  SetBounds(Left(), Top(), Width(), Hoogte());
}

void TKorLijn::SetAdjust(bool) {
  if (!grid_) return;
  try {
    int laatste = grid_->KolomCount() - 1;
    // The upper limit is tested last, so a grid without columns gives -1 and not 0.
    if (kolomNr_ < 0) kolomNr_ = 0;
    if (kolomNr_ > laatste) kolomNr_ = laatste;
    int onder = grid_->Top() + grid_->Height();
    // With the grid's bottom at 200, a line whose top is 196 to 219 snaps to 200.
    if (Top() > onder - 5 && Top() < onder + 20) SetTop(onder);
    grid_->SetSizeGridGoed();
  } catch (const std::exception&) {
    SetKolomGrid(nullptr);
  }
}

void TKorLijn::Paint() {
  TCanvas& c = Canvas();
  const int h = Hoogte();
  const int y = 3;
  c.Brush().Style = bsClear;
  c.Pen().Color = Color();
  c.Pen().Width = 1;
  c.Pen().Style = psSolid;
  auto lijn = [&c](int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
  };
  // The line starts five pixels past the sign box, at x 12, or 13 when bold.
  lijn(h + 5, y, Width(), y);
  if (vet_) lijn(h + 5, y + 1, Width(), y + 1);
  auto horizontaal = [&] {
    lijn(0, y, h, y);
    if (vet_) lijn(0, y + 1, h, y + 1);
  };
  switch (style_) {
    case ssPlus:
      horizontaal();
      lijn(3, 0, 3, h);
      if (vet_) lijn(4, 0, 4, h);
      break;
    case ssMin: horizontaal(); break;
    case ssDeel:
      horizontaal();
      // LineTo leaves out its end point, so each call draws one dot; the dots lie at 1 and h - 2,
      // evenly around the bar.
      lijn(3, 1, 4, 1);
      lijn(3, h - 2, 4, h - 2);
      break;
    case ssMaal:
      lijn(0, 0, h, h);
      lijn(h - 1, 0, -1, h);
      break;
    case ssGeen: break;
  }
}
