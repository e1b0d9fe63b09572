// The selection of the list jobs over a client file written in the test: the
// test of one record against each criterion, the range check, the record
// range and the loop in index and in file order.
#include "printing/printouts/LijstSelectie.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "store/clientfile/DatumVandaag.h"
#include "tests/store/UitstelFixture.h"
#include "tests/support/TerugkoppelingRecorder.h"

namespace {

class LijstSelectieTest : public UitstelTest {
 protected:
  void SetUp() override {
    UitstelTest::SetUp();
    LijstSelectieStart();
    // The criteria on sent returns compare with today; a fixed day keeps the dates in the cases
    // before or after it.
    ZetDatumVandaag("15062022");
  }
  void TearDown() override {
    // Selection and date are global and would otherwise reach the tests that run next.
    LijstSelectieStart();
    ZetDatumVandaag("");
    UitstelTest::TearDown();
  }
  // The client file of n records with client numbers "K1".."Kn" and the index given.
  void OpenMetIndex(int32_t n, const std::vector<int32_t>& index) {
    // Writes the index by hand so that a test can choose any order, and even entries that point
    // outside the file. An entry is four bytes and counts records from 0: {2, 0, 3, 1} stands for
    // K3, K1, K4, K2.
    MaakBestand(n, [](int32_t i, TKadRecord& r) { r.KlantNummer() = "K" + std::to_string(i + 1); });
    std::ofstream uit(map_ + "/UitSchat21.UIN", std::ios::binary | std::ios::trunc);
    for (int32_t e : index) {
      uint8_t b[4];
      SchrijfKadInt(b, e);
      uit.write(reinterpret_cast<const char*>(b), 4);
    }
    // Closed before the index is opened, or the last entries might still be in the stream's
    // buffer.
    uit.close();
    ASSERT_EQ(OpenUitstelBestand(1), 0);
    ASSERT_EQ(OpenIndexBestand(), 0);
  }
  // Position, record number and client number of every record the loop hands out.
  std::vector<std::string> Doorloop() {
    // Position and record number are read from the global selection during the callback, because
    // the loop changes them as it goes. BereidSelectieVoor and ZetRecordBereik must have run
    // first.
    std::vector<std::string> r;
    DoorloopSelectie(
        LijstSelectie,
        [&r](const TKadRecord& k) {
          r.push_back(std::to_string(LijstSelectie.Positie) + "/" + std::to_string(LijstSelectie.RecordNummer) +
                      "/" + k.KlantNummer());
        });
    return r;
  }
};

TEST_F(LijstSelectieTest, EachCriterionAgainstARecord) {
  struct TGeval {
    const char* naam;
    std::function<void(TLijstSelectie&)> kies;
    std::function<void(TKadRecord&)> vul;
    bool voldoet;
  };
  // Today is 15 June 2022. "1" takes 10062022 but not 10052022, "2" takes both sides of the month
  // but nothing after today, and "3" takes an empty date or one still to come, such as 20062022.
  // The office is compared without leading blanks, without regard to case and only up to the
  // slash, so "  130 hoorn/particulieren" matches "130 Hoorn".
  const std::vector<TGeval> gevallen = {
      {"geen criterium", [](TLijstSelectie&) {}, [](TKadRecord& r) { r.KlantSoort() = "b"; }, true},
      {"kantoor gelijk tot de slash", [](TLijstSelectie& s) { s.Inspectie = "130 Hoorn"; },
       [](TKadRecord& r) { r.Inspectie() = "  130 hoorn/particulieren"; }, true},
      {"ander kantoor", [](TLijstSelectie& s) { s.Inspectie = "130 Hoorn"; },
       [](TKadRecord& r) { r.Inspectie() = " 23 Almelo"; }, false},
      {"planmaand", [](TLijstSelectie& s) { s.PlanMaand = 3; }, [](TKadRecord& r) { r.PlanMaandInlever() = 3; }, true},
      {"andere planmaand", [](TLijstSelectie& s) { s.PlanMaand = 3; },
       [](TKadRecord& r) { r.PlanMaandInlever() = 4; }, false},
      {"uitstelmaand", [](TLijstSelectie& s) { s.UitstelMaand = 5; }, [](TKadRecord& r) { r.UitstelTot() = "01052023"; },
       true},
      {"andere uitstelmaand", [](TLijstSelectie& s) { s.UitstelMaand = 5; },
       [](TKadRecord& r) { r.UitstelTot() = "15092022"; }, false},
      {"assistent met ster", [](TLijstSelectie& s) { s.Assistent = "ja*"; },
       [](TKadRecord& r) { r.BehandeldDoor() = "Jan"; }, true},
      {"andere assistent", [](TLijstSelectie& s) { s.Assistent = "ja*"; },
       [](TKadRecord& r) { r.BehandeldDoor() = "Piet"; }, false},
      {"deze maand verzonden", [](TLijstSelectie& s) { s.Verzonden = "1"; },
       [](TKadRecord& r) { r.AangifteVerzondenOp() = "10062022"; }, true},
      {"vorige maand niet deze maand", [](TLijstSelectie& s) { s.Verzonden = "1"; },
       [](TKadRecord& r) { r.AangifteVerzondenOp() = "10052022"; }, false},
      {"tot nu toe", [](TLijstSelectie& s) { s.Verzonden = "2"; },
       [](TKadRecord& r) { r.AangifteVerzondenOp() = "10052022"; }, true},
      {"na vandaag niet tot nu toe", [](TLijstSelectie& s) { s.Verzonden = "2"; },
       [](TKadRecord& r) { r.AangifteVerzondenOp() = "20062022"; }, false},
      {"te verzenden zonder datum", [](TLijstSelectie& s) { s.Verzonden = "3"; }, [](TKadRecord&) {}, true},
      {"te verzenden na vandaag", [](TLijstSelectie& s) { s.Verzonden = "3"; },
       [](TKadRecord& r) { r.AangifteVerzondenOp() = "20062022"; }, true},
      {"verzonden niet te verzenden", [](TLijstSelectie& s) { s.Verzonden = "3"; },
       [](TKadRecord& r) { r.AangifteVerzondenOp() = "10062022"; }, false},
      {"in uitstelregeling", [](TLijstSelectie& s) { s.Regeling = "1"; },
       [](TKadRecord& r) { r.UitstelRegeling() = "e"; }, true},
      {"niet in uitstelregeling", [](TLijstSelectie& s) { s.Regeling = "1"; },
       [](TKadRecord& r) { r.UitstelRegeling() = "n"; }, false},
      {"alle klanten", [](TLijstSelectie& s) { s.Regeling = "2"; }, [](TKadRecord& r) { r.UitstelRegeling() = "n"; },
       true},
      {"geen soort telt als p", [](TLijstSelectie& s) { s.KlantTypen = "p"; }, [](TKadRecord&) {}, true},
      {"soort b nooit bij typen", [](TLijstSelectie& s) { s.KlantTypen = "podv"; },
       [](TKadRecord& r) { r.KlantSoort() = "b"; }, false},
      {"soort v niet bij p", [](TLijstSelectie& s) { s.KlantTypen = "p"; }, [](TKadRecord& r) { r.KlantSoort() = "v"; },
       false},
  };
  // One record is enough: the client file is needed only because an empty one fails the range
  // check, and the records tested are built in the loop.
  Open(1);
  for (const TGeval& g : gevallen) {
    LijstSelectieStart();
    g.kies(LijstSelectie);
    // Makes the chosen criteria active, so it must come after kies and before KlantVoldoet.
    ASSERT_TRUE(BereidSelectieVoor()) << g.naam;
    TKadRecord r;
    g.vul(r);
    EXPECT_EQ(KlantVoldoet(LijstSelectie, r), g.voldoet) << g.naam;
    // KlantVoldoet does the counting itself; a caller that also counted would count double.
    EXPECT_EQ(LijstSelectie.AantalGevonden, g.voldoet ? 1 : 0) << g.naam;
  }
}

TEST_F(LijstSelectieTest, TheRecordKeepsItsDayNumberAndDefaultType) {
  Open(1);
  LijstSelectie.KlantTypen = "p";
  ASSERT_TRUE(BereidSelectieVoor());
  TKadRecord r;
  r.AangifteVerzondenOp() = "10062022";
  // A day number that doesn't fit the date, to show that the test of the record works it out
  // again: 10 June is 5 days before today. The record passed in is changed, so callers must not
  // expect it to come back as it was.
  r.AangifteVerzondenDagNr() = 99;
  EXPECT_TRUE(KlantVoldoet(LijstSelectie, r));
  EXPECT_EQ(r.AangifteVerzondenDagNr(), DagnummerVandaag - 5);
  // An empty type is not just treated as "p" but written into the record.
  EXPECT_EQ(r.KlantSoort().Str(), "p");
}

TEST_F(LijstSelectieTest, TheRangeDecidesWhetherAJobRuns) {
  struct TGeval {
    int32_t records, van, tot;
    bool geldig;
  };
  // Zero means no limit on that side. A start past the last record or past the end of the range is
  // refused, as is an empty file. An end past the file is accepted: 2 to 9 in a file of 6 is
  // valid.
  const std::vector<TGeval> gevallen = {
      {0, 0, 0, false}, {6, 5, 3, false}, {6, 7, 0, false}, {6, 0, 0, true},
      {6, 6, 0, true},  {6, 2, 9, true},  {6, 0, 2, true},  {6, 3, 3, true},
  };
  for (const TGeval& g : gevallen) {
    // The range check needs only this number, so no client file is opened.
    AantalKlantRecords = g.records;
    LijstSelectieStart();
    LijstSelectie.VanRecord = g.van;
    LijstSelectie.TotRecord = g.tot;
    LijstSelectie.Inspectie = "130 Hoorn";
    LijstSelectie.Verzonden = "0";
    LijstSelectie.Uitvoer = "";
    EXPECT_EQ(BereidSelectieVoor(), g.geldig) << g.records << " " << g.van << ".." << g.tot;
    // A refused range leaves the criteria inactive, although the office is filled.
    EXPECT_EQ(LijstSelectie.Actief.Inspectie, g.geldig);
    // The value "0" counts as no choice, so it never becomes active.
    EXPECT_FALSE(LijstSelectie.Actief.Verzonden);
    // An empty output choice becomes "s", also when the range is refused.
    EXPECT_EQ(LijstSelectie.Uitvoer.Str(), "s");
  }
}

TEST_F(LijstSelectieTest, SortedFollowsTheIndexUnsortedTheFile) {
  OpenMetIndex(4, {2, 0, 3, 1});
  LijstSelectie.VolgOrde = "g";
  ASSERT_TRUE(BereidSelectieVoor());
  // Sets the first and last position for the loop, so it must run again after each change of the
  // range or the order.
  ZetRecordBereik();
  EXPECT_EQ(Doorloop(), (std::vector<std::string>{"1/3/K3", "2/1/K1", "3/4/K4", "4/2/K2"}));
  LijstSelectie.VolgOrde = "n";
  LijstSelectie.VanRecord = 2;
  LijstSelectie.TotRecord = 3;
  ASSERT_TRUE(BereidSelectieVoor());
  ZetRecordBereik();
  // Checked before the loop runs, since the loop moves Positie on.
  EXPECT_EQ(LijstSelectie.Positie, 2);
  EXPECT_EQ(LijstSelectie.EindPositie, 3);
  EXPECT_EQ(Doorloop(), (std::vector<std::string>{"2/2/K2", "3/3/K3"}));
  // An upper number beyond the file ends at the last record.
  LijstSelectie.TotRecord = 40;
  // The upper number 40 is cut to the 4 records of the file, while the lower number stays 2.
  ZetRecordBereik();
  EXPECT_EQ(LijstSelectie.EindPositie, 4);
}

TEST_F(LijstSelectieTest, AnIndexEntryThatCannotBeReadIsLeftOut) {
  // Entry 2 names no record of the file: without a criterion a cleared
  // record would pass as an empty line.
  OpenMetIndex(3, {1, 77, 0});
  ASSERT_TRUE(BereidSelectieVoor());
  ZetRecordBereik();
  // Created before the loop so that it catches the progress texts.
  TTerugkoppelingRecorder recorder;
  std::vector<std::string> gevonden;
  DoorloopSelectie(LijstSelectie, [&](const TKadRecord& k) { gevonden.push_back(k.KlantNummer()); });
  // Positions 1 and 3 give records 2 and 1; the loop goes on after the entry that fails instead of
  // stopping there.
  EXPECT_EQ(gevonden, (std::vector<std::string>{"K2", "K1"}));
  // Every position read has its text, the one left out too.
  EXPECT_EQ(recorder.voortgang, (std::vector<std::string>{"tekst Bezig met record: 1", "tekst Bezig met record: 2",
                                                          "tekst Bezig met record: 3"}));
  // The position that was skipped isn't counted either.
  EXPECT_EQ(LijstSelectie.AantalGevonden, 2);
}

TEST_F(LijstSelectieTest, TheColumnChoiceIsMarked) {
  for (auto& k : KolomKeuze) k = "n";
  KolomKeuze[0] = "j";
  KolomKeuze[14] = "j";
  // An empty choice counts as not chosen, just like "n"; only "j" gets the star.
  KolomKeuze[3] = "";
  MarkeerGekozenKolommen();
  EXPECT_EQ(GekozenKolommen[0], "*");
  EXPECT_EQ(GekozenKolommen[3], "");
  EXPECT_EQ(GekozenKolommen[14], "*");
  TypeOndernemer = "n";
  // A type that is set to "n" drops out and the others keep their order: "podv" becomes "pdv".
  EXPECT_EQ(KlantTypenTekst(), "pdv");
  // The fixture's TearDown doesn't touch the columns, so the test clears the choices and their
  // marks itself.
  for (auto& k : KolomKeuze) k = "";
  MarkeerGekozenKolommen();
}

}  // namespace
