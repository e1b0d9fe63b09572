// The averaging report as its output receives it, on the worked figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "store/clientfile/DatumVandaag.h"
#include "printing/Rapport.h"
#include "tools/core/Middeling.h"
#include "tools/core/MiddelingAfdruk.h"

namespace {

// The channel object is made inside the output module, out of the tests' reach, so its lines are
// collected here. They pile up over several printouts until cleared.
std::vector<std::string> regels;

// The lines with their codes left out and the trailing spaces cut.
class TLeesKanaal : public TUitvoerKanaal {
 public:
  bool Open() override { return true; }
  void Sluit() override {}
  // Codes are the bytes below 32. The cast keeps accented characters, which are negative where
  // char is signed, from being dropped with them.
  void StuurRegel(const std::string& regel) override {
    std::string r;
    for (char c : regel)
      if (static_cast<unsigned char>(c) >= 32) r += c;
    while (!r.empty() && r.back() == ' ') r.pop_back();
    regels.push_back(r);
  }
  void EindePagina(int) override { regels.push_back("<einde>"); }
};

class MiddelingAfdrukTest : public testing::Test {
 protected:
  void SetUp() override {
    RapportModuleStart();
    UitvoerModuleStart();
    regels.clear();
    // The previous maker is kept for TearDown; otherwise later printer output in this process
    // would still go to the test channel.
    oud_ = ZetUitvoerKanaal(uvPrinter, [] { return std::make_unique<TLeesKanaal>(); });
    InitMiddeling();
    // A fixed today, as day, month and year, makes the date line predictable. TearDown clears it
    // again.
    ZetDatumVandaag("12052023");
    MiddelingGegevens.Naam = "J. de Vries";
    MiddelingGegevens.Geboortedatum = "15061970";
  }
  void TearDown() override {
    // Output that a failed test left open is closed while the test channel is still in place,
    // before the old maker returns.
    if (Outputopen) SluitUitvoer();
    ZetUitvoerKanaal(uvPrinter, oud_);
    ZetDatumVandaag("");
  }
  // Period 1 covers 2019 to 2021 and period 2 covers 2020 to 2022; a, b and c are the incomes of
  // those years in order. The computation comes before the printing, so the report has its
  // figures.
  static void Druk(int32_t periode, int32_t a, int32_t b, int32_t c) {
    MiddelingGegevens.Periode = periode;
    MiddelingGegevens.Jaar(1).InkomenBox1 = a;
    MiddelingGegevens.Jaar(2).InkomenBox1 = b;
    MiddelingGegevens.Jaar(3).InkomenBox1 = c;
    BerekenMiddeling();
    UitvoerSoort = uvPrinter;
    VoerAfdrukUit(PrintMiddeling);
  }
  // The first line that starts with the text (after the margin); empty when none.
  static std::string Regel(const std::string& begin) {
    for (const std::string& r : regels) {
      const size_t p = r.find_first_not_of(' ');
      if (p != std::string::npos && r.compare(p, begin.size(), begin) == 0) return r.substr(p);
    }
    return "";
  }
  // The numbers of a line, as written.
  static std::vector<std::string> Getallen(const std::string& regel) {
    // A point counts only inside a number and a minus only at its start, so "20.000" and "-3.000"
    // stay whole and the loose dash of "2020 - 2022" is dropped. Digits in a label count too: "box
    // 1" yields a leading "1". The added space closes a number at the end of the line.
    std::vector<std::string> r;
    std::string getal;
    for (char c : regel + " ") {
      if ((c >= '0' && c <= '9') || (c == '.' && !getal.empty()) || (c == '-' && getal.empty())) {
        getal += c;
      } else if (!getal.empty()) {
        if (getal != "-") r.push_back(getal);
        getal.clear();
      }
    }
    return r;
  }
  TUitvoerMaker oud_;
};

using Teksten = std::vector<std::string>;

TEST_F(MiddelingAfdrukTest, TheReportOfThePeriod2020To2022) {
  Druk(2, 20000, 80000, 20000);
  EXPECT_NE(Regel("Middeling IB 2020 - 2022"), "");
  EXPECT_EQ(Regel("Datum "), "Datum 12 mei 2023");
  EXPECT_EQ(Regel("Naam"), "Naam                      J. de Vries");
  EXPECT_EQ(Regel("Geboortedatum"), "Geboortedatum             15 juni 1970");
  const std::string jaren = "2020        2021        2022      Totaal";
  // The labels are 14 and 12 characters long, so 19 and 21 spaces start the years of both headings
  // in the same column, 33 characters in.
  EXPECT_EQ(Regel("Voor middeling"), "Voor middeling" + std::string(19, ' ') + jaren);
  EXPECT_EQ(Regel("Na middeling"), "Na middeling" + std::string(21, ' ') + jaren);
  EXPECT_EQ(Getallen(Regel("Belastbaar inkomen box 1")), (Teksten{"1", "20.000", "80.000", "20.000", "120.000"}));
  EXPECT_EQ(Getallen(Regel("Geheven belasting box 1")), (Teksten{"1", "7.470", "31.104", "7.414", "45.988"}));
  EXPECT_EQ(Regel("Gemiddelde belastbaar inkomen"), "Gemiddelde belastbaar inkomen =  40.000");
  // Tax and premium add up to the recomputed line in each column: 5,342 + 9,597 = 14,939 for 2020,
  // and 15,487 + 29,118 = 44,605 in total.
  EXPECT_EQ(Getallen(Regel("Inkomstenbelasting")), (Teksten{"5.342", "5.126", "5.019", "15.487"}));
  EXPECT_EQ(Getallen(Regel("Premie")), (Teksten{"9.597", "9.713", "9.808", "29.118"}));
  EXPECT_EQ(Getallen(Regel("Herrekend")), (Teksten{"14.939", "14.839", "14.827", "44.605"}));
  EXPECT_EQ(Getallen(Regel("Totaal geheven")), (Teksten{"45.988"}));
  EXPECT_EQ(Getallen(Regel("Grens")), (Teksten{"545"}));
  // Levied 45,988 less recomputed 44,605 is 1,383; less the threshold of 545 that leaves 838.
  EXPECT_EQ(Getallen(Regel("Teruggaaf")), (Teksten{"838"}));
  EXPECT_EQ(Regel("* Belastbaar"), "");
  // The difference line: no label, 1,383.
  EXPECT_NE(std::find_if(regels.begin(), regels.end(),
                         [](const std::string& r) { return Getallen(r) == Teksten{"1.383"}; }),
            regels.end());
  EXPECT_TRUE(ValutaInBedrag);  // as the module start left it
}

TEST_F(MiddelingAfdrukTest, ANegativeIncomeMarksTheIncomeLineAndPrintsTheNote) {
  Druk(1, 16000, 46000, -3000);
  EXPECT_NE(Regel("Middeling IB 2019 - 2021"), "");
  const std::string inkomen = Regel("Belastbaar inkomen box 1 *");
  // The line prints -3,000 as entered, but the total counts it as 0: 16,000 + 46,000 = 62,000. A
  // third of that, cut to whole euros, is the average of 20,666.
  EXPECT_EQ(Getallen(inkomen), (Teksten{"1", "16.000", "46.000", "-3.000", "62.000"}));
  EXPECT_EQ(Regel("* Belastbaar"), "* Belastbaar inkomen wordt tbv middeling ten minste op nihil gesteld");
  EXPECT_EQ(Regel("Gemiddelde belastbaar inkomen"), "Gemiddelde belastbaar inkomen =  20.666");
  // Levied less recomputed: 83, below the threshold: no refund, and the lines still there.
  EXPECT_NE(std::find_if(regels.begin(), regels.end(),
                         [](const std::string& r) { return Getallen(r) == Teksten{"83"}; }),
            regels.end());
  EXPECT_EQ(Getallen(Regel("Grens")), (Teksten{"545"}));
  EXPECT_EQ(Getallen(Regel("Teruggaaf")), (Teksten{"0"}));
}

TEST_F(MiddelingAfdrukTest, TheCurrencySwitchIsLeftAsFound) {
  for (bool voor : {false, true}) {
    // Regel returns the first match, so without this the second round would check the lines of the
    // first.
    regels.clear();
    ValutaInBedrag = voor;
    Druk(2, 20000, 80000, 20000);
    EXPECT_EQ(ValutaInBedrag, voor);
    EXPECT_EQ(Regel("Datum "), "Datum 12 mei 2023");
  }
}

TEST_F(MiddelingAfdrukTest, AnEarlierReportsPageHeaderStaysOff) {
  // Header lines are set up as an earlier report would leave them; the averaging report must not
  // print them above its own.
  VoegPaginaKopToe("Lijstoverzicht TAL  pag. ###");
  VoegPaginaKopToe("Gesorteerd op Naam");
  Druk(2, 20000, 80000, 20000);
  EXPECT_EQ(Regel("Lijstoverzicht"), "");
  EXPECT_EQ(Regel("Gesorteerd"), "");
  // Shows that the report was printed at all, since the two empty results above would also come
  // from no output.
  EXPECT_NE(Regel("Middeling IB 2020 - 2022"), "");
}

}  // namespace
