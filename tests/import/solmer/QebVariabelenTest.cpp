/*
 * Drives the two global sets QebHuidig and QebVorig through their whole life: reserving, filling,
 * resetting, computing and releasing. Tests on the fixture start with both sets reserved and
 * freshly reset; the QebVariabelenOpslag tests stand outside it, because they look at the state
 * before or after a reservation or need no set. VulAlles puts recognisable values in a set, after
 * which Reset is judged by what is left of them. The two sets share one type but reset
 * differently, so each has its own test.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "import/solmer/QebAandeelhouders.h"
#include "import/solmer/QebAfgezonderdParticulierVermogen.h"
#include "import/solmer/QebBuitenlandseBelasting.h"
#include "import/solmer/QebBuitenlandseResultaten.h"
#include "import/solmer/QebDeelnemingen.h"
#include "import/solmer/QebDividendbelasting.h"
#include "import/solmer/QebHoudsteractiviteiten.h"
#include "import/solmer/QebInnovatiebox.h"
#include "import/solmer/QebInvesteringen.h"
#include "import/solmer/QebKostenLijsten.h"
#include "import/solmer/QebVariabelen.h"
#include "import/solmer/QebVerliesverrekening.h"
#include "import/solmer/QebWillekeurigeAfschrijving.h"
#include "import/solmer/QebZeescheepvaart.h"
#include "platform/core/Exceptions.h"

namespace {

// Fills every kind of storage of a set with something.
void VulAlles(TQebVariabelen& v) {
  // Most writes go to the last item of an array, so one helper shows both that the upper end can
  // be reached and that a reset clears as far as that end.
  v.Strings[60] = "s";
  v.ExtraStrings[100] = "e";
  v.JaNee[200] = "j";
  v.VpArray[500] = 1;
  v.VpVjArray[1] = 2;
  v.GwwArray[150] = 3;
  v.GwwVjArray[50] = 4;
  v.BiljetArray[300] = 5;
  v.InvestTotal[2][99] = 6;
  // The lines are 20 and 7 in different languages and blocks, so the last-line numbers expected
  // after a reset differ and cannot be mixed up.
  v.MemoRegels[QebTaalEN][200][20] = "laatste";
  v.MemoRegels[QebTaalNL][3][7] = "zeven";
  v.EngelsTeksten1[60] = "en1";
  v.EngelsTeksten2[100] = "en2";
  v.VrijeBijlage[60] = "bijlage";
  v.BestuurderEVC[39].ZetTekst(BestuurderVeld::AchterNaam, "Jansen");
  v.ABEVC[20].ZetTekst(ABEVCVeld::NaamVennootschap, "Holding BV");
  v.OndEVC[20].ZetTekst(OndEVCVeld::NaamOnd, "Winkel");
  // This differs from the 1 that a reset gives the current year, and is the value the previous
  // year must still show.
  v.ABEVCIndex = 7;
  v.KopWaarde1 = 5;
  v.KopWaarde2 = 6;
}

// GoogleTest makes a new fixture object for each test, so values written to the global sets by one
// test do not reach the next.
class QebVariabelen : public ::testing::Test {
 protected:
  // Its lifetime is the reservation: making it reserves and resets both sets, destroying it
  // releases them. Without it the first access to an array would throw platform::Exception.
  TQebReservering reservering;
};

}  // namespace

// Every array holds exactly its items; one beyond either end is a range error.
TEST_F(QebVariabelen, EveryArrayAtItsSize) {
  TQebVariabelen& v = QebHuidig;
  // These arrays count from 1, so index 0 is refused just like the one past the end.
  EXPECT_THROW(v.Strings[0], platform::ERangeError);
  EXPECT_THROW(v.Strings[61], platform::ERangeError);
  EXPECT_THROW(v.ExtraStrings[101], platform::ERangeError);
  EXPECT_THROW(v.JaNee[201], platform::ERangeError);
  EXPECT_THROW(v.VpArray[501], platform::ERangeError);
  EXPECT_THROW(v.VpVjArray[0], platform::ERangeError);
  EXPECT_THROW(v.GwwArray[151], platform::ERangeError);
  EXPECT_THROW(v.GwwVjArray[51], platform::ERangeError);
  EXPECT_THROW(v.BiljetArray[301], platform::ERangeError);
  EXPECT_THROW(v.InvestTotal[3][1], platform::ERangeError);
  EXPECT_THROW(v.InvestTotal[0][100], platform::ERangeError);
  // The language counts from 0, the block and the line from 1. Each of these three statements
  // pushes one index past its end (2, 201, 21) and keeps the other two valid.
  EXPECT_THROW(v.MemoRegels[2][1][1], platform::ERangeError);
  EXPECT_THROW(v.MemoRegels[0][201][1], platform::ERangeError);
  EXPECT_THROW(v.MemoRegels[0][1][21], platform::ERangeError);
  EXPECT_THROW(v.LaatsteRegel[1][201], platform::ERangeError);
  EXPECT_THROW(v.EngelsTeksten1[61], platform::ERangeError);
  EXPECT_THROW(v.EngelsTeksten2[101], platform::ERangeError);
  EXPECT_THROW(v.VrijeBijlage[61], platform::ERangeError);
  EXPECT_THROW(v.BestuurderEVC[40], platform::ERangeError);
  EXPECT_THROW(v.ABEVC[21], platform::ERangeError);
  EXPECT_THROW(v.OndEVC[0], platform::ERangeError);
  VulAlles(v);  // the last items all exist
  // Too long a text is no error: it is cut to the field, here 50 characters to 40, below 80 to 70
  // and "ja" to "j".
  v.Strings[1] = std::string(50, 'x');
  EXPECT_EQ(v.Strings[1].Str(), std::string(40, 'x'));
  v.MemoRegels[0][1][1] = std::string(80, 'y');
  EXPECT_EQ(v.MemoRegels[0][1][1].Str(), std::string(70, 'y'));
  v.JaNee[1] = "ja";
  EXPECT_EQ(v.JaNee[1].Str(), "j");
}

TEST_F(QebVariabelen, ResetOfTheCurrentYearSet) {
  TQebVariabelen& v = QebHuidig;
  VulAlles(v);
  v.Reset();
  // The last-line numbers come from the memo lines as they were.
  EXPECT_EQ(v.LaatsteRegel[QebTaalEN][200], 20);
  EXPECT_EQ(v.LaatsteRegel[QebTaalNL][3], 7);
  // Only the English block 200 was filled, so the Dutch one stays 0: the numbers are kept per
  // language.
  EXPECT_EQ(v.LaatsteRegel[QebTaalNL][200], 0);
  // Not all strings end up empty: items 7 and 8 get the first and last day of the book year.
  EXPECT_EQ(v.Strings[7].Str(), "01012021");
  EXPECT_EQ(v.Strings[8].Str(), "31122021");
  EXPECT_EQ(v.Strings[60].Str(), "");
  EXPECT_EQ(v.ExtraStrings[100].Str(), "");
  EXPECT_EQ(v.JaNee[200].Str(), "");
  // VulAlles left a 1 in item 500 and a 2 in item 1 of the other array, so a sum of 0 over the
  // full range shows that neither end was skipped.
  EXPECT_EQ(v.SomVp(1, 500), 0);
  EXPECT_EQ(v.SomVpVj(1, 500), 0);
  EXPECT_EQ(v.GwwArray[150], 0);
  EXPECT_EQ(v.GwwVjArray[50], 0);
  EXPECT_EQ(v.BiljetArray[300], 0);
  EXPECT_EQ(v.InvestTotal[2][99], 0);
  EXPECT_EQ(v.MemoRegels[QebTaalEN][200][20].Str(), "");
  EXPECT_FALSE(v.HeeftMemoTekst(QebTaalNL, 3));
  EXPECT_EQ(v.EngelsTeksten1[60].Str(), "");
  EXPECT_EQ(v.EngelsTeksten2[100].Str(), "");
  EXPECT_EQ(v.VrijeBijlage[60].Str(), "");
  EXPECT_EQ(v.ABEVCIndex, 1);
  EXPECT_EQ(v.ABEVC[20].Tekst(ABEVCVeld::NaamVennootschap), "");
  EXPECT_EQ(v.OndEVC[20].Tekst(OndEVCVeld::NaamOnd), "");
  // A reset clears the texts and amounts of a row but gives it its own index as number.
  for (int i = 1; i <= 39; ++i) {
    EXPECT_EQ(v.BestuurderEVC[i].Nummer(), i);
    EXPECT_EQ(v.BestuurderEVC[i].Tekst(BestuurderVeld::AchterNaam), "");
    EXPECT_EQ(v.BestuurderEVC[i].Bedrag(BestuurderVeld::RenteVordering), 0);
  }
  // The reset value is -1 here, not 0 as for the amounts.
  EXPECT_EQ(v.KopWaarde1, -1);
  EXPECT_EQ(v.KopWaarde2, -1);
}

// The previous-year set keeps its English texts and ABEVCIndex, gets no book
// year and computes no last-line numbers.
TEST_F(QebVariabelen, ResetOfThePreviousYearSet) {
  TQebVariabelen& v = QebVorig;
  // The same filling as for the current year, so each difference below comes from Reset itself.
  VulAlles(v);
  v.Reset();
  EXPECT_EQ(v.Strings[7].Str(), "");
  EXPECT_EQ(v.Strings[8].Str(), "");
  EXPECT_EQ(v.EngelsTeksten1[60].Str(), "en1");
  EXPECT_EQ(v.EngelsTeksten2[100].Str(), "en2");
  EXPECT_EQ(v.ABEVCIndex, 7);
  EXPECT_EQ(v.LaatsteRegel[QebTaalEN][200], 0);
  EXPECT_EQ(v.MemoRegels[QebTaalEN][200][20].Str(), "");
  EXPECT_EQ(v.VpArray[500], 0);
  EXPECT_EQ(v.BestuurderEVC[39].Nummer(), 39);
  EXPECT_EQ(v.KopWaarde1, -1);
}

// Each reset makes the schedules again: the loss lists with 10 empty rows,
// the lists that a reset empties without rows, the others as a new list.
TEST_F(QebVariabelen, ResetMakesTheSchedulesAgain) {
  for (TQebVariabelen* set : {&QebHuidig, &QebVorig}) {
    TQebVariabelen& v = *set;
    // Row 0 can be written without adding it, because the reset at reservation already gave the
    // loss lists their empty rows.
    v.CFDochterList->Regel(0).Verrekening = 5;
    v.ModelC->NieuweRegel().Tonnage = 900;
    v.DivTaxList->NieuweRegel().Uitgedeeld = 3;
    v.Deelneming->NieuweRegel().Naam = "Dochter BV";
    v.AandeelList->NieuweRegel().Naam = "Jansen";
    v.BuitenBelast->Innov().NieuweRegel().LandCode = "USA";
    v.InvList->NieuweRegel().Omschr = "Machine";
    v.Innovatiebox->NieuweRegel().Omsch = "Octrooi";
    v.Reset();
    struct Geval {
      const char* naam;
      int rijen;
      // Holds a plain true for the lists expected to have no rows; for those the row count alone
      // is the check.
      bool leeg;
    } gevallen[] = {
        {"TCarryBackList", v.CarryBackList->Count(), v.CarryBackList->IsLeeg()},
        {"TCFDochterList", v.CFDochterList->Count(), v.CFDochterList->IsLeeg()},
        {"TCFMoederList", v.CFMoederList->Count(), v.CFMoederList->IsLeeg()},
        {"TCarryForwardFeRabList", v.CarryForwardFeRabList->Count(), v.CarryForwardFeRabList->IsLeeg()},
        {"TWillekList", v.WillekList->Count(), true},
        {"TBoeteLijst", v.BoeteLijst->Count(), true},
        {"TNietAfLijst", v.NietAfLijst->Count(), true},
        {"TDivTaxList", v.DivTaxList->Count(), true},
        {"TModelB", v.ModelB->Count(), v.ModelB->IsLeeg()},
        {"TModelC", v.ModelC->Count(), v.ModelC->IsLeeg()},
        {"TApv", v.Apv->Count(), v.Apv->IsLeeg()},
        {"TBuitOvergang", v.BuitOvergang->Count(), true},
        {"TBuitExInnov", v.BuitenBelast->ExInnov().Count(), true},
        {"TBuitInnov", v.BuitenBelast->Innov().Count(), true},
        {"TBuitLaag", v.BuitLaag->Count(), true},
        {"TBuitControlled", v.BuitControlled->Count(), true},
        {"TObjVrij", v.ObjVrij->Count(), true},
        {"TAandeelList", v.AandeelList->Count(), v.AandeelList->IsLeeg()},
        {"TDeelneming", v.Deelneming->Count(), true},
        {"TInvList", v.InvList->Count(), true},
        {"TDesList", v.DesList->Count(), true},
        {"TIVJList", v.IVJList->Count(), true},
        {"TInnovatiebox", v.Innovatiebox->Count(), true},
    };
    // Matched to gevallen by position: the 3 at index 8 belongs to TModelB, the 1 at index 17 to
    // TAandeelList. The loop runs over the size of gevallen, so a schedule added there needs its
    // number at the same place here.
    const int verwacht[] = {10, 10, 10, 10, 0, 0, 0, 0, 3, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < std::size(gevallen); ++i) {
      EXPECT_EQ(gevallen[i].rijen, verwacht[i]) << gevallen[i].naam;
      EXPECT_TRUE(gevallen[i].leeg) << gevallen[i].naam;
    }
  }
}

TEST(QebVariabelenOpslag, ReleasingTheSetReleasesItsSchedules) {
  {
    // The inner block ends the reservation while the test still runs, which the fixture could not
    // do.
    TQebReservering reservering;
    EXPECT_TRUE(QebHuidig.ModelB.Gemaakt());
    EXPECT_TRUE(QebVorig.Apv.Gemaakt());
  }
  // Gemaakt may still be asked after the release, while going through the arrow to the schedule
  // throws.
  EXPECT_FALSE(QebHuidig.ModelB.Gemaakt());
  EXPECT_THROW(QebVorig.Apv->Count(), platform::Exception);
}

TEST_F(QebVariabelen, SumsAndLookups) {
  TQebVariabelen& v = QebHuidig;
  // Each item equals its index, so a sum can be checked by hand; the other array gets the
  // negatives, so reading the wrong one would show.
  for (int i = 1; i <= 500; ++i) v.VpArray[i] = i;
  for (int i = 1; i <= 500; ++i) v.VpVjArray[i] = -i;
  EXPECT_EQ(v.SomVp(5, 0), 0);
  EXPECT_EQ(v.SomVp(5, -3), 0);
  // The arguments are a first index and a count, not a first and last index: items 5, 6 and 7 give
  // 18.
  EXPECT_EQ(v.SomVp(5, 3), 5 + 6 + 7);
  EXPECT_EQ(v.SomVp(498, 3), 498 + 499 + 500);
  EXPECT_EQ(v.SomVpVj(1, 2), -3);
  // Items 499 to 501 would be needed; the call throws and gives no partial sum.
  EXPECT_THROW(v.SomVp(499, 3), platform::ERangeError);
  EXPECT_THROW(v.SomVp(0, 2), platform::ERangeError);
  EXPECT_THROW(v.SomVpVj(500, 2), platform::ERangeError);
  // 1 + 2147483647 does not fit in a 32-bit int, so an end index computed that way would overflow;
  // the range error must come all the same.
  EXPECT_THROW(v.SomVp(1, 2147483647), platform::ERangeError);
  EXPECT_EQ(v.SomVpItems({1, 10, 100}), 111);
  EXPECT_EQ(v.SomVpVjItems({}), 0);
  EXPECT_THROW(v.SomVpItems({1, 501}), platform::ERangeError);
  EXPECT_THROW(v.SomVpVjItems({0}), platform::ERangeError);

  // Numbers 1 to 9 map to items 230 to 238, so 1 reads the 60 and 9 the 40. Outside that range the
  // result is -9999999 and no exception.
  v.VpArray[230] = 60;
  v.VpArray[238] = 40;
  EXPECT_EQ(v.AandeelOnderneming(1), 60);
  EXPECT_EQ(v.AandeelOnderneming(9), 40);
  EXPECT_EQ(v.AandeelOnderneming(0), -9999999);
  EXPECT_EQ(v.AandeelOnderneming(10), -9999999);
}

TEST_F(QebVariabelen, LastLinesAndMemoText) {
  TQebVariabelen& v = QebHuidig;
  EXPECT_EQ(v.LaatsteRegelVan(QebTaalNL, 1), 0);
  v.MemoRegels[QebTaalNL][1][20] = "x";
  EXPECT_EQ(v.LaatsteRegelVan(QebTaalNL, 1), 20);
  v.MemoRegels[QebTaalEN][2][1] = "eerste";
  v.MemoRegels[QebTaalEN][2][5] = " ";
  EXPECT_EQ(v.LaatsteRegelVan(QebTaalEN, 2), 5);  // a blank line is not empty
  v.MemoRegels[QebTaalNL][4][3] = "   ";
  EXPECT_FALSE(v.HeeftMemoTekst(QebTaalNL, 4));
  EXPECT_TRUE(v.HeeftMemoTekst(QebTaalEN, 2));
  EXPECT_THROW(v.LaatsteRegelVan(2, 1), platform::ERangeError);
  // LaatsteRegelVan works out one block on request; this call stores the numbers of the blocks in
  // LaatsteRegel.
  v.BerekenLaatsteRegels();
  EXPECT_EQ(v.LaatsteRegel[QebTaalNL][1], 20);
  EXPECT_EQ(v.LaatsteRegel[QebTaalEN][2], 5);
  EXPECT_EQ(v.LaatsteRegel[QebTaalNL][4], 3);
}

TEST(QebVariabelenOpslag, ReservedForOneRunAndReleasedAfterIt) {
  // Holds only if no earlier test left a reservation behind.
  EXPECT_FALSE(QebHuidig.Gereserveerd());
  EXPECT_THROW(QebHuidig.Strings[1], platform::Exception);
  EXPECT_THROW(QebVorig.Reset(), platform::Exception);
  QebVorig.GeefVrij();  // nothing when not reserved
  {
    TQebReservering reservering;
    EXPECT_TRUE(QebHuidig.Gereserveerd());
    EXPECT_TRUE(QebVorig.Gereserveerd());
    EXPECT_EQ(QebHuidig.Strings[7].Str(), "01012021");  // reserved sets are reset
    EXPECT_EQ(QebVorig.KopWaarde1, -1);
    QebHuidig.VpArray[1] = 9;
    QebHuidig.Reserveer();  // again: the same storage, reset
    EXPECT_EQ(QebHuidig.VpArray[1], 0);
  }
  EXPECT_FALSE(QebHuidig.Gereserveerd());
  EXPECT_FALSE(QebVorig.Gereserveerd());
  EXPECT_THROW(QebVorig.MemoRegels[0][1][1], platform::Exception);
}

// Only the digits are kept and filled up with zeros in front to nine: 1234567 becomes 001234567.
// Eleven digits are not cut, and a text without digits gives an empty text, not nine zeros.
TEST(QebVariabelenOpslag, NormalisedFiscalNumbers) {
  const struct {
    const char* tekst;
    const char* nummer;
  } gevallen[] = {
      {"12.34.56.789", "123456789"}, {"1234567", "001234567"}, {"12345678901", "12345678901"},
      {"", ""},                      {"   ", ""},             {"geen cijfers", ""},
      {"n.v.t.", ""},
  };
  for (const auto& g : gevallen) EXPECT_EQ(NormaliseerFiscaalNummer(g.tekst), g.nummer) << g.tekst;
}
