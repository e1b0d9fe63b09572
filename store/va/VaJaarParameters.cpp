/*
 * Holds the yearly amounts and the formulas for tax, deductions and allowances. Most tax and
 * deduction formulas read the global VaJaarParameters through P(), so a change to it works at
 * once, while many rates and limits are literals in the formulas and do not follow it. Functions
 * with an out parameter also hand back intermediate figures for display or further use. Amounts
 * are whole numbers, and fractions are converted at set points through T32, so the order of the
 * conversions is part of the result.
 */
#include "store/va/VaJaarParameters.h"

#include <algorithm>
#include <climits>

#include "framework/core/Afronding.h"
#include "framework/core/Datum.h"
#include "platform/core/Checked.h"

using platform::CheckedAdd;
using platform::CheckedSub;
using platform::T32;

namespace {

// Figures that belong together must change together: 35,472 + 33,926 and 36,409 + 32,989 both end
// at 69,398, so the top bracket starts at the same income for either age group. The own-home table
// must stay in ascending order and end with INT32_MAX, since the first row that fits is taken.
constexpr TVaJaarParameters kVaJaar2022 = {
    .VaDrempel = 48,
    .AowFranchise = 12837,
    .MaxPremiegrondslag = 102029,  // 114,866 - 12,837
    .MinDrempelZorgkosten = 141,
    .SchijfDrempelZorgkosten = 42986,
    .DrempelScholing = 250,
    .VerhogingZorgkostenAow = 113,
    .VerhogingZorgkostenJong = 40,
    .GrensVerhogingZorgkosten = 36409,
    .MinDrempelGiften = 60,
    .VrijstellingGroen = 61215,
    .Zelfstandigenaftrek = 6310,
    .Startersaftrek = 2123,
    .MaxBegrensAftrek = 2214,
    .EigenWoningTabel = {{12500, 0}, {25000, 15}, {50000, 25}, {75000, 35}, {INT32_MAX, 45}},
    .DrempelSchuldenBox3 = 3200,
    .HeffingsvrijVermogen = 50650,
    .HeffingsvrijVermogenPartners = 101300,
    .EersteSchijfgrens = 35472,
    .EersteSchijfgrens75 = 36409,
    .TweedeSchijfBreedte = 33926,    // 69,398 - 35,472
    .TweedeSchijfBreedte75 = 32989,  // 69,398 - 36,409
    .MaxAlgemeneKorting = 2888,
    .ArbeidskortingMax1 = 470,
    .ArbeidskortingStart2 = 10350,
    .ArbeidskortingMax2 = 3887,
    .ArbeidskortingStart3 = 22356,
    .MaxArbeidskorting = 4260,
    .CombinatieDrempel = 5219,
    .CombinatieMax = 2534,
    .CombinatiePercentage = 0.1145L,
    .Korting109 = 771,
    .OuderenkortingGrens = 38464,
    .Ouderenkorting = 1726,
    .AlleenstaandeOuderenkorting = 449,
};

// The year of the VA computations, for days in the year and periods.
const std::string kVaJaar = "2022";

// The days of that year, counted once.
int32_t DagenVaJaar() {
  // Counted at the first call and then kept. It depends on the fixed year above, not on
  // VaJaarParameters.
  static const int32_t dagen = DagenInJaar(kVaJaar);
  return dagen;
}

const TVaJaarParameters& P() { return VaJaarParameters; }

int32_t Max0(int32_t a) { return std::max<int32_t>(0, a); }

// Healthcare allowance rates.
constexpr int32_t kStandaardpremie = ZorgStandaardpremie;
constexpr int32_t kDrempelinkomenZorg = ZorgDrempelinkomen;
constexpr long double kPercentageBoven = ZorgPercentageBoven;
constexpr long double kPercentageDrempelAlleen = ZorgPercentageAlleen;
constexpr long double kPercentageDrempelPartners = ZorgPercentagePartners;
// Equals the limits of VermogensgrensZorgEnKgb less the exemptions of VrijstellingHuurtoeslag:
// 120,020 - 31,747 and 151,767 - 63,494 both give 88,273.
constexpr int32_t kVermogensgrensZorgtoeslag = 88273;

}  // namespace

