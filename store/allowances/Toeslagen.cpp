/*
 * Works out the care, rent, childcare and child-budget allowances for the client in the global
 * record Kad, and decides which care records and co-residents are sent. Input and results share
 * Kad under fixed item numbers, so a number changed in one method must change in the methods that
 * read it. Care, childcare and child budget first refresh the joint income in Z(9008), while rent
 * adds up its own household income. The childcare run clears the totals per child, checks
 * institutions, then care records, picks the first child and only then prices the records.
 */
#include "store/allowances/Toeslagen.h"

#include <algorithm>

#include "framework/core/Datum.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Checked.h"
#include "store/tables/AOWLeeftijd.h"
#include "store/record/KadRecord.h"
#include "store/tables/Leeftijden.h"
#include "store/allowances/StaffelTabellen.h"
#include "store/tables/NummerControles.h"
#include "store/va/VaJaarParameters.h"

using platform::CheckedAdd;
using platform::T32;

std::string ProgrammaDatum;
int32_t GekozenKotMaand = 1;
int32_t ToeslagSoort = 0;
TToeslagBerichtKeuze ToeslagBerichtKeuze;

const TToeslagBerichtSoort ToeslagBerichtSoorten[14] = {
    {"vrg Zorg", "FRSae", "0084", "008", "04", "Zorg", "Aanvraag zorgtoeslag"},
    {"vrg Huur", "FRSad", "0081", "008", "01", "Huur", "Aanvraag huurtoeslag"},
    {"Vrg KO", "FRSaf", "0082", "008", "02", "Kopv", "Aanvraag kinderopvangtoeslag"},
    {"Vrg Kgb", "FRSag", "0083", "008", "03", "Kgb", "Aanvraag kindgebonden budget"},
    {"St zorg", "FRSai", "0094", "009", "04", "ZoX", "Stoppen zorgtoeslag"},
    {"St huur", "FRSah", "0091", "009", "01", "HuX", "Stoppen huurtoeslag"},
    {"St ko", "FRSak", "0092", "009", "02", "KoX", "Stoppen kinderopvangtoeslag"},
    {"St kgb", "FRSaj", "0093", "009", "03", "GbX", "Stoppen kindgebonden budget"},
    {"Opvng", "FRSar", "0218", "218", "", "Ki", "Gegevens kinderopvang"},
    {"huurcijf", "FRSbe", "0019", "019", "", "Hr", "Huurcijfers"},
    {"verhuis", "FRSac", "0006", "006", "", "Hs", "Verhuisbericht"},
    {"Medeb. tekent", "FRSba", "0077", "077", "", "Te", "Medebewoner tekent"},
    {"Partner tekent ", "FRSba", "0077", "077", "", "Tt", "Partner tekent"},
    {"Inkomen", "FRSax", "0049", "049", "", "In", "Inkomen"},
};

const TToeslagBerichtSoort& ToeslagBerichtSoortVan(int32_t soort) {
  // Kinds count from 1 and the array from 0. A kind outside 1 to 14 is pulled to the nearest end:
  // 0 gives the first row, 20 the last.
  return ToeslagBerichtSoorten[std::clamp(soort, 1, 14) - 1];
}

namespace {

// The allowance region by item number.
KadTekst S(int32_t n) { return Kad.ToeslagKeuze(n); }
// Assigning to the result writes into Kad, as Z(9008) = inkomen does.
KadInt Z(int32_t n) { return Kad.ToeslagBedrag(n); }
KadExt X(int32_t n) { return Kad.ToeslagBedragX(n); }
KadTekst M(int32_t n) { return Kad.ToeslagTekst(n); }

bool Is(const KadTekst& t, std::string_view s) { return t.Str() == s; }
// These three letters count as a running allowance; any other status, an empty one included, does
// not.
bool Loopt(const std::string& status) { return status == "l" || status == "a" || status == "m"; }

// Item numbers of KinderenGetal.
constexpr int32_t kKindBsnControle = 1, kKindOpvanguren = 2, kKindDagopvangUren = 3, kKindOverigeUren = 4,
                  kKindUrenNorm = 5, kKindGrondslag = 6;

// Months of a "ddmmyyyy" date, characters 3-4.
int32_t MaandVan(const std::string& datum, int32_t leeg) {
  // The caller chooses what an empty date means: MaandInPeriode passes 0 for a start and 13 for an
  // end.
  if (datum.empty()) return leeg;
  return datum.size() < 4 ? 0 : StrNaarInt(datum.substr(2, 2));
}

}  // namespace

// Caps only the upper side. Negative amounts pass through, which is why BerekenHuurtoeslagKlant
// sets them to zero beforehand.
long double BegrensOpTwaalf(long double x) { return std::min(12.0L, x); }

