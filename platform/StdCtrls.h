// The standard controls of the original class library that the system builds
// on: push button, single-line edit, label, panel, check box, radio button,
// group box, memo, list box and combo box.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Controls.h"
#include "platform/core/StringList.h"

namespace platform {

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// Draws a 3-D frame of `breedte` lines inside r (top and left in `boven`,
// bottom and right in `onder`) and shrinks r by it.
void Frame3D(TCanvas& canvas, TRect& r, TColor boven, TColor onder, int breedte);

class TButtonControl : public TWinControl {
 protected:
  TButtonControl(TComponent* owner, KorWidgetBasis* widget);
  bool KlikBijLoslaten() const override { return false; }
  void Teken() override { TControl::Teken(); }
};

// A push button. Enter presses the default button (or the focused button),
// Esc the cancel button; a modal result is handed to the form on a click.
class TButton : public TButtonControl {
 public:
  explicit TButton(TComponent* owner);
  void SetCaption(const std::string& tekst) override;
  bool Default() const { return standaard_; }
  void SetDefault(bool d);
  bool Cancel = false;
  int ModalResult = 0;
  void Click() override;
  void WndProc(TMessage& bericht) override;

 protected:
  void FontGewijzigd() override;

 private:
  bool standaard_ = false;
  bool actief_ = false;
};

class TCustomEdit : public TWinControl {
 public:
  explicit TCustomEdit(TComponent* owner);
  void SetCaption(const std::string& tekst) override;
  int MaxLength() const { return maxLengte_; }
  void SetMaxLength(int n);
  bool ReadOnly() const;
  void SetReadOnly(bool r);
  int SelStart() const;
  void SetSelStart(int p);
  int SelLength() const;
  void SetSelLength(int n);
  std::string SelText() const;
  void SelectAll();
  bool AutoSelect = true;
  TNotifyEvent OnChange;

 protected:
  // Subclasses pass the line-edit widget they stand on.
  TCustomEdit(TComponent* owner, KorWidgetBasis* widget);
  virtual void Change();
  void DoEnter() override;
  LRESULT DialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
  void KleurGewijzigd() override;
  void FontGewijzigd() override;
  void Teken() override { TControl::Teken(); }
  bool KlikBijLoslaten() const override { return true; }

 private:
  int maxLengte_ = 0;
  bool zetten_ = false;
};

class TEdit : public TCustomEdit {
 public:
  explicit TEdit(TComponent* owner) : TCustomEdit(owner) {}
};

// A text on the parent's surface; it sizes itself to its text with AutoSize.
class TCustomLabel : public TGraphicControl {
 public:
  explicit TCustomLabel(TComponent* owner);
  void SetCaption(const std::string& tekst) override;
  TAlignment Alignment() const { return uitlijning_; }
  void SetAlignment(TAlignment a);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout l);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool a);
  bool WordWrap() const { return woordAfbreking_; }
  void SetWordWrap(bool w);
  bool Transparent() const { return transparant_; }
  void SetTransparent(bool t);
  bool ShowAccelChar = true;
  TWinControl* FocusControl = nullptr;
  // Sizes the label to its text (when AutoSize is on).
  virtual void AdjustBounds();

 protected:
  void Paint() override;
  void FontGewijzigd() override;

 private:
  TAlignment uitlijning_ = taLeftJustify;
  TTextLayout layout_ = tlTop;
  bool autoSize_ = true;
  bool woordAfbreking_ = false;
  bool transparant_ = false;
};

class TLabel : public TCustomLabel {
 public:
  explicit TLabel(TComponent* owner) : TCustomLabel(owner) {}
};

class TCustomPanel : public TCustomControl {
 public:
  explicit TCustomPanel(TComponent* owner);
  void SetCaption(const std::string& tekst) override;
  TBevelCut BevelOuter() const { return bevelBuiten_; }
  void SetBevelOuter(TBevelCut b);
  TBevelCut BevelInner() const { return bevelBinnen_; }
  void SetBevelInner(TBevelCut b);
  int BevelWidth() const { return bevelBreedte_; }
  void SetBevelWidth(int b);
  int BorderWidth() const { return randBreedte_; }
  void SetBorderWidth(int b);
  TAlignment Alignment() const { return uitlijning_; }
  void SetAlignment(TAlignment a);
  TTextLayout VerticalAlignment() const { return verticaal_; }
  void SetVerticalAlignment(TTextLayout l);

 protected:
  void Paint() override;

 private:
  TBevelCut bevelBuiten_ = bvRaised, bevelBinnen_ = bvNone;
  int bevelBreedte_ = 1, randBreedte_ = 0;
  TAlignment uitlijning_ = taCenter;
  TTextLayout verticaal_ = tlCenter;
};

class TPanel : public TCustomPanel {
 public:
  explicit TPanel(TComponent* owner) : TCustomPanel(owner) {}
};

// ---- Item texts ----------------------------------------------------------------------

