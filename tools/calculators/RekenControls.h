// The controls the calculators' forms are laid out with: a control on a
// parent at its bounds, a one-cell column grid of a value type, and a
// calculated label.
#pragma once
#include <string>

#include "controls/CalcLabel.h"
#include "controls/KolomGrid.h"
#include "platform/Controls.h"

namespace rekencontrols {

template <class T>
T* Maak(platform::TWinControl* ouder, int x, int y, int b, int h, const std::string& tekst = "") {
  T* c = platform::Create<T>(ouder);
  c->SetParent(ouder);
  c->SetBounds(x, y, b, h);
  if (!tekst.empty()) c->SetCaption(tekst);
  return c;
}

// A grid of one cell; maxKars 0 keeps the type's default.
inline TKolomGrid* MaakCel(platform::TWinControl* ouder, const std::string& naam, int x, int y, int breedte,
                           TvalType soort, int maxKars = 0, uint8_t decimalen = 0) {
  auto* g = platform::Create<TKolomGrid>(ouder);
  g->SetName(naam);
  g->SetParent(ouder);
  g->SetBounds(x, y, breedte, 22);
  g->SetKolomCount(1);
  g->SetFixedRows(0);
  g->SetRijen(1, 1);
  g->Kolom(0).SetValidatie(soort);
  if (maxKars > 0) g->Kolom(0).SetMaxKars(static_cast<int16_t>(maxKars));
  if (decimalen > 0) g->Kolom(0).SetDecs(decimalen);
  g->Loaded();
  return g;
}

inline TCalcLabel* MaakUitkomst(platform::TWinControl* ouder, const std::string& naam, int x, int y, int breedte,
                                TvalType soort = valInt) {
  auto* l = Maak<TCalcLabel>(ouder, x, y, breedte, 18);
  l->SetName(naam);
  l->SetHetType(soort);
  return l;
}

}  // namespace rekencontrols
