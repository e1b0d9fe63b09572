/*
 * Holds the tax offices as a fixed table and answers from it with three choice lists, a display
 * line per entry and an address by office code. The lists are filled once, during the static
 * initialisation of this translation unit. InspectieTekst makes a line from a row position, and
 * InspectieAdres goes back from such a line to its row through the office code, with
 * InspectieIndex as the search. Positions passed in and out count from 1, while the array counts
 * from 0.
 */
#include "store/tables/InspectieTabel.h"

#include "framework/core/StrTypes.h"

namespace {

// The tax authority's telephone number for all its offices.
constexpr std::string_view Tel = "0800-0543";

}  // namespace

// Codes, names and kinds: the tax authority's office list. Addresses: the
// offices' published postal and visiting addresses as far as entered; the
// visiting city is the office's place.
const std::array<TInspectie, InspectieAantal> InspectieTabel = {{
    {130, "Hoorn", "pO", "Nieuwe Steen 4", "1625 HV", "58944", "1040 EE", "45637", "1040 VE", Tel, "Amsterdam", "Hoorn NH", "IB VPB"},
    {156, "Hoorn", "Po", "", "", "", "", "", "", Tel, "", "Hoorn NH", "IB VPB"},
    {23, "Almelo", "P", "", "", "", "", "", "", Tel, "", "Almelo", "IB VPB"},
    {122, "Almelo", "O", "", "", "", "", "", "", Tel, "", "Almelo", "IB VPB"},
    {140, "Almelo", "GO", "", "", "", "", "", "", Tel, "", "Almelo", "IB VPB"},
    {14, "Almere", "P", "", "", "", "", "", "", Tel, "", "Almere", "IB VPB"},
    {16, "Almere", "P", "", "", "", "", "", "", Tel, "", "Almere", "IB VPB"},
    {114, "Almere", "O", "", "", "", "", "", "", Tel, "", "Almere", "IB VPB"},
    {73, "Utrecht", "P", "", "", "", "", "", "", Tel, "", "Utrecht", "IB VPB"},
    {154, "Utrecht", "O", "", "", "", "", "", "", Tel, "", "Utrecht", "IB VPB"},
    {2, "Amsterdam", "P", "", "", "", "", "", "", Tel, "", "Amsterdam", "IB VPB"},
    {107, "Amsterdam", "GO", "", "", "", "", "", "", Tel, "", "Amsterdam", "IB VPB"},
    {146, "Amsterdam", "O", "", "", "", "", "", "", Tel, "", "Amsterdam", "IB VPB"},
    {147, "Amsterdam", "O", "", "", "", "", "", "", Tel, "", "Amsterdam", "IB VPB"},
    {12, "Arnhem", "P", "", "", "", "", "", "", Tel, "", "Arnhem", "IB VPB"},
    {115, "Zwolle", "O", "", "", "", "", "", "", Tel, "", "Zwolle", "IB VPB"},
    {13, "Arnhem", "P", "", "", "", "", "", "", Tel, "", "Arnhem", "IB VPB"},
    {125, "Arnhem", "O", "", "", "", "", "", "", Tel, "", "Arnhem", "IB VPB"},
    {141, "Arnhem", "GO", "", "", "", "", "", "", Tel, "", "Arnhem", "IB VPB"},
    {133, "Breda", "pO", "", "", "", "", "", "", Tel, "", "Breda", "IB VPB"},
    {159, "Breda", "Po", "", "", "", "", "", "", Tel, "", "Breda", "IB VPB"},
    {139, "Breda", "GO", "", "", "", "", "", "", Tel, "", "Breda", "IB VPB"},
    {30, "Eindhoven", "P", "", "", "", "", "", "", Tel, "", "Eindhoven", "IB VPB"},
    {149, "Eindhoven", "GO", "", "", "", "", "", "", Tel, "", "Eindhoven", "IB VPB"},
    {66, "Den Haag", "P", "", "", "", "", "", "", Tel, "", "Den Haag", "IB VPB"},
    {116, "Den Haag", "O", "", "", "", "", "", "", Tel, "", "Den Haag", "IB VPB"},
    {137, "Den Haag", "GO", "", "", "", "", "", "", Tel, "", "Den Haag", "IB VPB"},
    {15, "Doetinchem", "P", "", "", "", "", "", "", Tel, "", "Doetinchem", "IB VPB"},
    {124, "Doetinchem", "O", "", "", "", "", "", "", Tel, "", "Doetinchem", "IB VPB"},
    {105, "Rotterdam", "pO", "", "", "", "", "", "", Tel, "", "Rotterdam", "IB VPB"},
    {162, "Rotterdam", "Po", "", "", "", "", "", "", Tel, "", "Rotterdam", "IB VPB"},
    {27, "Eindhoven", "P", "", "", "", "", "", "", Tel, "", "Eindhoven", "IB VPB"},
    {117, "Eindhoven", "O", "", "", "", "", "", "", Tel, "", "Eindhoven", "IB VPB"},
    {93, "Emmen", "P", "", "", "", "", "", "", Tel, "", "Emmen", "IB VPB"},
    {113, "Emmen", "O", "", "", "", "", "", "", Tel, "", "Emmen", "IB VPB"},
    {92, "Enschede", "P", "", "", "", "", "", "", Tel, "", "Enschede", "IB VPB"},
    {123, "Enschede", "O", "", "", "", "", "", "", Tel, "", "Enschede", "IB VPB"},
    {31, "Middelburg", "P", "", "", "", "", "", "", Tel, "", "Middelburg", "IB VPB"},
    {153, "Middelburg", "O", "", "", "", "", "", "", Tel, "", "Middelburg", "IB VPB"},
    {11, "Rotterdam", "P", "", "", "", "", "", "", Tel, "", "Rotterdam", "IB VPB"},
    {144, "Arnhem", "pO", "", "", "", "", "", "", Tel, "", "Arnhem", "IB VPB"},
    {77, "Den Haag", "Po", "", "", "", "", "", "", Tel, "", "Den Haag", "IB VPB"},
    {145, "Den Haag", "pO", "", "", "", "", "", "", Tel, "", "Den Haag", "IB VPB"},
    {42, "Groningen", "P", "", "", "", "", "", "", Tel, "", "Groningen", "IB VPB"},
    {50, "Groningen", "O", "", "", "", "", "", "", Tel, "", "Groningen", "IB VPB"},
    {87, "Groningen", "P", "", "", "", "", "", "", Tel, "", "Groningen", "IB VPB"},
    {109, "Groningen", "GO", "", "", "", "", "", "", Tel, "", "Groningen", "IB VPB"},
    {120, "Groningen", "O", "", "", "", "", "", "", Tel, "", "Groningen", "IB VPB"},
    {106, "Hoofddorp", "pO", "", "", "", "", "", "", Tel, "", "Hoofddorp", "IB VPB"},
    {138, "Haarlem", "GO", "", "", "", "", "", "", Tel, "", "Haarlem", "IB VPB"},
    {163, "Hoofddorp", "Po", "", "", "", "", "", "", Tel, "", "Hoofddorp", "IB VPB"},
    {112, "Leeuwarden", "O", "", "", "", "", "", "", Tel, "", "Leeuwarden", "IB VPB"},
    {53, "Heerlen", "P", "", "", "", "", "", "", Tel, "", "Heerlen", "IB VPB"},
    {111, "Maastricht", "GO", "", "", "", "", "", "", Tel, "", "Maastricht", "IB VPB"},
    {99, "Buitenland", "Po", "", "", "2865", "6401 DJ", "", "", Tel, "Heerlen", "Heerlen", "IB VPB"},
    {136, "Buitenland", "pO", "", "", "2865", "6401 DJ", "", "", Tel, "Heerlen", "Heerlen", "IB VPB"},
    {5, "Eindhoven", "P", "", "", "", "", "", "", Tel, "", "Eindhoven", "IB VPB"},
    {148, "Eindhoven", "O", "", "", "", "", "", "", Tel, "", "Eindhoven", "IB VPB"},
    {78, "Utrecht", "Po", "", "", "", "", "", "", Tel, "", "Utrecht", "IB VPB"},
    {143, "Utrecht", "pO", "", "", "", "", "", "", Tel, "", "Utrecht", "IB VPB"},
    {4, "Hoofddorp", "P", "", "", "", "", "", "", Tel, "", "Hoofddorp", "IB VPB"},
    {132, "Hoofddorp", "O", "", "", "", "", "", "", Tel, "", "Hoofddorp", "IB VPB"},
    {129, "Hoorn", "pO", "", "", "", "", "", "", Tel, "", "Hoorn NH", "IB VPB"},
    {155, "Hoorn", "Po", "", "", "", "", "", "", Tel, "", "Hoorn NH", "IB VPB"},
    {101, "Leeuwarden", "O", "", "", "", "", "", "", Tel, "", "Leeuwarden", "IB VPB"},
    {164, "Leeuwarden", "P", "", "", "", "", "", "", Tel, "", "Leeuwarden", "IB VPB"},
    {80, "Den Haag", "P", "", "", "", "", "", "", Tel, "", "Den Haag", "IB VPB"},
    {127, "Hoofddorp", "O", "", "", "", "", "", "", Tel, "", "Hoofddorp", "IB VPB"},
    {18, "Maastricht", "P", "", "", "", "", "", "", Tel, "", "Maastricht", "IB VPB"},
    {119, "Maastricht", "O", "", "", "", "", "", "", Tel, "", "Maastricht", "IB VPB"},
    {103, "Arnhem", "O", "", "", "", "", "", "", Tel, "", "Arnhem", "IB VPB"},
    {165, "Arnhem", "P", "", "", "", "", "", "", Tel, "", "Arnhem", "IB VPB"},
    {33, "Eindhoven", "P", "", "", "", "", "", "", Tel, "", "Eindhoven", "IB VPB"},
    {110, "Eindhoven", "GO", "", "", "", "", "", "", Tel, "", "Eindhoven", "IB VPB"},
    {128, "Den Haag (vh Rijswijk)", "O", "", "", "", "", "", "", Tel, "", "Den Haag", "IB VPB"},
    {21, "Venlo", "P", "", "", "", "", "", "", Tel, "", "Venlo", "IB VPB"},
    {118, "Venlo", "O", "", "", "", "", "", "", Tel, "", "Venlo", "IB VPB"},
    {134, "Breda (vh Roosendaal)", "pO", "", "", "", "", "", "", Tel, "", "Breda", "IB VPB"},
    {160, "Breda (vh Roosendaal)", "Po", "", "", "", "", "", "", Tel, "", "Breda", "IB VPB"},
    {68, "Rotterdam", "P", "", "", "", "", "", "", Tel, "", "Rotterdam", "IB VPB"},
    {142, "Rotterdam", "GO", "", "", "", "", "", "", Tel, "", "Rotterdam", "IB VPB"},
    {150, "Rotterdam", "O", "", "", "", "", "", "", Tel, "", "Rotterdam", "IB VPB"},
    {151, "Rotterdam", "O", "", "", "", "", "", "", Tel, "", "Rotterdam", "IB VPB"},
    {35, "Middelburg", "P", "", "", "", "", "", "", Tel, "", "Middelburg", "IB VPB"},
    {166, "Middelburg", "O", "", "", "", "", "", "", Tel, "", "Middelburg", "IB VPB"},
    {36, "Eindhoven", "P", "", "", "", "", "", "", Tel, "", "Eindhoven", "IB VPB"},
    {152, "Eindhoven", "O", "", "", "", "", "", "", Tel, "", "Eindhoven", "IB VPB"},
    {82, "Utrecht", "P", "", "", "", "", "", "", Tel, "", "Utrecht", "IB VPB"},
    {108, "Utrecht", "GO", "", "", "", "", "", "", Tel, "", "Utrecht", "IB VPB"},
    {126, "Utrecht", "O", "", "", "", "", "", "", Tel, "", "Utrecht", "IB VPB"},
    {135, "Venlo", "pO", "", "", "", "", "", "", Tel, "", "Venlo", "IB VPB"},
    {161, "Venlo", "Po", "", "", "", "", "", "", Tel, "", "Venlo", "IB VPB"},
    {131, "Hoorn", "pO", "", "", "", "", "", "", Tel, "", "Hoorn NH", "IB VPB"},
    {157, "Amsterdam", "Po", "", "", "", "", "", "", Tel, "", "Amsterdam", "IB VPB"},
    {97, "Zwolle", "P", "", "", "", "", "", "", Tel, "", "Zwolle", "IB VPB"},
    {121, "Zwolle", "O", "", "", "", "", "", "", Tel, "", "Zwolle", "IB VPB"},
}};

