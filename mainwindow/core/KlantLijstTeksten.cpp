/*
 * Derives what the client list shows from the values passed in: a record view, row numbers and
 * section widths. The 23 grid columns lie under 16 header sections; KolomBreedtes sets all column
 * widths at once, and PasKolomBreedtesAan then follows a single resized section.
 * KlantLijstCelTekst gives the text of a cell by its column number. StatusUitlegRegels spells out
 * the marks of columns 7 to 14 with the same tests, so a change to a mark belongs in both.
 */
#include "mainwindow/core/KlantLijstTeksten.h"

#include <cmath>

#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/LijstTeksten.h"

const std::array<TKlantLijstSectie, KlantLijstSecties> KlantLijstSectieTabel = {{
    {"Sort", "Nr", 32},
    {"Rec", "Nr", 32},
    {"Klant", "Nr", 39},
    {"BSN", "Fi-nummer", 70},
    {"Naam", "", 130},
    {"Belasting-", "kantoor", 70},
    {"Status", "", 85},
    {"Type", "klant", 40},
    {"C", "", 25},
    {"Afwijkende ", "Uitsteldatum", 78},
    {"Individueel", "Aanvullend", 72},
    {"Aangifte", "Verzonden", 70},
    {"VA 2022", "Verzonden", 70},
    {"Toeslagen", "", 70},
    {"Uitstel", "aangevraagd", 50},
    {"", "", 500},
}};

const char* const VerwijderMarkeringTekst =
    "****  Record gemarkeerd voor verwijdering,   Delete  =  hef op "
    ".............................................................";

namespace {

// Round as the original did: halves to the even number (the default rounding mode).
int32_t Rond(double x) { return static_cast<int32_t>(std::nearbyint(x)); }

// Columns 7 to 14 under the status section.
void StatusKolommen(int32_t w, TKolomBreedtes& k) {
  // The eight status columns share one section: width 85 gives 16 for column 7, 8 for each of
  // columns 8 to 13 (8.5 goes to the even 8) and 19 for column 14, 83 in all.
  k[7] = Rond(w / 6.0) + 2;
  for (int i = 8; i <= 13; ++i) k[static_cast<size_t>(i)] = Rond(w / 10.0);
  k[14] = Rond(w / 6.0) + 5;
}

// Columns 15 to 21 under sections 7 to 13.
constexpr std::array<int32_t, 7> Toeslag715 = {3, 10, -8, -4, -3, -3, -8};

// The tax-office field "number name": the name starts at the first character
// that is neither a digit nor a blank; 0-based, the size when there is none.
size_t NaamBegin(const std::string& inspectie) {
  for (size_t i = 0; i < inspectie.size(); ++i)
    if ((inspectie[i] < '0' || inspectie[i] > '9') && inspectie[i] != ' ') return i;
  return inspectie.size();
}

// Each digit missing from three is replaced by two blanks, so "14 Almere" gives "14" behind two
// blanks. The result is empty when the field has no name part, since InspectieNaam then shows the
// whole field.
std::string InspectieNummer(const std::string& inspectie) {
  size_t begin = NaamBegin(inspectie);
  if (begin >= inspectie.size()) return {};
  std::string nummer = Trim(inspectie.substr(0, begin));
  if (nummer.size() == 1) return "    " + nummer;
  if (nummer.size() == 2) return "  " + nummer;
  return nummer;
}

// A field without a name part, such as a bare "14", is shown whole here; otherwise at most 40
// characters from the start of the name are taken.
std::string InspectieNaam(const std::string& inspectie) {
  size_t begin = NaamBegin(inspectie);
  if (begin >= inspectie.size()) return inspectie;
  return inspectie.substr(begin, 40);
}

std::string Als(bool voorwaarde, const char* tekst) { return voorwaarde ? tekst : ""; }

// Column 8 and the explanation both take the mark from here, so they cannot disagree about a
// record.
std::string StatusTeken(const TKadConstView& r) {
  return UitstelStatusTeken(r.KlantSoort(), r.UitstelAangevraagd(), r.UitstelRegeling(), r.UitstelFout());
}

}  // namespace

TSectieBreedtes StandaardSectieBreedtes() {
  TSectieBreedtes b{};
  for (size_t i = 0; i < b.size(); ++i) b[i] = KlantLijstSectieTabel[i].Breedte;
  return b;
}

