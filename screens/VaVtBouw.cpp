/*
 * Makes labels and column grids, each created with an owner and then named, hung on its parent and
 * sized. A grid takes three steps in order: Grid fixes the number of columns and rows, Kolom sets
 * up one column at a time, and Klaar closes with the grid's Loaded.
 */
#include "screens/VaVtBouw.h"

using namespace platform;

namespace vavt {

TNewLabel* Label(TComponent* eigenaar, TWinControl* ouder, const std::string& naam, const std::string& tekst, int x,
                 int y, int breedte) {
  auto* l = Create<TNewLabel>(eigenaar);
  l->SetName(naam);
  l->SetParent(ouder);
  l->SetCaption(tekst);
  l->SetBounds(x, y, breedte, 16);
  return l;
}

TCalcLabel* Bedrag(TComponent* eigenaar, TWinControl* ouder, const std::string& naam, int x, int y) {
  auto* l = Create<TCalcLabel>(eigenaar);
  l->SetName(naam);
  l->SetParent(ouder);
  l->SetHetType(valInt);
  l->SetAlignment(taRightJustify);
  l->SetBounds(x, y, 90, 16);
  return l;
}

TKolomGrid* Grid(TComponent* eigenaar, TWinControl* ouder, const std::string& naam, int x, int y, int kolommen,
                 int rijen, bool kop) {
  auto* g = Create<TKolomGrid>(eigenaar);
  g->SetName(naam);
  g->SetParent(ouder);
  g->SetBounds(x, y, 100, 24);
  g->SetKolomCount(kolommen);
  g->SetFixedRows(kop ? 1 : 0);
  g->SetRijen(rijen, rijen);
  g->LandenSoort = 0;
  return g;
}

void Kolom(TKolomGrid& grid, int kol, TvalType type, int kars, const std::string& kop, bool alleenLezen,
           int decimalen) {
  TColObject& k = grid.Kolom(kol);
  k.SetValidatie(type);
  // Narrowed to 8 bits, so decimalen has to stay within 0 to 255: 256 would arrive as 0.
  k.SetDecs(static_cast<uint8_t>(decimalen));
  if (kars > 0) k.SetMaxKars(static_cast<int16_t>(kars));
  if (!kop.empty()) k.SetKopRegel(kop);
  k.SetReadonly(alleenLezen);
  if (alleenLezen) k.SetDisplayNul(true);
}

void Klaar(TKolomGrid& grid) { grid.Loaded(); }

}  // namespace vavt
