/*
 * Puts the push button and the line edit on Qt widgets, and paints the label and the panel on
 * their own canvas. Qt's signals reach the button and the edit through handlers that do nothing
 * once the control is being destroyed and run the control's methods inside Veilig. The edit keeps
 * its text both in the control and in the widget, so its setter and its signal handler must leave
 * the two equal. Label and panel store their settings and work out colours and text options afresh
 * at each Paint.
 */
#include "platform/StdCtrls.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/core/QtEdge.h"
#include "platform/QtIntern.h"

namespace platform {

void Frame3D(TCanvas& canvas, TRect& r, TColor boven, TColor onder, int breedte) {
  // A copy of the pen, put back at the end, so the caller's colour, width and style survive.
  TPen oud = canvas.Pen();
  canvas.Pen().Width = 1;
  canvas.Pen().Style = psSolid;
  canvas.Pen().Mode = pmCopy;
  // Inside the loop Right and Bottom are the last pixels of r itself. A rectangle 0, 0, 10, 10
  // draws its lines at 0 and 9; after one round and the two increments below it is 1, 1, 9, 9.
  // With breedte 0 it comes out unchanged.
  --r.Bottom;
  --r.Right;
  for (int i = 0; i < breedte; ++i) {
    canvas.Pen().Color = boven;
    canvas.MoveTo(r.Left, r.Bottom);
    canvas.LineTo(r.Left, r.Top);
    canvas.LineTo(r.Right, r.Top);
    canvas.Pen().Color = onder;
    canvas.LineTo(r.Right, r.Bottom);
    canvas.LineTo(r.Left - 1, r.Bottom);
    ++r.Left;
    ++r.Top;
    --r.Right;
    --r.Bottom;
  }
  ++r.Bottom;
  ++r.Right;
  canvas.Pen() = oud;
}

// ---- Buttons -------------------------------------------------------------------------

TButtonControl::TButtonControl(TComponent* owner, KorWidgetBasis* widget) : TWinControl(owner, widget) {
  Widget()->setFocusPolicy(Qt::StrongFocus);
  SetTabStop(true);
}

namespace {
QPushButton* Knop(const TControl* c) { return static_cast<QPushButton*>(c->Widget()); }
QLineEdit* Regel(const TControl* c) { return static_cast<QLineEdit*>(c->Widget()); }
}  // namespace

TButton::TButton(TComponent* owner) : TButtonControl(owner, MaakWidget<QPushButton>()) {
  QPushButton* k = Knop(this);
  // Enter is settled in WndProc through CM_DIALOGKEY, so Qt's automatic default button stays off.
  k->setAutoDefault(false);
  QObject::connect(k, &QPushButton::clicked, [this] {
    if (!Destroying()) Veilig([this] { Click(); });
  });
  SetBounds(0, 0, 75, 25);
}

void TButton::SetCaption(const std::string& tekst) {
  TButtonControl::SetCaption(tekst);
  Knop(this)->setText(QStr(tekst));
}

void TButton::SetDefault(bool d) {
  standaard_ = d;
  actief_ = d;
  Knop(this)->setDefault(d);
}

void TButton::Click() {
  // The form gets the result before the inherited Click runs. A ModalResult of 0 hands the form
  // its own value back and so changes nothing.
  if (TCustomForm* f = GetParentForm(this)) f->SetModalResult(ModalResult ? ModalResult : f->ModalResult());
  TButtonControl::Click();
}

void TButton::FontGewijzigd() {
  TButtonControl::FontGewijzigd();
  QPalette p = Widget()->palette();
  // clWindowText counts as no colour of the button's own and is replaced by the button text
  // colour.
  p.setColor(QPalette::ButtonText, NaarQColor(Font().Color() == clWindowText ? clBtnText : Font().Color()));
  Widget()->setPalette(p);
}

void TButton::WndProc(TMessage& m) {
  if (m.Msg == CM_DIALOGKEY) {
    // actief_ says that Enter belongs to this button at the moment, which can differ from
    // standaard_ while another button has the focus.
    bool enter = m.WParam == VK_RETURN && (actief_ || Focused());
    bool esc = m.WParam == VK_ESCAPE && Cancel;
    if ((enter || esc) && (m.LParam & (ssShift | ssCtrl | ssAlt)) == 0 && CanFocus()) {
      Click();
      // Tells the sender that the key was used; otherwise Result is left as it came.
      m.Result = 1;
    }
    return;
  }
  if (m.Msg == CM_FOCUSCHANGED) {
    auto* ander = reinterpret_cast<TWinControl*>(m.LParam);
    // With OK as default, focus on Cancel clears OK's actief_, so Enter presses Cancel alone.
    // Focus on an edit, or on nothing, gives OK its standaard_ back. LParam must hold a
    // TWinControl pointer, because the cast back adjusts nothing.
    actief_ = dynamic_cast<TButton*>(ander) ? ander == this : standaard_;
    return;
  }
  TButtonControl::WndProc(m);
}

// ---- Edit ----------------------------------------------------------------------------

TCustomEdit::TCustomEdit(TComponent* owner) : TCustomEdit(owner, MaakWidget<QLineEdit>()) {}

TCustomEdit::TCustomEdit(TComponent* owner, KorWidgetBasis* widget) : TWinControl(owner, widget) {
  QLineEdit* r = Regel(this);
  r->setFocusPolicy(Qt::StrongFocus);
  SetTabStop(true);
  // Qt sends this signal for typing and for setText alike. The text is taken over in both cases,
  // but during SetCaption zetten_ holds Change back, since SetCaption calls it itself.
  QObject::connect(r, &QLineEdit::textChanged, [this](const QString& t) {
    if (Destroying()) return;
    ZetTekstIntern(StdStr(t));
    if (!zetten_) Veilig([this] { Change(); });
  });
  SetColor(clWindow);
  SetBounds(0, 0, 121, 21);
}

void TCustomEdit::SetCaption(const std::string& tekst) {
  // Both copies have to match before the call may be skipped.
  if (tekst == Caption() && StdStr(Regel(this)->text()) == tekst) return;
  ZetTekstIntern(tekst);
  zetten_ = true;
  try {
    Regel(this)->setText(QStr(tekst));
  } catch (...) {
    // Were the flag left on after an exception, later typing would no longer run Change.
    zetten_ = false;
    throw;
  }
  zetten_ = false;
  // The widget may have shortened the text: with MaxLength 3, "abcd" comes back as "abc".
  ZetTekstIntern(StdStr(Regel(this)->text()));
  Change();
}

void TCustomEdit::SetMaxLength(int n) {
  maxLengte_ = n;
  // Zero or less means no limit of its own; 32767 is QLineEdit's default.
  Regel(this)->setMaxLength(n > 0 ? n : 32767);
}

bool TCustomEdit::ReadOnly() const { return Regel(this)->isReadOnly(); }
void TCustomEdit::SetReadOnly(bool r) { Regel(this)->setReadOnly(r); }

int TCustomEdit::SelStart() const {
  QLineEdit* r = Regel(this);
  // With a selection the caret may stand at its end, so the start is asked for separately.
  return r->hasSelectedText() ? r->selectionStart() : r->cursorPosition();
}

void TCustomEdit::SetSelStart(int p) { Regel(this)->setCursorPosition(p); }

int TCustomEdit::SelLength() const { return static_cast<int>(Regel(this)->selectedText().size()); }

void TCustomEdit::SetSelLength(int n) {
  QLineEdit* r = Regel(this);
  // Keeps the start of an existing selection: with characters 1 to 4 selected and the caret at 4,
  // a length of 2 selects from 1, not from 4.
  int start = r->cursorPosition();
  if (r->hasSelectedText()) start = r->selectionStart();
  r->setSelection(start, n);
}

std::string TCustomEdit::SelText() const { return StdStr(Regel(this)->selectedText()); }

void TCustomEdit::SelectAll() { Regel(this)->selectAll(); }

void TCustomEdit::Change() {
  if (OnChange) OnChange(this);
}

void TCustomEdit::DoEnter() {
  // A held left button means that the focus came by a click, which sets the caret itself;
  // selecting everything would disturb that.
  if (AutoSelect && !(QApplication::mouseButtons() & Qt::LeftButton)) SelectAll();
  TWinControl::DoEnter();
}

void TCustomEdit::KleurGewijzigd() {
  QPalette p = Widget()->palette();
  p.setColor(QPalette::Base, NaarQColor(Color()));
  Widget()->setPalette(p);
  TWinControl::KleurGewijzigd();
}

void TCustomEdit::FontGewijzigd() {
  TWinControl::FontGewijzigd();
  QPalette p = Widget()->palette();
  p.setColor(QPalette::Text, NaarQColor(Font().Color()));
  Widget()->setPalette(p);
}

// ---- Label ---------------------------------------------------------------------------

namespace {
// The text without its accelerator marks ("&&" stays one "&").
std::string ZonderAccent(const std::string& s) {
  std::string uit;
  for (size_t i = 0; i < s.size(); ++i) {
    // The character after a mark is copied without a look, so "&Open" gives "Open" and "R&&D"
    // gives "R&D". A lone "&" at the very end stays.
    if (s[i] == '&' && i + 1 < s.size()) {
      uit += s[++i];
      continue;
    }
    uit += s[i];
  }
  return uit;
}
}  // namespace

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(0, 0, 65, 17);
}

