// The tax authority's offices: the fixed table from which a client's tax
// office is chosen, the three choice lists built from it, and the texts and
// addresses taken from it.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/IDStringList.h"

struct TInspectie {
  int32_t Code;
  std::string_view Naam;               // the place, at most 25 characters
  std::string_view Soort;              // "P", "Po", "O", "pO" or "GO"
  std::string_view BezoekStraat;       // visiting street and number
  std::string_view BezoekPostcode;
  std::string_view Postbus;            // PO box number
  std::string_view PostbusPostcode;
  std::string_view Antwoordnummer;     // reply number
  std::string_view AntwoordPostcode;
  std::string_view Telefoon;
  std::string_view PostPlaats;         // city of the PO box and reply number
  std::string_view BezoekPlaats;       // city of the visiting address
  std::string_view Belastingen;        // the taxes handled, at most 29 characters
};

inline constexpr int InspectieAantal = 96;

// Entry k (1..96) is InspectieTabel[k - 1].
extern const std::array<TInspectie, InspectieAantal> InspectieTabel;

// The offices by kind, in table order, each line the office name with its
// code as id: for private persons (kinds other than "GO", "O" and "pO"), for
// companies ("O" and "pO") and for large companies ("GO"). Built at start.
extern TIDstringlist InspectiesParticulier;
extern TIDstringlist InspectiesOndernemingen;
extern TIDstringlist InspectiesGroteOndernemingen;

// The code of entry `index` right-aligned in 3 characters, a blank and the
// name ("130 Hoorn", " 23 Almelo"); empty for an index outside 1..96.
void InspectieTekst(int index, std::string& tekst);

// The entry (1..96) of the office with `code`, -1 when there is none.
int InspectieIndex(int32_t code);

// The address of the office whose code is the number of the digits in the
// first five characters of `tekst`, by `soort`: "A" reply number, its
// postcode and city; "B" visiting street and postcode; "F" the phone number;
// "P" PO box, its postcode and city; "V" the visiting city. Other letters
// leave the address outputs as they were; no such office or an empty
// `soort` clears all outputs. `naam` gets the office name.
void InspectieAdres(const std::string& tekst, const std::string& soort, std::string& adres, std::string& postcode,
                    std::string& naam, std::string& telefoon, std::string& plaats, std::string& bezoekPlaats);
