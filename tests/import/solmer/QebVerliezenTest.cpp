/*
 * Checks how losses are set off against this year's room, how a loss is carried back to last
 * year's taxable amount, and how subsidiaries' interest is totalled. The fixture tests fill
 * numbered slots and list rows of the shared set QebHuidig, run a calculation on it and read the
 * results back from that same set. The calculations also rewrite input rows, so a second call
 * within a test starts from what the first one left. A "j" in JaNee[13] marks a fiscal unity and
 * brings the subsidiaries' amounts into the totals; PeriodeFout is tested apart, on plain date
 * strings.
 */
#include <gtest/gtest.h>

#include <string>

#include "import/solmer/QebVariabelen.h"
#include "import/solmer/QebVerliesverrekening.h"
#include "import/solmer/QebVerliezen.h"
#include "store/tables/NummerControles.h"

namespace {

// Must pass IsGeldigRSIN: SetUp stops a test when it does not, because the expected flags for
// invalid numbers would then mean nothing.
constexpr const char* GeldigNummer = "800000006";

// The reservation is a member, so it is held from before SetUp until the test object is destroyed.
// The set is a reference to the global one, not a copy: whatever a test writes is what the
// calculations see.
class QebVerliezen : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(IsGeldigRSIN(GeldigNummer)); }
  TQebReservering reservering;
  TQebVariabelen& set = QebHuidig;
};

// Fills only the inputs of a row. Verrekening, Resteert and FoutBoekjaar are left for
// VerrekenVerliezenFE to work out.
void MoederRij(TQebVariabelen& set, int i, const char* begin, const char* einde, long double verlies) {
  TCFMoederRec& rij = set.CFMoederList->Regel(i);
  rij.Boekjaarbegin = begin;
  rij.boekjaareind = einde;
  rij.VerliesDochter = verlies;
}

}  // namespace

// Dates are ddmmyyyy. The cases fix the limits from both sides: 2011 passes where 2010 fails, 2019
// to 2021 (three years) passes where 2018 to 2021 (four) fails, and an end before its begin fails.
TEST(QebPeriodeFout, Cases) {
  struct Geval {
    const char* begin;
    const char* einde;
    bool fout;
  } gevallen[] = {
      {"01012020", "31122020", false}, {"01012008", "31122009", true}, {"01012022", "31122023", true},
      {"01012011", "31122011", false}, {"01012010", "31122010", true}, {"01012019", "31122021", false},
      {"01012018", "31122021", true},  {"31122020", "01012020", true},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(PeriodeFout(g.begin, g.einde), g.fout) << g.begin << "-" << g.einde;
}

// The parent's rows are set off in list order up to the room; the rests add up.
TEST_F(QebVerliezen, ParentRowsBeyondTheRoom) {
  // The room. Rows take 40,000 and 50,000, which leaves 10,000 for the third row's 30,000, so
  // 20,000 of it remains and the fourth row gets nothing.
  set.BiljetArray[55] = 100000;
  MoederRij(set, 0, "01012019", "31122019", 40000);
  MoederRij(set, 1, "01012020", "", 50000);           // no end date: 1
  MoederRij(set, 2, "01012008", "31122009", 30000);   // period fails: -1
  MoederRij(set, 3, "", "", 25000);                   // not set off: not checked
  MoederRij(set, 4, "01012020", "31122020", -5000);   // counts as 0
  set.Strings[4] = GeldigNummer;
  set.Strings[1] = "Moeder BV";
  VerrekenVerliezenFE(set);
  const TCFMoederList& lijst = *set.CFMoederList;
  const long double verrekend[] = {40000, 50000, 10000, 0, 0};
  const long double rest[] = {0, 0, 20000, 25000, 0};
  const int fout[] = {0, 1, -1, 0, 0};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(lijst.Regel(i).Verrekening, verrekend[i]) << i;
    EXPECT_EQ(lijst.Regel(i).Resteert, rest[i]) << i;
    EXPECT_EQ(lijst.Regel(i).FoutBoekjaar, fout[i]) << i;
  }
  EXPECT_EQ(lijst.Regel(4).VerliesDochter, 0);
  // The totals tie together: losses 40,000 + 50,000 + 30,000 + 25,000 = 145,000, of which 100,000
  // is set off and 20,000 + 25,000 = 45,000 remains. The row of -5,000 adds nothing, and the two
  // faulty rows still count with their amounts.
  EXPECT_EQ(set.VpArray[187], 100000);
  EXPECT_EQ(set.VpArray[188], 145000);
  EXPECT_EQ(set.VpArray[189], 100000);
  EXPECT_EQ(set.VpArray[190], 45000);
  EXPECT_EQ(set.VpArray[198], 1);
  EXPECT_EQ(set.VpArray[196], 1);
  EXPECT_EQ(set.VpArray[191], 100000);
  EXPECT_EQ(lijst.FinrMoeder, GeldigNummer);
  EXPECT_EQ(lijst.NaamMoeder, "Moeder BV");
  EXPECT_TRUE(lijst.FinrMoederGeldig);
}

