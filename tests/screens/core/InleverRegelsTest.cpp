// The filing schedule dialog's rules without its window.
#include "screens/core/InleverRegels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Dates are ddmmyyyy. September 2022 is row 1 and December row 4, and the count runs on over the
// new year: 10012023 is row 5 and 30042023 is row 8. A date outside the schedule gives -1, as
// 30042022 and 15052023 do, and so does the seven-character "0109202".
TEST(InleverRegels, TheRowOfTheCurrentPeriod) {
  struct TGeval {
    const char* datum;
    int32_t rij;
  };
  for (const TGeval& g : {TGeval{"15062022", 0}, TGeval{"30042022", -1}, TGeval{"01092022", 1},
                          TGeval{"20122022", 4}, TGeval{"10012023", 5}, TGeval{"30042023", 8},
                          TGeval{"15052023", -1}, TGeval{"0109202", -1}})
    EXPECT_EQ(HuidigeInleverRij(g.datum), g.rij) << g.datum;
}

// In the third case 2022-09-15 moves ahead of 2022-09-20, and the total of 2 stands right before
// the first October line. Empty input gives no total line.
TEST(InleverRegels, TheDetailsAreSortedAndEveryMonthClosesWithItsTotal) {
  struct TGeval {
    const char* naam;
    std::vector<std::string> regels;
    std::vector<std::string> details;
  };
  const std::vector<TGeval> gevallen = {
      {"none", {}, {}},
      {"one month", {"2022-09-20  e  B"}, {"2022-09-20  e  B", "++++ Totaal ingeleverd in september: 1"}},
      {"two months out of order",
       {"2022-10-01  e  C", "2022-09-20  e  B", "2022-09-15  e  A"},
       {"2022-09-15  e  A", "2022-09-20  e  B", "++++ Totaal ingeleverd in september: 2", "2022-10-01  e  C",
        "++++ Totaal ingeleverd in oktober: 1"}},
  };
  for (const TGeval& g : gevallen) {
    platform::TStringList in;
    for (const std::string& r : g.regels) in.Add(r);
    const platform::TStringList uit = InleverDetails(in);
    std::vector<std::string> details;
    for (int i = 0; i < uit.Count(); ++i) details.push_back(uit[i]);
    EXPECT_EQ(details, g.details) << g.naam;
  }
}

}  // namespace