// Returns 0 for an empty number, 1 for an invalid one, 2 for a usable one and 3 for a valid number
// that belongs to the applicant or the partner. The good result is therefore 2, not the highest
// code. Both sides of the comparison go through NegenCijfers so that they are compared in the same
// form.
int32_t BsnControle(const std::string& bsn) {
  if (Trim(bsn).empty()) return 0;
  if (!IsGeldigBSN(bsn)) return 1;
  std::string n = NegenCijfers(bsn);
  if (n == NegenCijfers(Kad.FiscaalNummer()) || n == NegenCijfers(Kad.BsnPartner())) return 3;
  return 2;
}

void ToeslagActieTekst(const std::string& letter, std::string& tekst) {
  if (letter == "m") tekst = "Muteren";
  else if (letter == "n") tekst = "Geen actie";
  else if (letter == "s") tekst = "Stoppen";
  else if (letter == "v") tekst = "Aanvragen";
  else if (letter == "w") tekst = "Wijziging(en) medebewoners";
  else tekst = "niet ingevuld";
}

namespace {

// The house number is tested first, so an address that lacks both parts reports only that one. On
// success tekst is empty, with no message left from an earlier call.
bool ControleerAdres(const std::string& huisnummer, const std::string& postcodeVeld, std::string& tekst) {
  tekst.clear();
  if (Trim(huisnummer).empty()) {
    tekst = "Huisnr is leeg";
    return false;
  }
  std::string postcode = PostcodeOpmaak(postcodeVeld);
  if (IsPostcode(postcode)) return true;
  tekst = "Postcode (" + postcode + ") niet OK";
  return false;
}

}  // namespace

bool ControleerAdresMedebewoner(int32_t rij, std::string& tekst) {
  // Despite the accessor's name, items 3 and 4 hold the house number and the postcode.
  return ControleerAdres(Kad.MedebewonersDatum(rij, 3), Kad.MedebewonersDatum(rij, 4), tekst);
}

bool ControleerAdresAanvrager(std::string& tekst) {
  return ControleerAdres(Kad.AanvragerKort(3), Kad.AanvragerKort(4), tekst);
}

bool IsDatumIn2022(const std::string& datum) {
  if (datum.empty()) return true;
  // The bounds are the days on either side of the year, so 01012022 and 31122022 themselves pass.
  return DatumVoor("31122021", datum) && DatumVoor(datum, "01012023");
}

// ProgrammaDatum starts empty and must be set before this call. A difference of 4 months passes, 5
// does not.
bool BinnenVijfMaanden(const std::string& datum) { return AantalMaanden(datum, ProgrammaDatum) < 5; }

// Sets geldig to 1 only when the action fits the status: "m", "s" and "w" need a running
// allowance, "v" one that is not running. Status "a" with action "v" gives 0 and "Toeslag loopt
// al". An unknown action gives 0 with an empty text.
void ToeslagStatusTekst(const std::string& status, const std::string& actie, int32_t& geldig, std::string& tekst) {
  geldig = 0;
  tekst.clear();
  if (actie == "m" || actie == "s" || actie == "w") {
    if (Loopt(status)) geldig = 1;
    else tekst = "Toeslag loopt niet";
  } else if (actie == "n") {
    tekst = "Geen actie";
  } else if (actie == "v") {
    if (!Loopt(status)) geldig = 1;
    else tekst = "Toeslag loopt al";
  }
}

bool HeeftToeslagActie() {
  for (int32_t n = 1; n <= 4; ++n) {
    int32_t geldig;
    std::string tekst;
    // Stopping is valid only for a running allowance, so trying "s" on status items 1 to 4 finds
    // out whether one of them runs.
    ToeslagStatusTekst(S(n), "s", geldig, tekst);
    if (geldig == 1) return true;
  }
  return false;
}

bool HeeftToeslagPartner(const TKadConstView& record) {
  const std::string keuze = record.ToeslagKeuze(10);
  return keuze == "1" || keuze == "2" || keuze == "3";
}

bool HeeftToeslagPartner() { return HeeftToeslagPartner(TKadConstView(Kad)); }

void ToeslagSoortCode(int32_t n, std::string& tekst) {
  if (n == 9) tekst = "Pa";
  else if (n >= 1 && n <= 5) tekst = "B" + IntNaarStr(n);
  else tekst = "Av";
}

void ToeslagSoortOmschrijving(int32_t n, std::string& tekst) {
  if (n == 9) tekst = " (partnr)";
  else if (n >= 1 && n <= 5) tekst = " (mb " + IntNaarStr(n) + ")";
  else tekst.clear();
}

