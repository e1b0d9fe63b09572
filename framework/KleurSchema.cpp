/*
 * Holds the scheme colours as globals and works out the colour sets that can fill them.
 * GeefSchemaKleuren picks a set by letter: R is built from the read-only reason, S from the system
 * colours, and the others come from a table chosen by colour depth. It fills just the caller's
 * array; the globals change when ZetSchemaKleuren copies such an array in. The tables, the two
 * built sets and kGlobalen all rely on the same order of fifteen.
 */
#include "framework/KleurSchema.h"

#include <span>

#include "framework/SchermHulp.h"

using platform::TColor;

TColor KleurAchtergrond = 0xF6F6F6;
TColor KleurInvoer = 0xFFFFFF;
TColor KleurVlak = 0xE0E0E0;
TColor KleurVast = 0xD0D0D0;
TColor KleurRand = 0x908070;
TColor KleurTab = 0xE0E0E0;
TColor KleurTabUit = 0xA0A0A0;
TColor KleurTekst = 0x000000;
TColor KleurGrijs = 0x808080;
TColor KleurKop = 0x800000;
TColor KleurLink = 0xFF0000;
TColor KleurAttentie = 0x000080;
TColor KleurMuisOver = 0xFF0000;
TColor KleurSelectie = 0xB0B0B0;
TColor KleurSelectieTekst = 0x000000;

namespace {

// The values are positional: in the Z row for deeper screens the eighth, 0xF6F6F6, is KleurTekst.
// A value left out would still compile, shift the ones after it and leave zero at the end.
struct TSchemaRegel {
  char letter;
  TSchemaKleuren kleuren;
};

// Screens of more than 8 bits per pixel.
constexpr TSchemaRegel kSchemas[] = {
    {'G', {0xB0B0B0, 0xFFFFFF, 0xC0C0C0, 0xD0D0D0, 0x908070, 0xFFFFFF, 0xE0E0E0, 0x000000, 0x808080, 0x500000,
           0x800000, 0x000080, 0xFF0000, 0xEFD3C6, 0x000000}},
    {'N', {0xF6F6F6, 0xFFFFFF, 0xE0E0E0, 0xD0D0D0, 0xA4A0A0, 0xE0E0E0, 0xA0A0A0, 0x000000, 0x808080, 0x650000,
           0xCD0000, 0x3C14DC, 0xFF0000, 0xEFD3C6, 0x000000}},
    {'W', {0xFFFFFF, 0xFFFFFF, 0xF6F6F6, 0xE0E0E0, 0xC0C0C0, 0xF6F6F6, 0xB0B0B0, 0x333333, 0xA4A0A0, 0x701919,
           0xC44710, 0x4763FF, 0xFF0000, 0xB0B0B0, 0x000000}},
    {'Z', {0x505050, 0x000000, 0x808080, 0x333333, 0xC0C0C0, 0x404040, 0x000000, 0xF6F6F6, 0xA0A0A0, 0x0099FF,
           0x00FFFF, 0x00FF00, 0x00FF00, 0x800000, 0xFFFFFF}},
};

// Screens of at most 8 bits per pixel.
constexpr TSchemaRegel kSchemas8[] = {
    {'G', {0xC0C0C0, 0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x808080, 0x800000,
           0xFF0000, 0x000080, 0x0000FF, 0xFFFF00, 0x000000}},
    {'N', {0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0xC0C0C0, 0xC0C0C0, 0x000000, 0x808080, 0x800000,
           0xFF0000, 0x0000FF, 0x0000FF, 0xFFFF00, 0x000000}},
    {'W', {0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0xC0C0C0, 0xC0C0C0, 0x000000, 0x808080, 0x800000,
           0xFF0000, 0x0000FF, 0x0000FF, 0xFFFF00, 0x000000}},
    {'Z', {0x000000, 0x000000, 0x808080, 0x808080, 0xC0C0C0, 0x808080, 0x808080, 0xFFFFFF, 0x808080, 0xC0C0C0,
           0x00FFFF, 0x00FF00, 0x0000FF, 0x800000, 0xFFFFFF}},
};

// The read-only scheme's base colour by reason, and its 8-bit background.
constexpr TColor kAlleenLezenBasisOpslot = 0xC0DCC0, kAlleenLezenBasisInGebruik = 0xC0C0DC;
constexpr TColor kAlleenLezen8Opslot = 0xFF08FF, kAlleenLezen8InGebruik = 0xFFFF08;

// Above 8 bits the background, KleurVlak, KleurVast and KleurRand come from one base colour, with
// 40, 20, no change and -20; at 8 bits or fewer just the background depends on the reason.
TSchemaKleuren AlleenLezen(bool meerDan8Bits, uint8_t reden) {
  const bool inGebruik = reden == 2;
  if (!meerDan8Bits)
    return {inGebruik ? kAlleenLezen8InGebruik : kAlleenLezen8Opslot,
            0xFFFFFF, 0x808000, 0x808000, 0x808080, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x808080, 0x800000,
            0xFF0000, 0x000080, 0xFF0000, 0x800000, 0xFFFFFF};
  const TColor basis = inGebruik ? kAlleenLezenBasisInGebruik : kAlleenLezenBasisOpslot;
  return {VeranderHelderheid(basis, 40), 0xFFFFFF, VeranderHelderheid(basis, 20), basis,
          VeranderHelderheid(basis, -20), 0xD0D0D0, 0xA0A0A0, 0x000000, 0x808080, 0x800000,
          0xFF0000, 0x0000FF, 0x0000FF, 0xFFFFFF, 0x000000};
}

TSchemaKleuren Systeem(bool meerDan8Bits) {
  using namespace platform;
  TSchemaKleuren k = {clWindow, clWindow, clBtnFace, clBtnFace, clWindowFrame, clBtnHighlight, clBtnShadow,
                      clWindowText, clGrayText, clWindowText, clActiveCaption, 0x0000FF, clHotLight,
                      clHighlight, clHighlightText};
  // Index 4 is KleurRand, 5 and 6 are the tab colours and 12 is KleurMuisOver.
  if (!meerDan8Bits) {
    k[4] = clWindowText;
    k[5] = k[6] = clBtnFace;
    k[12] = 0xFF0000;
  }
  // Runs after the replacements, because these include system colours that need resolving too. The
  // result is a snapshot: a later change of the system colours needs a new call.
  for (TColor& c : k) c = ColorToRGB(c);
  return k;
}

}  // namespace

