/*
 * Defines per control class how it takes on the scheme's colours and the font step, and puts these
 * treatments in the framework's table. Regel turns a treatment for one class into a rule for a
 * TControl: the rule tries a dynamic_cast, answers false when the control is of another class, and
 * otherwise applies the treatment and answers true. Controls of derived classes match too.
 */
#include "controls/KleurRegels.h"

#include "controls/DoosBase.h"
#include "controls/GraphBtn.h"
#include "controls/KolomGrid.h"
#include "controls/KorActionToolBar.h"
#include "controls/KorArrow.h"
#include "controls/KorCheckBox.h"
#include "controls/KorCheckList.h"
#include "controls/KorComboBox.h"
#include "controls/KorHeader.h"
#include "controls/KorLabel.h"
#include "controls/KorLijn.h"
#include "controls/KorListBox.h"
#include "controls/KorRadioGroup.h"
#include "controls/KorSpinEdit.h"
#include "controls/KorVlak.h"
#include "framework/KleurEnFont.h"
#include "framework/KleurSchema.h"
#include "framework/KorHoofdForm.h"

using platform::TControl;

namespace {

void ZetFont(platform::TFont& f, const TKleurFontStap& stap) {
  f.SetName(stap.FontNaam);
  f.SetSize(stap.S);
  f.SetColor(KleurTekst);
}

// vast is a copy, so changes to it count only after SetFixedFont. The cells keep their font name
// and take just colour and size, while the fixed font gets the name too. SetSizeGridGoed comes
// last because it measures the columns with both fonts.
void GridRegel(TKolomGrid& g, const TKleurFontStap& stap) {
  g.SetParentFont(false);
  platform::TFont vast = g.FixedFont();
  vast.SetName(stap.FontNaam);
  vast.SetColor(KleurTekst);
  g.Font().SetColor(KleurTekst);
  const int s = CalcGridFontSize(stap.FontGrootte);
  g.Font().SetSize(s);
  vast.SetSize(s);
  g.SetFixedFont(vast);
  g.SetBorderColor(KleurRand);
  g.SetColor(KleurInvoer);
  g.SetReadOnlyColor(KleurVlak);
  g.SetFixedColor(KleurVast);
  g.SetSizeGridGoed();
}

template <class T, class F>
TKleurRegel Regel(F f) {
  return [f](TControl& c, const TKleurFontStap& stap) {
    T* t = dynamic_cast<T*>(&c);
    if (!t) return false;
    f(*t, stap);
    return true;
  };
}

}  // namespace

