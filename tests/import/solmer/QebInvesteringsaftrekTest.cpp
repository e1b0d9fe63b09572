/*
 * Checks investment deductions and tonnage profit by filling rows in the shared variable set,
 * running the calculation and comparing the row fields and total arrays it leaves behind. The
 * fixture keeps a reservation for the length of a test and reaches QebHuidig through set. Loops
 * over cases call Reset first, while the loop over runs leaves the set alone to show that totals
 * do not pile up. InvestTotal is indexed by region first: 0 for ordinary assets, 1 for those with
 * Antillen "j", 2 for both together.
 */
#include <gtest/gtest.h>

#include <string>

#include "import/solmer/QebBerekening.h"
#include "import/solmer/QebIndicatoren.h"
#include "import/solmer/QebInvesteringen.h"
#include "import/solmer/QebInvesteringsaftrek.h"
#include "import/solmer/QebTonnage.h"
#include "import/solmer/QebVariabelen.h"
#include "import/solmer/QebZeescheepvaart.h"

namespace {

class QebInvesteringsaftrek : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, so the reservation exists before set is bound to
  // QebHuidig.
  TQebReservering reservering;
  TQebVariabelen& set = QebHuidig;

  // An asset in use of the year, chosen for the KIA.
  TInvRec& Activum(long double bedrag, const std::string& categorie = "", const std::string& nummer = "") {
    // Tests go on using this reference after adding more rows, so the list must not move its rows
    // when it grows.
    TInvRec& rij = set.InvList->NieuweRegel();
    rij.Omschr = "Activum";
    rij.InvestBedrag = bedrag;
    rij.InvAftrekkeus = "j";
    rij.DatumIngebruik = "01032021";
    rij.Milieucategorie = categorie;
    rij.MiaMeldingsNummer = nummer;
    return rij;
  }
};

}  // namespace

// The KIA on the 2021 bands of one asset's amount.
TEST_F(QebInvesteringsaftrek, SmallScaleDeductionByBand) {
  // 2,401 x 28 % is 672.28 and gives 673, so a part of a euro rounds up. 59,170 gives 16,568,
  // which still holds at 80,000; at 110,000 the amount is shrinking and at 330,000 nothing is
  // left.
  struct Geval {
    long double bedrag, aftrek;
  } gevallen[] = {{2400, 0}, {2401, 673}, {30000, 8400}, {59170, 16568}, {80000, 16568}, {110000, 16536},
                  {330000, 0}};
  for (const Geval& g : gevallen) {
    // The band follows from the year's total, so an asset left from the previous case would shift
    // it.
    set.Reset();
    Activum(g.bedrag);
    BerekenInvesteringen(set);
    const TInvRec& rij = set.InvList->Regel(0);
    EXPECT_EQ(rij.InvestAftrek, g.aftrek) << static_cast<double>(g.bedrag);
    EXPECT_EQ(set.VpArray[322], g.aftrek) << static_cast<double>(g.bedrag);
    EXPECT_EQ(set.InvestTotal[0][4], g.bedrag);
  }
}

// Below 450 an asset takes part in nothing; 1,000 counts for the KIA only.
TEST_F(QebInvesteringsaftrek, MinimumsOfTheAssets) {
  Activum(400, "4", "E123456789");
  Activum(1000, "4", "E123456789");
  Activum(2000, "1", "M123456789");
  BerekenInvesteringen(set);
  // The 400 asset is left out: 1,000 + 2,000.
  EXPECT_EQ(set.InvestTotal[0][21], 3000);
  EXPECT_EQ(set.InvestTotal[0][4], 3000);
  // Totals 9 and 13 hold invested amounts, not deductions. 1,000 and 2,000 each stay under the
  // 2,500 an asset needs, although together they pass it.
  EXPECT_EQ(set.InvestTotal[0][9], 0);
  EXPECT_EQ(set.InvestTotal[0][13], 0);
  EXPECT_EQ(set.BiljetArray[198], 0);
  EXPECT_EQ(set.InvList->Regel(0).InvestAftrek, 0);
  EXPECT_EQ(set.InvList->Regel(1).EnergieAftrek, 0);
  EXPECT_EQ(set.VpArray[324], 0);
}