// Outside a fiscal unity the subsidiaries' losses do not count, but their rows
// keep their checks; inside they reduce the parent's room.
TEST_F(QebVerliezen, SubsidiaryRows) {
  TCFDochterList& lijst = *set.CFDochterList;
  // Too short a number: it is padded with zeros to nine digits, fails the check and gets the
  // question mark. The number with dashes further down is stripped to its digits and passes.
  lijst.Regel(0).FinrDochter = "123";
  lijst.Regel(0).Verrekening = 20000;
  lijst.Regel(0).Resteert = 5000;
  lijst.Regel(0).Boekjaarbegin = "01012020";
  lijst.Regel(0).boekjaareind = "31122020";
  lijst.Regel(1).FinrDochter = "";
  lijst.Regel(1).Verrekening = -100;  // counts as 0 and is not checked
  lijst.Regel(2).FinrDochter = "8000-00-006";
  lijst.Regel(2).Verrekening = 10000;
  lijst.Regel(2).Boekjaarbegin = "01012021";
  set.BiljetArray[55] = 50000;
  set.BiljetArray[32] = -7;
  MoederRij(set, 0, "01012020", "31122020", 100000);
  VerrekenVerliezenFE(set);
  EXPECT_EQ(lijst.Regel(0).FinrDochter.Str(), "000000123");
  EXPECT_EQ(lijst.Regel(0).Vraagteken.Str(), " ? ");
  EXPECT_EQ(lijst.Regel(0).FinrOngeldig, 1);
  EXPECT_EQ(lijst.Regel(0).FoutBoekjaar, 0);
  EXPECT_EQ(lijst.Regel(1).Verrekening, 0);
  EXPECT_EQ(lijst.Regel(1).FinrOngeldig, 0);
  EXPECT_EQ(lijst.Regel(2).FinrDochter.Str(), GeldigNummer);
  EXPECT_EQ(lijst.Regel(2).Vraagteken.Str(), "");
  EXPECT_EQ(lijst.Regel(2).FoutBoekjaar, 1);
  // Without a fiscal unity nothing of the subsidiaries is set off, so the parent's row can use the
  // whole room of 50,000.
  EXPECT_EQ(set.VpArray[186], 0);
  EXPECT_EQ(set.VpArray[182], 5000);
  EXPECT_EQ(set.VpArray[193], 1);
  EXPECT_EQ(set.VpArray[197], 1);
  EXPECT_EQ(set.BiljetArray[32], 0);
  EXPECT_EQ(set.VpArray[191], 50000);

  // The same rows again, now in a fiscal unity: the subsidiaries take 20,000 + 0 + 10,000 =
  // 30,000, which leaves the parent 20,000 of the 50,000. Slot 192 adds the parent's full loss of
  // 100,000 to those 30,000.
  set.JaNee[13] = "j";
  VerrekenVerliezenFE(set);
  EXPECT_EQ(set.VpArray[186], 30000);
  EXPECT_EQ(set.VpArray[187], 20000);
  EXPECT_EQ(set.VpArray[189], 20000);
  EXPECT_EQ(set.VpArray[191], 50000);
  EXPECT_EQ(set.VpArray[192], 130000);
}

// The carry-back is capped at last year's taxable amount; the remainder stays.
TEST_F(QebVerliezen, CarryBackCapped) {
  // Slot 181 is the loss and slot 184 last year's taxable amount. With no choice in slot 115 the
  // most possible goes back: 30,000 of the 50,000, so 20,000 is left to carry forward and nothing
  // of last year's amount remains.
  set.VpArray[181] = 50000;
  set.VpArray[184] = 30000;
  VerrekenVerliesTerug(set);
  EXPECT_EQ(set.VpArray[113], 50000);
  EXPECT_EQ(set.VpArray[214], 30000);
  EXPECT_EQ(set.VpArray[241], 20000);
  EXPECT_EQ(set.VpArray[244], 0);
  EXPECT_EQ(set.VpArray[203], 30000);
  EXPECT_EQ(set.CarryBackList->Moederregel.VerliesDochter, 30000);

  // A choice below the maximum replaces it: 10,000 goes back, 40,000 of the loss stays and 20,000
  // of last year's amount is untouched.
  set.VpArray[115] = 10000;  // the user's own choice
  VerrekenVerliesTerug(set);
  EXPECT_EQ(set.VpArray[214], 10000);
  EXPECT_EQ(set.VpArray[241], 40000);
  EXPECT_EQ(set.VpArray[244], 20000);
  set.VpArray[115] = -1;  // nothing carried back
  VerrekenVerliesTerug(set);
  EXPECT_EQ(set.VpArray[214], 0);
  EXPECT_EQ(set.VpArray[241], 50000);
}

