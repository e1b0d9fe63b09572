// Where a click on a header tab leads: in list mode only "Klantenlijst"
// (while the list is shown); in client-screen mode the client screens by the
// client's type, with the three refusals for companies. Also the tabs that
// are disabled for a company.
#pragma once
#include <string>
#include <vector>

#include "mainwindow/core/KlantSchermKeten.h"

inline constexpr const char* TekstGeenUitstelBedrijf = "Voor een bedrijf geen Schatting of Uitstel nodig.";
inline constexpr const char* TekstToeslagenPersonen = "Toeslagen alleen voor natuurlijke personen.";
inline constexpr const char* TekstUzgbPersonen = "UZGB alleen voor natuurlijke personen.";

// A switch to Doel (its default page), a refusal Melding, or nothing (Doel
// Geen and Melding empty).
struct TTabRoute {
  TKlantScherm Doel = TKlantScherm::Geen;
  std::string Melding;
  bool operator==(const TTabRoute&) const = default;
};

// `klantSchermModus`: 0 list mode, 1 client-screen mode; `huidig` the current page.
TTabRoute KopTabRoute(const std::string& tab, int klantSchermModus, TKlantScherm huidig, const std::string& soort);

// The captions of the tabs disabled for a client of type `soort`.
std::vector<std::string> UitgeschakeldeKopTabs(const std::string& soort);
