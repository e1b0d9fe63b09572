// The estimate status over a client file written in the test: the row of a
// company and of a person (deleted clients included), the progress texts, the
// sort on the position and on a text column, and the printed list.
#include "printing/printouts/SchattingStatus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/TestPrinter.h"
#include "printing/Rapport.h"
#include "store/clientfile/DatumVandaag.h"
#include "tests/store/UitstelFixture.h"
#include "tests/support/TerugkoppelingRecorder.h"

namespace {

std::vector<std::string> regels;

std::string Tekst(const std::string& regel) {
  std::string r;
  for (char c : regel)
    if (static_cast<unsigned char>(c) >= 32) r += c;
  while (!r.empty() && r.back() == ' ') r.pop_back();
  return r;
}

class TLeesKanaal : public TUitvoerKanaal {
 public:
  bool Open() override { return true; }
  void Sluit() override {}
  void StuurRegel(const std::string& regel) override { regels.push_back(Tekst(regel)); }
  void EindePagina(int) override { regels.push_back("<einde>"); }
};

TLeegVolRec Rij(const std::string& positie, const std::string& naam) {
  TLeegVolRec r;
  r[0] = positie;
  r[2] = naam;
  return r;
}

class SchattingStatusTest : public UitstelTest {
 protected:
  void SetUp() override {
    UitstelTest::SetUp();
    RapportModuleStart();
    UitvoerModuleStart();
    LinkerMargeTekst.clear();
    regels.clear();
    oudePrinter_ = platform::ZetPrinter(&printer_);
    oud_ = ZetUitvoerKanaal(uvPrinter, [] { return std::make_unique<TLeesKanaal>(); });
    ZetDatumVandaag("15062022");
  }
  void TearDown() override {
    if (Outputopen) SluitUitvoer();
    AfdrukBezig = false;
    ZetUitvoerKanaal(uvPrinter, oud_);
    platform::ZetPrinter(oudePrinter_);
    ZetDatumVandaag("");
    ResetPaginaKop();
    UitstelTest::TearDown();
  }
  platform::TTestPrinter printer_;
  platform::TPrinter* oudePrinter_ = nullptr;
  TUitvoerMaker oud_;
};

TEST_F(SchattingStatusTest, ARowPerClientDeletedOnesToo) {
  Open(3, [](int32_t i, TKadRecord& r) {
    r.FiscaalNummer() = "01234567" + std::to_string(i);
    if (i == 0) {
      r.KlantSoort() = "v";
      r.Bedrijfsnaam() = "Bakkerij De Korf en Zonen BV";
      r.VaVpbBedrag(6004) = 1000;
      r.BehandeldDoor() = "JAN";
      r.AccountantNaam() = "P. Pietersen";
    } else {
      r.KlantSoort() = "p";
      r.Achternaam() = i == 1 ? "Jansen-van der Berkhof" : "Visser";
      r.Voornaam() = "J.";
      r.Tussenvoegsel() = "van";
      if (i == 2) {
        r.VerwijderTeken() = "*";
        r.VaKeuze(5001) = "j";
        r.Periode(3) = "0101-3112";
        r.TweedeBehandelaar() = "KEES";
      }
    }
  });
  TTerugkoppelingRecorder recorder;
  const std::vector<TLeegVolRec> rijen = TSchattingDoorloop{}.VulSchattingStatus();
  // The count's per cent after each row; the filling pass is a run with the
  // per cent before each row.
  EXPECT_EQ(recorder.voortgang,
            (std::vector<std::string>{"tekst 33 %", "tekst 66 %", "tekst 100 %", "begin Lezen van gegevens 3",
                                      "tekst 33 %", "1", "tekst 66 %", "2", "tekst 100 %", "3", "einde"}));
  ASSERT_EQ(rijen.size(), 3u);
  EXPECT_EQ(rijen[0], (TLeegVolRec{"1", "012345670", "Bakkerij De Korf en ", " gevuld ", "", "", "", "", "JAN", "",
                                   "P. Pietersen"}));
  EXPECT_EQ(rijen[1], (TLeegVolRec{"2", "012345671", "Jansen-van der Berkh", "", "leeg ", "leeg", "leeg", "leeg",
                                   "", "", ""}));
  EXPECT_EQ(rijen[2], (TLeegVolRec{"3", "012345672", "Visser, J. van", "", "gevuld ", "leeg", "leeg", "gevuld", "",
                                   "KEES", ""}));
  // The last row read is in the current-client buffer.
  EXPECT_EQ(Kad.Achternaam(), "Visser");
}

TEST(SchattingStatusSort, PositionsAsNumbersNamesWithoutRegardToCase) {
  const std::vector<TLeegVolRec> rijen = {Rij("10", "bakker"), Rij("9", "Aalders"), Rij("100", "Bakker"),
                                          Rij("2", "aalders"), Rij("1", "Visser")};
  const struct {
    int kolom;
    std::vector<std::string> posities;
  } gevallen[] = {
      {0, {"1", "2", "9", "10", "100"}},
      // Equal keys keep their order.
      {2, {"9", "2", "10", "100", "1"}},
      // Outside the columns: as they were.
      {11, {"10", "9", "100", "2", "1"}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.kolom);
    std::vector<std::string> posities;
    for (const TLeegVolRec& r : SorteerSchattingStatus(rijen, g.kolom)) posities.push_back(r[0]);
    EXPECT_EQ(posities, g.posities);
  }
  // Padded positions from the grid sort the same.
  std::vector<std::string> posities;
  for (const TLeegVolRec& r : SorteerSchattingStatus({Rij("        10", ""), Rij("         9", "")}, 0))
    posities.push_back(r[0]);
  EXPECT_EQ(posities, (std::vector<std::string>{"         9", "        10"}));
}

TEST_F(SchattingStatusTest, ThePrintedList) {
  TSchatAfdruk a;
  for (int c = 0; c < SchatKolommen; ++c) a.Koppen[static_cast<size_t>(c)] = SchatKoppen[static_cast<size_t>(c)];
  a.Breedtes = {52, 73, 115, 40, 40, 40, 40, 40, 50, 50, 52};
  EXPECT_EQ(SchatKolomTekens(a.Breedtes), (std::array<int, SchatKolommen>{10, 11, 20, 8, 8, 8, 8, 8, 10, 10, 10}));
  a.Gesorteerd = "Gesorteerd op Naam";
  a.Aantal = "1";
  a.Rijen = {TLeegVolRec{"         1", "012345670", "Visser, J. van", "", "leeg ", "leeg", "leeg", "gevuld", "JAN", "",
                         "P. Pietersen"}};
  DrukSchattingStatus(a);
  EXPECT_EQ(printer_.Orientatie(), platform::poLandscape);
  // The left margin of the print settings goes before every line.
  const std::string marge = LinkerMargeTekst;
  std::vector<std::string> tekst;
  for (const std::string& r : regels)
    if (r != "<einde>") tekst.push_back(r.rfind(marge, 0) == 0 ? r.substr(marge.size()) : r);
  while (!tekst.empty() && tekst.front().empty()) tekst.erase(tekst.begin());
  ASSERT_GE(tekst.size(), 6u);
  EXPECT_EQ(tekst[0], "Wel of niet gevulde VA's.  Datum 15 juni 2022       pag.   1");
  EXPECT_EQ(tekst[1], "Gesorteerd op Naam" + std::string(16, ' ') + "Aantal VA's: 1");
  EXPECT_EQ(tekst[2], "");
  auto veld = [](const std::string& t, size_t b) { return t + std::string(b - t.size(), ' '); };
  EXPECT_EQ(tekst[3], veld("Sort-nr", 10) + veld("BSN/Fi-nr", 11) + veld("Naam", 20) + veld("VA-VPB", 8) +
                          veld("Box 123", 8) + "Hef.kort" + "Inh.Bijz" + veld("Zvw", 8) + veld("1e Assist", 10) +
                          veld("2e Assist", 10) + "Accordant");
  EXPECT_EQ(tekst[4], "");
  EXPECT_EQ(tekst[5], "         1" + veld("012345670", 11) + veld("Visser, J. van", 20) + std::string(8, ' ') +
                          veld("leeg", 8) + veld("leeg", 8) + veld("leeg", 8) + veld("gevuld", 8) + veld("JAN", 10) +
                          std::string(10, ' ') + "P. Pietersen");

  // Before "Weergeven": the headers and the grid's one empty row.
  regels.clear();
  a.Rijen = {TLeegVolRec{}};
  VoerAfdrukUit([&] { DrukSchattingStatusRoutine(a); });
  tekst.clear();
  for (const std::string& r : regels)
    if (r != "<einde>") tekst.push_back(r);
  while (!tekst.empty() && tekst.back().empty()) tekst.pop_back();
  ASSERT_FALSE(tekst.empty());
  EXPECT_NE(tekst.back().find("Sort-nr"), std::string::npos);
}

}  // namespace
