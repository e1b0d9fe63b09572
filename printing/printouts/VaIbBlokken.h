// The building blocks that the sections of the full VA income-tax printout
// share: the employer lists, the groups of four named amounts, and the
// record reads and texts the sections are written in (items, choices, text
// items, the world-income amounts and the year in headings).
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

#include "store/record/KadRecord.h"

// The employer lists of the record.
enum class TWerkgeverSoort { Loon = 1, Uitkering = 2, Afkoop = 3 };

// The list of the kind under a first-level heading: a heading line, a spacer
// and the rows whose amount is not zero (name, LB + PH, credit and amount;
// for buy-outs name, LB + PH and amount); an addition rule and the total at
// column 3 when more than one row counts. Nothing when the total is zero.
void PrintWerkgevers(const TKadConstView& klant, const std::string& titel, const std::string& naamKop,
                     const std::string& bedragKop, TWerkgeverSoort soort, int64_t totaal);

// Four amount items from `eersteItem` with the text items from `eersteTekst`
// as their names, under a first-level heading with the amount heading at
// column 3; the rows not zero, an addition rule and the total when more than
// one was printed. Nothing when the total is zero.
void PrintGroep(const TKadConstView& klant, const std::string& titel, const std::string& naamKop,
                const std::string& bedragKop, int eersteItem, int eersteTekst, int64_t totaal);

// True when every item is zero.
bool AllesNul(const TKadConstView& klant, std::initializer_list<int> items);

// Choice n is "j".
inline bool VaJa(const TKadConstView& klant, int keuze) { return klant.VaKeuze(keuze) == "j"; }
// Amount item n (1001 to 1520).
inline int64_t VaItem(const TKadConstView& klant, int n) { return klant.VaIbBedrag(n); }
// Text item n of the three text groups (2001-2010, 3001-3105, 4001-4010).
std::string VaIbTekst(const TKadConstView& klant, int n);
// Amount k (0 to 119) of a person's world-income record (0 applicant, 1
// partner, 2 both): k below 80 the part taxed in the Netherlands, k + 80 the
// same kind in the world income.
int64_t Wereld(const TKadConstView& klant, int persoon, int k);
// The text followed by the year: "... in " + "2022".
std::string MetJaar(const std::string& tekst);
// A whole amount with thousands points and no surrounding spaces.
std::string MetPunten(int64_t bedrag);
