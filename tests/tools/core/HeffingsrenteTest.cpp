// The heffingsrente table: day numbers, the period split and its interest,
// the table file and the printout in text output.
#include "tools/core/Heffingsrente.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Extended.h"
#include "platform/core/TypedFile.h"
#include "tests/support/TerugkoppelingRecorder.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/core/RenteAfdrukFixture.h"
#include "tools/core/HeffingsrenteAfdruk.h"

namespace {

// Days are numbered on a calendar of 360 days a year, with 01-01-1980 as day 1. For 31-12-2022
// that is 42 x 360 + 11 x 30 = 15450, plus 30 as an end and 31 as a start, so a start on the 31st
// equals the first of the next month.
TEST(HefDagen, DayNumbersOfStartAndEnd) {
  struct TGeval {
    const char* datum;
    int32_t start, eind;
  };
  // 29-02-2024 counts as 28 for an end and as 01-03 for a start. An empty start is 30000 and an
  // empty end 0, so an interval with a missing date has its start after its end and yields no
  // days.
  const std::vector<TGeval> gevallen = {
      {"31122022", 15481, 15480}, {"01012023", 15481, 15481}, {"29022024", 15901, 15898},
      {"28022024", 15898, 15898}, {"31032014", 12331, 12330}, {"15032014", 12315, 12315},
      {"", 30000, 0},             {"00001975", 0, 0},         {"01011980", 1, 1},
      // Only the first 8 characters count; a part that is no number is 0.
      {"01022022xyz", 15151, 15151}, {"xx022022", 15150, 15150},
  };
  for (const auto& g : gevallen) {
    EXPECT_EQ(HefDagStart(g.datum), g.start) << g.datum;
    EXPECT_EQ(HefDagEind(g.datum), g.eind) << g.datum;
  }
}

class HeffingsrenteTest : public testing::Test {
 protected:
  // The table is global and tests change its rows, so it is rebuilt before a test starts.
  void SetUp() override { VulHeffingsrenteTabel(); }
  // Sets the three global inputs and computes; the results stay in HefDagen, HefBedrag and
  // HefTotaal until the next call.
  static void Reken(const char* van, const char* tot, long double bedrag) {
    HefVanDatum = van;
    HefTotDatum = tot;
    HefAanslag = bedrag;
    BerekenHeffingsrente();
  }
  // The periods with days, as "period:days:interest".
  static std::vector<std::string> Rijen() {
    std::vector<std::string> r;
    // Rows are numbered from 1. Adding 0.5 before the conversion to cents keeps a value stored
    // just under 401.11 from showing as 40110.
    for (size_t i = 1; i <= HefAantal; ++i)
      if (HefDagen[i] != 0)
        r.push_back(std::to_string(i) + ":" + std::to_string(static_cast<int>(HefDagen[i])) + ":" +
                    std::to_string(static_cast<long long>(HefBedrag[i] * 100 + 0.5L)));
    return r;
  }
};

// Rows 1 to 59 are filled and 60 to 63 are free for the user. The last check proves that the
// periods join without a gap or an overlap, on which the split over periods depends.
TEST_F(HeffingsrenteTest, TheBuiltInTable) {
  EXPECT_EQ(HefVanaf[1].Str(), "01041987");
  EXPECT_EQ(HefTotEnMet[1].Str(), "31121989");
  EXPECT_EQ(HefRente[1], 8.0L);
  EXPECT_EQ(HefRente[5], 7.9L);
  EXPECT_EQ(HefVanaf[59].Str(), "01042014");
  EXPECT_EQ(HefTotEnMet[59].Str(), "31122025");
  EXPECT_EQ(HefRente[59], 4.0L);
  for (size_t i = 60; i <= 63; ++i) {
    EXPECT_TRUE(HefVanaf[i].Str().empty());
    EXPECT_EQ(HefRente[i], 0.0L);
  }
  // Each period starts the day after the one before it ends.
  for (size_t i = 2; i <= 59; ++i) EXPECT_EQ(HefDagStart(HefVanaf[i].Str()), HefDagEind(HefTotEnMet[i - 1].Str()) + 1) << i;
}

TEST_F(HeffingsrenteTest, ThePeriodSplit) {
  struct TGeval {
    const char *van, *tot;
    long double bedrag;
    std::vector<std::string> rijen;
    long double totaal;
  };
  // The first case has 360 days plus one for the end on the 31st: 10,000 x 4 % x 361 / 360 =
  // 401.11. Interest is cut to cents per period before it is added up: 13.33 + 16.66 = 29.99,
  // where the uncut sum would be 30.00. From 29-02 to 29-02 the start number exceeds the end
  // number, so no days remain.
  const std::vector<TGeval> gevallen = {
      // An end on the 31st gives one day more.
      {"01012022", "31122022", 10000, {"59:361:40111"}, 401.11L},
      // 15-03 to 30-03 (the 31st counts as the 30th), then 01-04 to 15-04.
      {"15032014", "15042014", 10000, {"58:16:1333", "59:15:1666"}, 29.99L},
      {"01012022", "", 10000, {}, 0},
      {"", "01012022", 10000, {}, 0},
      {"29022024", "29022024", 3600, {}, 0},
      {"28022024", "29022024", 3600, {"59:1:40"}, 0.40L},
  };
  for (const auto& g : gevallen) {
    Reken(g.van, g.tot, g.bedrag);
    EXPECT_EQ(Rijen(), g.rijen) << g.van << " " << g.tot;
    EXPECT_NEAR(static_cast<double>(HefTotaal), static_cast<double>(g.totaal), 1e-9) << g.van << " " << g.tot;
  }
}

TEST_F(HeffingsrenteTest, AFreeRowWithoutRateGetsDaysAndNoInterest) {
  HefVanaf[60] = "01012026";
  HefTotEnMet[60] = "31122026";
  // Period 59 ends on 31-12-2025 but gets 180 days, not 181: the extra day for a 31st belongs to
  // the end of the whole interval, not to a boundary between two periods.
  Reken("01072025", "30062026", 10000);
  EXPECT_EQ(Rijen(), (std::vector<std::string>{"59:180:20000", "60:180:0"}));
  HefRente[60] = 5;
  Reken("01072025", "30062026", 10000);
  EXPECT_EQ(Rijen(), (std::vector<std::string>{"59:180:20000", "60:180:25000"}));
  EXPECT_EQ(HefTotaal, 450.0L);
  // A row with only one date takes no part.
  HefTotEnMet[60] = "";
  Reken("01072025", "30062026", 10000);
  EXPECT_EQ(Rijen(), (std::vector<std::string>{"59:180:20000"}));
}

// Gives a test its own folder on top of the built-in table. HefMap must end in a slash, because
// Pad simply joins it to the file name.
class HefBestandTest : public HeffingsrenteTest {
 protected:
  void SetUp() override {
    HeffingsrenteTest::SetUp();
    HefMap = testsupport::NieuweMap("hef") + "/";
  }
  // Clears a failure set up by a test, and the folder, so that neither works on in later tests.
  void TearDown() override {
    platform::BestandTest::Wis();
    HefMap.clear();
  }
  std::string Pad() const { return HefMap + HefBestandNaam; }
};

// The file holds three blocks of 63 entries: rates of 10 bytes, then start and end dates of 41
// bytes each, so 630 + 2583 + 2583 = 5796. End dates thus start at 3213, and period 59 is entry 58
// counted from 0.
TEST_F(HefBestandTest, TheFileIsTheTableByteForByte) {
  HefTotEnMet[59] = "31122026";
  HefRente[61] = 1.25L;
  SchrijfHefBestand();
  const std::string b = testsupport::LeesBestand(Pad());
  ASSERT_EQ(b.size(), 5796u);
  long double eerste = 0;
  ASSERT_TRUE(platform::LeesExtended(b.data(), eerste));
  EXPECT_EQ(eerste, 8.0L);
  EXPECT_EQ(b[630], 8);
  EXPECT_EQ(b.substr(631, 8), "01041987");
  EXPECT_EQ(b.substr(3213 + 58 * 41, 9), "\x08" "31122026");
  // Read back over the built-in table.
  VulHeffingsrenteTabel();
  LeesHefBestand();
  EXPECT_EQ(HefTotEnMet[59].Str(), "31122026");
  EXPECT_EQ(HefRente[61], 1.25L);
  EXPECT_EQ(HefBestandsBeeld(), b);
  // No temporary file is left.
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(HefMap)) n += e.is_regular_file();
  EXPECT_EQ(n, 1);
}

