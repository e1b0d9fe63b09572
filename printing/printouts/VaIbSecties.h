// The sections of the full VA income-tax printout in their order: one entry
// per section with its number, its subject, the condition under which it
// prints and the routine that prints it. Sections whose routine is not in the
// table yet print nothing; each routine is a block of its own that starts with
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
