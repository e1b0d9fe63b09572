// The control makers of the interest calculators: a label, a button and a
// column grid placed on a parent, named and owned by the dialog.
#pragma once
#include <string>

#include "controls/KolomGrid.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"

namespace rentevenster {

TNewLabel* Label(platform::TComponent* eigenaar, platform::TWinControl* ouder, const char* naam,
                 const std::string& tekst, int x, int y, int breedte);
TKorBitBtn* Knop(platform::TComponent* eigenaar, platform::TWinControl* ouder, const char* naam,
                 const std::string& tekst, int x, int y, int breedte);
// A grid of `kolommen` columns and `rijen` rows of which `getoond` show, with
// a heading row when `kop`; the columns are set by the caller, then Klaar.
TKolomGrid* Grid(platform::TComponent* eigenaar, platform::TWinControl* ouder, const char* naam, int x, int y,
                 int kolommen, int rijen, int getoond, bool kop);
// One column's type, decimals, characters, heading and read-only switch.
void Kolom(TKolomGrid& grid, int kol, TvalType type, int decimalen, int kars, const std::string& kop,
           bool alleenLezen);
// Ends the grid's set-up: it lays itself out to its columns and rows.
void Klaar(TKolomGrid& grid);

}  // namespace rentevenster