namespace {

// The case of the letters decides: "pO" is a company office and "Po" is not. The whole text is
// compared, so "GO" gives false as well.
bool VoorOndernemingen(std::string_view soort) { return soort == "O" || soort == "pO"; }

// Divides the rows over the three lists. Nothing empties the lists first, so it counts on running
// once. The result carries no information; it lets the initialiser of a constant start the
// function.
bool BouwLijsten() {
  for (const TInspectie& i : InspectieTabel) {
    std::string naam(i.Naam);
    // Code 140 ("GO") goes to the large companies, 130 ("pO") to the companies, and 156 ("Po")
    // falls through to the private persons, as a new kind would. The id is needed beside the name
    // because names repeat: Hoorn enters the company list with codes 130, 129 and 131.
    if (i.Soort == "GO") InspectiesGroteOndernemingen.AddID(naam, i.Code);
    else if (VoorOndernemingen(i.Soort)) InspectiesOndernemingen.AddID(naam, i.Code);
    else InspectiesParticulier.AddID(naam, i.Code);
  }
  return true;
}

}  // namespace

// The three lists must stay defined above LijstenGebouwd. Within a translation unit dynamic
// initialisation follows the order of definition, so BouwLijsten would otherwise add to lists that
// are not yet constructed.
TIDstringlist InspectiesParticulier;
TIDstringlist InspectiesOndernemingen;
TIDstringlist InspectiesGroteOndernemingen;

