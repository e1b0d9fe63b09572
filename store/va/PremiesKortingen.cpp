/*
 * Computes the national-insurance premiums over box 1 income and the credits set against tax and
 * premium. Periods are strings of start and end day and month, turned into days of a 360-day year,
 * which give the shares that scale limits and credits. The credit steps have a fixed order:
 * VulHeffingskortingenPersoon fills a table by item number and has SplitsKortingen divide the
 * credits into tax and premium parts, VerdeelHeffingskortingen scales those parts to the person's
 * situation, and TotaliseerHeffingskortingen adds up the outcome. Figures come partly from
 * VaJaarParameters and partly from constants here, so a new year touches both.
 */
#include "store/va/PremiesKortingen.h"

#include <algorithm>

#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Checked.h"
#include "store/va/Investeringsaftrek.h"
#include "store/va/VaJaarParameters.h"

using platform::CheckedAdd;
using platform::CheckedSub;
using platform::T32;

namespace {

int32_t Max0(int32_t a) { return std::max<int32_t>(0, a); }

const std::string kHeelJaar = "0101-3112";

// Shares of a credit by premium kind: a person of AOW age pays no AOW premium.
struct TKortingFactoren {
  // Belasting, Aow, Anw and Wlz add up to 1. AowAnw repeats the sum of Aow and Anw and must not be
  // counted again.
  double Belasting, Aow, Anw, AowAnw, Wlz;
};
constexpr TKortingFactoren kFactorenAow = {0.49139280125195617, 0.0, 0.005216484089723527,
                                           0.005216484089723527, 0.5033907146583203};
// The premium shares stand in proportion to the rates 17.9, 0.10 and 9.65 used for the premiums
// below, so a change of those rates has to be carried through here and in kFactorenAow.
constexpr TKortingFactoren kFactorenJong = {0.2541138386835716, 0.48287024548152147, 0.002697599136768276,
                                            0.4855678446182897, 0.26031831669813865};

bool IsAowItem(int item) { return item == 107 || item == 108 || item == 110; }

// Day and month of the period's start and end, when its digits are exactly eight.
bool LeesPeriode(const std::string& periode, int32_t& dag1, int32_t& maand1, int32_t& dag2, int32_t& maand2) {
  // On false the four results stay unset, so callers must test the outcome before using them. Days
  // and months are not checked for range.
  std::string cijfers = AlleenCijfers(periode.substr(0, 40));
  if (cijfers.size() != 8) return false;
  auto getal = [&](size_t p) { return (cijfers[p] - '0') * 10 + (cijfers[p + 1] - '0'); };
  dag1 = getal(0);
  maand1 = getal(2);
  dag2 = getal(4);
  maand2 = getal(6);
  return true;
}

}  // namespace

// ---- Premium periods -----------------------------------------------------------

int32_t DagenInPeriode30(const std::string& periode) {
  int32_t d1, m1, d2, m2;
  if (!LeesPeriode(periode, d1, m1, d2, m2) || m2 < m1) return 0;
  // The full year 0101-3112 gives 30 * 11 + 31 - 1 = 360, and 0101-0107 gives 180. An end before
  // the start gives 0.
  return Max0(30 * (m2 - m1) + d2 - d1);
}

// Category 64 with a known month keeps the days up to the first of that month: for month 7 and a
// full year, the 180 days of 0101-0107. Above 64 nothing is left; below 64, or at 64 without a
// month, dagen is returned as it came.
int32_t DagenVoorAOWLeeftijd(int32_t dagen, int32_t aowCategorie, int32_t aowMaand, const std::string& periode) {
  if (aowCategorie > 64) return 0;
  if (aowCategorie == 64 && aowMaand > 0) {
    std::string overlap;
    if (!OverlapPeriode("0101-01" + IntMetVoorloopNullen(aowMaand, 2), periode, overlap)) return 0;
    return DagenInPeriode30(overlap);
  }
  return dagen;
}

long double PeriodeAandeel(const std::string& periode) {
  if (periode == kHeelJaar) return 1.0L;
  if (periode.empty()) return 0.0L;
  // An unreadable period counts as 0 days and so as share 0.
  return std::min(1.0L, DagenInPeriode30(periode) / 360.0L);
}