TVaJaarParameters VaJaarParameters = kVaJaar2022;

// Discards any change made to the global since the start and restores the whole table.
void ZetVaJaarParameters() { VaJaarParameters = kVaJaar2022; }

// ---- Box 1, rate adjustment, boxes 2 and 3 ----------------------------------

int32_t EersteSchijfgrens(int32_t leeftijd) {
  return leeftijd > LeeftijdHogereSchijfgrens ? P().EersteSchijfgrens75 : P().EersteSchijfgrens;
}

int32_t GrensHoogsteSchijf() { return CheckedAdd(P().EersteSchijfgrens, P().TweedeSchijfBreedte); }

// An income of 80,000 with the lower limit splits into 35,472, 33,926 and 10,602. Each part is
// converted to whole euros by itself before the sum, so the total can differ slightly from one
// conversion at the end. A negative income counts as 0.
int32_t BerekenBox1Belasting(int32_t inkomen, int32_t leeftijd, TBox1Uitkomst& uit) {
  inkomen = Max0(inkomen);
  int32_t grens = EersteSchijfgrens(leeftijd);
  // The width must match the chosen limit, otherwise the top bracket would start at another
  // income.
  int32_t breedte = grens == P().EersteSchijfgrens ? P().TweedeSchijfBreedte : P().TweedeSchijfBreedte75;
  uit.Grondslag1 = std::min(grens, inkomen);
  uit.Belasting1 = T32(uit.Grondslag1 * 0.0942L, 0.0001L);
  uit.Grondslag2 = Max0(std::min(breedte, CheckedSub(inkomen, grens)));
  uit.Belasting2 = T32(uit.Grondslag2 * 0.3707L, 0.0001L);
  uit.Grondslag3 = Max0(CheckedSub(CheckedSub(inkomen, grens), breedte));
  uit.Belasting3 = T32(uit.Grondslag3 * 0.495L, 0.0001L);
  return CheckedAdd(CheckedAdd(uit.Belasting1, uit.Belasting2), uit.Belasting3);
}

// `inkomen` is the income after the deduction, which is therefore added back first. Income 65,000
// with a deduction of 10,000 gives 75,000, which is 5,602 above 69,398; only that part of the
// deduction is corrected, at 9.5%. A smaller deduction caps the base at the deduction itself.
int32_t BerekenTariefsaanpassing(int32_t inkomen, int32_t aftrek, int32_t& overschrijding, int32_t& grondslag) {
  int32_t d = Max0(aftrek);
  overschrijding = Max0(CheckedSub(CheckedAdd(inkomen, d), GrensHoogsteSchijf()));
  grondslag = std::min(d, overschrijding);
  return T32(grondslag * 0.095L, 0.001L);
}

// Has to match the rate in BerekenTariefsaanpassing, which is a separate literal.
void TariefsaanpassingPercentageTekst(std::string& tekst) { tekst = "9,50"; }

int32_t Box2Belasting(int32_t bedrag) { return Max0(T32(Max0(bedrag) * 0.269L, 0.001L)); }

// The yield can be negative, because savings carry a negative rate; the tax is then 0.
int32_t Box3Belasting(int32_t rendement) { return Max0(T32(rendement * 0.31L, 0.001L)); }

int32_t AnoniemTarief(int32_t bedrag) { return T32(Max0(bedrag) * 0.52L, 0.001L); }

