// The two checks over the whole client file: clients in the extension scheme
// whose extension-until date is not the standard one, and pairs of records
// sharing a BSN/fiscal number. Both only read, without lock, and keep the
// loop alive once per record; each reports its progress, the position after
// every record and a count text before it.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "store/record/KadRecord.h"

// The extension-until date of every client in the scheme in this edition.
constexpr const char* StandaardUitstelTot = "01052023";
// The duplicate check looks at no more records than this.
constexpr int32_t MaxBsnControle = 5000;

// ---- Extension-until dates ----

// Rec.Nr, BSN/FiNummer, Naam, Klanttype, Afwijkende uitsteldatum.
using TUitstelAfwijking = std::array<std::string, 5>;

// The result row of the record at 1-based list row `rij`; false when the
// client is not in the scheme or has the standard date.
bool UitstelAfwijking(const TKadConstView& record, int32_t rij, TUitstelAfwijking& uit);

struct TUitstelControle {
  // Every row of the list while the file holds it; the deviations in list
  // order. Read errors go to the caller.
  std::vector<TUitstelAfwijking> Controleer();
};

// ---- Duplicate BSNs ----

// "Recnrs", record k and its mark, "en", record i and its mark, "hebben
// dezelfde BSN", the BSN formatted.
using TBsnPaar = std::array<std::string, 6>;

// The nine digits the check compares: the BSN's digits padded on the left
// with "0" to nine (cut to nine), empty without digits.
std::string BsnCijfers(const std::string& bsn);

struct TBsnControle {
  // The records checked (at most MaxBsnControle) and the record count.
  int32_t Gecontroleerd = 0;
  int32_t AantalRecords = 0;
  // A record of some pair is marked for deletion ("*").
  bool MetSter = false;

  // The records in file order, each compared by its nine digits with every
  // earlier one; a pair per earlier record with the same digits. A record
  // without digits in its BSN starts no comparison. Read errors go to the caller.
  std::vector<TBsnPaar> Controleer();
};
