/*
 * Assembles column grids, calculated labels and radio groups from one call each. Grid makes the
 * frame with its counts, after which the columns are set, type first, and Loaded closes the setup.
 * Cel, Rijen and GridKolommen do that whole sequence themselves; after a bare Grid the caller sets
 * the columns with Kolom and ends with Klaar. The radio group makers build on Groep.
 */
#include "controls/ControlBouw.h"

#include <vector>

using namespace platform;

namespace controlbouw {

TCalcLabel* Bedrag(TPlek plek, const std::string& naam, int x, int y, int w, TvalType soort, int h, bool rechts) {
  auto* l = Maak<TCalcLabel>(plek, naam, x, y, w, h);
  l->SetHetType(soort);
  if (rechts) l->SetAlignment(taRightJustify);
  return l;
}

TKolomGrid* Grid(TPlek plek, const std::string& naam, int x, int y, int w, int h, int kolommen, int rijen, int vast,
                 int getoond, uint8_t landen) {
  auto* g = Maak<TKolomGrid>(plek, naam, x, y, w, h);
  g->SetKolomCount(kolommen);
  g->SetFixedRows(vast);
  // With 10 rows, getoond 4 shows four of them, and 0 or less shows ten.
  g->SetRijen(rijen, getoond > 0 ? getoond : rijen);
  g->LandenSoort = landen;
  return g;
}

void Kolom(TKolomGrid& grid, int kol, TvalType type, int kars, const std::string& kop, bool alleenLezen, int decimalen,
           bool nulTonen) {
  TColObject& k = grid.Kolom(kol);
  // The type comes first because SetValidatie can reset the length and decimals that follow.
  k.SetValidatie(type);
  k.SetDecs(static_cast<uint8_t>(decimalen));
  // A kars of 0 or less leaves the length the column already has after the type change.
  if (kars > 0) k.SetMaxKars(static_cast<int16_t>(kars));
  if (!kop.empty()) k.SetKopRegel(kop);
  k.SetReadonly(alleenLezen);
  // For an editable column nulTonen has no effect.
  if (alleenLezen && nulTonen) k.SetDisplayNul(true);
}

void Klaar(TKolomGrid& grid) { grid.Loaded(); }

TKolomGrid* Cel(TPlek plek, const std::string& naam, int x, int y, int w, int h, TvalType soort, int maxKars,
                uint8_t decimalen) {
  TKolomGrid* g = Grid(plek, naam, x, y, w, h, 1, 1);
  g->Kolom(0).SetValidatie(soort);
  if (maxKars > 0) g->Kolom(0).SetMaxKars(static_cast<int16_t>(maxKars));
  if (decimalen > 0) g->Kolom(0).SetDecs(decimalen);
  g->Loaded();
  return g;
}

TKolomGrid* Rijen(TPlek plek, const std::string& naam, int x, int y, int w, int rijen, TvalType soort, int maxKars) {
  // Twenty pixels a row and 4 extra: 5 rows make a grid 104 high.
  TKolomGrid* g = Grid(plek, naam, x, y, w, 20 * rijen + 4, 1, rijen);
  g->Kolom(0).SetValidatie(soort);
  g->Kolom(0).SetMaxKars(static_cast<int16_t>(maxKars));
  g->Loaded();
  return g;
}

TKolomGrid* GridKolommen(TPlek plek, const std::string& naam, int x, int y, int w, int rijen,
                         std::initializer_list<TKolomDef> kolommen, bool koppen) {
  // The header row counts in the height: 3 rows with headers give 20 * 4 + 4 = 84.
  TKolomGrid* g = Grid(plek, naam, x, y, w, 20 * (rijen + (koppen ? 1 : 0)) + 4, static_cast<int>(kolommen.size()),
                       rijen, koppen ? 1 : 0);
  int k = 0;
  for (const TKolomDef& d : kolommen) {
    // Columns are numbered in the order of the list, starting at 0.
    TColObject& c = g->Kolom(k++);
    c.SetValidatie(d.Soort);
    c.SetMaxKars(static_cast<int16_t>(d.MaxKars));
    c.SetKopRegel(d.Kop);
    c.SetReadonly(d.AlleenLezen);
    c.SetDecs(d.Decimalen);
  }
  g->Loaded();
  return g;
}

TKorRadioGroup* Groep(TPlek plek, const std::string& naam, const std::string& titel,
                      std::initializer_list<std::string> items, const std::string& letters, int x, int y, int w,
                      int h) {
  auto* g = Maak<TKorRadioGroup>(plek, naam, x, y, w, h);
  g->SetCaption(titel);
  g->Items().Assign(std::vector<std::string>(items));
  g->ReturnedChars = letters;
  return g;
}

// Reads caption, top and height from the group, so the group must be captioned and placed first.
// The label is 16 high and centred on it: a group at 50 with height 22 puts the label at 53.
TNewLabel* GroepTitel(TPlek plek, TKorRadioGroup& g, int x, int w) {
  return Label(plek, "lbl" + g.Name(), g.Caption(), x, g.Top() + (g.Height() - 16) / 2, w);
}

TKorRadioGroup* GroepNaast(TPlek plek, const std::string& naam, const std::string& titel,
                           std::initializer_list<std::string> items, const std::string& letters, int labelX, int labelW,
                           int x, int y) {
  auto* g = Groep(plek, naam, titel, items, letters, x, y, 100, 22);
  // The sizing method is chosen before ArrangeButtons, which lays the buttons out.
  g->OldHorzSizingMethod = false;
  g->ArrangeButtons(true);
  if (!titel.empty()) GroepTitel(plek, *g, labelX, labelW);
  return g;
}

// The offset 7 lines up the centres: 22 high from y + 7 and a label 16 high from y + 10 both
// centre on y + 18. The items and "nj" must keep the same order.
TKorRadioGroup* JaNee(TPlek plek, const std::string& naam, const std::string& titel, int x, int y, int w) {
  return Groep(plek, naam, titel, {"Nee", "Ja"}, "nj", x, y + 7, w, 22);
}

}  // namespace controlbouw
