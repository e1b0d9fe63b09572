/*
 * Pins the premium, tax and credit arithmetic to literal amounts, so a changed rate, bracket or
 * rounding step shows up as a failed figure. The credit tests run a pipeline in fixed order.
 * VulHeffingskortingenPersoon fills a table of credits by item number, VerdeelHeffingskortingen
 * turns that table and a premium record into the applicable amounts, and
 * TotaliseerHeffingskortingen adds those up and derives what can be paid out. Each step reads only
 * what the caller passes on from the step before, so a test that skips one would check an empty
 * table.
 */
#include <gtest/gtest.h>

#include "store/va/PremiesKortingen.h"
#include "store/va/VaJaarParameters.h"

// The count is 30 per month of difference plus the difference in day numbers: 0101-3112 gives 11 x
// 30 + 30 = 360 and 0107-3112 gives 5 x 30 + 30 = 180. A reversed period gives 0 instead of a
// negative count, and so does a text that does not leave eight digits.
TEST(PremiesKortingen, PeriodsInThirtyDayMonths) {
  EXPECT_EQ(DagenInPeriode30("0101-3112"), 360);
  EXPECT_EQ(DagenInPeriode30("0107-3112"), 180);
  EXPECT_EQ(DagenInPeriode30("3112-0101"), 0);
  EXPECT_EQ(DagenInPeriode30("01/01 - 31/12"), 360);  // non-digits removed
  EXPECT_EQ(DagenInPeriode30("0101-312"), 0);
  EXPECT_EQ(PeriodeAandeel("0101-3112"), 1.0L);
  EXPECT_EQ(PeriodeAandeel(""), 0.0L);
  EXPECT_EQ(PeriodeAandeel("0107-3112"), 0.5L);
  EXPECT_EQ(DagenVoorAOWLeeftijd(360, 65, 0, "0101-3112"), 0);
  EXPECT_EQ(DagenVoorAOWLeeftijd(360, 64, 7, "0101-3112"), 180);  // 0101-0107
  EXPECT_EQ(DagenVoorAOWLeeftijd(360, 64, 7, "0108-3112"), 0);    // no overlap
  // Month 0 means no month is known, so the days come back unchanged; the same happens at age 40,
  // where the month does not matter.
  EXPECT_EQ(DagenVoorAOWLeeftijd(300, 64, 0, "0101-3112"), 300);
  EXPECT_EQ(DagenVoorAOWLeeftijd(300, 40, 7, "0101-3112"), 300);
  EXPECT_EQ(AowAandeel(64, 7, "0101-3112"), 0.5L);
  // An empty period gives the same half as the whole year, unlike PeriodeAandeel, where empty
  // counts as 0.
  EXPECT_EQ(AowAandeel(64, 7, ""), 0.5L);
  EXPECT_EQ(AowAandeel(64, 7, "0104-3112"), 1.0L);  // 180 / 90, kept within 1
  EXPECT_EQ(AowAandeel(66, 7, ""), 1.0L);
  // Reaching the age in January leaves 0 days before it, so the share is 0. The 1 for age 66 above
  // shows that this share alone does not remove a pensioner's AOW premium; the rate does that.
  EXPECT_EQ(AowAandeel(64, 1, ""), 0.0L);
}

TEST(PremiesKortingen, PremiumsOfAWholeYear) {
  // One result is reused for all calls, so the zero checks further on also prove that figures of
  // an earlier call are overwritten.
  TPremieUitkomst u;
  // Employee: the base stops at the first bracket, 27.65 %.
  EXPECT_EQ(BerekenPremies(40000, 0, 40, 40, 0, 0, 0, "", "0101-3112", "0101-3112", u), 9808);
  EXPECT_EQ(u.Tarieven.Aow, 17.9L);
  // The income of 40,000 is cut to 35,472; 27.65 % of that is 9,808.008 and the fraction is
  // dropped.
  EXPECT_EQ(u.AowAnwGrondslag, 35472);
  EXPECT_EQ(u.WlzPremie, 3423);
  EXPECT_EQ(u.MaximalePremie, 9808);
  // Pensioner: no AOW premium.
  EXPECT_EQ(BerekenPremies(30000, 0, 70, 70, 0, 0, 0, "", "0101-3112", "0101-3112", u), 2925);
  EXPECT_EQ(u.Tarieven.Aow, 0.0L);
  // AOW age reached in July: AOW on half the base, Anw and Wlz on the whole.
  EXPECT_EQ(BerekenPremies(40000, 0, 65, 64, 7, 0, 0, "0101-3112", "0101-3112", "0101-3112", u),
            static_cast<int32_t>(35472 * (8.95L + 0.10L + 9.65L) / 100 + 0.001L));
  EXPECT_EQ(u.Tarieven.Aow, 8.95L);
  // Not insured at all.
  EXPECT_EQ(BerekenPremies(40000, 0, 40, 40, 0, 1, 1, "", "", "", u), 0);
  EXPECT_EQ(u.MaximalePremie, 0);
  // Insured for half a year, part of the income exempt.
  int32_t premie = BerekenPremies(40000, 10000, 40, 40, 0, 2, 2, "", "0107-3112", "0107-3112", u);
  // Half a year halves the ceiling, 35,472 x 180 / 360 = 17,736, but not the income: the 30,000
  // left after the exempt part still exceeds the ceiling. Halving the income as well would give a
  // base of 15,000.
  EXPECT_EQ(u.AowAnwGrens, 17736);
  EXPECT_EQ(u.AowAnwGrondslag, 17736);
  EXPECT_EQ(premie, 4904);  // 17,736 x 27.65 %
  EXPECT_EQ(Box1BelastingEnPremie(40000, 40, 40, 0, 0), 5019 + 9808);
}

