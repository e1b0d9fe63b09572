/*
 * Maps a tab caption, the mode, the current page and the client's type letter to a page switch, a
 * refusal text or nothing. It keeps no state; list mode is settled first, so the type letter only
 * matters after that. Both functions use the same company test, so a tab listed as disabled is
 * also refused when clicked in client-screen mode.
 */
#include "mainwindow/core/KopTabRoute.h"

namespace {
bool IsBedrijf(const std::string& soort) { return soort == "v" || soort == "b"; }
}  // namespace

TTabRoute KopTabRoute(const std::string& tab, int klantSchermModus, TKlantScherm huidig, const std::string& soort) {
  if (klantSchermModus == 0) {
    if (tab == NaamKlantenlijst && huidig == TKlantScherm::Klantenlijst) return {TKlantScherm::Klantenlijst, {}};
    return {};
  }
  if (tab == "Uitstel") {
    if (soort == "b") return {TKlantScherm::Geen, TekstGeenUitstelBedrijf};
    return {TKlantScherm::Uitstel, {}};
  }
  // "v" leads to the VPB page and "b" is refused; any other letter, even an empty one, ends at the
  // IB page.
  if (tab == "Voorlopige aangifte") {
    if (soort == "v") return {TKlantScherm::VaVpb, {}};
    if (soort == "b") return {TKlantScherm::Geen, TekstGeenUitstelBedrijf};
    return {TKlantScherm::VaIb, {}};
  }
  if (tab == "Toeslagen") {
    if (IsBedrijf(soort)) return {TKlantScherm::Geen, TekstToeslagenPersonen};
    return {TKlantScherm::Toeslagen, {}};
  }
  if (tab == "U.Z.G.B.") {
    if (IsBedrijf(soort)) return {TKlantScherm::Geen, TekstUzgbPersonen};
    return {TKlantScherm::Uzgb, {}};
  }
  return {};
}

std::vector<std::string> UitgeschakeldeKopTabs(const std::string& soort) {
  if (IsBedrijf(soort)) return {"Toeslagen", "U.Z.G.B."};
  return {};
}
