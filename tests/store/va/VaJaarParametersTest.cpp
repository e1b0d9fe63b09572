/*
 * Checks the yearly tax and allowance rules by feeding fixed amounts to free functions and
 * comparing the results in whole euros, or in cents for rent. The inputs sit around limits, so
 * that a changed bracket, cap, rate or rounding direction shows up as a different number. No
 * fixture or set-up call is used: a test passes its own figures, and the intermediate values come
 * back through reference arguments that it declares itself. Later calls often reuse the same
 * output variable, so an expectation on such a value must follow directly after the call that
 * filled it.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/core/Exceptions.h"
#include "store/va/VaJaarParameters.h"

TEST(VaJaarParameters, Box1BracketsAndTheOlderLimit) {
  // The bases split the income without gap or overlap, e.g. 35,472 + 33,926 + 10,602 = 80,000. A
  // negative income leaves all three at 0.
  struct { int32_t inkomen, leeftijd, g1, g2, g3, belasting; } gevallen[] = {
      {35472, 40, 35472, 0, 0, 3341},           // no bracket-2 base at the limit
      {69398, 40, 35472, 33926, 0, 3341 + 12576},  // no bracket-3 base at the top
      {80000, 40, 35472, 33926, 10602, 3341 + 12576 + 5247},
      {40000, 76, 36409, 3591, 0, 3429 + 1331},  // above 75 the first bracket runs to 36,409
      {-500, 40, 0, 0, 0, 0}};
  for (auto& g : gevallen) {
    TBox1Uitkomst u;
    EXPECT_EQ(BerekenBox1Belasting(g.inkomen, g.leeftijd, u), g.belasting) << g.inkomen;
    EXPECT_EQ(u.Grondslag1, g.g1);
    EXPECT_EQ(u.Grondslag2, g.g2);
    EXPECT_EQ(u.Grondslag3, g.g3);
  }
  EXPECT_EQ(EersteSchijfgrens(75), 35472);
  EXPECT_EQ(EersteSchijfgrens(76), 36409);
  EXPECT_EQ(GrensHoogsteSchijf(), 69398);
}

TEST(VaJaarParameters, RateAdjustmentAndBoxes2And3) {
  int32_t overschrijding, grondslag;
  // The excess is 70,000 + 5,000 - 69,398 = 5,602. The base is the deduction of 5,000, which lies
  // wholly within that excess, and 9.5 % of it is 475. With 60,000 the sum stays under the limit,
  // so the result is 0.
  EXPECT_EQ(BerekenTariefsaanpassing(70000, 5000, overschrijding, grondslag), 475);
  EXPECT_EQ(overschrijding, 5602);
  EXPECT_EQ(grondslag, 5000);
  EXPECT_EQ(BerekenTariefsaanpassing(60000, 5000, overschrijding, grondslag), 0);
  std::string tekst;
  TariefsaanpassingPercentageTekst(tekst);
  EXPECT_EQ(tekst, "9,50");
  EXPECT_EQ(Box2Belasting(10000), 2690);
  EXPECT_EQ(Box2Belasting(-10), 0);
  EXPECT_EQ(Box3Belasting(-100), 0);
  EXPECT_EQ(Box3Belasting(1000), 310);
  EXPECT_EQ(AnoniemTarief(100), 52);

  TBox3Rendement r;
  // Savings get 67 % of 30,000 and investments 33 %. Each return is rounded down before adding: -3
  // + 547 = 544. Rounding towards zero would give 545.
  EXPECT_EQ(BerekenBox3Rendement(30000, r), 544);
  EXPECT_EQ(r.Sparen1, 20100);
  EXPECT_EQ(r.RendementSparen1, -3);  // Entier of -2.01
  EXPECT_EQ(r.Beleggen1, 9900);
  EXPECT_EQ(r.RendementBeleggen1, 547);
  BerekenBox3Rendement(5000, r);
  EXPECT_EQ(r.Sparen1, 3350);
  EXPECT_EQ(r.RendementSparen1, -1);
  EXPECT_EQ(BerekenBox3Rendement(1000000, r), Box3RendementTotaal(1000000));
  // The three brackets add up to the full 1,000,000.
  EXPECT_EQ(r.Schijf1, 50650);
  EXPECT_EQ(r.Schijf2, 911700);
  EXPECT_EQ(r.Schijf3, 37650);
  EXPECT_EQ(HeffingsvrijVermogen(true), 101300);
  EXPECT_EQ(DrempelSchuldenBox3(5000, false), 3200);
  EXPECT_EQ(DrempelSchuldenBox3(5000, true), 5000);
  EXPECT_EQ(DrempelSchuldenBox3(-5, true), 0);
  EXPECT_EQ(VrijstellingGroeneBeleggingen(true), 122430);
  EXPECT_EQ(ZvwBijdrage(MaxBijdrageInkomenZvw()), 3283);
}

TEST(VaJaarParameters, Deductions) {
  TJaarruimte j;
  // From 3,613 come off 627 (the factor 100 times 6.27), 200 and 300, together 1,127, which leaves
  // 2,486. At age 65 the same income gives no room at all.
  EXPECT_EQ(BerekenJaarruimte(50, 40000, 0, 0, 100, 200, 300, j), 2486);
  EXPECT_EQ(j.KortingFactorA, 627);
  EXPECT_EQ(j.RuimteVoorKortingen, 3613);  // 13.3 % of 27,163, rounded
  EXPECT_EQ(j.Kortingen, 1127);
  EXPECT_EQ(BerekenJaarruimte(65, 40000, 0, 0, 0, 0, 0, j), 0);
  EXPECT_EQ(Premiegrondslag(200000), 102029);
  int32_t a = 5000;
  // The amount is limited in place, so the caller's own variable changes.
  BegrensAftrek(a);
  EXPECT_EQ(a, 2214);
  EXPECT_EQ(VerhogingSpecifiekeZorgkosten(1000, 30000, 0, 50, 0), 400);
  EXPECT_EQ(VerhogingSpecifiekeZorgkosten(1000, 30000, 2, 50, 66), 1130);
  EXPECT_EQ(VerhogingSpecifiekeZorgkosten(1000, 36410, 0, 66, 0), 0);
  EXPECT_EQ(DrempelSpecifiekeZorgkosten(5000, 0), 141);
  EXPECT_EQ(DrempelSpecifiekeZorgkosten(5000, 2), 282);
  EXPECT_EQ(DrempelSpecifiekeZorgkosten(50000, 0), 709 + 403);
  int32_t drempel;
  // The threshold is 1 % of income with a minimum of 60: 300 for an income of 30,000, but 60
  // rather than 30 for 3,000. In the second case 1,000 - 60 = 940 is then cut to 300.
  EXPECT_EQ(BerekenGiftenaftrek(30000, 1000, drempel), 700);
  EXPECT_EQ(drempel, 300);
  EXPECT_EQ(BerekenGiftenaftrek(3000, 1000, drempel), 300);  // capped at 10 % of income
  EXPECT_EQ(drempel, 60);
  EXPECT_EQ(Zelfstandigenaftrek(false), 3155);
  EXPECT_EQ(Startersaftrek(1, "j", false), 1062);
  EXPECT_EQ(Startersaftrek(1, "j", true), 2123);
  EXPECT_EQ(Startersaftrek(0, "j", true), 0);
  EXPECT_EQ(Startersaftrek(1, "n", true), 0);
  // Fourteen percent of 10,001 is 1,400.14. A profit goes up to 1,401, while the loss of the same
  // size gives -1,400, so the two signs are not mirror images.
  EXPECT_EQ(MkbWinstvrijstelling(10001), 1401);
  EXPECT_EQ(MkbWinstvrijstelling(-10001), -1400);  // a loss: truncated with the tolerance away from zero
  EXPECT_EQ(MkbWinstvrijstelling(-10000), -1400);
  EXPECT_EQ(TbsVrijstelling(1000), 120);
  EXPECT_EQ(HillenAftrek(1000), 867);
  // Once 49 is reached the whole amount counts, not just the part above the threshold.
  EXPECT_EQ(VaDrempel(48), 0);
  EXPECT_EQ(VaDrempel(49), 49);
}

TEST(VaJaarParameters, OwnHome) {
  // The steps are 0.15 % at 20,000, 0.45 % at 300,000 and, above 1,130,000, a fixed 5,085 plus
  // 2.35 % of the rest: 100,000 gives 2,350.
  struct { int32_t waarde; int32_t forfait; } gevallen[] = {
      {-1, 0}, {12500, 0}, {20000, 30}, {300000, 1350}, {1130000, 5085}, {1230000, 5085 + 2350}};
  for (auto& g : gevallen) EXPECT_EQ(EigenWoningForfait(g.waarde, 365), g.forfait) << g.waarde;
  EXPECT_EQ(EigenWoningForfait(300000, 73), 270);  // a fifth of the year
  EXPECT_EQ(EigenWoningForfaitPeriode(300000, "0101-3112"), 1350);
  // 1,350 x 184 / 365 = 680.5, cut to 680.
  EXPECT_EQ(EigenWoningForfaitPeriode(300000, "0107-3112"), 680);  // 184 days
  EXPECT_EQ(EigenWoningForfaitVast(300000, "0101-3112"), 2250);
  EXPECT_EQ(EigenWoningForfaitVast(1230000, "0101-3112"), 8475 + 2350);
  EXPECT_EQ(EigenWoningForfaitVast(0, "0101-3112"), 0);
}

TEST(VaJaarParameters, HealthcareAllowance) {
  int32_t n;
  // At the threshold income the normative premium is 1.848 % of 22,356, or 413.1; income above it
  // adds 13.61 %. The allowance is 1,749 - 413 = 1,336.
  EXPECT_EQ(ZorgtoeslagFormule(1749, 22356, 22356, 1.848L, 13.61L, n), 1336);
  EXPECT_EQ(n, 413);
  // The truncated normative premium is subtracted: 413.5471 counts as 413.
  EXPECT_EQ(ZorgtoeslagFormule(1749, 22359, 22356, 1.848L, 13.61L, n), 1336);
  EXPECT_EQ(n, 413);
  // An allowance below 24 is 0.
  EXPECT_EQ(ZorgtoeslagFormule(1749, 32000, 22356, 1.848L, 13.61L, n), 24);
  EXPECT_EQ(ZorgtoeslagFormule(1749, 32100, 22356, 1.848L, 13.61L, n), 0);

  EXPECT_EQ(ZorgtoeslagAlleenstaande(22356, 0, 0, "j", 0, n), 1336);
  EXPECT_EQ(ZorgtoeslagAlleenstaande(22356, 0, 88274, "j", 0, n), 0);
  EXPECT_EQ(ZorgtoeslagAlleenstaande(22356, 0, 0, "n", 0, n), 0);
  // Only the standard premium is halved (1,749 / 2, rounded to 875); the normative premium of 413
  // comes off in full.
  EXPECT_EQ(ZorgtoeslagAlleenstaande(22356, 0, 0, "v", 0.5L, n), 875 - 413);
  EXPECT_EQ(ZorgtoeslagAlleenstaande(22356, 6, 0, "j", 0, n), 668);
  // Two standard premiums, 3,498, less 3,345 leave 153. With one partner entitled, half of that
  // remains, rounded up to 77.
  EXPECT_EQ(ZorgtoeslagPartners(40000, 0, 0, "j", "j", 0, 0, n), 153);
  EXPECT_EQ(n, 3345);
  EXPECT_EQ(ZorgtoeslagPartners(40000, 0, 0, "j", "n", 0, 0, n), 77);
  EXPECT_EQ(ZorgtoeslagPartners(40000, 0, 0, "n", "n", 0, 0, n), 0);

  TZorgtoeslagBedragen z;
  // The assets of 50,000 and 40,000 only pass the limit when added together. The single amounts
  // still use 413 at an income of 20,000, because income below the threshold does not lower the
  // normative premium.
  BerekenZorgtoeslagBedragen(20000, 20000, 50000, 40000, z);
  EXPECT_EQ(z.Aanvrager, 1749 - 413);
  EXPECT_EQ(z.Partner, 1749 - 413);
  EXPECT_EQ(z.Gezamenlijk, 0);  // joint assets above 88,273
  EXPECT_EQ(z.NormatievePremie, 3345);
}

TEST(VaJaarParameters, ChildBudgetAndChildcare) {
  TKindgebondenBudget k;
  // The reduction is 6.75 % of the income above 22,356: 7,644 gives 516.
  EXPECT_EQ(KindgebondenBudgetBedrag(30000, 0, 2, 0, 0, true, k), 2326 + 3285 - 516);
  EXPECT_EQ(k.Vermindering, 516);
  // The fourth and fifth arguments count as further children, making five: 3,327 for three, 1,001
  // for each of the other two, and supplements of 251 and 447.
  EXPECT_EQ(KindgebondenBudgetBedrag(30000, 0, 3, 1, 1, false, k), 3327 + 2 * 1001 + 251 + 447);
  EXPECT_EQ(KindgebondenBudgetBedrag(30000, 0, 0, 0, 0, false, k), 0);
  EXPECT_EQ(KindgebondenBudgetBedrag(30000, 31747 + 88274, 1, 0, 0, true, k), 0);
  EXPECT_EQ(KindgebondenBudgetBedrag(200000, 0, 1, 0, 0, false, k), 0);

  // The hourly price of 9.00 is capped at 8.50, so 100 hours give 850.
  EXPECT_EQ(KinderopvangBedrag("d", 100, 100, 9.0L), 850);
  EXPECT_EQ(KinderopvangBedrag("b", 300, 1000, 7.0L), 1610);  // at most 230 hours
  // Fifty hours worked allow 70 hours of care, and the price of 10.00 is capped as well, at about
  // 6.52.
  EXPECT_EQ(KinderopvangBedrag("g", 100, 50, 10.0L), 456);    // 1.4 x hours worked
}

TEST(VaJaarParameters, RentAllowance) {
  EXPECT_EQ(Basishuur(-1, 20000, 30), 0);
  EXPECT_EQ(Basishuur(0, 10000, 30), 237.62L);
  EXPECT_NEAR(static_cast<double>(Basishuur(0, 20000, 30)), 302.98, 1e-9);
  EXPECT_EQ(Basishuur(0, 3 * 22700 + 1, 30), 0);
  EXPECT_EQ(AfrondenOpCenten(2.344L), 2.34L);
  EXPECT_EQ(AfrondenOpCenten(2.346L), 2.35L);

  THuurtoeslag h;
  // Part A covers the rent from the basic rent up to 442.46: 442.46 - 302.98 = 139.48. Part B pays
  // 65 % of the next 157.54, or 102.40. The yearly amount is twelve times the monthly sum.
  BerekenHuurtoeslag(0, 20000, 30, 0, 0, 0, 0, false, 600, h);
  EXPECT_NEAR(static_cast<double>(h.DeelA), 139.48, 1e-9);
  EXPECT_NEAR(static_cast<double>(h.DeelBUitbetaald), 102.40, 1e-9);
  EXPECT_NEAR(static_cast<double>(h.PerMaand), 241.88, 1e-9);
  EXPECT_NEAR(static_cast<double>(h.PerJaar), 2902.56, 1e-9);

  BerekenHuurtoeslag(0, 20000, 30, 0, 0, 0, 0, false, 763.48L, h);
  EXPECT_EQ(h.PerMaand, 0);
  BerekenHuurtoeslag(0, 20000, 21, 0, 0, 0, 0, false, 450, h);  // young, rent above 442.46
  EXPECT_EQ(h.PerMaand, 0);
  EXPECT_EQ(h.MaximaleHuur, 442.46L);
  BerekenHuurtoeslag(1, 25000, 30, 40, 0, 0, 0, true, 700, h);  // multi-person without C part
  // Here -1 marks that part C does not apply, so it must not be added up as an amount.
  EXPECT_EQ(h.DeelCUitbetaald, -1);
  BerekenHuurtoeslag(0, 20000, 30, 0, 0, 0, 5, false, 600, h);  // blocked
  EXPECT_EQ(h.PerJaar, 0);
}

TEST(VaJaarParameters, ArithmeticErrorsReachTheCaller) {
  // About 1,350 x INT32_MAX / 365 is near 7.9 billion, too large for 32 bits. In the second call
  // the sum of income and deduction already overflows. Both must throw rather than wrap to a
  // plausible amount.
  EXPECT_THROW(EigenWoningForfait(300000, INT32_MAX), platform::ERangeError);
  int32_t o, g;
  EXPECT_THROW(BerekenTariefsaanpassing(INT32_MAX, 10, o, g), platform::ERangeError);
}