TKolomBreedtes KolomBreedtes(const TSectieBreedtes& s) {
  TKolomBreedtes k{};
  for (size_t i = 0; i <= 4; ++i) k[i] = s[i] - 1;
  k[5] = 20;
  k[6] = s[5] - 30;
  StatusKolommen(s[6], k);
  // Column 15 + i lies under section 7 + i: section 9 at its standard 78 gives column 17 a width
  // of 70.
  for (size_t i = 0; i < Toeslag715.size(); ++i) k[15 + i] = s[7 + i] + Toeslag715[i];
  k[22] = s[14] - 1;
  return k;
}

// Only columns under the given section are written and the others keep their values, so the array
// should already have been filled by KolomBreedtes.
void PasKolomBreedtesAan(int32_t sectie, int32_t w, TKolomBreedtes& k) {
  if (sectie >= 0 && sectie <= 4) {
    k[static_cast<size_t>(sectie)] = w - 1;
  } else if (sectie == 5) {
    k[5] = 20;
    k[6] = w - 26;
  } else if (sectie == 6) {
    StatusKolommen(w, k);
  } else if (sectie >= 7 && sectie <= 12) {
    // A section number plus 8 is its column here: section 10 set to 100 makes column 18 96 wide.
    k[static_cast<size_t>(sectie + 8)] = w + Toeslag715[static_cast<size_t>(sectie - 7)];
  } else if (sectie == 13) {
    k[21] = w - 3;
  }
}

std::string AfwijkendeUitsteldatum(const std::string& regeling, const std::string& uitstelTot) {
  // The scheme is tested before the date, so a record outside these schemes shows an empty cell
  // and not "lege datum" when its date is missing.
  if (regeling != "p" && regeling != "e" && regeling != "a") return {};
  if (uitstelTot == "01052023") return {};
  if (uitstelTot.empty()) return "lege datum";
  return DatumMetTeken(uitstelTot, '-');
}

std::string KlantLijstCelTekst(int32_t kolom, int32_t rij, int32_t recNr, const TKadConstView& r) {
  switch (kolom) {
    // Row and record numbers count from 0 in the code and from 1 on the screen.
    case 0: return std::to_string(rij + 1);
    case 1: return std::to_string(recNr + 1);
    case 2: return r.KlantNummer();
    case 3: return r.FiscaalNummer();
    case 4:
      if (r.KlantSoort() == "v") return r.Bedrijfsnaam();
      // The comma and the blanks are added even when the first name and prefix are empty.
      return r.Achternaam() + ", " + r.Voornaam() + " " + r.Tussenvoegsel();
    case 5: return InspectieNummer(r.Inspectie());
    case 6: return InspectieNaam(r.Inspectie());
    case 7: return "   " + r.UitstelRegeling();
    case 8: {
      std::string teken = StatusTeken(r);
      // The mark "|" is drawn as "¦", the sign the explanation line uses too.
      return teken == "|" ? std::string("¦") : teken;
    }
    case 9: return Als(!r.Terugkoppeling().empty(), "t");
    case 10: return Als(!r.AangifteVerzondenOp().empty(), "D");
    case 11: return Als(r.VaIbBedrag(1152) == 2, "V");
    case 12: return Als(r.ParkeerLijst() == "j", "p");
    case 13: return Als(r.UitstelBijDerden() == "j", "3");
    case 14: return Als(r.BlokReg() == "j", "b");
    case 15: return "  " + r.KlantSoort();
    // Both marks can apply at once and then read "U Va"; the blank after "U" keeps them apart.
    case 16: return Als(r.BuitenlandsBelastingplichtig() == "j", "U ") + Als(r.VaKeuze(5026) == "j", "Va");
    case 17: return AfwijkendeUitsteldatum(r.UitstelRegeling(), r.UitstelTot());
    case 18: {
      const std::string soort = r.OverigUitstel();
      // Code "n" gives six blanks, as long as the three abbreviations, while an unknown code gives
      // an empty text.
      if (soort == "n") return "      ";
      if (soort == "a") return "Aanvl.";
      if (soort == "d") return "Indiv.";
      if (soort == "m") return "Afmld.";
      return {};
    }
    case 19: return DatumMetTeken(r.AangifteVerzondenOp(), '-');
    case 20: return DatumMetTeken(r.VaVerzonden(), '-');
    // The same text as the sort key of the allowances section.
    case 21: return IndexSleutel(13, r);
    case 22: return DatumMetTeken(r.UitstelAangevraagd(), '-');
    default: return {};
  }
}

