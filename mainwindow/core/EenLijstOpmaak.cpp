/*
 * Picks a four-column layout by list key, where the keyless last row matches whatever reaches it
 * and so must stay last, and cuts a list line into those four columns.
 */
#include "mainwindow/core/EenLijstOpmaak.h"

#include <cstddef>

namespace {

constexpr TLijstOpmaak Opmaken[] = {
    {"gebruikerslijst", {100, 150, 100, 100}, {"", "Gebruikersnaam", "Naam", "Telefoon"}},
    {"bijzonderheden", {50, 90, 100, 300}, {"", "Naam", "BSN/Fi-nummer", "Omschrijving"}},
    {nullptr, {50, 90, 100, 300}, {"SortNr", "BSN/Fi-nummer", "Naam", "Omschrijving"}},
};

}  // namespace

const TLijstOpmaak& OpmaakVan(const std::string& sleutel) {
  for (const TLijstOpmaak& o : Opmaken)
    if (!o.Sleutel || sleutel == o.Sleutel) return o;
  return Opmaken[2];
}

void Kolommen(const std::string& regel, std::string (&delen)[4]) {
  size_t eind = regel.size();
  size_t posities[3];
  int gevonden = 0;
  // The search runs from the right, so surplus underscores stay in the first column: "a_b_1_x_y"
  // gives "a_b", "1", "x" and "y".
  while (gevonden < 3 && eind > 0) {
    size_t p = regel.rfind('_', eind - 1);
    if (p == std::string::npos) break;
    posities[2 - gevonden] = p;
    ++gevonden;
    eind = p;
  }
  for (std::string& d : delen) d.clear();
  if (gevonden < 3) {
    delen[0] = regel;
    return;
  }
  delen[0] = regel.substr(0, posities[0]);
  delen[1] = regel.substr(posities[0] + 1, posities[1] - posities[0] - 1);
  delen[2] = regel.substr(posities[1] + 1, posities[2] - posities[1] - 1);
  delen[3] = regel.substr(posities[2] + 1);
}
