// The lines of the two VA computation views as functions of a record and the
// credits of a computation, and their printouts read back from the text-file
// channel: the heading, the date, and the assessment's amount column moving
// from column 65 to 41 and back around the credits and withholdings.
#include "printing/printouts/VaIbToonRegels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "printing/Rapport.h"
#include "printing/TekstUitvoer.h"
#include "store/clientfile/DatumVandaag.h"
#include "tests/support/TerugkoppelingRecorder.h"
#include "tests/support/TestSupport.h"

namespace {

// Reduces the view's lines to their texts, in order, so that a test can compare the whole sequence
// at once and notice a missing, extra or misplaced line.
std::vector<std::string> Teksten(const std::vector<TToonRegel>& regels) {
  std::vector<std::string> t;
  for (const TToonRegel& r : regels) t.push_back(r.Tekst);
  return t;
}

// Matches the whole text, trailing blanks included, and gives the first hit, or nullptr if there
// is none. The pointer refers into regels, so that vector has to outlive it.
const TToonRegel* Zoek(const std::vector<TToonRegel>& regels, const std::string& tekst) {
  for (const TToonRegel& r : regels)
    if (r.Tekst == tekst) return &r;
  return nullptr;
}

// The framework builds a new fixture object for each test, so amounts never carry over between
// tests. The cases inside one test do share the record, so each case sets the amounts it varies.
class VaIbToonRegelsTest : public testing::Test {
 protected:
  void SetUp() override {
    k.Voornaam() = "J.";
    k.Tussenvoegsel() = "van";
    k.Achternaam() = "Dijk";
    kortingen[100].Toepasbaar = 2888;
    kortingen[101].Toepasbaar = 4260;
    kortingen[103].Toepasbaar = 0;
    kortingen[107].Toepasbaar = 1726;
    kortingen[108].Toepasbaar = 449;
    kortingen[109].Toepasbaar = 0;
    kortingen[110].Toepasbaar = 61;
    // The stored total agrees with the credits above: 2888 + 4260 + 0 + 1726 + 449 + 0 + 61 =
    // 9384. A change to one of them needs a change here too.
    B(1177) = 9384;
  }
  // The KadInt comes back by value, yet assigning to it writes into k: it stands for the field in
  // the record, not for a copy of the number.
  KadInt B(int n) { return k.VaIbBedrag(n); }