// Share of the year before AOW age: month 7 over 360 days gives 6 * 30 / 360 = 0.5. Outside
// category 64 the answer is 1, also above it, so a caller has to set the 0 for older people
// itself.
long double AowAandeel(int32_t aowCategorie, int32_t aowMaand, const std::string& periode) {
  if (aowCategorie != 64 || aowMaand <= 0) return 1.0L;
  int32_t tot = 0;
  int32_t d1, m1, d2, m2;
  if (LeesPeriode(periode, d1, m1, d2, m2))
    tot = DagenInPeriode30("0101-" + IntMetVoorloopNullen(d1, 2) + IntMetVoorloopNullen(m1, 2));
  // Covers an empty or unreadable period and one starting on 1 January, and keeps the division
  // below from dividing by zero.
  if (tot == 0) tot = 360;
  long double aandeel = static_cast<long double>(Max0(aowMaand - 1)) * 30 / tot;
  return std::clamp(aandeel, 0.0L, 1.0L);
}

// ---- Premiums --------------------------------------------------------------------

long double AfkappenOpCenten(long double x) { return static_cast<long double>(T32(x * 100, 0.001L)) / 100; }

// With share 0.5 the rates are 8.95 + 0.10 + 9.65 = 18.70 %, so a base of 10000 gives 1870. The
// rates used are handed back in tarieven.
int32_t PremieVolksverzekeringen(int32_t grondslag, long double aandeel, TPremieTarieven& tarieven) {
  tarieven.Aow = AfkappenOpCenten(17.9L * aandeel);
  tarieven.Anw = 0.10L;
  tarieven.Wlz = 9.65L;
  return Max0(T32(grondslag * (tarieven.Aow + tarieven.Anw + tarieven.Wlz) / 100, 0.001L));
}

// Left unrounded, like PremieWlz, so that the caller can add the two and round once.
long double PremieAowAnw(int32_t grondslag, long double aandeel) {
  return Max0(grondslag) * (AfkappenOpCenten(17.9L * aandeel) + 0.10L) / 100;
}

long double PremieWlz(int32_t grondslag) { return Max0(grondslag) * 9.65L / 100; }

int32_t BerekenPremies(int32_t inkomen, int32_t vrijgesteldInkomen, int32_t leeftijd, int32_t aowCategorie,
                       int32_t aowMaand, int32_t aowAnwCode, int32_t wlzCode, const std::string& aandeelPeriode,
                       const std::string& aowAnwPeriode, const std::string& wlzPeriode, TPremieUitkomst& uit) {
  uit = TPremieUitkomst{};
  inkomen = Max0(inkomen);
  uit.AowAnwInkomen = uit.WlzInkomen = inkomen;
  int32_t grens = EersteSchijfgrens(leeftijd);
  uit.AowAnwGrens = uit.WlzGrens = grens;

  long double aandeel = 1.0L;
  if (aowCategorie == 64) aandeel = AowAandeel(aowCategorie, aowMaand, aandeelPeriode);
  else if (aowCategorie > 64) aandeel = 0.0L;

  // This call also fills uit.Tarieven, which the branch with codes below does not set again.
  uit.MaximalePremie = PremieVolksverzekeringen(grens, aandeel, uit.Tarieven);
  uit.WlzPremie = T32(PremieWlz(std::min(inkomen, uit.WlzGrens)), 0.0001L);

  if (aowAnwCode != 0 || wlzCode != 0) {
    // The references work on the fields in uit, preset above to full income and full limit, so
    // code 0 keeps both. Code 2 with income 30000, of which 5000 exempt, a limit of 36000 and
    // period 0101-0107 gives income 25000, limit 18000 and base 18000. Code 1 clears both.
    auto deel = [&](int32_t code, const std::string& periode, int32_t& ink, int32_t& limiet) {
      if (code == 2) {
        ink = Max0(CheckedSub(inkomen, vrijgesteldInkomen));
        limiet = T32(PeriodeAandeel(periode) * limiet, 0.001L);
      } else if (code == 1) {
        ink = 0;
        limiet = 0;
      }
      return std::min(ink, limiet);
    };
    uit.AowAnwGrondslag = deel(aowAnwCode, aowAnwPeriode, uit.AowAnwInkomen, uit.AowAnwGrens);
    uit.WlzGrondslag = deel(wlzCode, wlzPeriode, uit.WlzInkomen, uit.WlzGrens);
    uit.WlzPremie = T32(PremieWlz(uit.WlzGrondslag), 0.0001L);
    // Has to follow both calls of deel, because it uses the limits they have reduced.
    uit.MaximalePremie = T32(PremieAowAnw(uit.AowAnwGrens, aandeel) + PremieWlz(uit.WlzGrens), 0.0001L);
    return T32(PremieAowAnw(uit.AowAnwGrondslag, aandeel) + PremieWlz(uit.WlzGrondslag), 0.0001L);
  }

  uit.AowAnwGrondslag = uit.WlzGrondslag = std::min(inkomen, grens);
  int32_t premie = PremieVolksverzekeringen(uit.AowAnwGrondslag, aandeel, uit.Tarieven);
  uit.WlzPremie = T32(PremieWlz(uit.WlzGrondslag), 0.0001L);
  return premie;
}