// Splits the base into three brackets and the first two into savings and investments; the third
// counts wholly as investments. A base of 10,000 gives 6,700 savings and 3,300 investments, with
// yields of -0.67 and 182.49 before rounding. Expects a base of at least 0.
int32_t BerekenBox3Rendement(int32_t grondslag, TBox3Rendement& uit) {
  uit.Schijf1 = std::min(grondslag, P().HeffingsvrijVermogen);
  uit.Schijf2 = std::min(Max0(CheckedSub(grondslag, uit.Schijf1)), 911700);
  uit.Schijf3 = Max0(CheckedSub(CheckedSub(grondslag, uit.Schijf2), uit.Schijf1));
  uit.Sparen1 = T32(uit.Schijf1 * 0.67L, 0.5L);
  // Taken as the remainder and not as a percentage, so that both parts add up to the bracket
  // exactly.
  uit.Beleggen1 = CheckedSub(uit.Schijf1, uit.Sparen1);
  uit.Sparen2 = T32(uit.Schijf2 * 0.21L, 0.5L);
  uit.Beleggen2 = CheckedSub(uit.Schijf2, uit.Sparen2);
  uit.RendementSparen1 = Entier(uit.Sparen1 * -0.0001L);
  uit.RendementSparen2 = Entier(uit.Sparen2 * -0.0001L);
  uit.RendementBeleggen1 = T32(uit.Beleggen1 * 0.0553L, 0.001L);
  uit.RendementBeleggen2 = T32(uit.Beleggen2 * 0.0553L, 0.001L);
  uit.Rendement3 = T32(uit.Schijf3 * 0.0553L, 0.001L);
  int32_t som = CheckedAdd(uit.RendementSparen1, uit.RendementBeleggen1);
  som = CheckedAdd(som, uit.RendementSparen2);
  som = CheckedAdd(som, uit.RendementBeleggen2);
  return CheckedAdd(som, uit.Rendement3);
}

int32_t Box3RendementTotaal(int32_t grondslag) {
  TBox3Rendement r;
  return BerekenBox3Rendement(grondslag, r);
}

int32_t HeffingsvrijVermogen(bool partner) {
  return partner ? P().HeffingsvrijVermogenPartners : P().HeffingsvrijVermogen;
}

int32_t DrempelSchuldenBox3(int32_t schulden, bool partner) {
  int32_t grens = partner ? 2 * P().DrempelSchuldenBox3 : P().DrempelSchuldenBox3;
  // Debts below the limit give the debts themselves, so 2,000 leaves nothing to deduct, while
  // 10,000 gives 3,200 for one person.
  return Max0(std::min(schulden, grens));
}

int32_t VrijstellingGroeneBeleggingen(bool partner) {
  return partner ? 2 * P().VrijstellingGroen : P().VrijstellingGroen;
}

// ---- Zvw ----------------------------------------------------------------------

int32_t MaxBijdrageInkomenZvw() { return 59706; }

int32_t ZvwBijdrage(int32_t bedrag) { return T32(bedrag * 0.055L, 0.0001L); }

// ---- Deductions and own home -------------------------------------------------

int32_t Premiegrondslag(int32_t inkomen) {
  // An income of 40,000 gives 27,163. The cap takes effect from an income of 114,866.
  return std::min(Max0(CheckedSub(inkomen, P().AowFranchise)), P().MaxPremiegrondslag);
}

// Incomes of 40,000 in total give 13.3% of 27,163, which is 3,612.68 before rounding; a factor A
// of 200 takes off about 1,254. A negative `korting2` counts as 0, so it cannot enlarge the room.
// The result does not go below 0.
int32_t BerekenJaarruimte(int32_t aowCategorie, int32_t inkomen1, int32_t inkomen2, int32_t inkomen3,
                          int32_t factorA, int32_t korting2, int32_t korting1, TJaarruimte& uit) {
  // Cleared before the age test, so the early return leaves no figures of an earlier call.
  uit = TJaarruimte{};
  if (aowCategorie > 64) return 0;
  uit.KortingFactorA = T32(factorA * 6.27L, 0.0L);
  int32_t inkomen = CheckedAdd(CheckedAdd(inkomen1, inkomen2), inkomen3);
  uit.RuimteVoorKortingen = T32(Premiegrondslag(inkomen) * 0.133L, 0.5L);
  uit.Kortingen = CheckedAdd(CheckedAdd(korting1, Max0(korting2)), uit.KortingFactorA);
  return Max0(CheckedSub(uit.RuimteVoorKortingen, uit.Kortingen));
}

void BegrensAftrek(int32_t& bedrag) { bedrag = std::min(bedrag, P().MaxBegrensAftrek); }

