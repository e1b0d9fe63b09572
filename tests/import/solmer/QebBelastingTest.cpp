#include <gtest/gtest.h>

#include "import/solmer/QebBelasting.h"
#include "import/solmer/QebBerekening.h"
#include "import/solmer/QebBuitenlandseBelasting.h"
#include "import/solmer/QebBuitenlandseResultaten.h"
#include "import/solmer/QebBuitenlandseVerrekening.h"
#include "import/solmer/QebInvesteringen.h"
#include "import/solmer/QebZeescheepvaart.h"
#include "import/solmer/QebVariabelen.h"
#include "store/va/VpbTarieven.h"

namespace {

class QebBelasting : public ::testing::Test {
 protected:
  TQebReservering reservering;
  TQebVariabelen& set = QebHuidig;

  // The tax step over taxable amount x in the book year begin..einde.
  void Bereken(long double x, const char* begin = "01012021", const char* einde = "31122021") {
    set.Strings[QebStrBeginBoekjaar] = begin;
    set.Strings[QebStrEindeBoekjaar] = einde;
    set.BiljetArray[64] = x;
    set.GwwArray[49] = x;
    BerekenBelasting(set);
  }
};

}  // namespace

TEST_F(QebBelasting, CalendarYearAndProvisionalAssessment) {
  set.BiljetArray[240] = 15000;
  set.BiljetArray[247] = 5000;
  Bereken(300000);
  EXPECT_EQ(set.BiljetArray[73], 300000);
  EXPECT_EQ(set.BiljetArray[74], 50500);
  EXPECT_EQ(set.BiljetArray[45], 50500);
  EXPECT_EQ(set.BiljetArray[110], 50500);
  EXPECT_EQ(set.BiljetArray[56], 20000);
  EXPECT_EQ(set.BiljetArray[57], 30500);
  EXPECT_EQ(set.BiljetArray[88], 52);
  EXPECT_EQ(set.BiljetArray[90], 50);
}

// Down to a multiple of 5; nothing on a negative amount.
TEST_F(QebBelasting, TaxableAmountRoundedDown) {
  struct Geval {
    long double x, grondslag, belasting;
  } gevallen[] = {{1004, 1000, 150}, {1005, 1005, 150}, {-5000, 0, 0}, {245003, 245000, 36750}};
  for (const Geval& g : gevallen) {
    Bereken(g.x);
    EXPECT_EQ(set.BiljetArray[73], g.grondslag) << static_cast<double>(g.x);
    EXPECT_EQ(set.BiljetArray[74], g.belasting) << static_cast<double>(g.x);
  }
}

// A broken book year: each calendar year's rates by its days, truncated once.
TEST_F(QebBelasting, BrokenBookYearSplitByDays) {
  Bereken(500003, "01072021", "30062022");
  EXPECT_EQ(set.BiljetArray[73], 500000);
  EXPECT_EQ(set.BiljetArray[101], 184);
  EXPECT_EQ(set.BiljetArray[102], 181);
  EXPECT_EQ(set.BiljetArray[103], 365);
  EXPECT_EQ(set.BiljetArray[74], 93478);  // (184 x 100,500 + 181 x 86,340) / 365
}

// Where both years tax alike the share is whole and stays so: never a euro
// short (15,000 for 100,000, not 14,999).
TEST_F(QebBelasting, WholeSharesStayWhole) {
  const char* jaren[][2] = {{"01102021", "30092022"}, {"01072021", "30062022"}, {"02012021", "01012022"}};
  for (const auto& jaar : jaren) {
    for (long double x = 1000; x <= 245000; x += 4015) {
      Bereken(x, jaar[0], jaar[1]);
      EXPECT_EQ(set.BiljetArray[74], VpbBelasting2021(set.BiljetArray[73] + 0.01L))
          << jaar[0] << " " << static_cast<double>(x);
    }
  }
  Bereken(100000, "01102021", "30092022");
  EXPECT_EQ(set.BiljetArray[74], 15000);
  Bereken(300000, "01102021", "30092022");
  EXPECT_EQ(set.BiljetArray[74], 46386);  // (92 x 50,500 + 273 x 45,000) / 365
  EXPECT_EQ(GewogenBelasting(92, 273, 0, false, 50500, 45000, 0), 0);
  EXPECT_EQ(GewogenBelasting(100, 200, 400, true, 10, 20, 40), (1000 + 4000 + 4000) / 400);
}

