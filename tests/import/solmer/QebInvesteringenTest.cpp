#include <gtest/gtest.h>

#include <string>

#include "import/solmer/QebInvesteringen.h"
#include "import/solmer/QebVariabelen.h"
#include "platform/core/Classes.h"
#include "tests/import/solmer/QebRijCodeerder.h"
#include "tests/import/solmer/QebSchemaLezer.h"

using qebtest::CodeerRij;
using filertest::TCodeerder;

// A new list, and a list after Opschonen, ends with one empty row of its own
// row class.
TEST(QebInvesteringen, NewAndTidiedListsHoldOneEmptyRow) {
  TInvList inv;
  TDesList des;
  TIVJList ivj;
  EXPECT_EQ(inv.Count(), 1);
  EXPECT_TRUE(inv.IsLeeg());
  EXPECT_EQ(des.Count(), 1);
  EXPECT_EQ(ivj.Count(), 1);
  inv.Regel(0).Omschr = "Heftruck";
  inv.NieuweRegel().JuldatInvest = 5;
  inv.NieuweRegel();
  inv.Opschonen();
  ASSERT_EQ(inv.Count(), 2);
  EXPECT_EQ(inv.Regel(0).Omschr.Str(), "Heftruck");
  EXPECT_TRUE(inv.Regel(1).IsLeeg());
  des.Opschonen();
  EXPECT_EQ(des.Count(), 1);
  EXPECT_THROW(des.Regel(1), platform::EListError);
}

// Which fields make a row filled, and when it counts, per row class.
TEST(QebInvesteringen, EmptinessAndCountingPerRowClass) {
  TInvRec inv;
  TIVJRec ivj;
  TDesRec des;
  inv.Omschr = ivj.Omschr = des.Omschr = "Bestelbus";
  EXPECT_FALSE(ivj.IsLeeg());
  EXPECT_TRUE(ivj.TeltMee());
  EXPECT_FALSE(inv.IsLeeg());
  EXPECT_FALSE(inv.TeltMee());  // no investment amount
  EXPECT_FALSE(des.TeltMee());
  inv.InvestBedrag = des.InvestBedrag = 1000;
  EXPECT_TRUE(inv.TeltMee());
  EXPECT_TRUE(des.TeltMee());
  inv.Fout = true;
  EXPECT_FALSE(inv.TeltMee());

  // Fields the test does not look at leave a row empty.
  TInvRec alleenAftrek;
  alleenAftrek.MilieuAftrek = 5;
  EXPECT_TRUE(alleenAftrek.IsLeeg());
  TDesRec volgAftrek;
  volgAftrek.VolgAftrek = 5;
  EXPECT_FALSE(volgAftrek.IsLeeg());
  TIVJRec zonderOmschrijving;
  zonderOmschrijving.VoorAftrek = 5;
  EXPECT_FALSE(zonderOmschrijving.IsLeeg());
  EXPECT_FALSE(zonderOmschrijving.TeltMee());
  TBijRec bij;
  bij.PercentInvestAftrek = 28;
  EXPECT_FALSE(bij.IsLeeg());
  EXPECT_FALSE(bij.TeltMee());
  // The base looks at every stored field but the investment day number.
  TInvBaseRec basis;
  basis.JuldatInvest = 0x20000039;
  EXPECT_TRUE(basis.IsLeeg());
  basis.PercEnergieAftrek = 1;
  EXPECT_FALSE(basis.IsLeeg());
  EXPECT_FALSE(basis.TeltMee());
}

