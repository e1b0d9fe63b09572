// The system's buttons: the plain button whose keys move the focus like a
// data-entry field, the picture button that chooses its glyph from its
// caption or kind, and the speed button with its action link.
#pragma once
#include <cstdint>
#include <string>

#include "framework/GebondenControls.h"
#include "platform/Buttons.h"
#include "platform/StdCtrls.h"

enum TKorGlyphSoort : uint8_t {
  gsNotSet, gsOK, gsCancel, gsYes, gsNo, gsHelp, gsClose, gsAbort, gsRetry, gsIgnore, gsAll, gsAfdrukken,
  gsWijzigen, gsNieuw, gsFilteren, gsFilteren_uit, gsInstellingen, gsVerwijderen, gsConverteren, gsStoppen,
  gsVergrendelen, gsOntGrendelen, gsBerekenen, gsBestandsbeheer, gsKoppelen, gsOntkoppelen, gsOpenen, gsUitnemen,
  gsVolgendePag, gsVorigePag, gsAnders
};

// The glyph kind of a standard button kind (gsAnders for bkCustom).
TKorGlyphSoort GlyphSoortVanKind(platform::TBitBtnKind kind);
// The picture of a glyph kind in the button image list.
int GlyphIndex(TKorGlyphSoort soort);
// The glyph kind a custom button's caption asks for (gsNotSet for none); the
// caption may be renamed ("cancel" becomes "Annuleren", "terug" "Sluiten").
TKorGlyphSoort GlyphSoortVanCaption(std::string& caption);

class TKorBitBtn : public platform::TBitBtn, public IHelpKnop {
 public:
  explicit TKorBitBtn(platform::TComponent* owner) : platform::TBitBtn(owner) {}
  // Derives the glyph kind from the caption and the kind, unless one is set.
  void Loaded() override;
  TKorGlyphSoort GlyphSoort() const { return soort_; }
  void SetGlyphSoort(TKorGlyphSoort soort);
  bool HeeftHelpGlyph() const override { return soort_ == gsHelp; }

 protected:
  // Takes the kind's glyph kind and its picture from the image module, then paints.
  void Teken() override;

 private:
  void WerkGlyphBij();
  TKorGlyphSoort soort_ = gsNotSet;
  int getoond_ = -1;
};

// A button whose Tab and arrow keys move the focus as in the data-entry
// screens (Left and Up backwards), remembering the direction.
class TKorButton : public platform::TButton {
 public:
  explicit TKorButton(platform::TComponent* owner) : platform::TButton(owner) {}

 protected:
  void DoEnter() override;
  void KeyDown(uint16_t& key, platform::TShiftState shift) override;
  platform::LRESULT DialogCode() const override;
};

// A speed button whose action link passes the action's caption only when the
// button has a caption of its own; leaving it repaints.
class TKorSpeedButton : public platform::TSpeedButton {
 public:
  explicit TKorSpeedButton(platform::TComponent* owner) : platform::TSpeedButton(owner) {}

 protected:
  bool ActieCaptionGekoppeld() const override { return !Caption().empty(); }
  void MouseLeave() override;
};