void RegistreerKleurRegels() {
  // Emptied first, so that a second call does not register the rules twice.
  WisKleurRegels();
  RegistreerKleurRegel(Regel<TKorCustomLabel>([](TKorCustomLabel& l, const TKleurFontStap& s) {
    l.PasOpmaakToe(l.LabelOpmaak(), s.S, s.FontNaam);
    // The link handler is set just when there is a main window; it keeps the plain pointer, so
    // that window has to outlive the clicks.
    if (!l.Hyperlink.empty())
      if (TKorHoofdForm* h = HoofdVenster()) l.HyperlinkEvent = [h](const std::string& t) { h->ZoekToc(t); };
  }));
  RegistreerKleurRegel(Regel<TKorCustomRadioGroup>([](TKorCustomRadioGroup& r, const TKleurFontStap& s) {
    // Where StaatOpKorVlak holds, the control gets KleurVlak itself, with ParentColor off so that
    // the parent's colour does not replace it; elsewhere it follows its parent.
    if (r.StaatOpKorVlak()) {
      r.SetParentColor(false);
      r.SetColor(KleurVlak);
    } else {
      r.SetParentColor(true);
    }
    ZetFont(r.Font(), s);
    r.SetBorderColor(KleurRand);
    r.Invalidate();
  }));
  RegistreerKleurRegel(Regel<TKolomGrid>(GridRegel));
  RegistreerKleurRegel(Regel<TKorCheckBox>([](TKorCheckBox& c, const TKleurFontStap& s) {
    if (c.StaatOpKorVlak()) {
      c.SetParentColor(false);
      c.SetColor(KleurVlak);
    } else {
      c.SetParentColor(true);
    }
    ZetFont(c.Font(), s);
  }));
  RegistreerKleurRegel(Regel<TKorActionToolBar>([](TKorActionToolBar& b, const TKleurFontStap& s) {
    ZetFont(b.Font(), s);
    b.SetGradient(true);
    b.SetColorHigh(KleurTab);
    b.SetColorLow(KleurTabUit);
  }));
  RegistreerKleurRegel(Regel<TKorHeader>([](TKorHeader& h, const TKleurFontStap&) {
    h.SetColorTab(KleurTab);
    h.SetColorTabDisabled(KleurTabUit);
    h.SetColorTabTekst(KleurTekst);
    h.SetColorTabSelected(KleurAchtergrond);
    h.SetColorTabGrijsTekst(KleurGrijs);
    h.SetEdgeColor(KleurRand);
  }));
  RegistreerKleurRegel(Regel<TKorVlak>([](TKorVlak& v, const TKleurFontStap&) {
    if (v.AutoColor) v.SetColor(KleurVlak);
  }));
  RegistreerKleurRegel(Regel<TKorLijn>([](TKorLijn& l, const TKleurFontStap&) { l.SetColor(KleurTekst); }));
  RegistreerKleurRegel(Regel<TKorCheckList>([](TKorCheckList& c, const TKleurFontStap& s) {
    // A list that follows its parent's colour is left that way, as a colour of its own would end
    // the link.
    if (!c.ParentColor()) c.SetColor(KleurInvoer);
    ZetFont(c.Font(), s);
    c.HighlightedFontColor = KleurMuisOver;
  }));
  RegistreerKleurRegel(Regel<TCustomSpecBtn>([](TCustomSpecBtn& b, const TKleurFontStap& s) {
    // A button that may not change colours still counts as treated, since Regel answers true after
    // this return.
    if (!b.CanChangeColors) return;
    b.SetButtoncolor(platform::clBtnFace);
    b.SetButtonDownColor(KleurAchtergrond);
    b.SetMoveOverTextColor(KleurMuisOver);
    b.SetTextColor(KleurTekst);
    b.SetGrayTextColor(KleurGrijs);
    if (!b.ParentFont()) b.Font().SetName(s.FontNaam);
    b.Invalidate();
  }));
  RegistreerKleurRegel(Regel<TKorCustomComboBox>([](TKorCustomComboBox& c, const TKleurFontStap& s) {
    c.SetColor(KleurInvoer);
    ZetFont(c.Font(), s);
  }));
  RegistreerKleurRegel(Regel<TKorSpinEdit>([](TKorSpinEdit& e, const TKleurFontStap& s) {
    e.SetColor(KleurInvoer);
    e.Font().SetColor(KleurTekst);
    e.Font().SetSize(s.S);
  }));
  RegistreerKleurRegel(Regel<TKorArrow>([](TKorArrow& a, const TKleurFontStap&) { a.SetLineColor(KleurTekst); }));
  RegistreerKleurRegel(Regel<TKorListBox>([](TKorListBox& l, const TKleurFontStap& s) {
    if (!l.ParentColor()) l.SetColor(KleurInvoer);
    l.Font().SetColor(KleurTekst);
    l.Font().SetSize(s.S);
  }));
  RegistreerKleurRegel(Regel<TDoos>([](TDoos& d, const TKleurFontStap& s) {
    d.SetTekstKleur(KleurTekst);
    d.SetAchtergrondKleur(KleurAchtergrond);
    // A grid inside gets the same treatment as a TKolomGrid standing by itself.
    if (d.Grid()) GridRegel(*d.Grid(), s);
  }));
}
