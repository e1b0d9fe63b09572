// The per-client allowance computations and checks on the allowance region of
// the current client Kad: healthcare allowance, child budget, childcare
// allowance with its institution and care-record checks, rent allowance with
// its co-resident checks, and the texts and codes of the allowance messages.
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

long double BegrensOpTwaalf(long double x);
// 0 empty, 1 not a valid BSN, 3 the client's or the partner's own number, else 2.
int32_t BsnControle(const std::string& bsn);
void ToeslagActieTekst(const std::string& letter, std::string& tekst);
// Co-resident row 1 to 5.
bool ControleerAdresMedebewoner(int32_t rij, std::string& tekst);
// The same for the applicant's person record (the new address of the rent
// allowance: house number AanvragerKort 3, postcode AanvragerKort 4).
bool ControleerAdresAanvrager(std::string& tekst);
bool IsDatumIn2022(const std::string& datum);
bool BinnenVijfMaanden(const std::string& datum);
void ToeslagStatusTekst(const std::string& status, const std::string& actie, int32_t& geldig, std::string& tekst);
bool HeeftToeslagActie();
bool HeeftToeslagPartner();
// The same for any record: the partner choice (ToeslagKeuze 10) is "1", "2" or "3".
bool HeeftToeslagPartner(const TKadConstView& record);
// Of the send dialog's choice ToeslagBerichtKeuze.
void ToeslagBerichtCode(int32_t& code, std::string& tekst);
// The same for a kind, a person (0 applicant, 1 - 5 co-resident, 9 partner)
// and a child-care record: the message code and the period number.
void ToeslagBerichtCode(int32_t soort, int32_t persoon, int32_t opvangNr, int32_t& code, std::string& tekst);
void ToeslagSoortCode(int32_t n, std::string& tekst);
void ToeslagBerichtOmschrijving(std::string& tekst);
void ToeslagSoortOmschrijving(int32_t n, std::string& tekst);
void RelevantInkomen();
void ZetVermogenViaVa();

void BerekenZorgtoeslag();
void BerekenKindgebondenBudget();
void BerekenKinderopvangtoeslag(int32_t maand, int32_t& urenNorm, int32_t& totaal);
void BerekenKinderopvangtoeslagMaanden();
void ControleerMedebewoners();
void BerekenHuurtoeslagKlant();

bool IsGeldigRegistratienummer(const std::string& nummer, int32_t lengte);
bool MaandInPeriode(const std::string& begin, const std::string& einde, int32_t maand);
int32_t UrenPercentage(int32_t uren, const std::string& soort);
int32_t KotUrenNorm(int32_t maand);