// Returns the increase alone, without the costs. The percentages are whole numbers: costs of 1,000
// give about 1,130 for the AOW group and 400 otherwise. The partner's age counts only with partner
// code 2, and an income above the limit gives 0.
int32_t VerhogingSpecifiekeZorgkosten(int32_t kosten, int32_t drempelinkomen, int32_t partnerCode,
                                      int32_t eigenAowCategorie, int32_t partnerAowCategorie) {
  if (drempelinkomen > P().GrensVerhogingZorgkosten) return 0;
  bool aow = eigenAowCategorie > 64 || (partnerCode == 2 && partnerAowCategorie > 64);
  long double percentage = aow ? P().VerhogingZorgkostenAow : P().VerhogingZorgkostenJong;
  return T32(percentage / 100 * kosten, 0.9999L);
}

// An income of 50,000 gives 1.65% of 42,986 plus 5.75% of the remaining 7,014, about 1,112. The
// minimum is 141, or 282 with partner code 2.
int32_t DrempelSpecifiekeZorgkosten(int32_t inkomen, int32_t partnerCode) {
  inkomen = Max0(inkomen);
  int32_t minimum = partnerCode == 2 ? 2 * P().MinDrempelZorgkosten : P().MinDrempelZorgkosten;
  int32_t schijf = P().SchijfDrempelZorgkosten;
  int32_t drempel = CheckedAdd(T32(std::min(inkomen, schijf) * 0.0165L, 0.0001L),
                               T32(Max0(inkomen - schijf) * 0.0575L, 0.0001L));
  return std::max(minimum, drempel);
}

int32_t DrempelScholingsuitgaven() { return P().DrempelScholing; }

// With an income of 40,000 and gifts of 1,000 the threshold is about 400, so about 600 is
// deductible, below the ceiling of 10%. With a negative income the threshold is 60 and the ceiling
// 0, so nothing is deductible.
int32_t BerekenGiftenaftrek(int32_t inkomen, int32_t giften, int32_t& drempel) {
  drempel = std::max(P().MinDrempelGiften, Max0(T32(inkomen * 0.01L, 0.0001L)));
  return std::min(Max0(CheckedSub(giften, drempel)), Max0(T32(inkomen * 0.1L, 0.0001L)));
}

int32_t Zelfstandigenaftrek(bool onderAowLeeftijd) {
  return onderAowLeeftijd ? P().Zelfstandigenaftrek : P().Zelfstandigenaftrek / 2;
}

int32_t MkbWinstvrijstelling(int32_t winst) {
  // A loss gives a negative exemption, which reduces the loss. The correction passed to T32
  // changes sign with the result.
  return winst >= 0 ? T32(winst * 0.14L, 0.9999L) : T32(winst * 0.14L, -0.0001L);
}

int32_t TbsVrijstelling(int32_t resultaat) {
  return resultaat >= 0 ? T32(resultaat * 0.12L, 0.9999L) : T32(resultaat * 0.12L, -0.0001L);
}

int32_t Startersaftrek(int32_t winstIndicator, const std::string& keuze, bool onderAowLeeftijd) {
  if (winstIndicator == 0 || keuze != "j") return 0;
  // Half of 2,123 is not a whole number, so it goes through T32, whereas the halving in
  // Zelfstandigenaftrek is an integer division of an even amount.
  return onderAowLeeftijd ? P().Startersaftrek : T32(P().Startersaftrek * 0.5L, 0.9999L);
}

int32_t HillenAftrek(int32_t bedrag) { return T32(bedrag * 0.86667L, 0.9999L); }

int32_t EigenWoningForfait(int32_t woningwaarde, int32_t dagen) {
  if (woningwaarde < 0) return 0;
  const auto& tabel = P().EigenWoningTabel;
  int32_t r = tabel[4].Honderdsten;
  // The first row whose limit is at least the value applies, in hundredths of a percent: 300,000
  // falls in the last row with 45, giving about 1,350 for a whole year.
  for (const auto& rij : tabel) {
    if (rij.Grens >= woningwaarde) {
      r = rij.Honderdsten;
      break;
    }
  }
  int32_t forfait = T32(static_cast<long double>(r) / 100 * woningwaarde / 100, 0.0001L);
  // 5,085 is 0.45% of 1,130,000, so the amount continues from the table without a jump. A value of
  // 1,230,000 gives about 2,350 + 5,085 = 7,435.
  if (woningwaarde > 1130000) forfait = CheckedAdd(T32((woningwaarde - 1130000) * 0.0235L, 0.0L), 5085);
  // The cast keeps the product of days and amount out of 32-bit arithmetic and makes the division
  // a fractional one.
  return T32(static_cast<long double>(dagen) * forfait / DagenVaJaar(), 0.0001L);
}

