/*
 * Implements a push button that shows a masked glyph through its Qt widget, and a speed button
 * that paints itself and follows the mouse. The first takes its standard properties from a table.
 * Speed buttons of one group keep no common list: a button that changes sends CM_BUTTONPRESSED
 * through its parent, and the others adjust their own state in WndProc. An attached action copies
 * its state to the speed button through a callback, and a click runs it when OnClick is not set.
 */
#include "platform/Buttons.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <array>

#include "platform/Forms.h"
#include "platform/MessageDlg.h"
#include "platform/QtIntern.h"

namespace platform {

// ---- Picture button --------------------------------------------------------------------

namespace {

// One row of the table below. SetKind uses the enum value as index, so the rows must keep the
// order of TBitBtnKind: bkYes is 4 and finds "&Ja" with mrYes as a default button.
struct SoortGegevens {
  const char* caption;
  int modalResult;
  bool standaard;
  bool annuleer;
};

// The caption, modal result and Default/Cancel of each standard kind.
constexpr std::array<SoortGegevens, 11> Soorten = {{
    {"", mrNone, false, false},
    {"OK", mrOk, true, false},
    {"Annuleren", mrCancel, false, true},
    {"&Help", mrNone, false, false},
    {"&Ja", mrYes, true, false},
    {"&Nee", mrNo, false, true},
    {"&Sluiten", mrNone, false, false},
    {"Afbreken", mrAbort, false, false},
    {"&Opnieuw", mrRetry, false, false},
    {"&Negeren", mrIgnore, false, false},
    {"&Alles", mrAll, false, false},
}};

}  // namespace

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner), glyph_(std::make_unique<TBitmap>()) {}

TBitBtn::~TBitBtn() = default;

void TBitBtn::SetKind(TBitBtnKind k) {
  soort_ = k;
  // A custom kind leaves the caption, modal result, Default and Cancel as they were.
  if (k == bkCustom) return;
  const SoortGegevens& g = Soorten[static_cast<size_t>(k)];
  SetCaption(g.caption);
  ModalResult = g.modalResult;
  SetDefault(g.standaard);
  Cancel = g.annuleer;
}

void TBitBtn::SetGlyph(const TBitmap& b, const TBitmap* hoog) {
  glyph_->Assign(b);
  // Without a higher-scale glyph the old one is emptied, otherwise ToonGlyph would combine it with
  // the new picture.
  if (hoog) glyphHoog_->Assign(*hoog);
  else glyphHoog_->SetSize(0, 0);
  ToonGlyph();
}

void TBitBtn::SetLayout(TButtonLayout l) {
  layout_ = l;
  // Qt places the icon at the leading side of the text, so reversing the direction moves the glyph
  // to the right of the caption.
  Widget()->setLayoutDirection(l == blGlyphRight ? Qt::RightToLeft : Qt::LeftToRight);
}

void TBitBtn::ToonGlyph() {
  auto* k = static_cast<QPushButton*>(Widget());
  if (glyph_->Empty()) {
    k->setIcon(QIcon());
    return;
  }
  // The lower left pixel of the glyph is its transparent colour.
  auto doorzichtig = [](const TBitmap& b) {
    // ARGB32 gives 32 bits a pixel with alpha, so a matching pixel can be made fully transparent
    // by writing 0. Alpha is masked out of the comparison: a corner of 0xFFFF00FF removes the
    // pixels whose colour is 0xFF00FF.
    QImage beeld = BeeldVan(b).convertToFormat(QImage::Format_ARGB32);
    QRgb weg = beeld.pixel(0, beeld.height() - 1) & 0xFFFFFF;
    for (int j = 0; j < beeld.height(); ++j) {
      auto* regel = reinterpret_cast<QRgb*>(beeld.scanLine(j));
      for (int i = 0; i < beeld.width(); ++i)
        if ((regel[i] & 0xFFFFFF) == weg) regel[i] = 0;
    }
    return QPixmap::fromImage(beeld);
  };
  QIcon icoon(doorzichtig(*glyph_));
  if (!glyphHoog_->Empty()) icoon.addPixmap(doorzichtig(*glyphHoog_));
  k->setIcon(icoon);
  // The size is that of the normal glyph even when a larger pixmap was added; Qt can use the
  // larger one for a screen with a higher pixel ratio.
  k->setIconSize(QSize(glyph_->Width(), glyph_->Height()));
}