// The percentage and deduction of a row's category, and the rows marked as
// unable to carry the deduction.
TEST(QebInvesteringen, EnvironmentalAndEnergyDeduction) {
  TQebReservering reservering;
  const struct {
    const char* categorie;
    long double investering;
    long double milieu, energie;
    long double percentage, aftrek;
    bool fout;
  } gevallen[] = {
      {"2", 10000, 5000, 0, 36, 5000, false},
      {"4", 10000, 5000, 700, 45.5L, 700, false},
      {"", 10000, 5000, 0, 0, 0, false},
      {"5", 10000, 5000, 0, 0, 0, false},
      {"1", 449, 5000, 0, 36, 5000, true},  // below the per-asset minimum
      {"3", 10000, 0, 0, 36, 0, true},      // no deduction at all
  };
  for (const auto& g : gevallen) {
    TInvList lijst;
    TInvRec& rij = lijst.Regel(0);
    rij.Omschr = "Zonnepanelen";
    rij.Milieucategorie = g.categorie;
    rij.InvestBedrag = g.investering;
    rij.MilieuAftrek = g.milieu;
    rij.PercentMilieuAftrek = 36;
    rij.EnergieAftrek = g.energie;
    rij.PercEnergieAftrek = 45.5L;
    lijst.BepaalMilieuEnergieAftrek(QebHuidig);
    EXPECT_EQ(rij.MilieuEnergiePercentage, g.percentage) << g.categorie;
    EXPECT_EQ(rij.MilieuEnergieAftrek, g.aftrek) << g.categorie;
    EXPECT_EQ(rij.Fout, g.fout) << g.categorie << " " << static_cast<double>(g.investering);
  }
  // A description only: not counted, so faulty; the amount is taken into euro
  // before the minimum.
  TInvList lijst;
  lijst.Regel(0).Omschr = "Machine";
  lijst.NieuweRegel() = lijst.Regel(0);
  lijst.Regel(1).InvestBedrag = 300;
  lijst.Regel(1).MilieuAftrek = 100;
  QebHuidig.JaNee[70] = "j";
  QebHuidig.BiljetArray[151] = 2;
  lijst.BepaalMilieuEnergieAftrek(QebHuidig);
  EXPECT_TRUE(lijst.Regel(0).Fout);
  EXPECT_FALSE(lijst.Regel(1).Fout);
}

// A row reads every field in order; the number is kept to 16 bits.
TEST(QebInvesteringen, ReadsRowsInOrder) {
  TCodeerder c;
  c.Int(2);
  CodeerRij(c, TInvBaseRec::Velden(), 2022001,
            {{"Nummer", int32_t{70000}}, {"JuldatInvest", int32_t{0x20000039}}, {"Omschr", std::string("Heftruck")},
             {"MiaMeldingsNummer", std::string("M123456789")}, {"PercEnergieAftrek", 45.5L}});
  CodeerRij(c, TInvBaseRec::Velden(), 2022001, {{"Milieucategorie", std::string("4")}, {"VolgAftrek", 9.0L}});
  TDesList lijst;
  ASSERT_TRUE(qebtest::LeesSchema(lijst, c, 2022001));
  ASSERT_EQ(lijst.Count(), 2);
  EXPECT_EQ(lijst.Regel(0).Nummer, 4464);
  EXPECT_EQ(lijst.Regel(0).JuldatInvest, 0x20000039);
  EXPECT_EQ(lijst.Regel(0).MiaMeldingsNummer.Str(), "M123456789");
  EXPECT_EQ(lijst.Regel(0).PercEnergieAftrek, 45.5L);
  EXPECT_EQ(lijst.Regel(1).Milieucategorie.Str(), "4");
  EXPECT_EQ(lijst.Regel(1).VolgAftrek, 9);
  EXPECT_FALSE(lijst.Regel(1).IsLeeg());
}

// Last year's rows with deduction left become numbered rows of the earlier
// years' investments.
TEST(QebInvesteringen, TakesOverRowsWithDeductionLeft) {
  TIVJList lijst;
  lijst.Clear();
  TInvRec zonder, met;
  zonder.Omschr = "Oud";
  met.Omschr = "Heftruck";
  met.TotAftrek = 1000;
  met.VoorAftrek = 200;
  met.DitTotaalAftrek = 300;
  met.VolgAftrek = 500;
  met.Antillen = "n";
  met.DatumInvest = "01032021";
  met.InvestBedrag = 9000;
  int32_t nummer = 0;
  EXPECT_EQ(lijst.NeemRegelOver(zonder, nummer), nullptr);
  TIVJRec* rij = lijst.NeemRegelOver(met, nummer);
  ASSERT_NE(rij, nullptr);
  EXPECT_EQ(nummer, 1);
  EXPECT_EQ(lijst.Count(), 1);
  EXPECT_EQ(rij->Nummer, 1);
  EXPECT_EQ(rij->Omschr.Str(), "Heftruck");
  EXPECT_EQ(rij->VoorAftrek, 500);
  EXPECT_EQ(rij->VolgAftrek, 500);
  EXPECT_EQ(rij->TotAftrek, 1000);
  EXPECT_EQ(rij->DatumInvest.Str(), "01032021");
  EXPECT_EQ(rij->InvestBedrag, 0);
}