void TCustomLabel::SetCaption(const std::string& tekst) {
  TGraphicControl::SetCaption(tekst);
  AdjustBounds();
}

void TCustomLabel::SetAlignment(TAlignment a) {
  uitlijning_ = a;
  Invalidate();
}
void TCustomLabel::SetLayout(TTextLayout l) {
  layout_ = l;
  Invalidate();
}
void TCustomLabel::SetAutoSize(bool a) {
  autoSize_ = a;
  AdjustBounds();
}
void TCustomLabel::SetWordWrap(bool w) {
  woordAfbreking_ = w;
  AdjustBounds();
  // With wrapping on, AdjustBounds returns at once, so the repaint has to be asked for here.
  Invalidate();
}
void TCustomLabel::SetTransparent(bool t) {
  transparant_ = t;
  Invalidate();
}

void TCustomLabel::FontGewijzigd() {
  TGraphicControl::FontGewijzigd();
  AdjustBounds();
}

// Measures with the label's own font and, when marks are in use, without them, as they take no
// room on the screen. With word wrap the size stays as it was set.
void TCustomLabel::AdjustBounds() {
  if (!autoSize_ || woordAfbreking_) return;
  Canvas().SetFont(Font());
  std::string t = ShowAccelChar ? ZonderAccent(Caption()) : Caption();
  int b = Canvas().TextWidth(t);
  // An empty label keeps the height of one line, measured on "W".
  int h = Canvas().TextHeight(t.empty() ? std::string("W") : t);
  int l = Left();
  // Uses the old width, so it must come before SetBounds. At left 100 and width 60, a new width of
  // 40 gives left 120 when right-aligned, which keeps the right edge at 160, and 110 when centred.
  if (uitlijning_ == taRightJustify) l = Left() + Width() - b;
  else if (uitlijning_ == taCenter) l = Left() + (Width() - b) / 2;
  SetBounds(l, Top(), b, h);
}

