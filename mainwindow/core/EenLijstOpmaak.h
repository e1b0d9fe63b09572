// The lines of a one-list overview (the user list, the particulars and the
// other short lists): the layout of its four columns, chosen by the list's
// key, and a line cut into the four.
#pragma once
#include <string>

struct TLijstOpmaak {
  const char* Sleutel;
  int Breedtes[4];
  const char* Koppen[4];
};

// The layout of the list with this key ("gebruikerslijst", "bijzonderheden"),
// else the general one.
const TLijstOpmaak& OpmaakVan(const std::string& sleutel);
// The line cut at its last three underscores; a line with fewer goes whole
// into the first column.
void Kolommen(const std::string& regel, std::string (&delen)[4]);
