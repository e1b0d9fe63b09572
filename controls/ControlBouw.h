// The control builder: each of the system's controls made on a parent in one
// call, owned, named and placed (the generic part is platform/ControlBouw.h).
// Where the order of the steps changes what is shown it is kept per maker: a
// label whose caption is set after its bounds sizes itself to the text
// (Label), one whose caption comes first keeps the bounds (LabelVast).
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "controls/CalcLabel.h"
#include "controls/KolomGrid.h"
#include "controls/KorCheckBox.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorRadioGroup.h"
#include "platform/ControlBouw.h"

namespace controlbouw {

using platform::Maak;
using platform::MaakMetTekst;
using platform::OpVorm;
using platform::Plaats;
using platform::TPlek;

// A label from x, y sized to its text.
template <class L = TNewLabel>
L* Label(TPlek plek, const std::string& naam, const std::string& tekst, int x, int y, int w, int h = 16) {
  L* l = Maak<L>(plek, naam, x, y, w, h);
  l->SetCaption(tekst);
  return l;
}

// A label that keeps the bounds given.
template <class L = TNewLabel>
L* LabelVast(TPlek plek, const std::string& naam, const std::string& tekst, int x, int y, int w, int h = 16) {
  return MaakMetTekst<L>(plek, naam, tekst, x, y, w, h);
}

// A calculated label of the value type; right-aligned when asked.
TCalcLabel* Bedrag(TPlek plek, const std::string& naam, int x, int y, int w, TvalType soort, int h = 16,
                   bool rechts = false);

// Runs klik on a click; an empty klik leaves the click alone.
template <class K>
K* BijKlik(K* k, std::function<void()> klik) {
  if (klik) k->OnClick = [klik](platform::TObject*) { klik(); };
  return k;
}

// Shows its hint on hovering; an empty hint leaves it without.
template <class C>
C* MetHint(C* c, const std::string& hint) {
  if (!hint.empty()) {
    c->SetHint(hint);
    c->ShowHint = true;
  }
  return c;
}

// A button with its caption; klik runs on a click.
template <class B = TKorBitBtn>
B* Knop(TPlek plek, const std::string& naam, const std::string& tekst, int x, int y, int w,
        std::function<void()> klik = {}, int h = 26) {
  B* b = Maak<B>(plek, naam, x, y, w, h);
  b->SetCaption(tekst);
  return BijKlik(b, std::move(klik));
}

inline TKorSpeedButton* SnelKnop(TPlek plek, const std::string& naam, const std::string& tekst, int x, int y, int w,
                                 std::function<void()> klik = {}, int h = 22) {
  return Knop<TKorSpeedButton>(plek, naam, tekst, x, y, w, std::move(klik), h);
}

template <class C = TKorCheckBox>
C* Vinkje(TPlek plek, const std::string& naam, const std::string& tekst, int x, int y, int w, int h = 20) {
  C* c = Maak<C>(plek, naam, x, y, w, h);
  c->SetCaption(tekst);
  return c;
}

// A grid of `kolommen` columns and `rijen` rows (`getoond` of them shown, all
// when 0) under `vast` fixed rows, its text cells offering the country list
// `landen` (none when 0). The caller sets its columns, then Klaar.
TKolomGrid* Grid(TPlek plek, const std::string& naam, int x, int y, int w, int h, int kolommen, int rijen, int vast = 0,
                 int getoond = 0, uint8_t landen = 1);
// Sets a column: its type, at most `kars` characters and its header when
// given; a read-only column shows its zeros unless nulTonen is off.
void Kolom(TKolomGrid& grid, int kol, TvalType type, int kars, const std::string& kop, bool alleenLezen = false,
           int decimalen = 0, bool nulTonen = true);
// The grid's columns are set.
void Klaar(TKolomGrid& grid);

// A grid of one cell of the value type: at most maxKars characters and
// decimalen decimals when given (above 0).
TKolomGrid* Cel(TPlek plek, const std::string& naam, int x, int y, int w, int h, TvalType soort, int maxKars = 0,
                uint8_t decimalen = 0);

// A grid of one column of `rijen` rows of the value type, at most maxKars
// characters.
TKolomGrid* Rijen(TPlek plek, const std::string& naam, int x, int y, int w, int rijen, TvalType soort, int maxKars);

// One column of a grid of several.
struct TKolomDef {
  TvalType Soort;
  int MaxKars;
  const char* Kop = "";
  bool AlleenLezen = false;
  uint8_t Decimalen = 0;
};

// A grid of the columns given and `rijen` rows; with headers a fixed row of
// them on top.
TKolomGrid* GridKolommen(TPlek plek, const std::string& naam, int x, int y, int w, int rijen,
                         std::initializer_list<TKolomDef> kolommen, bool koppen = false);

// A radio group whose items store the letters given (one per item).
TKorRadioGroup* Groep(TPlek plek, const std::string& naam, const std::string& titel,
                      std::initializer_list<std::string> items, const std::string& letters, int x, int y, int w,
                      int h = 44);

// The caption of a radio group as a label of its own ("lbl" and the group's
// name) at x, in step with the group's row: the group paints none.
TNewLabel* GroepTitel(TPlek plek, TKorRadioGroup& g, int x, int w);

// A radio group beside its caption label: the label at labelX and labelW
// wide, the group at x with its items side by side, each as wide as its text.
TKorRadioGroup* GroepNaast(TPlek plek, const std::string& naam, const std::string& titel,
                           std::initializer_list<std::string> items, const std::string& letters, int labelX, int labelW,
                           int x, int y);

// "Nee" / "Ja", storing "n" and "j", beside a question whose label stands at
// y + 10: the buttons in step with it.
TKorRadioGroup* JaNee(TPlek plek, const std::string& naam, const std::string& titel, int x, int y, int w);

}  // namespace controlbouw
