/*
 * Keeps two things apart: neer_, whether the button is down, and staat_, the picture shown, which
 * is also its place in the strip. The mouse handlers and SetDown change them, and Paint copies the
 * matching fifth of the strip to the canvas. Grouped buttons share no object; they send a message
 * to all controls of their parent, and each receiver decides whether to rise. The special button
 * feeds the same path with a strip it draws itself, rebuilt when its look, size or screen scale
 * changes.
 */
#include "controls/GraphBtn.h"

#include <array>

#include "platform/Buttons.h"
#include "platform/Messages.h"
#include "platform/StdCtrls.h"

using namespace platform;

// ---- Graphic button ---------------------------------------------------------------------

TCustomGraphBtn::TCustomGraphBtn(TComponent* owner) : TGraphicControl(owner), strip_(std::make_unique<TBitmap>()) {
  SetBounds(0, 0, 25, 25);
}

TCustomGraphBtn::~TCustomGraphBtn() = default;

void TCustomGraphBtn::SetGroupIndex(int32_t g) {
  groep_ = g;
  MeldGroep();
}

void TCustomGraphBtn::SetAllowAllUp(bool a) {
  allesOp_ = a;
  MeldGroep();
}

void TCustomGraphBtn::SetHighlight(bool h) {
  licht_ = h;
  Invalidate();
}

void TCustomGraphBtn::SetDown(bool neer) {
  if (groep_ == 0) neer = false;
  if (neer == neer_) return;
  // Without AllowAllUp a down button rises only through the group message, which sets neer_
  // directly and so passes by this test.
  if (neer_ && !allesOp_) return;
  if (!Enabled()) SetEnabled(true);
  neer_ = neer;
  staat_ = neer ? stNeer : stOp;
  // Sent after neer_ is set, because the receivers ask this button whether it is down.
  if (neer) MeldGroep();
  Invalidate();
}

void TCustomGraphBtn::MeldGroep() {
  if (!Parent()) return;
  TMessage m{CM_BUTTONPRESSED, static_cast<WPARAM>(groep_), reinterpret_cast<LPARAM>(this), 0};
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    TControl* c = Parent()->Controls(i);
    if (c != this) c->WndProc(m);
  }
}

void TCustomGraphBtn::WndProc(TMessage& m) {
  if (m.Msg != CM_BUTTONPRESSED) {
    TGraphicControl::WndProc(m);
    return;
  }
  auto* zender = reinterpret_cast<TObject*>(m.LParam);
  if (static_cast<int32_t>(m.WParam) != groep_ || zender == this) return;
  bool zenderNeer = false;
  if (auto* g = dynamic_cast<TCustomGraphBtn*>(zender)) {
    // The group takes over the sender's setting, so changing AllowAllUp on one button changes it
    // for all buttons of that group under the same parent.
    allesOp_ = g->AllowAllUp();
    zenderNeer = g->Down();
  } else if (auto* s = dynamic_cast<TSpeedButton*>(zender)) {
    allesOp_ = s->AllowAllUp();
    zenderNeer = s->Down();
  } else {
    Invalidate();
    return;
  }
  if (zenderNeer && neer_) {
    neer_ = false;
    staat_ = stOp;
    Invalidate();
  }
}

void TCustomGraphBtn::ZetBitmap(const TBitmap& strip) {
  strip_->Assign(strip);
  // A strip of 125 by 25 counts as horizontal and gives a button of 25 by 25; a square one counts
  // as vertical.
  if (!orientatieGezet_) orientatie_ = strip.Width() > strip.Height() ? 1 : 0;
  if (orientatie_ == 0) SetBounds(Left(), Top(), strip.Width(), strip.Height() / 5);
  else SetBounds(Left(), Top(), strip.Width() / 5, strip.Height());
  Invalidate();
}

void TCustomGraphBtn::ZetOrientatie(uint8_t orientatie) {
  orientatie_ = orientatie;
  orientatieGezet_ = true;
}

