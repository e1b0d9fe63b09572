// The belastingrente rules: the date routines, the rate table, the decision
// with its interval and interest, the rounding, the inputs file and the
// printout in text output.
#include "tools/core/Belastingrente.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Instellingen.h"
#include "platform/core/Files.h"
#include "tests/support/TerugkoppelingRecorder.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/core/RenteAfdrukFixture.h"
#include "tools/core/BelastingRenteDatums.h"
#include "tools/core/BelastingrenteAfdruk.h"

namespace {

using G = TBelastingRenteGegevens;

// Dates are strings of eight digits, day first, while MaakDatum takes year, month, day. A date
// that does not exist or has the wrong length comes back as an empty string. A month number
// outside the year gets 30 days.
TEST(BelastingRenteDatums, TheDateRoutines) {
  EXPECT_EQ(MaandLengte(2, 2024), 29);
  EXPECT_EQ(MaandLengte(2, 2100), 29);  // every fourth year
  EXPECT_EQ(MaandLengte(2, 2023), 28);
  EXPECT_EQ(MaandLengte(13, 2023), 30);
  EXPECT_EQ(MaakDatum(2022, 2, 29), "");
  EXPECT_EQ(MaakDatum(2024, 2, 29), "29022024");
  EXPECT_EQ(EindeMaand("15022024"), "29022024");
  EXPECT_EQ(EindeMaand("150220"), "");
  struct TGeval {
    const char* datum;
    int32_t n;
    const char* uitkomst;
  };
  // A last day of a month stays a month end: 30-06 plus six months goes to the end of December,
  // and the day after is 01-01, not 31-12. Another day moves on by the months and one day, so
  // 01-09 becomes 02-10. 30-01-2023 is no month end, and its result is held at 28-02-2023.
  const std::vector<TGeval> gevallen = {
      {"31122021", 6, "01072022"}, {"31122021", 4, "01052022"}, {"31122021", 3, "01042022"},
      {"30062021", 6, "01012022"}, {"01092022", 1, "02102022"}, {"30012023", 1, "28022023"},
      {"15032023", 1, "16042023"}, {"31132021", 1, ""},
  };
  for (const auto& g : gevallen) EXPECT_EQ(DagNaMaanden(g.datum, g.n), g.uitkomst) << g.datum << " " << g.n;
  EXPECT_EQ(DagVoor("01032022"), "28022022");
  // 133 days are the nineteen weeks used for the interest interval: 15 days left in June, 31 + 31
  // + 30 for the next three months, then 26 in October.
  EXPECT_EQ(DatumPlus("15062022", 133), "26102022");
  EXPECT_EQ(DatumPlus("", 133), "");
  EXPECT_EQ(VroegsteDatum("26102022", "13102022"), "13102022");
  // An empty date wins from a filled one, so callers that compare an optional date must check for
  // it first.
  EXPECT_EQ(VroegsteDatum("13102022", ""), "");
}

// The first index is the tax, 0 for "i" and 1 for "v"; the second is the period. An extra rate of
// zero adds no row. A rate above zero does, and the built-in period before it is then cut to end
// the day before: with 3 the row from 01-07-2022 appears and period 4 ends on 30-06-2022. Without
// that cut the days would count twice.
TEST(BelastingRenteTabel, BuiltInPeriodsAndTheExtraRates) {
  BouwBelastingRenteTabel(0, 0, 0, 0);
  EXPECT_EQ(BrTabel[0][1].Toegepast, 4.0L);  // the minimum above the statutory rate
  EXPECT_EQ(BrTabel[0][4].Tot.Str(), "31122024");
  EXPECT_TRUE(BrTabel[0][5].Van.Str().empty());
  EXPECT_EQ(BrTabel[1][2].Toegepast, 8.15L);
  EXPECT_EQ(BrTabel[1][7].Van.Str(), "01012022");
  BouwBelastingRenteTabel(0, 3, 5, 0);
  EXPECT_EQ(BrTabel[0][4].Tot.Str(), "30062022");
  EXPECT_EQ(BrTabel[0][5].Van.Str(), "01072022");
  EXPECT_EQ(BrTabel[0][5].Toegepast, 3.0L);
  EXPECT_EQ(BrTabel[1][7].Tot.Str(), "28022022");
  EXPECT_EQ(BrTabel[1][8].Van.Str(), "01032022");
  EXPECT_EQ(BrTabel[1][8].Tot.Str(), "31122024");
  EXPECT_EQ(BrTabel[1][8].Minimum, 0.01L);
  EXPECT_EQ(BrTabel[1][8].Toegepast, 5.0L);
}

// The six months from September to February make 6 x 30 = 180 days when the interval runs on into
// March. When the interval itself stops on 28-02, the real day number counts and two days fall
// away, leaving 178. The printed end date stays 28-02-2015 in the first case too.
TEST(BelastingRenteTabel, APeriodEndingInFebruaryInsideTheIntervalCountsToThe30th) {
  BouwBelastingRenteTabel(0, 0, 0, 0);
  BerekenBelastingRenteBedrag("v", "01092014", "31032015", 10000);
  EXPECT_EQ(BrTabel[1][2].Dagen, 180);
  EXPECT_EQ(BrTabel[1][3].Dagen, 31);  // the end on the 31st
  EXPECT_EQ(BrTabel[1][2].PrintTot.Str(), "28022015");
  BerekenBelastingRenteBedrag("v", "01092014", "28022015", 10000);
  EXPECT_EQ(BrTabel[1][2].Dagen, 178);
  EXPECT_EQ(BrTabel[1][3].Dagen, 0);
  // An end before the start, or an empty start, gives zero interest and no error.
  EXPECT_EQ(BerekenBelastingRenteBedrag("v", "01032015", "28022015", 10000), 0.0L);
  EXPECT_EQ(BerekenBelastingRenteBedrag("v", "", "28022015", 10000), 0.0L);
}

// One set of inputs in the order in which the cases list them. The last three members have
// defaults, so a case names them only for a broken book year or an extra rate. Moving a member
// silently shifts the meaning of the brace lists below.
struct TInvoer {
  const char* soort;
  const char* type;
  int32_t jaar;
  const char* indiening;
  const char* conform;
  int64_t bedrag;
  const char* dagtekening;
  const char* gebroken = "n";
  const char* einde = "";
  long double vpb1 = 0;
};

// Replaces the whole global record before filling it, so a case does not inherit dates or rates
// from the previous one. It computes nothing: BerekenBelastingrente has to follow before any
// result is read. PeriodeEinde is left out here because the computation fills it.
void Zet(const TInvoer& i) {
  G& g = BelastingRenteGegevens;
  g = G();
  g.ZetLetter(G::Soort, i.soort);
  g.ZetLetter(G::Type, i.type);
  g.ZetBelastingjaar(i.jaar);
  g.ZetDatum(G::Indiening, i.indiening);
  g.ZetLetter(G::Conform, i.conform);
  g.ZetAanslagBedrag(i.bedrag);
  g.ZetDatum(G::Dagtekening, i.dagtekening);
  g.ZetLetter(G::Gebroken, i.gebroken);
  g.ZetDatum(G::EindePeriode, i.einde);
  g.ZetExtraRente(G::RenteVpb1, i.vpb1);
}

TEST(Belastingrente, TheWorkedCases) {
  struct TGeval {
    TInvoer invoer;
    // 0 means the assessment fell within six months after the period, 2 that a rule on the request
    // or the return excludes interest, and 1 that interest is computed.
    int32_t uitkomst;
    const char* conclusie;
    const char *van, *tot;
    long double rente;
    int64_t afgerond;
  };
  // Interest runs on months of 30 days and a year of 360. For 10,000 from 01-07 to 13-10-2022 that
  // is 3 x 30 + 13 = 103 days, and 10,000 x 4 % x 103 / 360 = 114.444, cut to 114.44. That end is
  // six weeks after the assessment of 01-09. Type "5" ends a month and a day after the assessment
  // instead: 15-03-2023 gives 16-04-2023.
  const std::vector<TGeval> gevallen = {
      {{"i", "2", 2021, "15032022", "j", 10000, "01092022"}, 2,
       "Geen belastingrente (verzoek voor 1e van 4e maand na tijdvak)", "", "", 0, 0},
      {{"i", "2", 2021, "15062022", "j", 10000, "01092022"}, 1,
       "Belastingrente, te betalen (verzoek op/na 1e van 4e maand na tijdvak)", "01072022", "13102022", 114.44L, 114},
      {{"i", "5", 2021, "", "n", 5000, "15032023"}, 1, "Belastingrente (zonder verzoek)", "01072022", "16042023",
       158.88L, 158},
      {{"v", "5", 2021, "", "n", 20000, "01032023"}, 1, "Belastingrente (zonder verzoek)", "01072022", "02042023",
       1208.88L, 1208},
      {{"v", "5", 2021, "", "n", 20000, "01032023", "n", "", 5}, 1, "Belastingrente (zonder verzoek)", "01072022",
       "02042023", 755.55L, 755},
      // Interest to be received is rounded up, interest to pay down.
      {{"i", "4", 2021, "07052022", "n", -3603, "01122022"}, 1, "Belastingrente (na verzoek)", "01072022", "30072022",
       12.01L, 13},
      {{"i", "4", 2021, "07052022", "n", 3897, "01122022"}, 1, "Belastingrente (na verzoek)", "01072022", "30072022",
       12.99L, 12},
      {{"i", "3", 2021, "15032022", "j", 10000, "01032022"}, 0,
       "Geen belastingrente (aanslag binnen zes maanden na belastingtijdvak)", "", "", 0, 0},
      // A broken book year ending 30-06-2021: six months after is 01-01-2022.
      {{"v", "5", 2021, "", "n", 20000, "01122021", "j", "30062021"}, 0,
       "Geen belastingrente (aanslag binnen zes maanden na belastingtijdvak)", "", "", 0, 0},
      {{"i", "1", 2021, "15032022", "j", 10000, "01092022"}, 2,
       "Geen belastingrente (verzoek voor 1e van 5e maand na tijdvak)", "", "", 0, 0},
      {{"i", "1", 2021, "15032022", "n", 10000, "01092022"}, 1,
       "Belastingrente, te betalen (aanslag niet conform verzoek)", "01072022", "13102022", 114.44L, 114},
      {{"i", "2", 2021, "15032022", "j", -10000, "01092022"}, 1,
       "Belastingrente, te ontvangen (aanslag na 13 weken na ontvangst aangifte)", "01072022", "13102022", 114.44L,
       115},
      {{"i", "3", 2021, "15032022", "n", -10000, "01092022"}, 2,
       "Geen belastingrente (niet conform aangifte, dan geen teruggaaf)", "", "", 0, 0},
  };
  for (const auto& g : gevallen) {
    Zet(g.invoer);
    // Reads the record that Zet has just filled and leaves its answers in the Br globals, so the
    // checks must come before the next case.
    BerekenBelastingrente();
    const std::string naam = std::string(g.invoer.type) + " " + g.invoer.dagtekening;
    EXPECT_EQ(BrUitkomst, g.uitkomst) << naam;
    EXPECT_EQ(BrConclusie.Str(), g.conclusie) << naam;
    EXPECT_EQ(BrDatums[0].Str(), g.van) << naam;
    EXPECT_EQ(BrDatums[1].Str(), g.tot) << naam;
    // An exact comparison: BrRente must already be cut to cents, as 114.444 would not match
    // 114.44.
    EXPECT_EQ(BrRente, g.rente) << naam;
    EXPECT_EQ(BrRenteAfgerond, g.afgerond) << naam;
  }
}

// Pins the positions in BrDatums that the decision relies on. For a period ending 31-12-2021, 6 is
// the day after six months, 11 after three and 7 after four. Position 8 is six weeks after the
// assessment, 13 nineteen weeks after filing, 3 the end of the period, and 0 and 1 the interest
// interval.
TEST(Belastingrente, TheDatesAndDaysBehindTheCases) {
  Zet({"i", "2", 2021, "15032022", "j", 10000, "01092022"});
  BerekenBelastingrente();
  EXPECT_EQ(BrDatums[6].Str(), "01072022");
  EXPECT_EQ(BrDatums[11].Str(), "01042022");
  EXPECT_EQ(BrDatums[7].Str(), "01052022");
  Zet({"i", "2", 2021, "15062022", "j", 10000, "01092022"});
  BerekenBelastingrente();
  EXPECT_EQ(BrDatums[13].Str(), "26102022");
  EXPECT_EQ(BrDatums[8].Str(), "13102022");
  EXPECT_EQ(BrTabel[0][4].Dagen, 103);
  EXPECT_TRUE(BrToelichting.Str().empty());
  EXPECT_EQ(BrLabelIndiening, "Datum indiening aangifte");
  // Nineteen weeks after filing lies before six weeks after the assessment.
  Zet({"i", "3", 2021, "15062022", "j", 10000, "01122022"});
  BerekenBelastingrente();
  EXPECT_EQ(BrDatums[1].Str(), "26102022");
  EXPECT_EQ(BrToelichting.Str(), "(negentien weken na ontvangst aangifte)");
  Zet({"i", "5", 2021, "", "n", 5000, "15032023"});
  BerekenBelastingrente();
  EXPECT_EQ(BrTabel[0][4].Dagen, 286);
  EXPECT_TRUE(BrLabelIndiening.empty());
  // The period ends on 30-06-2021, so interest starts on 01-01-2022, exactly where period 7 of the
  // table begins. Period 6 therefore keeps 0 days, and period 7 gets 15 x 30 + 2 = 452 up to
  // 02-04-2023.
  Zet({"v", "5", 2021, "", "n", 20000, "01032023", "j", "30062021"});
  BerekenBelastingrente();
  EXPECT_EQ(BrDatums[3].Str(), "30062021");
  EXPECT_EQ(BrDatums[6].Str(), "01012022");
  EXPECT_EQ(BrTabel[1][6].Dagen, 0);
  EXPECT_EQ(BrTabel[1][7].Dagen, 452);
}

// The computation writes defaults into the global record itself, so an all-zero record comes back
// with letters, year and period end filled. Without an amount the outcome is 1 as well, so 1 alone
// does not prove that there is interest; the asterisks in the conclusion tell the two apart.
TEST(Belastingrente, DefaultsAndNoDecision) {
  BelastingRenteGegevens = G();
  BerekenBelastingrente();
  const G& g = BelastingRenteGegevens;
  EXPECT_EQ(g.Letter(G::Soort), "i");
  EXPECT_EQ(g.Letter(G::Type), "1");
  EXPECT_EQ(g.Belastingjaar(), 2021);
  EXPECT_EQ(g.Datum(G::EindePeriode), "31122021");
  EXPECT_EQ(g.Datum(G::PeriodeEinde), "31122021");
  EXPECT_EQ(BrConclusie.Str(), "******");
  EXPECT_EQ(BrUitkomst, 1);
  EXPECT_EQ(BrRenteAfgerond, 0);
  EXPECT_EQ(BrLabelConform, "Aanslag conform ingediende VA?");
  // After a decision, no amount leaves no interval in view.
  Zet({"i", "2", 2021, "15062022", "j", 10000, "01092022"});
  BerekenBelastingrente();
  ASSERT_FALSE(BrDatums[0].Str().empty());
  // Only the amount changes, so the interval of the previous run would still stand if the
  // computation did not clear it.
  BelastingRenteGegevens.ZetAanslagBedrag(0);
  BerekenBelastingrente();
  EXPECT_EQ(BrUitkomst, 1);
  EXPECT_EQ(BrConclusie.Str(), "******");
  EXPECT_TRUE(BrDatums[0].Str().empty());
  EXPECT_TRUE(BrDatums[1].Str().empty());
  EXPECT_EQ(BrRente, 0.0L);
  // A tax year outside 2012 to 2021 becomes 2021; a broken year's end only counts for corporate tax.
  Zet({"i", "5", 2011, "", "n", 5000, "15032023", "j", "30062021"});
  BerekenBelastingrente();
  EXPECT_EQ(BelastingRenteGegevens.Belastingjaar(), 2021);
  EXPECT_EQ(BelastingRenteGegevens.Datum(G::PeriodeEinde), "31122021");
}

// Gives a test an existing settings folder without an inputs file, and a zeroed record. Removing
// the file matters because these tests share one path, and the missing-file test depends on its
// absence.
class BelastingRenteBestandTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string fout;
    platform::MaakMappen(GeefInstellingenMap(), fout);
    int f = 0;
    platform::VerwijderPad(BelastingRenteBestand(), f);
    BelastingRenteGegevens = G();
  }
};