// Each credit is checked at the edges of its phase-out, where an error of one in rounding is
// visible. The out parameter afbouw holds the reduction of the latest call only, so its checks
// must directly follow the call they belong to.
TEST(PremiesKortingen, CreditFormulas) {
  int32_t afbouw;
  EXPECT_EQ(AlgemeneHeffingskorting(21317, afbouw), 2888);
  EXPECT_EQ(AlgemeneHeffingskorting(69394, afbouw), 1);
  EXPECT_EQ(AlgemeneHeffingskorting(69395, afbouw), 0);
  EXPECT_EQ(afbouw, 2888);
  EXPECT_EQ(AlgemeneHeffingskorting(200000, afbouw), 0);
  EXPECT_EQ(Arbeidskorting(109345, 4260, afbouw), 1);
  EXPECT_EQ(Arbeidskorting(109346, 4260, afbouw), 0);
  EXPECT_EQ(Arbeidskorting(40000, 4260, afbouw), 4064);
  // The maximum of 4,260 less this reduction of 196 is the 4,064 of the line above.
  EXPECT_EQ(afbouw, 196);
  EXPECT_EQ(Arbeidskorting(10000, 4260, afbouw), 455);  // 4.541 %, rounded up
  EXPECT_EQ(Arbeidskorting(12000, 4260, afbouw), 470 + 470);
  // The second argument caps the credit, here at 3,000 instead of 4,260.
  EXPECT_EQ(Arbeidskorting(36000, 3000, afbouw), 3000);
  EXPECT_EQ(CombinatieKorting(10000, false), 548);
  EXPECT_EQ(CombinatieKorting(100000, true), 2534);
  EXPECT_EQ(Ouderenkorting(38464), 1726);
  // The income is 1,536 above the limit of 38,464, which costs 230.
  EXPECT_EQ(Ouderenkorting(40000), 1726 - 230);
  EXPECT_EQ(Ouderenkorting(100000), 0);
  EXPECT_EQ(UitbetaalbaarDeel(1000, "01011960", true), 1000);
  // Two conditions must hold for the whole amount: a birth date early enough and the last argument
  // true. Failing either leaves 6.67 %, and 66.7 is rounded up to 67.
  EXPECT_EQ(UitbetaalbaarDeel(1000, "01011970", true), 67);
  EXPECT_EQ(UitbetaalbaarDeel(1000, "01011960", false), 67);
}

namespace {

// A premium record for a full year of liability. The days before the AOW age are 360 as well, also
// when the 70-year-old below uses it; there the age argument takes the AOW part out.
TPremieGegevens HeelJaar() {
  TPremieGegevens p;
  p.AowAnwPeriode = p.WlzPeriode = "0101-3112";
  p.AowAnwDagen = p.WlzDagen = p.AowAnwDagenVoorAow = 360;
  return p;
}

}  // namespace