void TCustomLabel::Paint() {
  TCanvas& c = Canvas();
  TRect r = ClientRect();
  if (!transparant_) {
    c.Brush().Style = bsSolid;
    c.Brush().Color = Color();
    c.FillRect(r);
  }
  c.Brush().Style = bsClear;
  c.SetFont(Font());
  // Has to follow SetFont, which would bring the label's own colour back.
  if (!Enabled()) c.Font().SetColor(clGrayText);
  TTekstOpties o = DT_EXPANDTABS;
  if (uitlijning_ == taCenter) o |= DT_CENTER;
  if (uitlijning_ == taRightJustify) o |= DT_RIGHT;
  if (woordAfbreking_) o |= DT_WORDBREAK;
  else o |= DT_SINGLELINE;
  // As in the Windows DrawText, vertical placing works on a single line only, so wrapped text
  // starts at the top.
  if (!woordAfbreking_ && layout_ == tlCenter) o |= DT_VCENTER;
  if (!woordAfbreking_ && layout_ == tlBottom) o |= DT_BOTTOM;
  if (!ShowAccelChar) o |= DT_NOPREFIX;
  c.DrawText(Caption(), r, o);
}

// ---- Panel ---------------------------------------------------------------------------

TCustomPanel::TCustomPanel(TComponent* owner) : TCustomControl(owner) {
  SetColor(clBtnFace);
  SetBounds(0, 0, 185, 41);
}

void TCustomPanel::SetCaption(const std::string& tekst) {
  TCustomControl::SetCaption(tekst);
  Invalidate();
}
void TCustomPanel::SetBevelOuter(TBevelCut b) {
  bevelBuiten_ = b;
  Invalidate();
}
void TCustomPanel::SetBevelInner(TBevelCut b) {
  bevelBinnen_ = b;
  Invalidate();
}
void TCustomPanel::SetBevelWidth(int b) {
  bevelBreedte_ = b;
  Invalidate();
}
void TCustomPanel::SetBorderWidth(int b) {
  randBreedte_ = b;
  Invalidate();
}
void TCustomPanel::SetAlignment(TAlignment a) {
  uitlijning_ = a;
  Invalidate();
}
void TCustomPanel::SetVerticalAlignment(TTextLayout l) {
  verticaal_ = l;
  Invalidate();
}

// Works from the outside in: each Frame3D call shrinks r, so the next frame, the fill and the text
// get what is left. With the default bevels, 185 by 41 leaves 183 by 39 for the caption.
void TCustomPanel::Paint() {
  TCanvas& c = Canvas();
  TRect r = ClientRect();
  auto bevel = [&](TBevelCut b) {
    if (b == bvNone) return;
    TColor boven = b == bvLowered ? clBtnShadow : clBtnHighlight;
    TColor onder = b == bvLowered ? clBtnHighlight : clBtnShadow;
    // bvSpace draws both sides in the panel's colour: the bevel takes up room but shows no edge.
    if (b == bvSpace) boven = onder = Color();
    Frame3D(c, r, boven, onder, bevelBreedte_);
  };
  bevel(bevelBuiten_);
  // The border is a frame in the panel's colour, because the fill below covers only what lies
  // inside it.
  Frame3D(c, r, Color(), Color(), randBreedte_);
  bevel(bevelBinnen_);
  c.Brush().Style = bsSolid;
  c.Brush().Color = Color();
  c.FillRect(r);
  c.Brush().Style = bsClear;
  c.SetFont(Font());
  TTekstOpties o = DT_EXPANDTABS | DT_SINGLELINE;
  if (uitlijning_ == taCenter) o |= DT_CENTER;
  if (uitlijning_ == taRightJustify) o |= DT_RIGHT;
  if (verticaal_ == tlCenter) o |= DT_VCENTER;
  if (verticaal_ == tlBottom) o |= DT_BOTTOM;
  c.DrawText(Caption(), r, o);
}

}  // namespace platform
