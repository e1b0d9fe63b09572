/*
 * Turns the reason and request code of an extension into Dutch text. The reason number is the
 * index into one table with two wordings, one for lists and one for summaries; reason 1 is
 * composed instead, as its words depend on the batch kind.
 */
#include "filing/uitstel/UitstelRedenen.h"

#include <string_view>

namespace {

struct TRedenTekst {
  std::string_view Lijst;
  std::string_view Samenvatting;
};

// Reason 1 is built from the scheme word.
constexpr TRedenTekst kRedenen[] = {
    {"Opgenomen", ""},
    {"", ""},
    {"Alleen op papier", "- Alleen op papier"},
    {"Onjuist BSN/(So)finummer", "- Onjuist BSN/(So)finummer"},
    {"Reeds ingezonden", "- Reeds ingezonden"},
    {"Overige invulfout", "- Onjuist of onvolledig ingevuld"},
    {"Boekjaar onjuist (alleen VpB)", "- Soort afwijkend/gebroken boekjaar"},
    {"Gemarkeerd als \"Voormalig\" op tabblad \"Klantenlijst\"", "- \"Voormalige klant\" (kolom \"Actief tot\")"},
    {"Fout in schrijven naar XML verzendbestand", "- Fout bij aanmaken XML bestand"},
    {"Individueel uitstel", "- Individueel uitstel"},
    {"Fiscaal nummer dubbel aanwezig", "- Fiscaal nummer dubbel"},
    {"Afmelden uitstel (= uit uistelregeling)", "- Afmelden uitstel"},
    {"Aanvullend uitstel", "- Aanvullend uitstel"},
};
// The table has 13 rows for reasons 0 - 12. A new reason needs its row at its own index, as this
// checks only the count.
static_assert(std::size(kRedenen) == HoogsteUitstelReden + 1);

// Kinds 0 and 2 give "Niet in uitstelregeling", the others "Niet in regeling".
std::string RegelingWoord(uint8_t batchSoort) { return batchSoort == 0 || batchSoort == 2 ? "uitstel" : ""; }

}  // namespace

std::string UitstelRedenTekst(int32_t reden, uint8_t batchSoort) {
  if (reden < 0 || reden > HoogsteUitstelReden) return {};
  // Must come before the table lookup, where this reason's row is empty.
  if (reden == urNietInRegeling) return "Niet in " + RegelingWoord(batchSoort) + "regeling";
  return std::string(kRedenen[reden].Lijst);
}

std::string UitstelRedenRegel(int32_t reden, uint8_t batchSoort) {
  // Starts at 1, unlike the list text: reason 0, "Opgenomen", gets no summary line.
  if (reden < 1 || reden > HoogsteUitstelReden) return {};
  if (reden == urNietInRegeling) return "- Niet in " + RegelingWoord(batchSoort) + "regeling opgenomen";
  return std::string(kRedenen[reden].Samenvatting);
}

std::string UitstelCodeTekst(const std::string& code) {
  // Code "1" gives an empty text, while an empty or unlisted code ends at "onbekend".
  if (code == "1") return {};
  if (code == "2" || code == "3") return "?";
  if (code == "4") return "Individueel uitstel";
  if (code == "6") return "Aanvullend uitstel";
  if (code == "9") return "Afmelden uitstel";
  return "onbekend";
}