// The file is the raw record, so the offsets are a format that saved files depend on. Letters and
// dates are stored as a length byte followed by the text, numbers with the low byte first. Byte 60
// belongs to no field set here, yet it must come back from a read and a second write unchanged.
TEST_F(BelastingRenteBestandTest, TheRecordLayoutAndTheUnusedBytesSurvive) {
  G& g = BelastingRenteGegevens;
  g.ZetLetter(G::Soort, "v");
  g.ZetLetter(G::Type, "3");
  g.ZetLetter(G::Conform, "j");
  g.ZetLetter(G::Gebroken, "j");
  g.ZetBelastingjaar(2020);
  g.ZetDatum(G::Dagtekening, "01092022");
  g.ZetDatum(G::Indiening, "15062022");
  g.ZetDatum(G::EindePeriode, "30062021");
  g.ZetDatum(G::PeriodeEinde, "30062021");
  g.ZetExtraRente(G::RenteVpb2, 6.5L);
  g.ZetAanslagBedrag(-2500);
  g.Bytes[60] = 0x5A;
  SchrijfBelastingRenteBestand();
  const std::string b = testsupport::LeesBestand(BelastingRenteBestand());
  ASSERT_EQ(b.size(), 185u);
  // The literal is split after \x01 because the digit 3 would otherwise be read as part of the
  // hexadecimal escape. The dates below are split for the same reason.
  EXPECT_EQ(b.substr(0, 8), std::string("\x01v\x01" "3\x01j\x01j", 8));
  EXPECT_EQ(b.substr(10, 4), std::string("\xE4\x07\0\0", 4));
  EXPECT_EQ(b.substr(14, 9), "\x08" "01092022");
  EXPECT_EQ(b.substr(23, 9), "\x08" "15062022");
  EXPECT_EQ(b.substr(32, 9), "\x08" "30062021");
  EXPECT_EQ(b.substr(41, 9), "\x08" "30062021");
  // -2500 as a 64-bit two's complement number: the low bytes are 3C F6 and the sign fills the rest
  // with FF.
  EXPECT_EQ(b.substr(137, 8), std::string("\x3C\xF6\xFF\xFF\xFF\xFF\xFF\xFF", 8));
  // g refers to the global, so after this reset the checks below see what InitBelastingRente read
  // from the file.
  BelastingRenteGegevens = G();
  InitBelastingRente();
  EXPECT_EQ(g.Bytes[60], 0x5A);
  EXPECT_EQ(g.ExtraRente(G::RenteVpb2), 6.5L);
  EXPECT_EQ(g.AanslagBedrag(), -2500);
  SchrijfBelastingRenteBestand();
  EXPECT_EQ(testsupport::LeesBestand(BelastingRenteBestand()), b);
}