void TCustomGraphBtn::MouseDown(TMouseButton knop, TShiftState shift, int x, int y) {
  if (knop == mbLeft && Enabled()) {
    if (!neer_) {
      staat_ = stIngedrukt;
      Repaint();
    }
    indrukken_ = true;
  }
  TGraphicControl::MouseDown(knop, shift, x, y);
}

void TCustomGraphBtn::MouseMove(TShiftState shift, int x, int y) {
  // During a press the pressed picture stays; otherwise the picture is derived again from neer_
  // and licht_.
  if (!indrukken_) {
    uint8_t nieuw = neer_ ? stNeer : licht_ ? stHeet : stOp;
    if (nieuw != staat_) {
      staat_ = nieuw;
      Repaint();
    }
  }
  TGraphicControl::MouseMove(shift, x, y);
}

void TCustomGraphBtn::MouseEnter() {
  if (!neer_ && Enabled() && licht_ && Visible()) {
    staat_ = stHeet;
    Repaint();
  }
  TGraphicControl::MouseEnter();
}

void TCustomGraphBtn::MouseLeave() {
  if (!neer_ && Enabled() && Visible()) {
    staat_ = stOp;
    Repaint();
  }
  TGraphicControl::MouseLeave();
}

void TCustomGraphBtn::MouseUp(TMouseButton knop, TShiftState shift, int x, int y) {
  if (knop == mbLeft && staat_ != stNeer && indrukken_) {
    indrukken_ = false;
    // Released outside the button, the press neither toggles nor clicks.
    bool telt = ClientRect().Contains(Point(x, y));
    staat_ = telt && licht_ ? stHeet : stOp;
    if (groep_ == 0) {
      Repaint();
    } else if (telt) {
      SetDown(!neer_);
    } else if (neer_) {
      staat_ = stNeer;
      Repaint();
    }
    // Comes after the toggle, so a click handler already sees the new Down value.
    if (telt) Click();
  } else if (knop == mbLeft) {
    indrukken_ = false;
  }
  // The click handler may have started destroying the button; the base handler is then skipped.
  if (!Destroying()) TGraphicControl::MouseUp(knop, shift, x, y);
}

void TCustomGraphBtn::Paint() {
  // A disabled button is noticed here, at painting, which also drops a press in progress.
  if (!Enabled()) {
    staat_ = stUit;
    indrukken_ = false;
  } else if (staat_ == stUit) {
    staat_ = stOp;
  }
  if (strip_->Empty()) return;
  int b = orientatie_ == 0 ? strip_->Width() : strip_->Width() / 5;
  int h = orientatie_ == 0 ? strip_->Height() / 5 : strip_->Height();
  // The state picks the picture: in a vertical strip with pictures 25 high, stNeer (3) is copied
  // from 75 down.
  TRect uit = orientatie_ == 0 ? Bounds(0, staat_ * h, b, h) : Bounds(staat_ * b, 0, b, h);
  int x = 0, y = 0;
  // A picture 16 wide on a button of 25 starts at 4. With equal widths it stays at the top left,
  // even if the heights differ.
  if (b != Width()) {
    x = (Width() - b) / 2;
    y = (Height() - h) / 2;
  }
  Canvas().CopyRect(Bounds(x, y, b, h), *strip_, uit);
}

// ---- Special button --------------------------------------------------------------------

TCustomSpecBtn::TCustomSpecBtn(TComponent* owner) : TCustomGraphBtn(owner) {
  // Must be set before the first build: a button 200 wide and 25 high has a strip of 200 by 125,
  // which would otherwise count as horizontal.
  ZetOrientatie(0);
  // During construction this calls the MaakBitmap of this class; an override in a derived class is
  // used from the next rebuild on.
  Herbouw();
}

void TCustomSpecBtn::Herbouw() {
  // ZetBitmap sets the bounds of the button, so a change reported from within the build must not
  // start another one.
  if (bouwen_ || Destroying()) return;
  bouwen_ = true;
  try {
    // Built at the screen's pixels, so the caption is drawn sharp, not stretched.
    TBitmap strip(0, 0, schaal_);
    ZetBitmap(MaakBitmap(strip));
  } catch (...) {
    // Released on failure too, or no later rebuild would run.
    bouwen_ = false;
    throw;
  }
  bouwen_ = false;
}