int32_t EigenWoningForfaitPeriode(int32_t woningwaarde, const std::string& periode) {
  return EigenWoningForfait(woningwaarde, DagenInPeriode(periode, kVaJaar));
}

// Uses fixed rates instead of the table. 8,475 is 0.75% of 1,130,000, so here too both branches
// meet at the limit.
int32_t EigenWoningForfaitVast(int32_t woningwaarde, const std::string& periode) {
  if (woningwaarde <= 0) return 0;
  int32_t forfait = woningwaarde <= 1130000
                        ? T32(woningwaarde * 0.75L / 100, 0.0001L)
                        : CheckedAdd(T32(Max0(woningwaarde - 1130000) * 2.35L / 100, 0.0001L), 8475);
  long double dagen = DagenInPeriode(periode, kVaJaar);
  return T32(dagen / DagenVaJaar() * forfait, 0.0001L);
}

// A threshold and not an exemption: 48 gives 0, while 49 is returned in full.
int32_t VaDrempel(int32_t bedrag) { return bedrag > P().VaDrempel ? bedrag : 0; }

// ---- Allowance formulas ------------------------------------------------------

int32_t VermogensgrensZorgEnKgb(bool partner) { return partner ? 151767 : 120020; }
// These are the limits of VermogensgrensZorgEnKgb less the tax-free capital: 151,767 - 101,300 =
// 50,467 and 120,020 - 50,650 = 69,370. A change to either figure has to be carried through here.
int32_t GrondslagGrensZorgEnKgb(bool partner) { return partner ? 50467 : 69370; }
int32_t VermogensgrensHuurtoeslag(bool partner) { return partner ? 63494 : 31747; }
int32_t VrijstellingHuurtoeslag(bool partner) { return partner ? 63494 : 31747; }

// The normative premium always counts the full threshold income, so an income below it does not
// raise the allowance. With a standard premium of 2,000, a threshold of 20,000 at 2% and an income
// of 25,000 at 10% above it, the normative premium is 400 + 500 and the allowance about 1,100. An
// allowance below 24 becomes 0.
int32_t ZorgtoeslagFormule(int32_t standaardpremie, int32_t inkomen, int32_t drempelinkomen,
                           long double percentageDrempel, long double percentageBoven, int32_t& normatief) {
  long double n = percentageDrempel / 100 * drempelinkomen +
                  percentageBoven / 100 * Max0(CheckedSub(inkomen, drempelinkomen));
  normatief = T32(n, 0.0L);
  long double toeslag = static_cast<long double>(standaardpremie) - normatief;
  if (toeslag < 24) toeslag = 0;
  return T32(toeslag, 0.5L);
}

void BerekenZorgtoeslagBedragen(int32_t inkomenAanvrager, int32_t inkomenPartner, int32_t vermogenAanvrager,
                                int32_t vermogenPartner, TZorgtoeslagBedragen& uit) {
  int32_t n = 0;
  // The normative premiums of the two single calculations are dropped; only the joint one is
  // handed back. The capital tests come last and clear the allowances but leave that premium in
  // place.
  uit.Aanvrager = ZorgtoeslagFormule(kStandaardpremie, inkomenAanvrager, kDrempelinkomenZorg,
                                     kPercentageDrempelAlleen, kPercentageBoven, n);
  uit.Partner = ZorgtoeslagFormule(kStandaardpremie, inkomenPartner, kDrempelinkomenZorg,
                                   kPercentageDrempelAlleen, kPercentageBoven, n);
  uit.Gezamenlijk = ZorgtoeslagFormule(2 * kStandaardpremie, CheckedAdd(inkomenAanvrager, inkomenPartner),
                                       kDrempelinkomenZorg, kPercentageDrempelPartners, kPercentageBoven,
                                       uit.NormatievePremie);
  if (vermogenAanvrager > kVermogensgrensZorgtoeslag) uit.Aanvrager = 0;
  if (vermogenPartner > kVermogensgrensZorgtoeslag) uit.Partner = 0;
  if (CheckedAdd(vermogenAanvrager, vermogenPartner) > kVermogensgrensZorgtoeslag) uit.Gezamenlijk = 0;
}

