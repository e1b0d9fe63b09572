// The work overview: each criterion's two answers on records made in the
// test, the line list and the name-and-address records over a client file
// (deleted clients skipped, two criteria two lines), the lines of one client
// joined in the printout and never those of two clients, and the heading.
#include "printing/printouts/Werkoverzicht.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/StrTypes.h"
#include "printing/Rapport.h"
#include "printing/printouts/VaIbVolledig.h"
#include "store/clientfile/KantoorGegevens.h"
#include "tests/store/UitstelFixture.h"
#include "tests/support/TerugkoppelingRecorder.h"

namespace {

// Runs VulWerkoverzicht and DrukWerkoverzichtRoutine over a small client file and compares the
// results as exact text. VierKlanten writes the records, Antwoorden sets the criteria to look for,
// VulWerkoverzicht fills both lists of a TWerkoverzicht, and the printing routine takes its
// Regels. Printed lines pass through TLeesKanaal, which the fixture installs for uvPrinter, and
// end up in this vector. It is shared state, so it must be emptied before a print whose lines are
// checked. The criteria, the search line and the joining of lines are tested without a client
// file.
std::vector<std::string> regels;

std::string Tekst(const std::string& regel) {
  std::string r;
  // Bytes below 32 are dropped and only trailing blanks are cut. Leading blanks stay, because the
  // tests count them to check the columns. The cast keeps characters above 127, which are negative
  // where char is signed.
  for (char c : regel)
    if (static_cast<unsigned char>(c) >= 32) r += c;
  while (!r.empty() && r.back() == ' ') r.pop_back();
  return r;
}

// The lines go to the global vector and not to a member, because the maker set in SetUp creates a
// new channel object that the test never holds.
class TLeesKanaal : public TUitvoerKanaal {
 public:
  bool Open() override { return true; }
  void Sluit() override {}
  void StuurRegel(const std::string& regel) override { regels.push_back(Tekst(regel)); }
  // A page end gets its own marker, so tests can tell it from a printed line and filter it out.
  void EindePagina(int) override { regels.push_back("<einde>"); }
};

TWerkAntwoorden Antwoorden(std::initializer_list<std::pair<int, int32_t>> gezet) {
  TWerkAntwoorden a;
  // Criteria that are not named stay at WerkNvt, the answer that selects nothing, so a test lists
  // only what it searches for. The criterion number is used as the index without a range check.
  a.fill(WerkNvt);
  for (const auto& [c, antwoord] : gezet) a[static_cast<size_t>(c)] = antwoord;
  return a;
}

TEST(WerkCriteriumGeldt, EachCriterionAndAnswer) {
  using Zet = std::function<void(TKadRecord&)>;
  // Both answers are stated for each row because they are not always opposites: criterion 0 with
  // data received on or after the send date, and criterion 6 without feedback, are false for both.
  const struct {
    int criterium;
    Zet zet;
    bool wel, niet;
  } gevallen[] = {
      {0, [](TKadRecord& r) { r.OverigeDatum1() = "01032022"; }, true, false},
      // Data received on or after the date the return went to the client.
      {0, [](TKadRecord& r) { r.OverigeDatum1() = "01032022"; r.OverigeDatum2() = "01032022"; }, false, false},
      {0, [](TKadRecord& r) { r.OverigeDatum1() = "01032022"; r.OverigeDatum2() = "05042022"; }, false, false},
      {0, [](TKadRecord& r) { r.OverigeDatum1() = "10032022"; r.OverigeDatum2() = "01032022"; }, true, false},
      {0, [](TKadRecord& r) { r.OverigeDatum2() = "01032022"; }, false, true},
      {1, [](TKadRecord& r) { r.UitstelAangevraagd() = "01022022"; }, true, false},
      {1, [](TKadRecord&) {}, false, true},
      {2, [](TKadRecord& r) { r.Terugkoppeling() = "01022022"; }, true, false},
      {2, [](TKadRecord&) {}, false, true},
      {3, [](TKadRecord& r) { r.OverigeDatum2() = "01022022"; }, true, false},
      {3, [](TKadRecord& r) { r.OverigeDatum1() = "01022022"; }, false, true},
      {4, [](TKadRecord& r) { r.VaVerzonden() = "01022022"; }, true, false},
      {4, [](TKadRecord& r) { r.VaVpbVerzonden() = "01022022"; }, false, true},
      {5, [](TKadRecord& r) { r.AangifteVerzondenOp() = "01022022"; }, true, false},
      {5, [](TKadRecord&) {}, false, true},
      {6, [](TKadRecord& r) { r.Terugkoppeling() = "01042022"; r.UitstelStatus() = 2; }, true, false},
      {6, [](TKadRecord& r) { r.Terugkoppeling() = "01042022"; r.UitstelStatus() = 4; }, true, false},
      {6, [](TKadRecord& r) { r.Terugkoppeling() = "01042022"; r.UitstelStatus() = 5; }, true, false},
      {6, [](TKadRecord& r) { r.Terugkoppeling() = "01042022"; r.UitstelStatus() = 3; }, false, true},
      // Without feedback under neither answer.
      {6, [](TKadRecord& r) { r.UitstelStatus() = 2; }, false, false},
      {6, [](TKadRecord&) {}, false, false},
  };
  int i = 0;
  for (const auto& g : gevallen) {
    // The trace gives the zero-based row of the table, since the lambdas in it cannot be printed
    // when a row fails.
    SCOPED_TRACE(i++);
    TKadRecord r;
    g.zet(r);
    EXPECT_EQ(WerkCriteriumGeldt(g.criterium, WerkWel, r), g.wel);
    EXPECT_EQ(WerkCriteriumGeldt(g.criterium, WerkNiet, r), g.niet);
    EXPECT_FALSE(WerkCriteriumGeldt(g.criterium, WerkNvt, r));
  }
}

TEST(WerkCriteria, TheirTextsAndTheSearchLine) {
  // Each chosen text is added as a blank, the bracketed text and a blank. Two texts therefore have
  // two blanks between them, and the line ends in one.
  EXPECT_EQ(WerkZoekTekst(Antwoorden({})), "Zoeken op gegeven: ");
  // Answers 0 first, then answers 1, each in the table's order.
  EXPECT_EQ(WerkZoekTekst(Antwoorden({{6, WerkNiet}, {4, WerkWel}})),
            "Zoeken op gegeven:  [VA verzonden]  [Uitstel: afgewezen] ");
  EXPECT_EQ(WerkZoekTekst(Antwoorden({{0, WerkNiet}, {3, WerkNiet}})),
            "Zoeken op gegeven:  [Aangifte bij klant: nog niet]  [Aangifte gegevens van klant: nog niet] ");
  EXPECT_STREQ(WerkCriteriaTabel[4].RegelWel, "VA 2022 is verzonden");
  EXPECT_STREQ(WerkCriteriaTabel[6].Items[1], "Afgewezen");
}

class WerkoverzichtTest : public UitstelTest {
 protected:
  void SetUp() override {
    UitstelTest::SetUp();
    RapportModuleStart();
    UitvoerModuleStart();
    // The expected lines start at column 0, so a left margin text would shift every comparison.
    LinkerMargeTekst.clear();
    regels.clear();
    oud_ = ZetUitvoerKanaal(uvPrinter, [] { return std::make_unique<TLeesKanaal>(); });
  }
  void TearDown() override {
    // An assertion that fails halfway can leave the output open. It is closed while the test
    // channel is still installed, before the old maker returns.
    if (Outputopen) SluitUitvoer();
    AfdrukBezig = false;
    ZetUitvoerKanaal(uvPrinter, oud_);
    KantoorGegevens = TKantoorGegevens();
    VaRapportOndertitel = "";
    UitstelTest::TearDown();
  }
  // Four clients: two persons, a deleted one and a company; all sent a VA,
  // the first and the deleted one asked for an extension.
  void VierKlanten() {
    Open(4, [](int32_t i, TKadRecord& r) {
      static const char* soorten[] = {"p", "o", "p", "b"};
      r.KlantSoort() = soorten[i];
      // The second client has no number, so its key must start with nine blanks. The others get
      // 012345670, 012345672 and 012345673.
      r.FiscaalNummer() = i == 1 ? "" : "01234567" + std::to_string(i);
      r.Voornaam() = "J.";
      r.Tussenvoegsel() = i == 0 ? "van" : "";
      r.Achternaam() = "Klant" + std::to_string(i + 1);
      r.Bedrijfsnaam() = "Holding " + std::to_string(i + 1);
      r.VaVerzonden() = "01022022";
      if (i == 0 || i == 2) r.UitstelAangevraagd() = "01032022";
      if (i == 2) r.VerwijderTeken() = "*";
      r.GeboorteDatum() = i == 0 ? "05031970" : "";
      // Each telephone field holds a different number, so the checks on Naw show which field feeds
      // which column: Telefoon1Netnummer becomes Telefoon and Telefoon1Nummer becomes
      // TelefoonWerk.
      r.Telefoon1Netnummer() = "010-1";
      r.Telefoon1Nummer() = "010-2";
      r.Telefoon2Netnummer() = "06-3";
      r.Telefoon2Nummer() = "010-4";
    });
  }
  TUitvoerMaker oud_;
};

TEST_F(WerkoverzichtTest, LinesAndRecordsOfTheClientsThatMeetACriterion) {
  VierKlanten();
  TWerkoverzicht o;
  TTerugkoppelingRecorder recorder;
  ASSERT_TRUE(VulWerkoverzicht(Antwoorden({{1, WerkWel}, {4, WerkWel}}), false, o));
  // Progress counts every record read, so the deleted third client is reported too.
  EXPECT_EQ(recorder.voortgang,
            (std::vector<std::string>{"tekst Lezen van records: 1", "tekst Lezen van records: 2",
                                      "tekst Lezen van records: 3", "tekst Lezen van records: 4"}));
  // A key is 50 characters: nine for the number, a blank, and the name padded to 40. "J. van
  // Klant1" has 13 characters, so 27 blanks follow it.
  const std::string sleutel1 = "012345670 J. van Klant1" + std::string(40 - 13, ' ');
  const std::string sleutel2 = std::string(9, ' ') + " J. Klant2" + std::string(40 - 9, ' ');
  const std::string sleutel4 = "012345673 Holding 4" + std::string(40 - 9, ' ');
  ASSERT_EQ(o.Regels.size(), 4u);
  EXPECT_EQ(o.Regels[0].Tekst, sleutel1 + " Uitstel aangevraagd");
  EXPECT_EQ(o.Regels[1].Tekst, sleutel1 + " VA 2022 is verzonden");
  EXPECT_EQ(o.Regels[2].Tekst, sleutel2 + " VA 2022 is verzonden");
  EXPECT_EQ(o.Regels[3].Tekst, sleutel4 + " VA 2022 is verzonden");
  EXPECT_EQ(o.Regels[0].Rij, 1);
  EXPECT_EQ(o.Regels[1].Rij, 1);
  // Rij is the 1-based record number in the file, not a position in the list: the deleted record 3
  // still counts, so the company has 4.
  EXPECT_EQ(o.Regels[3].Rij, 4);
  ASSERT_EQ(o.Naw.size(), 4u);
  EXPECT_EQ(o.Naw[0].Regel, "Uitstel aangevraagd");
  EXPECT_EQ(o.Naw[1].Regel, "VA 2022 is verzonden");
  EXPECT_EQ(o.Naw[0].Naam, "J. van Klant1");
  EXPECT_EQ(o.Naw[0].GeboorteDatum, "05/03/1970");
  EXPECT_EQ(o.Naw[0].Telefoon, "010-1");
  EXPECT_EQ(o.Naw[0].TelefoonWerk, "010-2");
  EXPECT_EQ(o.Naw[0].TelefoonMobiel, "06-3");
  EXPECT_EQ(o.Naw[0].Fax, "010-4");
  EXPECT_EQ(o.Naw[3].Naam, "Holding 4");

  // Nothing found: no record.
  EXPECT_FALSE(VulWerkoverzicht(Antwoorden({{5, WerkWel}}), false, o));
  // The same object still held four lines and four records, so a search without result must also
  // clear the old content.
  EXPECT_TRUE(o.Regels.empty());
  EXPECT_TRUE(o.Naw.empty());
}

TEST_F(WerkoverzichtTest, TheWholeListIsOneRecordPerClientThatIsNotDeleted) {
  VierKlanten();
  TWerkoverzicht o;
  // With true as second argument the criteria do not select: clients 2 and 4 never asked for an
  // extension, yet both are listed. No line list is made, and Regel stays empty.
  ASSERT_TRUE(VulWerkoverzicht(Antwoorden({{1, WerkWel}}), true, o));
  EXPECT_TRUE(o.Regels.empty());
  ASSERT_EQ(o.Naw.size(), 3u);
  EXPECT_EQ(o.Naw[1].Naam, "J. Klant2");
  EXPECT_EQ(o.Naw[2].Bsn, "012345673");
  for (const TWerkNawRec& n : o.Naw) EXPECT_EQ(n.Regel, "");
}

TEST(WerkoverzichtRegels, OnlyTheLinesOfOneClientAreJoined) {
  // The two blank clients have identical keys and differ only in Rij, so comparing keys alone
  // would join them.
  const std::string blanco = std::string(9, ' ') + " " + std::string(40, ' ');
  const std::string jan = "012345670 " + SpatiesRechts("J. Jansen", 40);
  const std::vector<TWerkRegel> lijst = {
      {jan + " Uitstel aangevraagd", 1},
      {jan + " VA 2022 is verzonden", 1},
      // Two clients without BSN or name next to each other.
      {blanco + " VA 2022 is verzonden", 2},
      {blanco + " VA 2022 is verzonden", 3},
  };
  const std::vector<std::string> uit = WerkoverzichtRegels(lijst);
  ASSERT_EQ(uit.size(), 3u);
  // The number, blank and name take 19 characters and 31 blanks follow, so the first text starts
  // at position 50. The joined text has two blanks after the slash.
  EXPECT_EQ(Tekst(uit[0]), "012345670 J. Jansen" + std::string(31, ' ') + "Uitstel aangevraagd /  VA 2022 is verzonden");
  EXPECT_EQ(Tekst(uit[1]), std::string(50, ' ') + "VA 2022 is verzonden");
  EXPECT_EQ(Tekst(uit[2]), std::string(50, ' ') + "VA 2022 is verzonden");
}

TEST_F(WerkoverzichtTest, ThePrintout) {
  VierKlanten();
  KantoorGegevens.KantoorNaam1 = "Kantoor de Vries";
  VaRapportOndertitel = "15 juni 2022";
  TWerkoverzicht o;
  const TWerkAntwoorden a = Antwoorden({{1, WerkWel}, {4, WerkWel}});
  ASSERT_TRUE(VulWerkoverzicht(a, false, o));
  // The reading channel is installed for uvPrinter only, so this choice brings the printed lines
  // into the vector.
  UitvoerSoort = uvPrinter;
  VoerAfdrukUit([&] { DrukWerkoverzichtRoutine(a, o.Regels); });
  // Blank lines and page ends are left out, so the count covers the heading, the search line and
  // one line for each of the three clients found.
  std::vector<std::string> tekst;
  for (const std::string& r : regels)
    if (!r.empty() && r != "<einde>") tekst.push_back(r);
  ASSERT_EQ(tekst.size(), 5u);
  EXPECT_EQ(tekst[0], "Werkoverzicht Kantoor de Vries 15 juni 2022");
  EXPECT_EQ(tekst[1], "Zoeken op gegeven:  [Aanvraag uitstel verzonden]  [VA verzonden]");
  // The name from the key's blank on, the text from the blank before it.
  EXPECT_EQ(tekst[2], "012345670 J. van Klant1" + std::string(27, ' ') + "Uitstel aangevraagd /  VA 2022 is verzonden");
  EXPECT_EQ(tekst[3], std::string(10, ' ') + "J. Klant2" + std::string(31, ' ') + "VA 2022 is verzonden");
  EXPECT_EQ(tekst[4], "012345673 Holding 4" + std::string(31, ' ') + "VA 2022 is verzonden");

  // An empty line list prints nothing.
  regels.clear();
  VoerAfdrukUit([&] { DrukWerkoverzichtRoutine(a, {}); });
  // Blank lines and page ends are allowed here; a heading or search line would fail the check.
  for (const std::string& r : regels) EXPECT_TRUE(r.empty() || r == "<einde>") << r;
}

}  // namespace
