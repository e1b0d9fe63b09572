/*
 * Helpers for the screen: a nested lock on window updates, colour arithmetic, dpi scaling, control
 * searches and text measures. Only the lock keeps state between calls, in two file-level
 * variables, and each VergrendelScherm that took or raised it needs its own OntgrendelScherm for
 * the same form. The colour functions split a colour with KleurNaarRGB, work on the separate bytes
 * and, where they answer a colour, rebuild it with platform::RGB.
 */
#include "framework/SchermHulp.h"

#include <algorithm>

#include "framework/core/StrTypes.h"
#include "platform/Forms.h"
#include "platform/core/Gebruiker.h"
#include "platform/SchermMaten.h"

namespace {

// The handle and the count change together: handle 0 goes with count 0, a held handle with a count
// of 1 or more.
platform::HWND vergrendeldVenster = 0;
int vergrendelTeller = 0;

uint8_t Klem(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

}  // namespace

void VergrendelScherm(platform::TWinControl* form) {
  if (!form) return;
  if (vergrendeldVenster == 0) {
    // Windows locks one window at a time and can refuse. A refusal leaves handle and count at 0,
    // so the matching unlock then does nothing.
    if (platform::LockWindowUpdate(form->Handle())) {
      vergrendeldVenster = form->Handle();
      vergrendelTeller = 1;
    }
  } else if (vergrendeldVenster == form->Handle()) {
    ++vergrendelTeller;
  }
}

void OntgrendelScherm(platform::TWinControl* form) {
  if (!form || vergrendeldVenster == 0 || vergrendeldVenster != form->Handle()) return;
  if (--vergrendelTeller <= 0) {
    platform::LockWindowUpdate(0);
    vergrendelTeller = 0;
    vergrendeldVenster = 0;
  }
}

int SchermVergrendeling() { return vergrendelTeller; }

std::string SchermResolutie() {
  return IntNaarStr(platform::Screen().Width()) + "x" + IntNaarStr(platform::Screen().Height());
}

bool MeerDan256Kleuren() { return platform::SchermMaten().BitsPerPixel() > 8; }

void KleurNaarRGB(platform::TColor kleur, uint8_t& a, uint8_t& b, uint8_t& c) {
  int32_t rgb = platform::ColorToRGB(kleur);
  a = static_cast<uint8_t>((rgb >> 16) & 0xFF);
  b = static_cast<uint8_t>((rgb >> 8) & 0xFF);
  c = static_cast<uint8_t>(rgb & 0xFF);
}

bool IsDonkereKleur(platform::TColor kleur) {
  uint8_t a, b, c;
  KleurNaarRGB(kleur, a, b, c);
  // A byte of 128 still counts as dark. A mixed colour such as pure red (0, 0, 255) is neither
  // dark nor light.
  return a <= 128 && b <= 128 && c <= 128;
}

bool IsLichteKleur(platform::TColor kleur) {
  uint8_t a, b, c;
  KleurNaarRGB(kleur, a, b, c);
  return a > 128 && b > 128 && c > 128;
}

platform::TColor VeranderHelderheid(platform::TColor kleur, int delta) {
  uint8_t a, b, c;
  KleurNaarRGB(kleur, a, b, c);
  // RGB takes red first while KleurNaarRGB gives blue first, hence c, b, a. The sum is an int, so
  // 250 + 10 reaches Klem as 260 and becomes 255 instead of wrapping to 4.
  return platform::RGB(Klem(c + delta), Klem(b + delta), Klem(a + delta));
}

platform::TColor MengKleuren(platform::TColor x, platform::TColor y) {
  uint8_t a1, b1, c1, a2, b2, c2;
  KleurNaarRGB(x, a1, b1, c1);
  KleurNaarRGB(y, a2, b2, c2);
  return platform::RGB((c1 + c2) / 2, (b1 + b2) / 2, (a1 + a2) / 2);
}

void TekenLijn(platform::TCanvas& canvas, platform::TPoint van, platform::TPoint naar) {
  canvas.MoveTo(van.X, van.Y);
  canvas.LineTo(naar.X, naar.Y);
}

std::string UniekeNaam(const std::string& basis, const platform::TComponent* eigenaar) {
  // Without an owner the first name, ending in 1, is returned at once.
  for (int n = 1;; ++n) {
    std::string naam = basis + IntNaarStr(n);
    if (!eigenaar || !eigenaar->FindComponent(naam)) return naam;
  }
}

platform::TControl* ZoekControl(const platform::TWinControl* ouder,
                                const std::function<bool(const platform::TControl*)>& isKlasse) {
  if (!ouder) return nullptr;
  for (int i = 0; i < ouder->ControlCount(); ++i) {
    platform::TControl* c = ouder->Controls(i);
    // Only descendants are tested, never the parent itself, and a child is tested before its own
    // children.
    if (isKlasse(c)) return c;
    if (c->IsWindowed()) {
      auto* w = static_cast<platform::TWinControl*>(c);
      if (w->ControlCount() > 0)
        if (platform::TControl* gevonden = ZoekControl(w, isKlasse)) return gevonden;
    }
  }
  return nullptr;
}

// At 120 pixels per inch this gives 8 * 96 / 120 = 6.4, rounded to 6.
int StandaardFontGrootte() { return platform::MulDiv(8, 96, platform::Screen().PixelsPerInch()); }

// On 1920 by 1080 the divisions give 20 and 15, so the height decides and the result is 15.
int SchermSchaal() { return std::min(platform::Screen().Width() / 95, platform::Screen().Height() / 71); }

int SchaalPixels(int n) { return platform::MulDiv(n, platform::Screen().PixelsPerInch(), 96); }

void PositieOpForm(const platform::TControl* control, int& x, int& y) {
  x = 0;
  y = 0;
  // The walk also ends at a control without a parent; a null control leaves both sums at 0.
  for (const platform::TControl* c = control; c && !dynamic_cast<const platform::TCustomForm*>(c); c = c->Parent()) {
    x += c->Left();
    y += c->Top();
  }
}

int MaxTekstPixels(const std::vector<std::string>& regels, const platform::TFont& font) {
  platform::TBitmap bitmap(1, 1);
  bitmap.Canvas().SetFont(font);
  // The last letter of an italic line can lean past its measured width; the extra space leaves
  // room for it.
  bool cursief = font.Style() & platform::fsItalic;
  int breedste = 0;
  for (const std::string& r : regels)
    breedste = std::max(breedste, bitmap.Canvas().TextWidth(cursief ? r + " " : r));
  return breedste;
}

void TekstMaatVerschil(int& hoogteVerschil, int& breedteVerschil, const std::vector<std::string>& oud,
                       int regelHoogte, const platform::TFont& font, const std::vector<std::string>& nieuw) {
  hoogteVerschil = regelHoogte * (static_cast<int>(nieuw.size()) - static_cast<int>(oud.size()));
  breedteVerschil = MaxTekstPixels(nieuw, font) - MaxTekstPixels(oud, font);
}

bool IsBeheerder() { return platform::IsBeheerder(); }
