// The recalculation of a Dravik estimate on the companion areas: the split,
// business income, the set-off of deductions, the elder-partner rule of the
// credits, repeatability and checked arithmetic.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>

#include "import/dravik/DravImpStream.h"
#include "import/dravik/HerberekenIb.h"
#include "platform/core/Exceptions.h"
#include "tests/import/dravik/DravTestBestand.h"

namespace {

// Split items are numbered 500 to 515, while the arrays of the split table start at 0: item 507
// sits at position 7. The function does not check the range.
constexpr int32_t Index(int32_t n) { return n - 500; }

// A companion area as the reader leaves it.
std::unique_ptr<TDravGebieden> Metgezel(const TDravMetgezelBestand& bestand) {
  auto g = std::make_unique<TDravGebieden>();
  g->WisAlles();
  // The stream works on the areas behind g and only lives inside this function, so the areas,
  // which are returned, outlive it.
  TDravImpVjStream s(*g);
  std::string bytes = bestand.Bytes();
  s.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  // An EXPECT and not an ASSERT, because a fatal assertion needs a function that returns void.
  // After a failed read the caller therefore goes on with whatever was filled.
  EXPECT_TRUE(s.ReadAll());
  return g;
}

// Dates are day, month, year without separators. The expected numbers in the tests below are
// worked out from these amounts, so a change here shifts them in several tests at once. Split 503
// has an amount but no percentage on purpose: the recalculation has to find its share.
TDravMetgezelBestand Echtpaar() {
  TDravMetgezelBestand m;
  m.GeboorteDatums = {"15031970", "20081972", "01062015"};
  m.PartnerVlag = "j";
  m.Vlaggen[0] = {"", "1", "", ""};
  m.A(0, 0) = 50000;   // profit
  m.A(0, 8) = 0;
  m.A(0, 11) = 8000;   // wages
  m.A(0, 21) = 5000;   // capped to 2,214
  m.A(1, 11) = 35000;
  m.A(1, 37) = 1200;
  m.A(0, 31) = 400000;  // home value
  m.A(0, 33) = 6000;    // mortgage interest
  m.A(0, 70) = 150000;  // box-3 capital
  m.A(0, 72) = 10000;   // box-3 debts
  m.A(0, 45) = 3000;    // healthcare costs
  m.A(0, 47) = 1500;    // study costs
  m.A(0, 50) = 900;     // gifts
  m.A(0, 91) = 50;      // the split percentage of the deductions
  m.Percentage[Index(501)] = 50;
  m.Percentage[Index(509)] = 100;
  m.Bedrag[Index(509)] = 4000;
  m.Percentage[Index(510)] = 70;
  m.Bedrag[Index(503)] = 20000;
  return m;
}

}  // namespace

// The first share is rounded to the nearest unit and the second is what remains, so the two always
// add up to the amount. For 1001 at 50 % the exact half 500.5 becomes 500 and leaves 501, while
// 990.99 at 99 % becomes 991 and leaves 10. A percentage of 150 counts as 100, and without a
// partner the percentage is ignored.
TEST(HerberekenIb, VerdeelPost) {
  struct Geval {
    int32_t bedrag, percentage;
    bool partner;
    int32_t deel, rest;
  } gevallen[] = {
      {1001, 50, true, 500, 501},   {-1001, 50, true, -500, -501}, {1001, 100, true, 1001, 0},
      {1001, 150, true, 1001, 0},   {1001, 50, false, 1001, 0},    {-1001, 50, false, -1001, 0},
      {-1001, 100, false, -1001, 0}, {1001, 0, true, 0, 1001},      {0, 50, true, 0, 0},
      {1001, 99, true, 991, 10},
  };
  for (const Geval& c : gevallen) {
    auto g = std::make_unique<TDravGebieden>();
    g->WisAlles();
    TDravMetgezel& m = g->Metgezel;
    m.PartnerAanwezig = c.partner;
    m.Verdeling.Bedrag[Index(507)] = c.bedrag;
    m.Verdeling.Percentage[Index(507)] = c.percentage;
    VerdeelPost(m, 507);
    EXPECT_EQ(DravAandeel(m, 0, 507), c.deel) << c.bedrag << " " << c.percentage << " " << c.partner;
    EXPECT_EQ(DravAandeel(m, 1, 507), c.rest) << c.bedrag << " " << c.percentage << " " << c.partner;
  }
  auto g = std::make_unique<TDravGebieden>();
  // 499 and 516 lie just outside the split table on either side, and must be refused before they
  // are used as a position.
  EXPECT_THROW(VerdeelPost(g->Metgezel, 499), platform::ERangeError);
  EXPECT_THROW(VerdeelPost(g->Metgezel, 516), platform::ERangeError);
}

