// The choice and text controls of StdCtrls: item texts, check box, radio
// button, group box, memo, list box and combo box.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QFocusEvent>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

#include "platform/Application.h"
#include "platform/core/QtEdge.h"
#include "platform/QtIntern.h"
#include "platform/StdCtrls.h"

namespace platform {

// ---- Item texts ------------------------------------------------------------------------

const std::string& TStrings::operator[](int index) const {
  // The valid range is 0 to Count() - 1, so an empty list rejects each index. Put and Delete call
  // this operator for its check alone.
  if (index < 0 || index >= Count())
    throw EListError("Lijstindex valt buiten de grenzen (" + std::to_string(index) + ")");
  return items_[static_cast<size_t>(index)];
}

// The discarded read is there for its bounds check: a bad index throws before anything changes.
// The notification comes after the store, because the receiver reads the new text back from the
// list.
void TStrings::Put(int index, const std::string& s) {
  (void)(*this)[index];
  items_[static_cast<size_t>(index)] = s;
  Meld(Wijziging::Gewijzigd, index);
}

int TStrings::Add(const std::string& s) {
  items_.push_back(s);
  // The index is taken after the push: a list of three texts grows to four and reports 3, which is
  // also the return value.
  Meld(Wijziging::Ingevoegd, Count() - 1);
  return Count() - 1;
}

void TStrings::Insert(int index, const std::string& s) {
  // Unlike the read operator, an index equal to Count() is accepted and appends.
  if (index < 0 || index > Count())
    throw EListError("Lijstindex valt buiten de grenzen (" + std::to_string(index) + ")");
  items_.insert(items_.begin() + index, s);
  Meld(Wijziging::Ingevoegd, index);
}

void TStrings::Delete(int index) {
  (void)(*this)[index];
  items_.erase(items_.begin() + index);
  // The index is the place the text had. By now another text may stand there, or none, so a
  // receiver can use it only to drop its own copy.
  Meld(Wijziging::Verwijderd, index);
}

void TStrings::Clear() {
  // Clearing an empty list sends no notification, whereas Assign sends one even when the texts
  // stay the same.
  if (items_.empty()) return;
  items_.clear();
  Meld(Wijziging::Alles, -1);
}

// Finds the first text equal to s without regard to the case of A to Z, or returns -1. Other
// characters must match byte for byte, so accented letters are case-sensitive here. The lengths
// are compared first, which also keeps std::equal from reading past the end of s.
int TStrings::IndexOf(std::string_view s) const {
  auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  for (int i = 0; i < Count(); ++i) {
    const std::string& t = items_[static_cast<size_t>(i)];
    if (t.size() == s.size() && std::equal(t.begin(), t.end(), s.begin(), [&](char a, char b) {
          return klein(a) == klein(b);
        }))
      return i;
  }
  return -1;
}

void TStrings::Assign(const std::vector<std::string>& regels) {
  items_ = regels;
  Meld(Wijziging::Alles, -1);
}

// Each line gets a closing CR LF, the last one too: the texts "a" and "b" give "a\r\nb\r\n", and
// an empty list gives an empty string.
std::string TStrings::Text() const {
  std::string s;
  for (const auto& r : items_) s += r + "\r\n";
  return s;
}

// The text is split in a separate list first, so that the receiver gets one notification for the
// whole change instead of one per line.
void TStrings::SetText(std::string_view tekst) {
  TStringList l;
  l.SetText(tekst);
  Assign(l.Lines());
}

// ---- Widgets ---------------------------------------------------------------------------

// The platform's click notification of a check box or radio button.
struct KnopKlik {
  static void CheckBox(TCustomCheckBox* c) { c->Toggle(); }
  static void Radio(TRadioButton* r) { r->Geklikt(); }
};

namespace {

// Gives the control behind a Qt widget, or null when the widget has none or the control is being
// destroyed, so late Qt events end here. The final cast is unchecked: T must be the control type
// for which the widget was made.
template <class T>
T* ControlVan(QWidget* w) {
  auto* b = dynamic_cast<KorWidgetBasis*>(w);
  return b && b->control && !b->control->Destroying() ? static_cast<T*>(b->control) : nullptr;
}

// A check box whose click goes to the control instead of toggling itself.
class CheckBoxQt : public QCheckBox {
 protected:
  // Qt calls this on a click to let the button advance its own mark. The base version is
  // deliberately not called: Toggle picks the new state and SetState then puts it on the widget,
  // so control and widget cannot drift apart.
  void nextCheckState() override {
    if (auto* c = ControlVan<TCustomCheckBox>(this)) Veilig([c] { KnopKlik::CheckBox(c); });
  }
};

class RadioQt : public QRadioButton {
 protected:
  // As with the check box, Qt's own step is left out. The mark appears when SetChecked sets it,
  // and a click on a button that is already on changes nothing.
  void nextCheckState() override {
    if (auto* r = ControlVan<TRadioButton>(this)) Veilig([r] { KnopKlik::Radio(r); });
  }
};

void ZetAchtergrond(QWidget* w, TColor kleur) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, NaarQColor(kleur));
  p.setColor(QPalette::Button, NaarQColor(kleur));
  w->setPalette(p);
  // Without this a child widget leaves its background to its parent, and the color set in the
  // palette would not be filled in.
  w->setAutoFillBackground(true);
}

