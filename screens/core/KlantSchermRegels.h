// What the five client screens do differently, as one table: the tab name
// and when the tab is added, which pages are valid by client type, which
// client types a previous/next step skips, the status recompute on leaving,
// F7, and the smaller differences. Plus the pure rules the screens apply from it.
#pragma once
#include <cstdint>
#include <string>

#include "mainwindow/core/KlantSchermKeten.h"

// The header tab of the screen, in client-screen mode only.
enum class TTabRegel { Altijd, GeenVennootschap, AlleenVennootschap };
// Which pages the screen may show, by the client's type.
enum class TGeldigRegel { Geerfd, NietVoorV, AlleenVoorV };
// Which client types a previous/next step passes over.
enum class TOverslaRegel { Niets, SoortV, BehalveV };
// What is recomputed on Kad when the screen is left.
enum class TVerlaatStatus { Geen, StatusVelden, VaStatus };

struct TKlantSchermRegel {
  TKlantScherm Scherm;
  const char* TabNaam;
  TTabRegel Tab;
  TGeldigRegel Geldig;
  TOverslaRegel Overslaan;
  TVerlaatStatus Status;
  // F7: to this page of this screen; Geen: nothing.
  TKlantScherm F7Scherm;
  int32_t F7Pagina;
  // Keeps the client type to compare with on a type change.
  bool OnthoudtSoort;
  // Puts the key help into the information bar after a page is shown.
  bool Sleutelhulp;
  // Repaints the notebook after a page is set.
  bool HertekenNaZetPagina;
  // VaIbSchermOpen from entering until leaving.
  bool VaIbOpen;
};

// The row of a client screen; the client list and Geen raise std::out_of_range.
const TKlantSchermRegel& KlantSchermRegel(TKlantScherm scherm);

// The rules of the table over a client type letter.
bool TabToegestaan(TTabRegel regel, const std::string& soort);
bool PaginaToegestaan(TGeldigRegel regel, const std::string& soort);
bool SlaKlantOver(TOverslaRegel regel, const std::string& soort);

// The key help of the information bar's field 0.
inline constexpr const char* KlantSchermSleutelhulp =
    "Vorig / Volgend scherm = PgUp / PgDn   |   Vorige / volgende  klant = Ctrl+Pijl omhoog / Ctrl+Pijl omlaag";
// The message when the lock of the client is refused or its read fails.
inline constexpr const char* KlantInGebruikMelding =
    "Klant wordt verwerkt door iemand anders.\n\rAls deze melding niet terecht is, ga naar menu "
    "'Instellingen/Vrijgeven uitstelbestand'.";
inline constexpr const char* TypeKlantVeranderdVraag = "Type klant is veranderd, akkoord?";

// The notes file of a client as the framework's document name: the
// client-file folder as it is held (no separator added) followed by the BSN,
// or by "UitSchat.21" when the BSN is empty, so that all clients without BSN
// share one notes file.
std::string KlantNotitieBestand(const std::string& map, const std::string& bsn);
