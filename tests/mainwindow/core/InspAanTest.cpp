// The tax-office rule on field texts against the office table, and the run
// over a fixture client file with one record held elsewhere.
#include "mainwindow/core/InspAan.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/store/UitstelFixture.h"
#include "tests/support/TerugkoppelingRecorder.h"

namespace {

// Checks how an office text is matched to a table of numbers and names, first one text at a time
// and then over a whole file. PasInspectieAan returns the new text, the outcome and a report line,
// and adds to the counters it is handed. PasAlleInspectiesAan applies that rule record by record,
// writes the result back and sorts the report lines into two lists. Those lists must be begun with
// their headings first, and a locked record is reported but not written.
TEST(InspAanRegel, TheRuleForOneField) {
  // In the office table 2 is Amsterdam, 12 Arnhem, 999 no office; Almere's
  // entries are 14, 16 and 114.
  struct TGeval {
    const char* tekst;
    const char* nieuw;
    TInspAanUitkomst uitkomst;
    const char* rapport;
  };
  // A correct number with a name in the wrong case is repaired silently and still counts as Goed.
  // On a mismatch " Nr? " goes in after the third character, which explains both "12  Nr?
  // Rotterdam" and the odd "1 2 Nr?  3 Hoorn"; a text that already has the mark gets no second
  // one. A known number with an unknown name takes the name from the table, and a name alone may
  // get a number, as Almere does, or be left as a choice, as Amsterdam is.
  const TGeval gevallen[] = {
      {" 2 Amsterdam", "2 Amsterdam", TInspAanUitkomst::Goed, ""},
      {"107 amsterdam", "107 Amsterdam", TInspAanUitkomst::Goed, ""},
      {"  Amsterdam", "Amsterdam", TInspAanUitkomst::Keuze, "Amsterdam: Keuzemogelijkheid"},
      {"12 Rotterdam", "12  Nr? Rotterdam", TInspAanUitkomst::NietKlop, "12 Rotterdam: Nr. past niet bij kantoornaam"},
      {"12  Nr? Rotterdam", "12  Nr? Rotterdam", TInspAanUitkomst::NietKlop,
       "12  Nr? Rotterdam: Nr. past niet bij kantoornaam"},
      {" 999 Nergenshuizen", "999 Nergenshuizen", TInspAanUitkomst::Onbekend, "999 Nergenshuizen : Onbekende inspectie"},
      {"12 Arnhm", "12 Arnhem", TInspAanUitkomst::Aangepast, "was: 12 Arnhm is nu: 12 Arnhem"},
      {"Almere", "14 Almere", TInspAanUitkomst::Aangepast, "was: Almere is nu: 14 Almere"},
      // The first three digits anywhere: 123 is Enschede.
      {"1 2 3 Hoorn", "1 2 Nr?  3 Hoorn", TInspAanUitkomst::NietKlop, "1 2 3 Hoorn: Nr. past niet bij kantoornaam"},
  };
  for (const TGeval& g : gevallen) {
    // Fresh counters for each row, as the rule adds to what it is given.
    TInspAanTellers t;
    TInspAanResultaat r = PasInspectieAan(g.tekst, t);
    EXPECT_EQ(r.Tekst, g.nieuw) << g.tekst;
    EXPECT_EQ(r.Uitkomst, g.uitkomst) << g.tekst;
    EXPECT_EQ(r.Rapport, g.rapport) << g.tekst;
  }
}

TEST(InspAanRegel, CountersAndTheLastExampleOfEachKind) {
  TInspAanTellers t;
  for (const char* tekst : {"Amsterdam", " Utrecht", "12 Rotterdam", "999 X", "888 Y", "Almere", " 2 Amsterdam"})
    PasInspectieAan(tekst, t);
  // "Amsterdam" and " Utrecht" are the two choices; the later one replaces the example and is kept
  // without its leading blank.
  EXPECT_EQ(t.Keuze, 2);
  EXPECT_EQ(t.VoorbeeldKeuze, "Utrecht");
  EXPECT_EQ(t.NietKlop, 1);
  EXPECT_EQ(t.VoorbeeldNietKlop, "12 Rotterdam");
  EXPECT_EQ(t.Onbekend, 2);
  EXPECT_EQ(t.VoorbeeldOnbekend, "888 Y");
  EXPECT_EQ(t.Aangepast, 1);

  // The text is cut to the field's 60 characters.
  TInspAanResultaat r = PasInspectieAan("999 " + std::string(70, 'q'), t);
  // Four characters plus 70 make 74 going in.
  EXPECT_EQ(r.Tekst.size(), 60u);
}

// The third argument replaces the office table. Here 12 is Amsterdam, so "12 Rotterdam" clashes
// although Rotterdam is in the table under 13. Trimming " 12 Amsterdam" is no adjustment, so only
// the bare "13" counts as one.
TEST(InspAanRegel, AnOwnTableAsThePartsExampleGivesIt) {
  static constexpr TInspectie tabel[] = {{12, "Amsterdam", "P", "", "", "", "", "", "", "", "", "", ""},
                                         {13, "Rotterdam", "P", "", "", "", "", "", "", "", "", "", ""}};
  TInspAanTellers t;
  EXPECT_EQ(PasInspectieAan(" 12 Amsterdam", t, tabel).Tekst, "12 Amsterdam");
  EXPECT_EQ(PasInspectieAan("12 Rotterdam", t, tabel).Tekst, "12  Nr? Rotterdam");
  EXPECT_EQ(PasInspectieAan("13", t, tabel).Tekst, "13 Rotterdam");
  EXPECT_EQ(t.Aangepast, 1);
  EXPECT_EQ(t.NietKlop, 1);
}

class InspAanRunTest : public UitstelTest {
 protected:
  void SetUp() override {
    UitstelTest::SetUp();
    // Set after the base SetUp so that this empty function is the one in force during the run.
    BerekenVaHaak = [] {};
  }
};

TEST_F(InspAanRunTest, EveryRecordIsAdjustedAndALockedOneListedAsNotChanged) {
  const char* velden[] = {" 2 Amsterdam", "12 Rotterdam", "", "12 Arnhm", "Almere"};
  Open(5, [&](int32_t i, TKadRecord& r) {
    // Record 4 is the only "v", so its report line carries the company name where the others carry
    // the surname.
    r.KlantSoort() = i == 3 ? "v" : "p";
    r.FiscaalNummer() = std::to_string(100000000 + i);
    r.Achternaam() = "Klant" + std::to_string(i);
    r.Bedrijfsnaam() = "Bedrijf" + std::to_string(i);
    r.Inspectie() = velden[i];
  });
  // Record 5 is held by another workstation.
  ASSERT_EQ(LockRecord(naam_, 5), 0);
  TTerugkoppelingRecorder recorder;
  TInspAanTellers t;
  platform::TStringList aangepast, niet;
  BeginInspAanRapport(aangepast, InspAanKopAangepast);
  BeginInspAanRapport(niet, InspAanKopNietAangepast);
  PasAlleInspectiesAan(t, aangepast, niet);

  // Five records over a range of 100 give steps of 20, and the locked record takes its step too.
  EXPECT_EQ(recorder.voortgang,
            (std::vector<std::string>{"begin Aanpassen belastingkantoren 100", "20", "40", "60", "80", "100", "einde"}));
  EXPECT_EQ(recorder.levend, 5);
  // Client lines start at index 3 in both lists, after the heading lines: one adjusted client
  // makes 4, two not adjusted make 5.
  ASSERT_EQ(aangepast.Count(), 4);
  EXPECT_EQ(aangepast[0], InspAanKopAangepast);
  EXPECT_EQ(aangepast[3], "4_ 100000003_ Bedrijf3_ was: 12 Arnhm is nu: 12 Arnhem");
  ASSERT_EQ(niet.Count(), 5);
  EXPECT_EQ(niet[3], "2_ 100000001_ Klant1_ 12 Rotterdam: Nr. past niet bij kantoornaam");
  EXPECT_EQ(niet[4], "5_ 100000004_ Klant4_ Almere: in gebruik, niet aangepast");

  TKadRecord r;
  // Reading counts from 0 and locking from 1, so the locked record 5 is read back as index 4.
  ASSERT_TRUE(LeesKlantRecord(0, r));
  EXPECT_EQ(r.Inspectie().Str(), "2 Amsterdam");
  // This record is listed as not adjusted, yet its text on disk did change: the mark was written.
  ASSERT_TRUE(LeesKlantRecord(1, r));
  EXPECT_EQ(r.Inspectie().Str(), "12  Nr? Rotterdam");
  // An empty field stays empty and appears in neither list.
  ASSERT_TRUE(LeesKlantRecord(2, r));
  EXPECT_EQ(r.Inspectie().Str(), "");
  ASSERT_TRUE(LeesKlantRecord(4, r));
  EXPECT_EQ(r.Inspectie().Str(), "Almere");
  // Only the other workstation's lock is left.
  ASSERT_EQ(UnlockRecord(naam_, 5), 0);
  EXPECT_FALSE(ErZijnRecordLocks());

  // A second run reports the mismatch again and leaves it.
  t = {};
  BeginInspAanRapport(aangepast, InspAanKopAangepast);
  BeginInspAanRapport(niet, InspAanKopNietAangepast);
  PasAlleInspectiesAan(t, aangepast, niet);
  EXPECT_EQ(t.NietKlop, 1);
  // Record 4 already reads "12 Arnhem" by now and no longer counts.
  EXPECT_EQ(t.Aangepast, 1);  // Almere, now free
  ASSERT_TRUE(LeesKlantRecord(1, r));
  EXPECT_EQ(r.Inspectie().Str(), "12  Nr? Rotterdam");
}

}  // namespace