void ZetTekstKleur(QWidget* w, TColor kleur, QPalette::ColorRole rol) {
  QPalette p = w->palette();
  p.setColor(rol, NaarQColor(kleur));
  w->setPalette(p);
}

// Base is the palette role behind editable text and lists, where Window would not show.
void ZetInvoerKleur(QWidget* w, TColor kleur) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, NaarQColor(kleur));
  w->setPalette(p);
}

// The text with CR LF for every line break (Qt's lines end in LF).
std::string MetCrLf(const QString& s) {
  std::string t = StdStr(s);
  std::string uit;
  uit.reserve(t.size() + 8);
  for (char c : t) {
    if (c == '\n') uit += "\r\n";
    else uit += c;
  }
  return uit;
}

// The text with LF for CR LF, LF CR, LF and CR.
QString MetLf(const std::string& s) {
  std::string uit;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '\r' || c == '\n') {
      // Two different break characters in a row form one break, two equal ones form two. "a\r\nb"
      // becomes two lines, while "a\n\nb" keeps its empty line. In "\r\r\n" the first CR stands
      // alone and the CR LF after it is the second break.
      if (i + 1 < s.size() && (s[i + 1] == '\r' || s[i + 1] == '\n') && s[i + 1] != c) ++i;
      uit += '\n';
    } else {
      uit += c;
    }
  }
  return QStr(uit);
}

}  // namespace

// ---- Check box ------------------------------------------------------------------------------

namespace {
// The cast is unchecked and relies on the constructor having made a widget of this type. The same
// goes for the other helpers of this kind below.
QCheckBox* Vink(const TControl* c) { return static_cast<QCheckBox*>(c->Widget()); }
QRadioButton* Rondje(const TControl* c) { return static_cast<QRadioButton*>(c->Widget()); }
}  // namespace

TCustomCheckBox::TCustomCheckBox(TComponent* owner) : TButtonControl(owner, MaakWidget<CheckBoxQt>()) {
  // The widget must be able to show the grayed state even if AllowGrayed is off, since code may
  // still set it. Whether a click can reach that state is decided in Toggle.
  Vink(this)->setTristate(true);
  SetBounds(0, 0, 97, 17);
}

void TCustomCheckBox::SetCaption(const std::string& tekst) {
  TButtonControl::SetCaption(tekst);
  Vink(this)->setText(QStr(tekst));
}