// Builds the short code and a number for a message. Kinds 11, 12 and 14 add the person to 20, 30
// and 40, and kind 9 adds the care number to 50; the other kinds keep their own number. Kind 11
// for person 2 gives "HsB2" and 22. The number ranges for persons stay apart as long as persoon is
// 0 to 9.
void ToeslagBerichtCode(int32_t soortIn, int32_t persoon, int32_t opvangNr, int32_t& code, std::string& tekst) {
  int32_t soort = std::clamp(soortIn, 1, 14);
  tekst = ToeslagBerichtSoorten[soort - 1].Code;
  code = soort;
  std::string deel;
  if (soort == 11 || soort == 12 || soort == 14) {
    ToeslagSoortCode(persoon, deel);
    tekst += deel;
    code = persoon + (soort == 11 ? 20 : soort == 12 ? 30 : 40);
  } else if (soort == 9) {
    tekst += IntNaarStr(opvangNr);
    code = opvangNr + 50;
  }
}

void ToeslagBerichtCode(int32_t& code, std::string& tekst) {
  const TToeslagBerichtKeuze& k = ToeslagBerichtKeuze;
  ToeslagBerichtCode(k.Soort, k.SubSoort, k.Nummer, code, tekst);
}

void ToeslagBerichtOmschrijving(std::string& tekst) {
  const TToeslagBerichtKeuze& k = ToeslagBerichtKeuze;
  int32_t soort = std::clamp(k.Soort, 1, 14);
  // The limit of 31 characters includes the leading blank but not the suffix added below.
  tekst = (" " + std::string(ToeslagBerichtSoorten[soort - 1].KorteNaam)).substr(0, 31);
  if (soort == 11 || soort == 12 || soort == 14) {
    std::string deel;
    ToeslagSoortOmschrijving(k.SubSoort, deel);
    tekst += deel;
  } else if (soort == 9) {
    tekst += " (" + IntNaarStr(k.Nummer) + ")";
  }
}

void RelevantInkomen() {
  int32_t inkomen = Z(9001);
  if (HeeftToeslagPartner()) inkomen = CheckedAdd(inkomen, Kad.JaarInkomenPartner());
  Z(9008) = inkomen;
}

// A negative sum of the two amounts is stored as 0.
void ZetVermogenViaVa() { Z(9024) = std::max(0, CheckedAdd(Kad.VaIbBedrag(1302), Kad.VaIbBedrag(1311))); }

namespace {

// The assets test: "j" means above every asset limit.
bool VermogenBovenGrens() { return Is(S(12), "j"); }

// The validity of an allowance's action for its status into Z(geldigItem),
// the reason into M(tekstItem).
void ZetStatus(int32_t statusItem, int32_t actieItem, int32_t geldigItem, int32_t tekstItem) {
  int32_t geldig;
  std::string tekst;
  ToeslagStatusTekst(S(statusItem), S(actieItem), geldig, tekst);
  Z(geldigItem) = geldig;
  M(tekstItem) = tekst;
}

}  // namespace

void BerekenZorgtoeslag() {
  RelevantInkomen();
  ZetVermogenViaVa();
  // The amount in Z(9024) is not used here: the answer in S(12) alone decides which of the two
  // fixed values is passed on.
  int32_t vermogen = VermogenBovenGrens() ? 100000 : 0;
  ZetStatus(1, 5, 9021, 8008);
  int32_t normatief = 0;
  int32_t toeslag;
  if (HeeftToeslagPartner()) {
    // The answer is reversed: "j" in S(13) passes "n" for the partner, and anything else, an empty
    // answer included, passes "j".
    std::string partner = Is(S(13), "j") ? "n" : "j";
    toeslag = ZorgtoeslagPartners(Z(9008), 0, vermogen, "j", partner, 0, 0, normatief);
  } else {
    toeslag = ZorgtoeslagAlleenstaande(Z(9008), 0, vermogen, "j", 0, normatief);
  }
  Z(9020) = toeslag;
  Z(9022) = normatief;
  // Whole-number division drops the remainder: 1000 a year gives 83 a month.
  Z(9023) = toeslag / 12;
}

void BerekenKindgebondenBudget() {
  RelevantInkomen();
  ZetVermogenViaVa();
  ZetStatus(4, 8, 9027, 8009);
  // Assets above the limit give no child budget, whatever the year's asset limits.
  int32_t bedrag = 0;
  TKindgebondenBudget kgb;
  if (!VermogenBovenGrens())
    bedrag = KindgebondenBudgetBedrag(Z(9008), 0, Z(9029), Z(9030), Z(9031), !HeeftToeslagPartner(), kgb);
  Z(9026) = bedrag;
  Z(9032) = kgb.Basisbedrag;
  Z(9033) = kgb.Bedrag12Tot15;
  Z(9034) = kgb.Bedrag16Tot17;
  Z(9037) = kgb.Alleenstaande;
  Z(9035) = kgb.Vermindering;
  Z(9036) = bedrag / 12;
  Z(9028) = bedrag;
  Z(9038) = bedrag / 12;
  Z(9039) = Z(9031) != 0 ? T32(Z(9026) * 7.0L / 12 + Z(9028) * 5.0L / 12, 0.5L) : Z(9026);
}

