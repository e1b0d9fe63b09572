/*
 * Decides where a step forward or back from a client screen leads, given the screen, its page and
 * the kind of client. Going forward, page 1 of Uitstel leads to VaVpb for a "v" client and
 * otherwise through VaIb, Toeslagen and Uzgb; both routes end at the client list. Where no rule
 * names another screen, the answer is Framework.
 */
#include "mainwindow/core/KlantSchermKeten.h"

#include <algorithm>

// Forward steps leave VaIb from this page and backward steps land on it, so a change moves both.
int32_t VaIbLaatstePagina = 13;

namespace {

// The position in this table is the enum value: KlantSchermNaam indexes with it and KlantSchermVan
// casts it back, so the two orders must match.
constexpr const char* Namen[AantalKlantSchermen] = {NaamKlantenlijst, NaamUitstel, NaamVaIb,
                                                    NaamVaVpb,        NaamToeslagen, NaamUzgb};

// "v" and "b" count as companies.
bool IsBedrijf(const std::string& soort) { return soort == "v" || soort == "b"; }

TKetenStap Naar(TKlantScherm doel, int32_t pagina = -1) { return {TKetenStap::Naar, doel, pagina}; }
TKetenStap Framework() { return {TKetenStap::Framework, TKlantScherm::Geen, -1}; }

}  // namespace

const char* KlantSchermNaam(TKlantScherm scherm) {
  const auto i = static_cast<int>(scherm);
  return i >= 0 && i < AantalKlantSchermen ? Namen[i] : "";
}

TKlantScherm KlantSchermVan(const std::string& naam) {
  std::string n = naam;
  // Underscores become blanks so that a component name finds its screen too.
  std::replace(n.begin(), n.end(), '_', ' ');
  for (int i = 0; i < AantalKlantSchermen; ++i)
    if (n == Namen[i]) return static_cast<TKlantScherm>(i);
  return TKlantScherm::Geen;
}

bool IsKlantScherm(TKlantScherm scherm) {
  return scherm != TKlantScherm::Klantenlijst && scherm != TKlantScherm::Geen;
}

TKetenStap VolgendeKetenStap(TKlantScherm scherm, int32_t pagina, const std::string& soort) {
  switch (scherm) {
    case TKlantScherm::Klantenlijst: return {};
    case TKlantScherm::Uzgb:
      if (pagina == 0) return Naar(TKlantScherm::Klantenlijst);
      break;
    case TKlantScherm::Toeslagen:
      if (pagina == ToeslagenLaatstePagina) return Naar(TKlantScherm::Uzgb);
      break;
    case TKlantScherm::VaVpb:
      if (pagina == 1) return Naar(TKlantScherm::Klantenlijst);
      break;
    case TKlantScherm::VaIb:
      if (pagina == VaIbLaatstePagina) return Naar(TKlantScherm::Toeslagen);
      break;
    case TKlantScherm::Uitstel:
      // A "b" client follows the person's chain.
      if (pagina == 1) return Naar(soort == "v" ? TKlantScherm::VaVpb : TKlantScherm::VaIb);
      break;
    case TKlantScherm::Geen: break;
  }
  return Framework();
}

TKetenStap VorigeKetenStap(TKlantScherm scherm, int32_t pagina, const std::string& soort) {
  switch (scherm) {
    case TKlantScherm::Klantenlijst: return {};
    case TKlantScherm::Uzgb:
      // Clients of kind "v" or "b" get no jump here; for others the step lands on the last page of
      // Toeslagen, not its first.
      if (pagina == 0 && !IsBedrijf(soort)) return Naar(TKlantScherm::Toeslagen, ToeslagenLaatstePagina);
      break;
    case TKlantScherm::Toeslagen:
      if (pagina == 0 && !IsBedrijf(soort)) return Naar(TKlantScherm::VaIb, VaIbLaatstePagina);
      break;
    case TKlantScherm::VaVpb:
      if (pagina == 0) return Naar(TKlantScherm::Uitstel, 1);
      break;
    case TKlantScherm::Uitstel:
      // The framework's step after it lands on the list as well: the list is activated once.
      if (pagina == 0) return Naar(TKlantScherm::Klantenlijst);
      break;
    case TKlantScherm::VaIb:
    case TKlantScherm::Geen: break;
  }
  return Framework();
}
