// The per-client allowance computations and checks on the allowance region of
// the current client Kad: healthcare allowance, child budget, childcare
// allowance with its institution and care-record checks, rent allowance with
// its co-resident checks, and the texts and codes of the allowance messages.
//
// Contract of the whole unit: every routine works on Kad as it is (any
// content, also an empty record) and on the globals below; nothing reads a
// file or shows anything. The text and code routines change nothing but their
// out arguments. The computations (Bereken..., ControleerMedebewoners,
// RelevantInkomen, ZetVermogenViaVa) write their results into Kad's
// allowance region and may run at any time: each run depends only on Kad,
// ProgrammaDatum and GekozenKotMaand. An amount that leaves the 32-bit range raises
// platform::ERangeError; Kad then holds the items written before it.
#pragma once
#include <cstdint>
#include <string>

#include "store/record/KadRecord.h"

// The working date of the allowance computations ("ddmmyyyy"), set once by the
// main window at start-up to the day the program started.
extern std::string ProgrammaDatum;

// The month (1 to 13) chosen on the childcare page of the allowance screen.
extern int32_t GekozenKotMaand;

// The allowance of the current send: 1 care, 2 rent, 3 child care, 4 child
// budget, 6 partner data, 7 the applicant's income. Set by the allowances
// screen before it opens the send dialog and whenever its page changes; the
// checks and the allowance printout read it.
extern int32_t ToeslagSoort;

// The choice of the allowance send dialog: message kind (1 to 14), sub-kind
// (1 to 5 a co-resident, 9 the partner) and number (the care record of kind 9).
struct TToeslagBerichtKeuze {
  int32_t Soort = 1;
  int32_t SubSoort = 0;
  int32_t Nummer = 0;
};
extern TToeslagBerichtKeuze ToeslagBerichtKeuze;

// One allowance message kind: short name, form code of the printouts, message
// type of the instance, short type, allowance code, id code of the message
// id, and description.
struct TToeslagBerichtSoort {
  const char* KorteNaam;
  const char* FormCode;
  const char* BerichtType;
  const char* KortType;
  const char* ToeslagCode;
  const char* Code;
  const char* Omschrijving;
};
// The 14 message kinds, kind n at index n - 1.
extern const TToeslagBerichtSoort ToeslagBerichtSoorten[14];
// Kind n (clamped to 1 - 14).
const TToeslagBerichtSoort& ToeslagBerichtSoortVan(int32_t soort);

// min(12, x).
long double BegrensOpTwaalf(long double x);
// 0 empty, 1 not a valid BSN, 3 the client's or the partner's own number, else 2.
int32_t BsnControle(const std::string& bsn);
// The caption of an action letter ("m", "n", "s", "v", "w"); "niet ingevuld"
// for any other.
void ToeslagActieTekst(const std::string& letter, std::string& tekst);
// Co-resident row 1 to 5: true when its house number is filled and its
// postcode (formatted, the row unchanged) is valid; else false with the
// reason in `tekst` ("Huisnr is leeg", "Postcode (...) niet OK"), which is
// empty on true.
bool ControleerAdresMedebewoner(int32_t rij, std::string& tekst);
// The same for the applicant's person record (the new address of the rent
// allowance: house number AanvragerKort 3, postcode AanvragerKort 4).
bool ControleerAdresAanvrager(std::string& tekst);
// True for an empty date and a "ddmmyyyy" date in 2022.
bool IsDatumIn2022(const std::string& datum);
// True when AantalMaanden from the date to ProgrammaDatum is below 5; that
// count is 0, and the answer true, also for a later date, a date more than a
// year back and a text that is no date.
bool BinnenVijfMaanden(const std::string& datum);
// Whether the action may be sent for an allowance in this status: `geldig` 1
// and `tekst` empty when it may; else 0 with the reason ("Toeslag loopt
// niet", "Toeslag loopt al", "Geen actie"; empty for an unknown action).
void ToeslagStatusTekst(const std::string& status, const std::string& actie, int32_t& geldig, std::string& tekst);
// True when one of Kad's four allowances runs.
bool HeeftToeslagActie();
// True when Kad has an allowance partner (ToeslagKeuze 10 "1", "2" or "3").
bool HeeftToeslagPartner();
// The same for any record: the partner choice (ToeslagKeuze 10) is "1", "2" or "3".
bool HeeftToeslagPartner(const TKadConstView& record);
// The message code and text of the send dialog's choice ToeslagBerichtKeuze.
void ToeslagBerichtCode(int32_t& code, std::string& tekst);
// The same for a kind (clamped to 1 - 14), a person (0 applicant, 1 - 5
// co-resident, 9 partner) and a child-care record: the text is the kind's
// code, for kinds 11, 12 and 14 with the person's (code: person + 20, 30,
// 40), for kind 9 with the record's number (code: number + 50); else the
// code is the kind.
void ToeslagBerichtCode(int32_t soort, int32_t persoon, int32_t opvangNr, int32_t& code, std::string& tekst);
// The code of a person in a message: "Pa" the partner (9), "B1" to "B5" a
// co-resident, "Av" the applicant (any other number).
void ToeslagSoortCode(int32_t n, std::string& tekst);
// The description of the send dialog's choice, for lists and the send log.
void ToeslagBerichtOmschrijving(std::string& tekst);
// The same suffix as ToeslagSoortCode in words (" (partnr)", " (mb n)";
// empty for the applicant).
void ToeslagSoortOmschrijving(int32_t n, std::string& tekst);
// ToeslagBedrag 9008: the applicant's income, plus the partner's with an
// allowance partner.
void RelevantInkomen();
// ToeslagBedrag 9024: the box-3 assets of the VA items, at least 0.
void ZetVermogenViaVa();

// The healthcare allowance: year and month amounts, normative premium, and
// whether its action may be sent with the reason.
void BerekenZorgtoeslag();
// The child budget with its parts, the same way.
void BerekenKindgebondenBudget();
// The childcare allowance for month 1 to 13 (13: the whole year): checks the
// institutions and care records (each gets its message and send mark),
// marks the first child and fills each record's base and allowance.
// `urenNorm` gets the month's hours measure (KotUrenNorm), `totaal` the
// month's allowance, also in ToeslagBedrag 9012.
void BerekenKinderopvangtoeslag(int32_t maand, int32_t& urenNorm, int32_t& totaal);
// BerekenKinderopvangtoeslag for GekozenKotMaand (its total in ToeslagBedrag
// 9040), then for the month of ProgrammaDatum (13 after 2022), whose results
// stay in the record.
void BerekenKinderopvangtoeslagMaanden();
// The co-residents' BSN checks, messages and send marks by the rent
// allowance's action, then BerekenHuurtoeslagKlant.
void ControleerMedebewoners();
// The rent allowance of the household: negative rent items set to 0, the
// household's persons, income and AOW income, and the allowance's parts.
void BerekenHuurtoeslagKlant();

// The 11-test of a registration number of `lengte` digits (only its digits
// count, padded with "0" on the left); false for a number that is longer.
bool IsGeldigRegistratienummer(const std::string& nummer, int32_t lengte);
// True when month 1 to 13 lies in the period of two "ddmmyyyy" dates; an
// empty start counts from month 0, an empty end up to month 13.
bool MaandInPeriode(const std::string& begin, const std::string& einde, int32_t maand);
// The hours as a whole percentage of the month's norm: 140 for day care
// ("d"), else 70; rounded up.
int32_t UrenPercentage(int32_t uren, const std::string& soort);
// The largest sum over children 1 to 5 of the care records' UrenPercentage
// in the month.
int32_t KotUrenNorm(int32_t maand);
