// The labels of every screen: the platform's label with named styles that take
// font, size, colour and weight from the colour scheme, a right edge that
// right-aligned labels keep when restyled, and an optional hyperlink.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "framework/GebondenControls.h"
#include "platform/Graphics.h"
#include "platform/StdCtrls.h"

enum TLabelOpmaak : uint8_t {
  loGeen, loNormaal, loGetal, loGetalVet, loGetalSize, loGetalSizeVet, loInfo, loGroteKop, loKleineKop,
  loSubKop, loHtml, loTotaal, loAttentie, loAlarm, loKlein, loLijn, loKolomKop, loCustom
};

class TKorCustomLabel : public platform::TCustomLabel {
 public:
  explicit TKorCustomLabel(platform::TComponent* owner);

  void SetBounds(int left, int top, int width, int height) override;
  // The right edge, Left + Width; writing it moves the label, its width stays.
  int Eind() const { return eind_; }
  void SetEind(int eind);

  bool CanChangeColors() const { return kanKleuren_; }
  // Off makes every style but loCustom loGeen.
  virtual void SetCanChangeColors(bool aan);
  bool HotTrack = false;
  platform::TColor MouseOverColor = platform::clBlue;
  platform::TFontStyles MouseOverStyle = platform::fsUnderline;
  // A link target: a click hands it to HyperlinkEvent.
  std::string Hyperlink;
  // Set by the main window's colour routine on every label of a form.
  std::function<void(const std::string& link)> HyperlinkEvent;

  TLabelOpmaak LabelOpmaak() const { return opmaak_; }
  void SetLabelOpmaak(TLabelOpmaak opmaak);
  // Raised after every restyling.
  platform::TNotifyEvent OnChangeLabelOpmaak;
  int StijlFontGrootte() const { return stijlGrootte_; }

  void Click() override;

  // Applies a style: font, size, colour, weight and transparency; the label
  // keeps its anchor (right edge, centre or left edge by its alignment).
  // Nothing when CanChangeColors is off.
  virtual void PasOpmaakToe(TLabelOpmaak opmaak, int grootte, const std::string& fontNaam);

 protected:
  void MouseEnter() override;
  void MouseLeave() override;
  // The style as stored, without restyling (for the descendants' defaults).
  void ZetOpmaakVeld(TLabelOpmaak opmaak) { opmaak_ = opmaak; }

 private:
  int eind_ = 0;
  bool kanKleuren_ = true;
  TLabelOpmaak opmaak_ = loNormaal;
  int stijlGrootte_ = 9;
  platform::TColor bewaardeKleur_ = platform::clBlack;
  platform::TFontStyles bewaardeStijl_ = 0;
};

// The plain published label; its caption may hold year tokens.
class TNewLabel : public TKorCustomLabel, public IJaarTokenTeksten {
 public:
  explicit TNewLabel(platform::TComponent* owner) : TKorCustomLabel(owner) {}
  void VervangTeksten(const std::function<std::string(const std::string&)>& vervang) override {
    SetCaption(vervang(Caption()));
  }
};
