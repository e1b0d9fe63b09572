// The small helpers of the VA computations: the client's answers, the bounded
// ratios and shares, and the different-years test of two dates.
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "store/record/KadRecord.h"
#include "store/va/VaHulpfuncties.h"

// The share is kept between 0 and the total, on the total's side of zero. With a total of -1,000,
// a share of -1,500 becomes -1,000 and a share of 200 becomes 0; a total of 0 leaves nothing to
// share.
TEST(VaHulpfuncties, PartnerShareNeverExceedsTheTotalNorChangesItsSign) {
  struct Geval {
    int32_t deel, totaal, uit;
  } gevallen[] = {{300, 1000, 300}, {1500, 1000, 1000}, {-200, 1000, 0},  {-300, -1000, -300},
                  {-1500, -1000, -1000}, {200, -1000, 0}, {500, 0, 0}};
  for (const Geval& g : gevallen) EXPECT_EQ(PartnerDeel(g.deel, g.totaal), g.uit) << g.deel << " / " << g.totaal;
}

// The ratios differ mainly in their answer to a zero denominator: BegrensdeVerhouding gives 0,
// VerhoudingNulTotEen gives 1 and VerhoudingProcent gives 100. Exchanging one for another
// therefore changes results only for clients without a total.
TEST(VaHulpfuncties, RatiosAndShares) {
  EXPECT_EQ(BegrensdeVerhouding(1, 4), 0.25L);
  EXPECT_EQ(BegrensdeVerhouding(-1, -4), 0.25L);
  EXPECT_EQ(BegrensdeVerhouding(8, 4), 1.0L);
  EXPECT_EQ(BegrensdeVerhouding(-1, 4), 0.0L);
  EXPECT_EQ(BegrensdeVerhouding(1, 0), 0.0L);
  EXPECT_EQ(VerhoudingNulTotEen(5, 0), 1.0L);
  EXPECT_EQ(VerhoudingNulTotEen(1, 4), 0.25L);
  EXPECT_EQ(VerhoudingNulTotEen(-1, 4), 0.0L);
  EXPECT_EQ(VerhoudingNulTotEen(1, -4), 0.0L);
  EXPECT_EQ(VerhoudingNulTotEen(-2650, -3650), 2650.0L / 3650);
  EXPECT_EQ(EvenredigDeel(1, 3, 100), 34);  // 33.33 rounded up
  EXPECT_EQ(EvenredigDeel(0, 3, 100), 0);
  EXPECT_EQ(EvenredigDeel(1, 3, -100), 0);
  // 66.1 becomes 66; this one does not round up as EvenredigDeel does.
  EXPECT_EQ(VerhoudingProcent(39000, 59000), 66);
  EXPECT_EQ(VerhoudingProcent(5, 0), 100);
  EXPECT_EQ(VerhoudingProcent(5, -3), 100);
  EXPECT_EQ(VerhoudingProcent(0, 10), 0);
  EXPECT_EQ(VerhoudingProcent(-5, 10), 0);
  // Two negatives form an ordinary ratio, while a positive part over a negative total counts as
  // 100.
  EXPECT_EQ(VerhoudingProcent(-5, -10), 50);
  EXPECT_EQ(Som({1, 2, 3}), 6);
  // The sum is one above the largest 32-bit value and must throw instead of wrapping to a negative
  // amount.
  EXPECT_THROW(Som({2147483647, 1}), platform::ERangeError);
}

// An empty or impossible date gives false, so true always rests on two real dates.
TEST(VaHulpfuncties, DifferentYears) {
  EXPECT_TRUE(AndereJaartallen("01072022", "30062023"));
  EXPECT_FALSE(AndereJaartallen("01012022", "31122022"));
  EXPECT_FALSE(AndereJaartallen("", "30062023"));
  EXPECT_FALSE(AndereJaartallen("31022022", "30062023"));  // no such date
  EXPECT_TRUE(AndereJaartallen("01072022xx", "30062023"));  // only 8 characters count
}

TEST(VaHulpfuncties, ResidenceAndPartnerAnswers) {
  // Kad is a global shared by the tests, so it is emptied before any answer is set.
  Kad = TKadRecord{};
  EXPECT_FALSE(HeeftPartner());
  EXPECT_FALSE(IsBuitenlandsBelastingplichtig());
  Kad.VaKeuze(5023) = "j";
  EXPECT_TRUE(HeeftPartner());
  Kad.VaKeuze(5026) = "j";
  EXPECT_TRUE(IsBuitenlandsBelastingplichtig());
  EXPECT_FALSE(IsKwalificerendBuitenlands());
  Kad.VaKeuze(5030) = "j";
  // The qualifying answer in 5030 is set on top of the non-resident answer in 5026, which alone
  // was not enough. The partner variant further needs "2" in 5019.
  EXPECT_TRUE(IsKwalificerendBuitenlands());
  EXPECT_FALSE(IsKwalificerendMetPartner());
  Kad.VaKeuze(5019) = "2";
  EXPECT_TRUE(IsKwalificerendMetPartner());
}

// The overloads with a record must read that record only. Kad stays empty here, so an overload
// that fell back on it would return false and fail.
TEST(VaHulpfuncties, AnswersOfARecordThatIsNotTheCurrentClient) {
  Kad = TKadRecord{};
  TKadRecord r;
  r.VaKeuze(5020) = "j";
  r.VaKeuze(5026) = "j";
  r.VaKeuze(5030) = "j";
  r.VaKeuze(5019) = "2";
  EXPECT_TRUE(HeeftPartner(r));
  EXPECT_TRUE(IsBuitenlandsBelastingplichtig(r));
  EXPECT_TRUE(IsKwalificerendBuitenlands(r));
  EXPECT_TRUE(IsKwalificerendMetPartner(r));
  EXPECT_FALSE(HeeftPartner());
  EXPECT_FALSE(IsKwalificerendMetPartner());
  r.VaKeuze(5019) = "1";
  EXPECT_FALSE(IsKwalificerendMetPartner(r));
}