// Both code and user clicks end up here, so setting the state from code raises Click as well,
// unless klikkenUit_ is on. Setting the current state again does nothing. The new state is stored
// before Click, so a handler reads the new value.
void TCustomCheckBox::SetState(TCheckBoxState s) {
  if (s == staat_) return;
  staat_ = s;
  zetten_ = true;
  Vink(this)->setCheckState(s == cbChecked ? Qt::Checked : s == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
  zetten_ = false;
  Invalidate();
  if (!klikkenUit_) Click();
}

void TCustomCheckBox::Toggle() {
  // With AllowGrayed the cycle is unchecked, grayed, checked, unchecked. Without it the grayed
  // step is skipped, but a box that code has set to grayed still moves on to checked.
  switch (staat_) {
    case cbUnchecked: SetState(AllowGrayed ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
  }
}

void TCustomCheckBox::KleurGewijzigd() {
  ZetAchtergrond(Widget(), Color());
  TButtonControl::KleurGewijzigd();
}

void TCustomCheckBox::FontGewijzigd() {
  TButtonControl::FontGewijzigd();
  ZetTekstKleur(Widget(), Font().Color(), QPalette::WindowText);
}

// ---- Radio button -----------------------------------------------------------------------------

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner, MaakWidget<RadioQt>()) {
  // Qt's exclusion is switched off because SetChecked does this work itself. With it on, Qt
  // refuses to uncheck the checked button of a group, and SetChecked(false) would leave the mark
  // standing.
  Rondje(this)->setAutoExclusive(false);
  SetTabStop(false);
  SetBounds(0, 0, 113, 17);
}

// The room left for the caption, from where the style starts the contents to the right edge. With
// a width of 113 and contents starting at 20 this gives 93; a control narrower than the mark gives
// 0.
int TRadioButton::CaptionRuimte() const {
  QRadioButton* r = Rondje(this);
  QStyleOptionButton o;
  o.initFrom(r);
  // The control's own size replaces the widget's rectangle that initFrom filled in.
  o.rect = QRect(0, 0, Width(), Height());
  QRect tekst = r->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, r);
  return std::max(Width() - tekst.left(), 0);
}

int TRadioButton::MarkHoogte() const {
  QRadioButton* r = Rondje(this);
  return r->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, r);
}

void TRadioButton::SetCaption(const std::string& tekst) {
  TButtonControl::SetCaption(tekst);
  Rondje(this)->setText(QStr(tekst));
}

// Turning a button on first marks it, then turns off its siblings and raises Click last, so a
// handler finds the group already settled. Turning one off stops halfway and raises no Click.
void TRadioButton::SetChecked(bool c) {
  if (c == aan_) return;
  aan_ = c;
  // The tab stop follows the mark, so the Tab key enters a group at its checked button.
  SetTabStop(c);
  zetten_ = true;
  Rondje(this)->setChecked(c);
  zetten_ = false;
  Invalidate();
  if (!c) return;
  if (TWinControl* ouder = Parent()) {
    // Only direct children of the same parent form a group. Each call with false returns before
    // this loop, so the siblings do not start loops of their own.
    for (int i = 0; i < ouder->ControlCount(); ++i)
      if (auto* ander = dynamic_cast<TRadioButton*>(ouder->Controls(i)); ander && ander != this) ander->SetChecked(false);
  }
  if (!klikkenUit_) Click();
}

void TRadioButton::Geklikt() { SetChecked(true); }

void TRadioButton::KleurGewijzigd() {
  ZetAchtergrond(Widget(), Color());
  TButtonControl::KleurGewijzigd();
}

void TRadioButton::FontGewijzigd() {
  TButtonControl::FontGewijzigd();
  ZetTekstKleur(Widget(), Font().Color(), QPalette::WindowText);
}

// ---- Group box ---------------------------------------------------------------------------------

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TCustomControl(owner) { SetBounds(0, 0, 185, 105); }

void TCustomGroupBox::SetCaption(const std::string& tekst) {
  TCustomControl::SetCaption(tekst);
  Invalidate();
}

void TCustomGroupBox::Paint() {
  TCanvas& c = Canvas();
  c.SetFont(Font());
  // The height comes from a fixed character instead of the caption, so the frame stays in place
  // when the caption is empty.
  int h = c.TextHeight("0");
  // The top edge runs through the middle of the caption line: a text height of 13 puts it at 5.
  TRect r = Rect(0, h / 2 - 1, Width(), Height());
  Frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
  Frame3D(c, r, clBtnHighlight, clBtnShadow, 1);
  if (Caption().empty()) return;
  // The rectangle starts without width. The DT_CALCRECT call draws nothing but stretches it to the
  // text: a caption 40 wide gives 8 to 48, and the fill below then clears 6 to 50.
  TRect t = Rect(8, 0, 8, h);
  c.DrawText(Caption(), t, DT_CALCRECT | DT_SINGLELINE);
  // The caption interrupts the frame: its room is cleared first, as the text itself draws no background.
  c.Brush().Style = bsSolid;
  c.Brush().Color = Color();
  c.FillRect(Rect(t.Left - 2, t.Top, t.Right + 2, t.Bottom));
  c.DrawText(Caption(), t, DT_SINGLELINE);
}

// ---- Memo ----------------------------------------------------------------------------------------