bool IsGemarkeerd(const TKadConstView& r) { return r.VerwijderTeken() == "*"; }

std::string VolgendeSorteerRichting(int32_t sectie, int32_t laatsteSectie, const std::string& richting) {
  // Any direction other than "ASC", an empty one included, makes the next sort ascending.
  return sectie != laatsteSectie || richting != "ASC" ? "ASC" : "DESC";
}

std::array<TStatusRegel, 8> StatusUitlegRegels(const TKadConstView& r) {
  std::array<TStatusRegel, 8> l{};
  auto zet = [&l](size_t i, const char* tekst, bool aan) { l[i] = {tekst, aan}; };
  const std::string regeling = r.UitstelRegeling();
  if (regeling.empty()) zet(0, "  : Geen uitstel aangevraagd", false);
  else if (regeling == "n") zet(0, "n : Niet opgenomen in uitstelregeling", true);
  else if (regeling == "p") zet(0, "p : Uitstel aanvraag op papier", true);
  else if (regeling == "e") zet(0, "e : Uitstel aanvraag elektronisch", true);
  else if (regeling == "a") zet(0, "a : Aparte afspraak met Belastingdienst", true);
  const std::string teken = StatusTeken(r);
  // Only an empty mark and "u" are told apart here; any other mark gets the last text.
  if (teken.empty()) zet(1, "   : Geen uitstel verzonden", false);
  else if (teken == "u") zet(1, "u : Uitstel is aangevraagd", true);
  else zet(1, "¦  : Gegevens NIET geschikt voor uitstel", true);
  if (!r.Terugkoppeling().empty()) zet(2, "t  : Terugkoppeling op uitstel", true);
  else zet(2, "   : Geen terugkoppeling op uitstel", false);
  if (!r.AangifteVerzondenOp().empty()) zet(3, "D : Definitieve aangifte verzonden", true);
  else zet(3, "   : Geen definitieve aangifte verzonden", false);
  if (r.VaIbBedrag(1152) == 2) zet(4, "V : VA verzonden", true);
  else zet(4, "   : Geen VA verzonden", false);
  if (r.ParkeerLijst() == "j") zet(5, "p : Op parkeerlijst", true);
  if (r.UitstelBijDerden() == "j") zet(6, "3 : Uitstel bij derden", true);
  if (r.BlokReg() == "j") zet(7, "b : Geblokkeerd Uitstel", true);
  return l;
}

TKopHint KopHint(int32_t sectie) {
  // The second value is often not the hint's own section: hints of sections 6 to 8 are placed at
  // section 5, those of 9 to 14 at section 6.
  static constexpr std::array<TKopHint, KlantLijstSecties> hints = {{
      {nullptr, 0},
      {"Klik hier om te sorteren op RecordNummer (Invoervolgorde)", 2},
      {"Klik hier om te sorteren op Klantnummer", 2},
      {"Klik hier om te sorteren op Burgerservicenummer (BSN)", 3},
      {"Klik hier om te sorteren op Naam", 4},
      {"Klik hier om te sorteren op belastingkantoor", 5},
      {"Klik hier om te sorteren op Status", 5},
      {"Klik hier om te sorteren op Type klant", 5},
      {"Klik hier om te sorteren op Buitenl. belastingplicht", 5},
      {"Klik hier om te sorteren op afwijkende uitsteldatum", 6},
      {"Klik hier om te sorteren op Aanwijspost Bijz/Inc uitstel", 6},
      {"Klik hier om te sorteren op Aangifte verzonden", 6},
      {"Klik hier om te sorteren op VA 2021 verzonden", 6},
      {"Klik hier om te sorteren op VA 2022 verzonden", 6},
      {"Klik hier om te sorteren op Op cd-rom", 6},
      {nullptr, 0},
  }};
  // The range is checked before the cast, because a negative section would turn into a huge index.
  if (sectie < 0 || sectie >= KlantLijstSecties) return {nullptr, 0};
  return hints[static_cast<size_t>(sectie)];
}