// The participation credit up to the tax after the foreign relief.
TEST_F(QebBelasting, ParticipationCredit) {
  set.BiljetArray[201] = 20000;
  Bereken(100000);
  EXPECT_EQ(set.BiljetArray[45], 15000);
  EXPECT_EQ(set.BiljetArray[203], 15000);
  EXPECT_EQ(set.BiljetArray[202], 5000);
  EXPECT_EQ(set.GwwArray[60], 0);
  EXPECT_EQ(set.BiljetArray[110], 0);
  set.BiljetArray[201] = 2000;
  Bereken(100000);
  EXPECT_EQ(set.BiljetArray[203], 2000);
  EXPECT_EQ(set.BiljetArray[202], 0);
  EXPECT_EQ(set.GwwArray[60], 13000);
  EXPECT_EQ(set.BiljetArray[57], 13000);
}

// Foreign profits of two countries against a taxable amount of 100,000: the
// smaller first, the rest of the larger carried forward.
TEST_F(QebBelasting, ForeignProfitsSmallestFirst) {
  TBuitOvergang& lijst = *set.BuitOvergang;
  lijst.Clear();
  TBuitOvergangData& bel = lijst.NieuweRegel();
  bel.LandCode = "bel";
  bel.Gestald = 80000;
  TBuitOvergangData& deu = lijst.NieuweRegel();
  deu.LandCode = "DEU";
  deu.Gestald = 30000;
  TBuitOvergangData& fout = lijst.NieuweRegel();
  fout.LandCode = "XQZ";  // not a country: not counted
  fout.Gestald = 5000;
  fout.NStalling = 5000;
  Bereken(100000);
  EXPECT_EQ(set.GwwArray[40], 110000);
  EXPECT_EQ(deu.NStalling, 0);
  EXPECT_EQ(bel.NStalling, 10000);
  EXPECT_EQ(fout.NStalling, 5000);
  EXPECT_EQ(set.GwwArray[42], 100000);
  EXPECT_EQ(set.GwwArray[43], 10000);
  EXPECT_EQ(set.BiljetArray[216], 15000);  // the whole tax: the foreign part exceeds the amount
  EXPECT_EQ(set.BiljetArray[94], 15000);
  EXPECT_EQ(set.BiljetArray[57], 0);
}

// Withholding tax above 25 % of the income is not creditable; the part not
// credited lands on the rows with the most tax first.
TEST_F(QebBelasting, WithholdingTaxLimitAndSpread) {
  TBuitVerrekening& normaal = set.BuitenBelast->ExInnov();
  normaal.Clear();
  auto rij = [&](const char* land, long double tax) -> TBuitVerrekeningData& {
    TBuitVerrekeningData& r = normaal.NieuweRegel();
    r.LandCode = land;
    r.InkomenInterest = 100;
    r.BuitBelInterest = tax;
    r.GebruikLandenCheck = "n";
    return r;
  };
  TBuitVerrekeningData& klein = rij("BEL", 200);
  TBuitVerrekeningData& groot = rij("DEU", 300);
  Bereken(100000);
  EXPECT_EQ(set.GwwArray[51], 200);
  EXPECT_EQ(set.GwwArray[48], 500);
  EXPECT_EQ(set.GwwArray[67], 50);
  EXPECT_EQ(set.GwwArray[52], 50);
  EXPECT_EQ(set.GwwArray[144], 450);
  EXPECT_EQ(set.BiljetArray[217], 50);
  EXPECT_EQ(set.BiljetArray[94], 50);
  EXPECT_EQ(set.GwwArray[37], 450);
  EXPECT_EQ(groot.Stalling2, 300);
  EXPECT_EQ(klein.Stalling2, 150);
  EXPECT_EQ(set.BiljetArray[110], 15000 - 50);
}

