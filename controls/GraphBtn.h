// Owner-drawn buttons: a graphic control that shows one of five pictures of a
// strip by its state (up, disabled, pressed, down, hot) and can work in a group
// of exclusive toggle buttons, and the special button that draws its strip
// itself: a rounded rectangle with a centred caption in five colour pairs.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Controls.h"
#include "platform/Graphics.h"

class TCustomGraphBtn : public platform::TGraphicControl {
 public:
  enum : uint8_t { stOp = 0, stUit = 1, stIngedrukt = 2, stNeer = 3, stHeet = 4 };

  explicit TCustomGraphBtn(platform::TComponent* owner);
  ~TCustomGraphBtn() override;

  int32_t GroupIndex() const { return groep_; }
  void SetGroupIndex(int32_t g);
  bool AllowAllUp() const { return allesOp_; }
  void SetAllowAllUp(bool a);
  bool Down() const { return neer_; }
  // False without a group; a down button stays down without AllowAllUp; a
  // disabled button is enabled; going down raises the others of the group.
  void SetDown(bool neer);
  bool Highlight() const { return licht_; }
  void SetHighlight(bool h);
  uint8_t Staat() const { return staat_; }

  // Copies the strip of five pictures; the button takes one picture's size.
  // Without an explicit orientation a strip wider than high is horizontal.
  void ZetBitmap(const platform::TBitmap& strip);
  // 0 vertical (pictures stacked), 1 horizontal.
  void ZetOrientatie(uint8_t orientatie);
  uint8_t Orientatie() const { return orientatie_; }
  const platform::TBitmap& Strip() const { return *strip_; }

  void WndProc(platform::TMessage& bericht) override;

 protected:
  void MouseDown(platform::TMouseButton knop, platform::TShiftState shift, int x, int y) override;
  void MouseUp(platform::TMouseButton knop, platform::TShiftState shift, int x, int y) override;
  void MouseMove(platform::TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  bool KlikBijLoslaten() const override { return false; }
  void Paint() override;
  // Tells the other buttons of the parent that this one went down (0xB018).
  void MeldGroep();

 private:
  std::unique_ptr<platform::TBitmap> strip_;
  int32_t groep_ = 0;
  bool allesOp_ = false, neer_ = false, licht_ = true;
  uint8_t staat_ = stOp;
  uint8_t orientatie_ = 0;
  bool orientatieGezet_ = false;
  bool indrukken_ = false;
};

class TCustomSpecBtn : public TCustomGraphBtn {
 public:
  explicit TCustomSpecBtn(platform::TComponent* owner);

  // Draws the strip for the button's size, look and caption and returns it.
  virtual platform::TBitmap& MaakBitmap(platform::TBitmap& strip);

  void SetCaption(const std::string& tekst) override;
  platform::TColor Buttoncolor() const { return knopKleur_; }
  void SetButtoncolor(platform::TColor k);
  platform::TColor ButtonDownColor() const { return neerKleur_; }
  void SetButtonDownColor(platform::TColor k);
  platform::TColor TextColor() const { return tekstKleur_; }
  void SetTextColor(platform::TColor k);
  platform::TColor GrayTextColor() const { return grijsKleur_; }
  void SetGrayTextColor(platform::TColor k);
  platform::TColor MoveOverTextColor() const { return overKleur_; }
  void SetMoveOverTextColor(platform::TColor k);
  int BorderSize() const { return rand_; }
  void SetBorderSize(int n);
  int RoundNess() const { return rond_; }
  void SetRoundNess(int n);
  int Tightness() const { return strak_; }
  void SetTightness(int n);
  // Read by the framework's colour routine.
  bool CanChangeColors = true;

  void Loaded() override;

 protected:
  void FontGewijzigd() override;
  void KleurGewijzigd() override;
  // A size the strip was not drawn for rebuilds it first.
  void Paint() override;

 private:
  void Herbouw();
  template <class T>
  void Zet(T& veld, T waarde) {
    if (veld == waarde) return;
    veld = waarde;
    Herbouw();
  }
  platform::TColor knopKleur_ = platform::clBtnFace, neerKleur_ = platform::clWindow,
                   tekstKleur_ = platform::clBtnText, grijsKleur_ = platform::clGrayText,
                   overKleur_ = platform::clHighlightText;
  int rand_ = 1, rond_ = 0, strak_ = 1;
  bool bouwen_ = false;
  double schaal_ = 1.0;  // device pixels a unit of the screen the strip is built for
};

class TSpecBtn : public TCustomSpecBtn {
 public:
  explicit TSpecBtn(platform::TComponent* owner) : TCustomSpecBtn(owner) {}
};