// Length bytes of 5 for a single letter and 200 for an eight-digit date exceed their fields.
// Trusting them would take in neighbouring fields, so the text must stop at the end of its own
// field.
TEST_F(BelastingRenteBestandTest, LengthBytesAreBoundedByTheirFields) {
  std::string b(185, '\0');
  b.replace(0, 2, "\x05v");
  b.replace(14, 9, "\xC8" "01092022");
  b.replace(23, 9, "\xC8" "15062022");
  testsupport::SchrijfBestand(BelastingRenteBestand(), b);
  LeesBelastingRenteBestand();
  EXPECT_EQ(BelastingRenteGegevens.Letter(G::Soort), "v");
  EXPECT_EQ(BelastingRenteGegevens.Datum(G::Dagtekening), "01092022");
  EXPECT_EQ(BelastingRenteGegevens.Datum(G::Indiening), "15062022");
}

// Extra rates take ten bytes, so offset 20 is the third, RenteVpb1, and the NaN replaces the 5 set
// above. One message must name that rate, and the rate reads as 0 while the first keeps its 2.5. A
// NaN let through would spoil all interest computed with it.
TEST_F(BelastingRenteBestandTest, ARefusedRateIsReportedAndReadAsZero) {
  G g;
  g.ZetExtraRente(G::RenteIb1, 2.5L);
  g.ZetExtraRente(G::RenteVpb1, 5);
  std::string b(reinterpret_cast<const char*>(g.Bytes.data()), G::Grootte);
  // The explicit length of 10 is needed, as the string would otherwise end at its first zero byte.
  b.replace(G::Rente + 20, 10, std::string("\0\0\0\0\0\0\0\xC0\xFF\x7F", 10));  // a NaN
  testsupport::SchrijfBestand(BelastingRenteBestand(), b);
  TTerugkoppelingRecorder recorder;
  recorder.antwoorden.push_back(1);
  LeesBelastingRenteBestand();
  ASSERT_EQ(recorder.meldingen.size(), 1u);
  EXPECT_NE(recorder.meldingen[0].find("wettelijke rente 3"), std::string::npos) << recorder.meldingen[0];
  EXPECT_EQ(BelastingRenteGegevens.ExtraRente(G::RenteIb1), 2.5L);
  EXPECT_EQ(BelastingRenteGegevens.ExtraRente(G::RenteVpb1), 0.0L);
}

