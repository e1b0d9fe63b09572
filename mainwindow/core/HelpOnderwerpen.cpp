/*
 * Finds a help topic by walking a fixed table from the top and taking the first row that fits both
 * the page name and the page index.
 */
#include "mainwindow/core/HelpOnderwerpen.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

struct TOnderwerpRij {
  const char* Pagina;            // blanks as "_"
  std::vector<int32_t> Indexen;  // empty: any page index
  const char* Onderwerp;
};

const std::vector<TOnderwerpRij>& Onderwerpen() {
  static const std::vector<TOnderwerpRij> rijen = {
      {"Klantenlijst", {}, "Klantenlijst"},
      {"Uitstel", {0}, "Invoer_klantgegevens"},
      {"Uitstel", {1}, "Statusgegevens"},
      {"VA_IB", {0, 1}, "Vragen_vooraf_IB"},
      {"VA_IB", {2, 3, 4}, "Box_1_en_box_2"},
      {"VA_IB", {5}, "Box_3"},
      {"VA_IB", {7}, "Heffingskortingen_en_inhoudingen"},
      {"VA_IB", {8, 9}, "Elders_belast"},
      {"VA_IB", {10}, "Bijzonderheden"},
      {"VA_IB", {11}, "Bijdrage_zorgverzekeringswet"},
      {"VA_IB", {12, 13}, "Wereldinkomen"},
      {"VA_VPB", {0}, "Vragen_vooraf_VPB"},
      {"VA_VPB", {1}, "Schattingsformulier_VpB"},
      {"Toeslagen", {0}, "Toeslagen_algemeen"},
      {"Toeslagen", {1}, "Toeslagen_partner"},
      {"Toeslagen", {2}, "Toeslagen_zorg"},
      {"Toeslagen", {3, 4}, "Toeslagen_huur"},
      {"Toeslagen", {5}, "Toeslagen_kinderopvang"},
      {"Toeslagen", {7}, "Toeslagen_kindgebonden"},
      {"Uitsluitend_zakelijk_gebruik_bestelauto", {0}, "UitsluitendZaGeBest"},
      {"Voortgang", {}, "Voortgang"},
  };
  return rijen;
}

}  // namespace

std::string HelpOnderwerpVoor(const std::string& paginaNaam, int32_t paginaIndex) {
  std::string naam = paginaNaam;
  // The table writes blanks as underscores, so "VA IB" and "VA_IB" both find their rows.
  std::replace(naam.begin(), naam.end(), ' ', '_');
  for (const TOnderwerpRij& r : Onderwerpen()) {
    if (naam != r.Pagina) continue;
    // A row with the right name but another index does not end the search, since a page can have
    // several rows: "VA_IB" with index 5 passes two rows and gives "Box_3", while index 6 is in
    // none of them and ends at the general topic.
    if (r.Indexen.empty() || std::find(r.Indexen.begin(), r.Indexen.end(), paginaIndex) != r.Indexen.end())
      return r.Onderwerp;
  }
  return "Overzichtslijsten";
}