namespace {

// The months without allowance, when given.
int32_t NaarMaanden(int32_t toeslag, int32_t maanden) {
  if (maanden == 0) return toeslag;
  return T32(static_cast<long double>(Max0(12 - maanden)) / 12 * toeslag, 0.9L);
}

long double PremieFactor(const std::string& letter, long double fractie) {
  if (letter == "n") return 0.0L;
  // The fraction is used only for "v" and is capped at one whole premium; any letter other than
  // "n" or "v" counts as fully insured.
  if (letter == "v") return std::min(1.0L, fractie);
  return 1.0L;
}

}  // namespace

int32_t ZorgtoeslagAlleenstaande(int32_t inkomen, int32_t maanden, int32_t vermogen, const std::string& verzekerd,
                                 long double fractie, int32_t& normatief) {
  // Set first, so that the early return hands back 0 and not a value from an earlier call.
  normatief = 0;
  if (verzekerd == "n" || vermogen >= kVermogensgrensZorgtoeslag + 1) return 0;
  int32_t premie = T32(PremieFactor(verzekerd, fractie) * kStandaardpremie, 0.5L);
  int32_t toeslag = ZorgtoeslagFormule(premie, inkomen, kDrempelinkomenZorg, kPercentageDrempelAlleen,
                                       kPercentageBoven, normatief);
  return NaarMaanden(toeslag, maanden);
}

int32_t ZorgtoeslagPartners(int32_t inkomen, int32_t maanden, int32_t vermogen, const std::string& letterAanvrager,
                            const std::string& letterPartner, long double fractieAanvrager,
                            long double fractiePartner, int32_t& normatief) {
  normatief = 0;
  int32_t premieAanvrager = T32(PremieFactor(letterAanvrager, fractieAanvrager) * kStandaardpremie, 0.5L);
  int32_t premiePartner = T32(PremieFactor(letterPartner, fractiePartner) * kStandaardpremie, 0.5L);
  bool nA = letterAanvrager == "n", nP = letterPartner == "n";
  if ((nA && nP) || vermogen > kVermogensgrensZorgtoeslag) return 0;
  // When one partner is not insured, the other's premium is doubled and the outcome halved
  // afterwards. The joint normative premium is thus set against two premiums, and the insured
  // partner receives half the result.
  int32_t k = !nA && !nP ? 1 : 2;
  int32_t toeslag = ZorgtoeslagFormule(k * CheckedAdd(premieAanvrager, premiePartner), inkomen,
                                       kDrempelinkomenZorg, kPercentageDrempelPartners, kPercentageBoven,
                                       normatief);
  if (nA || nP) toeslag = T32(static_cast<long double>(toeslag) / k, 0.5L);
  return NaarMaanden(toeslag, maanden);
}

