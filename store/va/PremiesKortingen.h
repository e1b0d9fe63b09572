// The national-insurance premiums (AOW, Anw, Wlz) and the tax credits of one
// person in the VA year: premium periods and shares, the credit table of one
// person, its split into tax and premium parts, its distribution over the
// insured periods and the payable totals.
#pragma once
#include <array>
#include <cstdint>
#include <string>

// ---- Premium periods -----------------------------------------------------------

// Days of a "ddmm-ddmm" period in 30-day months ("0101-3112" is 360).
int32_t DagenInPeriode30(const std::string& periode);
int32_t DagenVoorAOWLeeftijd(int32_t dagen, int32_t aowCategorie, int32_t aowMaand, const std::string& periode);
long double PeriodeAandeel(const std::string& periode);
long double AowAandeel(int32_t aowCategorie, int32_t aowMaand, const std::string& periode);

// The premium record of a VA computation: which premiums are owed, for which
// periods and how many days. Codes: 0 insured all year, 1 not insured,
// 2 insured for the period given.
struct TPremieGegevens {
  std::string AowAnwPeriode, WlzPeriode, DienstplichtPeriode;  // "ddmm-ddmm", at most 10 characters
  int32_t AowAnwCode = 0, WlzCode = 0, GecombineerdeCode = 0;
  int32_t AowAnwDagen = 0, WlzDagen = 0, DienstplichtDagen = 0;
  int32_t AowAnwDagenVoorAow = 0;
};

// The premium percentages.
struct TPremieTarieven {
  long double Aow = 0, Anw = 0, Wlz = 0;
};

long double AfkappenOpCenten(long double x);
int32_t PremieVolksverzekeringen(int32_t grondslag, long double aandeel, TPremieTarieven& tarieven);
long double PremieAowAnw(int32_t grondslag, long double aandeel);
long double PremieWlz(int32_t grondslag);

struct TPremieUitkomst {
  TPremieTarieven Tarieven;
  int32_t MaximalePremie = 0, WlzPremie = 0;
  int32_t AowAnwInkomen = 0, WlzInkomen = 0;
  int32_t AowAnwGrens = 0, WlzGrens = 0;
  int32_t AowAnwGrondslag = 0, WlzGrondslag = 0;
};

// The premium (AOW + Anw + Wlz) of one person.
int32_t BerekenPremies(int32_t inkomen, int32_t vrijgesteldInkomen, int32_t leeftijd, int32_t aowCategorie,
                       int32_t aowMaand, int32_t aowAnwCode, int32_t wlzCode, const std::string& aandeelPeriode,
                       const std::string& aowAnwPeriode, const std::string& wlzPeriode, TPremieUitkomst& uit);

// Box-1 tax plus the premiums of a whole year.
int32_t Box1BelastingEnPremie(int32_t inkomen, int32_t leeftijd, int32_t aowCategorie, int32_t aowMaand,
                              int32_t premieplichtCode);

// ---- Credits ---------------------------------------------------------------------

constexpr int EersteKortingItem = 100;
constexpr int LaatsteKortingItem = 116;
constexpr int AantalKortingItems = LaatsteKortingItem - EersteKortingItem + 1;

// One credit item: the amount and its parts.
struct THeffingskortingRij {
  long double Bedrag = 0;
  long double Belasting = 0;
  long double Aow = 0;
  long double Anw = 0;
  long double AowAnw = 0;  // for the AOW-age items: the Anw part
  long double Wlz = 0;
  long double Premie = 0;  // amount minus tax part
  long double AowToegepast = 0, AnwToegepast = 0, WlzToegepast = 0;
  long double Reserve = 0;
};

struct THeffingskortingTabel {
  std::array<THeffingskortingRij, AantalKortingItems> Rijen{};
  THeffingskortingRij& operator[](int item) { return Rijen.at(static_cast<size_t>(item - EersteKortingItem)); }
  const THeffingskortingRij& operator[](int item) const {
    return Rijen.at(static_cast<size_t>(item - EersteKortingItem));
  }
};

struct TKortingUitkomstRij {
  int32_t Toepasbaar = 0;
  int32_t BelastingToegepast = 0;
  int32_t AowToegepast = 0;
  int32_t Nul1 = 0, Nul2 = 0, Nul3 = 0;
  int32_t PremieAowAandeel = 0;
};

struct TKortingUitkomst {
  std::array<TKortingUitkomstRij, AantalKortingItems> Rijen{};
  TKortingUitkomstRij& operator[](int item) { return Rijen.at(static_cast<size_t>(item - EersteKortingItem)); }
  const TKortingUitkomstRij& operator[](int item) const {
    return Rijen.at(static_cast<size_t>(item - EersteKortingItem));
  }
};

int32_t AlgemeneHeffingskorting(int32_t inkomen, int32_t& afbouw);
int32_t Arbeidskorting(int32_t inkomen, int32_t maximum, int32_t& afbouw);
int32_t CombinatieKorting(int32_t inkomen, bool zelfstandige);
int32_t Ouderenkorting(int32_t inkomen);
// The payable part of a credit for a person without income of his own.
int32_t UitbetaalbaarDeel(int32_t bedrag, const std::string& geboortedatum, bool geheel);
int32_t MaxArbeidskorting();
int32_t OuderenkortingGrens();

void VulHeffingskortingenPersoon(THeffingskortingTabel& tabel, int32_t arbeidsinkomen, bool zelfstandige,
                                 int32_t ouderenInkomen, int32_t aowCategorie, int32_t gegevenArbeidskorting,
                                 int32_t groeneBeleggingen, int32_t aowMaand, int32_t algemeenInkomen,
                                 bool combinatieGevraagd, bool alleenstaand, bool vlag109);
void SplitsKortingen(THeffingskortingTabel& tabel);

// Non-resident mode: 0 resident, 1 non-resident, 3 non-resident of the
// particular kind. Non-resident code 0, 1 or 2.
void VerdeelHeffingskortingen(int32_t nietIngezetenModus, int32_t premieCode, int32_t aowCategorie, int32_t aowMaand,
                              const TPremieGegevens& premie, int32_t nietIngezetenCode, int32_t dagen,
                              bool ingezetenenKorting, const THeffingskortingTabel& tabel, TKortingUitkomst& uitkomst);

struct TKortingTotalen {
  int32_t UitbetaalbareAlgemeneKorting = 0;
  int32_t TotaalUitbetaalbaar = 0;
  int32_t TotaalToepasbaar = 0;
  int32_t UitbetaalbareCombinatieKorting = 0;
  int32_t UitbetaalbareArbeidskorting = 0;
};
void TotaliseerHeffingskortingen(const TKortingUitkomst& uitkomst, const std::string& geboortedatum,
                                 TKortingTotalen& totalen);