// One code serves both premium kinds. With full-year periods and no exempt income, code 2 leaves
// income and limits whole, while code 1 removes the premium. The empty share period makes
// AowAandeel count over 360 days.
int32_t Box1BelastingEnPremie(int32_t inkomen, int32_t leeftijd, int32_t aowCategorie, int32_t aowMaand,
                              int32_t premieplichtCode) {
  TBox1Uitkomst box1;
  TPremieUitkomst premie;
  int32_t belasting = BerekenBox1Belasting(inkomen, leeftijd, box1);
  return CheckedAdd(belasting, BerekenPremies(inkomen, 0, leeftijd, aowCategorie, aowMaand, premieplichtCode,
                                              premieplichtCode, "", kHeelJaar, kHeelJaar, premie));
}

// ---- Credits ---------------------------------------------------------------------

int32_t AlgemeneHeffingskorting(int32_t inkomen, int32_t& afbouw) {
  const int32_t maximum = VaJaarParameters.MaxAlgemeneKorting;
  afbouw = 0;
  // Income 30000 is 8683 over the limit, and 6.007 % of that is cut to 521. The cap at maximum
  // keeps the credit from going below 0.
  if (inkomen > 21317) afbouw = std::min(T32((inkomen - 21317) * 0.06007L, 0.001L), maximum);
  return maximum - afbouw;
}

// Each build-up step continues from the capped result of the one before. Build-up is rounded up,
// so 4.541 % of 10000 = 454.1 counts as 455 before its cap; the phase-out is rounded down, so
// 40000 loses 5.86 % of 3351 = 196.
int32_t Arbeidskorting(int32_t inkomen, int32_t maximum, int32_t& afbouw) {
  const auto& p = VaJaarParameters;
  int32_t stap1 = std::min(Max0(T32(inkomen * 0.04541L, 0.999L)), p.ArbeidskortingMax1);
  int32_t stap2 = std::min(
      CheckedAdd(stap1, Max0(T32(Max0(CheckedSub(inkomen, p.ArbeidskortingStart2)) * 0.28461L, 0.999L))),
      p.ArbeidskortingMax2);
  int32_t stap3 = std::min(
      CheckedAdd(stap2, Max0(T32(Max0(CheckedSub(inkomen, p.ArbeidskortingStart3)) * 0.0261L, 0.999L))),
      p.MaxArbeidskorting);
  afbouw = 0;
  if (inkomen > 36649) afbouw = std::min(T32((inkomen - 36649) * 0.0586L, 0.0L), p.MaxArbeidskorting);
  return CheckedSub(std::min(stap3, maximum), afbouw);
}

int32_t CombinatieKorting(int32_t inkomen, bool /*zelfstandige: does not change the credit*/) {
  const auto& p = VaJaarParameters;
  return std::min(T32(Max0(CheckedSub(inkomen, p.CombinatieDrempel)) * p.CombinatiePercentage, 0.9999L),
                  p.CombinatieMax);
}

int32_t Ouderenkorting(int32_t inkomen) {
  const auto& p = VaJaarParameters;
  if (inkomen <= p.OuderenkortingGrens) return p.Ouderenkorting;
  return Max0(CheckedSub(p.Ouderenkorting, T32((inkomen - p.OuderenkortingGrens) * 0.15L, 0.0L)));
}

// The full amount needs both geheel and a birth date before 1 January 1963. Otherwise 6.67 % is
// rounded up: 2000 gives 133.4, so 134.
int32_t UitbetaalbaarDeel(int32_t bedrag, const std::string& geboortedatum, bool geheel) {
  if (geheel && DatumVoor(geboortedatum, "01011963")) return bedrag;
  return T32(bedrag * 0.0667L, 0.9999L);
}

int32_t MaxArbeidskorting() { return VaJaarParameters.MaxArbeidskorting; }
int32_t OuderenkortingGrens() { return VaJaarParameters.OuderenkortingGrens; }

