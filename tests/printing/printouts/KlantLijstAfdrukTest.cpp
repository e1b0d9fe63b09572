// The printed client list and the labels over a client file written in the
// test: the column texts, the selection line, the list lines in index and in
// file order, the label heights and page breaks, and the list as a text file.
#include "printing/printouts/KlantLijstAfdruk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/TestPrinter.h"
#include "printing/PrinterUitvoer.h"
#include "printing/Rapport.h"
#include "printing/RegelCodes.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/clientfile/KantoorGegevens.h"
#include "tests/store/UitstelFixture.h"
#include "tests/support/TestSupport.h"

namespace {

// Shared by the channel and the tests, because the output module creates the channel itself and
// the tests have no pointer to it. SetUp empties it.
std::vector<std::string> regels;

// The text of a line: codes left out, trailing blanks cut.
std::string Tekst(const std::string& regel) {
  std::string r;
  // The cast matters for letters above 127: as a signed char they would be negative, count as less
  // than 32 and disappear from the text.
  for (char c : regel)
    if (static_cast<unsigned char>(c) >= 32) r += c;
  while (!r.empty() && r.back() == ' ') r.pop_back();
  return r;
}

// Takes the place of the printer channel and collects what would be printed. Lines are stored
// without codes and trailing blanks, so the tests can compare plain text. The end of a page
// becomes a line "<einde>", which lets them count and split pages.
class TLeesKanaal : public TUitvoerKanaal {
 public:
  bool Open() override { return true; }
  void Sluit() override {}
  void StuurRegel(const std::string& regel) override { regels.push_back(Tekst(regel)); }
  void EindePagina(int) override { regels.push_back("<einde>"); }
};

class KlantLijstAfdrukTest : public UitstelTest {
 protected:
  void SetUp() override {
    UitstelTest::SetUp();
    RapportModuleStart();
    UitvoerModuleStart();
    // Without a left margin the stored lines start at their first column, as the expected texts
    // do.
    LinkerMargeTekst.clear();
    regels.clear();
    // The previous printer and channel maker are kept, because both are global and TearDown must
    // put them back.
    oudePrinter_ = platform::ZetPrinter(&printer_);
    oud_ = ZetUitvoerKanaal(uvPrinter, [] { return std::make_unique<TLeesKanaal>(); });
    LijstSelectieStart();
    for (auto& k : KolomKeuze) k = "n";
    // A fixed day makes the date in the page header predictable: 15-06-2022.
    ZetDatumVandaag("15062022");
    KantoorGegevens.KantoorNaam1 = "Kantoor de Vries";
    KantoorGegevens.KantoorNaam2 = "Belastingadvies";
    LabelVoorkeuren = TLabelVoorkeuren();
  }
  void TearDown() override {
    // An open output is closed while the test's channel and printer are still in place. The
    // printer is a member of this fixture, so the global pointer must be put back before the
    // fixture is destroyed.
    if (Outputopen) SluitUitvoer();
    AfdrukBezig = false;
    ZetUitvoerKanaal(uvPrinter, oud_);
    platform::ZetPrinter(oudePrinter_);
    for (auto& k : KolomKeuze) k = "";
    MarkeerGekozenKolommen();
    LijstSelectieStart();
    ZetDatumVandaag("");
    KantoorGegevens = TKantoorGegevens();
    LabelVoorkeuren = TLabelVoorkeuren();
    UitstelTest::TearDown();
  }
  // Four clients, the index in the order 3, 1, 4, 2.
  void VierKlanten() {
    Open(4, [](int32_t i, TKadRecord& r) {
      static const char* namen[] = {"Visser", "Bakker", "de Vries", "Aalders"};
      static const char* soorten[] = {"p", "o", "v", "p"};
      r.Achternaam() = namen[i];
      r.Voornaam() = "J.";
      // Persons get a company name too. A line with "Visser J." then shows that the client type
      // decides which name is printed, not whether a company name is filled.
      r.Bedrijfsnaam() = std::string("BV ") + namen[i];
      r.KlantSoort() = soorten[i];
      r.KlantNummer() = "K" + std::to_string(i + 1);
      r.Straat() = "Dorpsstraat";
      r.Huisnummer() = std::to_string(i + 1);
      r.Postcode() = "1234 AB";
      r.Woonplaats() = "Ergens";
    });
    for (int32_t pos = 0; pos < 4; ++pos) {
      // Index entries count records from 0, while the list shows them from 1: entry 2 at position
      // 0 is printed as "1    3". The entries are written over the index that Open made.
      static const int32_t index[] = {2, 0, 3, 1};
      uint8_t b[4];
      SchrijfKadInt(b, index[pos]);
      ASSERT_EQ(Indexbestand.Seek(pos), 0);
      ASSERT_EQ(Indexbestand.Schrijf(b), 0);
    }
  }
  // Sends the job to the collecting channel. The marks follow from KolomKeuze and the active
  // criteria from LijstSelectie, so a test sets both before it calls this. A failed ASSERT here
  // leaves only this helper; the test itself goes on with the lines collected so far.
  void DrukAf(void (*job)()) {
    UitvoerSoort = uvPrinter;
    MarkeerGekozenKolommen();
    ASSERT_TRUE(BereidSelectieVoor());
    job();
  }
  // The lines after the page header (its seven lines and the top margin).
  std::vector<std::string> Lijnen() const {
    std::vector<std::string> r;
    bool kop = true;
    for (const std::string& l : regels) {
      // Everything up to and including the first line that starts with "Sort" is skipped. The
      // switch is not set again, so the result holds only list lines as long as the list fits on
      // one page.
      if (kop) {
        if (l.rfind("Sort", 0) == 0) kop = false;
        continue;
      }
      if (!l.empty() && l != "<einde>") r.push_back(l);
    }
    return r;
  }

