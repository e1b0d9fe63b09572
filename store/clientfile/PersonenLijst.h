// The persons of the client list (every client type but "v") with the figures
// of their provisional income-tax assessment: one row of nine texts per
// person, read in two passes over the list without lock, sorted on any
// column, and a row copied into a client's partner fields. Windowless: the
// window over it shows the progress; the loop runs through the feedback service.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "store/record/KadRecord.h"

constexpr int PersoonKolommen = 9;
// The header texts of the nine columns.
extern const std::array<const char*, PersoonKolommen> PersoonKoppen;

// Modes of the copy: from the VA income-tax screen, from the allowances screen.
constexpr int32_t PartnerVoorVaIb = 0;
constexpr int32_t PartnerVoorToeslagen = 2;

struct TNAWRec {
  // 0 the 1-based list row, 1 BSN, 2 "surname, initials prefix", 3 birth date
  // dd-mm-yyyy, 4 street and number, 5 postcode, 6 city, 7 income and 8 tax
  // with thousands points right-aligned in 11 (blanks for 0).
  std::array<std::string, PersoonKolommen> Kolom;
  // The signed amounts behind columns 7 and 8.
  int32_t Inkomen = 0;
  int32_t Belasting = 0;
};

// The row of the record at 1-based list row `rij`. The income is the world
// aggregate income of the applicant (Wereldinkomen 0, 43, 131), the tax the
// assessment to be paid or refunded (VaIbBedrag 1044), both as stored by the
// VA computation.
TNAWRec MaakPersoonRij(const TKadConstView& record, int32_t rij);

struct TPersonenDoorloop {
  // Every row is read twice without lock, the loop kept alive once per row;
  // the rows of the persons, in list order. Read errors go to the caller.
  // The counting pass reports its rounded per cent as the progress text after
  // each row; the filling pass is the run "Lezen van gegevens".
  std::vector<TNAWRec> LeesPersonen();
};

// The order of the rows sorted ascending on a column, text against text
// without regard to case; column 0 on the row number padded with "0" to 10.
// Rows with equal keys keep their order.
std::vector<size_t> SorteerPersonen(const std::vector<TNAWRec>& rijen, int kolom);

// Copies the person into the partner fields of `record` by mode: VA income
// tax (initials, prefix and surname, birth date, BSN, and the tax and income
// when their columns are filled) or allowances (name, BSN, birth date and the
// income when filled); any other mode copies nothing. The amounts are the
// signed ones of the row, not its texts.
void KopieerAlsPartner(const TNAWRec& persoon, int32_t modus, TKadRecord& record);
