/*
 * Answers from one constant table how the client screens differ. A caller fetches a screen's row
 * with KlantSchermRegel and passes its Tab, Geldig and Overslaan to the three predicates, together
 * with the client type. The predicates single out only the letter "v": the VaVpb row requires it
 * in all three, the VaIb row refuses it in all three.
 */
#include "screens/core/KlantSchermRegels.h"

#include <array>
#include <stdexcept>

#include "framework/core/StrTypes.h"
#include "store/clientfile/UitstelMappen.h"

namespace {

using S = TKlantScherm;
// clang-format off
constexpr std::array<TKlantSchermRegel, 5> Tabel = {{
  // screen        tab                    tab                             valid                       skip                    leave status               F7 to           oud   help   paint  vaib
  {S::Uitstel,     "Uitstel",             TTabRegel::Altijd,             TGeldigRegel::Geerfd,      TOverslaRegel::Niets,   TVerlaatStatus::StatusVelden, S::Uitstel, 1,  true,  true,  true,  false},
  {S::VaIb,        "Voorlopige aangifte", TTabRegel::GeenVennootschap,   TGeldigRegel::NietVoorV,   TOverslaRegel::SoortV,  TVerlaatStatus::VaStatus,     S::VaIb, 0,     true,  true,  true,  true},
  {S::VaVpb,       "Voorlopige aangifte", TTabRegel::AlleenVennootschap, TGeldigRegel::AlleenVoorV, TOverslaRegel::BehalveV, TVerlaatStatus::VaStatus,    S::Geen, -1,    false, true,  false, false},
  {S::Toeslagen,   "Toeslagen",           TTabRegel::Altijd,             TGeldigRegel::Geerfd,      TOverslaRegel::SoortV,  TVerlaatStatus::StatusVelden, S::Geen, -1,    false, true,  true,  false},
  {S::Uzgb,        "U.Z.G.B.",            TTabRegel::Altijd,             TGeldigRegel::Geerfd,      TOverslaRegel::SoortV,  TVerlaatStatus::Geen,         S::Geen, -1,    false, false, false, false},
}};
// clang-format on

}  // namespace

// Searches by Scherm, so the order of the rows is free. The reference points into the constant
// table and stays valid for the whole run.
const TKlantSchermRegel& KlantSchermRegel(TKlantScherm scherm) {
  for (const TKlantSchermRegel& r : Tabel)
    if (r.Scherm == scherm) return r;
  // Geen has no row, so an F7Scherm taken from the table must be tested for Geen before it is
  // looked up here.
  throw std::out_of_range("geen klantscherm");
}

bool TabToegestaan(TTabRegel regel, const std::string& soort) {
  switch (regel) {
    case TTabRegel::Altijd: return true;
    case TTabRegel::GeenVennootschap: return soort != "v";
    case TTabRegel::AlleenVennootschap: return soort == "v";
  }
  return true;
}

bool PaginaToegestaan(TGeldigRegel regel, const std::string& soort) {
  switch (regel) {
    case TGeldigRegel::Geerfd: return true;
    case TGeldigRegel::NietVoorV: return soort != "v";
    case TGeldigRegel::AlleenVoorV: return soort == "v";
  }
  return true;
}

// True means pass over: with SoortV a "v" is skipped and a "p" is not, with BehalveV the reverse.
bool SlaKlantOver(TOverslaRegel regel, const std::string& soort) {
  switch (regel) {
    case TOverslaRegel::Niets: return false;
    case TOverslaRegel::SoortV: return soort == "v";
    case TOverslaRegel::BehalveV: return soort != "v";
  }
  return false;
}

std::string KlantNotitieBestand(const std::string& map, const std::string& bsn) {
  // Blanks count as an empty number, but a filled one is appended untrimmed.
  return map + (Trim(bsn).empty() ? std::string(UitstelBestandNaam) : bsn);
}