  TKadRecord k;
  TKortingUitkomst kortingen;
};

TEST_F(VaIbToonRegelsTest, TheCreditLinesShowTheCreditsAndTheirOptionalLinesOnlyAboveZero) {
  struct Geval {
    int32_t tekort, partner;
    std::vector<std::string> extra;
  };
  const Geval gevallen[] = {
      {0, 0, {}},
      {-5, -3, {}},  // not above 0: no line either
      {1200, 0, {"Af ivm belastingtekort"}},
      {0, 350, {"Bij ivm belasting partner"}},
      {1200, 350, {"Af ivm belastingtekort", "Bij ivm belasting partner"}},
  };
  for (const Geval& g : gevallen) {
    B(1179) = g.tekort;
    B(1047) = g.partner;
    const std::vector<TToonRegel> r = HeffingskortingRegels(k, kortingen);
    // Two of the seven credits are 0 in the fixture and still have their line here; only the
    // shortage and partner lines depend on the amount.
    std::vector<std::string> verwacht = {"Aangiftejaar",
                                         "",
                                         "Algemene heffingskorting",
                                         "Arbeidskorting",
                                         "Ink. afh. combinatiekorting",
                                         "OuderENkorting",
                                         "Alleenstaande-ouderENkorting",
                                         "Jonggehandicaptenkorting",
                                         "Groen beleggen korting"};
    verwacht.insert(verwacht.end(), g.extra.begin(), g.extra.end());
    // The first empty text of this tail is the rule, which has its dashes in Bedrag.
    verwacht.insert(verwacht.end(), {"", "Totaal", ""});
    EXPECT_EQ(Teksten(r), verwacht) << g.tekort << "/" << g.partner;
    EXPECT_EQ(r[0].Bedrag, "2022");
    // Amounts are right-aligned in nine positions with a point between the thousands: 2888 becomes
    // four blanks and 2.888.
    EXPECT_EQ(Zoek(r, "Algemene heffingskorting")->Bedrag, "    2.888");
    EXPECT_EQ(Zoek(r, "OuderENkorting")->Bedrag, "    1.726");
    EXPECT_EQ(Zoek(r, "Groen beleggen korting")->Bedrag, "       61");
    // Counted from the end, the rule keeps its place whatever optional lines come before it: index
    // 9 of 12 lines without them, 11 of 14 with both.
    EXPECT_EQ(r[r.size() - 3].Bedrag, "------------- +");
    // The total stays at the stored 9384 in each case; a shortage of 1200 or a partner amount of
    // 350 does not change it.
    EXPECT_EQ(Zoek(r, "Totaal")->Bedrag, "    9.384");
    // The shortage is stored positive and shown negative. Zoek returns nullptr for an absent line,
    // hence the condition before its amount is read.
    if (g.tekort > 0) {
      EXPECT_EQ(Zoek(r, "Af ivm belastingtekort")->Bedrag, "   -1.200");
    }
    if (g.partner > 0) {
      EXPECT_EQ(Zoek(r, "Bij ivm belasting partner")->Bedrag, "      350");
    }
  }
}

TEST_F(VaIbToonRegelsTest, TheAssessmentShowsReliefForIncomeTaxedElsewhereOnlyWhenNotZero) {
  // The amounts below fit together: 4100 + 8600 + 2690 + 310 = 15700 tax, 6000 + 100 + 25 = 6125
  // withheld, and 15700 - 9384 - 6125 = 191.
  B(1002) = 45000;
  B(1042) = 4100;
  B(1043) = 8600;
  B(1019) = 2690;
  B(1020) = 310;
  B(1021) = 15700;
  B(1129) = 6000;
  B(1083) = 100;
  B(1030) = 25;
  B(1044) = 191;
  struct Geval {
    int32_t box1, box2, box3;
    std::vector<std::string> aftrek;
  };
  const Geval gevallen[] = {
      {0, 0, 0, {}},
      {700, 0, 0, {"Aftrek elders belast box 1"}},
      {0, -40, 0, {"Aftrek elders belast box 2"}},  // not 0 is enough
      {700, 40, 12, {"Aftrek elders belast box 1", "Aftrek elders belast box 2", "Aftrek elders belast box 3"}},
  };
  for (const Geval& g : gevallen) {
    B(1156) = g.box1;
    B(1157) = g.box2;
    B(1158) = g.box3;
    const std::vector<TToonRegel> r = TeVerwachtenAanslagRegels(k);
    std::vector<std::string> aftrek;
    for (const std::string& t : Teksten(r))
      if (t.rfind("Aftrek elders", 0) == 0) aftrek.push_back(t);
    EXPECT_EQ(aftrek, g.aftrek) << g.box1 << "/" << g.box2 << "/" << g.box3;
    if (g.box2 != 0) {
      // The relief is shown with its sign turned: 40 appears as -40, and a stored -40 as 40.
      EXPECT_EQ(Zoek(r, "Aftrek elders belast box 2")->Bedrag, g.box2 < 0 ? "       40" : "      -40");
    }
    // Eighteen lines do not depend on the reliefs and each non-zero relief adds one, which makes
    // 21 in the last case.
    EXPECT_EQ(r.size(), 18u + g.aftrek.size());
  }
  // The record still holds the reliefs of the last case, 700, 40 and 12; the total tax is
  // nevertheless the stored 15700.
  const std::vector<TToonRegel> r = TeVerwachtenAanslagRegels(k);
  // Ten blanks behind a right-aligned amount shift it to the left, out of the column of the
  // totals.
  const std::string tien(10, ' ');
  EXPECT_EQ(Zoek(r, "Box 1: belastbaar inkomen uit werk en woning")->Bedrag, "   45.000" + tien);
  EXPECT_EQ(Zoek(r, "Totaal belasting")->Bedrag, "   15.700");
  EXPECT_EQ(Zoek(r, "af Heffingskortingen")->Bedrag, "    9.384" + tien);
  EXPECT_EQ(Zoek(r, "af Loonheffing, lh-artiesten, dividendbelasting")->Bedrag, "    6.125" + tien);
  // The text ends in a blank, which Zoek needs for its match. The amount is 9384 + 6125 = 15509.
  EXPECT_EQ(Zoek(r, "Heffingskortingen plus inhoudingen ")->Bedrag, "   15.509");
  EXPECT_EQ(Zoek(r, "Berekende voorlopige aanslag/teruggaaf IB")->Bedrag, "      191");
  // The rules, in order: the taxes' addition, the withholdings' (shifted), the subtraction.
  std::vector<std::string> strepen;
  // A rule has an amount but no text, whereas a blank line has neither.
  for (const TToonRegel& regel : r)
    if (regel.Tekst.empty() && !regel.Bedrag.empty()) strepen.push_back(regel.Bedrag);
  EXPECT_EQ(strepen, (std::vector<std::string>{"+ -------------", "+ -------------" + tien, "- -------------"}));
}

// The engine writing a text file, as a print job of the views does on paper.
class VaIbToonAfdrukTest : public VaIbToonRegelsTest {
 protected:
  // The record is filled first; the output kind and the date come after the module starts, so that
  // nothing those reset can undo them. The date is written as day, month, year.
  void SetUp() override {
    VaIbToonRegelsTest::SetUp();
    RapportModuleStart();
    UitvoerModuleStart();
    ResetPaginaKop();
    UitvoerSoort = uvTekst;
    ZetDatumVandaag("05032022");
  }
  // These settings are globals that outlive the fixture: an output left open or a fixed date would
  // otherwise reach the next test.
  void TearDown() override {
    if (Outputopen) SluitUitvoer();
    ZetDatumVandaag("");
  }
  // Runs the routine as a print job and returns its first page, split at CR LF. Trailing blanks
  // are cut, so a line's length is the column of its last visible character; BedragKolom relies on
  // that.
  std::vector<std::string> Druk(const std::function<void()>& routine) {
    UitvoerBestand = testsupport::NieuweMap("toon") + "/toon.txt";
    VoerAfdrukUit(routine);
    std::vector<std::string> regels;
    const std::string inhoud = testsupport::LeesBestand(UitvoerBestand);
    size_t begin = 0;
    for (size_t eind; (eind = inhoud.find("\r\n", begin)) != std::string::npos; begin = eind + 2) {
      std::string regel = inhoud.substr(begin, eind - begin);
      // A line with only a form feed ends the page; what follows it is not returned.
      if (regel == "\f") break;
      while (!regel.empty() && regel.back() == ' ') regel.pop_back();
      regels.push_back(regel);
    }
    return regels;
  }
  // The line whose text starts with `begin` after leading blanks.
  static std::string Regel(const std::vector<std::string>& regels, const std::string& begin) {
    for (const std::string& r : regels) {
      const size_t p = r.find_first_not_of(' ');
      if (p != std::string::npos && r.compare(p, begin.size(), begin) == 0) return r;
    }
    // A readable marker instead of an empty string makes a failed comparison name the line that
    // was not found.
    return "<geen regel " + begin + ">";
  }
  // The 1-based column of the first character of the amount field of 11 that ends the line.
  static int BedragKolom(const std::string& regel) { return static_cast<int>(regel.size()) - 11 + 1; }

