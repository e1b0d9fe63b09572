/*
 * Scrolls lines of text upwards with a timer that exists only while scrolling is on. SetScrolling
 * measures the text and sets the start, each tick calls Stap to raise offset_ by one, and Paint
 * draws the lines shifted up by offset_.
 */
#include "controls/KorKrediet.h"

#include <algorithm>

#include "platform/Application.h"

using namespace platform;

TKorKrediet::TKorKrediet(TComponent* owner) : TKorCustomEtiket(owner) {
  SetTransparent(false);
  SetAutoSize(false);
}

TKorKrediet::~TKorKrediet() {
  if (timer_) timer_->SetEnabled(false);
}

void TKorKrediet::SetScrollSpeed(int32_t waarde) {
  // The lower limit also keeps the division below from dividing by zero; speed 10 gives 50 ms,
  // speed 500 gives 1 ms.
  snelheid_ = std::clamp(waarde, 1, 500);
  if (timer_) timer_->SetInterval(static_cast<unsigned>(500 / snelheid_));
}

void TKorKrediet::SetScrolling(bool aan) {
  if (!aan) {
    if (timer_) {
      TTimer* t = timer_;
      timer_ = nullptr;
      t->Free();
    }
    Invalidate();
    return;
  }
  if (!timer_) {
    timer_ = Create<TTimer>(this);
    timer_->SetOnTimer([this](TObject*) {
      // The timer rests during the step, so ticks can't overlap.
      timer_->SetEnabled(false);
      Stap();
      if (timer_) timer_->SetEnabled(true);
    });
  }
  timer_->SetInterval(static_cast<unsigned>(500 / snelheid_));
  timer_->SetEnabled(true);
  int n = Lines().Count();
  totaal_ = n * RegelHoogte() + (n > 0 ? (n - 1) * LineSpacing() : 0);
  // Paint starts at minus offset_, so the first line begins at the bottom edge.
  offset_ = -Height();
}

void TKorKrediet::Stap() {
  ++offset_;
  if (offset_ > totaal_) offset_ = -Height();
  Invalidate();
}

void TKorKrediet::Paint() {
  TCanvas& c = Canvas();
  TRect r = ClientRect();
  c.Brush().Style = bsSolid;
  c.Brush().Color = Color();
  c.FillRect(r);
  c.Brush().Style = bsClear;
  c.SetFont(Font());
  TTekstOpties o = DT_SINGLELINE | DT_NOPREFIX | DT_EXPANDTABS;
  if (Alignment() == taCenter) o |= DT_CENTER;
  if (Alignment() == taRightJustify) o |= DT_RIGHT;
  int y = r.Top - offset_;
  for (const std::string& regel : Lines().Lines()) {
    TRect band = Rect(r.Left, y, r.Right, y + RegelHoogte());
    c.DrawText(regel, band, o);
    y += RegelHoogte() + Tussenruimte();
  }
}