// A missing file leaves the table in memory as it was. Writing to a missing folder raises nothing
// and does not create the folder.
TEST_F(HefBestandTest, AMissingFileOrFolderIsPassedOver) {
  HefRente[3] = 99;
  LeesHefBestand();
  EXPECT_EQ(HefRente[3], 99.0L);
  HefMap += "bestaat-niet/";
  SchrijfHefBestand();
  EXPECT_FALSE(std::filesystem::exists(Pad()));
}

// Fifteen bytes cover the first rate and the low five bytes of the second. Those five are zero in
// both 9.5 and 10, while the deciding upper bytes stay the table's, so the second rate remains 10.
TEST_F(HefBestandTest, AShortFileOverwritesOnlyWhatItHolds) {
  std::string b = HefBestandsBeeld();
  platform::SchrijfExtended(&b[0], 6.5L);
  platform::SchrijfExtended(&b[10], 9.5L);
  testsupport::SchrijfBestand(Pad(), b.substr(0, 15));
  LeesHefBestand();
  EXPECT_EQ(HefRente[1], 6.5L);
  // The second rate's upper half is the table's.
  EXPECT_EQ(HefRente[2], 10.0L);
  EXPECT_EQ(HefRente[3], 11.0L);
  EXPECT_EQ(HefVanaf[1].Str(), "01041987");
}

