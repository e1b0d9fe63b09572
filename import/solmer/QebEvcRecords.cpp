/*
 * Fixes where each field lies in three byte records and converts single fields between those bytes
 * and texts or amounts. The record template uses the number of an enum value as the index into its
 * table, so the rows here must keep the order of the enum in the header. The helpers do not check
 * the kind of field: a text call needs a row with a capaciteit above 0, an amount call a row with
 * 0.
 */
#include "import/solmer/QebEvcRecords.h"

#include "platform/core/Extended.h"
#include "platform/core/ShortString.h"
#include "platform/core/Stream.h"

// The layouts as the file holds them; bytes between the fields are not
// interpreted and stay as read.
const std::array<TQebRecordVeld, 27> BestuurderVelden = {{
    {"AchterNaam", 40, 3},
    {"Adres", 40, 44},
    {"woonplaats", 40, 85},
    {"postcode", 40, 126},
    {"MerkAuto", 40, 167},
    {"ModelAuto", 40, 208},
    {"woonland", 10, 249},
    {"Voorletter", 10, 260},
    {"Tussenvoegsel", 10, 271},
    {"huisnummer", 10, 282},
    {"Toevoeging", 10, 293},
    {"Sofi", 10, 304},
    {"gebdat", 10, 315},
    {"Bouwjaar", 10, 326},
    {"Datumuitbetaling", 10, 337},
    {"SalarisMetTantieme", 0, 352},
    {"UItbetaaldTantieme", 0, 362},
    {"VastgestelTantieme", 0, 372},
    {"Catalogusprijs", 0, 382},
    {"Autokostenvergoeding", 0, 392},
    {"Onkostenvergoeding", 0, 402},
    {"SchuldBestuurder", 0, 412},
    {"RentepercentageSchuld", 0, 422},
    {"RenteSchuld", 0, 432},
    {"VorderingBestuurder", 0, 442},
    {"RentepercentageVordering", 0, 452},
    {"RenteVordering", 0, 462},
}};

// The fields fill the 338 bytes without a gap; the last amount starts at 328 and takes 10.
const std::array<TQebRecordVeld, 12> ABEVCVelden = {{
    {"AdresAB", 40, 0},
    {"PlaatsAB", 40, 41},
    {"MeldingAB", 40, 82},
    {"NaamVennootschap", 70, 123},
    {"SoortAB", 70, 194},
    {"HuisnummerAB", 10, 265},
    {"ToevoegingAB", 10, 276},
    {"PostcodeAB", 10, 287},
    {"NominaleWaardeAB", 0, 298},
    {"AantalAB", 0, 308},
    {"WinstAB", 0, 318},
    {"OverigAB", 0, 328},
}};

// PlaatsOnd takes bytes 41 to 81 and NaamOnd starts at 123, so 82 to 122 belong to no field.
const std::array<TQebRecordVeld, 7> OndEVCVelden = {{
    {"Adresond", 40, 0},
    {"PlaatsOnd", 40, 41},
    {"NaamOnd", 70, 123},
    {"ActiviteitenOND", 70, 194},
    {"Huisnummerond", 10, 265},
    {"Toevoegingond", 10, 276},
    {"PostcodeOnd", 10, 287},
}};

namespace qeb_detail {

// The offset is that of the length byte: AchterNaam has it at 3 and its characters at 4 to 43.
std::string LeesTekst(const uint8_t* record, const TQebRecordVeld& veld) {
  return platform::LeesShortString(record + veld.offset, static_cast<std::size_t>(veld.capaciteit));
}

void ZetTekst(uint8_t* record, const TQebRecordVeld& veld, const std::string& tekst) {
  platform::SchrijfShortString(record + veld.offset, static_cast<std::size_t>(veld.capaciteit), tekst);
}

long double LeesBedrag(const uint8_t* record, const TQebRecordVeld& veld) {
  long double x;
  // x has no value until LeesExtended succeeds, so a failure must raise before the return.
  if (!platform::LeesExtended(record + veld.offset, x))
    throw platform::EReadError(std::string("Leesfout: ongeldig bedrag in ") + veld.naam);
  return x;
}

void ZetBedrag(uint8_t* record, const TQebRecordVeld& veld, long double bedrag) {
  platform::SchrijfExtended(record + veld.offset, bedrag);
}

}  // namespace qeb_detail
