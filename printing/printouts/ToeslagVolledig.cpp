/*
 * Prints the allowance report of the client in Kad: first the messages that belong to the kind in
 * ToeslagSoort, then a calculation section for each allowance that is active or being sent. The
 * sections mostly lay out results stored in the record under item numbers, so PrintToeslagVolledig
 * runs the calculations after the messages and before the sections. Kad is shared by all of this;
 * the month overview recalculates on it and puts it back. The send report and the RTF export are
 * handed the same print routine, so the three outputs have one source.
 */
#include "printing/printouts/ToeslagVolledig.h"

#include <algorithm>
#include <cmath>

#include "framework/core/Datum.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Checked.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportRegels.h"
#include "printing/RapportStatus.h"
#include "printing/RegelCodes.h"
#include "printing/printouts/NawVoorblad.h"
#include "printing/printouts/VaRtfDocument.h"
#include "store/allowances/Toeslagen.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/record/KadRecord.h"
#include "store/tables/Leeftijden.h"
#include "store/va/VaJaarParameters.h"

namespace {

// Item numbers of the allowance region.
namespace item {
// The status and action letters of the four allowances follow in this order.
constexpr int32_t StatusZorg = 1;
// The action letter of allowance 1 to 4 is read as ActieZorg + number - 1, so allowance 4 uses
// item 8 although no constant names it. The numbers must therefore stay consecutive.
constexpr int32_t ActieZorg = 5, ActieHuur = 6, ActieKot = 7;
constexpr int32_t PartnerKeuze = 10, Box3Inkomen = 11, Box3Vermogen = 12, Militair = 13;
// Numbers are unique only within one accessor: StatusZorg, DatumZorg and GeboortePartner are all
// 1, but are read through ToeslagKeuze, ToeslagDatum and AanvragerKort.
constexpr int32_t DatumZorg = 1, DatumHuur = 2, DatumHuurWijziging = 3, DatumKot = 4, DatumKgb = 5;
constexpr int32_t InkomenAanvrager = 9001, Gezamenlijk = 9008, UrenHuidigeMaand = 9011, KotHuidigeMaand = 9012;
constexpr int32_t Rekeninkomen = 9017, ZorgPerJaar = 9020, Normpremie = 9022, ZorgPerMaand = 9023;
constexpr int32_t KinderenOnder12 = 9029, Kinderen12Tot15 = 9030, Kinderen16Tot17 = 9031;
constexpr int32_t KgbMaximum = 9032, Verhoging12Tot15 = 9033, Verhoging16Tot17 = 9034, KgbVermindering = 9035;
constexpr int32_t KgbPerMaand = 9036, Alleenstaandekop = 9037, KgbPerJaar = 9039;
// This group is read through BedragX and printed with two decimals; the 9000 group goes through
// Bedrag as whole amounts. An item read through the other function would not give its value in the
// form the sections expect.
constexpr int32_t KaleHuur = 7001, Standplaats = 7002, Energie = 7003, Schoonmaak = 7004, Huismeester = 7005,
                  Dienst = 7006, Basishuur = 7007, HuurPerMaand = 7008, DeelA = 7010, DeelB = 7011, DeelC = 7012,
                  Kortingsgrens = 7013, Aftoppingsgrens = 7014, Rekenhuur = 7015, MaximaleHuurgrens = 7016,
                  Servicekosten = 7017, VerschilB = 7018, VerschilC = 7019;
constexpr int32_t StraatWoning = 101, PlaatsWoning = 102, ToevoegingWoning = 103;
constexpr int32_t GeboortePartner = 1, HuisnummerWoning = 3, PostcodeWoning = 4;
}  // namespace item

constexpr int32_t Medebewoner1 = 1, Medebewoner5 = 5, PartnerPersoon = 9;

// Refers to Kad itself and not to a copy, so values read after a calculation are the new ones.
const TKadRecord& K() { return Kad; }
std::string Letter(int32_t n) { return K().ToeslagKeuze(n); }
int32_t Bedrag(int32_t n) { return K().ToeslagBedrag(n); }
long double BedragX(int32_t n) { return K().ToeslagBedragX(n); }
std::string Datum(const std::string& d) { return DatumMetTeken(d, '-'); }
// An amount with point separators, without leading spaces.
std::string MetPunten(int32_t x) { return Trim(IntMetPunten(x, 15)); }

bool Partner() { return HeeftToeslagPartner(TKadConstView(Kad)); }

// A text value at the label column.
void Tekst(const std::string& label, const std::string& waarde, int kolom = Kolom0) {
  PrintLabelTekst(label, waarde, kolom);
}
void Heel(const std::string& label, int64_t bedrag, int kolom = Kolom0) { PrintBedragRegel(label, kolom, bedrag); }
void TweeDecimalen(const std::string& label, long double x, int kolom = Kolom0) {
  PrintGetalRegel(label, 2, kolom, x);
}

std::string NaamAanvrager() { return VoegNaamSamen(K().Voornaam(), K().Tussenvoegsel(), K().Achternaam()); }

// The message date of message number n.
std::string BerichtDatum(int32_t n) {
  // An application and the stop message of the same allowance share one date field: messages 1 and
  // 5 both take DatumZorg. A number outside the list gives an empty date.
  switch (n) {
    case 1: case 5: return K().ToeslagDatum(item::DatumZorg);
    case 2: case 6: return K().ToeslagDatum(item::DatumHuur);
    case 3: case 7: return K().ToeslagDatum(item::DatumKot);
    case 4: case 8: return K().ToeslagDatum(item::DatumKgb);
    case 10: return K().ToeslagDatum(item::DatumHuurWijziging);
    default: return {};
  }
}

// ---- Message part ----

void PrintBerichtKop() {
  PrintKop2("Toeslagbericht(en)  2022");
  // The star points to the note that PrintToeslagVolledig prints below the messages: names are
  // shown for the reader but are not part of what is sent.
  Tekst("Naam aanvrager *", NaamAanvrager());
  Tekst("BSN", FiscaalNummerOpmaak(K().FiscaalNummer()));
  PrintLegeRegel();
  Tekst("Beconnummer intermediair", KantoorGegevens.ContactBecon.Str());
  PrintBlok();
}

void PrintStopBlok(int32_t n) {
  PrintKop2(std::string(ToeslagBerichtSoortVan(n).Omschrijving) + " (M9)");
  Tekst("Datum stoppen", Datum(BerichtDatum(n)));
  PrintBlok();
}

void PrintPartnerRegels() {
  Tekst("Naam toeslagpartner *", K().NaamPartner());
  Tekst("BSN", FiscaalNummerOpmaak(K().BsnPartner()));
  Heel("Inkomen partner (M49)", K().JaarInkomenPartner());
}

void PrintMedebewonerRegels(int32_t r) {
  // The second choice letter decides whether this co-resident takes part; for anything but "j" not
  // even the blank line is printed.
  if (K().MedebewonersKeuze(r, 2) != "j") return;
  PrintLegeRegel();
  Tekst("Naam medebewoner *", K().MedebewonersNaam(r));
  Tekst("BSN", FiscaalNummerOpmaak(K().MedebewonersBsn(r)));
  Heel("Inkomen medebewoner (M49)", K().MedebewonersInkomen(r));
}

void PrintAanvraagBlok(int32_t n) {
  PrintKop2(std::string(ToeslagBerichtSoortVan(n).Omschrijving) + " (M8)");
  Tekst("Ingangsdatum", Datum(BerichtDatum(n)));
  Heel("Inkomen aanvrager", Bedrag(item::InkomenAanvrager));
  if (Partner()) {
    PrintLegeRegel();
    PrintPartnerRegels();
  }
  // Co-residents are listed only in the application for allowance 2, the rent allowance.
  if (n == 2)
    for (int32_t r = Medebewoner1; r <= Medebewoner5; ++r) PrintMedebewonerRegels(r);
  PrintBlok();
}

// Applicant 0, co-resident 1 to 5, partner 9.
void PrintInkomenBlok(int32_t persoon) {
  // For a co-resident the caller must already have checked that the second choice is "j".
  // Otherwise PrintMedebewonerRegels prints nothing and the heading stands alone.
  PrintKop2("Bericht mutatie in inkomen (M49)");
  if (persoon == PartnerPersoon) PrintPartnerRegels();
  else if (persoon == 0) Heel("Inkomen aanvrager", Bedrag(item::InkomenAanvrager));
  else PrintMedebewonerRegels(persoon);
  PrintBlok();
}

// Co-resident 1 to 5 or partner 9; nothing for the letter "x".
void PrintVerhuisBlok(int32_t persoon, const std::string& letter) {
  if (letter == "x") return;
  PrintKop2("Bericht van verhuizing ");
  if (persoon == PartnerPersoon) Heel("Inkomen partner (M49)", K().JaarInkomenPartner());
  else Heel("Inkomen medebewoner (M49)", K().MedebewonersInkomen(persoon));
  PrintBlok();
}

void PrintHuurgegevens() {
  PrintKop2("Huurgegevens per maand (M19)");
  TweeDecimalen("Kale huur", BedragX(item::KaleHuur));
  // An amount for the pitch takes the place of the four service costs; they are listed only when
  // it is zero.
  if (BedragX(item::Standplaats) != 0) {
    TweeDecimalen("Standplaats woonwagen", BedragX(item::Standplaats));
  } else {
    const std::pair<const char*, int32_t> kosten[] = {{"Energiekosten", item::Energie},
                                                      {"Schoonmaakkosten", item::Schoonmaak},
                                                      {"Kosten huismeester", item::Huismeester},
                                                      {"Dienst/recreatieruimte", item::Dienst}};
    for (const auto& [label, n] : kosten) {
      // The limit is applied before the test for zero, so the test and the printed line use the
      // same figure.
      const long double bedrag = BegrensOpTwaalf(BedragX(n));
      if (bedrag != 0) TweeDecimalen(label, bedrag);
    }
  }
  Tekst("Adres ", K().AanvragerTekst(item::StraatWoning) + " " + K().AanvragerKort(item::HuisnummerWoning) +
                      K().AanvragerTekst(item::ToevoegingWoning));
  Tekst("Plaats", PostcodeOpmaak(K().AanvragerKort(item::PostcodeWoning)) + "  " + K().AanvragerTekst(item::PlaatsWoning));
  PrintBlok();
}

void OpvangSoortTekst(int32_t r) {
  PrintRegel(K().OpvangSoort(r) == "d" ? "Dagopvang" : "Buitenschoolse opvang");
  PrintRegel(K().OpvangAanbieder(r) == "g" ? "Gastouderopvang" : "Kindercentrum");
}

// The child and institution rows that a care record selects (0 - 8).
int32_t Rij(int32_t nummer) { return std::clamp<int32_t>(nummer, 0, 8); }

void PrintOpvangBlok(int32_t r) {
  // Rij keeps the stored number within the rows 0 to 8, so that a damaged record cannot index
  // outside them: 12 becomes 8 and -1 becomes 0.
  const int32_t kind = Rij(K().OpvangKind(r));
  const int32_t instelling = Rij(K().OpvangInstelling(r));
  PrintKop2("Bericht kinderopvanggegevens (M218)");
  Tekst("Naam kind *", K().KinderenNaam(kind));
  Tekst("BSN", FiscaalNummerOpmaak(K().KinderenBsn(kind)));
  Tekst("Naam kinderopvanginstelling", K().InstellingenNaam(instelling));
  Tekst("Adres ", K().InstellingenAdres(instelling) + "  " + K().InstellingenHuisnummer(instelling) + " " +
                      K().InstellingenToevoeging(instelling));
  Tekst("Postcode en plaats",
        PostcodeOpmaak(K().InstellingenPostcode(instelling)) + "  " + K().InstellingenPlaats(instelling));
  Tekst("Identificatie", K().InstellingenRegistratienummer(instelling));
  std::string begin = K().OpvangDatum(r, 1);
  // In a new application a care record without its own start date takes the starting date of the
  // application. With another action the date stays empty.
  if (Letter(item::ActieKot) == "v" && begin.empty()) begin = BerichtDatum(3);
  Tekst("Ingangsdatum", Datum(begin));
  // A stopped care record is reported with 0 hours and a rate of 0, whatever the record still
  // holds, and without an end date line.
  if (K().OpvangStop(r) != "x") {
    const std::string einde = K().OpvangDatum(r, 2);
    if (!einde.empty()) Tekst("t/m", Datum(einde));
    Heel("Aantal uren per maand", K().OpvangUren(r));
    TweeDecimalen("Uurtarief ", K().OpvangBedragX(r, 1));
  } else {
    Heel("Aantal uren per maand (gestopt)", 0);
    TweeDecimalen("Uurtarief (gestopt)", 0);
  }
  OpvangSoortTekst(r);
  PrintBlok();
}

void PrintOpvangBlokken() {
  for (int32_t r = 1; r <= 14; ++r)
    if (K().OpvangKeuze(r, 1) == "j") PrintOpvangBlok(r);
}

// Kinds 1 to 4 are the allowances, whose action letter chooses the blocks; 6 is the partner's
// income and 7 the applicant's. Other kinds print nothing. The cases must agree with
// HeeftToeslagBericht, which decides whether the heading and the closing note are printed around
// these blocks.
void PrintBerichtBlokken(int32_t soort) {
  if (soort >= 1 && soort <= 4) {
    // For kind 3 this reads item 5 + 3 - 1 = 7, which is ActieKot.
    const std::string actie = Letter(item::ActieZorg + soort - 1);
    if (actie == "s") {
      // Stop messages are numbered four above the applications: stopping allowance 2 is message 6.
      PrintStopBlok(soort + 4);
      return;
    }
    // For the rent allowance "w" reports changes per co-resident. Letter "a" gives an income
    // block, "x" gives nothing and any other letter gives a removal block. Co-residents without
    // "j" are passed over first, as PrintInkomenBlok needs.
    if (soort == 2 && actie == "w") {
      for (int32_t r = Medebewoner1; r <= Medebewoner5; ++r) {
        if (K().MedebewonersKeuze(r, 2) != "j") continue;
        const std::string letter = K().MedebewonersKeuze(r, 1);
        if (letter == "a") PrintInkomenBlok(r);
        else PrintVerhuisBlok(r, letter);
      }
      return;
    }
    if (actie == "v") PrintAanvraagBlok(soort);
    // Action "v" prints the application and then the details; "m" prints the details alone.
    if (soort == 2 && (actie == "v" || actie == "m")) PrintHuurgegevens();
    if (soort == 3 && (actie == "v" || actie == "m")) PrintOpvangBlokken();
  } else if (soort == 6) {
    // Only choices "2" and "3" lead to an income message for the partner; with another choice this
    // kind has a heading and a note but no block.
    const std::string keuze = Letter(item::PartnerKeuze);
    if (keuze == "2" || keuze == "3") PrintInkomenBlok(PartnerPersoon);
  } else if (soort == 7) {
    PrintInkomenBlok(0);
  }
}

// ---- Calculation sections ----

// The allowance runs, is asked for or changes (status "l", "a" or "m"), or
// the send is about it.
bool ToonBerekening(int32_t soort) {
  int32_t aantal = 0;
  std::string tekst;
  // Only the count matters here; the text that comes back with it is not used.
  ToeslagStatusTekst(Letter(item::StatusZorg + soort - 1), "s", aantal, tekst);
  return aantal > 0 || ToeslagSoort == soort;
}

void PrintToetsingsinkomen() {
  Heel("Toetsingsinkomen ", Bedrag(item::InkomenAanvrager), Kolom1);
  // Without a partner the applicant's income is already the whole sum, so the partner line, the
  // rule and the total are left out.
  if (!Partner()) return;
  Heel("Toetsingsinkomen partner", K().JaarInkomenPartner(), Kolom1);
  PrintPlusStreep(Kolom1);
  PrintBedragOpKolom(Kolom1, Bedrag(item::Gezamenlijk));
}

std::string VermogensgrensTekst() { return IntMetPunten(VermogensgrensZorgEnKgb(Partner()), 12); }

// The age line of a section: nothing from 18 years on.
void PrintLeeftijdRegel(const std::string& vraag, const std::string& peildatum, bool altijd) {
  const int32_t leeftijd = JarenTussenDatums(K().GeboorteDatum(), peildatum);
  if (!altijd && leeftijd >= 18) return;
  PrintLegeRegel();
  PrintRegel("- " + vraag + " (Geboortedatum " + Datum(K().GeboorteDatum()) + " -> leeftijd op " + Datum(peildatum) +
             " is " + IntNaarStr(leeftijd) + " jaar)");
}

void PrintZorgtoeslag() {
  PrintKop2("Berekening zorgtoeslag 2022");
  PrintToetsingsinkomen();
  PrintLegeRegel();
  const bool partner = Partner();
  if (partner) {
    // The label shows the multiplication that the amount column carries out, so both must change
    // together.
    Heel("Standaardpremie  = 2 x " + MetPunten(ZorgStandaardpremie), 2 * ZorgStandaardpremie, Kolom3);
  } else {
    Heel("Standaardpremie ", ZorgStandaardpremie, Kolom3);
  }
  // The label spells out the formula while the amount comes from the record. NormpremieTekst has
  // to follow the calculation, or the printed sum no longer explains its result.
  Heel("Normpremie = " + NormpremieTekst(partner, Bedrag(item::Gezamenlijk)), Bedrag(item::Normpremie), Kolom3);
  PrintMinStreep(Kolom3);
  // This line only explains the result; nothing is halved here, as the yearly amount below it is
  // read from the record.
  if (partner && Letter(item::Militair) == "j")
    Tekst("In verband met niet verzekerd zijn van één van beiden", "x 50%", Kolom2);
  PrintBedragOfNihil("Zorgtoeslag", Kolom3, Bedrag(item::ZorgPerJaar));
  PrintBedragOfNihil("Zorgtoeslag per maand", Kolom2, Bedrag(item::ZorgPerMaand));
  if (Letter(item::Box3Vermogen) == "j")
    PrintRegel("Geen zorgtoeslag bij box 3 vermogen hoger dan € " + VermogensgrensTekst());
  std::string peildatum = K().ToeslagDatum(item::DatumZorg);
  // Without a starting date for the allowance the age is taken on the working date.
  if (peildatum.empty()) peildatum = Werkdatum.Str();
  PrintLeeftijdRegel("Leeftijd < 18 jaar. Recht op zorgtoeslag?", peildatum, false);
  PrintBlok();
}

std::string Negen(long double x) { return GetalNaarKortStr(static_cast<double>(x), 9, 2); }

// Shows the rent allowance as three slices, A, B and C, each with its own subtraction. The lowest
// and highest amounts are worked out here for display, while the differences, the parts and the
// total come from the record. A change in the calculation must be carried over to these lines, or
// the printed steps no longer lead to the printed parts.
void PrintHuurBerekening() {
  TweeDecimalen("Basishuur (afh. van huishoudsamenstelling en inkomen)", BedragX(item::Basishuur), Kolom2);
  PrintLegeRegel();
  PrintKop1("Berekening");
  const long double rekenhuur = BedragX(item::Rekenhuur), basishuur = BedragX(item::Basishuur);
  const long double korting = BedragX(item::Kortingsgrens), aftopping = BedragX(item::Aftoppingsgrens);
  TweeDecimalen("Maximale huurgrens", BedragX(item::MaximaleHuurgrens), Kolom1);
  TweeDecimalen("Rekenhuur", rekenhuur, Kolom1);
  TweeDecimalen("Kortingsgrens", korting, Kolom1);
  // With a rent of 600 and a limit of 440 this prints 440, from which the next line takes the
  // basishuur.
  TweeDecimalen("Laagste bedrag van rekenhuur en kortingsgrens", std::min(rekenhuur, korting), Kolom2);
  TweeDecimalen("Basishuur", basishuur, Kolom2);
  PrintMinStreep(Kolom2);
  TweeDecimalen("Huurtoeslag deel A", BedragX(item::DeelA), Kolom3);
  PrintLegeRegel();

  TweeDecimalen("Aftoppingsgrens", aftopping, Kolom1);
  TweeDecimalen("Rekenhuur", rekenhuur, Kolom1);
  // Part B covers the rent above the first limit and up to the second. With a rent of 650, limits
  // of 440 and 620 and a basishuur of 240, these two lines print 620 and 440.
  TweeDecimalen("Laagste bedrag van rekenhuur en aftoppingsgrens", std::min(rekenhuur, aftopping), Kolom2);
  TweeDecimalen("Hoogste bedrag van basishuur en kortingsgrens", std::max(basishuur, korting), Kolom2);
  PrintMinStreep(Kolom2);
  TweeDecimalen("Verschil", BedragX(item::VerschilB), Kolom2);
  TweeDecimalen("Huurtoeslag deel B = verschil x " + GetalNaarKortStr(static_cast<double>(HuurFactorDeelB), 0, 2),
                BedragX(item::DeelB), Kolom3);
  PrintLegeRegel();

  // A negative part C means that it does not apply. Zero does apply and still gets the full
  // calculation.
  if (BedragX(item::DeelC) >= 0) {
    TweeDecimalen("Rekenhuur", rekenhuur, Kolom2);
    TweeDecimalen("Basishuur", basishuur, Kolom1);
    TweeDecimalen("Aftoppingsgrens", aftopping, Kolom1);
    TweeDecimalen("Hoogste bedrag van basishuur en aftoppingsgrens", std::max(basishuur, aftopping), Kolom2);
    PrintMinStreep(Kolom2);
    TweeDecimalen("Verschil", BedragX(item::VerschilC), Kolom2);
    TweeDecimalen("Huurtoeslag deel C = verschil x " + GetalNaarKortStr(static_cast<double>(HuurFactorDeelC), 0, 2),
                  BedragX(item::DeelC), Kolom3);
  } else {
    TweeDecimalen("Huurtoeslag deel C n.v.t.", 0, Kolom3);
  }
  PrintPlusStreep(Kolom3);
  TweeDecimalen("Berekende huurtoeslag per maand A + B + C", BedragX(item::HuurPerMaand), Kolom3);
}

void PrintHuurNul() {
  PrintRegel("De huurtoeslag wordt op 0 berekend.");
  const long double rekenhuur = BedragX(item::Rekenhuur), basishuur = BedragX(item::Basishuur);
  // The first reason that holds is printed: rent above the maximum, then rent below the basishuur.
  // A rent exactly equal to either bound gives neither reason and falls through to the age line.
  if (rekenhuur > HuurMaximaleHuur) {
    PrintRegel("Rekenhuur (" + Negen(rekenhuur) + ") hoger dan maximale huurgrens van " +
               GetalNaarKortStr(static_cast<double>(HuurMaximaleHuur), BedragWijdte, 2));
  } else if (rekenhuur < basishuur) {
    PrintRegel("Basishuur (" + Negen(basishuur) + ") hoger dan rekenhuur van " + Negen(rekenhuur));
  } else {
    // The working date is the fallback. With "v" or "s" the starting date replaces it, with "m"
    // the date of change, but only when that date is filled in.
    std::string peildatum = Werkdatum.Str();
    const std::string actie = Letter(item::ActieHuur);
    std::string datum;
    if (actie == "v" || actie == "s") datum = K().ToeslagDatum(item::DatumHuur);
    else if (actie == "m") datum = K().ToeslagDatum(item::DatumHuurWijziging);
    if (!datum.empty()) peildatum = datum;
    // The age is printed even from 18 years on, because at this point no other reason for the zero
    // has been found.
    PrintLeeftijdRegel("Leeftijd in verhouding tot huurgrens?", peildatum, true);
  }
}

void PrintHuurtoeslag() {
  PrintKop2("Berekening huurtoeslag 2022");
  Heel("Toetsingsinkomen aanvrager (geb. " + Datum(K().GeboorteDatum()) + ")", Bedrag(item::InkomenAanvrager), Kolom2);
  if (Partner())
    Heel("Toetsingsinkomen partner (" + Datum(K().AanvragerKort(item::GeboortePartner)) + ")",
         K().JaarInkomenPartner(), Kolom2);
  bool medebewoner = false;
  for (int32_t r = Medebewoner1; r <= Medebewoner5; ++r) {
    const std::string geboren = K().MedebewonersDatum(r, 1);
    // Here a filled date of birth makes a co-resident count, not the "j" that the messages look
    // at.
    if (geboren.empty()) continue;
    Heel("Toetsingsinkomen medebewoner (geb. " + Datum(geboren) + ")", K().MedebewonersInkomen(r), Kolom2);
    medebewoner = true;
  }
  // The total is left out when it would only repeat the applicant's income. A co-resident forces
  // it even with an income of 0, so that a list of several persons ends in a sum.
  if (Bedrag(item::Rekeninkomen) != Bedrag(item::InkomenAanvrager) || medebewoner) {
    PrintPlusStreep(Kolom2);
    Heel("Totaal rekeninkomen", Bedrag(item::Rekeninkomen), Kolom2);
  }
  PrintLegeRegel();
  TweeDecimalen("Kale huur per maand", BedragX(item::KaleHuur), Kolom2);
  PrintGetalAlsNietNul("Servicekosten per maand", Kolom2, BedragX(item::Servicekosten));
  TweeDecimalen("Rekenhuur", BedragX(item::Rekenhuur), Kolom2);
  // Box 3 income rules out the allowance, so the section ends here. The block has to be closed on
  // this path too.
  if (Letter(item::Box3Inkomen) == "j") {
    PrintRegel(std::string(1, RegelCode::VetAan) + "Geen huurtoeslag bij box 3 inkomen" + RegelCode::VetUit);
    PrintBlok();
    return;
  }
  PrintLegeRegel();
  if (BedragX(item::HuurPerMaand) != 0) PrintHuurBerekening();
  else PrintHuurNul();
  PrintBlok();
}

void PrintMaandOverzicht() {
  // The months are computed on Kad; the record is left as the section found it.
  const TKadRecord bewaard = Kad;
  int32_t vorig = 0;
  bool kop = false;
  // Month 13 stands for the new year, still calculated with the figures of 2022.
  for (int32_t m = 1; m <= 13; ++m) {
    int32_t norm = 0, bedrag = 0;
    BerekenKinderopvangtoeslag(m, norm, bedrag);
    // A line appears only where the amount changes. Amounts of 100, 100 and 150 give "Vanaf maand
    // 1" with 100 and "Vanaf maand 3" with 150. Month 1 only sets the starting amount, and the
    // heading waits for the first change, so a year of equal amounts prints nothing.
    if (bedrag != vorig && m > 1) {
      if (!kop) {
        PrintBlok();
        PrintLegeRegel();
        PrintRegel("Overzicht kinderopvangtoeslagbedragen per maand ");
        Heel("Vanaf maand 1", vorig, Kolom1);
        kop = true;
      }
      Heel(m == 13 ? std::string("In nieuwe jaar (cijfers 2022)") : "Vanaf maand " + IntNaarStr(m), bedrag, Kolom1);
    }
    if (bedrag != vorig) vorig = bedrag;
  }
  // Each way out of the loop has to pass this line; a return above it would leave Kad with the
  // figures of a single month.
  Kad = bewaard;
}

void PrintKinderopvangtoeslag() {
  PrintKop2("Berekening kinderopvangtoeslag 2022");
  PrintToetsingsinkomen();
  for (int32_t r = 1; r <= 14; ++r) {
    const int32_t kind = Rij(K().OpvangKind(r));
    // A care record without a usable child is recognised by the child's row having neither a name
    // nor a BSN; one of the two is enough to print it.
    if (Trim(K().KinderenNaam(kind)).empty() && Trim(K().KinderenBsn(kind)).empty()) continue;
    if (K().OpvangStop(r) == "x") continue;
    const int32_t instelling = Rij(K().OpvangInstelling(r));
    PrintKop1(K().KinderenNaam(kind));
    Tekst("BSN", FiscaalNummerOpmaak(K().KinderenBsn(kind)));
    Tekst("Naam kinderopvanginstelling", K().InstellingenNaam(instelling));
    OpvangSoortTekst(r);
    Heel("Aantal uren per maand", K().OpvangUren(r));
    Heel("Benodigd aantal werkuren pm", BenodigdeWerkuren(K().OpvangUren(r), K().OpvangSoort(r)));
    TweeDecimalen("Uurtarief ", K().OpvangBedragX(r, 1));
    Heel("Kosten per maand", K().OpvangKosten(r));
    Tekst("Percentage", GetalNaarKortStr(static_cast<double>(K().OpvangBedragX(r, 2)), 3, 2) + "%");
    Heel("Toeslag per maand", K().OpvangToeslag(r), Kolom1);
    const std::string begin = K().OpvangDatum(r, 1), einde = K().OpvangDatum(r, 2);
    // Only the first four characters of both dates are shown, so "01032022" to "30062022" becomes
    // "0103 - 3006". Without an end date the start is printed whole.
    if (!einde.empty()) Tekst("Periode", begin.substr(0, 4) + " - " + einde.substr(0, 4));
    else Tekst("Vanaf", begin);
    PrintBlok();
  }
  PrintPlusStreep(Kolom1);
  const std::string werkdatum = Werkdatum.Str();
  // "15032022" becomes "03-2022"; a working date shorter than 8 characters is printed as it is,
  // since cutting from position 2 could throw on it.
  const std::string maand = werkdatum.size() >= 8 ? werkdatum.substr(2, 2) + "-" + werkdatum.substr(4, 4) : werkdatum;
  Heel("Totaal huidige maand (" + maand + ")", Bedrag(item::KotHuidigeMaand), Kolom1);
  Heel("Benodigde werkuren huidige maand", Bedrag(item::UrenHuidigeMaand), Kolom1);
  PrintMaandOverzicht();
  PrintBlok();
}

std::string KinderenTekst(int32_t n) { return n > 1 ? IntNaarStr(n) + " kinderen" : "1 kind"; }

void PrintKindgebondenBudget() {
  PrintKop2("Berekening kindgebonden budget 2022");
  PrintLegeRegel();
  const int32_t onder12 = Bedrag(item::KinderenOnder12), k12 = Bedrag(item::Kinderen12Tot15),
                k16 = Bedrag(item::Kinderen16Tot17);
  // Added up in 64 bits, so that three large stored counts cannot overflow before the sum is used.
  const int64_t aantal = static_cast<int64_t>(onder12) + k12 + k16;
  const int64_t maximum = Bedrag(item::KgbMaximum);
  const int64_t v12 = Bedrag(item::Verhoging12Tot15), v16 = Bedrag(item::Verhoging16Tot17);
  Heel("Maximumtoeslag per jaar voor " + KinderenTekst(static_cast<int32_t>(aantal)), maximum, Kolom2);
  if (v12 != 0) Heel("Verhoging voor " + KinderenTekst(k12) + " van 12 tem 15 jaar ", v12, Kolom2);
  if (v16 != 0) Heel("Verhoging voor " + KinderenTekst(k16) + " van 16 en 17 jaar ", v16, Kolom2);
  // The subtotal after the increases is printed only when there is an increase; otherwise it would
  // repeat the maximum.
  if (v12 + v16 != 0) {
    PrintPlusStreep(Kolom2);
    Heel("Maximum toeslag per jaar na verhoging", maximum + v12 + v16, Kolom2);
  }
  const bool partner = Partner();
  if (!partner) PrintBedragOfNihil("Bij: Alleenstaande-ouderkop", Kolom2, Bedrag(item::Alleenstaandekop));
  PrintToetsingsinkomen();
  // The partner limit is the single limit plus an extra amount, not a separate figure.
  const int32_t grens = partner ? KgbGrensAlleen + KgbGrensPartnersExtra : KgbGrensAlleen;
  Heel(partner ? "Grensbedrag voor toeslagpartners" : "Grensbedrag", grens, Kolom1);
  PrintMinStreep(Kolom1);
  // An income below the limit gives 0 instead of a negative difference: 20000 against a limit of
  // 22000 is shown as 0. The subtraction runs in 64 bits to prevent overflow.
  PrintBedragOfNihil("Verschil", Kolom1, std::max<int64_t>(0, static_cast<int64_t>(Bedrag(item::Gezamenlijk)) - grens));
  PrintBedragOfNihil("Af: Vermenigvuldig met " + GetalNaarKortStr(static_cast<double>(KgbAfbouwFactor), 0, 4), Kolom2,
                     Bedrag(item::KgbVermindering));
  PrintStreep(Kolom2, ' ');
  PrintBedragOfNihil("Kindgebonden budget per jaar", Kolom2, Bedrag(item::KgbPerJaar));
  PrintBedragOfNihil("Kindgebonden budget per maand", Kolom2, Bedrag(item::KgbPerMaand));
  if (Letter(item::Box3Vermogen) == "j")
    PrintRegel("Geen kindgebonden budget bij box 3 vermogen hoger dan € " + VermogensgrensTekst());
  PrintBlok();
}

}  // namespace