TEST(PremiesKortingen, EmployeeCredits) {
  THeffingskortingTabel t;
  VulHeffingskortingenPersoon(t, 40000, false, 40000, 40, 0, 0, 0, 40000, false, false, false);
  // The full credit of 2,888 less the phase-out of 1,122 in item 113. Items 101, 115 and 116
  // relate in the same way: 4,260 - 196 = 4,064.
  EXPECT_EQ(t[100].Bedrag, 1766);
  EXPECT_EQ(t[113].Bedrag, 1122);
  EXPECT_EQ(t[101].Bedrag, 4064);
  EXPECT_EQ(t[115].Bedrag, 196);
  EXPECT_EQ(t[116].Bedrag, 4260);
  EXPECT_EQ(t[107].Bedrag, 0);
  // Younger person's split.
  EXPECT_EQ(t[100].Belasting, 1766.0L * 0.2541138386835716);
  EXPECT_EQ(t[100].Aow, 1766.0L * 0.48287024548152147);
  // The premium part is the remainder after tax, not a product of its own, so the two parts add up
  // to the credit exactly.
  EXPECT_EQ(t[100].Premie, t[100].Bedrag - t[100].Belasting);
  // The maximum in item 116 is split into whole amounts, 1,082.5 becoming 1,083, while item 100
  // keeps its fractions until the credits are distributed.
  EXPECT_EQ(t[116].Belasting, 1083);  // T(4,260 x 0.2541, 0.5)
  // Item 114 covers both credits together. Adding two products can differ in the last bits from
  // one product of the sum, hence the tolerance.
  EXPECT_NEAR(static_cast<double>(t[114].Belasting), (1766 + 4064) * 0.2541138386835716, 1e-9);

  TKortingUitkomst u;
  VerdeelHeffingskortingen(0, 0, 40, 0, HeelJaar(), 0, 360, false, t, u);
  EXPECT_EQ(u[100].Toepasbaar, 1766);
  EXPECT_EQ(u[101].Toepasbaar, 4064);
  // The premium part is 1,317.235 and is truncated to 1,317; the 0.001 only guards against a whole
  // number that lands just below itself.
  EXPECT_EQ(u[100].PremieAowAandeel, static_cast<int32_t>(1766 - 1766.0L * 0.2541138386835716 + 0.001));
  TKortingTotalen tot;
  TotaliseerHeffingskortingen(u, "15061980", tot);
  // The reductions and maxima in items 113 to 116 add nothing to the total.
  EXPECT_EQ(tot.TotaalToepasbaar, 1766 + 4064);
  EXPECT_EQ(tot.UitbetaalbareAlgemeneKorting, 118);  // 6.67 % of 1,766, rounded up
  EXPECT_EQ(tot.UitbetaalbareArbeidskorting, 272);
  EXPECT_EQ(tot.TotaalUitbetaalbaar, 118 + 272);
}

TEST(PremiesKortingen, PensionerCreditsUseTheAowAgeShares) {
  THeffingskortingTabel t;
  VulHeffingskortingenPersoon(t, 0, false, 30000, 70, 0, 10000, 0, 30000, false, true, false);
  EXPECT_EQ(t[100].Bedrag, 2367);
  EXPECT_EQ(t[107].Bedrag, 1726);
  EXPECT_EQ(t[108].Bedrag, 449);
  EXPECT_EQ(t[110].Bedrag, 70);
  // Elderly credits are split over tax, Anw and Wlz only, so tax takes 0.4914 of them instead of
  // the 0.2541 used below the AOW age.
  EXPECT_EQ(t[107].Aow, 0);
  EXPECT_EQ(t[107].Belasting, 1726.0L * 0.49139280125195617);
  EXPECT_EQ(t[110].Wlz, 70.0L * 0.5033907146583203);

  TKortingUitkomst u;
  // Item 100 is still split by the shares for younger people: 2,367 x 0.2541 = 601.5 becomes 602,
  // and the Anw and Wlz parts together, 622.6, become 623.
  VerdeelHeffingskortingen(0, 0, 70, 0, HeelJaar(), 0, 360, false, t, u);
  // Item 100 is recomputed without its AOW part: 602 tax + 623 Anw and Wlz.
  EXPECT_EQ(u[100].Toepasbaar, 1225);
  EXPECT_EQ(u[107].Toepasbaar, 1726);
  EXPECT_EQ(u[108].Toepasbaar, 449);
  TKortingTotalen tot;
  TotaliseerHeffingskortingen(u, "01011950", tot);
  EXPECT_EQ(tot.TotaalToepasbaar, 1225 + 1726 + 449 + 70);
  // The payable part starts from the applicable 1,225, not from the 2,367 in the table.
  EXPECT_EQ(tot.UitbetaalbareAlgemeneKorting, 1225);  // born before 1963: whole
}

