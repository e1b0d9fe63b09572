// The rates, brackets, limits and credit parameters of the VA year 2022, and
// the tax, deduction, own-home and allowance formulas that apply them. Pure
// functions: an arithmetic error (overflow, a rounded value outside 32 bits)
// raises platform::ERangeError / EInvalidOp to the caller.
#pragma once
#include <cfloat>
#include <cstdint>
#include <string>

// The assert checks mantissa bits. A platform whose long double has 53 bits (MSVC) or 113 bits
// (64-bit ARM Linux) stops the build here, because another precision can put a product on the
// other side of a whole number just before it is truncated.
static_assert(LDBL_MANT_DIG == 64, "the computations need the 80-bit extended type");

// A rate of 45 stands for 0.45 percent, so an amount is multiplied by 45 and divided by 10000: a
// home value of 300000 gives 1350. The product passes the 32-bit range for values from about 48
// million at that rate, so it needs a wider type.
struct TEigenWoningForfaitRij {
  int32_t Grens;        // upper limit of the home value
  int32_t Honderdsten;  // rate in hundredths of a percent
};

// The members have no initialisers, unlike those of the result structs below: a local object
// declared without braces holds indeterminate values until it is filled. Amounts are whole numbers
// in int32_t; only the percentage is a long double.
struct TVaJaarParameters {
  int32_t VaDrempel;
  int32_t AowFranchise;
  int32_t MaxPremiegrondslag;
  int32_t MinDrempelZorgkosten;
  int32_t SchijfDrempelZorgkosten;
  int32_t DrempelScholing;
  int32_t VerhogingZorgkostenAow;
  int32_t VerhogingZorgkostenJong;
  int32_t GrensVerhogingZorgkosten;
  int32_t MinDrempelGiften;
  int32_t VrijstellingGroen;
  int32_t Zelfstandigenaftrek;
  int32_t Startersaftrek;
  int32_t MaxBegrensAftrek;
  // The bound is part of the type. An initialiser with fewer rows compiles and leaves the
  // remaining rows at limit 0 and rate 0.
  TEigenWoningForfaitRij EigenWoningTabel[5];
  int32_t DrempelSchuldenBox3;
  int32_t HeffingsvrijVermogen;
  int32_t HeffingsvrijVermogenPartners;
  // Some fields share their name with a free function below. The field is reached through an
  // object and the function is called directly, so they do not clash, but inside a member function
  // of this struct the field would hide the function.
  int32_t EersteSchijfgrens;
  int32_t EersteSchijfgrens75;
  int32_t TweedeSchijfBreedte;
  int32_t TweedeSchijfBreedte75;
  int32_t MaxAlgemeneKorting;
  int32_t ArbeidskortingMax1;
  int32_t ArbeidskortingStart2;
  int32_t ArbeidskortingMax2;
  int32_t ArbeidskortingStart3;
  int32_t MaxArbeidskorting;
  int32_t CombinatieDrempel;
  int32_t CombinatieMax;
  long double CombinatiePercentage;
  int32_t Korting109;
  int32_t OuderenkortingGrens;
  int32_t Ouderenkorting;
  int32_t AlleenstaandeOuderenkorting;
};

// Holds its values from start-up on; the VA income-tax computation fills it
// again at its start.
extern TVaJaarParameters VaJaarParameters;
void ZetVaJaarParameters();

constexpr int32_t LeeftijdHogereSchijfgrens = 75;

// ---- Box 1, rate adjustment, boxes 2 and 3 ----------------------------------

int32_t EersteSchijfgrens(int32_t leeftijd);
int32_t GrensHoogsteSchijf();

struct TBox1Uitkomst {
  // The initialisers make a fresh object read as zero. An object used for a second computation
  // still holds the first result until it is overwritten, so pass a new one for each.
  int32_t Grondslag1 = 0, Grondslag2 = 0, Grondslag3 = 0;
  int32_t Belasting1 = 0, Belasting2 = 0, Belasting3 = 0;
};
// Box-1 tax without premiums.
int32_t BerekenBox1Belasting(int32_t inkomen, int32_t leeftijd, TBox1Uitkomst& uit);
// The last two parameters are references and need variables of the caller. The first two have the
// same type, so swapping income and deduction compiles without a warning.
int32_t BerekenTariefsaanpassing(int32_t inkomen, int32_t aftrek, int32_t& overschrijding, int32_t& grondslag);
void TariefsaanpassingPercentageTekst(std::string& tekst);
int32_t Box2Belasting(int32_t bedrag);
int32_t Box3Belasting(int32_t rendement);
int32_t AnoniemTarief(int32_t bedrag);

