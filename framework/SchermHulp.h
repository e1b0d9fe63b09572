// Screen helpers of the value-type unit: the screen-update lock, the screen's
// resolution and scaling, colour arithmetic on the 32-bit colour values, unique
// component names, control searches and text measures.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Graphics.h"

// Locks window updates on the form's window with nesting: when no window is
// locked the lock is taken (count 1); a further call for the same form raises the
// count; a call for another form while one is locked does nothing.
void VergrendelScherm(platform::TWinControl* form);
// For the locked form: lowers the count and releases the lock at the last one;
// for other forms, or without a lock, nothing.
void OntgrendelScherm(platform::TWinControl* form);
// The nesting count of the lock, and the locked window (0 when none).
int SchermVergrendeling();

// Screen width + "x" + screen height.
std::string SchermResolutie();
bool MeerDan256Kleuren();

// The colour as an RGB value (system colours resolved) split into its bytes:
// a bits 16 to 23 (blue), b bits 8 to 15 (green), c bits 0 to 7 (red).
void KleurNaarRGB(platform::TColor kleur, uint8_t& a, uint8_t& b, uint8_t& c);
// None of the three bytes exceeds 128.
bool IsDonkereKleur(platform::TColor kleur);
// All three bytes exceed 128.
bool IsLichteKleur(platform::TColor kleur);
// Each byte plus delta, kept within 0 to 255.
platform::TColor VeranderHelderheid(platform::TColor kleur, int delta);
// Each byte the average of the two colours' bytes, rounded down.
platform::TColor MengKleuren(platform::TColor a, platform::TColor b);
// A straight line between the two points (the end point left out).
void TekenLijn(platform::TCanvas& canvas, platform::TPoint van, platform::TPoint naar);

// base + the first number from 1 on for which the owner has no component of that name.
std::string UniekeNaam(const std::string& basis, const platform::TComponent* eigenaar);

// The first control among the parent's children, in order, that `isKlasse`
// accepts; each windowed child with children is searched (depth first) before
// the next child. nullptr when there is none.
platform::TControl* ZoekControl(const platform::TWinControl* ouder,
                                const std::function<bool(const platform::TControl*)>& isKlasse);
template <class T>
T* ZoekControl(const platform::TWinControl* ouder) {
  return static_cast<T*>(
      ZoekControl(ouder, [](const platform::TControl* c) { return dynamic_cast<const T*>(c) != nullptr; }));
}

// MulDiv(8, 96, pixels per inch): the font size that looks like 8 points at 96 dpi.
int StandaardFontGrootte();
// min(screen width div 95, screen height div 71).
int SchermSchaal();
// MulDiv(n, pixels per inch, 96): a 96-dpi pixel size scaled to the screen.
int SchaalPixels(int n);
// The sums of Left and of Top of the control and its parents up to, not
// including, the form it lies on.
void PositieOpForm(const platform::TControl* control, int& x, int& y);

// The widest line in the font, measured off screen; with an italic font each
// line gets one space added before it is measured.
int MaxTekstPixels(const std::vector<std::string>& regels, const platform::TFont& font);
// hoogteVerschil = regelHoogte * (new line count - old line count);
// breedteVerschil = MaxTekstPixels(new) - MaxTekstPixels(old).
void TekstMaatVerschil(int& hoogteVerschil, int& breedteVerschil, const std::vector<std::string>& oud,
                       int regelHoogte, const platform::TFont& font, const std::vector<std::string>& nieuw);

// Whether the user has administrator rights.
bool IsBeheerder();