// The amount carried back lies between 0 and what last year's taxable amount
// can take; a negative taxable amount takes nothing and the loss stays whole.
TEST_F(QebVerliezen, CarryBackNeverNegative) {
  struct Geval {
    const char* eenheid;
    long double verlies, belastbaar, terug, resteert, vorigJaarRest;
  } gevallen[] = {
      {"", 100000, -20000, 0, 100000, 0},      {"", 100000, 0, 0, 100000, 0},
      {"", 100000, 30000, 30000, 70000, 0},    {"", 100000, 250000, 100000, 0, 150000},
      {"j", 100000, -20000, 0, 100000, 0},     {"j", 100000, 30000, 30000, 70000, 0},
  };
  // The set is not reset between cases, so each one overwrites all three inputs. The "j" cases
  // have no subsidiary rows filled and must give the same result as a company on its own.
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.eenheid) + " " + std::to_string(static_cast<double>(g.belastbaar)));
    set.JaNee[13] = g.eenheid;
    set.VpArray[181] = g.verlies;
    set.VpArray[184] = g.belastbaar;
    VerrekenVerliesTerug(set);
    EXPECT_EQ(set.VpArray[214], g.terug);
    EXPECT_EQ(set.VpArray[215], g.terug);
    EXPECT_EQ(set.VpArray[241], g.resteert);
    EXPECT_EQ(set.VpArray[244], g.vorigJaarRest);
    EXPECT_EQ(set.CarryBackList->Moederregel.VerliesDochter, g.terug);
  }
  // In a fiscal unity the companies take their part; the own part stays at 0.
  set.JaNee[13] = "j";
  // The subsidiary can take back 10,000 of its 15,000, the size of its own taxable amount. The
  // parent's negative amount takes nothing and must not lower that total: 10,000 goes back and
  // 90,000 stays.
  set.VpArray[181] = 100000;
  set.VpArray[184] = -20000;
  TCarryBackRec& rij = set.CarryBackList->Regel(0);
  rij.FinrDochter = GeldigNummer;
  rij.VerliesDochter = 15000;
  rij.BelastbaarDochter = 10000;
  VerrekenVerliesTerug(set);
  EXPECT_EQ(set.CarryBackList->Moederregel.VerliesDochter, 0);
  EXPECT_EQ(set.VpArray[214], 10000);
  EXPECT_EQ(set.VpArray[215], 0);
  EXPECT_EQ(set.VpArray[241], 90000);
  EXPECT_EQ(set.VpArray[244], 0);
}

// A chosen amount above the loss carries back what was chosen and leaves
// nothing to carry forward: the loss carried forward is never negative.
TEST_F(QebVerliezen, AChosenAmountAboveTheLossCarriesNothingForward) {
  struct Geval {
    const char* eenheid;
    long double gekozen, terug, resteert;
  } gevallen[] = {
      {"", 70000, 70000, 0},      {"", 50000, 50000, 0},      {"", 40000, 40000, 10000},
      {"j", 60000, 60000, 0},     {"j", 45000, 45000, 5000},
  };
  // The loss is 50,000, so a choice of 70,000 leaves 0 and not -20,000. In a fiscal unity the
  // choice is the total carried back, the subsidiary's part included: 45,000 leaves 5,000.
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.eenheid) + " " + std::to_string(static_cast<double>(g.gekozen)));
    set.JaNee[13] = g.eenheid;
    set.VpArray[181] = 50000;
    set.VpArray[184] = 80000;
    set.VpArray[115] = g.gekozen;
    // Filled anew in each case, because the carry-back lowers a row's loss to what that company
    // can take.
    TCarryBackRec& rij = set.CarryBackList->Regel(0);
    rij.FinrDochter = GeldigNummer;
    rij.VerliesDochter = 15000;
    rij.BelastbaarDochter = 10000;
    VerrekenVerliesTerug(set);
    EXPECT_EQ(set.VpArray[214], g.terug);
    EXPECT_EQ(set.VpArray[241], g.resteert);
  }
}