// Everything in `uit` is cleared first, so the early return for too much capital or no children
// leaves zeros. The reduction for income applies to the sum of all parts, and a result of 23 or
// less becomes 0.
int32_t KindgebondenBudgetBedrag(int32_t inkomen, int32_t vermogen, int32_t kinderenOnder12,
                                 int32_t kinderen12Tot15, int32_t kinderen16Tot17, bool alleenstaand,
                                 TKindgebondenBudget& uit) {
  uit = TKindgebondenBudget{};
  int32_t n = CheckedAdd(CheckedAdd(kinderenOnder12, kinderen12Tot15), kinderen16Tot17);
  int32_t vrijstelling = alleenstaand ? 31747 : 63494;
  if (CheckedSub(vermogen, vrijstelling) > 88273 || n == 0) return 0;
  switch (n) {
    case 1: uit.Basisbedrag = 1220; break;
    case 2: uit.Basisbedrag = 2326; break;
    case 3: uit.Basisbedrag = 3327; break;
    // From the fourth child each adds 1,001: five children give 3,327 + 2 x 1,001 = 5,329.
    default: uit.Basisbedrag = CheckedAdd(3327, platform::CheckedMul(1001, n - 3)); break;
  }
  int32_t drempel = alleenstaand ? KgbGrensAlleen : KgbGrensAlleen + KgbGrensPartnersExtra;
  uit.Vermindering = Max0(T32(CheckedSub(inkomen, drempel) * KgbAfbouwFactor, 0.5L));
  uit.Bedrag12Tot15 = platform::CheckedMul(251, kinderen12Tot15);
  uit.Bedrag16Tot17 = platform::CheckedMul(447, kinderen16Tot17);
  uit.Alleenstaande = alleenstaand ? 3285 : 0;
  int32_t som = CheckedAdd(CheckedAdd(uit.Basisbedrag, uit.Bedrag12Tot15), uit.Bedrag16Tot17);
  int32_t bedrag = Max0(CheckedSub(CheckedAdd(som, uit.Alleenstaande), uit.Vermindering));
  return bedrag <= 23 ? 0 : bedrag;
}

int32_t KinderopvangBedrag(const std::string& soortOpvang, long double opvanguren, long double gewerkteUren,
                           long double uurprijs) {
  long double maximum = soortOpvang == "d" ? 8.50L : soortOpvang == "b" ? 7.31L : 6.52L;
  // The lowest of three limits counts. With 160 hours of care and 100 hours worked the hours are
  // 140; for type "d" at a price of 9.00 the maximum of 8.50 applies, giving about 1,190.
  long double uren = std::min({230.0L, opvanguren, 1.4L * gewerkteUren});
  return T32(std::min(maximum, uurprijs) * uren, 0.5L);
}

namespace {

struct TBasishuurRij {
  // The lower bound of the basic rent; it applies on its own up to LaagInkomen, above which the
  // formula with A and B is tried.
  long double Minimum;
  long double LaagInkomen;
  // Three times this value is the income above which Basishuur returns 0.
  long double Inkomensfactor;
  long double A;
  long double B;
};

// Single below 65, single 65 or more, multi-person below 65, multi-person 65 or more.
constexpr TBasishuurRij kBasishuur[4] = {
    {237.62L, 17350, 22700, 5.96879e-7L, 0.00236459319L},
    {235.80L, 19075, 22675, 8.00848e-7L, -0.003802527235L},
    {237.62L, 22500, 30825, 3.42858e-7L, 0.002093692299L},
    {233.99L, 25450, 30800, 4.99095e-7L, -0.004173489348L},
};

constexpr long double kKwaliteitskortingsgrens = 442.46L;
constexpr long double kMaximaleHuur = HuurMaximaleHuur;

}  // namespace

// Adds half a cent before cutting off, so 12.346 becomes 12.35. This rounds to the nearest cent
// for amounts of at least 0.
long double AfrondenOpCenten(long double x) { return static_cast<long double>(platform::Trunc(x * 100 + 0.5L)) / 100; }

// A result of 0 means that no rent allowance is due; BerekenHuurtoeslag tests for it. This happens
// for a negative `huishouden` and for an income above the upper limit.
long double Basishuur(int32_t huishouden, long double inkomen, int32_t leeftijd) {
  if (huishouden < 0) return 0;
  // The index follows the order of the table rows: a multi-person household aged 70 gives 2 + 1 =
  // row 3.
  const TBasishuurRij& r = kBasishuur[(huishouden >= 1 ? 2 : 0) + (leeftijd >= 65 ? 1 : 0)];
  if (inkomen > 3 * r.Inkomensfactor) return 0;
  // For the first row an income of 25,000 gives 373.05 + 59.11 + 16.94, about 449.10. At 17,350
  // the formula gives about 237.64, close to the minimum of 237.62, so there is hardly a jump.
  long double basis = inkomen > r.LaagInkomen ? r.A * inkomen * inkomen + r.B * inkomen + 16.94L : 0;
  return AfrondenOpCenten(std::max(basis, r.Minimum));
}

