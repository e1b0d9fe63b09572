// The export files over a client file written in the test: the four formats
// against their golden files, the values that would break a delimited record,
// the header record, the fixed-length lines of every client and the question
// before an existing file is overwritten.
#include "printing/printouts/ExportBestand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/MessageDlg.h"
#include "printing/Rapport.h"
#include "printing/printouts/KlantLijstAfdruk.h"
#include "store/clientfile/DatumVandaag.h"
#include "tests/store/UitstelFixture.h"

namespace {

// Binary mode keeps CR LF and control bytes as they are in the file, because the tests compare
// them byte for byte. A file that can't be opened gives an empty text, not an error.
std::string Lees(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class ExportBestandTest : public UitstelTest {
 protected:
  void SetUp() override {
    // The base fixture comes first. The margins are set after the module starts, so a value those
    // leave behind doesn't count, and the columns all start at "n" so that a test turns on just
    // the ones it needs.
    UitstelTest::SetUp();
    RapportModuleStart();
    UitvoerModuleStart();
    // The margins as the print settings give them without the margin flag.
    BovenMarge = 2;
    OnderMarge = 0;
    LijstSelectieStart();
    for (auto& k : KolomKeuze) k = "n";
    // Messages recorded earlier are wiped, so the counts in the tests cover their own questions
    // only.
    platform::MeldingTest::Wis();
  }
  void TearDown() override {
    // A test that stops halfway can leave the output open; it is closed before the shared state
    // goes back.
    if (Outputopen) SluitUitvoer();
    AfdrukBezig = false;
    // The choices must be emptied before MarkeerGekozenKolommen, which derives the marks from
    // them. In the other order the marks of this test would stay for the next one.
    for (auto& k : KolomKeuze) k = "";
    MarkeerGekozenKolommen();
    LijstSelectieStart();
    ResetPaginaKop();
    UitstelTest::TearDown();
  }
  // Three clients: a person with a prefix, a company, one without BSN.
  void DrieKlanten() {
    // The lambda gets the zero-based record index and uses it in arrays of three, so the count
    // passed to Open may not grow without them. The three end dates differ on purpose: none, one
    // that column 12 leaves blank (01052023) and one that it prints.
    Open(3, [](int32_t i, TKadRecord& r) {
      static const char* soorten[] = {"p", "v", "o"};
      static const char* nummers[] = {"012345678", "812345670", ""};
      static const char* geboren[] = {"05031970", "", "31121980"};
      static const char* tot[] = {"", "01052023", "01092022"};
      r.KlantSoort() = soorten[i];
      r.KlantNummer() = "K" + std::to_string(i + 1);
      r.FiscaalNummer() = nummers[i];
      r.GeboorteDatum() = geboren[i];
      r.UitstelTot() = tot[i];
      if (i == 0) {
        r.Voornaam() = "J.";
        r.Tussenvoegsel() = "van";
        r.Achternaam() = "Dijk";
      } else if (i == 1) {
        r.Bedrijfsnaam() = "Café Bakker";
      } else {
        r.Voornaam() = "A.";
        r.Achternaam() = "Smit";
      }
    });
    // Column numbers count from 1 and KolomKeuze from 0, so column 12 is element 11.
    for (int k : {1, 2, 3, 6, 12}) KolomKeuze[static_cast<size_t>(k - 1)] = "j";
  }
  // The export of the format digit as the dialog runs it; the file's text.
  std::string Exporteer(const std::string& cijfer) {
    // The format, the column marks and the path must be set before the selection is prepared and
    // the job runs. The preparation is checked with EXPECT because ASSERT can't be used in a
    // function that returns a value.
    LijstSelectie.ExportFormaat = cijfer;
    MarkeerGekozenKolommen();
    UitvoerBestand = ExportPad(cijfer);
    EXPECT_TRUE(BereidSelectieVoor());
    ::Exporteer();
    return Lees(UitvoerBestand);
  }
};

TEST_F(ExportBestandTest, TheFourFormatsMatchTheirGoldenFiles) {
  DrieKlanten();
  const struct {
    const char* cijfer;
    const char* bestand;
  } gevallen[] = {{"1", "export.wp"}, {"2", "export.sdf"}, {"3", "export.dli"}, {"4", "export.txt"}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.bestand);
    // The four exports run over one open client file, and each has a file name of its own. That is
    // why no overwrite question may have been shown after the loop.
    EXPECT_EQ(ExportPad(g.cijfer), map_ + "/" + g.bestand);
    EXPECT_EQ(Exporteer(g.cijfer), Lees(std::string(QUILOR_AFDRUK_FIXTURES) + "/export/" + g.bestand));
  }
  EXPECT_TRUE(platform::MeldingTest::Getoond().empty());
}

TEST_F(ExportBestandTest, WithoutAChosenColumnOnlyRecordEndsAreWritten) {
  Open(2);
  // Two clients give two record ends. Format 4 shows three line ends, since its header record is
  // written even when it has no column names.
  const struct {
    const char* cijfer;
    const char* inhoud;
  } gevallen[] = {{"1", "\x05\n\x05\n"}, {"3", "\"\"\r\n\"\"\r\n"}, {"4", "\r\n\r\n\r\n"}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.cijfer);
    EXPECT_EQ(Exporteer(g.cijfer), g.inhoud);
  }
}