void VulHeffingskortingenPersoon(THeffingskortingTabel& tabel, int32_t arbeidsinkomen, bool zelfstandige,
                                 int32_t ouderenInkomen, int32_t aowCategorie, int32_t gegevenArbeidskorting,
                                 int32_t groeneBeleggingen, int32_t aowMaand, int32_t algemeenInkomen,
                                 bool combinatieGevraagd, bool alleenstaand, bool vlag109) {
  const auto& p = VaJaarParameters;
  tabel = THeffingskortingTabel{};
  int32_t afbouw = 0;
  tabel[100].Bedrag = AlgemeneHeffingskorting(algemeenInkomen, afbouw);
  // afbouw is reused by the next call, so it is stored first.
  tabel[113].Bedrag = afbouw;
  tabel[101].Bedrag = Arbeidskorting(arbeidsinkomen, p.MaxArbeidskorting, afbouw);
  tabel[115].Bedrag = afbouw;
  tabel[112].Bedrag = 0;
  if (combinatieGevraagd) tabel[103].Bedrag = CombinatieKorting(arbeidsinkomen, zelfstandige);
  if (aowCategorie < 64 && vlag109) tabel[109].Bedrag = p.Korting109;
  if (aowCategorie >= 64) {
    tabel[107].Bedrag = Ouderenkorting(ouderenInkomen);
    if (alleenstaand) tabel[108].Bedrag = p.AlleenstaandeOuderenkorting;
    // Category 64 without a month of reaching AOW age gets neither of the two credits.
    if (aowCategorie == 64 && aowMaand <= 0) tabel[107].Bedrag = tabel[108].Bedrag = 0;
  }
  tabel[116].Bedrag = p.MaxArbeidskorting;
  // A given amount can raise the computed credit just up to the income where the phase-out starts;
  // the next line still holds it to the maximum.
  if (arbeidsinkomen <= 36649) tabel[101].Bedrag = std::max<long double>(gegevenArbeidskorting, tabel[101].Bedrag);
  tabel[101].Bedrag = std::min<long double>(p.MaxArbeidskorting, tabel[101].Bedrag);
  tabel[110].Bedrag = PromilleOmhoog(groeneBeleggingen);
  // Comes last, since the parts are derived from the final Bedrag of each row.
  SplitsKortingen(tabel);
}

// A credit of 2000 on kFactorenJong splits into 508.23 tax, 965.74 Aow, 5.40 Anw and 520.64 Wlz.
// The parts stay unrounded here, and Premie is the remainder after tax. The total in row 114 is
// reset first, so a repeated call does not double it.
void SplitsKortingen(THeffingskortingTabel& tabel) {
  THeffingskortingRij& totaal = tabel[114];
  totaal.Belasting = 0;
  totaal.Wlz = 0;
  for (int item = 100; item <= 112; ++item) {
    THeffingskortingRij& r = tabel[item];
    const TKortingFactoren& f = IsAowItem(item) ? kFactorenAow : kFactorenJong;
    long double a = r.Bedrag;
    r.Belasting = a * f.Belasting;
    r.Aow = a * f.Aow;
    r.Anw = a * f.Anw;
    r.AowAnw = a * f.AowAnw;
    r.Wlz = a * f.Wlz;
    r.Premie = a - r.Belasting;
    r.AowToegepast = r.Aow;
    r.AnwToegepast = r.Anw;
    r.WlzToegepast = r.Wlz;
    totaal.Belasting += r.Belasting;
    totaal.Wlz += r.Wlz;
  }
  // These rows are rounded to whole euros per part, so their parts need not add up to Bedrag, and
  // they stay out of the total.
  for (int item : {115, 116}) {
    THeffingskortingRij& r = tabel[item];
    long double a = r.Bedrag;
    r.Belasting = T32(a * kFactorenJong.Belasting, 0.5L);
    r.AowAnw = T32(a * kFactorenJong.AowAnw, 0.5L);
    r.Aow = T32(a * kFactorenJong.Aow, 0.5L);
    r.Anw = T32(a * kFactorenJong.Anw, 0.5L);
    r.Wlz = T32(a * kFactorenJong.Wlz, 0.5L);
  }
}