// Compares months only, both ends included; the year plays no part. A start of "15032022" with an
// empty end covers month 3 onward. Because an empty end counts as 13, month 13 still matches an
// open-ended period.
bool MaandInPeriode(const std::string& begin, const std::string& einde, int32_t maand) {
  return MaandVan(begin, 0) <= maand && maand <= MaandVan(einde, 13);
}

// Weighs the digits from lengte down to 1, takes the last digit out of the sum and requires the
// remainder by 11 to equal it. For "123456782" the first eight digits give 156, which leaves 2,
// the last digit. A remainder of 10 can never match.
bool IsGeldigRegistratienummer(const std::string& nummer, int32_t lengte) {
  std::string n = VulLinks(AlleenCijfers(nummer), '0', lengte);
  // This test also keeps n.back() below from being called on an empty string.
  if (static_cast<int32_t>(n.size()) != lengte || lengte < 1) return false;
  int32_t som = 0;
  for (int32_t i = 0; i < lengte; ++i) som += (n[static_cast<size_t>(i)] - '0') * (lengte - i);
  int32_t laatste = n.back() - '0';
  return (som - laatste) % 11 == laatste;
}

// Expresses hours as a percentage of a norm of 140 for type "d" and 70 for other types: 70 hours
// are 50 percent in the first case and 100 in the second.
int32_t UrenPercentage(int32_t uren, const std::string& soort) {
  long double norm = soort == "d" ? 140.0L : 70.0L;
  return T32(uren / norm * 100, 0.99999L);
}

// Adds the percentages per child over the care records that cover the month and returns the
// highest sum. A child with 70 hours of "d" and 35 of another type reaches 50 + 50 = 100; beside a
// child at 80, the result is 100.
int32_t KotUrenNorm(int32_t maand) {
  int32_t grootste = 0;
  for (int32_t kind = 1; kind <= 5; ++kind) {
    int32_t som = 0;
    for (int32_t r = 1; r <= 14; ++r)
      if (Kad.OpvangKind(r) == kind && MaandInPeriode(Kad.OpvangDatum(r, 1), Kad.OpvangDatum(r, 2), maand))
        som = CheckedAdd(som, UrenPercentage(Kad.OpvangUren(r), Kad.OpvangSoort(r)));
    grootste = std::max(grootste, som);
  }
  return grootste;
}

