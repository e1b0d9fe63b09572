#include "platform/ScrollingWinControl.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "platform/Application.h"
#include "platform/QtIntern.h"

namespace platform {

namespace {
int BalkBreedte() { return 17; }
}  // namespace

void TControlScrollBar::SetRange(int r) {
  bereik_ = std::max(r, 0);
  control_.Schik();
}

void TControlScrollBar::SetPosition(int p) {
  int max = std::max(0, bereik_ - control_.ClientHeight());
  p = std::clamp(p, 0, max);
  if (p == positie_) return;
  int oud = positie_;
  positie_ = p;
  control_.ScrollBy(0, oud - p);
  if (control_.balk_ && control_.balk_->value() != p) {
    control_.zetten_ = true;
    control_.balk_->setValue(p);
    control_.zetten_ = false;
  }
}

bool TControlScrollBar::IsScrollBarVisible() const { return control_.balkZichtbaar_; }

TScrollingWinControl::TScrollingWinControl(TComponent* owner) : TWinControl(owner), vert_(*this) {
  QWidget* w = Widget();
  client_ = new QWidget(w);
  client_->setAutoFillBackground(true);
  balk_ = new QScrollBar(Qt::Vertical, w);
  balk_->setFocusPolicy(Qt::NoFocus);
  balk_->hide();
  QObject::connect(balk_, &QScrollBar::valueChanged, [this](int v) {
    if (!Destroying() && !zetten_) Veilig([this, v] { vert_.SetPosition(v); });
  });
  SetBounds(0, 0, 185, 41);
  Schik();
}

TScrollingWinControl::~TScrollingWinControl() = default;

QWidget* TScrollingWinControl::KindWidget() const { return client_; }

void TScrollingWinControl::SetBorderStyle(TFormBorderStyle s) {
  rand_ = s == bsSingle ? bsSingle : bsNone;
  Schik();
  Invalidate();
}

int TScrollingWinControl::ClientWidth() const {
  return std::max(0, Width() - 2 * Rand() - (balkZichtbaar_ ? BalkBreedte() : 0));
}

int TScrollingWinControl::ClientHeight() const { return std::max(0, Height() - 2 * Rand()); }

void TScrollingWinControl::ScrollBy(int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    c->SetBounds(c->Left() + dx, c->Top() + dy, c->Width(), c->Height());
  }
}

void TScrollingWinControl::Schik() {
  if (!client_) return;
  bool nodig = vert_.zichtbaar_ && vert_.bereik_ > ClientHeight();
  bool veranderd = nodig != balkZichtbaar_;
  balkZichtbaar_ = nodig;
  int r = Rand();
  client_->setGeometry(r, r, ClientWidth(), ClientHeight());
  balk_->setGeometry(Width() - r - BalkBreedte(), r, BalkBreedte(), ClientHeight());
  balk_->setVisible(nodig);
  int max = std::max(0, vert_.bereik_ - ClientHeight());
  zetten_ = true;
  balk_->setRange(0, max);
  balk_->setPageStep(std::max(1, ClientHeight()));
  balk_->setSingleStep(std::max(1, vert_.Increment));
  zetten_ = false;
  if (vert_.positie_ > max) vert_.SetPosition(max);
  if (veranderd) Resize();
}

void TScrollingWinControl::Resize() {
  Schik();
  TWinControl::Resize();
}

void TScrollingWinControl::KleurGewijzigd() {
  QPalette p = client_->palette();
  p.setColor(QPalette::Window, NaarQColor(Color()));
  client_->setPalette(p);
  TWinControl::KleurGewijzigd();
}

void TScrollingWinControl::Teken() {
  QPainter p(Widget());
  p.fillRect(QRect(0, 0, Width(), Height()), NaarQColor(Color()));
  if (rand_ != bsSingle) return;
  auto lijn = [&](int i, TColor boven, TColor onder) {
    int r = Width() - 1 - i, b = Height() - 1 - i;
    p.setPen(NaarQColor(boven));
    p.drawLine(i, i, r, i);
    p.drawLine(i, i, i, b);
    p.setPen(NaarQColor(onder));
    p.drawLine(i, b, r, b);
    p.drawLine(r, i, r, b);
  };
  lijn(0, clBtnShadow, clBtnHighlight);
  lijn(1, cl3DDkShadow, cl3DLight);
}

bool TScrollingWinControl::DoMouseWheel(TShiftState shift, int delta, TPoint muis) {
  if (TWinControl::DoMouseWheel(shift, delta, muis)) return true;
  if (!balkZichtbaar_) return false;
  vert_.SetPosition(vert_.Position() - delta / 120 * 3 * std::max(1, vert_.Increment));
  return true;
}

TScrollBox::TScrollBox(TComponent* owner) : TScrollingWinControl(owner) { SetBorderStyle(bsSingle); }

}  // namespace platform
