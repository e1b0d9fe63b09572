/*
 * Makes the label, button and column grid of a dialog and sets up the grid's columns. A caller
 * makes the grid with Grid, gives the columns their settings with Kolom and ends with Klaar, in
 * that order. The makers return a plain pointer, with the component given as owner.
 */
#include "tools/RenteVensterDelen.h"

using namespace platform;

namespace rentevenster {

TNewLabel* Label(TComponent* eigenaar, TWinControl* ouder, const char* naam, const std::string& tekst, int x, int y,
                 int breedte) {
  auto* l = Create<TNewLabel>(eigenaar);
  l->SetName(naam);
  l->SetParent(ouder);
  l->SetCaption(tekst);
  l->SetBounds(x, y, breedte, 16);
  return l;
}

TKorBitBtn* Knop(TComponent* eigenaar, TWinControl* ouder, const char* naam, const std::string& tekst, int x, int y,
                 int breedte) {
  auto* k = Create<TKorBitBtn>(eigenaar);
  k->SetName(naam);
  k->SetParent(ouder);
  k->SetCaption(tekst);
  k->SetBounds(x, y, breedte, 26);
  return k;
}

TKolomGrid* Grid(TComponent* eigenaar, TWinControl* ouder, const char* naam, int x, int y, int kolommen, int rijen,
                 int getoond, bool kop) {
  auto* g = Create<TKolomGrid>(eigenaar);
  g->SetName(naam);
  g->SetParent(ouder);
  // The 100 by 24 is a provisional size until Klaar has the grid lay itself out.
  g->SetBounds(x, y, 100, 24);
  g->SetKolomCount(kolommen);
  g->SetFixedRows(kop ? 1 : 0);
  g->SetRijen(rijen, getoond);
  return g;
}

void Kolom(TKolomGrid& grid, int kol, TvalType type, int decimalen, int kars, const std::string& kop,
           bool alleenLezen) {
  TColObject& k = grid.Kolom(kol);
  k.SetValidatie(type);
  k.SetDecs(static_cast<uint8_t>(decimalen));
  // Zero characters or an empty heading leaves that column setting as it was; the read-only switch
  // is set either way.
  if (kars > 0) k.SetMaxKars(static_cast<int16_t>(kars));
  if (!kop.empty()) k.SetKopRegel(kop);
  k.SetReadonly(alleenLezen);
}

void Klaar(TKolomGrid& grid) { grid.Loaded(); }

}  // namespace rentevenster