TEST(HerberekenIb, StepsForTaxpayerAndPartner) {
  auto g = Metgezel(Echtpaar());
  TDravMetgezel& m = g->Metgezel;
  HerberekenIb(m);
  const auto& t = m.Bedragen[0];
  const auto& p = m.Bedragen[1];

  EXPECT_TRUE(m.PartnerAanwezig);
  EXPECT_TRUE(m.KindOnder12);
  // These three equal the months in the birth dates: June of the youngest child, March of the
  // taxpayer and August of the partner.
  EXPECT_EQ(t[97], 6);
  EXPECT_EQ(t[99], 3);
  EXPECT_EQ(p[99], 8);
  EXPECT_LT(t[80], 64);
  // Business income with the self-employed deduction.
  EXPECT_EQ(t[2], 50000);
  EXPECT_EQ(t[3], 6310);
  EXPECT_EQ(t[28], 0);
  EXPECT_EQ(t[9], 6310);
  // 50,000 - 6,310 leaves 43,690, and 14 % of that is 6,116.6, which goes up to 6,117. Subtracting
  // this as well gives the 37,573 of element 10.
  EXPECT_EQ(t[30], 6117);  // T(43,690 x 0.14, 0.9999)
  EXPECT_EQ(t[10], 37573);
  EXPECT_EQ(p[3], 0);
  // The capped deduction, and the income totals.
  EXPECT_EQ(t[21], 2214);
  EXPECT_EQ(t[29], 37573 + 8000);
  // This total takes the full profit, 50,000 + 8,000, whereas element 29 above takes the profit
  // after its deductions.
  EXPECT_EQ(t[35], 58000);
  EXPECT_EQ(p[35], 35000);
  // Own home, split 50 %.
  EXPECT_EQ(t[32], 1800);  // 0.45 % of 400,000
  EXPECT_EQ(t[83], 0);
  // 1,800 for the home less 6,000 interest gives -4,200. The negative amount is split like any
  // other, so it lowers the income of both partners by 2,100.
  EXPECT_EQ(m.Verdeling.Bedrag[Index(501)], -4200);
  EXPECT_EQ(DravAandeel(m, 0, 501), -2100);
  EXPECT_EQ(DravAandeel(m, 1, 501), -2100);
  // Each partner also loses a deduction of their own: 2,214 after the cap for the taxpayer, giving
  // 41,259, and the 1,200 of element 37 for the partner, giving 31,700.
  EXPECT_EQ(t[43], 45573 - 2100 - 2214);
  EXPECT_EQ(p[43], 35000 - 2100 - 1200);
  // Box 3: debts above the partners' threshold of 6,400, the partners' free capital.
  EXPECT_EQ(t[74], 3600);
  EXPECT_EQ(t[78], 146400);
  // Debts of 10,000 less 6,400 leave 3,600, so the capital is 146,400, and after the free 101,300
  // there remains 45,100 to split. Only the sum of the shares is checked.
  EXPECT_EQ(m.Verdeling.Bedrag[Index(510)], 146400 - 101300);
  EXPECT_EQ(DravAandeel(m, 0, 510) + DravAandeel(m, 1, 510), 45100);
  EXPECT_EQ(t[85], t[84]);
  // Joint income and what hangs on it.
  EXPECT_EQ(DravAandeel(m, 0, 511), t[43] + 4000 + t[85]);
  EXPECT_EQ(DravAandeel(m, 1, 511), p[43] + p[85]);
  EXPECT_EQ(m.Verdeling.Bedrag[Index(511)], DravAandeel(m, 0, 511) + DravAandeel(m, 1, 511));
  EXPECT_EQ(t[44], 500);
  EXPECT_EQ(m.Verdeling.Bedrag[Index(506)], 1000);
  EXPECT_EQ(DravAandeel(m, 0, 506), 500);
  // The higher income keeps the combination credit.
  EXPECT_TRUE(m.HoogsteInkomen[0]);
  EXPECT_FALSE(m.HoogsteInkomen[1]);
  EXPECT_GT(m.KortingUitkomst[0][103].Toepasbaar, 0);
  EXPECT_EQ(m.KortingUitkomst[1][103].Toepasbaar, 0);
  EXPECT_GT(t[135], 0);
  int32_t toepasbaar = 0;
  for (int item : {100, 101, 103, 107, 108, 109, 110}) toepasbaar += m.KortingUitkomst[0][item].Toepasbaar;
  // The total must be exactly the sum of the applicable credits of these items, so an item that
  // starts to count has to be added to the list as well.
  EXPECT_EQ(t[135], toepasbaar);
  // The green investments follow the box-3 split: 70 % of 20,000.
  EXPECT_EQ(DravAandeel(m, 0, 503), 14000);
  EXPECT_GT(m.KortingUitkomst[0][110].Toepasbaar, 0);
}