// The item texts of a list box, combo box or radio group, kept in step with the
// control that holds them: every change is handed to it.
class TStrings {
 public:
  enum class Wijziging { Ingevoegd, Verwijderd, Gewijzigd, Alles };
  // Told after each change (the index of the line; -1 with Alles).
  using THaak = std::function<void(Wijziging, int index)>;
  explicit TStrings(THaak haak = nullptr) : haak_(std::move(haak)) {}
  TStrings(const TStrings&) = delete;
  TStrings& operator=(const TStrings&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  // EListError outside 0 .. Count - 1.
  const std::string& operator[](int index) const;
  const std::string& Strings(int index) const { return (*this)[index]; }
  void Put(int index, const std::string& s);
  int Add(const std::string& s);
  void Insert(int index, const std::string& s);
  void Delete(int index);
  void Clear();
  // The first line equal to s without regard to case; -1 when none.
  int IndexOf(std::string_view s) const;
  void Assign(const std::vector<std::string>& regels);
  void Assign(const TStringList& lijst) { Assign(lijst.Lines()); }
  void Assign(const TStrings& andere) { Assign(andere.items_); }
  // The lines with CR LF after each; setting splits at CR LF, LF or CR.
  std::string Text() const;
  void SetText(std::string_view tekst);
  const std::vector<std::string>& Lines() const { return items_; }

 private:
  void Meld(Wijziging w, int index) {
    if (haak_) haak_(w, index);
  }
  THaak haak_;
  std::vector<std::string> items_;
};

// ---- Check box, radio button and group box ----------------------------------------------

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// A box with a check mark and a caption beside it. A click of the user runs
// Toggle; every change of the state runs Click (OnClick), unless clicks are
// switched off.
class TCustomCheckBox : public TButtonControl {
 public:
  explicit TCustomCheckBox(TComponent* owner);
  void SetCaption(const std::string& tekst) override;
  TCheckBoxState State() const { return staat_; }
  void SetState(TCheckBoxState s);
  bool Checked() const { return staat_ == cbChecked; }
  void SetChecked(bool c) { SetState(c ? cbChecked : cbUnchecked); }
  bool AllowGrayed = false;

 protected:
  // The user's click: unchecked goes to grayed (when allowed) or checked,
  // checked to unchecked, grayed to checked.
  virtual void Toggle();
  LRESULT DialogCode() const override { return 0; }
  void KleurGewijzigd() override;
  void FontGewijzigd() override;
  bool klikkenUit_ = false;

 private:
  friend struct KnopKlik;
  TCheckBoxState staat_ = cbUnchecked;
  bool zetten_ = false;
};

class TCheckBox : public TCustomCheckBox {
 public:
  explicit TCheckBox(TComponent* owner) : TCustomCheckBox(owner) {}
};

// A radio button. Checking one unchecks the radio buttons beside it (same
// parent); a change of its state runs Click unless clicks are switched off.
class TRadioButton : public TButtonControl {
 public:
  explicit TRadioButton(TComponent* owner);
  void SetCaption(const std::string& tekst) override;
  bool Checked() const { return aan_; }
  virtual void SetChecked(bool c);
  // The width its caption may take: the button's width less the round mark
  // and the space after it.
  int CaptionRuimte() const;
  // The height of the round mark; a button lower than this cuts it.
  int MarkHoogte() const;

 protected:
  // The user clicked the button: it is checked.
  virtual void Geklikt();
  void KleurGewijzigd() override;
  void FontGewijzigd() override;
  bool klikkenUit_ = false;

 private:
  friend struct KnopKlik;
  bool aan_ = false;
  bool zetten_ = false;
};

// A frame with a caption that holds other controls.
class TCustomGroupBox : public TCustomControl {
 public:
  explicit TCustomGroupBox(TComponent* owner);
  void SetCaption(const std::string& tekst) override;

 protected:
  void Paint() override;
};

class TGroupBox : public TCustomGroupBox {
 public:
  explicit TGroupBox(TComponent* owner) : TCustomGroupBox(owner) {}
};

// ---- Memo --------------------------------------------------------------------------------

// A multi-line edit. Its text has CR LF between the lines; Enter makes a new
// line, Tab moves the focus. Every change of the text runs Change (OnChange).
class TCustomMemo : public TWinControl {
 public:
  explicit TCustomMemo(TComponent* owner);
  void SetCaption(const std::string& tekst) override;
  bool ReadOnly() const;
  void SetReadOnly(bool r);
  bool WordWrap() const { return woordAfbreking_; }
  void SetWordWrap(bool w);
  int LineCount() const;
  void SelectAll();
  // At most this many characters, a line break counting as two (0: no limit);
  // typing, pasting and setting the text are all cut to it.
  int MaxLength() const { return maxLengte_; }
  void SetMaxLength(int n);
  TNotifyEvent OnChange;

