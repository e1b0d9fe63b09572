/*
 * Lays two arrow buttons over the right end of a line edit and steps the number in its text. The
 * text is the only store of the value: Value parses it on each call, and SetValue writes the
 * limited number back through SetCaption. Buttons and arrow keys meet in UpClick and DownClick.
 */
#include "platform/Spin.h"

#include <QLineEdit>
#include <QToolButton>

#include "platform/Application.h"
#include "platform/core/NumConv.h"
#include "platform/QtIntern.h"

namespace platform {

namespace {
constexpr int KnopBreedte = 15;
}

TSpinEdit::TSpinEdit(TComponent* owner) : TCustomEdit(owner) {
  QWidget* w = Widget();
  op_ = new QToolButton(w);
  neer_ = new QToolButton(w);
  op_->setArrowType(Qt::UpArrow);
  neer_->setArrowType(Qt::DownArrow);
  for (QToolButton* k : {op_, neer_}) {
    // Without this a click on a button would take the focus from the edit.
    k->setFocusPolicy(Qt::NoFocus);
    k->setAutoRepeat(true);
  }
  QObject::connect(op_, &QToolButton::clicked, [this] {
    if (!Destroying()) Veilig([this] { UpClick(); });
  });
  QObject::connect(neer_, &QToolButton::clicked, [this] {
    if (!Destroying()) Veilig([this] { DownClick(); });
  });
  // Keeps the text from running under the buttons.
  static_cast<QLineEdit*>(w)->setTextMargins(0, 0, KnopBreedte, 0);
  SetBounds(0, 0, 121, 22);
  SetCaption("0");
}

int32_t TSpinEdit::Value() const {
  int32_t v = 0;
  int fout = 0;
  return ParseInt32(Caption(), v, fout) ? v : min_;
}

int32_t TSpinEdit::CheckValue(int32_t v) const {
  if (max_ != min_) {
    if (v < min_) return min_;
    if (v > max_) return max_;
  }
  return v;
}

void TSpinEdit::SetValue(int32_t v) { SetCaption(IntToStr(CheckValue(v))); }

// A new limit leaves the text alone; it counts from the next SetValue on.
void TSpinEdit::SetMinValue(int32_t v) { min_ = v; }
void TSpinEdit::SetMaxValue(int32_t v) { max_ = v; }

void TSpinEdit::UpClick() {
  if (ReadOnly()) MessageBeep(0);
  else SetValue(Value() + Increment);
}

void TSpinEdit::DownClick() {
  if (ReadOnly()) MessageBeep(0);
  else SetValue(Value() - Increment);
}

void TSpinEdit::KeyPress(char& key) {
  // Control characters other than Enter pass, so Backspace and Ctrl+C (3) keep working.
  bool geldig = (key >= '0' && key <= '9') || key == '+' || key == '-' || key == ',' ||
                (static_cast<unsigned char>(key) < 32 && key != '\r');
  // With EditorEnabled off, Backspace is refused along with the printable characters; the arrows
  // still step.
  if (geldig && !EditorEnabled && (static_cast<unsigned char>(key) >= 32 || key == '\b')) geldig = false;
  if (!geldig) {
    key = 0;
    MessageBeep(0);
  }
  if (key != 0) TCustomEdit::KeyPress(key);
}

void TSpinEdit::KeyDown(uint16_t& key, TShiftState shift) {
  if (key == VK_UP) UpClick();
  else if (key == VK_DOWN) DownClick();
  TCustomEdit::KeyDown(key, shift);
}

void TSpinEdit::Resize() {
  // At 121 by 22, h is 11: both buttons stand at x 105 and are 10 high, at y 1 and y 11.
  int h = Height() / 2;
  op_->setGeometry(Width() - KnopBreedte - 1, 1, KnopBreedte, h - 1);
  neer_->setGeometry(Width() - KnopBreedte - 1, h, KnopBreedte, Height() - h - 1);
  TCustomEdit::Resize();
}

}  // namespace platform