// The self-employed and starters' deductions by the flag at byte 2.
TEST(HerberekenIb, BusinessIncomeByTheEntrepreneurFlag) {
  // The exemption is 14 % of the profit after the deduction, rounded up: 41,467 gives 5,805.38 and
  // so 5,806. Flag 2 adds 2,123 to the 6,310 of flag 1, and the 1950 birth date halves the
  // deduction, 8,433 becoming 4,217. With a profit of 4,000 only 4,000 of the 7,310 is used and
  // 3,310 is left over. Without a flag the extra amount does not count either.
  struct Geval {
    const char *vlag, *geboorte;
    int32_t winst, extra;
    int32_t aftrek, nietBenut, vrijstelling;
  } gevallen[] = {
      {"1", "15031970", 50000, 0, 6310, 0, 6117},      {"1", "15031970", 4000, 1000, 7310, 3310, 0},
      {"2", "15031970", 50000, 100, 8533, 0, 5806},    {"", "15031970", 50000, 100, 0, 0, 7000},
      {"1", "15031950", 50000, 0, 3155, 0, 6559},      {"2", "15031950", 50000, 0, 4217, 0, 6410},
  };
  for (const Geval& c : gevallen) {
    TDravMetgezelBestand b;
    b.GeboorteDatums[0] = c.geboorte;
    b.Vlaggen[0] = {"", c.vlag, "", ""};
    b.A(0, 0) = c.winst;
    b.A(0, 8) = c.extra;
    auto g = Metgezel(b);
    HerberekenIb(g->Metgezel);
    const auto& a = g->Metgezel.Bedragen[0];
    EXPECT_EQ(a[3], c.aftrek) << c.vlag << " " << c.geboorte << " " << c.winst;
    EXPECT_EQ(a[28], c.nietBenut) << c.vlag << " " << c.winst;
    EXPECT_EQ(a[30], c.vrijstelling) << c.vlag << " " << c.winst;
    // Only the used part of the deduction lowers the profit. In the second case 4,000 - (7,310 -
    // 3,310) - 0 gives 0 and not a loss.
    EXPECT_EQ(a[10], c.winst - (c.aftrek - c.nietBenut) - c.vrijstelling) << c.vlag << " " << c.winst;
  }
}

