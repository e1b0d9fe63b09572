/*
 * Restyles the controls of a window and works out which font size fits. ZetKleurEnFont packs the
 * fitted size into a step and sends it over the children; for each control the registered rules
 * are tried first and PlatformRegel last. Containers recurse through PasKleurEnFontToeOpKinderen,
 * so the registered rules also get their turn at deeper levels. The rule list and the two font
 * caches are shared by all callers.
 */
#include "framework/KleurEnFont.h"

#include <exception>
#include <vector>

#include "framework/KleurSchema.h"
#include "framework/core/Foutmelding.h"
#include "platform/ActnMan.h"
#include "platform/Buttons.h"
#include "platform/Forms.h"
#include "platform/Graphics.h"
#include "platform/RadioGroup.h"
#include "platform/ScrollingWinControl.h"
#include "platform/StdCtrls.h"
#include "platform/core/Types.h"

using platform::TControl;
using platform::TWinControl;

namespace {

std::vector<TKleurRegel>& Regels() {
  static std::vector<TKleurRegel> regels;
  return regels;
}

void ZetFont(platform::TFont& f, const TKleurFontStap& stap, bool kleur = true) {
  f.SetName(stap.FontNaam);
  f.SetSize(stap.S);
  if (kleur) f.SetColor(KleurTekst);
}

// A button: the name; a bold font S - 1, another font S only when smaller.
void KnopFont(platform::TFont& f, const TKleurFontStap& stap) {
  // With S = 9 a bold font becomes 8; another font of 10 becomes 9 and one of 8 stays 8.
  f.SetName(stap.FontNaam);
  if (f.Style() & platform::fsBold) f.SetSize(stap.S - 1);
  else if (stap.S < f.Size()) f.SetSize(stap.S);
}

bool PlatformRegel(TControl& c, const TKleurFontStap& stap) {
  using namespace platform;
  // Tested before the group box, so a control that is both gets this treatment and its children
  // are not visited.
  if (dynamic_cast<TCustomRadioGroup*>(&c)) {
    ZetFont(c.Font(), stap);
    return true;
  }
  if (dynamic_cast<TButton*>(&c)) {
    KnopFont(c.Font(), stap);
    return true;
  }
  if (auto* sb = dynamic_cast<TSpeedButton*>(&c)) {
    if (sb->Flat()) c.Font().SetColor(KleurTekst);
    KnopFont(c.Font(), stap);
    return true;
  }
  if (dynamic_cast<TCustomCheckBox*>(&c)) {
    ZetFont(c.Font(), stap);
    return true;
  }
  if (dynamic_cast<TCustomComboBox*>(&c)) {
    c.SetColor(KleurInvoer);
    ZetFont(c.Font(), stap);
    return true;
  }
  if (auto* gb = dynamic_cast<TCustomGroupBox*>(&c)) {
    c.Font().SetColor(KleurTekst);
    c.Font().SetSize(stap.S);
    PasKleurEnFontToeOpKinderen(*gb, stap);
    return true;
  }
  if (dynamic_cast<TCustomActionMainMenuBar*>(&c)) {
    ZetFont(c.Font(), stap, false);
    return true;
  }
  // Plain containers keep their own colour and font here; just their children are treated.
  if (dynamic_cast<TCustomForm*>(&c) || dynamic_cast<TCustomPanel*>(&c) || dynamic_cast<TFrame*>(&c) ||
      dynamic_cast<TScrollingWinControl*>(&c)) {
    PasKleurEnFontToeOpKinderen(static_cast<TWinControl&>(c), stap);
    return true;
  }
  return false;
}

constexpr const char* kNegens = "9999999999";
constexpr const char* kCourier = "Courier New";

struct TFontCache {
  bool gevuld = false;
  int grootte = 0;
  std::string naam;
  int antwoord = 0;
};
// Two caches, so that a grid's request does not push out the last answer of CalcFontSize.
TFontCache eersteCache, tweedeCache;

int MeetFontSize(int grootte, const std::string& fontNaam) {
  try {
    platform::TBitmap beeld(0, 0);
    platform::TCanvas& c = beeld.Canvas();
    const int ppi = platform::Screen().PixelsPerInch();
    c.Font().SetName(fontNaam == kCourier ? kCourier : "Arial");
    c.Font().SetSize(9);
    int w = c.TextWidth(kNegens);
    if (ppi != 96 || grootte > 9) w -= 1;
    // If the reference is 70 pixels wide and grootte is 12, w becomes 69 and doel 69 * 12 / 9 =
    // 92.
    const int doel = platform::MulDiv(w, grootte, 9);
    c.Font().SetName(fontNaam);
    int s = grootte;
    // Shrinks until the nines fit; size 1 is taken without measuring.
    for (; s > 1; --s) {
      c.Font().SetSize(s);
      if (c.TextWidth(kNegens) <= doel) break;
    }
    return s;
  } catch (const std::exception& e) {
    MeldFout(std::string("CalcFontSize: ") + e.what());
    return grootte;
  }
}

}  // namespace

void RegistreerKleurRegel(TKleurRegel regel) { Regels().push_back(std::move(regel)); }
void WisKleurRegels() { Regels().clear(); }

void PasKleurEnFontToe(TControl& control, const TKleurFontStap& stap) {
  // The first rule to return true ends the search. A rule must not add or clear rules itself, as
  // that can invalidate this loop over the vector.
  for (const TKleurRegel& r : Regels())
    if (r(control, stap)) return;
  PlatformRegel(control, stap);
}

void PasKleurEnFontToeOpKinderen(TWinControl& control, const TKleurFontStap& stap) {
  for (int i = 0; i < control.ControlCount(); ++i) PasKleurEnFontToe(*control.Controls(i), stap);
}

void ZetKleurEnFont(TWinControl& control, int fontGrootte, const std::string& fontNaam) {
  TKleurFontStap stap{CalcFontSize(fontGrootte, fontNaam), fontGrootte, fontNaam};
  PasKleurEnFontToeOpKinderen(control, stap);
}

int CalcFontSize(int grootte, const std::string& fontNaam) {
  if (eersteCache.gevuld && eersteCache.grootte == grootte && eersteCache.naam == fontNaam)
    return eersteCache.antwoord;
  int s = MeetFontSize(grootte, fontNaam);
  // The fallback after a measuring error is cached too, so the same request does not report it
  // again while the entry lasts.
  eersteCache = {true, grootte, fontNaam, s};
  return s;
}

int CalcGridFontSize(int grootte) {
  if (tweedeCache.gevuld && tweedeCache.grootte == grootte) return tweedeCache.antwoord;
  int s = MeetFontSize(grootte, kCourier);
  tweedeCache = {true, grootte, kCourier, s};
  return s;
}

void WisFontCaches() {
  eersteCache = {};
  tweedeCache = {};
}