// A Close button with a parent form only closes that form and skips the ordinary click. Without a
// form it acts like another button.
void TBitBtn::Click() {
  if (soort_ == bkClose) {
    if (TCustomForm* f = GetParentForm(this)) {
      f->Close();
      return;
    }
  }
  TButton::Click();
}

// ---- Speed button ------------------------------------------------------------------------

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner), glyph_(std::make_unique<TBitmap>()) {
  SetBounds(0, 0, 23, 22);
  SetColor(clBtnFace);
}

TSpeedButton::~TSpeedButton() {
  // The action's callback captures this button, so the link must go before the button does.
  if (actie_) actie_->OntkoppelControl(this);
}

void TSpeedButton::SetCaption(const std::string& tekst) {
  TGraphicControl::SetCaption(tekst);
  Invalidate();
}

void TSpeedButton::SetGlyph(const TBitmap& b) {
  glyph_->Assign(b);
  Invalidate();
}

void TSpeedButton::SetGroupIndex(int g) {
  if (g == groep_) return;
  groep_ = g;
  MeldGroep();
}

// A button outside a group cannot stay down, and a down button refuses to come up unless
// AllowAllUp is set. The new state is stored before MeldGroep, because the receivers ask this
// button whether it is down.
void TSpeedButton::SetDown(bool d) {
  if (groep_ == 0) d = false;
  if (d == neer_) return;
  if (neer_ && !allesOp_) return;
  neer_ = d;
  Invalidate();
  if (d) MeldGroep();
}

void TSpeedButton::SetAllowAllUp(bool a) {
  if (a == allesOp_) return;
  allesOp_ = a;
  MeldGroep();
}

void TSpeedButton::SetFlat(bool f) {
  vlak_ = f;
  Invalidate();
}

void TSpeedButton::SetEnabled(bool e) {
  // Forgets a press in progress, so that releasing the mouse later does not click a disabled
  // button.
  if (!e) ingedrukt_ = false;
  TGraphicControl::SetEnabled(e);
}

// Tells the group about this button's Down and AllowAllUp state. With A down in group 1, clicking
// B sets B down and sends 1 with B as sender; A then comes up and B ignores its own message.
void TSpeedButton::MeldGroep() {
  if (groep_ == 0 || !Parent()) return;
  TMessage m{CM_BUTTONPRESSED, static_cast<WPARAM>(groep_), reinterpret_cast<LPARAM>(this), 0};
  Parent()->Broadcast(m);
}

void TSpeedButton::WndProc(TMessage& m) {
  if (m.Msg == CM_BUTTONPRESSED) {
    if (static_cast<int>(m.WParam) != groep_) return;
    auto* ander = dynamic_cast<TSpeedButton*>(reinterpret_cast<TObject*>(m.LParam));
    if (!ander || ander == this) return;
    if (ander->Down() && neer_) {
      // Cleared directly, because SetDown would refuse to raise the button while AllowAllUp is
      // off.
      neer_ = false;
      Invalidate();
    }
    // The sender's setting is taken over, so the buttons reached in the group share one AllowAllUp
    // value.
    allesOp_ = ander->AllowAllUp();
    return;
  }
  TGraphicControl::WndProc(m);
}