// A deduction total below the box-1 income is set off entirely in box 1.
TEST(HerberekenIb, DeductionsBelowBoxOneIncomeStayInBoxOne) {
  TDravMetgezelBestand b = Echtpaar();
  auto g = Metgezel(b);
  TDravMetgezel& m = g->Metgezel;
  HerberekenIb(m);
  for (int p = 0; p < 2; ++p) {
    const auto& a = m.Bedragen[p];
    // The checks below hold only if the deductions stay under the box-1 income, so the test stops
    // here when a change to the amounts breaks that.
    ASSERT_LT(a[54], a[43]) << p;
    EXPECT_EQ(a[55], a[54]) << p;
    EXPECT_EQ(a[56], 0) << p;
    EXPECT_EQ(a[86], 0) << p;
    // With nothing left over from box 1, the box-3 amount passes on unreduced, and so does the
    // share of split 509 below.
    EXPECT_EQ(a[88], a[85]) << p;
    EXPECT_EQ(a[68], 0) << p;
    EXPECT_EQ(a[165], DravAandeel(m, p, 509)) << p;
    EXPECT_EQ(a[57], a[43] - a[54]) << p;
  }
}

TEST(HerberekenIb, WithoutPartnerTheTaxpayerTakesEverySplit) {
  TDravMetgezelBestand b = Echtpaar();
  b.PartnerVlag = "n";
  auto g = Metgezel(b);
  TDravMetgezel& m = g->Metgezel;
  HerberekenIb(m);
  EXPECT_FALSE(m.PartnerAanwezig);
  for (int32_t n : {500, 501, 503, 504, 505, 506, 507, 509, 510, 512}) {
    EXPECT_EQ(DravAandeel(m, 0, n), m.Verdeling.Bedrag[Index(n)]) << n;
    EXPECT_EQ(DravAandeel(m, 1, n), 0) << n;
  }
  // Item 511 is a sum of the shares of both persons, so it is checked apart from the items in the
  // loop.
  EXPECT_EQ(m.Verdeling.Bedrag[Index(511)], DravAandeel(m, 0, 511));
  // One person has a debt threshold of 3,200, half that of partners, so 6,800 of the 10,000 debts
  // counts. The free capital is halved too, which leaves 92,550.
  EXPECT_EQ(m.Verdeling.Bedrag[Index(510)], 150000 - 6800 - 50650);
  EXPECT_TRUE(m.HoogsteInkomen[0] && m.HoogsteInkomen[1]);
}

// Split 503 goes by the box-3 split, else wholly to the partner with the higher
// element 89, and with equal values to the elder partner.
TEST(HerberekenIb, CreditSplitGoesToTheElderPartner) {
  // The first row has dates whose order as text is the reverse of their order in time, so they
  // must be compared by year first. Equal dates favour the taxpayer. At 999 against 1,000 the
  // higher amount wins although the taxpayer is older, and a box-3 amount of 5 is enough to bring
  // in the 70 %.
  struct Geval {
    int32_t t89, p89;
    const char *geboorteT, *geboorteP;
    int32_t box3, deel;
  } gevallen[] = {
      {1000, 1000, "15031970", "20081965", 0, 0},     {1000, 1000, "15031960", "20081965", 0, 20000},
      {1000, 1000, "15031970", "15031970", 0, 20000}, {999, 1000, "15031960", "20081965", 0, 0},
      {1001, 1000, "15031970", "20081965", 0, 20000}, {1000, 1000, "15031970", "20081965", 5, 14000},
  };
  for (const Geval& c : gevallen) {
    TDravMetgezelBestand b = Echtpaar();
    b.GeboorteDatums[0] = c.geboorteT;
    b.GeboorteDatums[1] = c.geboorteP;
    auto g = Metgezel(b);
    TDravMetgezel& m = g->Metgezel;
    // The two stages are called apart so that the test can put its own values between them. A full
    // HerberekenIb would work out split 510 again from the capital.
    HerberekenIbVoorbereiding(m);
    m.Bedragen[0][89] = c.t89;
    m.Bedragen[1][89] = c.p89;
    m.Verdeling.Bedrag[Index(510)] = c.box3;
    HerberekenIbKortingen(m);
    EXPECT_EQ(DravAandeel(m, 0, 503), c.deel) << c.t89 << " " << c.p89 << " " << c.geboorteT << " " << c.box3;
    EXPECT_EQ(DravAandeel(m, 1, 503), 20000 - c.deel);
  }
}