// A date field has one length byte and room for 40 characters. A length of 200 must not reach into
// the next row, which is why the second start date is checked as well.
TEST_F(HefBestandTest, ALengthByteAbove40ReadsAs40) {
  std::string b = HefBestandsBeeld();
  b[630] = static_cast<char>(200);
  b.replace(631, 40, std::string(40, '7'));
  testsupport::SchrijfBestand(Pad(), b);
  LeesHefBestand();
  EXPECT_EQ(HefVanaf[1].Str(), std::string(40, '7'));
  EXPECT_EQ(HefVanaf[2].Str(), "01011990");
}

// The refused rate is the one of period 59. Here the table's own 4 % stays in force, unlike in the
// belastingrente inputs file, where a refused rate becomes 0, so the interest is still 401.11.
TEST_F(HefBestandTest, ARefusedRateIsReportedAndNotComputedWith) {
  std::string b = HefBestandsBeeld();
  // An infinity: exponent all ones, integer bit set, fraction zero.
  const unsigned char oneindig[10] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F};
  std::memcpy(&b[58 * 10], oneindig, 10);
  testsupport::SchrijfBestand(Pad(), b);
  TTerugkoppelingRecorder recorder;
  recorder.antwoorden.push_back(1);
  LeesHefBestand();
  ASSERT_EQ(recorder.meldingen.size(), 1u);
  EXPECT_NE(recorder.meldingen[0].find("periode 59"), std::string::npos) << recorder.meldingen[0];
  EXPECT_EQ(HefRente[59], 4.0L);
  Reken("01012022", "31122022", 10000);
  EXPECT_EQ(HefTotaal, 401.11L);
}

// The file is written first because a missing one would be passed over; the failure has to strike
// during reading.
TEST_F(HefBestandTest, AReadErrorOfTheOpenedFileIsRaised) {
  SchrijfHefBestand();
  platform::BestandTest::Faal(HefBestandNaam, platform::TBestandActie::Lees, platform::ioLeesFout);
  EXPECT_THROW(LeesHefBestand(), platform::EInOutError);
}

class HefAfdrukTest : public RenteAfdrukTest {
 protected:
  void SetUp() override {
    RenteAfdrukTest::SetUp();
    VulHeffingsrenteTabel();
  }
  // Computes before printing, as the report is made from the global results. The lines come back
  // with their spacing intact, because one test checks a column; the tests shorten them with Kort
  // themselves.
  std::vector<std::string> Druk(const char* van, const char* tot, long double bedrag) {
    HefVanDatum = van;
    HefTotDatum = tot;
    HefAanslag = bedrag;
    BerekenHeffingsrente();
    return RenteAfdrukTest::Druk(PrintHeffingsrente);
  }
};

TEST_F(HefAfdrukTest, OneRowWithinOnePeriodAndNoTotal) {
  const std::vector<std::string> r = Druk("01012022", "31122022", 1000);
  EXPECT_EQ(Kort(r), (std::vector<std::string>{
                         "Berekening heffingsrente",
                         std::string(77, '-'),
                         "Bedrag waarover rente wordt berekend 1.000",
                         "Datum aanvang berekening rente 01-01-2022",
                         "Datum van de aanslag 31-12-2022",
                         "Van Tot en met Dagen Perc. Rente",
                         "01-01-2022 31-12-2022 361 4,00% 40,11",
                     }));
  // The amount sits at column 55 of the report, after the margin.
  for (const std::string& regel : r) {
    if (regel.rfind("Bedrag", 0) == 0) {
      // Column 55 is offset 54 counted from zero, and the left margin adds 5.
      EXPECT_EQ(regel.find("1.000"), 54u + 5u);
    }
  }
}

// Two periods bring a rule and a total, which adds the amounts as printed: 1.33 + 1.66 = 2.99.
TEST_F(HefAfdrukTest, AnAmountWithCentsAndTwoPeriodsWithATotal) {
  const std::vector<std::string> k = Kort(Druk("15032014", "15042014", 1000.50L));
  ASSERT_GE(k.size(), 9u);
  EXPECT_EQ(k[2], "Bedrag waarover rente wordt berekend 1.000,50");
  EXPECT_EQ(k[6], "15-03-2014 31-03-2014 16 3,00% 1,33");
  EXPECT_EQ(k[7], "01-04-2014 15-04-2014 15 4,00% 1,66");
  EXPECT_EQ(k[8], "+ ---------");
  EXPECT_EQ(k[9], "2,99");
}

// The table stops at 31-12-2025, so six years of 360 days give 2160 days and 2400 interest. The
// days after that have no period and earn nothing; the last line shows just the assessment date.
TEST_F(HefAfdrukTest, ACalculationPastTheLastPeriodEndsWithTheAssessmentDate) {
  const std::vector<std::string> k = Kort(Druk("01012020", "01072026", 10000));
  ASSERT_EQ(k.size(), 8u);
  EXPECT_EQ(k[6], "01-01-2020 31-12-2025 2.160 4,00% 2.400,00");
  EXPECT_EQ(k[7], "01-07-2026");
}

}  // namespace
