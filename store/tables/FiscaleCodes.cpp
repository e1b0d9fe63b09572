/*
 * Turns extension statuses into texts and counts leading digits. Statuses 1 and 2 are decided in
 * code, the others through a table in which a null entry means that the caller's text stays.
 */
#include "store/tables/FiscaleCodes.h"

#include <algorithm>

namespace {

// Status texts by status number; status 2 takes its text by kind of extension.
constexpr std::array<const char*, 11> StatusTeksten = {
    "",
    nullptr,
    nullptr,
    "Uitstelverzoek afgewezen ",
    "Uitsteltermijn ingekort ",
    "Uitstel voorlopig toegekend ",
    "Geen aangifteplicht, uitstelverzoek geparkeerd",
    "Uitstel verleend aan andere intermediair",
    nullptr,
    "Handmatige behandeling door de Belastingdienst",
    "Klant afgevoerd van de uitstelregeling",
};

// Indexed by the kind of extension, so the order of the lines is fixed.
constexpr std::array<const char*, 4> ToegekendTeksten = {
    "In uitstelregeling",
    "Individueel uitstel toegekend",
    "Uitstel toegekend voor gebroken boekjaar",
    "Aanvullend uitstel toegekend",
};

}  // namespace

void UitstelStatusTekst(int32_t status, int32_t soort, bool inBehandeling, std::string& tekst) {
  if (status == 1) {
    tekst = inBehandeling ? "Uitstelverzoek in behandeling" : "Uitstel aangevraagd, wacht op terugkoppeling";
  } else if (status == 2) {
    // Both bounds are tested before the cast, because a negative kind would become a huge index.
    if (soort >= 0 && soort < static_cast<int32_t>(ToegekendTeksten.size()))
      tekst = ToegekendTeksten[static_cast<size_t>(soort)];
  } else if (status >= 0 && status < static_cast<int32_t>(StatusTeksten.size()) &&
             StatusTeksten[static_cast<size_t>(status)] != nullptr) {
    tekst = StatusTeksten[static_cast<size_t>(status)];
  }
}

uint8_t LengteCijferDeel(const std::string& tekst) {
  size_t n = 0;
  while (n < tekst.size() && CijferSet.Bevat(tekst[n])) ++n;
  // Limited before the cast: 256 digits would otherwise wrap to 0.
  return static_cast<uint8_t>(std::min<size_t>(n, 255));
}