  platform::TTestPrinter printer_;
  platform::TPrinter* oudePrinter_ = nullptr;
  TUitvoerMaker oud_;
};

TEST_F(KlantLijstAfdrukTest, TheSelectionLine) {
  struct TGeval {
    // Each case sets the active flag as well as the value, because the line is built from a local
    // selection that BereidSelectieVoor never prepares.
    std::function<void(TLijstSelectie&)> kies;
    const char* regel;
  };
  // Client types are joined by OF and different criteria by EN. Brackets come only where several
  // types follow another criterion: "po" with an office has them, "v" with an office does not. The
  // order is fixed: "podv" prints Dga before Ondernemer, and the assistant comes before the month
  // although it is set last.
  const std::vector<TGeval> gevallen = {
      {[](TLijstSelectie&) {}, "Selectie op: "},
      {[](TLijstSelectie& s) { s.Actief.KlantTypen = true, s.KlantTypen = "p"; }, "Selectie op: Particulier"},
      {[](TLijstSelectie& s) { s.Actief.KlantTypen = true, s.KlantTypen = "po"; },
       "Selectie op: Particulier OF Ondernemer"},
      {[](TLijstSelectie& s) {
         s.Actief.KlantTypen = true, s.KlantTypen = "po";
         s.Actief.Inspectie = true, s.Inspectie = "130 Hoorn";
       },
       "Selectie op: 130 Hoorn EN (Particulier OF Ondernemer)"},
      {[](TLijstSelectie& s) {
         s.Actief.KlantTypen = true, s.KlantTypen = "v";
         s.Actief.Inspectie = true, s.Inspectie = "130 Hoorn";
       },
       "Selectie op: 130 Hoorn EN Vennootschap"},
      {[](TLijstSelectie& s) {
         s.Actief.KlantTypen = true, s.KlantTypen = "podv";
       },
       "Selectie op: Particulier OF Dga/partner ondernemer OF Ondernemer OF Vennootschap"},
      {[](TLijstSelectie& s) {
         s.Actief.PlanMaand = true, s.PlanMaand = 3;
         s.Actief.Verzonden = true, s.Verzonden = "3";
         s.Actief.Assistent = true, s.Assistent = "jan*";
       },
       "Selectie op: jan* EN Planmaand = 3 EN Nog te verzenden"},
      {[](TLijstSelectie& s) {
         s.Actief.UitstelMaand = true, s.UitstelMaand = 5;
         s.Actief.Regeling = true, s.Regeling = "2";
         s.Actief.Verzonden = true, s.Verzonden = "1";
       },
       "Selectie op: Uitstel tot maand = 5 EN Alle klanten EN Verzonden deze maand"},
  };
  for (const TGeval& g : gevallen) {
    // A new selection for each case, so no criterion carries over to the next.
    TLijstSelectie s;
    g.kies(s);
    EXPECT_EQ(SelectieRegelTekst(s), g.regel);
  }
}

TEST_F(KlantLijstAfdrukTest, TheColumnTexts) {
  TKadRecord r;
  r.FiscaalNummer() = "12345678";
  r.Achternaam() = "Vries";
  r.Voornaam() = "J.P.";
  r.Tussenvoegsel() = "de";
  r.Straat() = "Dorpsstraat";
  r.Huisnummer() = "12";
  r.HuisnummerToevoeging() = "a";
  r.Postcode() = "1234 AB";
  r.Woonplaats() = "Ergens";
  r.GeboorteDatum() = "05031970";
  r.ParkeerLijst() = "j";
  r.UitstelBijDerden() = "n";
  // Eight digits are first filled to nine: 12345678 becomes 012345678 and then 0123.45.678.
  EXPECT_EQ(LijstKolomTekst(2, r), "0123.45.678");
  // The prefix goes last, so the name starts with the surname.
  EXPECT_EQ(LijstKolomTekst(3, r), "Vries J.P. de");
  EXPECT_EQ(LijstKolomTekst(4, r), "Dorpsstraat 12 a");
  EXPECT_EQ(LijstKolomTekst(5, r), "1234 AB Ergens");
  EXPECT_EQ(LijstKolomTekst(6, r), "05-03-1970");
  EXPECT_EQ(LijstKolomTekst(14, r), "Ja");
  // A "j" gives "Ja" but an "n" gives an empty text, not "Nee".
  EXPECT_EQ(LijstKolomTekst(15, r), "");
  EXPECT_EQ(LijstKolomTekst(13, r), "");
  r.KlantSoort() = "v";
  r.Bedrijfsnaam() = "De Vries BV";
  // The person's name is still filled; type "v" alone makes the column switch to the company name.
  EXPECT_EQ(LijstKolomTekst(3, r), "De Vries BV");

  // Column 12: "--" and a blank field without a date, a blank field for the
  // standard date, else the date.
  for (auto& k : KolomKeuze) k = "n";
  KolomKeuze[11] = "j";
  MarkeerGekozenKolommen();
  // Position and record number take five places each, so the first column starts after ten.
  const std::string begin = "1    7    ";
  r.UitstelTot() = "";
  EXPECT_EQ(Tekst(LijstRegelTekst(1, 7, r)), begin + "--");
  // Tekst cuts trailing blanks, so the width of the field can only be checked through the length:
  // 10 for the two numbers, 2 for the dashes and 11 for the blank field.
  EXPECT_EQ(PrintbareLengte(LijstRegelTekst(1, 7, r)), 10 + 2 + 11);
  r.UitstelTot() = "01052023";
  // The standard date drops the dashes too, which leaves 10 + 11 = 21.
  EXPECT_EQ(PrintbareLengte(LijstRegelTekst(1, 7, r)), 10 + 11);
  EXPECT_EQ(Tekst(LijstRegelTekst(1, 7, r)), "1    7");
  r.UitstelTot() = "15092022";
  EXPECT_EQ(Tekst(LijstRegelTekst(1, 7, r)), begin + "15-09-2022");
}

TEST_F(KlantLijstAfdrukTest, WithoutColumnsALineHoldsPositionAndRecordNumber) {
  VierKlanten();
  DrukAf(DrukLijst);
  ASSERT_GE(regels.size(), 9u);
  // The header lines are looked up as whole lines, wherever they stand in the header.
  EXPECT_NE(std::find(regels.begin(), regels.end(), "Lijstoverzicht TAL  pag.   1  15-06-2022"), regels.end());
  EXPECT_NE(std::find(regels.begin(), regels.end(), "Selectie op:"), regels.end());
  EXPECT_NE(std::find(regels.begin(), regels.end(), "Kantoor de Vries Belastingadvies"), regels.end());
  EXPECT_NE(std::find(regels.begin(), regels.end(), "Sort Rec"), regels.end());
  // Sorted: the positions in list order, the record numbers out of sequence.
  EXPECT_EQ(Lijnen(), (std::vector<std::string>{"1    3", "2    1", "3    4", "4    2"}));
  // With no criterion set, all four clients count, whatever their type.
  EXPECT_EQ(LijstSelectie.AantalGevonden, 4);
}

TEST_F(KlantLijstAfdrukTest, UnsortedPositionAndRecordNumberAreEqual) {
  VierKlanten();
  LijstSelectie.VolgOrde = "n";
  KolomKeuze[0] = "j";
  KolomKeuze[2] = "j";
  // Only the value is set here. The preparation in DrukAf makes the criterion active, which the
  // selection line below confirms.
  LijstSelectie.KlantTypen = "p";
  DrukAf(DrukLijst);
  // Records 2 and 3 are left out, yet the last line says 4 and not 2: in file order the position
  // is the place in the file, not a count of printed lines. The client number fills 14 places,
  // "K1" and 12 blanks.
  const std::vector<std::string> verwacht = {
      std::string("1    1    K1") + std::string(12, ' ') + "Visser J.",
      std::string("4    4    K4") + std::string(12, ' ') + "Aalders J.",
  };
  EXPECT_EQ(Lijnen(), verwacht);
  EXPECT_NE(std::find(regels.begin(), regels.end(), "Selectie op: Particulier"), regels.end());
  EXPECT_NE(std::find(regels.begin(), regels.end(), "Sort Rec  Klant-nr.     Naam"), regels.end());
}

TEST_F(KlantLijstAfdrukTest, AnInvalidRangeGivesNoJob) {
  VierKlanten();
  LijstSelectie.VanRecord = 5;
  LijstSelectie.TotRecord = 3;
  // The preparation is called directly because DrukAf asserts that it succeeds.
  EXPECT_FALSE(BereidSelectieVoor());
}

TEST_F(KlantLijstAfdrukTest, LabelsHaveFiveLinesOrTheLabelHeight) {
  Open(1, [](int32_t, TKadRecord& r) {
    r.KlantSoort() = "p";
    r.Voornaam() = "J.";
    r.Tussenvoegsel() = "de";
    r.Achternaam() = "Vries";
    r.Straat() = "Dorpsstraat";
    r.Huisnummer() = "1";
    r.Postcode() = "1234 AB";
    r.Woonplaats() = "Ergens";
    // This flag and the text set next to it supply the label's fifth line, "Belgie".
    r.BuitenlandsBelastingplichtig() = "j";
    r.VaTekst50(2001) = "Belgie";
  });
  // One height below the minimum, one equal to it and one above: 0 and 5 both give five lines, 12
  // gives seven empty lines more.
  for (int32_t hoogte : {0, 5, 12}) {
    // Needed in the loop, since the channel only adds lines and the search would otherwise find
    // the previous label.
    regels.clear();
    LabelVoorkeuren.Hoogte = hoogte;
    LabelVoorkeuren.Marge = 3;
    DrukAf(DrukEtiketten);
    // From the label's empty first line on, after the top margin.
    const auto naam = std::find(regels.begin(), regels.end(), "   J. de Vries");
    ASSERT_NE(naam, regels.end());
    // The name is the label's second line, so the copy starts one line earlier.
    const std::vector<std::string> lijnen(naam - 1, regels.end());
    // Must stop the test when lines are missing, because the checks that follow index up to the
    // label height.
    ASSERT_GE(lijnen.size(), static_cast<size_t>(std::max(hoogte, 5))) << hoogte;
    EXPECT_EQ(lijnen[0], "");
    EXPECT_EQ(lijnen[1], "   J. de Vries");
    EXPECT_EQ(lijnen[2], "   Dorpsstraat 1");
    EXPECT_EQ(lijnen[3], "   1234 AB Ergens");
    EXPECT_EQ(lijnen[4], "   Belgie");
    // After the label's lines only the last page's end.
    const size_t n = static_cast<size_t>(std::max(hoogte, 5));
    for (size_t i = 5; i < n; ++i) EXPECT_EQ(lijnen[i], "") << hoogte;
    // An empty record gives the same number of lines, so a label without data doesn't move the
    // ones after it.
    EXPECT_EQ(EtiketRegels(TKadRecord(), hoogte).size(), n);
  }
}

TEST_F(KlantLijstAfdrukTest, ALabelHeightFromTheSharedPreferencesIsClampedToAPage) {
  Open(2, [](int32_t i, TKadRecord& r) {
    r.Achternaam() = "Klant" + std::to_string(i + 1);
    r.KlantSoort() = "p";
  });
  // A damaged or foreign preferences file: a label height of 100,000 lines.
  KantoorMap = testsupport::NieuweMap("etiketvoorkeuren");
  testsupport::SchrijfBestand(KantoorMap + "/" + LabelVoorkeurenBestand, "100000\r\n2\r\n1\r\n0\r\nj\r\nn\r\n52\r\n");
  LeesKantoorEnVoorkeuren();
  // Loading keeps the value as it stands in the file. The limit is applied when the labels are
  // printed, so code that reads Hoogte directly must expect large numbers.
  ASSERT_EQ(LabelVoorkeuren.Hoogte, 100000);
  DrukAf(DrukEtiketten);
  // Cleared before the checks below, so a failed ASSERT among them can't leave the folder set for
  // other tests.
  KantoorMap.clear();
  // One label a page, each within its page.
  ASSERT_EQ(std::count(regels.begin(), regels.end(), "<einde>"), 2);
  const auto eerste = std::find(regels.begin(), regels.end(), "<einde>");
  EXPECT_LE(eerste - regels.begin(), RegelsPerPagina);
  // What follows the first page end is the second page with its own "<einde>", and even with that
  // marker it may not pass the page length.
  EXPECT_LE(regels.end() - eerste - 1, RegelsPerPagina);
  // The two blanks are the margin, the second value in the preferences file.
  EXPECT_NE(std::find(regels.begin(), eerste, "  Klant1"), eerste);
  EXPECT_NE(std::find(eerste, regels.end(), "  Klant2"), regels.end());
}

TEST_F(KlantLijstAfdrukTest, ThreeLabelsAPage) {
  Open(7, [](int32_t i, TKadRecord& r) {
    r.Achternaam() = "Klant" + std::to_string(i + 1);
    r.KlantSoort() = "p";
  });
  LabelVoorkeuren.PerPagina = 3;
  DrukAf(DrukEtiketten);
  // Starts with one empty page and opens another at each "<einde>". Three page ends therefore give
  // four entries, and the last must stay empty: a line in it would have been printed after the
  // final page end.
  std::vector<std::vector<std::string>> paginas(1);
  for (const std::string& l : regels) {
    if (l == "<einde>") paginas.emplace_back();
    else if (!l.empty()) paginas.back().push_back(l);
  }
  // Seven labels: 3, 3 and 1, each page ended once.
  ASSERT_EQ(paginas.size(), 4u);
  EXPECT_EQ(paginas[0], (std::vector<std::string>{"Klant1", "Klant2", "Klant3"}));
  EXPECT_EQ(paginas[1], (std::vector<std::string>{"Klant4", "Klant5", "Klant6"}));
  EXPECT_EQ(paginas[2], (std::vector<std::string>{"Klant7"}));
  EXPECT_TRUE(paginas[3].empty());
}

TEST_F(KlantLijstAfdrukTest, TheListAsATextFile) {
  VierKlanten();
  KolomKeuze[0] = "j";
  LijstSelectie.VolgOrde = "n";
  LijstSelectie.Actief = {};
  // DrukAf can't be used because it selects the printer. The collecting channel is registered for
  // uvPrinter only, so this job writes a real file.
  UitvoerSoort = uvTekst;
  UitvoerBestand = map_ + "/lijst.txt";
  MarkeerGekozenKolommen();
  ASSERT_TRUE(BereidSelectieVoor());
  DrukLijst();
  std::ifstream in(UitvoerBestand, std::ios::binary);
  std::vector<std::string> lijnen;
  for (std::string s; std::getline(in, s);) {
    // The file is read in binary mode and getline splits at LF only, so the CR is taken off here.
    if (!s.empty() && s.back() == '\r') s.pop_back();
    lijnen.push_back(Tekst(s));
  }
  EXPECT_NE(std::find(lijnen.begin(), lijnen.end(), "Lijstoverzicht TAL  pag.   1  15-06-2022"), lijnen.end());
  for (const char* l : {"1    1    K1", "2    2    K2", "3    3    K3", "4    4    K4"})
    EXPECT_NE(std::find(lijnen.begin(), lijnen.end(), l), lijnen.end()) << l;
  // The printer-metrics switch is back.
  EXPECT_TRUE(WysiwygAan);
}

}  // namespace
