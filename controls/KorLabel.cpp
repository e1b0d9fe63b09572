/*
 * Restyles labels from named styles and handles their links and hover look. SetLabelOpmaak lets
 * PasOpmaakToe change the font and colours and only then stores the style, so OnChangeLabelOpmaak
 * runs while LabelOpmaak still gives the old one. SetBounds keeps eind_ equal to the right edge,
 * which restyling uses as the anchor of right-aligned labels. MouseEnter saves the colour and
 * style that MouseLeave puts back.
 */
#include "controls/KorLabel.h"

#include "framework/KleurSchema.h"
#include "framework/SchermHulp.h"

using namespace platform;

namespace {

// The range test relies on the four number styles standing together in TLabelOpmaak.
bool IsGetalStijl(TLabelOpmaak o) { return (o >= loGetal && o <= loGetalSizeVet) || o == loLijn; }

}  // namespace

TKorCustomLabel::TKorCustomLabel(TComponent* owner) : TCustomLabel(owner) {
  eind_ = Left() + Width();
  SetTransparent(true);
  ShowAccelChar = false;
}

void TKorCustomLabel::SetBounds(int left, int top, int width, int height) {
  TCustomLabel::SetBounds(left, top, width, height);
  eind_ = Left() + Width();
}

void TKorCustomLabel::SetEind(int eind) {
  if (eind == eind_) return;
  SetLeft(eind - Width());
}

void TKorCustomLabel::SetCanChangeColors(bool aan) {
  kanKleuren_ = aan;
  if (!aan && opmaak_ != loCustom) opmaak_ = loGeen;
}

void TKorCustomLabel::SetLabelOpmaak(TLabelOpmaak opmaak) {
  if (opmaak == opmaak_) return;
  PasOpmaakToe(opmaak, stijlGrootte_, Font().Name());
  // With colours off PasOpmaakToe has changed nothing, so only loCustom is stored as asked.
  opmaak_ = kanKleuren_ || opmaak == loCustom ? opmaak : loGeen;
}

void TKorCustomLabel::PasOpmaakToe(TLabelOpmaak opmaak, int grootte, const std::string& fontNaam) {
  if (!kanKleuren_) return;
  // The anchor is taken before the font changes, because a new font can change the width and with
  // it eind_.
  int anker = Alignment() == taRightJustify ? eind_ : Alignment() == taCenter ? Left() + Width() / 2 : Left();
  if (opmaak != loCustom) {
    stijlGrootte_ = grootte;
    // An alarm label must be opaque, or its red background would not show.
    SetTransparent(opmaak != loAlarm);
    TFont f = Font();
    f.SetName(IsGetalStijl(opmaak) ? (grootte == 8 ? "MS Sans Serif" : "Courier New") : fontNaam);
    int punten = grootte;
    switch (opmaak) {
      // The step grows with the size: 9 becomes 11, 12 becomes 15 and 18 becomes 22.
      case loGroteKop: punten = grootte > 16 ? grootte + 4 : grootte <= 10 ? grootte + 2 : grootte + 3; break;
      case loKleineKop: punten = grootte > 16 ? grootte + 2 : grootte <= 10 ? grootte : grootte + 1; break;
      case loKlein:
        // Shrinks only when the size is above the standard font size: 12 then becomes 10, and 9
        // becomes 8.
        punten = StandaardFontGrootte() >= grootte ? grootte : grootte > 9 ? grootte - 2 : grootte - 1;
        break;
      case loKolomKop: punten = StandaardFontGrootte() < grootte ? grootte - 1 : grootte; break;
      default: break;
    }
    f.SetSize(punten);
    TFontStyles stijl = f.Style();
    switch (opmaak) {
      case loGeen:
      case loNormaal:
      case loGetal:
      case loGetalSize:
      case loLijn:
        f.SetColor(KleurTekst);
        stijl = 0;
        break;
      case loGetalVet:
      case loGetalSizeVet:
      case loSubKop:
      case loKolomKop:
        f.SetColor(KleurTekst);
        stijl = fsBold;
        break;
      case loInfo:
        f.SetColor(KleurTekst);
        stijl = fsItalic;
        break;
      case loGroteKop:
      case loKleineKop:
        f.SetColor(KleurKop);
        stijl = fsBold;
        break;
      case loHtml:
        f.SetColor(KleurLink);
        stijl = 0;
        break;
      // Leaves stijl as it was, so a total keeps the weight the font already had.
      case loTotaal: f.SetColor(KleurTekst); break;
      case loAttentie:
        f.SetColor(KleurAttentie);
        stijl = fsBold;
        break;
      case loAlarm:
        f.SetColor(clWhite);
        stijl = fsBold;
        break;
      case loKlein:
        f.SetColor(IsDonkereKleur(KleurTekst) ? clBlack : IsLichteKleur(KleurTekst) ? clWhite : KleurTekst);
        stijl = 0;
        break;
      case loCustom: break;
    }
    f.SetStyle(stijl);
    Font() = f;
    if (opmaak == loAlarm) SetColor(clRed);
    MouseOverColor = KleurMuisOver;
  }
  if (OnChangeLabelOpmaak) OnChangeLabelOpmaak(this);
  // A right-aligned label ending at 200 that grows from 50 to 60 wide moves its left edge from 150
  // to 140.
  if (Alignment() == taRightJustify) SetEind(anker);
  else if (Alignment() == taCenter) SetLeft(anker - Width() / 2);
  else SetLeft(anker);
}

void TKorCustomLabel::Click() {
  // A link with a handler replaces the normal click, so OnClick is not reached through the base;
  // without a handler the click goes on as usual.
  if (!Hyperlink.empty() && HyperlinkEvent) {
    HyperlinkEvent(Hyperlink);
    return;
  }
  TCustomLabel::Click();
}

void TKorCustomLabel::MouseEnter() {
  if (opmaak_ == loHtml) HotTrack = true;
  if (HotTrack || OnClick) {
    bewaardeKleur_ = Font().Color();
    bewaardeStijl_ = Font().Style();
    TFont f = Font();
    f.SetColor(MouseOverColor);
    f.SetStyle(MouseOverStyle);
    Font() = f;
  }
  TCustomLabel::MouseEnter();
}

void TKorCustomLabel::MouseLeave() {
  if (HotTrack || OnClick) {
    TFont f = Font();
    f.SetColor(bewaardeKleur_);
    f.SetStyle(bewaardeStijl_);
    Font() = f;
  }
  TCustomLabel::MouseLeave();
}