// Only the first two brackets are divided into a savings and an investment part, each with its own
// return. The third has a single return field.
struct TBox3Rendement {
  int32_t Schijf1 = 0, Schijf2 = 0, Schijf3 = 0;
  int32_t Sparen1 = 0, Beleggen1 = 0, Sparen2 = 0, Beleggen2 = 0;
  int32_t RendementSparen1 = 0, RendementBeleggen1 = 0, RendementSparen2 = 0, RendementBeleggen2 = 0;
  int32_t Rendement3 = 0;
};
int32_t BerekenBox3Rendement(int32_t grondslag, TBox3Rendement& uit);
// Takes the base alone, for callers that do not need the breakdown that BerekenBox3Rendement
// writes to its struct.
int32_t Box3RendementTotaal(int32_t grondslag);
int32_t HeffingsvrijVermogen(bool partner);
int32_t DrempelSchuldenBox3(int32_t schulden, bool partner);
int32_t VrijstellingGroeneBeleggingen(bool partner);

// ---- Zvw ----------------------------------------------------------------------

int32_t MaxBijdrageInkomenZvw();
int32_t ZvwBijdrage(int32_t bedrag);

// ---- Deductions and own home -------------------------------------------------

struct TJaarruimte {
  int32_t KortingFactorA = 0, RuimteVoorKortingen = 0, Kortingen = 0;
};
// The reductions are passed in the order korting2, korting1, after factorA. All inputs are
// int32_t, so the compiler does not notice an exchange.
int32_t BerekenJaarruimte(int32_t aowCategorie, int32_t inkomen1, int32_t inkomen2, int32_t inkomen3,
                          int32_t factorA, int32_t korting2, int32_t korting1, TJaarruimte& uit);
int32_t Premiegrondslag(int32_t inkomen);
// Works on the caller's own variable and returns nothing. Keep a copy first if the amount before
// the limit is still needed.
void BegrensAftrek(int32_t& bedrag);
// The partner is given as an integer code here, not as the bool that other functions take. A bool
// passed by mistake converts silently to 0 or 1.
int32_t VerhogingSpecifiekeZorgkosten(int32_t kosten, int32_t drempelinkomen, int32_t partnerCode,
                                      int32_t eigenAowCategorie, int32_t partnerAowCategorie);
int32_t DrempelSpecifiekeZorgkosten(int32_t inkomen, int32_t partnerCode);
int32_t DrempelScholingsuitgaven();
// The threshold comes back through `drempel` beside the returned deduction, so one call supplies
// both figures.
int32_t BerekenGiftenaftrek(int32_t inkomen, int32_t giften, int32_t& drempel);
int32_t Zelfstandigenaftrek(bool onderAowLeeftijd);
int32_t MkbWinstvrijstelling(int32_t winst);
int32_t TbsVrijstelling(int32_t resultaat);
int32_t Startersaftrek(int32_t winstIndicator, const std::string& keuze, bool onderAowLeeftijd);
int32_t HillenAftrek(int32_t bedrag);
int32_t EigenWoningForfait(int32_t woningwaarde, int32_t dagen);
// Takes the period as text, where EigenWoningForfait takes a number of days.
int32_t EigenWoningForfaitPeriode(int32_t woningwaarde, const std::string& periode);
int32_t EigenWoningForfaitVast(int32_t woningwaarde, const std::string& periode);
int32_t VaDrempel(int32_t bedrag);

// ---- Allowance formulas ------------------------------------------------------