namespace {
QPlainTextEdit* Blad(const TControl* c) { return static_cast<QPlainTextEdit*>(c->Widget()); }
}  // namespace

TCustomMemo::TCustomMemo(TComponent* owner) : TWinControl(owner, MaakWidget<QPlainTextEdit>()) {
  QPlainTextEdit* b = Blad(this);
  b->setFocusPolicy(Qt::StrongFocus);
  // Tab moves on to the next control instead of putting a tab character in the text.
  b->setTabChangesFocus(true);
  SetTabStop(true);
  // Handles edits in the widget. The text is cut to the maximum first and stored next, so that
  // OnChange sees the final text. Changes made by this class run with zetten_ on and are skipped
  // here; their callers store the text and call Change themselves.
  QObject::connect(b, &QPlainTextEdit::textChanged, [this] {
    if (Destroying() || zetten_) return;
    KnipOpMaximum();
    ZetTekstIntern(MetCrLf(Blad(this)->toPlainText()));
    Veilig([this] { Change(); });
  });
  SetColor(clWindow);
  SetBounds(0, 0, 185, 89);
}

void TCustomMemo::SetCaption(const std::string& tekst) {
  QString nieuw = MetLf(tekst);
  // The comparison is made with LF breaks on both sides, so a text that differs only in its kind
  // of line break does not count as a change. The stored text is still renewed, but Change is not
  // called.
  if (nieuw == Blad(this)->toPlainText()) {
    ZetTekstIntern(MetCrLf(nieuw));
    return;
  }
  zetten_ = true;
  try {
    Blad(this)->setPlainText(nieuw);
  } catch (...) {
    // If the flag stayed on after an exception, later typing by the user would no longer be stored
    // or reported.
    zetten_ = false;
    throw;
  }
  zetten_ = false;
  KnipOpMaximum();
  ZetTekstIntern(MetCrLf(Blad(this)->toPlainText()));
  Change();
}

// Zero or a negative number means no limit. Change follows only when the present text really had
// to be shortened.
void TCustomMemo::SetMaxLength(int n) {
  maxLengte_ = n;
  if (KnipOpMaximum()) {
    ZetTekstIntern(MetCrLf(Blad(this)->toPlainText()));
    Change();
  }
}

// Cuts the widget's text to the maximum and returns whether anything was removed. It neither
// stores the text nor calls Change, so the caller must do so after true.
bool TCustomMemo::KnipOpMaximum() {
  if (maxLengte_ <= 0) return false;
  QPlainTextEdit* b = Blad(this);
  const QString tekst = b->toPlainText();
  int lengte = 0, houd = 0;
  for (; houd < tekst.size(); ++houd) {
    // A line break counts as two, because the stored text holds CR LF. With a maximum of 4,
    // "ab\ncd" keeps "ab" and its break; with 3 the break no longer fits as a whole and only "ab"
    // remains.
    lengte += tekst[houd] == QChar('\n') ? 2 : 1;
    if (lengte > maxLengte_) break;
  }
  if (houd >= tekst.size()) return false;
  // setPlainText puts the cursor back at the start, so its position is remembered and restored
  // below, at most at the new end of the text.
  const int cursor = b->textCursor().position();
  zetten_ = true;
  try {
    b->setPlainText(tekst.left(houd));
  } catch (...) {
    zetten_ = false;
    throw;
  }
  zetten_ = false;
  QTextCursor c = b->textCursor();
  c.setPosition(std::min(cursor, houd));
  b->setTextCursor(c);
  return true;
}

bool TCustomMemo::ReadOnly() const { return Blad(this)->isReadOnly(); }
void TCustomMemo::SetReadOnly(bool r) { Blad(this)->setReadOnly(r); }