 protected:
  virtual void Change();
  LRESULT DialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTALLKEYS; }
  void KleurGewijzigd() override;
  void FontGewijzigd() override;
  void Teken() override { TControl::Teken(); }

 private:
  // Cuts the widget's text to MaxLength; true when it cut.
  bool KnipOpMaximum();
  bool woordAfbreking_ = true;
  bool zetten_ = false;
  int maxLengte_ = 0;
};

class TMemo : public TCustomMemo {
 public:
  explicit TMemo(TComponent* owner) : TCustomMemo(owner) {}
};

// ---- List box -------------------------------------------------------------------------------

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed };
// The state of a line being drawn.
using TOwnerDrawState = uint8_t;
constexpr TOwnerDrawState odSelected = 1, odFocused = 2;
using TDrawItemEvent =
    std::function<void(TObject* control, int index, const TRect& rect, TOwnerDrawState staat)>;

// A list of texts with one chosen item. A change of the choice by the user runs
// Click; a double click on an item runs DblClick. With lbOwnerDrawFixed every
// line is drawn by OnDrawItem on the list's Canvas (the rectangle in it).
class TCustomListBox : public TWinControl {
 public:
  explicit TCustomListBox(TComponent* owner);
  ~TCustomListBox() override;
  TListBoxStyle Style() const { return stijl_; }
  void SetStyle(TListBoxStyle s);
  TDrawItemEvent OnDrawItem;
  // The surface of the line being drawn (outside OnDrawItem it only measures).
  TCanvas& Canvas() { return *canvas_; }
  // The line at a point of the client area; -1 when none.
  int ItemAtPos(TPoint p) const;
  // The rectangle of a line in the client area.
  TRect ItemRect(int index) const;
  TStrings& Items() { return items_; }
  const TStrings& Items() const { return items_; }
  // -1 when no item is chosen.
  int ItemIndex() const;
  void SetItemIndex(int i);
  int Count() const { return items_.Count(); }

 protected:
  LRESULT DialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
  void KleurGewijzigd() override;
  void FontGewijzigd() override;
  void Teken() override { TControl::Teken(); }

 private:
  void ItemsGewijzigd(TStrings::Wijziging w, int index);
  TStrings items_;
  bool zetten_ = false;
  TListBoxStyle stijl_ = lbStandard;
  std::unique_ptr<TCanvas> canvas_;
  friend struct LijstTekenaar;
};

class TListBox : public TCustomListBox {
 public:
  explicit TListBox(TComponent* owner) : TCustomListBox(owner) {}
};

// ---- Combo box -------------------------------------------------------------------------------

// An editable drop-down combo box: a text part and a list of items. Typing
// in the text part runs Change; choosing an item (list or keys) puts its text
// in the text part, runs Click and then Select (OnSelect, or Change when there
// is none). Opening and closing the list run DropDown and CloseUp. Setting the
// item index or the text from code runs none of them.
class TCustomComboBox : public TWinControl {
 public:
  explicit TCustomComboBox(TComponent* owner);
  void SetCaption(const std::string& tekst) override;
  TStrings& Items() { return items_; }
  const TStrings& Items() const { return items_; }
  int ItemIndex() const;
  void SetItemIndex(int i);
  bool DroppedDown() const;
  void SetDroppedDown(bool d);
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int n);
  bool AutoComplete() const { return autoComplete_; }
  void SetAutoComplete(bool a);
  bool AutoDropDown = false;
  // The height of one item in the list.
  int ItemHeight() const;
  int SelStart() const;
  void SetSelStart(int p);
  int SelLength() const;
  void SetSelLength(int n);
  std::string SelText() const;
  // Replaces the selection (at the caret when none) by the text.
  void SetSelText(const std::string& tekst);
  void SelectAll();
  // The user cannot edit the text part (typing, pasting, cutting, undo);
  // code still sets it and the user can still select and copy.
  bool TekstAlleenLezen() const;
  void SetTekstAlleenLezen(bool aan);
  // The colours of the chosen line in the list (else the platform's own).
  void ZetKeuzeKleuren(TColor achter, TColor tekst);

  TNotifyEvent OnChange, OnSelect, OnDropDown, OnCloseUp;

 protected:
  virtual void Change();
  virtual void Select();
  virtual void DropDown();
  virtual void CloseUp();
  LRESULT DialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
  void KleurGewijzigd() override;
  void FontGewijzigd() override;
  void Teken() override { TControl::Teken(); }
  bool KlikBijLoslaten() const override { return false; }

 private:
  friend struct ComboMelding;
  void ItemsGewijzigd(TStrings::Wijziging w, int index);
  TStrings items_;
  int dropDownCount_ = 8;
  bool autoComplete_ = true;
  bool zetten_ = false;
};

class TComboBox : public TCustomComboBox {
 public:
  explicit TComboBox(TComponent* owner) : TCustomComboBox(owner) {}
};

}  // namespace platform