// The allowance rates of 2022 that the allowance printout also explains.
inline constexpr int32_t ZorgStandaardpremie = 1749;
inline constexpr int32_t ZorgDrempelinkomen = 22356;
// The three Zorg percentages are in percent and must be divided by 100, while the Kgb and Huur
// factors below are plain fractions. For example, 1.848 percent of 22356 is 413.14, which
// truncates to 413; using 1.848 as a fraction would give a hundred times as much.
inline constexpr long double ZorgPercentageAlleen = 1.848L;
inline constexpr long double ZorgPercentagePartners = 4.225L;
inline constexpr long double ZorgPercentageBoven = 13.61L;
inline constexpr int32_t KgbGrensAlleen = 22356;
inline constexpr int32_t KgbGrensPartnersExtra = 17240;
inline constexpr long double KgbAfbouwFactor = 0.0675L;
// The L suffix matters: 763.47 has no exact binary form, and without the suffix it would first be
// rounded to a double and carry that larger error into the extended computations.
inline constexpr long double HuurMaximaleHuur = 763.47L;
inline constexpr long double HuurFactorDeelB = 0.65L;
inline constexpr long double HuurFactorDeelC = 0.40L;

int32_t VermogensgrensZorgEnKgb(bool partner);
int32_t GrondslagGrensZorgEnKgb(bool partner);
int32_t VermogensgrensHuurtoeslag(bool partner);
int32_t VrijstellingHuurtoeslag(bool partner);

// The allowance is the standard premium minus the normative premium truncated
// to whole euros; `normatief` receives that truncated premium.
int32_t ZorgtoeslagFormule(int32_t standaardpremie, int32_t inkomen, int32_t drempelinkomen,
                           long double percentageDrempel, long double percentageBoven, int32_t& normatief);

struct TZorgtoeslagBedragen {
  int32_t Aanvrager = 0, Partner = 0, Gezamenlijk = 0, NormatievePremie = 0;
};
// Both incomes come before both capitals, so the order is not person by person. The results are
// available only through `uit`.
void BerekenZorgtoeslagBedragen(int32_t inkomenAanvrager, int32_t inkomenPartner, int32_t vermogenAanvrager,
                                int32_t vermogenPartner, TZorgtoeslagBedragen& uit);
// `verzekerd`: "n" not insured, "v" insured for `fractie` of the year, else the whole year.
int32_t ZorgtoeslagAlleenstaande(int32_t inkomen, int32_t maanden, int32_t vermogen, const std::string& verzekerd,
                                 long double fractie, int32_t& normatief);
// Letters and fractions are each passed applicant first, partner second. The pairs have equal
// types, so an exchange would compile and give each person the other's insurance data.
int32_t ZorgtoeslagPartners(int32_t inkomen, int32_t maanden, int32_t vermogen, const std::string& letterAanvrager,
                            const std::string& letterPartner, long double fractieAanvrager,
                            long double fractiePartner, int32_t& normatief);

struct TKindgebondenBudget {
  int32_t Basisbedrag = 0, Bedrag12Tot15 = 0, Bedrag16Tot17 = 0, Alleenstaande = 0, Vermindering = 0;
};
int32_t KindgebondenBudgetBedrag(int32_t inkomen, int32_t vermogen, int32_t kinderenOnder12,
                                 int32_t kinderen12Tot15, int32_t kinderen16Tot17, bool alleenstaand,
                                 TKindgebondenBudget& uit);

// The three numbers are all long double: hours of care, hours worked and price per hour, in that
// order.
int32_t KinderopvangBedrag(const std::string& soortOpvang, long double opvanguren, long double gewerkteUren,
                           long double uurprijs);

// Income is a long double here, whereas the care allowance functions take int32_t. Passing a
// fractional income on to those drops its fraction.
long double Basishuur(int32_t huishouden, long double inkomen, int32_t leeftijd);
long double HuurDeel(long double huur, long double onder, long double boven);
bool JongerenHuurgrens(int32_t leeftijdAanvrager, int32_t leeftijdPartner, int32_t uitzonderingCode,
                       bool partnerAanwezig);
long double AfrondenOpCenten(long double x);

struct THuurtoeslag {
  // These amounts are long double, so they can carry cents, unlike the whole amounts in the other
  // allowance structs.
  long double Kwaliteitskortingsgrens = 0, DeelA = 0, DeelB = 0, DeelBUitbetaald = 0, DeelC = 0,
              DeelCUitbetaald = 0, Aftoppingsgrens = 0, MaximaleHuur = 0, PerMaand = 0, Basishuur = 0,
              PerJaar = 0;
};
void BerekenHuurtoeslag(int32_t huishouden, long double inkomen, int32_t leeftijdAanvrager, int32_t leeftijdPartner,
                        int32_t deelCCode, int32_t uitzonderingCode, long double blokkering, bool partnerAanwezig,
                        long double huur, THuurtoeslag& uit);