TBitmap& TCustomSpecBtn::MaakBitmap(TBitmap& strip) {
  int w = Width(), h = Height();
  strip.SetSize(w, 5 * h);
  TCanvas& c = strip.Canvas();
  c.Brush().Style = bsSolid;
  c.Brush().Color = Color();
  c.FillRect(Rect(0, 0, w, 5 * h));
  c.SetFont(Font());
  int x = (w - c.TextWidth(Caption())) / 2;
  // Measured on fixed text with an accent and descenders, so the caption stands at the same height
  // whatever its letters.
  int y = (h - c.TextHeight("Åp)j")) / 2;
  // With height 25 and text height 13, y is 6 and tightness 1 gives an inset of 5; a higher
  // tightness makes the rectangle larger.
  int inset = y - strak_;
  // Fill and text colour for each picture, in the order of the state values: up, disabled,
  // pressed, down, hot.
  const std::array<std::pair<TColor, TColor>, 5> kleuren = {{
      {knopKleur_, tekstKleur_},
      {knopKleur_, grijsKleur_},
      {neerKleur_, overKleur_},
      {neerKleur_, tekstKleur_},
      {knopKleur_, overKleur_},
  }};
  for (int i = 0; i < 5; ++i) {
    int boven = i * h;
    auto [vul, tekst] = kleuren[static_cast<size_t>(i)];
    c.Brush().Style = bsSolid;
    c.Brush().Color = vul;
    c.Pen().Style = psSolid;
    if (rand_ > 0) {
      c.Pen().Color = tekst;
      c.Pen().Width = rand_;
    } else {
      // Without a border the outline takes the fill colour and so does not show.
      c.Pen().Color = vul;
      c.Pen().Width = 1;
    }
    c.RoundRect(inset, boven + inset, w - inset, boven + h - inset, rond_, rond_);
    c.Font().SetColor(tekst);
    c.TextOut(x, boven + y, Caption());
  }
  return strip;
}

void TCustomSpecBtn::SetCaption(const std::string& tekst) {
  if (tekst == Caption()) return;
  TCustomGraphBtn::SetCaption(tekst);
  Herbouw();
}

// This setter and those below rebuild the strip only when the value really changes.
void TCustomSpecBtn::SetButtoncolor(TColor k) { Zet(knopKleur_, k); }
void TCustomSpecBtn::SetButtonDownColor(TColor k) { Zet(neerKleur_, k); }
void TCustomSpecBtn::SetTextColor(TColor k) { Zet(tekstKleur_, k); }
void TCustomSpecBtn::SetGrayTextColor(TColor k) { Zet(grijsKleur_, k); }
void TCustomSpecBtn::SetMoveOverTextColor(TColor k) { Zet(overKleur_, k); }
void TCustomSpecBtn::SetBorderSize(int n) { Zet(rand_, n); }
void TCustomSpecBtn::SetRoundNess(int n) { Zet(rond_, n); }
void TCustomSpecBtn::SetTightness(int n) { Zet(strak_, n); }

void TCustomSpecBtn::Loaded() {
  TCustomGraphBtn::Loaded();
  Herbouw();
}

void TCustomSpecBtn::FontGewijzigd() {
  TCustomGraphBtn::FontGewijzigd();
  Herbouw();
}

void TCustomSpecBtn::KleurGewijzigd() {
  TCustomGraphBtn::KleurGewijzigd();
  Herbouw();
}

void TCustomSpecBtn::Paint() {
  bool andereSchaal = Canvas().Schaal() != schaal_;
  // Stored before the rebuild, which draws at this scale. Resizing is also caught here, by
  // comparing the strip with the current size, so the base never copies a strip of the old size.
  schaal_ = Canvas().Schaal();
  if (andereSchaal || Strip().Width() != Width() || Strip().Height() != 5 * Height()) Herbouw();
  TCustomGraphBtn::Paint();
}
