// The texts of the offices' overview (menu "Extra", "Belastingkantoren"): the
// field a column shows, the key a header click sorts on and the cell text.
#pragma once
#include <string>

#include "store/tables/InspectieTabel.h"

namespace inspectielijst {

// The field of an office that column k (0..10) shows, as stored.
std::string Veld(const TInspectie& i, int k);
// The key column k sorts on: the code with leading zeros, else the field in
// lower case.
std::string SorteerSleutel(const TInspectie& i, int k);
// A PO box or reply number right-aligned by leading blanks.
std::string Nummer(const std::string& tekst);
// The text of column k in the grid: the code and the numbers right-aligned.
std::string Celtekst(const TInspectie& i, int k);

}  // namespace inspectielijst
