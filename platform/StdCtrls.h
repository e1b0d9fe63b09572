// The standard controls of the original class library that the system builds
// on: push button, single-line edit, label and panel.
#pragma once
#include <string>

#include "platform/Controls.h"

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
  void AdjustBounds();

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

}  // namespace platform