TEST(PremiesKortingen, AowMonthAndNonResidents) {
  THeffingskortingTabel t;
  // AOW age in the year without a month: no elderly credits.
  VulHeffingskortingenPersoon(t, 0, false, 30000, 64, 0, 0, 0, 30000, false, true, true);
  EXPECT_EQ(t[107].Bedrag, 0);
  EXPECT_EQ(t[108].Bedrag, 0);
  EXPECT_EQ(t[109].Bedrag, 0);
  // Same flags as the call above; only the age differs, so the zeros there come from the AOW rule
  // and not from the flags.
  VulHeffingskortingenPersoon(t, 0, false, 30000, 40, 0, 0, 0, 30000, false, true, true);
  EXPECT_EQ(t[109].Bedrag, 771);
  // A given labour credit counts below the phase-out income.
  VulHeffingskortingenPersoon(t, 20000, false, 0, 40, 4000, 0, 0, 20000, true, false, false);
  EXPECT_EQ(t[101].Bedrag, 4000);
  EXPECT_EQ(t[103].Bedrag, 1693);

  // A non-resident for half a year: tax share 180/360, premiums for the periods.
  TPremieGegevens p;
  p.AowAnwDagen = p.WlzDagen = p.AowAnwDagenVoorAow = 180;
  VulHeffingskortingenPersoon(t, 40000, false, 40000, 40, 0, 0, 0, 40000, false, false, false);
  TKortingUitkomst u;
  VerdeelHeffingskortingen(1, 2, 40, 0, p, 1, 180, false, t, u);
  long double a = 1766;
  // Tax and premiums are each rounded up before they are added: 224.4 becomes 225 and 658.6
  // becomes 659, together 884, where half of 1,766 is 883.
  int32_t belasting = static_cast<int32_t>(0.5L * (a * 0.2541138386835716) + 0.999L);
  int32_t premies = static_cast<int32_t>(0.5L * (a * 0.48287024548152147) + 0.5L * (a * 0.002697599136768276) +
                                         0.5L * (a * 0.26031831669813865) + 0.999L);
  EXPECT_EQ(u[100].Toepasbaar, belasting + premies);
  // Not insured: only the tax share counts.
  VerdeelHeffingskortingen(0, 1, 40, 0, p, 0, 360, false, t, u);
  EXPECT_EQ(u[100].Toepasbaar, static_cast<int32_t>(a * 0.2541138386835716 + 0.999L));
  // Non-resident code 2 with the resident-credit flag keeps the labour credit's tax part.
  VerdeelHeffingskortingen(1, 0, 40, 0, p, 2, 0, true, t, u);
  EXPECT_GT(u[101].BelastingToegepast, 0);
  // The result still held 449 from the previous call, so this also proves that the field is reset.
  EXPECT_EQ(u[100].BelastingToegepast, 0);
}

// Follows one profit through the whole chain: deductions, exemption, tax, premiums and credits,
// each step using the outcome of the one before.
TEST(PremiesKortingen, EntrepreneurWholeYear) {
  // Profit 50,000, a starter below AOW age.
  int32_t winst = 50000 - Zelfstandigenaftrek(true) - Startersaftrek(1, "j", true);
  EXPECT_EQ(winst, 41567);
  int32_t vrijstelling = MkbWinstvrijstelling(winst);
  EXPECT_EQ(vrijstelling, 5820);
  int32_t belastbaar = winst - vrijstelling;
  TBox1Uitkomst box1;
  // The taxable 35,747 is 275 above the first bracket; the first bracket gives 3,341 and those 275
  // give 101.
  EXPECT_EQ(BerekenBox1Belasting(belastbaar, 45, box1), 3341 + 101);
  EXPECT_EQ(Box1BelastingEnPremie(belastbaar, 45, 45, 0, 0), 3341 + 101 + 9808);

  THeffingskortingTabel t;
  VulHeffingskortingenPersoon(t, 50000, true, belastbaar, 45, 0, 0, 0, belastbaar, false, false, false);
  // The two credits depend on different incomes: the general credit follows the taxable 35,747,
  // the labour credit the profit of 50,000 before deductions. Swapping the arguments changes both
  // amounts.
  EXPECT_EQ(t[100].Bedrag, 2022);
  EXPECT_EQ(t[101].Bedrag, 3478);
  TKortingUitkomst u;
  VerdeelHeffingskortingen(0, 0, 45, 0, HeelJaar(), 0, 360, false, t, u);
  TKortingTotalen tot;
  TotaliseerHeffingskortingen(u, "01011977", tot);
  EXPECT_EQ(tot.TotaalToepasbaar, 2022 + 3478);
}