// EIA 45.5 % and MIA 36, 27 and 13.5 % from 2,500; a report number of eight
// digits marks the row but it still counts.
TEST_F(QebInvesteringsaftrek, EnergyAndEnvironmentalDeductions) {
  TInvRec& energie = Activum(10000, "4", "E12345678");
  // Without the KIA choice the row adds nothing to item 322, which the last check expects to be 0.
  energie.InvAftrekkeus = "n";
  // The lower-case m is raised to a capital in the row itself and earns no mark.
  Activum(10000, "1", "m123456789").InvAftrekkeus = "n";
  Activum(10000, "2", "M123456789").InvAftrekkeus = "n";
  Activum(10000, "3", "E123456789").InvAftrekkeus = "n";
  Activum(10000, "", "M123456789").InvAftrekkeus = "n";
  Activum(2499, "1", "M123456789").InvAftrekkeus = "n";
  BerekenInvesteringen(set);
  const TInvList& l = *set.InvList;
  EXPECT_EQ(l.Regel(0).EnergieAftrek, 4550);
  // Mark 1 belongs to the energy number, mark 2 further down to the environmental one; neither
  // takes the deduction away.
  EXPECT_EQ(l.Regel(0).Foutmarkering, 1);
  EXPECT_EQ(set.InvestTotal[0][9], 10000);
  EXPECT_EQ(l.Regel(1).MilieuAftrek, 3600);
  EXPECT_EQ(l.Regel(1).MiaMeldingsNummer.Str(), "M123456789");
  EXPECT_EQ(l.Regel(1).Foutmarkering, 0);
  EXPECT_EQ(l.Regel(2).MilieuAftrek, 2700);
  EXPECT_EQ(l.Regel(3).MilieuAftrek, 1350);
  EXPECT_EQ(l.Regel(3).Foutmarkering, 2);
  EXPECT_EQ(l.Regel(4).MilieuAftrek, 0);  // no category: no environmental asset
  EXPECT_EQ(l.Regel(5).MilieuAftrek, 0);
  // Three rows of 10,000; the row without a category and the one of 2,499 are left out.
  EXPECT_EQ(set.InvestTotal[0][13], 30000);
  // One energy row and three environmental rows.
  EXPECT_EQ(set.BiljetArray[198], 4);
  EXPECT_EQ(set.VpArray[324], 4550 + 3600 + 2700 + 1350);
  EXPECT_EQ(set.VpArray[322], 0);
}

// The other region has its own totals; an asset not yet in use deducts this
// year in proportion to what was paid, the rest later.
TEST_F(QebInvesteringsaftrek, RegionAndAssetNotYetInUse) {
  Activum(10000).Antillen = "j";
  TInvRec& besteld = Activum(10000);
  // Without a date of use, the amount paid decides how much may be deducted now.
  besteld.DatumIngebruik = "";
  besteld.Betaald = 4000;
  BerekenInvesteringen(set);
  EXPECT_EQ(set.VpArray[323], 2800);
  const TInvRec& rij = set.InvList->Regel(1);
  EXPECT_EQ(rij.InvestAftrek, 2800);
  // 2,800 x 4,000 / 10,000 = 1,120 this year, and the other 1,680 moves on. A plain cap at the
  // amount paid would have given all 2,800.
  EXPECT_EQ(rij.DitTotaalAftrek, 1120);
  EXPECT_EQ(rij.VolgAftrek, 1680);
  EXPECT_EQ(set.VpArray[322], 1120);
  EXPECT_EQ(set.VpArray[340], 1680);
  // Total 6 takes the whole deduction, before the part for later years is split off.
  EXPECT_EQ(set.InvestTotal[0][6], 2800);
  EXPECT_EQ(set.InvestTotal[2][28], 1680);
}