void TSpeedButton::SetAction(TCustomAction* actie) {
  if (actie == actie_) return;
  if (actie_) {
    actie_->OntkoppelControl(this);
    actie_->RemoveFreeNotification(this);
  }
  actie_ = actie;
  if (!actie) return;
  // Asks for notice when the action is destroyed; Notification then clears actie_, which is not
  // owned and would otherwise dangle.
  actie->FreeNotification(this);
  actie->KoppelControl(this, [this] { ActieNaarKnop(); });
  ActieNaarKnop();
}

void TSpeedButton::ActieNaarKnop() {
  if (!actie_) return;
  if (ActieCaptionGekoppeld()) SetCaption(actie_->Caption());
  SetHint(actie_->Hint());
  SetEnabled(actie_->Enabled());
  SetVisible(actie_->Visible());
}

void TSpeedButton::Notification(TComponent* component, TOperation operatie) {
  TGraphicControl::Notification(component, operatie);
  if (operatie == opRemove && component == actie_) actie_ = nullptr;
}

void TSpeedButton::Click() {
  if (OnClick) OnClick(this);
  else if (actie_) actie_->Execute();
}

void TSpeedButton::MouseDown(TMouseButton knop, TShiftState shift, int x, int y) {
  if (knop == mbLeft && Enabled()) {
    ingedrukt_ = true;
    Repaint();
  }
  TGraphicControl::MouseDown(knop, shift, x, y);
}

void TSpeedButton::MouseUp(TMouseButton knop, TShiftState shift, int x, int y) {
  if (knop == mbLeft && ingedrukt_) {
    ingedrukt_ = false;
    // A press counts only if it is also released inside the button. SetDown comes before Click, so
    // the click handler sees the new Down state.
    bool telt = ClientRect().Contains(Point(x, y));
    if (groep_ != 0 && telt) SetDown(!neer_);
    Repaint();
    if (telt) Click();
  }
  // The click handler may have started destroying this button, and then the base class is not
  // called.
  if (!Destroying()) TGraphicControl::MouseUp(knop, shift, x, y);
}

void TSpeedButton::MouseEnter() {
  if (vlak_) Invalidate();
  TGraphicControl::MouseEnter();
}

void TSpeedButton::MouseLeave() {
  if (vlak_) Invalidate();
  TGraphicControl::MouseLeave();
}

void TSpeedButton::Paint() {
  TCanvas& c = Canvas();
  TRect r = ClientRect();
  bool laag = ingedrukt_ || neer_;
  // A flat button at rest gets no frame, and a flat one is never filled, so its parent's surface
  // stays visible. Swapping the highlight and shadow colours makes the frame look sunken.
  if (!vlak_ || laag || muisIn_) {
    c.Brush().Style = bsSolid;
    c.Brush().Color = Color();
    if (!vlak_) c.FillRect(r);
    if (laag) Frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
    else if (!vlak_ || (muisIn_ && Enabled())) Frame3D(c, r, clBtnHighlight, clBtnShadow, 1);
  }
  int dx = laag ? 1 : 0;
  c.Brush().Style = bsClear;
  c.SetFont(Font());
  if (!Enabled()) c.Font().SetColor(clGrayText);
  int gb = glyph_->Empty() ? 0 : glyph_->Width();
  int tb = Caption().empty() ? 0 : c.TextWidth(Caption());
  int tussen = gb > 0 && tb > 0 ? 4 : 0;
  // Centres glyph, gap and text as one block. With width 80, glyph 16 and text 30 the gap is 4, so
  // x is (80 - 50) / 2 = 15 and the text starts at 35; a pressed button shifts everything by 1.
  int x = (Width() - gb - tussen - tb) / 2 + dx;
  if (gb > 0) {
    c.Draw(x, (Height() - glyph_->Height()) / 2 + dx, *glyph_, glyph_->Pixel(0, glyph_->Height() - 1));
    x += gb + tussen;
  }
  if (tb > 0) {
    TRect t = Rect(x, dx, x + tb, Height() + dx);
    c.DrawText(Caption(), t, DT_SINGLELINE | DT_VCENTER);
  }
}

}  // namespace platform