bool HeeftToeslagBericht(int32_t soort) {
  // Kinds 6 and 7 count as a message whatever the letters say; kinds 1 to 4 only with action "m",
  // "s", "v" or "w".
  if (soort == 6 || soort == 7) return true;
  if (soort < 1 || soort > 4) return false;
  const std::string actie = Letter(item::ActieZorg + soort - 1);
  return actie == "m" || actie == "s" || actie == "v" || actie == "w";
}

std::string NormpremieTekst(bool partner, int32_t inkomen) {
  const long double percentage = partner ? ZorgPercentagePartners : ZorgPercentageAlleen;
  std::string tekst = GetalNaarKortStr(static_cast<double>(percentage), 0, 3) + "% x " + MetPunten(ZorgDrempelinkomen);
  // The second term covers only the income above the threshold and is left out at or below it. If
  // the threshold were 20000, an income of 30000 would add a percentage "x (30.000 - 20.000)".
  if (inkomen > ZorgDrempelinkomen)
    tekst += " + " + GetalNaarKortStr(static_cast<double>(ZorgPercentageBoven), 0, 3) + "% x (" +
             MetPunten(inkomen) + " - " + MetPunten(ZorgDrempelinkomen) + ")";
  return tekst;
}

int32_t BenodigdeWerkuren(int32_t uren, const std::string& soort) { return UrenPercentage(uren, soort); }