// Both regions' energy and environmental deductions add up in region 2, so
// that assets not yet in use or paid, which deduct nothing this year, still
// mark the investment schedule.
TEST_F(QebInvesteringsaftrek, BothRegionsTotalsMarkTheInvestmentSchedule) {
  // 4,000 x 45.5 % gives 1,820 and 10,000 x 36 % gives 3,600. In the ordered case only ditJaar
  // drops to 0; the totals stay the same.
  struct Geval {
    const char* naam;
    bool besteld;
    long double eia, mia, ditJaar;
    const char* specificatie;
  } gevallen[] = {
      {"in use", false, 4550 + 1820, 3600, 4550 + 1820 + 3600, "j"},
      {"ordered, nothing paid", true, 4550 + 1820, 3600, 0, "j"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    set.Reset();
    TInvRec& energie = Activum(10000, "4", "E123456789");
    TInvRec& energieAnt = Activum(4000, "4", "E123456789");
    energieAnt.Antillen = "j";
    TInvRec& milieuAnt = Activum(10000, "1", "M123456789");
    milieuAnt.Antillen = "j";
    for (TInvRec* rij : {&energie, &energieAnt, &milieuAnt}) {
      rij->InvAftrekkeus = "n";
      // Betaald is still 0, so the share for this year becomes 0.
      if (g.besteld) rij->DatumIngebruik = "";
    }
    BerekenInvesteringen(set);
    // Must follow the calculation, because the flag depends on the totals filled there.
    ZetSpecificatieVlaggen(set);
    EXPECT_EQ(set.InvestTotal[0][10], 4550);
    EXPECT_EQ(set.InvestTotal[1][10], 1820);
    EXPECT_EQ(set.InvestTotal[2][10], g.eia);
    EXPECT_EQ(set.InvestTotal[2][14], g.mia);
    EXPECT_EQ(set.VpArray[324], g.ditJaar);
    EXPECT_EQ(set.JaNee[17].Str(), g.specificatie);
  }
  // An asset without KIA choice or category has no energy or environmental deduction, so investing
  // alone leaves answer 17 empty.
  set.Reset();
  Activum(10000).InvAftrekkeus = "n";
  BerekenInvesteringen(set);
  ZetSpecificatieVlaggen(set);
  EXPECT_EQ(set.InvestTotal[2][10] + set.InvestTotal[2][14], 0);
  EXPECT_EQ(set.JaNee[17].Str(), "");
}

// Earlier years' deductions: a second run gives the same totals.
TEST_F(QebInvesteringsaftrek, EarlierYearsRecomputeOnEveryRun) {
  TIVJRec& inGebruik = set.IVJList->NieuweRegel();
  inGebruik.Omschr = "Machine";
  inGebruik.TotAftrek = 1000;
  inGebruik.VoorAftrek = 300;
  inGebruik.DatumIngebruik = "01012020";
  TIVJRec& besteld = set.IVJList->NieuweRegel();
  besteld.Omschr = "Schip";
  besteld.TotAftrek = 5000;
  besteld.Betaald = 1500;
  besteld.Antillen = "j";
  for (int run = 0; run < 2; ++run) {
    BerekenInvesteringen(set);
    // The machine is in use and takes all that is left, 1,000 - 300 = 700. The ship is not, so its
    // 5,000 is held to the 1,500 paid and 3,500 remains for item 336.
    EXPECT_EQ(set.VpArray[335], 700 + 1500);
    EXPECT_EQ(set.VpArray[338], 700);
    EXPECT_EQ(set.VpArray[339], 1500);
    EXPECT_EQ(set.VpArray[336], 3500);
    // What was open at the start of the year: 700 + 5,000.
    EXPECT_EQ(set.VpArray[332], 5700);
    EXPECT_EQ(set.VpArray[334], 1500);
    // The row has no investment date, which the calculation records with this constant instead of
    // a day number.
    EXPECT_EQ(set.IVJList->Regel(0).JuldatInvest, QebGeenInvesteringsdatum);
  }
}

// Disinvestments of 2,000 add nothing back without the no-threshold answer.
TEST_F(QebInvesteringsaftrek, Disinvestments) {
  // 28 % of voorAftrek is added back, 560 for 2,000 and 840 for 3,000. For 6,000 it would be
  // 1,680, but no more returns than the 1,400 once deducted.
  struct Geval {
    long double voorAftrek;
    const char* geenDrempel;
    long double terug;
  } gevallen[] = {{2000, "", 0}, {2000, "j", 560}, {3000, "", 840}, {6000, "", 1400}};
  for (const Geval& g : gevallen) {
    set.Reset();
    TDesRec& rij = set.DesList->NieuweRegel();
    rij.Omschr = "Verkochte machine";
    rij.DatumInvest = "15032019";
    rij.InvestBedrag = 5000;
    rij.VoorAftrek = g.voorAftrek;
    rij.TotPerc = 28;
    rij.InvestAftrek = 1400;
    set.JaNee[82] = g.geenDrempel;
    BerekenInvesteringen(set);
    // The disinvested amount is totalled even when the threshold keeps the addition at 0.
    EXPECT_EQ(set.VpArray[333], g.voorAftrek);
    EXPECT_EQ(set.VpArray[320], g.terug) << static_cast<double>(g.voorAftrek) << g.geenDrempel;
    // Despite its name the field holds the eight digits of the date read as one number, not a
    // count of days.
    EXPECT_EQ(set.DesList->Regel(0).JuldatInvest, 15032019);
  }
}

TEST_F(QebInvesteringsaftrek, Tonnage) {
  TModCData& schip = set.ModelC->Regel(0);
  schip.NaamSchip = "Zeemeeuw";
  schip.Tonnage = 1500;
  schip.PercDeelname = 50;
  schip.Periode = "0101-3112";
  schip.Landcode = "nld";
  TModCData& klein = set.ModelC->NieuweRegel();
  klein.NaamSchip = "Meeuw";
  klein.Tonnage = 1000;
  // The calculation sets so small a share to 0, and the ship then earns nothing.
  klein.PercDeelname = 0.000001L;
  klein.Periode = "0101-3112";
  BerekenTonnage(set);
  EXPECT_EQ(schip.Tarief, 1248);
  EXPECT_EQ(schip.AantalDagen, 365);
  // 1,248 / 100 x 365 is 4,555.2; half of it, cut down to whole euros, is 2,277.
  EXPECT_EQ(schip.Winst, 2277);  // 4,555 for half the ship
  EXPECT_EQ(schip.Landcode.Str(), "NLD");
  EXPECT_EQ(klein.PercDeelname, 0);
  EXPECT_EQ(klein.Winst, 0);
  EXPECT_EQ(set.VpArray[314], 2277);
  EXPECT_EQ(set.GwwArray[131], 1);
  EXPECT_EQ(set.ModelC->TotaalWinst, 2277);
}

// The deductions reach the taxable amount in the same run, and a second run
// gives the same figures.
TEST_F(QebInvesteringsaftrek, TaxableAmountInTheSameRun) {
  set.Strings[QebStrBeginBoekjaar] = "01012021";
  set.Strings[QebStrEindeBoekjaar] = "31122021";
  set.VpArray[39] = 100000;
  Activum(30000);
  BerekenVpbAangifteGeforceerd(set);
  EXPECT_EQ(set.BiljetArray[161], 8400);
  // 100,000 - 8,400. If the second run started from its own result, it would deduct the 8,400
  // twice.
  EXPECT_EQ(set.BiljetArray[64], 91600);
  BerekenVpbAangifteGeforceerd(set);
  EXPECT_EQ(set.BiljetArray[64], 91600);
  EXPECT_EQ(set.JaNee[17].Str(), "");
  EXPECT_EQ(set.JaNee[90].Str(), "j");
}