long double HuurDeel(long double huur, long double onder, long double boven) {
  // The part of the rent between both bounds: a rent of 500 between 240 and 442.46 gives 202.46.
  // Bounds in reverse order give 0, which occurs when the basic rent lies above the upper one.
  return std::min(std::max(huur - onder, 0.0L), std::max(boven - onder, 0.0L));
}

bool JongerenHuurgrens(int32_t leeftijdAanvrager, int32_t leeftijdPartner, int32_t uitzonderingCode,
                       bool partnerAanwezig) {
  return leeftijdAanvrager <= 22 && (!partnerAanwezig || leeftijdPartner <= 22) && uitzonderingCode != 1;
}

// Cuts the rent above the basic rent into three layers, of which the first is paid in full and the
// others by a factor. A rent of 600 with a basic rent of 237.62 and `huishouden` 0 gives 204.84 in
// part A, 157.54 in part B and nothing in part C.
void BerekenHuurtoeslag(int32_t huishouden, long double inkomen, int32_t leeftijdAanvrager, int32_t leeftijdPartner,
                        int32_t deelCCode, int32_t uitzonderingCode, long double blokkering, bool partnerAanwezig,
                        long double huur, THuurtoeslag& uit) {
  uit = THuurtoeslag{};
  uit.Kwaliteitskortingsgrens = kKwaliteitskortingsgrens;
  // The higher limit starts at `huishouden` 2, whereas the multi-person rules below start at 1.
  uit.Aftoppingsgrens = huishouden > 1 ? 678.66L : 633.25L;
  uit.MaximaleHuur = kMaximaleHuur;
  bool meerpersoons = huishouden >= 1;
  // In a multi-person household the older of the two ages selects the row for the basic rent.
  int32_t leeftijd = meerpersoons && leeftijdAanvrager < leeftijdPartner ? leeftijdPartner : leeftijdAanvrager;
  uit.Basishuur = Basishuur(huishouden, inkomen, leeftijd);
  uit.DeelA = HuurDeel(huur, uit.Basishuur, kKwaliteitskortingsgrens);
  uit.DeelB = HuurDeel(huur, std::max(kKwaliteitskortingsgrens, uit.Basishuur), uit.Aftoppingsgrens);
  uit.DeelBUitbetaald = AfrondenOpCenten(HuurFactorDeelB * uit.DeelB);
  uit.DeelC = HuurDeel(huur, std::max(uit.Aftoppingsgrens, uit.Basishuur), kMaximaleHuur);
  uit.DeelCUitbetaald = AfrondenOpCenten(HuurFactorDeelC * uit.DeelC);
  long double toepasselijk =
      JongerenHuurgrens(leeftijdAanvrager, leeftijdPartner, uitzonderingCode, partnerAanwezig)
          ? kKwaliteitskortingsgrens
          : kMaximaleHuur;
  uit.MaximaleHuur = toepasselijk;
  // Too high a rent removes the whole allowance, not just the part above the limit. DeelB and
  // DeelC keep their calculated size; only the payable parts are cleared.
  if (huur > toepasselijk || uit.Basishuur < 0.01L) {
    uit.DeelA = 0;
    uit.DeelBUitbetaald = 0;
    uit.DeelCUitbetaald = 0;
  }
  uit.PerMaand = uit.DeelA + uit.DeelBUitbetaald;
  // -1 marks part C as not payable for this household. It must stay out of the monthly sum, and
  // code that reads the field has to treat it as a mark and not as an amount.
  if (meerpersoons && deelCCode != 1) uit.DeelCUitbetaald = -1;
  else uit.PerMaand += uit.DeelCUitbetaald;
  if (blokkering > 0) uit.PerMaand = 0;
  uit.PerJaar = uit.PerMaand * 12;
  // Tested on the year amount after all other steps, so a monthly amount below 2 is dropped in
  // both fields.
  if (uit.PerJaar < 24) {
    uit.PerMaand = 0;
    uit.PerJaar = 0;
  }
}