void PrintToeslagVolledig() {
  const TKadConstView klant(Kad);
  PrintNawVoorblad(NaamAanvrager(), StraatRegel(klant.Straat(), klant.Huisnummer(), klant.HuisnummerToevoeging()),
                   PostcodeOpmaak(klant.Postcode()) + "  " + klant.Woonplaats(), klant.Land());
  // The page still open, such as the address page, is finished before the header is replaced by
  // that of this report.
  PrintBlokEnSluitPagina();
  ResetPaginaKop();
  VoegPaginaKopToe("pag. ###    Afdrukdatum " + Datum(Werkdatum.Str()));
  const bool bericht = HeeftToeslagBericht(ToeslagSoort);
  if (bericht) PrintBerichtKop();
  PrintBerichtBlokken(ToeslagSoort);
  if (bericht) {
    PrintLegeRegel();
    PrintRegel("* = Maakt geen onderdeel uit van verzendbericht(en)");
    PrintBlok();
  }
  // The sections below print what these calculations leave in Kad, so they have to run first. The
  // messages above are already printed by then and show the record as it stood before.
  BerekenZorgtoeslag();
  ControleerMedebewoners();
  BerekenKinderopvangtoeslagMaanden();
  BerekenKindgebondenBudget();
  // Only after a message part do the calculations need a new page; without one, the page closed at
  // the start is still the last thing done.
  if (bericht) PrintBlokEnSluitPagina();
  if (ToonBerekening(1)) PrintZorgtoeslag();
  if (ToonBerekening(2)) PrintHuurtoeslag();
  if (ToonBerekening(3)) PrintKinderopvangtoeslag();
  if (ToonBerekening(4)) PrintKindgebondenBudget();
}

void PrintToeslagVerzendverslag(platform::TStringList* verslag) {
  bool verslagVlag = false;
  PrintVerzendverslag(verslag, verslagVlag, PrintToeslagVolledig);
}

std::string ToeslagExportBestand() {
  // For fiscal number 123456789 the name passed on is "TO2022_123456789", so a second export for
  // the same client asks for the same name.
  return RtfExportBestand("TO" + std::string("2022") + "_" + Kad.FiscaalNummer().Str());
}

bool ExporteerToeslagRtf() {
  bool verslagVlag = false;
  // The result of the export is passed on unchanged, so the caller has to deal with a failure.
  return ExporteerNaarRtf(ToeslagExportBestand(), verslagVlag, PrintToeslagVolledig);
}