// Royalties are creditable up to 7 % of their income.
TEST_F(QebBelasting, RoyaltyLimit) {
  TBuitVerrekening& royalty = set.BuitenBelast->Innov();
  royalty.Clear();
  TBuitVerrekeningData& r = royalty.NieuweRegel();
  r.LandCode = "USA";
  r.InkomenRoyalty = 1000;
  r.BuitBelRoyalty = 100;
  r.PercRoyalty = 10;
  Bereken(100000);
  EXPECT_EQ(set.GwwArray[66], 100);
  EXPECT_EQ(set.GwwArray[68], 70);
  EXPECT_EQ(set.GwwArray[143], 70);
  EXPECT_EQ(set.GwwArray[145], 30);
  EXPECT_EQ(r.Stalling2, 30);
  EXPECT_EQ(set.BiljetArray[94], 70);
}

// With the functional currency the taxable amount is taken into euro and
// rounded down to a multiple of 5.
TEST_F(QebBelasting, FunctionalCurrency) {
  set.BiljetArray[160] = 1;
  set.BiljetArray[152] = 0.9L;
  Bereken(100003);
  EXPECT_EQ(set.BiljetArray[59], 90000);
  EXPECT_EQ(set.BiljetArray[73], 90000);
  EXPECT_EQ(set.BiljetArray[74], 13500);
  EXPECT_EQ(set.BiljetArray[153], 15000);
}

// The worked examples of the taxable amount and the tax through the whole
// computation.
TEST_F(QebBelasting, WorkedExamplesThroughTheComputation) {
  struct Geval {
    const char* begin;
    const char* einde;
    long double winst, voorlopig;
    long double teBelasten, grondslag, belasting, teBetalen;
  } gevallen[] = {
      {"01012021", "31122021", 300000, 20000, 300000, 300000, 50500, 30500},
      {"01072021", "30062022", 500003, 0, 500003, 500000, 93478, 93478},
      {"01012021", "31122021", 1004, 0, 1004, 1000, 150, 150},
      {"01012021", "31122021", -5000, 0, -5000, 0, 0, 0},
  };
  for (const Geval& g : gevallen) {
    set.Reset();
    set.Strings[QebStrBeginBoekjaar] = g.begin;
    set.Strings[QebStrEindeBoekjaar] = g.einde;
    set.VpArray[39] = g.winst;
    set.BiljetArray[240] = g.voorlopig;
    BerekenVpbAangifteGeforceerd(set);
    EXPECT_EQ(set.BiljetArray[64], g.teBelasten) << g.begin << " " << static_cast<double>(g.winst);
    EXPECT_EQ(set.BiljetArray[73], g.grondslag) << static_cast<double>(g.winst);
    EXPECT_EQ(set.BiljetArray[74], g.belasting) << static_cast<double>(g.winst);
    EXPECT_EQ(set.BiljetArray[57], g.teBetalen) << static_cast<double>(g.winst);
  }
}

