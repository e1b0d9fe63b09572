/*
 * Checks small conversions on client data as tables of input and expected output, and then the
 * progress reports that long passes send out. Several helpers read globals instead of arguments:
 * UitstelDatumKeuze, Kad and AantalKlantRecords. A test that sets one puts it back at its end,
 * because later tests in the same process would otherwise start from its values.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "store/clientfile/KlantHulp.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"
#include "store/clientfile/Voortgang.h"
#include "tests/support/TerugkoppelingRecorder.h"

namespace {

// Choices 0 and 2 give 01052023 whatever the client is. Under choice 1 a "j" for abroad comes
// first (01072022 for both "v" and "p"); without it "v" gets 01062022 and the others 01052022.
TEST(KlantHulpTest, TheStandardExtensionDate) {
  struct {
    int32_t keuze;
    const char* soort;
    const char* buitenland;
    const char* datum;
  } gevallen[] = {
      {0, "v", "j", "01052023"}, {2, "p", "n", "01052023"}, {1, "v", "n", "01062022"},
      {1, "p", "n", "01052022"}, {1, "b", "", "01052022"},  {1, "v", "j", "01072022"},
      {1, "p", "j", "01072022"},
  };
  for (const auto& g : gevallen) {
    UitstelDatumKeuze = g.keuze;
    EXPECT_EQ(StandaardUitstelTot(g.soort, g.buitenland), g.datum) << g.keuze << g.soort << g.buitenland;
  }
  UitstelDatumKeuze = 0;
}

// The reason is translated only for kinds "2" and "3"; with kind "1" reason "4" stays "4". The
// match is on the whole text: "4" becomes "2", but "45" is no known reason and is merely cut to
// its first character, "4".
TEST(KlantHulpTest, WithdrawalReasons) {
  struct {
    const char* soort;
    const char* reden;
    const char* code;
  } gevallen[] = {{"2", "1", "1"}, {"2", "2", "1"}, {"3", "3", "2"}, {"2", "4", "2"}, {"2", "5", "3"},
                  {"2", "6", "6"}, {"2", "x", "x"}, {"1", "4", "4"}, {"2", "45", "4"}, {"2", "", ""}};
  for (const auto& g : gevallen)
    EXPECT_EQ(VertaalRedenIntrekking(g.soort, g.reden), g.code) << g.soort << "/" << g.reden;
}

// Positions count from 1, so 4 is the blank after "123". Without leading digits, or with nothing
// behind them, the answer is 1.
TEST(KlantHulpTest, PositionAfterTheDigits) {
  EXPECT_EQ(PositieNaCijfers("123 Amsterdam"), 4);
  EXPECT_EQ(PositieNaCijfers("Amsterdam"), 1);
  EXPECT_EQ(PositieNaCijfers("123"), 1);
  EXPECT_EQ(PositieNaCijfers(""), 1);
}

TEST(KlantHulpTest, TypeAndDisplayName) {
  EXPECT_EQ(KiesTekstOpKlantType("d", "persoon", "bedrijf"), "persoon");
  EXPECT_EQ(KiesTekstOpKlantType("b", "persoon", "bedrijf"), "bedrijf");
  EXPECT_EQ(KiesTekstOpKlantType("", "persoon", "bedrijf"), "bedrijf");
  Kad = TKadRecord{};
  Kad.KlantSoort() = "b";
  EXPECT_EQ(KlantTypeHuidig(), "b");
  EXPECT_TRUE(IsVennootschapType());
  Kad.KlantSoort() = "o";
  EXPECT_FALSE(IsVennootschapType());

  TKadRecord r;
  r.Voornaam() = "J.";
  r.Tussenvoegsel() = "van";
  r.Achternaam() = "Dijk";
  r.Bedrijfsnaam() = "Dijk BV";
  r.KlantSoort() = "p";
  EXPECT_EQ(KlantWeergaveNaam(r), "J. van Dijk");
  r.KlantSoort() = "v";
  EXPECT_EQ(KlantWeergaveNaam(r), "Dijk BV");
  // The 0xAB filling makes a name read from the wrong offset come out as garbage: the client
  // record starts only after LijstRecordKop bytes.
  std::vector<uint8_t> lijstRecord(LijstRecordKop + KadRecordGrootte, 0xAB);
  std::memcpy(lijstRecord.data() + LijstRecordKop, r.Data(), KadRecordGrootte);
  EXPECT_EQ(RecordWeergaveNaam(lijstRecord.data()), "Dijk BV");
  Kad = TKadRecord{};
}

TEST(KlantHulpTest, CountingLinesStartsTheTextAgain) {
  std::istringstream tekst("een\r\ntwee\r\ndrie");
  // The count is one more than the number of lines: three lines give 4, an empty text 1.
  EXPECT_EQ(TelRegels(tekst), 4);
  std::string eerste;
  std::getline(tekst, eerste);
  EXPECT_EQ(eerste, "een\r");
  std::istringstream leeg("");
  EXPECT_EQ(TelRegels(leeg), 1);
}

// The passes' progress through the feedback service: over the whole file only
// for more than 150 records, from a dialog always; per cent positions, each
// change once; nothing after the end.
TEST(VoortgangTest, APassOverMoreThan150RecordsOrFromADialogShowsItsPerCent) {
  struct Geval {
    int32_t records;
    bool vanuitDialoog;
    std::vector<std::string> voortgang;
  };
  const std::vector<Geval> gevallen = {
      {150, false, {}},
      {151, false, {"begin Zetten 100", "40", "100", "einde"}},
      {0, true, {"begin Zetten 100", "40", "100", "einde"}},
  };
  for (const Geval& g : gevallen) {
    TTerugkoppelingRecorder recorder;
    AantalKlantRecords = g.records;
    ToonVoortgang(g.vanuitDialoog, "Zetten");
    // The 0 reports nothing and the second 40 is dropped as no change, which leaves "40" and
    // "100".
    for (int32_t p : {0, 40, 40, 100}) ZetVoortgangProcent(p);
    VerbergVoortgang();
    ZetVoortgangProcent(50);
    VerbergVoortgang();
    EXPECT_EQ(recorder.voortgang, g.voortgang) << g.records << " " << g.vanuitDialoog;
  }
  AantalKlantRecords = 0;
}

TEST(VoortgangTest, TheShareOfAWholeIsRoundedDown) {
  EXPECT_EQ(Procent(0, 160), 0);
  EXPECT_EQ(Procent(159, 160), 99);
  EXPECT_EQ(Procent(160, 160), 100);
  EXPECT_EQ(Procent(1, 3), 33);
  // A whole of 0 gives 0 instead of a division by zero.
  EXPECT_EQ(Procent(5, 0), 0);
}

}  // namespace