  TTerugkoppelingRecorder melder_;
};

TEST_F(VaIbToonAfdrukTest, TheAssessmentPrintsTheCreditsAndWithholdingsOneColumnToTheLeft) {
  B(1021) = 15700;
  B(1129) = 6000;
  B(1044) = 6316;
  const std::vector<std::string> regels = Druk([&] { PrintTeVerwachtenAanslagRegels(k, TeVerwachtenAanslagRegels(k)); });
  ASSERT_GE(regels.size(), 4u);
  EXPECT_NE(Regel(regels, "Te verwachten aanslag Quilor2022:    J. van Dijk").find("J. van Dijk"), std::string::npos);
  EXPECT_EQ(Regel(regels, "Datum "), "Datum 5 maart 2022");
  const std::string totaal = Regel(regels, "Totaal belasting");
  EXPECT_EQ(BedragKolom(totaal), 65) << totaal;
  const std::string hk = Regel(regels, "af Heffingskortingen");
  EXPECT_EQ(BedragKolom(hk), 41) << hk;
  // Offset 40 is column 41, and the field is eleven wide: six blanks and 9.384.
  EXPECT_EQ(hk.substr(40), "      9.384");
  // The withholdings' text reaches column 41: its amount follows on the next line, at 41.
  const auto lh = std::find(regels.begin(), regels.end(), "af Loonheffing, lh-artiesten, dividendbelasting");
  // The text is 47 characters long and so runs past column 41. The search compares the complete
  // line, which also proves that no amount follows the text.
  ASSERT_NE(lh, regels.end());
  ASSERT_NE(lh + 1, regels.end());
  EXPECT_EQ(lh[1], std::string(40, ' ') + "      6.000");
  const std::string som = Regel(regels, "Heffingskortingen plus inhoudingen ");
  EXPECT_EQ(BedragKolom(som), 65) << som;
  // The sum is 9384 + 6000 = 15384, as only one withholding is filled in here.
  EXPECT_EQ(som.substr(64), "     15.384");
  EXPECT_EQ(BedragKolom(Regel(regels, "Berekende voorlopige aanslag/teruggaaf IB")), 65);
  // The rules: the taxes' and the subtraction at 65, the withholdings' at 41.
  std::vector<std::string> strepen;
  // Both patterns need a sign, a blank and dashes, so an unbroken row of dashes does not count as
  // a rule.
  for (const std::string& r : regels)
    if (r.find("+ --") != std::string::npos || r.find("- --") != std::string::npos) strepen.push_back(r);
  ASSERT_EQ(strepen.size(), 3u);
  EXPECT_EQ(strepen[0].find_first_not_of(' '), 64u);
  EXPECT_EQ(strepen[0][64], '+');
  EXPECT_EQ(strepen[1].find_first_not_of(' '), 40u);
  EXPECT_EQ(strepen[1][40], '+');
  EXPECT_EQ(strepen[2].find_first_not_of(' '), 64u);
  EXPECT_EQ(strepen[2].find('+'), std::string::npos);
}

TEST_F(VaIbToonAfdrukTest, TheCreditsPrintEachLineAsTextAndAmountInFortyPositions) {
  B(1179) = 1200;
  const std::vector<std::string> regels = Druk([&] { PrintHeffingskortingRegels(k, HeffingskortingRegels(k, kortingen)); });
  // Regel returns exactly this marker when the heading is missing, so being unequal to it means
  // that the heading was printed.
  EXPECT_NE(Regel(regels, "Heffingskortingen berekening Quilor2022: J. van Dijk"), "<geen regel Heffingskortingen berekening Quilor2022: J. van Dijk>");
  EXPECT_EQ(Regel(regels, "Datum "), "Datum 5 maart 2022");
  // Builds the expected line: text padded to 30, amount right-aligned in 10. Totaal gets 24
  // blanks, then five more before 9.384. A longer text or amount would make the unsigned
  // subtraction wrap.
  auto regel = [](const std::string& tekst, const std::string& bedrag) {
    return tekst + std::string(30 - tekst.size(), ' ') + std::string(10 - bedrag.size(), ' ') + bedrag;
  };
  EXPECT_EQ(Regel(regels, "Aangiftejaar"), regel("Aangiftejaar", "2022"));
  EXPECT_EQ(Regel(regels, "Algemene heffingskorting"), regel("Algemene heffingskorting", "2.888"));
  EXPECT_EQ(Regel(regels, "Af ivm belastingtekort"), regel("Af ivm belastingtekort", "-1.200"));
  EXPECT_EQ(Regel(regels, "Totaal"), regel("Totaal", "9.384"));
  // The rule starts at column 31 like the amounts but is 15 characters long, so it runs on to
  // column 45.
  EXPECT_NE(std::find(regels.begin(), regels.end(), std::string(30, ' ') + "------------- +"), regels.end());
}

}  // namespace
