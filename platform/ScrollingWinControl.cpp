/*
 * Child controls live in an inner client widget, and scrolling changes their bounds by the
 * difference between the old and new position. Schik is the central layout step: from the size,
 * border and ranges it decides which bars show, places the client and bars, and pulls positions
 * back into range. Bar movements by the user arrive in SetPosition, which also updates the bar
 * when the position changes from code; zetten_ keeps such updates from coming back as user input.
 */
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

int ScrollBalkBreedte() { return BalkBreedte(); }

int TControlScrollBar::Client() const { return horizontaal_ ? control_.ClientWidth() : control_.ClientHeight(); }

// Clamps first, then moves the children the opposite way. With range 500 and client height 200 the
// limit is 300, so going from 100 to 350 ends at 300 and shifts the children by -200.
void TControlScrollBar::SetPosition(int p) {
  int max = std::max(0, bereik_ - Client());
  p = std::clamp(p, 0, max);
  if (p == positie_) return;
  int oud = positie_;
  positie_ = p;
  if (horizontaal_) control_.ScrollBy(oud - p, 0);
  else control_.ScrollBy(0, oud - p);
  QScrollBar* balk = horizontaal_ ? control_.balkH_ : control_.balk_;
  // When the call comes from the bar itself, its value already matches and nothing is set.
  if (balk && balk->value() != p) {
    control_.zetten_ = true;
    balk->setValue(p);
    control_.zetten_ = false;
  }
}

bool TControlScrollBar::IsScrollBarVisible() const {
  return horizontaal_ ? control_.balkHZichtbaar_ : control_.balkZichtbaar_;
}

TScrollingWinControl::TScrollingWinControl(TComponent* owner)
    : TWinControl(owner), vert_(*this, false), horz_(*this, true) {
  QWidget* w = Widget();
  client_ = new QWidget(w);
  client_->setAutoFillBackground(true);
  balk_ = new QScrollBar(Qt::Vertical, w);
  // Using a bar must not take the keyboard focus from the control being edited.
  balk_->setFocusPolicy(Qt::NoFocus);
  balk_->hide();
  QObject::connect(balk_, &QScrollBar::valueChanged, [this](int v) {
    if (!Destroying() && !zetten_) Veilig([this, v] { vert_.SetPosition(v); });
  });
  balkH_ = new QScrollBar(Qt::Horizontal, w);
  balkH_->setFocusPolicy(Qt::NoFocus);
  balkH_->hide();
  QObject::connect(balkH_, &QScrollBar::valueChanged, [this](int v) {
    if (!Destroying() && !zetten_) Veilig([this, v] { horz_.SetPosition(v); });
  });
  SetBounds(0, 0, 185, 41);
  Schik();
}

TScrollingWinControl::~TScrollingWinControl() = default;

// Children placed in the client widget are clipped there and cannot cover the border or the bars.
QWidget* TScrollingWinControl::KindWidget() const { return client_; }

void TScrollingWinControl::SetBorderStyle(TFormBorderStyle s) {
  rand_ = s == bsSingle ? bsSingle : bsNone;
  Schik();
  Invalidate();
}

// Relies on the visibility flags from the last Schik, so Schik sets those before it asks for the
// client size.
int TScrollingWinControl::ClientWidth() const {
  return std::max(0, Width() - 2 * Rand() - (balkZichtbaar_ ? BalkBreedte() : 0));
}

int TScrollingWinControl::ClientHeight() const {
  return std::max(0, Height() - 2 * Rand() - (balkHZichtbaar_ ? BalkBreedte() : 0));
}

// Leaves the stored positions alone; SetPosition is what keeps position and children in step.
void TScrollingWinControl::ScrollBy(int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    c->SetBounds(c->Left() + dx, c->Top() + dy, c->Width(), c->Height());
  }
}

void TScrollingWinControl::Schik() {
  if (!client_) return;
  const int r = Rand();
  const int hoogte = std::max(0, Height() - 2 * r), breedte = std::max(0, Width() - 2 * r);
  // Each bar that shows takes room from the other direction.
  bool nodig = vert_.zichtbaar_ && vert_.bereik_ > hoogte;
  const bool nodigH = horz_.zichtbaar_ && horz_.bereik_ > breedte - (nodig ? BalkBreedte() : 0);
  // The horizontal bar can make the vertical one necessary. Without a border, at 200 by 100 with
  // ranges 250 wide and 90 high, 90 fits in 100 but not in the remaining 83, so both bars show.
  if (nodigH && !nodig) nodig = vert_.zichtbaar_ && vert_.bereik_ > hoogte - BalkBreedte();
  bool veranderd = nodig != balkZichtbaar_ || nodigH != balkHZichtbaar_;
  balkZichtbaar_ = nodig;
  balkHZichtbaar_ = nodigH;
  client_->setGeometry(r, r, ClientWidth(), ClientHeight());
  balk_->setGeometry(Width() - r - BalkBreedte(), r, BalkBreedte(), ClientHeight());
  balk_->setVisible(nodig);
  balkH_->setGeometry(r, Height() - r - BalkBreedte(), ClientWidth(), BalkBreedte());
  balkH_->setVisible(nodigH);
  int max = std::max(0, vert_.bereik_ - ClientHeight());
  int maxH = std::max(0, horz_.bereik_ - ClientWidth());
  // setRange may change a bar's value by itself; the flag keeps that from the handlers, and the
  // positions are corrected explicitly below.
  zetten_ = true;
  balk_->setRange(0, max);
  balk_->setPageStep(std::max(1, ClientHeight()));
  balk_->setSingleStep(std::max(1, vert_.Increment));
  balkH_->setRange(0, maxH);
  balkH_->setPageStep(std::max(1, ClientWidth()));
  balkH_->setSingleStep(std::max(1, horz_.Increment));
  zetten_ = false;
  if (vert_.positie_ > max) vert_.SetPosition(max);
  if (horz_.positie_ > maxH) horz_.SetPosition(maxH);
  // Resize calls Schik again, but the flags then already match the same size and ranges, so the
  // recursion stops.
  if (veranderd) Resize();
}

void TScrollingWinControl::Resize() {
  // The layout comes first, so that the inherited Resize works with the new client size.
  Schik();
  TWinControl::Resize();
}

void TScrollingWinControl::KleurGewijzigd() {
  // The client widget fills its own background from its palette, so Teken's fill does not colour
  // it.
  QPalette p = client_->palette();
  p.setColor(QPalette::Window, NaarQColor(Color()));
  client_->setPalette(p);
  TWinControl::KleurGewijzigd();
}

void TScrollingWinControl::Teken() {
  QPainter p(Widget());
  p.fillRect(QRect(0, 0, Width(), Height()), NaarQColor(Color()));
  if (rand_ != bsSingle) return;
  // Draws one ring, i pixels inside the edge. Two rings with dark colours at the top left and
  // light ones at the bottom right look sunken and fill the two pixels that Rand reserves.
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
  // A wheel notch is 120, and each notch scrolls three increments: with Increment 8, a delta of
  // -120 adds 24 to the position. SetPosition does the clamping at both ends.
  vert_.SetPosition(vert_.Position() - delta / 120 * 3 * std::max(1, vert_.Increment));
  return true;
}

// The border is set after the base constructor has made the client and bars, which SetBorderStyle
// lays out again.
TScrollBox::TScrollBox(TComponent* owner) : TScrollingWinControl(owner) { SetBorderStyle(bsSingle); }

}  // namespace platform