void TCustomMemo::SetWordWrap(bool w) {
  woordAfbreking_ = w;
  Blad(this)->setLineWrapMode(w ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

// A Qt document has one block even when empty, so the empty text is treated apart to give 0. A
// break at the end does count as the start of another line: "a\r\n" gives 2.
int TCustomMemo::LineCount() const { return Caption().empty() ? 0 : Blad(this)->document()->blockCount(); }

void TCustomMemo::SelectAll() { Blad(this)->selectAll(); }

void TCustomMemo::Change() {
  if (OnChange) OnChange(this);
}

void TCustomMemo::KleurGewijzigd() {
  ZetInvoerKleur(Widget(), Color());
  TWinControl::KleurGewijzigd();
}

void TCustomMemo::FontGewijzigd() {
  TWinControl::FontGewijzigd();
  ZetTekstKleur(Widget(), Font().Color(), QPalette::Text);
}

// ---- List box ---------------------------------------------------------------------------------------

namespace {
QListWidget* Lijst(const TControl* c) { return static_cast<QListWidget*>(c->Widget()); }
}  // namespace

// Owner-drawn lines: the list's OnDrawItem paints each line on its canvas.
struct LijstTekenaar : QStyledItemDelegate {
  TCustomListBox* lijst;
  explicit LijstTekenaar(TCustomListBox* l) : lijst(l) {}
  void paint(QPainter* p, const QStyleOptionViewItem& optie, const QModelIndex& index) const override {
    // Qt draws the line itself when the style is not owner-drawn, no handler is set or the list is
    // being destroyed.
    if (lijst->stijl_ != lbOwnerDrawFixed || !lijst->OnDrawItem || lijst->Destroying()) {
      QStyledItemDelegate::paint(p, optie, index);
      return;
    }
    TOwnerDrawState staat = 0;
    if (optie.state & QStyle::State_Selected) staat |= odSelected;
    if (optie.state & QStyle::State_HasFocus) staat |= odFocused;
    const QRect& r = optie.rect;
    // Pen, brush, font and clipping that the handler changes are undone by the restore, so they do
    // not carry over to the next line.
    p->save();
    lijst->canvas_->KoppelPainter(p, r.right() + 1, r.bottom() + 1);
    // The font is set anew for each line, so a font chosen for one line does not affect the
    // others.
    lijst->canvas_->Font() = lijst->Font();
    Veilig([&] { lijst->OnDrawItem(lijst, index.row(), Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1), staat); });
    lijst->canvas_->KoppelPainter(nullptr, 0, 0);
    p->restore();
  }
};

TCustomListBox::TCustomListBox(TComponent* owner)
    : TWinControl(owner, MaakWidget<QListWidget>()),
      items_([this](TStrings::Wijziging w, int index) { ItemsGewijzigd(w, index); }),
      canvas_(std::make_unique<TCanvas>()) {
  QListWidget* l = Lijst(this);
  l->setItemDelegate(new LijstTekenaar(this));
  l->setFocusPolicy(Qt::StrongFocus);
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  SetTabStop(true);
  // With zetten_ on, the selection is being changed by code and raises no Click.
  QObject::connect(l, &QListWidget::itemSelectionChanged, [this] {
    if (!Destroying() && !zetten_) Veilig([this] { Click(); });
  });
  QObject::connect(l, &QListWidget::itemDoubleClicked, [this](QListWidgetItem*) {
    if (!Destroying()) Veilig([this] { DblClick(); });
  });
  SetColor(clWindow);
  SetBounds(0, 0, 121, 97);
}

TCustomListBox::~TCustomListBox() = default;

void TCustomListBox::SetStyle(TListBoxStyle s) {
  stijl_ = s;
  // The delegate looks at the style while painting, so the new style shows only after a repaint of
  // the viewport, where the lines are drawn.
  Lijst(this)->viewport()->update();
}

// The point counts from the top left of the visible part, so the result depends on scrolling.
// Below the last line it is -1.
int TCustomListBox::ItemAtPos(TPoint p) const {
  QListWidgetItem* item = Lijst(this)->itemAt(p.X, p.Y);
  return item ? Lijst(this)->row(item) : -1;
}

TRect TCustomListBox::ItemRect(int index) const {
  QListWidgetItem* item = Lijst(this)->item(index);
  // An index without a line gives an empty rectangle instead of an error.
  if (!item) return Rect(0, 0, 0, 0);
  QRect r = Lijst(this)->visualItemRect(item);
  return Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

// Keeps the widget's lines equal to the item texts. The notification arrives after the texts have
// changed, so a new or changed text can be read at its index.
void TCustomListBox::ItemsGewijzigd(TStrings::Wijziging w, int index) {
  QListWidget* l = Lijst(this);
  // The choice must be read before the change, as a removed line can no longer tell that it was
  // chosen.
  int oud = ItemIndex();
  zetten_ = true;
  switch (w) {
    case TStrings::Wijziging::Ingevoegd: l->insertItem(index, QStr(items_[index])); break;
    // takeItem hands the line over to the caller, so it has to be deleted here.
    case TStrings::Wijziging::Verwijderd: delete l->takeItem(index); break;
    case TStrings::Wijziging::Gewijzigd: l->item(index)->setText(QStr(items_[index])); break;
    case TStrings::Wijziging::Alles:
      l->clear();
      for (const auto& s : items_.Lines()) l->addItem(QStr(s));
      break;
  }
  zetten_ = false;
  // Removing the chosen item leaves none chosen, as in the original.
  if ((w == TStrings::Wijziging::Verwijderd && oud == index) || w == TStrings::Wijziging::Alles) SetItemIndex(-1);
}

int TCustomListBox::ItemIndex() const {
  QList<QListWidgetItem*> gekozen = Lijst(this)->selectedItems();
  return gekozen.isEmpty() ? -1 : Lijst(this)->row(gekozen.first());
}

// An index outside the list means no choice. Because zetten_ is on, setting the index from code
// raises no Click, unlike setting the state of a check box or radio button.
void TCustomListBox::SetItemIndex(int i) {
  QListWidget* l = Lijst(this);
  zetten_ = true;
  if (i < 0 || i >= Count()) {
    l->clearSelection();
    l->setCurrentRow(-1);
  } else {
    l->setCurrentRow(i);
  }
  zetten_ = false;
}

void TCustomListBox::KleurGewijzigd() {
  ZetInvoerKleur(Widget(), Color());
  TWinControl::KleurGewijzigd();
}

void TCustomListBox::FontGewijzigd() {
  TWinControl::FontGewijzigd();
  ZetTekstKleur(Widget(), Font().Color(), QPalette::Text);
}

// ---- Combo box ----------------------------------------------------------------------------------------

struct ComboMelding {
  static void DropDown(TCustomComboBox* c) { c->DropDown(); }
  static void CloseUp(TCustomComboBox* c) { c->CloseUp(); }
};

namespace {

// A combo box that tells its control when the list opens and closes.
class ComboQt : public QComboBox {
 public:
  void showPopup() override {
    // The control is told before the list opens, so its handler can still fill or change the items
    // that are about to show.
    if (auto* c = ControlVan<TCustomComboBox>(this)) Veilig([c] { ComboMelding::DropDown(c); });
    QComboBox::showPopup();
  }
  void hidePopup() override {
    // Qt may also ask to hide a list that is not open. Visibility is therefore read before the
    // base call, and only a real closing is reported.
    bool open = view() && view()->isVisible();
    QComboBox::hidePopup();
    if (!open) return;
    if (auto* c = ControlVan<TCustomComboBox>(this)) Veilig([c] { ComboMelding::CloseUp(c); });
  }

 protected:
  // Left, the text part shows the start of its text, as a text set by code does.
  void focusOutEvent(QFocusEvent* e) override {
    QComboBox::focusOutEvent(e);
    // Focus that goes to the opened list does not count as leaving, so the cursor stays where the
    // user had it.
    if (lineEdit() && e->reason() != Qt::PopupFocusReason && !hasFocus()) lineEdit()->setCursorPosition(0);
  }
};

QComboBox* Combo(const TControl* c) { return static_cast<QComboBox*>(c->Widget()); }
QLineEdit* ComboTekst(const TControl* c) { return Combo(c)->lineEdit(); }

}  // namespace

TCustomComboBox::TCustomComboBox(TComponent* owner)
    : TWinControl(owner, MaakWidget<ComboQt>()),
      items_([this](TStrings::Wijziging w, int index) { ItemsGewijzigd(w, index); }) {
  QComboBox* c = Combo(this);
  // This must come first: making the box editable creates the text part, and the connections below
  // and nearly all other methods need it.
  c->setEditable(true);
  // Otherwise Enter would add the typed text to Qt's list, which would then no longer match the
  // item texts.
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setFocusPolicy(Qt::StrongFocus);
  c->setMaxVisibleItems(dropDownCount_);
  SetTabStop(true);
  // The text part's text, however it changed; only the user's edits are a Change.
  QObject::connect(ComboTekst(this), &QLineEdit::textChanged, [this](const QString& t) {
    if (Destroying()) return;
    // A long text not being edited shows its start, not its end.
    if (!Widget()->hasFocus()) ComboTekst(this)->setCursorPosition(0);
    // zetten_ is not checked here, so the stored text also follows changes made by code.
    ZetTekstIntern(StdStr(t));
  });
  QObject::connect(ComboTekst(this), &QLineEdit::textEdited, [this](const QString& t) {
    if (Destroying() || zetten_) return;
    // The text is stored here as well, so that OnChange reads the new text whichever of the two
    // signals comes first.
    ZetTekstIntern(StdStr(t));
    Veilig([this] { Change(); });
  });
  QObject::connect(c, &QComboBox::activated, [this](int) {
    if (Destroying() || zetten_) return;
    // A choice from the list stores its text before the handlers run. Setting the index from code
    // does not emit this signal, so it raises neither Click nor Select.
    ZetTekstIntern(StdStr(ComboTekst(this)->text()));
    Veilig([this] {
      Click();
      // A Click handler may start the destruction of the control; Select is then left out.
      if (!Destroying()) Select();
    });
  });
  SetColor(clWindow);
  SetBounds(0, 0, 145, 21);
}

void TCustomComboBox::ItemsGewijzigd(TStrings::Wijziging w, int index) {
  QComboBox* c = Combo(this);
  int oud = c->currentIndex();
  QString tekst = ComboTekst(this)->text();
  // The index the choice should have afterwards, so that it stays on the same item. With item 2
  // chosen, an insertion at 1 makes it 3 and a removal of 0 makes it 1. With nothing chosen it
  // stays -1, although Qt chooses the first item put into an empty box; that is set back below.
  int nieuw = oud;
  zetten_ = true;
  try {
    switch (w) {
      case TStrings::Wijziging::Ingevoegd:
        c->insertItem(index, QStr(items_[index]));
        if (oud >= index) ++nieuw;
        break;
      case TStrings::Wijziging::Verwijderd:
        c->removeItem(index);
        // Only the choice goes when its item is removed. The text part keeps its text.
        if (oud == index) nieuw = -1;
        else if (oud > index) --nieuw;
        break;
      case TStrings::Wijziging::Gewijzigd: c->setItemText(index, QStr(items_[index])); break;
      case TStrings::Wijziging::Alles:
        c->clear();
        for (const auto& s : items_.Lines()) c->addItem(QStr(s));
        nieuw = -1;
        break;
    }
    // Items change neither the choice nor the text part, as in the original.
    if (c->currentIndex() != nieuw) c->setCurrentIndex(nieuw);
    // Moving the choice makes Qt write the item's text into the text part, so the earlier text,
    // perhaps typed by the user, is put back.
    if (ComboTekst(this)->text() != tekst) ComboTekst(this)->setText(tekst);
  } catch (...) {
    zetten_ = false;
    throw;
  }
  zetten_ = false;
}

// Changes the text only: the chosen index stays and no Change follows. The stored text is read
// back from the text part, as that may have shortened it.
void TCustomComboBox::SetCaption(const std::string& tekst) {
  zetten_ = true;
  ComboTekst(this)->setText(QStr(tekst));
  zetten_ = false;
  ZetTekstIntern(StdStr(ComboTekst(this)->text()));
}

int TCustomComboBox::ItemIndex() const { return Combo(this)->currentIndex(); }

// An index outside the list counts as -1. In contrast to removing the chosen item, setting -1 also
// empties the text part.
void TCustomComboBox::SetItemIndex(int i) {
  if (i < -1 || i >= items_.Count()) i = -1;
  zetten_ = true;
  Combo(this)->setCurrentIndex(i);
  if (i < 0) ComboTekst(this)->clear();
  zetten_ = false;
  ZetTekstIntern(StdStr(ComboTekst(this)->text()));
}

bool TCustomComboBox::DroppedDown() const { return Combo(this)->view()->isVisible(); }

void TCustomComboBox::SetDroppedDown(bool d) {
  // showPopup reports DropDown on each call, so asking for the present state must stop here or the
  // handler would run again for a list already open.
  if (d == DroppedDown()) return;
  if (d) Combo(this)->showPopup();
  else Combo(this)->hidePopup();
}

void TCustomComboBox::SetDropDownCount(int n) {
  dropDownCount_ = n;
  // The number is kept as given, while the widget gets at least 1.
  Combo(this)->setMaxVisibleItems(std::max(n, 1));
}

void TCustomComboBox::SetAutoComplete(bool a) {
  autoComplete_ = a;
  if (!a) {
    ComboTekst(this)->setCompleter(nullptr);
  } else if (!ComboTekst(this)->completer()) {
    // The completer works on the combo box's own model, so it follows changes to the items. The
    // text part is its parent and deletes it.
    auto* completer = new QCompleter(Combo(this)->model(), ComboTekst(this));
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    ComboTekst(this)->setCompleter(completer);
  }
}

int TCustomComboBox::ItemHeight() const {
  QComboBox* c = Combo(this);
  int h = c->count() > 0 ? c->view()->sizeHintForRow(0) : -1;
  // Without items, or if the view gives no usable height, the font decides: a height of 13 gives
  // 15.
  return h > 0 ? h : c->fontMetrics().height() + 2;
}

int TCustomComboBox::SelStart() const {
  QLineEdit* r = ComboTekst(this);
  // Without a selection the cursor position is the start, as Qt then gives -1 for selectionStart.
  return r->hasSelectedText() ? r->selectionStart() : r->cursorPosition();
}

// Moving the cursor drops the selection, so the start must be set before the length: start 2 and
// then length 3 selects positions 2 to 4.
void TCustomComboBox::SetSelStart(int p) { ComboTekst(this)->setCursorPosition(p); }

int TCustomComboBox::SelLength() const { return static_cast<int>(ComboTekst(this)->selectedText().size()); }

void TCustomComboBox::SetSelLength(int n) {
  QLineEdit* r = ComboTekst(this);
  int start = r->hasSelectedText() ? r->selectionStart() : r->cursorPosition();
  // Zero or less removes the selection and leaves the cursor at its start.
  if (n <= 0) r->setCursorPosition(start);
  else r->setSelection(start, n);
}

std::string TCustomComboBox::SelText() const { return StdStr(ComboTekst(this)->selectedText()); }

void TCustomComboBox::SetSelText(const std::string& tekst) {
  QLineEdit* r = ComboTekst(this);
  bool alleenLezen = r->isReadOnly();
  // Read-only is meant for the user, so it is lifted during the insertion and then put back as it
  // was. The new text replaces the selection, or goes in at the cursor if there is none.
  r->setReadOnly(false);
  r->insert(QStr(tekst));
  r->setReadOnly(alleenLezen);
  ZetTekstIntern(StdStr(ComboTekst(this)->text()));
}

void TCustomComboBox::SelectAll() { ComboTekst(this)->selectAll(); }

bool TCustomComboBox::TekstAlleenLezen() const { return ComboTekst(this)->isReadOnly(); }
void TCustomComboBox::SetTekstAlleenLezen(bool aan) { ComboTekst(this)->setReadOnly(aan); }

void TCustomComboBox::ZetKeuzeKleuren(TColor achter, TColor tekst) {
  QAbstractItemView* lijst = Combo(this)->view();
  QPalette p = lijst->palette();
  // Both groups get the colors, so the chosen line looks the same whether or not its window is
  // active.
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(g, QPalette::Highlight, NaarQColor(achter));
    p.setColor(g, QPalette::HighlightedText, NaarQColor(tekst));
  }
  lijst->setPalette(p);
}

void TCustomComboBox::Change() {
  if (OnChange) OnChange(this);
}

// OnSelect takes the place of OnChange here: with it set, a choice from the list does not call
// OnChange, though typing still does.
void TCustomComboBox::Select() {
  if (OnSelect) OnSelect(this);
  else Change();
}

void TCustomComboBox::DropDown() {
  if (OnDropDown) OnDropDown(this);
}

void TCustomComboBox::CloseUp() {
  if (OnCloseUp) OnCloseUp(this);
}

void TCustomComboBox::KleurGewijzigd() {
  ZetInvoerKleur(Widget(), Color());
  // The text part is a widget with its own palette, so it is colored separately from the box
  // around it.
  ZetInvoerKleur(ComboTekst(this), Color());
  TWinControl::KleurGewijzigd();
}

void TCustomComboBox::FontGewijzigd() {
  TWinControl::FontGewijzigd();
  ZetTekstKleur(Widget(), Font().Color(), QPalette::Text);
  ZetTekstKleur(ComboTekst(this), Font().Color(), QPalette::Text);
}

}  // namespace platform