// Initialising fills in no defaults; those come later, from BerekenBelastingrente.
TEST_F(BelastingRenteBestandTest, AMissingFileLeavesTheRecordZero) {
  InitBelastingRente();
  EXPECT_EQ(BelastingRenteGegevens.Bytes, G().Bytes);
}

class BelRenteAfdrukTest : public RenteAfdrukTest {
 protected:
  // The computation has to come before the printing, because PrintBelastingrente takes no inputs
  // and prints from the globals. The base class must be named in the call, since this method hides
  // the one of the same name.
  std::vector<std::string> Druk(const TInvoer& i) {
    Zet(i);
    BerekenBelastingrente();
    return Kort(RenteAfdrukTest::Druk(PrintBelastingrente));
  }
};

TEST_F(BelRenteAfdrukTest, NoInterestPrintsTheHeadingLinesAndTheConclusion) {
  const std::vector<std::string> k = Druk({"i", "2", 2021, "15032022", "j", 10000, "01092022"});
  ASSERT_EQ(k.size(), 10u);
  EXPECT_EQ(k[0], "Berekening belastingrente");
  EXPECT_EQ(k[2], "Positieve voorlopige aanslag inkomstenbelasting na aangifte");
  EXPECT_EQ(k[3], "Belastingjaar 2021");
  EXPECT_EQ(k[4], "Datum aangifte 15-03-2022");
  EXPECT_EQ(k[5], "Datum van de aanslag 01-09-2022");
  EXPECT_EQ(k[6], "Aanslag conform aangifte");
  EXPECT_EQ(k[7], "Zes weken na datum aanslag 13-10-2022");
  // rfind with position 0 tests for a prefix: the label has to open the line, and the amount is
  // checked at its end.
  EXPECT_EQ(k[8].rfind("Bedrag van de aanslag (te betalen)", 0), 0u);
  EXPECT_EQ(k[8].substr(k[8].size() - 6), "10.000");
  EXPECT_EQ(k[9], "Geen belastingrente (verzoek voor 1e van 4e maand na tijdvak)");
}

