// The six pages of the main window and the chain the user walks with PgDn
// and PgUp: the client list, "Uitstel", the provisional assessment that fits
// the client's type, the allowances and the van declaration, and back to the
// list. The steps are plain functions of screen, page and client type.
#pragma once
#include <cstdint>
#include <string>

// The pages as the main window registers them, in this order.
enum class TKlantScherm { Klantenlijst, Uitstel, VaIb, VaVpb, Toeslagen, Uzgb, Geen };
inline constexpr int AantalKlantSchermen = 6;

inline constexpr const char* NaamKlantenlijst = "Klantenlijst";
inline constexpr const char* NaamUitstel = "Uitstel";
inline constexpr const char* NaamVaIb = "VA IB";
inline constexpr const char* NaamVaVpb = "VA VPB";
inline constexpr const char* NaamToeslagen = "Toeslagen";
inline constexpr const char* NaamUzgb = "Uitsluitend zakelijk gebruik bestelauto";

// The registered name of a page ("" for Geen).
const char* KlantSchermNaam(TKlantScherm scherm);
// The page of a registered name or of a component name (blanks as "_");
// Geen for any other.
TKlantScherm KlantSchermVan(const std::string& naam);
// One of the five client screens (not the list).
bool IsKlantScherm(TKlantScherm scherm);

// The last page of the allowances screen (pages 0-7).
inline constexpr int32_t ToeslagenLaatstePagina = 7;
// The last page of "VA IB"; the VA IB screen sets it when it starts.
extern int32_t VaIbLaatstePagina;

// What a PgDn or PgUp does: nothing, a switch to a page (-1: its default
// page), or the framework's own step within and past the screen.
struct TKetenStap {
  enum TSoort { Niets, Naar, Framework } Soort = Niets;
  TKlantScherm Doel = TKlantScherm::Geen;
  int32_t Pagina = -1;
  bool operator==(const TKetenStap&) const = default;
};

// The forward step (PgDn) from `pagina` of `scherm` for a client of type
// letter `soort` ("p", "d", "o", "v", "b").
TKetenStap VolgendeKetenStap(TKlantScherm scherm, int32_t pagina, const std::string& soort);
// The backward step (PgUp).
TKetenStap VorigeKetenStap(TKlantScherm scherm, int32_t pagina, const std::string& soort);