TEST(HerberekenIb, RunningItTwiceGivesTheSameAreas) {
  for (const char* partner : {"j", "n"}) {
    TDravMetgezelBestand b = Echtpaar();
    b.PartnerVlag = partner;
    b.Vlaggen[1] = {"j", "2", "j", "j"};
    auto g = Metgezel(b);
    TDravMetgezel& m = g->Metgezel;
    HerberekenIbVoorbereiding(m);
    // The recalculation overwrites some of its own input, such as element 21, which goes from
    // 5,000 to 2,214. A step that adds to its earlier result would show up as a difference in the
    // second run.
    HerberekenIb(m);
    HerberekenIbKortingen(m);
    auto bedragen = m.Bedragen;
    auto verdeling = m.Verdeling;
    auto uitkomst = m.KortingUitkomst;
    HerberekenIb(m);
    HerberekenIbKortingen(m);
    EXPECT_EQ(m.Bedragen, bedragen) << partner;
    EXPECT_EQ(std::memcmp(&m.Verdeling, &verdeling, sizeof verdeling), 0) << partner;
    EXPECT_EQ(std::memcmp(&m.KortingUitkomst, &uitkomst, sizeof uitkomst), 0) << partner;
  }
}

// The premium periods of a person not insured for AOW/Anw or Wlz.
TEST(HerberekenIb, PremiumPeriodsFromTheFlags) {
  // Byte 6 alone takes the taxpayer out of AOW/Anw and leaves Wlz for the whole year, counted as
  // 360 days. The partner has byte 4 as well and loses Wlz too, so the combined code is 1 instead
  // of 2.
  TDravMetgezelBestand b = Echtpaar();
  b.Vlaggen[0] = {"", "", "", "j"};
  b.Vlaggen[1] = {"", "", "j", "j"};
  auto g = Metgezel(b);
  TDravMetgezel& m = g->Metgezel;
  HerberekenIbVoorbereiding(m);
  const TPremieGegevens& t = m.Perioden[0];
  EXPECT_EQ(t.AowAnwPeriode, "");
  EXPECT_EQ(t.WlzPeriode, "0101-3112");
  EXPECT_EQ(t.AowAnwCode, 1);
  EXPECT_EQ(t.WlzCode, 0);
  EXPECT_EQ(t.GecombineerdeCode, 2);
  EXPECT_EQ(t.AowAnwDagen, 0);
  EXPECT_EQ(t.WlzDagen, 360);
  EXPECT_EQ(t.DienstplichtDagen, 360);
  EXPECT_EQ(m.Perioden[1].GecombineerdeCode, 1);
  EXPECT_EQ(m.Perioden[1].WlzDagen, 0);
}

// Values from a file that overflow 32 bits raise the range error.
TEST(HerberekenIb, OverflowIsARangeError) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Geval {
    int persoon, element;
  } gevallen[] = {{0, 1}, {1, 12}, {0, 33}};
  for (const Geval& c : gevallen) {
    TDravMetgezelBestand b = Echtpaar();
    b.A(c.persoon, 0) = kMax;
    b.A(c.persoon, 11) = kMax;
    // Without a home value the interest of the last case is not offset by anything. The test
    // checks the error only, not which step raises it.
    b.A(0, 31) = 0;
    b.A(c.persoon, c.element) = c.element == 33 ? -kMax : kMax;
    auto g = Metgezel(b);
    EXPECT_THROW(HerberekenIb(g->Metgezel), platform::ERangeError) << c.persoon << " " << c.element;
  }
  auto g = std::make_unique<TDravGebieden>();
  g->WisAlles();
  // Without a partner the percentage would be ignored and nothing would overflow. With one, -200 %
  // of the largest value is -4,294,967,294, which does not fit in 32 bits.
  g->Metgezel.PartnerAanwezig = true;
  g->Metgezel.Verdeling.Bedrag[Index(500)] = kMax;
  g->Metgezel.Verdeling.Percentage[Index(500)] = -200;
  EXPECT_THROW(VerdeelPost(g->Metgezel, 500), platform::ERangeError);
}