// Two runs over the same return give the same figures, whatever schedules
// the return has.
TEST_F(QebBelasting, TwoRunsGiveTheSameFigures) {
  set.Strings[QebStrBeginBoekjaar] = "01072021";
  set.Strings[QebStrEindeBoekjaar] = "30062022";
  set.VpArray[39] = 400000;
  set.VpArray[121] = 50000;
  set.VpArray[36] = 18000;
  set.BiljetArray[201] = 1000;
  TInvRec& inv = set.InvList->NieuweRegel();
  inv.Omschr = "Machine";
  inv.InvestBedrag = 30000;
  inv.InvAftrekkeus = "j";
  inv.Milieucategorie = "4";
  TIVJRec& ivj = set.IVJList->NieuweRegel();
  ivj.Omschr = "Oud";
  ivj.TotAftrek = 1000;
  ivj.Betaald = 400;
  TBuitOvergangData& bel = set.BuitOvergang->NieuweRegel();
  bel.LandCode = "BEL";
  bel.Gestald = 20000;
  TObjVrijData& obj = set.ObjVrij->NieuweRegel();
  obj.LandCode = "DEU";
  obj.WinstValuta = 5000;
  TBuitLaagData& laag = set.BuitLaag->NieuweRegel();
  laag.LandCode = "DEU";
  laag.WinstEuroOfFV = -4000;
  TBuitControlledData& cfc = set.BuitControlled->NieuweRegel();
  cfc.LandCode = "CYM";
  cfc.ControlledWinstInput = 3000;
  cfc.BuitBronControlledInput = 500;
  TBuitVerrekeningData& bron = set.BuitenBelast->ExInnov().NieuweRegel();
  bron.LandCode = "USA";
  bron.InkomenDividend = 1000;
  bron.BuitBelDividend = 300;
  bron.PercDividend = 15;
  set.ModelC->Regel(0).NaamSchip = "Zeemeeuw";
  set.ModelC->Regel(0).Tonnage = 2000;
  set.ModelC->Regel(0).PercDeelname = 100;
  set.ModelC->Regel(0).Periode = "0101-3112";
  set.BiljetArray[177] = 10000;

  BerekenVpbAangifteGeforceerd(set);
  TQebReeks<long double, 1, 300> biljet = *set.BiljetArray;
  TQebReeks<long double, 1, 500> vp = *set.VpArray;
  TQebReeks<long double, 1, 150> gww = *set.GwwArray;
  BerekenVpbAangifteGeforceerd(set);
  for (int i = 1; i <= 300; ++i) EXPECT_EQ(set.BiljetArray[i], biljet[i]) << "BiljetArray " << i;
  for (int i = 1; i <= 500; ++i) EXPECT_EQ(set.VpArray[i], vp[i]) << "VpArray " << i;
  for (int i = 1; i <= 150; ++i) EXPECT_EQ(set.GwwArray[i], gww[i]) << "GwwArray " << i;
  EXPECT_NE(set.BiljetArray[74], 0);
  EXPECT_NE(set.VpArray[314], 0);
  EXPECT_NE(set.BiljetArray[188], 0);
}

// Low-taxed foreign profits: 5 % of the profit, at most the Dutch tax on it,
// or the tax paid abroad when that is chosen.
TEST_F(QebBelasting, LowTaxedProfits) {
  TBuitLaagData& rij = set.BuitLaag->NieuweRegel();
  rij.LandCode = "DEU";
  rij.WinstEuroOfFV = 10000;
  rij.GehevenBelasting = 300;
  Bereken(100000);
  EXPECT_EQ(set.GwwArray[135], 10000);
  EXPECT_EQ(set.GwwArray[136], 500);
  EXPECT_EQ(set.GwwArray[137], 1500);
  EXPECT_EQ(set.GwwArray[140], 500);
  EXPECT_EQ(set.BiljetArray[231], 500);
  EXPECT_EQ(set.BiljetArray[96], 14500);
  set.JaNee[75] = "j";
  Bereken(100000);
  EXPECT_EQ(set.GwwArray[141], 300);
  EXPECT_EQ(set.BiljetArray[231], 300);
  EXPECT_EQ(set.BiljetArray[110], 14700);
}

// A controlled foreign company's tax is credited up to the Dutch tax burden
// on its balance.
TEST_F(QebBelasting, ControlledForeignCompany) {
  TBuitControlledData& rij = set.BuitControlled->NieuweRegel();
  rij.LandCode = "CYM";
  rij.ControlledWinstInput = 1000;
  rij.BuitBronControlledInput = 400;
  Bereken(100000);
  EXPECT_DOUBLE_EQ(static_cast<double>(set.GwwArray[57]), 0.15);
  EXPECT_EQ(set.BiljetArray[212], 150);
  EXPECT_EQ(set.BiljetArray[97], 150);
  EXPECT_EQ(set.BiljetArray[95], 14850);
  EXPECT_EQ(set.BiljetArray[92], 150);
}