TEST_F(BelRenteAfdrukTest, TheRateTableOfOnePeriodAndTheRoundedInterest) {
  // With interest the report grows from 10 lines to 14: the start and end dates, the column
  // heading and one period row come in, and the rounded interest takes the place of the
  // conclusion.
  const std::vector<std::string> k = Druk({"i", "2", 2021, "15062022", "j", 10000, "01092022"});
  ASSERT_EQ(k.size(), 14u);
  EXPECT_EQ(k[9], "Datum aanvang berekening rente 01-07-2022");
  EXPECT_EQ(k[10], "Datum einde berekening rente 13-10-2022");
  EXPECT_EQ(k[11], "Van Tot en met Dagen Perc. Rente");
  EXPECT_EQ(k[12], "01-07-2022 13-10-2022 103 4,00% 114,44");
  // One period: no total lines before the rounded interest.
  EXPECT_EQ(k[13].rfind("Te betalen belastingrente", 0), 0u);
  EXPECT_EQ(k[13].substr(k[13].size() - 4), " 114");
}

// The negative amount changes the wording to a refund and the direction of rounding: 20,000 x 8 %
// x 452 / 360 = 2008.88 is rounded up to 2.009. A broken year prints the end of its period in
// place of the tax year.
TEST_F(BelRenteAfdrukTest, ABrokenBookYearAndARefund) {
  const std::vector<std::string> k =
      Druk({"v", "5", 2021, "", "n", -20000, "01032023", "j", "30062021"});
  EXPECT_EQ(k[2], "Negatieve navorderingsaanslag vennootschapsbelasting zonder verzoek");
  EXPECT_EQ(k[3], "Einde belastingperiode 30-06-2021");
  EXPECT_EQ(k[4], "Datum van de aanslag 01-03-2023");
  EXPECT_EQ(k[5].rfind("Bedrag van de aanslag (terug te ontvangen)", 0), 0u);
  EXPECT_EQ(k.back().rfind("Terug te ontvangen belastingrente", 0), 0u);
  EXPECT_EQ(k.back().substr(k.back().size() - 6), " 2.009");
}

}  // namespace
