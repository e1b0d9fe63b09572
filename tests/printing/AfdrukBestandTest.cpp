// The print settings file: reading, the fixed key order of writing, groups out
// of use, and deriving the report engine's variables.
#include <gtest/gtest.h>

#include "framework/core/AfdrukOpslag.h"
#include "platform/core/IniFile.h"
#include "platform/MessageDlg.h"
#include "platform/core/TestPrinter.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/PrinterUitvoer.h"
#include "printing/Rapport.h"
#include "printing/Velden.h"
#include "tests/support/TestSupport.h"

namespace {

// The keys stand in the order in which the writer puts them, since the round trip is compared byte
// by byte. Apart from the two currency signs every value differs from its default, so a key that
// is skipped on reading shows up in the copy.
const std::string AlleSleutels =
    "[Printer]\r\nWysiwyg=0\r\nHetFont=Times New Roman\r\nLinkerM=5\r\nBovenM=3\r\nOnderM=6\r\n"
    "ValSymAfdruk=1\r\nEuroSymbool=\x80\r\nGuldenSymbool=\x83\r\nNulAfdruk=0\r\nKantNaamErboven=0\r\n"
    "Nihilprint=0\r\nLijnSoort=2\r\nLijnOnderGetal=2\r\nRKopIB=Kop een\r\nRKopVB=Kop twee\r\n"
    "defRKopIB=Eigen standaard\r\nRasterZ=3\r\nStandaardGr=11\r\nKop1Gr=12\r\nKop1Vet=0\r\nKop1Cursief=1\r\n"
    "Kop1Onderstreept=1\r\nKop2Gr=9\r\nKop2Vet=0\r\nKop2Cursief=1\r\nKop2Onderstreept=0\r\nSubKopGr=14\r\n"
    "SubKopVet=0\r\nSubKopCursief=0\r\nSubKopOnderstreept=1\r\nSubKopRechts=0\r\nSubKopKapitaal=1\r\n"
    "PaginaKopGr=8\r\nPaginaKopVet=1\r\nPaginaKopCursief=0\r\nPaginaKopOnderstreept=1\r\n";

// The settings, the groups in use and the current printer are globals, so the fixture sets them
// before each test and restores them afterwards. Each test gets an empty folder, which means that
// no settings file exists until the test writes one.
class AfdrukBestandTest : public testing::Test {
 protected:
  void SetUp() override {
    RapportModuleStart();
    PrinterUitvoerStart();
    AfdrukinstellingenStandaard();
    GroepInGebruik.fill(true);
    AfdrukMap = testsupport::NieuweMap("afdruk");
    AfdrukBestand = "Quilor2022.prs";
    oud_ = platform::ZetPrinter(&printer_);
    platform::MeldingTest::Wis();
  }
  void TearDown() override {
    // The previous printer has to return before printer_ is destroyed, or the global would point
    // at a dead object.
    platform::ZetPrinter(oud_);
    GroepInGebruik.fill(true);
    AfdrukinstellingenStandaard();
  }
  // Built from the globals at each call, so it follows a test that changes the folder or the file
  // name.
  std::string Pad() const { return AfdrukMap + "/" + AfdrukBestand; }
  platform::TTestPrinter printer_;
  platform::TPrinter* oud_ = nullptr;
};

TEST_F(AfdrukBestandTest, AFileReadAndWrittenAgainIsTheSameByteForByte) {
  testsupport::SchrijfBestand(Pad(), AlleSleutels);
  LeesAfdrukBestand();
  EXPECT_EQ(AfdrukInstellingen.HetFont.Str(), "Times New Roman");
  EXPECT_EQ(AfdrukInstellingen.EuroSymbool.Str(), "\x80");
  EXPECT_EQ(AfdrukInstellingen.RKopIB.Str(), "Kop een");
  EXPECT_EQ(DefRKopIB.Str(), "Eigen standaard");
  EXPECT_EQ(AfdrukInstellingen.PaginaKopGr, 8);
  const std::string tweede = testsupport::NieuweMap("tweede") + "/kopie.prs";
  {
    // The block closes the ini object before the copy is read back and compared.
    platform::TIniFile ini(tweede);
    SchrijfAfdrukInstellingen(ini);
  }
  EXPECT_EQ(testsupport::LeesBestand(tweede), AlleSleutels);
}

TEST_F(AfdrukBestandTest, MissingKeysTakeTheirDefaultsAndLongTextsAreCut) {
  testsupport::SchrijfBestand(Pad(), "[Printer]\r\nHetFont=" + std::string(50, 'x') + "\r\nKop1Gr=14\r\n");
  LeesAfdrukBestand();
  // The text field holds 40 characters; the other 10 are dropped without an error.
  EXPECT_EQ(AfdrukInstellingen.HetFont.Str(), std::string(40, 'x'));
  EXPECT_EQ(AfdrukInstellingen.Kop1Gr, 14);
  EXPECT_EQ(AfdrukInstellingen.LinkerM, 8);
  EXPECT_EQ(AfdrukInstellingen.RKopIB.Str(), "Toelichting inkomen 2021");
  EXPECT_EQ(AfdrukInstellingen.EuroSymbool.Str(), "\x80");
  // Without a file: the defaults.
  AfdrukInstellingen.LinkerM = 1;
  // The margin was set to 1 just before, so finding 8 again proves that a missing file resets the
  // settings instead of leaving them alone.
  AfdrukBestand = "ontbreekt.prs";
  LeesAfdrukBestand();
  EXPECT_EQ(AfdrukInstellingen.LinkerM, 8);
  EXPECT_EQ(AfdrukInstellingen.HetFont.Str(), "Arial");
}

// A group out of use is neither written nor removed. NulAfdruk and Kop2Gr keep their old lines,
// while Nihilprint, which was not in the file, is not added.
TEST_F(AfdrukBestandTest, GroupsOutOfUseKeepTheirKeysInTheFile) {
  testsupport::SchrijfBestand(Pad(), "[Printer]\r\nNulAfdruk=0\r\nKop2Gr=7\r\nOud=1\r\n");
  LeesAfdrukBestand();
  // The groups the program's dialog leaves out.
  for (int g : {agNul, agKantoorNaam, agNihil, agLijnSoort, agRapportKop, agKop2, agSubKop})
    GroepInGebruik[static_cast<size_t>(g)] = false;
  AfdrukInstellingen.Kop1Gr = 13;
  WinPrinterSchrijf();
  // Existing lines keep their place, including the unknown key Oud, and new keys follow in the
  // writer's fixed order.
  EXPECT_EQ(testsupport::LeesBestand(Pad()),
            "[Printer]\r\nNulAfdruk=0\r\nKop2Gr=7\r\nOud=1\r\nWysiwyg=1\r\nHetFont=Arial\r\nLinkerM=8\r\nBovenM=4\r\n"
            "OnderM=4\r\nValSymAfdruk=2\r\nEuroSymbool=\x80\r\nGuldenSymbool=\x83\r\nLijnOnderGetal=1\r\nRasterZ=2\r\n"
            "StandaardGr=10\r\nKop1Gr=13\r\nKop1Vet=1\r\nKop1Cursief=0\r\nKop1Onderstreept=0\r\nPaginaKopGr=10\r\n"
            "PaginaKopVet=0\r\nPaginaKopCursief=1\r\nPaginaKopOnderstreept=0\r\n");
}

TEST_F(AfdrukBestandTest, AFolderThatCannotBeMadeIsReported) {
  // A plain file stands where a parent folder is needed, so making the folder below it must fail.
  testsupport::SchrijfBestand(AfdrukMap + "/bestand", "x");
  AfdrukMap += "/bestand/sub";
  platform::MeldingTest::Antwoord(platform::mrOk);
  WinPrinterSchrijf();
  ASSERT_EQ(platform::MeldingTest::Getoond().size(), 1u);
  // Only the start of the message is compared; the text after the line break is left open.
  EXPECT_EQ(platform::MeldingTest::Getoond()[0].tekst.rfind("Fout bij opslag afdrukinstellingen:\r\n", 0), 0u);
}

TEST_F(AfdrukBestandTest, WinPrinterCalcDerivesTheEngineVariables) {
  // Without a file: Arial 10, left margin 8, top 2, bottom 0.
  WinPrinterLees();
  WinPrinterCalc();
  EXPECT_EQ(RapportLettertypen[rfStandaard].Naam, "Arial");
  EXPECT_EQ(RapportLettertypen[rfStandaard].Grootte, 10);
  EXPECT_EQ(LinkerMargeTekst, std::string(8, ' '));
  EXPECT_EQ(BovenMarge, 2);
  EXPECT_EQ(OnderMarge, 0);
  EXPECT_EQ(ValutaTeken(1), "\x80");
  // The margins of the settings, 4 and 4, count only with this switch on. With it off the engine
  // gets 2 and 0, as checked above.
  MargesGebruiken = true;
  WinPrinterCalc();
  EXPECT_EQ(BovenMarge, 4);
  EXPECT_EQ(OnderMarge, 4);
  MargesGebruiken = false;

  struct Geval {
    int valSym, raster, lijn;
    std::string euro;
    bool valutaInBedrag;
    int grijs;
    char lijnTeken;
  } gevallen[] = {
      {0, 0, 0, " ", false, 255, ' '},
      {1, 1, -1, "E", true, 240, ' '},
      {2, 3, 2, "\x80", true, 192, '='},
      {2, 2, 1, "\x80", true, 224, '-'},
  };
  // The three settings are independent of each other. A raster of 0, 1, 2 or 3 gives grey 255,
  // 240, 224 or 192, where 255 is no shading. Line kinds 1 and 2 give '-' and '=', and both 0 and
  // -1 give a blank.
  for (const Geval& g : gevallen) {
    AfdrukInstellingen.ValSymAfdruk = g.valSym;
    AfdrukInstellingen.RasterZ = g.raster;
    AfdrukInstellingen.LijnSoort = g.lijn;
    WinPrinterCalc();
    EXPECT_EQ(ValutaTeken(1), g.euro) << g.valSym;
    EXPECT_EQ(ValutaInBedrag, g.valutaInBedrag);
    EXPECT_EQ(GrijsTint, g.grijs);
    EXPECT_EQ(LijnTeken, g.lijnTeken);
  }
  // Values other than the defaults show which setting reaches which font: a subheading size of 13
  // comes out as 15, and Kop2 loses its bold but keeps the underline from the defaults.
  AfdrukInstellingen.SubKopGr = 13;
  AfdrukInstellingen.Kop2Vet = 0;
  AfdrukInstellingen.HetFont = "Times New Roman";
  AfdrukInstellingen.NulAfdruk = 0;
  AfdrukInstellingen.Nihilprint = 0;
  WinPrinterCalc();
  EXPECT_EQ(RapportLettertypen[rfVetSubKop].Grootte, 15);
  EXPECT_TRUE(RapportLettertypen[rfVetSubKop].Vet);
  EXPECT_FALSE(RapportLettertypen[rfKop2].Vet);
  EXPECT_TRUE(RapportLettertypen[rfKop2].Onderstreept);
  EXPECT_EQ(RapportLettertypen[rfPaginaKop].Naam, "Times New Roman");
  // The sense is reversed: NulAfdruk 0 means that zero amounts are left blank.
  EXPECT_TRUE(NulBlanco);
  EXPECT_EQ(NihilTekst, "0");

  // Plain-text layout: the fixed-pitch font, no shading.
  TekstModus = true;
  WinPrinterCalc();
  EXPECT_EQ(GrijsTint, 255);
  EXPECT_EQ(TotaalTeken, '=');
  EXPECT_EQ(RapportLettertypen[rfKop1].Naam, "Courier New");
  // The heading settings do not count in this layout: Kop1 is bold by default but is not bold
  // here, and the left margin goes from 8 to 9 spaces.
  EXPECT_EQ(RapportLettertypen[rfKop1].Grootte, 10);
  EXPECT_FALSE(RapportLettertypen[rfKop1].Vet);
  EXPECT_EQ(LinkerMargeTekst, std::string(9, ' '));
  EXPECT_TRUE(platform::MeldingTest::Getoond().empty());
  // TearDown does not reset this switch, so the test does it itself, as with MargesGebruiken
  // above.
  TekstModus = false;
}

// Without Courier New the font falls back to Courier, and without that to no name at all. The
// margins are set to fixed values along the way.
TEST_F(AfdrukBestandTest, ControleerVasteLetterWarnsOnceWithoutCourierNew) {
  struct Geval {
    std::vector<std::string> fonts;
    std::string vast;
    size_t marge;
    int boven;
  } gevallen[] = {{{"Arial", "Courier"}, "Courier", 2, 2}, {{"Arial"}, "", 0, 2}};
  platform::MeldingTest::Antwoord(platform::mrOk);
  for (const Geval& g : gevallen) {
    printer_.fonts = g.fonts;
    // Raised in each round, so that the 2 expected below has to come from the call and not from
    // the round before.
    BovenMarge = 4;
    ControleerVasteLetter();
    EXPECT_EQ(VasteLetter, g.vast);
    EXPECT_EQ(LinkerMargeTekst.size(), g.marge);
    EXPECT_EQ(BovenMarge, g.boven);
    EXPECT_EQ(OnderMarge, 0);
  }
  // Two rounds lack the font but only one message appears, so the warning is remembered between
  // calls.
  ASSERT_EQ(platform::MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(platform::MeldingTest::Getoond()[0].tekst.rfind("Het lettertype \"Courier New\" is niet meer", 0), 0u);
}

}  // namespace