// Follows one carry-back through a parent and two subsidiaries, where each company is capped by
// its own taxable amount.
TEST_F(QebVerliezen, CarryBackInAFiscalUnity) {
  set.JaNee[13] = "j";
  set.VpArray[181] = 50000;
  set.VpArray[184] = 30000;
  TCarryBackRec& rij = set.CarryBackList->Regel(0);
  rij.FinrDochter = GeldigNummer;
  rij.VerliesDochter = 15000;
  rij.BelastbaarDochter = 10000;
  set.CarryBackList->Regel(1).FinrDochter = "999";
  set.CarryBackList->Regel(1).VerliesDochter = 500;
  set.CarryBackList->Regel(1).BelastbaarDochter = 4000;
  VerrekenVerliesTerug(set);
  // The row itself is cut from 15,000 to 10,000. The second company's 500 fits within its 4,000
  // and counts although its number is invalid, so together they take 10,500.
  EXPECT_EQ(rij.VerliesDochter, 10000);
  EXPECT_EQ(set.VpArray[185], 10500);
  EXPECT_EQ(set.VpArray[194], 1);
  EXPECT_EQ(set.VpArray[199], 14000);
  EXPECT_EQ(set.VpArray[177], 10500);
  // The parent could use the remaining 39,500 of the loss but stops at its own 30,000. The total
  // is then 40,500, and 9,500 of the 50,000 is carried forward.
  EXPECT_EQ(set.CarryBackList->Moederregel.VerliesDochter, 30000);
  EXPECT_EQ(set.VpArray[214], 40500);
  EXPECT_EQ(set.VpArray[241], 9500);
  EXPECT_EQ(set.VpArray[215], 30000);
  EXPECT_EQ(set.VpArray[244], 0);
  // The subsidiaries keep 14,000 - 10,500 = 3,500 of their taxable amounts. For the whole unity
  // that is 44,000 - 40,500, the same 3,500, since the parent's 30,000 is used up.
  EXPECT_EQ(set.VpArray[202], 3500);
  EXPECT_EQ(set.VpArray[200], 44000);
  EXPECT_EQ(set.VpArray[201], 3500);
  EXPECT_EQ(set.VpArray[203], 40500);
}

// Row checks run with or without a fiscal unity, but the interest counts only within one. Faulty
// rows are flagged and still counted: 5,000 + 3,000 + 1,000 = 9,000, which leaves 1,000 of the
// 10,000 in slot 319.
TEST_F(QebVerliezen, SubsidiaryInterest) {
  TCarryForwardFeRabList& lijst = *set.CarryForwardFeRabList;
  lijst.Regel(0).FinrDochter = GeldigNummer;
  lijst.Regel(0).BeginBoekjaar = "01012020";
  lijst.Regel(0).EindeBoekjaar = "31122020";
  lijst.Regel(0).VerrekeningRente = 5000;
  lijst.Regel(1).FinrDochter = "123";
  lijst.Regel(1).VerrekeningRente = 3000;
  lijst.Regel(2).FinrDochter = GeldigNummer;
  lijst.Regel(2).BeginBoekjaar = "01012008";
  lijst.Regel(2).EindeBoekjaar = "31122008";
  lijst.Regel(2).VerrekeningRente = 1000;
  set.VpArray[319] = 10000;
  VerrekenRenteDochtersFE(set);
  EXPECT_EQ(set.VpArray[251], 0);  // no fiscal unity
  EXPECT_EQ(lijst.Regel(1).Vraagteken.Str(), " ? ");
  set.JaNee[13] = "j";
  VerrekenRenteDochtersFE(set);
  EXPECT_EQ(lijst.Regel(0).BoekjaarOngeldig, 0);
  EXPECT_EQ(lijst.Regel(1).FinrOngeldig, 1);
  // A row without dates is as wrong as one from 2008, which makes the two counted in slot 254.
  EXPECT_EQ(lijst.Regel(1).BoekjaarOngeldig, 1);
  EXPECT_EQ(lijst.Regel(2).BoekjaarOngeldig, 1);
  EXPECT_EQ(set.VpArray[251], 9000);
  EXPECT_EQ(set.VpArray[252], 1);
  EXPECT_EQ(set.VpArray[254], 2);
  EXPECT_EQ(set.VpArray[255], 1000);
}