namespace {

struct TAandelen {
  // A share of 1 leaves a part whole. AowKopie keeps the share by age even when Aow is replaced by
  // a share by insured days.
  long double Belasting = 1.0L, Aow = 1.0L, Anw = 1.0L, Wlz = 1.0L, AowKopie = 1.0L;
};

void BerekenToegepasteKorting(const THeffingskortingRij& r, const TAandelen& s, TKortingUitkomstRij& u) {
  // Tax and premium are rounded up separately: the 2000 above with all shares 1 gives 509 + 1492 =
  // 2001.
  u.Toepasbaar = CheckedAdd(T32(s.Belasting * r.Belasting, 0.999L),
                            T32(s.Aow * r.Aow + s.Anw * r.Anw + s.Wlz * r.Wlz, 0.999L));
  u.PremieAowAandeel = T32(s.AowKopie * r.Aow + r.Anw + r.Wlz, 0.999L);
  u.AowToegepast = T32(s.Aow * r.Aow, 0.5L);
  u.BelastingToegepast = T32(s.Belasting * r.Belasting, 0.5L);
}

void VerdeelKorting(int item, int32_t modus, int32_t premieCode, int32_t aowCategorie, int32_t aowMaand,
                    const TPremieGegevens& premie, int32_t nietIngezetenCode, int32_t dagen, bool ingezetenenKorting,
                    const THeffingskortingRij& r, TKortingUitkomstRij& u) {
  TAandelen s;
  // The AOW share of the item.
  long double aow = 1.0L;
  if (!IsAowItem(item)) {
    // Month 7 gives 6 / 12 = 0.5.
    if (aowCategorie >= 65) aow = 0.0L;
    else if (aowCategorie == 64 && aowMaand > 0) aow = (aowMaand - 1) / 12.0L;
  }
  s.AowKopie = aow;
  s.Aow = 1.0L;
  u.Toepasbaar = 0;

  bool nietIngezetene = modus != 0 || nietIngezetenCode != 0;
  if (nietIngezetene) {
    if (!((item == 101 || item == 103) && ingezetenenKorting)) {
      // Code 2 leaves no tax part. Mode 3 grants the share by days to items 100 and 103 alone;
      // other modes grant it to every item that gets here.
      s.Belasting = 0.0L;
      if (nietIngezetenCode != 2 && (modus != 3 || item == 100 || item == 103)) s.Belasting = dagen / 360.0L;
    }
    if (premieCode == 0) {
      s.Aow = aow;
      BerekenToegepasteKorting(r, s, u);
      return;
    }
  } else if (premieCode == 0) {
    // A resident with full premium liability gets the amount itself, without the separate
    // rounding. If the AOW share is below 1, the results are computed again from the parts: 2000
    // with share 0.5 becomes 509 + 1009 = 1518.
    u.Toepasbaar = T32(r.Bedrag, 0.001L);
    u.PremieAowAandeel = T32(r.Premie, 0.001L);
    u.AowToegepast = T32(r.Aow, 0.5L);
    if (aow != 1.0L) {
      s.Aow = aow;
      BerekenToegepasteKorting(r, s, u);
    }
    return;
  }

  if (premieCode == 1) {
    // The premium parts lapse and the tax part set above remains.
    s.Aow = s.Anw = s.Wlz = 0.0L;
  } else {
    // Aow counts the insured days before AOW age, while Anw and Wlz count all insured days of
    // their own period.
    s.Aow = premie.AowAnwDagenVoorAow / 360.0L;
    s.Anw = premie.AowAnwDagen / 360.0L;
    s.Wlz = premie.WlzDagen / 360.0L;
  }
  BerekenToegepasteKorting(r, s, u);
}

}  // namespace

void VerdeelHeffingskortingen(int32_t nietIngezetenModus, int32_t premieCode, int32_t aowCategorie, int32_t aowMaand,
                              const TPremieGegevens& premie, int32_t nietIngezetenCode, int32_t dagen,
                              bool ingezetenenKorting, const THeffingskortingTabel& tabel, TKortingUitkomst& uitkomst) {
  for (int item = 100; item <= 112; ++item)
    VerdeelKorting(item, nietIngezetenModus, premieCode, aowCategorie, aowMaand, premie, nietIngezetenCode, dagen,
                   ingezetenenKorting, tabel[item], uitkomst[item]);
}

void TotaliseerHeffingskortingen(const TKortingUitkomst& uitkomst, const std::string& geboortedatum,
                                 TKortingTotalen& totalen) {
  // Needs the results of VerdeelHeffingskortingen. Of the three credits, the general one alone can
  // be paid out whole.
  totalen.UitbetaalbareAlgemeneKorting = UitbetaalbaarDeel(uitkomst[100].Toepasbaar, geboortedatum, true);
  totalen.UitbetaalbareArbeidskorting = UitbetaalbaarDeel(uitkomst[101].Toepasbaar, geboortedatum, false);
  totalen.UitbetaalbareCombinatieKorting = UitbetaalbaarDeel(uitkomst[103].Toepasbaar, geboortedatum, false);
  totalen.TotaalUitbetaalbaar =
      CheckedAdd(CheckedAdd(totalen.UitbetaalbareAlgemeneKorting, totalen.UitbetaalbareArbeidskorting),
                 totalen.UitbetaalbareCombinatieKorting);
  int32_t som = 0;
  for (int item : {100, 101, 103, 107, 108, 109, 110}) som = CheckedAdd(som, uitkomst[item].Toepasbaar);
  totalen.TotaalToepasbaar = som;
}