namespace {

void ControleerInstellingen() {
  int32_t goed = 0;
  for (int32_t i = 1; i <= 8; ++i) {
    Kad.InstellingenTekst(i) = "";
    // The cleaned value is written back to Kad, so the checks here and in ControleerOpvang work on
    // digits only.
    Kad.InstellingenRegistratienummer(i) = AlleenCijfers(Kad.InstellingenRegistratienummer(i)).substr(0, 12);
    Kad.InstellingenHuisnummer(i) = AlleenCijfers(Kad.InstellingenHuisnummer(i)).substr(0, 12);
    std::string lrk = Kad.InstellingenRegistratienummer(i);
    if (lrk.empty()) continue;
    // Each failing test overwrites the message before it, so the last failing one is what the user
    // sees. Changing the order changes which message wins.
    std::string melding;
    if (Trim(Kad.InstellingenPlaats(i)).empty()) melding = "KOI Plaats";
    if (!IsPostcode(PostcodeOpmaak(Kad.InstellingenPostcode(i)))) melding = "KOI postcode";
    if (Trim(Kad.InstellingenHuisnummer(i)).empty()) melding = "KOI huisnr";
    if (Trim(Kad.InstellingenAdres(i)).empty()) melding = "KOI straat";
    if (Trim(Kad.InstellingenNaam(i)).empty()) melding = "KOI naam";
    // IsGeldigRegistratienummer fills a short number with zeros, so the length needs a test of its
    // own.
    if (lrk.size() != 9) melding = "LRK-id 9 cijfers?";
    if (!IsGeldigRegistratienummer(lrk, 9)) melding = "LRK-id<>11-proef";
    Kad.InstellingenTekst(i) = melding;
    if (melding.empty()) ++goed;
  }
  Z(9006) = goed;
}

// The allowance base of a care record for its hours.
int32_t OpvangGrondslag(int32_t r) {
  // Provider "g" takes precedence over the care type when the base is calculated.
  std::string soort = Is(Kad.OpvangAanbieder(r), "g") ? std::string("g") : Kad.OpvangSoort(r).Str();
  int32_t uren = Kad.OpvangUren(r);
  return KinderopvangBedrag(soort, uren, 2.0L * uren, Kad.OpvangBedragX(r, 1));
}

// Goes through the care records, adds the hours and base of those covering maand to their child,
// and leaves one message per record. It relies on the BSN codes and the institution messages
// already being in Kad, and on totals that were cleared beforehand. Z(9004) ends as the number of
// records marked for sending.
void ControleerOpvang(int32_t maand) {
  const std::string actie = S(7);
  int32_t verzenden = 0;
  for (int32_t r = 1; r <= 14; ++r) {
    Kad.OpvangTekst(r, 1) = "";
    Kad.OpvangKeuze(r, 1) = "";
    // Keeps the index within 0 to 8, where 0 means that no child is chosen; slot 0 can then be
    // read and added to like the others.
    int32_t kind = std::max(0, std::min<int32_t>(Kad.OpvangKind(r), 8));
    int32_t instelling = std::max(0, std::min<int32_t>(Kad.OpvangInstelling(r), 8));
    Kad.OpvangKind(r) = kind;
    Kad.OpvangInstelling(r) = instelling;
    Kad.OpvangNaam(r, 1) = Kad.KinderenNaam(kind).Str().substr(0, 20);
    Kad.OpvangNaam(r, 2) = Kad.InstellingenRegistratienummer(instelling).Str().substr(0, 20);
    bool stop = Is(Kad.OpvangStop(r), "x");
    std::string begin = Kad.OpvangDatum(r, 1), einde = Kad.OpvangDatum(r, 2);

    if (!stop && MaandInPeriode(begin, einde, maand)) {
      Kad.KinderenGetal(kind, kKindOpvanguren) = CheckedAdd(Kad.KinderenGetal(kind, kKindOpvanguren), Kad.OpvangUren(r));
      Kad.OpvangKosten(r) = OpvangGrondslag(r);
      Kad.KinderenGetal(kind, kKindGrondslag) = CheckedAdd(Kad.KinderenGetal(kind, kKindGrondslag), Kad.OpvangKosten(r));
      if (Is(Kad.OpvangSoort(r), "d"))
        Kad.KinderenGetal(kind, kKindDagopvangUren) =
            CheckedAdd(Kad.KinderenGetal(kind, kKindDagopvangUren), Kad.OpvangUren(r));
    }
    if (!Trim(Kad.KinderenBsn(kind)).empty()) Kad.KinderenBsn(kind) = NegenCijfers(Kad.KinderenBsn(kind));

    std::string bsn = Trim(Kad.KinderenBsn(kind));
    std::string lrk = Trim(Kad.InstellingenRegistratienummer(instelling));
    // Later tests overwrite earlier messages here too, so their order sets the priority.
    std::string melding;
    if (kind > 0 && instelling > 0) {
      if (bsn.empty()) melding = "BSN kind?";
      if (lrk.empty()) melding = "LRK-id?";
    }
    if (!bsn.empty() && !lrk.empty()) {
      if (Trim(Kad.OpvangAanbieder(r)).empty()) melding = "Centr/Gastouder?";
      if (Trim(Kad.OpvangSoort(r)).empty()) melding = "Opvangtype (B/D)?";
      int32_t controle = Kad.KinderenGetal(kind, kKindBsnControle);
      if (controle == 3) melding = "BSN van ander?";
      else if (controle != 2) melding = "BSN is onjuist";
      if (!stop) {
        if (Kad.OpvangBedragX(r, 1) < 0.05L) melding = "Kosten/uur?";
        if (Kad.OpvangUren(r) == 0) melding = "Uren/maand?";
      }
      // A fault of the institution replaces the record's own message so far, but a date fault
      // found below still replaces it in turn.
      std::string instellingMelding = Kad.InstellingenTekst(instelling);
      if (!instellingMelding.empty()) melding = instellingMelding;
      // An empty end date is open-ended; only a filled end before the start is wrong.
      if (!IsDatumIn2022(begin)) melding = "Datum in 2022";
      else if (!einde.empty() && DatumVoor(einde, begin)) melding = "Einde voor start?";
      if (stop) {
        Kad.OpvangDatum(r, 2) = "";
        einde.clear();
      }
      // The end of a stopped record has just been emptied, so this message can only arise for
      // records that continue.
      if (begin.empty() && !einde.empty()) melding = "Einde zonder start?";
    }

    // Only records with a child or an institution are sent.
    bool gevuld = kind > 0 || instelling > 0;
    // A record with a fault keeps its message and is never marked for sending. Action "m" sends
    // only records marked "x" or "j" that have a start date; action "v" skips "x" and starts that
    // lie before ToeslagDatum(4).
    if (melding.empty() && gevuld) {
      std::string mutatie = Kad.OpvangStop(r);
      if (actie == "m" && (mutatie == "x" || mutatie == "j")) {
        if (begin.empty()) {
          melding = "Startdatum ?";
        } else {
          melding = mutatie == "x" ? "Wordt verwijderd" : "Wordt toegevoegd";
          Kad.OpvangKeuze(r, 1) = "j";
        }
      } else if (actie == "v") {
        if (mutatie == "x") {
          melding = "...";
        } else if (!begin.empty() && DatumVoor(begin, Kad.ToeslagDatum(4))) {
          melding = "Datum ?!";
        } else {
          melding = "Wordt verzonden";
          Kad.OpvangKeuze(r, 1) = "j";
        }
      }
    }
    Kad.OpvangTekst(r, 1) = melding;
    if (Is(Kad.OpvangKeuze(r, 1), "j")) ++verzenden;
  }
  Z(9004) = verzenden;
}

// Picks the child with the most hours, and on equal hours the one with the larger base. With 100
// hours each and bases of 500 and 600, the second child wins. On a full tie the lowest number
// stays, and without any hours that is child 1.
void KiesEersteKind() {
  int32_t eerste = 1;
  for (int32_t k = 1; k <= 8; ++k) {
    int32_t uren = Kad.KinderenGetal(k, kKindOpvanguren), besteUren = Kad.KinderenGetal(eerste, kKindOpvanguren);
    if (uren > besteUren ||
        (uren == besteUren && Kad.KinderenGetal(k, kKindGrondslag) > Kad.KinderenGetal(eerste, kKindGrondslag)))
      eerste = k;
    int32_t overig = std::max(0, Kad.KinderenGetal(k, kKindOpvanguren) - Kad.KinderenGetal(k, kKindDagopvangUren));
    Kad.KinderenGetal(k, kKindOverigeUren) = overig;
    // Uses the same norms as UrenPercentage: 70 other hours and 140 day-care hours each count as
    // 100.
    Kad.KinderenGetal(k, kKindUrenNorm) =
        T32(overig / 0.7L + Kad.KinderenGetal(k, kKindDagopvangUren) / 1.4L, 0.0L);
  }
  Kad.KinderenTeken(eerste) = static_cast<char>(1);
  Kad.KinderenWaarde(eerste) = 1;
}

}  // namespace

