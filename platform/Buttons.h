// The picture button (a push button with a glyph and standard kinds) and the
// speed button (a graphic button that can stay down, alone or in a group of
// exclusive buttons, and can take its caption and state from an action).
#pragma once
#include <memory>
#include <string>

#include "platform/ActnList.h"
#include "platform/Graphics.h"
#include "platform/StdCtrls.h"

namespace platform {

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// A push button with a glyph beside its caption. The glyph's bottom-left
// pixel gives its transparent colour. A standard kind sets the caption, the
// modal result and Default or Cancel; a Close button closes its form.
class TBitBtn : public TButton {
 public:
  explicit TBitBtn(TComponent* owner);
  ~TBitBtn() override;
  TBitBtnKind Kind() const { return soort_; }
  void SetKind(TBitBtnKind k);
  const TBitmap& Glyph() const { return *glyph_; }
  // `hoog`, when given, is the glyph at a higher scale for screens above ratio 1.
  void SetGlyph(const TBitmap& b, const TBitmap* hoog = nullptr);
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout l);
  void Click() override;

 private:
  void ToonGlyph();
  TBitBtnKind soort_ = bkCustom;
  std::unique_ptr<TBitmap> glyph_;
  std::unique_ptr<TBitmap> glyphHoog_ = std::make_unique<TBitmap>();
  TButtonLayout layout_ = blGlyphLeft;
};

// A button drawn on its parent's surface. With a group index it stays down
// when clicked, and a button of the same group going down raises the others
// (unless AllowAllUp lets the down one come up again).
class TSpeedButton : public TGraphicControl {
 public:
  explicit TSpeedButton(TComponent* owner);
  ~TSpeedButton() override;
  void SetCaption(const std::string& tekst) override;
  const TBitmap& Glyph() const { return *glyph_; }
  void SetGlyph(const TBitmap& b);
  int GroupIndex() const { return groep_; }
  void SetGroupIndex(int g);
  bool Down() const { return neer_; }
  void SetDown(bool d);
  bool AllowAllUp() const { return allesOp_; }
  void SetAllowAllUp(bool a);
  bool Flat() const { return vlak_; }
  void SetFlat(bool f);
  void SetEnabled(bool e) override;

  // The action the button shows and runs; its caption, hint, enabled and
  // visible state follow the action. Not owned.
  TCustomAction* Action() const { return actie_; }
  void SetAction(TCustomAction* actie);
  void Click() override;
  void WndProc(TMessage& bericht) override;
  void Notification(TComponent* component, TOperation operatie) override;

 protected:
  // Whether the action link passes the action's caption to the button.
  virtual bool ActieCaptionGekoppeld() const { return true; }
  void MouseDown(TMouseButton knop, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton knop, TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  bool KlikBijLoslaten() const override { return false; }
  void Paint() override;

 private:
  void ActieNaarKnop();
  void MeldGroep();
  std::unique_ptr<TBitmap> glyph_;
  int groep_ = 0;
  bool neer_ = false, allesOp_ = false, vlak_ = false;
  bool ingedrukt_ = false;
  TCustomAction* actie_ = nullptr;
};

}  // namespace platform