TEST_F(ExportBestandTest, QuotesTabsAndLineBreaksCannotShiftTheFields) {
  Open(1, [](int32_t, TKadRecord& r) {
    r.KlantSoort() = "v";
    r.KlantNummer() = "K\t1";
    r.Bedrijfsnaam() = "Bakkerij \"De Korf\"";
    r.Straat() = "Dorp\r\nstraat";
    r.Huisnummer() = "1";
  });
  for (int k : {1, 3, 4}) KolomKeuze[static_cast<size_t>(k - 1)] = "j";
  // The tab becomes one blank and CR LF becomes two, so "Dorp\r\nstraat" reads "Dorp  straat".
  // Quotes inside a value are doubled. Each field ends in a quote and a comma, so the record
  // closes with an empty pair of quotes.
  EXPECT_EQ(Exporteer("3"), "\"K 1\",\"Bakkerij \"\"De Korf\"\"\",\"Dorp  straat 1 \",\"\"\r\n");
  // Without quotes around the fields a quote in a value needs no doubling. A tab follows the last
  // field too, in the header as well as in the record.
  EXPECT_EQ(Exporteer("4"), "KlantNr\tNaam\tAdres\t\r\nK 1\tBakkerij \"De Korf\"\tDorp  straat 1 \t\r\n");
  // The word-processor format drops only its own separators (LF of the CR LF).
  EXPECT_EQ(Exporteer("1"), "K\t1\x12\nBakkerij \"De Korf\"\x12\nDorp\rstraat 1 \x12\n\x05\n");
}

TEST_F(ExportBestandTest, AWordProcessorFieldCannotStartAForgedRecord) {
  Open(2, [](int32_t i, TKadRecord& r) {
    r.KlantSoort() = "v";
    r.KlantNummer() = "K" + std::to_string(i + 1);
    // The name holds the field end (\x12 LF) and the record end (\x05 LF) of this format. Left in,
    // they would split one client into several fields and records; taken out, the name reads
    // "KorfNEPVals".
    if (i == 0) r.Bedrijfsnaam() = "Korf\x12\nNEP\x12\n\x05\nVals\x05";
    else r.Bedrijfsnaam() = "Smit";
  });
  for (int k : {1, 3}) KolomKeuze[static_cast<size_t>(k - 1)] = "j";
  const std::string tekst = Exporteer("1");
  EXPECT_EQ(tekst, "K1\x12\nKorfNEPVals\x12\n\x05\nK2\x12\nSmit\x12\n\x05\n");
  // One \x05 for each of the two clients: a third would mean that a value had ended a record.
  EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '\x05'), 2);
}

TEST_F(ExportBestandTest, TheSeparatorsAreResetBeforeEachExport) {
  const struct {
    const char* cijfer;
    int32_t soort;
    const char *begin, *einde, *record;
  } gevallen[] = {{"1", exWordPerfect, "", "\x12\n", "\x05\n"},
                  {"2", exVasteLengte, "", "\t", ""},
                  {"3", exKomma, "\"", "\",", "\"\""},
                  {"4", exTab, "", "\t", ""}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.cijfer);
    // Format 3 goes first because it fills the opening quote. A format that has no opening text
    // must clear it, and format 3 set twice must not double it.
    ZetExportScheiding("3");
    ZetExportScheiding(g.cijfer);
    EXPECT_EQ(ExportSoort, g.soort);
    EXPECT_EQ(VeldBegin.Str(), g.begin);
    EXPECT_EQ(VeldEinde.Str(), g.einde);
    // For format 3 this is only the empty pair of quotes, and for format 4 nothing, while their
    // files do have CR LF after a record. That line end is therefore not part of RecordEinde.
    EXPECT_EQ(RecordEinde.Str(), g.record);
  }
}

