/*
 * Turns the client file into rows of persons, orders them by a column and copies a chosen person
 * into a record as partner. MaakPersoonRij stores the amounts both as numbers and as text;
 * KopieerAlsPartner later takes the number but looks at the text to see whether there is an
 * amount. Sorting yields row indices and leaves the rows where they are.
 */
#include "store/clientfile/PersonenLijst.h"

#include <algorithm>
#include <cmath>

#include "framework/core/Datum.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "framework/core/VoortgangsWeergave.h"
#include "platform/core/ShortString.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/UitstelBestand.h"

const std::array<const char*, PersoonKolommen> PersoonKoppen = {
    "Sort.Nr", "BSN/Fi-nr   ", "Naam", "Geb. datum", "Adres", "Postcode", "Plaats", "Inkomen (Verz.)", "Belasting"};

namespace {

constexpr int kBedragBreedte = 11;

std::string SorteerSleutel(const TNAWRec& rij, int kolom) {
  // Padded with zeros so that comparing text gives number order: 9 becomes 0000000009 and comes
  // before 0000000010.
  if (kolom == 0) return VulLinks(rij.Kolom[0], '0', 10);
  return KleineLetters(rij.Kolom[static_cast<size_t>(kolom)]);
}

}  // namespace

TNAWRec MaakPersoonRij(const TKadConstView& record, int32_t rij) {
  TNAWRec r;
  r.Inkomen = record.Wereldinkomen(0, 43, 131);
  r.Belasting = record.VaIbBedrag(1044);
  r.Kolom[0] = IntNaarStr(rij);
  r.Kolom[1] = record.FiscaalNummer();
  // KopieerAlsPartner has this text split into its parts again for PartnerVoorVaIb, so a change of
  // this layout must suit SplitsNaamKort too.
  r.Kolom[2] = record.Achternaam() + ", " + record.Voornaam() + " " + record.Tussenvoegsel();
  r.Kolom[3] = DatumMetTeken(record.GeboorteDatum(), '-');
  r.Kolom[4] = record.Straat() + " " + record.Huisnummer() + record.HuisnummerToevoeging();
  r.Kolom[5] = record.Postcode();
  r.Kolom[6] = record.Woonplaats();
  r.Kolom[7] = IntMetPuntenOfLeeg(r.Inkomen, kBedragBreedte);
  r.Kolom[8] = IntMetPuntenOfLeeg(r.Belasting, kBedragBreedte);
  return r;
}

std::vector<TNAWRec> TPersonenDoorloop::LeesPersonen() {
  BeginKlantDoorloop(0, "");
  const int32_t aantal = AantalKlantRecords;
  TKadRecord buffer;
  // This first pass keeps nothing of what it reads and shows a percentage: row 50 of 200 gives 25
  // %. With no records the loop is skipped, so there is no division by zero.
  for (int32_t rij = 1; rij <= aantal; ++rij) {
    LeesKadVanDisk(buffer, rij, false);
    ZetVoortgangTekst(IntNaarStr(static_cast<int64_t>(std::nearbyint(rij * 100.0 / aantal))) + " %");
    HoudVensterLevend();
  }
  std::vector<TNAWRec> personen;
  personen.reserve(static_cast<size_t>(std::max(aantal, 0)));
  TLopendeVoortgang voortgang("Lezen van gegevens", aantal);
  ZoekBeginUitstelBestand();
  for (int32_t rij = 1; rij <= aantal; ++rij) {
    LeesKadVanDisk(buffer, rij, false);
    // The row number is that of the whole list, so skipped companies leave gaps: with a company in
    // row 2 the persons are numbered 1 and 3.
    if (buffer.KlantSoort() != "v") personen.push_back(MaakPersoonRij(buffer, rij));
    ZetVoortgang(rij);
    HoudVensterLevend();
  }
  return personen;
}

// Element 0 of the result is the index in rijen of the row to show first. A column out of range
// gives the order of rijen itself.
std::vector<size_t> SorteerPersonen(const std::vector<TNAWRec>& rijen, int kolom) {
  std::vector<size_t> volgorde(rijen.size());
  for (size_t i = 0; i < volgorde.size(); ++i) volgorde[i] = i;
  if (kolom < 0 || kolom >= PersoonKolommen) return volgorde;
  std::vector<std::string> sleutels;
  sleutels.reserve(rijen.size());
  for (const TNAWRec& r : rijen) sleutels.push_back(SorteerSleutel(r, kolom));
  // Stable, so rows with equal keys keep their order in rijen.
  std::stable_sort(volgorde.begin(), volgorde.end(), [&](size_t a, size_t b) {
    const std::string &x = sleutels[a], &y = sleutels[b];
    // Compared as unsigned, so bytes above 127 come after the ASCII letters whether or not char is
    // signed.
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
      return static_cast<unsigned char>(p) < static_cast<unsigned char>(q);
    });
  });
  return volgorde;
}

void KopieerAlsPartner(const TNAWRec& persoon, int32_t modus, TKadRecord& record) {
  // A blank amount text means there is nothing to copy: the amount already in the record then
  // stays.
  const bool metInkomen = !AlleenCijfers(persoon.Kolom[7]).empty();
  // The row holds the date with dashes, the record takes digits only.
  const std::string geboren = AlleenCijfers(persoon.Kolom[3]);
  if (modus == PartnerVoorVaIb) {
    platform::ShortString<35> voorletters, tussenvoegsel;
    platform::ShortString<50> achternaam;
    SplitsNaamKort(persoon.Kolom[2], voorletters, tussenvoegsel, achternaam);
    record.VaTekst35(3050) = voorletters.Str();
    record.VaTekst35(3051) = tussenvoegsel.Str();
    record.VaTekst50(2002) = achternaam.Str();
    record.PartnerGeboorteDatum() = geboren;
    record.PartnerFiscaalNummer() = persoon.Kolom[1];
    if (!AlleenCijfers(persoon.Kolom[8]).empty()) record.VaIbBedrag(1051) = persoon.Belasting;
    if (metInkomen) record.VaIbBedrag(1024) = persoon.Inkomen;
  } else if (modus == PartnerVoorToeslagen) {
    // Here the name goes in whole, as the row shows it, with the surname and comma first.
    record.NaamPartner() = persoon.Kolom[2];
    record.BsnPartner() = persoon.Kolom[1];
    record.AanvragerKort(1) = geboren;
    if (metInkomen) record.JaarInkomenPartner() = persoon.Inkomen;
  }
}
