// The sections of the full VA income-tax printout in their order: one entry
// per section with its number, its subject, the condition under which it
// prints and the routine that prints it. Sections whose routine is not in the
// table print nothing; each routine is a block of its own that starts with
// its heading and may hold further conditions of its own.
#pragma once
#include <array>

#include "store/record/KadRecord.h"

struct TVaIbSectie {
  int Nummer;
  const char* Onderwerp;
  // Null: always (or as the routine itself decides).
  bool (*Voorwaarde)(const TKadConstView& klant);
  // Null: not built yet.
  void (*Print)(const TKadConstView& klant);
};

constexpr int AantalVaIbSecties = 33;
extern const std::array<TVaIbSectie, AantalVaIbSecties> VaIbSecties;

// Prints every section whose condition holds, in the table's order.
void PrintVaIbSecties(const TKadConstView& klant);

// The personal sections 1 to 4.
void PrintVaIbKantoorEnKlant(const TKadConstView& klant);
void PrintVaIbBuitenlands(const TKadConstView& klant);
void PrintVaIbFiscalePartner(const TKadConstView& klant);
void PrintVaIbKinderen(const TKadConstView& klant);

// The income and deduction sections 5 to 14 and 17 to 19.
void PrintVaIbLoonEnUitkeringen(const TKadConstView& klant);
void PrintVaIbOpenbaarVervoer(const TKadConstView& klant);
void PrintVaIbOverigeWerkzaamheden(const TKadConstView& klant);
void PrintVaIbTerBeschikking(const TKadConstView& klant);
void PrintVaIbWinst(const TKadConstView& klant);
void PrintVaIbPeriodiekeUitkeringen(const TKadConstView& klant);
void PrintVaIbEigenWoning(const TKadConstView& klant);
void PrintVaIbPartneralimentatie(const TKadConstView& klant);
void PrintVaIbAndereInkomsten(const TKadConstView& klant);
void PrintVaIbInkomensvoorzieningen(const TKadConstView& klant);
void PrintVaIbAanmerkelijkBelang(const TKadConstView& klant);
void PrintVaIbBox3(const TKadConstView& klant);
void PrintVaIbPersoonsgebondenAftrek(const TKadConstView& klant);

// The insurance, credit, foreign-income and computation sections 15, 16 and
// 20 to 33.
void PrintVaIbVolksverzekeringen(const TKadConstView& klant);
void PrintVaIbZvwInkomsten(const TKadConstView& klant);
void PrintVaIbUitbetalingAlgemeneKorting(const TKadConstView& klant);
void PrintVaIbBijzondereVerhoging(const TKadConstView& klant);
void PrintVaIbCombinatiekorting(const TKadConstView& klant);
void PrintVaIbOuderenkorting(const TKadConstView& klant);
void PrintVaIbJonggehandicaptenkorting(const TKadConstView& klant);
void PrintVaIbGroeneBeleggingen(const TKadConstView& klant);
void PrintVaIbDividendbelasting(const TKadConstView& klant);
void PrintVaIbVerliezen(const TKadConstView& klant);
void PrintVaIbBuitenlandseInkomsten(const TKadConstView& klant);
void PrintVaIbBelgie(const TKadConstView& klant);
void PrintVaIbPremieInkomen(const TKadConstView& klant);
void PrintVaIbWereldinkomen(const TKadConstView& klant);
void PrintVaIbWereldarbeidsinkomen(const TKadConstView& klant);
void PrintVaIbBerekening(const TKadConstView& klant);