bool GeefSchemaKleuren(char letter, bool meerDan8Bits, uint8_t reden, TSchemaKleuren& kleuren) {
  if (letter == 'R') {
    kleuren = AlleenLezen(meerDan8Bits, reden);
    return true;
  }
  if (letter == 'S') {
    kleuren = Systeem(meerDan8Bits);
    return true;
  }
  for (const TSchemaRegel& r : meerDan8Bits ? std::span<const TSchemaRegel>(kSchemas)
                                            : std::span<const TSchemaRegel>(kSchemas8))
    if (r.letter == letter) {
      kleuren = r.kleuren;
      return true;
    }
  // For an unknown letter kleuren is left untouched; lower case counts as unknown.
  return false;
}

namespace {
// Entry i must point to the global for index i of TSchemaKleuren. With two swapped, reading and
// writing would still agree with each other but no longer with the tables.
TColor* const kGlobalen[15] = {&KleurAchtergrond, &KleurInvoer,   &KleurVlak,       &KleurVast,
                               &KleurRand,        &KleurTab,      &KleurTabUit,     &KleurTekst,
                               &KleurGrijs,       &KleurKop,      &KleurLink,       &KleurAttentie,
                               &KleurMuisOver,    &KleurSelectie, &KleurSelectieTekst};
}

TSchemaKleuren HuidigeSchemaKleuren() {
  TSchemaKleuren k{};
  for (size_t i = 0; i < k.size(); ++i) k[i] = *kGlobalen[i];
  return k;
}

void ZetSchemaKleuren(const TSchemaKleuren& kleuren) {
  // Nothing is repainted here, and PaneelKleur keeps its value.
  for (size_t i = 0; i < kleuren.size(); ++i) *kGlobalen[i] = kleuren[i];
}

platform::TColor PaneelKleur = 0xF6F6F6;