// Needs ProgrammaDatum for nothing itself: the caller supplies the month. Leaves in totaal the
// allowance of the records covering maand, and in urenNorm the highest percentage of hours for one
// child.
void BerekenKinderopvangtoeslag(int32_t maand, int32_t& urenNorm, int32_t& totaal) {
  RelevantInkomen();
  ZetStatus(3, 7, 9005, 8006);
  for (int32_t n : {9002, 9003, 9004, 9007, 9010}) Z(n) = 0;

  int32_t kinderen = 0;
  // Slot 0 is cleared as well, because records without a child add their hours there.
  for (int32_t k = 0; k <= 8; ++k) {
    Kad.KinderenTeken(k) = '\0';
    Kad.KinderenWaarde(k) = 0;
    for (int32_t g : {kKindOpvanguren, kKindDagopvangUren, kKindOverigeUren, kKindUrenNorm, kKindGrondslag})
      Kad.KinderenGetal(k, g) = 0;
    Kad.KinderenGetal(k, kKindBsnControle) = BsnControle(Kad.KinderenBsn(k));
    if (Kad.KinderenGetal(k, kKindBsnControle) == 2) ++kinderen;
  }
  Z(9002) = kinderen;

  // The order is fixed: the care check reads the institution messages, and the choice of first
  // child reads the hours and bases that the care check adds up.
  ControleerInstellingen();
  ControleerOpvang(maand);
  KiesEersteKind();

  totaal = 0;
  int32_t grondslagen = 0;
  for (int32_t r = 1; r <= 14; ++r) {
    Kad.OpvangToeslag(r) = 0;
    if (Is(Kad.OpvangStop(r), "x")) continue;
    // Calculated again because ControleerOpvang filled it only for records covering the month,
    // while every record that is not stopped is priced here.
    Kad.OpvangKosten(r) = OpvangGrondslag(r);
    // ControleerOpvang has already limited OpvangKind to 0 to 8, so it can serve as an index.
    bool eersteKind = Kad.KinderenWaarde(Kad.OpvangKind(r)) == 1;
    // The 2022 scale, in hundredths of a percent.
    long double percentage = StaffelWaarde(1, Z(9008), eersteKind) / 100.0L;
    // Stored as a percentage, so 9600 from the table becomes 96. A base of 500 then gives an
    // allowance of 480.
    Kad.OpvangBedragX(r, 2) = percentage;
    Kad.OpvangToeslag(r) = T32(percentage / 100 * Kad.OpvangKosten(r), 0.5L);
    if (MaandInPeriode(Kad.OpvangDatum(r, 1), Kad.OpvangDatum(r, 2), maand))
      totaal = CheckedAdd(totaal, Kad.OpvangToeslag(r));
    // The base total takes in every record that is not stopped, whereas totaal takes only those
    // covering the month.
    grondslagen = CheckedAdd(grondslagen, Kad.OpvangKosten(r));
  }
  Z(9010) = grondslagen;
  urenNorm = KotUrenNorm(maand);
  Z(9012) = totaal;
}