TEST_F(ExportBestandTest, TheFixedLengthFileHoldsEveryClientOnALineWithoutPages) {
  for (int32_t n : {1, 9, 10, 11, 63}) {
    SCOPED_TRACE(n);
    // Both files are closed before the index and the export are removed, since some platforms
    // refuse to delete an open file. An export.sdf left from the previous count would bring up the
    // overwrite question.
    UitstelBestand.Sluit();
    SluitIndexBestand();
    std::filesystem::remove(map_ + "/UitSchat21.UIN");
    std::filesystem::remove(map_ + "/export.sdf");
    Open(n, [](int32_t i, TKadRecord& r) { r.KlantNummer() = "K" + std::to_string(i + 1); });
    KolomKeuze[0] = "j";
    std::string verwacht;
    for (int32_t i = 0; i < n; ++i) {
      const std::string nummer = "K" + std::to_string(i + 1);
      // Column 1 is 14 wide: "K9" gets 12 blanks and "K10" gets 11. The expected text has no
      // header, blank line or page break, whatever the count.
      verwacht += nummer + std::string(14 - nummer.size(), ' ') + "\r\n";
    }
    EXPECT_EQ(Exporteer("2"), verwacht);
  }
}

TEST_F(ExportBestandTest, EveryFixedLengthFieldIsAtItsWidthWithItsValueAsStored) {
  // Client number (14), name (35), telephone (15), extension end date (11),
  // parked (11): a program reading by column finds each field at its place.
  struct Geval {
    const char *nummer, *naam, *telefoon, *tot;
    // The widths add up to 86 characters before CR LF. Longer values are cut: the second name
    // stops after "De Korf " at 35 and its telephone number after 15. An underscore stays as it
    // is, and a missing date gives "--" with 9 blanks, so that the next column doesn't shift.
    std::string veld1, veld3, veld7, veld12;
  } gevallen[] = {
      {"K1  ", "Bakker  ", "_", "", "K1            ", "Bakker" + std::string(29, ' '), "_" + std::string(14, ' '),
       "--" + std::string(9, ' ')},
      {"K_2", "Bakkerij_en_Banketbakkerij De Korf Noord", "020-1234567890123", "01052023", "K_2           ",
       "Bakkerij_en_Banketbakkerij De Korf ", "020-12345678901", std::string(11, ' ')},
      {"K3", "Bakker\tde\r\nKorf", "", "01092022", "K3            ", "Bakker de  Korf" + std::string(20, ' '),
       std::string(15, ' '), "01-09-2022 "},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.nummer);
    UitstelBestand.Sluit();
    SluitIndexBestand();
    std::filesystem::remove(map_ + "/UitSchat21.UIN");
    std::filesystem::remove(map_ + "/export.sdf");
    Open(1, [&](int32_t, TKadRecord& r) {
      r.KlantSoort() = "v";
      r.KlantNummer() = g.nummer;
      r.Bedrijfsnaam() = g.naam;
      r.Telefoon1Netnummer() = g.telefoon;
      r.UitstelTot() = g.tot;
    });
    for (int k : {1, 3, 7, 12, 14}) KolomKeuze[static_cast<size_t>(k - 1)] = "j";
    // Column 14 is chosen but not filled in these records, so it still takes its 11 blanks.
    EXPECT_EQ(Exporteer("2"), g.veld1 + g.veld3 + g.veld7 + g.veld12 + std::string(11, ' ') + "\r\n");
  }
}

TEST_F(ExportBestandTest, AnEarlierPageHeaderStaysOutOfTheFile) {
  Open(2);
  KolomKeuze[0] = "j";
  // These lines stand for a header left by an earlier print job; TearDown resets them.
  VoegPaginaKopToe("Wel of niet gevulde VA's.");
  VoegPaginaKopToe("Gesorteerd op Naam");
  const std::string tekst = Exporteer("2");
  EXPECT_EQ(tekst.find("gevulde"), std::string::npos) << tekst;
  EXPECT_EQ(tekst.find("Gesorteerd"), std::string::npos) << tekst;
}

TEST_F(ExportBestandTest, AnExistingFileIsKeptOnNo) {
  Open(1);
  KolomKeuze[1] = "j";
  {
    // The temporary stream closes at the end of the statement, so "oud" is on disk before the
    // export looks for the file.
    std::ofstream(map_ + "/export.dli", std::ios::binary) << "oud";
  }
  // The answer is set beforehand, because the question comes up inside the export call.
  platform::MeldingTest::Antwoord(platform::mrNo);
  EXPECT_EQ(Exporteer("3"), "oud");
  // ASSERT, because the next check reads element 0.
  ASSERT_EQ(platform::MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(platform::MeldingTest::Getoond()[0].tekst,
            "Het tekstbestand is al aanwezig: \r\nexport.dli\r\nWilt u dit bestand overschrijven? ");
  platform::MeldingTest::Antwoord(platform::mrYes);
  // After a yes the old content is gone completely, not added to.
  EXPECT_EQ(Exporteer("3"), "\"1000 00 000\",\"\"\r\n");
}

}  // namespace