namespace {
// Initialising this constant is what runs BouwLijsten. The order between translation units is not
// fixed, so a static initialiser elsewhere cannot count on filled lists.
const bool LijstenGebouwd = BouwLijsten();
}  // namespace

void InspectieTekst(int index, std::string& tekst) {
  (void)LijstenGebouwd;
  tekst.clear();
  if (index < 1 || index > InspectieAantal) return;
  // Index 3 reads element 2, the office with code 23. The index is a row position, so moving rows
  // changes which office it names, while a search by code still finds the same one.
  const TInspectie& i = InspectieTabel[static_cast<size_t>(index - 1)];
  // With the code in three places, the first five characters are the code, a blank and the first
  // letter of the name. InspectieAdres takes its digits from those five, so a change of this
  // layout has to be made there too.
  tekst = SpatiesLinks(IntNaarStr(i.Code), 3) + " " + std::string(i.Naam);
}

// Searches from the top, as the rows are not sorted by code (130, 156, 23 and so on). Codes have
// to be unique: the first match wins and a later row with the same code would never be found.
int InspectieIndex(int32_t code) {
  for (int k = 0; k < InspectieAantal; ++k)
    if (InspectieTabel[static_cast<size_t>(k)].Code == code) return k + 1;
  return -1;
}

// Finds the row and then fills only the outputs that belong to the letter; the others keep what
// the caller had in them. The letter is read after `naam` is written, so `soort` must not be the
// same string as `naam`.
void InspectieAdres(const std::string& tekst, const std::string& soort, std::string& adres, std::string& postcode,
                    std::string& naam, std::string& telefoon, std::string& plaats, std::string& bezoekPlaats) {
  // A text shorter than five characters is allowed; an empty one leaves no digits and so no
  // office. " 23 Almelo" is cut to " 23 A", which leaves 23.
  std::string cijfers = AlleenCijfers(tekst.substr(0, 5));
  int index = cijfers.empty() ? -1 : InspectieIndex(StrNaarInt(cijfers));
  // Both cases must end here: -1 would give an element outside the table below, and an empty
  // `soort` has no first letter to switch on.
  if (index < 0 || soort.empty()) {
    adres.clear();
    postcode.clear();
    naam.clear();
    telefoon.clear();
    plaats.clear();
    bezoekPlaats.clear();
    return;
  }
  const TInspectie& i = InspectieTabel[static_cast<size_t>(index - 1)];
  naam = i.Naam;
  size_t blank = naam.find(' ');
  // Cuts the name at its first blank only when that blank is past the seventh character, counted
  // from 1. In "Den Haag" it is the fourth, so the name stays whole.
  if (blank != std::string::npos && blank + 1 > 7) naam.erase(blank);
  // Only the first character counts, and it must be a capital.
  switch (soort[0]) {
    case 'A':
      // Code 130 gives 45637, 1040 VE and Amsterdam. Blank columns in a row overwrite the outputs
      // with empty texts.
      adres = i.Antwoordnummer;
      postcode = i.AntwoordPostcode;
      plaats = i.PostPlaats;
      break;
    case 'B':
      adres = i.BezoekStraat;
      postcode = i.BezoekPostcode;
      break;
    case 'F':
      telefoon = i.Telefoon;
      break;
    case 'P':
      adres = i.Postbus;
      postcode = i.PostbusPostcode;
      plaats = i.PostPlaats;
      // The postcode overrules the city of the row, so this has to follow that assignment. The
      // first test wants the whole postcode; rfind from position 0 only tests the start, so "6401
      // DJ" of code 99 gives Heerlen.
      if (postcode == "9700 AK") plaats = "Groningen";
      else if (postcode.rfind("6401", 0) == 0) plaats = "Heerlen";
      break;
    case 'V':
      bezoekPlaats = i.BezoekPlaats;
      break;
    default:
      break;
  }
}