// Runs the whole calculation twice, first for the chosen month and then for the program month. The
// second run overwrites the results in Kad, so the details per record and child that remain belong
// to the program month.
void BerekenKinderopvangtoeslagMaanden() {
  std::string datum = ProgrammaDatum;
  int32_t maand = datum.size() >= 4 ? StrNaarInt(datum.substr(2, 2)) : 0;
  // After 2022, month 13 matches only records with an open end.
  if (datum.size() >= 8 && StrNaarInt(datum.substr(4, 4)) > 2022) maand = 13;
  int32_t norm = 0, totaal = 0;
  BerekenKinderopvangtoeslag(GekozenKotMaand, norm, totaal);
  // Saved before the second run replaces totaal.
  int32_t gekozen = totaal;
  BerekenKinderopvangtoeslag(maand, norm, totaal);
  Z(9040) = gekozen;
  Z(9011) = norm;
  Z(9012) = totaal;
}

// Checks the co-residents, marks those to be sent and ends by recalculating the rent allowance.
// Z(9014) counts the marked rows and Z(9013) those removed under action "w".
void ControleerMedebewoners() {
  ZetStatus(2, 6, 9015, 8007);
  Z(9014) = 0;
  Z(9013) = 0;
  const std::string actie = S(6);
  int32_t verzenden = 0;
  for (int32_t r = 1; r <= 5; ++r) {
    // Cleared before the BSN is looked at, so a row whose number was emptied loses its old mark
    // and message.
    Kad.MedebewonersKeuze(r, 2) = "";
    Kad.MedebewonersTekst(r, 4) = "";
    int32_t controle = BsnControle(Kad.MedebewonersBsn(r));
    Kad.MedebewonersBsnControle(r) = controle;
    if (controle != 0) {
      std::string mutatie = Kad.MedebewonersKeuze(r, 1);
      std::string melding;
      bool verzend = false;
      // BSN faults come before the action, so such a row is never sent. Action "v" sends all other
      // rows except "x", while "w" sends only those marked "x", "j" or "a".
      if (controle == 1) {
        melding = "BSN is onjuist";
      } else if (controle == 3) {
        melding = "BSN behoort ook aan ander?";
      } else if (actie == "v") {
        if (mutatie != "x") {
          melding = "In verzending";
          verzend = true;
        } else {
          melding = "Niet verzonden";
        }
      } else if (actie == "w") {
        if (mutatie == "x") {
          melding = "In verzending";
          verzend = true;
          Z(9013) = Z(9013) + 1;
        } else if (mutatie == "j") {
          melding = "In verzending";
          verzend = true;
        } else if (mutatie == "a") {
          melding = "Ink verzenden";
          verzend = true;
        }
      }
      Kad.MedebewonersTekst(r, 4) = melding;
      if (verzend) Kad.MedebewonersKeuze(r, 2) = "j";
    }
    if (Is(Kad.MedebewonersKeuze(r, 2), "j")) ++verzenden;
  }
  Z(9014) = verzenden;
  BerekenHuurtoeslagKlant();
}

namespace {

// Whole years from the birth date to the reference date, 40 when negative.
int32_t LeeftijdOp(const std::string& geboortedatum, const std::string& peildatum) {
  int32_t jaren = JarenTussenDatums(geboortedatum, peildatum);
  // At 40 a person falls outside both the block for minors and the rule for co-residents under 23.
  return jaren < 0 ? 40 : jaren;
}

bool IsAowLeeftijd(const std::string& geboortedatum, const std::string& peildatum) {
  int32_t categorie = 0, maand = 0;
  BereiktAOWLeeftijd(geboortedatum, peildatum, 2022, categorie, maand);
  return categorie > 64;
}

}  // namespace

// Gathers rent, ages and incomes of the household, passes them to BerekenHuurtoeslag and stores
// the parts of the result in Kad.
void BerekenHuurtoeslagKlant() {
  for (int32_t n = 7001; n <= 7006; ++n)
    if (X(n) < 0) X(n) = 0.0L;
  // The cap applies to each item separately: 20, 5, 0 and 0 give 17, not 12.
  long double bijkomend = BegrensOpTwaalf(X(7003)) + BegrensOpTwaalf(X(7004)) + BegrensOpTwaalf(X(7005)) +
                          BegrensOpTwaalf(X(7006));
  X(7017) = bijkomend;
  // A filled X(7002) replaces the separate items instead of adding to them: a rent of 600 with
  // items of 17 gives 617, but with 25 in X(7002) it gives 625.
  X(7015) = X(7002) == 0 ? X(7001) + bijkomend : X(7001) + X(7002);

  std::string peildatum = Kad.ToeslagDatum(2);
  if (peildatum.empty()) peildatum = ProgrammaDatum;
  // Counts the partner and the co-residents; the applicant is not included.
  int32_t personen = 0;
  int32_t inkomen = Z(9001);
  int32_t aowInkomen = 0;
  bool aowHuishouden = false, jongeMedebewoner = false;

  int32_t leeftijdAanvrager = LeeftijdOp(Kad.GeboorteDatum(), peildatum);
  // Uses the applicant's real age, so it must come before that age is set to 70 below.
  bool geblokkeerd = (leeftijdAanvrager >= 1 && leeftijdAanvrager <= 17) || Is(S(11), "j");
  if (IsAowLeeftijd(Kad.GeboorteDatum(), peildatum)) {
    aowInkomen = CheckedAdd(aowInkomen, Z(9001));
    aowHuishouden = true;
  }

  bool partner = HeeftToeslagPartner();
  int32_t leeftijdPartner = 0;
  if (partner) {
    ++personen;
    leeftijdPartner = LeeftijdOp(Kad.AanvragerKort(1), peildatum);
    inkomen = CheckedAdd(inkomen, Kad.JaarInkomenPartner());
    if (IsAowLeeftijd(Kad.AanvragerKort(1), peildatum)) {
      aowInkomen = CheckedAdd(aowInkomen, Kad.JaarInkomenPartner());
      aowHuishouden = true;
    }
  }

  for (int32_t r = 1; r <= 5; ++r) {
    std::string geboren = Kad.MedebewonersDatum(r, 1);
    // Without a birth date the row is left out entirely, its income included.
    if (geboren.empty()) continue;
    ++personen;
    int32_t leeftijd = LeeftijdOp(geboren, peildatum);
    // Fills in "j" only where no choice was made, and saves it in Kad; an existing choice stays.
    if (leeftijd < 23 && Trim(Kad.MedebewonersKeuze(r, 3)).empty()) Kad.MedebewonersKeuze(r, 3) = "j";
    bool jong = Is(Kad.MedebewonersKeuze(r, 3), "j");
    int32_t eigen = Kad.MedebewonersInkomen(r);
    // Under 23 and marked "j", only income above 5110 counts: 6000 adds 890 and 4000 adds 0.
    inkomen = CheckedAdd(inkomen, leeftijd >= 23 || !jong ? eigen : std::max(0, eigen - 5110));
    if (jong) jongeMedebewoner = true;
    if (IsAowLeeftijd(geboren, peildatum)) {
      // The full income counts here, without the deduction applied above.
      aowInkomen = CheckedAdd(aowInkomen, eigen);
      aowHuishouden = true;
    }
  }

  Z(9016) = personen;
  Z(9017) = inkomen;
  Z(9018) = aowInkomen;
  // One person of AOW age is enough to have the whole household calculated with 70 as the
  // applicant's age.
  if (aowHuishouden) leeftijdAanvrager = 70;

  THuurtoeslag h;
  BerekenHuurtoeslag(personen, inkomen, leeftijdAanvrager, leeftijdPartner, aowHuishouden ? 1 : 0,
                     jongeMedebewoner ? 1 : 0, geblokkeerd ? 1 : 0, partner, X(7015), h);
  X(7007) = h.Basishuur;
  X(7008) = h.PerMaand;
  X(7016) = h.MaximaleHuur;
  X(7014) = h.Aftoppingsgrens;
  X(7012) = h.DeelCUitbetaald;
  X(7019) = h.DeelC;
  X(7011) = h.DeelBUitbetaald;
  X(7018) = h.DeelB;
  X(7010) = h.DeelA;
  X(7013) = h.Kwaliteitskortingsgrens;
}
