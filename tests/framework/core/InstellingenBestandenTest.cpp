// The settings-file operations on temporary settings roots: pointing files at
// the central file, creating it, applying a new central file or settings
// root, and the refused choice that changes nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "framework/core/InstellingenBestanden.h"
#include "framework/core/TressomaIni.h"
#include "platform/MessageDlg.h"
#include "tests/support/TestSupport.h"

using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;
using testsupport::LeesBestand;
using testsupport::SchrijfBestand;
namespace fs = std::filesystem;

namespace {

// Gives each test its settings files under one test root and the paths of the local and the
// program's file. The settings code keeps its results in globals, and the message stub keeps its
// answers and shown messages, so both are cleared before and after each test.
class InstellingenBestanden : public testing::Test {
 protected:
  void SetUp() override {
    Wis();
    platform::MeldingTest::Wis();
    r_ = testsupport::TestRoot();
    lokaal_ = r_ + "/data/Tressoma/Instellingen/TressomaLokaal.ini";
    programma_ = r_ + "/programma/test_framework.ini";
  }
  void TearDown() override {
    Wis();
    platform::MeldingTest::Wis();
  }
  // Takes the root from TestRoot itself, because SetUp calls it before r_ is filled. Besides the
  // files it resets the two globals; without that a test would see the central file and folder
  // number that the previous one found.
  static void Wis() {
    const std::string& r = testsupport::TestRoot();
    for (const char* p : {"/data/Tressoma", "/config/Tressoma", "/Documents/Tressoma", "/common/Tressoma",
                          "/windows/Tressoma.ini", "/programma/test_framework.ini"})
      fs::remove_all(r + p);
    NetwerkIniNaam = "*";
    InstellingenCsidl = -1;
    HerstelHoofdvensterHaken();
  }
  static void Schrijf(const std::string& pad, const std::string& inhoud) {
    fs::create_directories(fs::path(pad).parent_path());
    SchrijfBestand(pad, inhoud);
  }
  // Opens the file anew for each read, so the result is what stands on disk. A missing file or key
  // gives "", the same as an empty value.
  static std::string Lees(const std::string& pad, const std::string& sectie, const std::string& sleutel) {
    platform::TIniFile ini(pad);
    return ini.ReadString(sectie, sleutel, "");
  }
  std::string r_, lokaal_, programma_;
};

TEST_F(InstellingenBestanden, PointingAFileKeepsTheOldReference) {
  const std::string map = testsupport::NieuweMap("verwijs");
  struct Geval {
    const char* inhoud;  // nullptr: no file
    bool veranderd;
    const char* oud;
  };
  // No file at all: it is created with the reference and there is no old value. Another path:
  // replaced, and the old one kept under the "Old." key. A path that differs only in case: counts
  // as the same, so nothing is written or reported.
  const Geval gevallen[] = {
      {nullptr, true, ""},
      {"[Algemeen]\r\nTressomaNetwerk.ini=/ergens/TressomaNetwerk.ini\r\n", true, "/ergens/TressomaNetwerk.ini"},
      {"[Algemeen]\r\nTressomaNetwerk.ini=/NET/TRESSOMANETWERK.INI\r\n", false, ""},
  };
  int n = 0;
  for (const Geval& g : gevallen) {
    const std::string f = map + "/sub" + std::to_string(n++) + "/prog.ini";
    // Without inhoud neither the file nor its sub folder is made, so the call has to make both.
    if (g.inhoud) Schrijf(f, g.inhoud);
    platform::TStringList resultaat;
    EXPECT_EQ(VerwijsNaarNetwerkIni(f, "/net/TressomaNetwerk.ini", &resultaat), g.veranderd) << f;
    EXPECT_EQ(Lees(f, "Algemeen", "Old.TressomaNetwerk.ini"), g.oud) << f;
    if (g.veranderd) {
      EXPECT_EQ(Lees(f, "Algemeen", "TressomaNetwerk.ini"), "/net/TressomaNetwerk.ini");
      ASSERT_EQ(resultaat.Count(), 1);
      EXPECT_EQ(resultaat[0], "Bijgewerkt: " + f);
    } else {
      EXPECT_EQ(resultaat.Count(), 0);
    }
  }
}

TEST_F(InstellingenBestanden, ANewCentralFileTakesAlgemeenAndBapiWithoutItsOwnKey) {
  const std::string bron = testsupport::NieuweMap("maak") + "/bron.ini";
  SchrijfBestand(bron,
                 "[Algemeen]\r\nTressomaNetwerk.ini=/oud.ini\r\nKantoor=Jansen\r\nLeeg=\r\n[Bapi]\r\nUrl=x\r\n"
                 "[Quilor2022]\r\nUpdateMelding=0\r\n");
  const std::string pad = testsupport::NieuweMap("maak2") + "/TressomaNetwerk.ini";
  platform::TIniFile programma(bron);
  // Of the source, Kantoor and Url come over. The reference to a central file, the empty Leeg and
  // the whole Quilor2022 section stay behind, and UNCpaden=1 is added at the end of Algemeen.
  ASSERT_TRUE(MaakNetwerkIni(pad, programma));
  EXPECT_EQ(LeesBestand(pad), "[Algemeen]\r\nKantoor=Jansen\r\nUNCpaden=1\r\n[Bapi]\r\nUrl=x\r\n");
}

TEST_F(InstellingenBestanden, CopyingSettingsCountsTheNonEmptyValues) {
  const std::string map = testsupport::NieuweMap("kopie");
  SchrijfBestand(map + "/a.ini", "[S1]\r\na=1\r\nb=\r\n[S2]\r\nc=3\r\n");
  SchrijfBestand(map + "/b.ini", "[S1]\r\nb=oud\r\n");
  platform::TIniFile bron(map + "/a.ini"), doel(map + "/b.ini");
  int secties = 0;
  // Counted are a and c, which makes 2. The empty b is neither counted nor copied, so the target
  // keeps b=oud. The callback runs once for each of the two sections.
  EXPECT_EQ(KopieerInstellingen(bron, doel, [&] { ++secties; }), 2);
  EXPECT_EQ(secties, 2);
  EXPECT_EQ(LeesBestand(map + "/b.ini"), "[S1]\r\nb=oud\r\na=1\r\n[S2]\r\nc=3\r\n");
}

TEST_F(InstellingenBestanden, ARefusedChoiceChangesNothing) {
  Schrijf(programma_, "[Algemeen]\r\nKantoor=1\r\n");
  TTressomaINI ini("");
  TIniKeuze keuze;
  // The folder is made but the file is not, so the choice names a central file that does not
  // exist.
  keuze.NetwerkIni = testsupport::NieuweMap("weg") + "/TressomaNetwerk.ini";
  keuze.Csidl = 28;
  // The answer has to be ready before the call, because the message is shown inside BevestigKeuze.
  Antwoord(platform::mrOk);
  const TOkUitkomst u = BevestigKeuze(keuze, ini, true);
  EXPECT_FALSE(u.sluiten);
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst, "Het opgegeven centrale instellingenbestand is niet gevonden: \r\n" + keuze.NetwerkIni);
  EXPECT_EQ(Getoond()[0].soort, platform::mtWarning);
  EXPECT_EQ(LeesBestand(programma_), "[Algemeen]\r\nKantoor=1\r\n");
}

TEST_F(InstellingenBestanden, TheCentralFileInUseDoesNotEndTheProgram) {
  const std::string netwerk = testsupport::NieuweMap("inuse") + "/TressomaNetwerk.ini";
  SchrijfBestand(netwerk, "[Algemeen]\r\nCSIDL=28\r\n");
  Schrijf(programma_, "[Algemeen]\r\nTressomaNetwerk.ini=" + netwerk + "\r\n");
  // This lookup fills the globals from the program's file. The local file is written after it, so
  // that its contents are exactly those given here.
  ASSERT_EQ(GetTressomaNetwerkIniNaam(), netwerk);
  Schrijf(lokaal_, "[Algemeen]\r\nTressomaNetwerk.ini=" + netwerk + "\r\n");
  TTressomaINI ini("");
  // The chosen and the current central file are the same path, and 28 is the folder number already
  // in use, so there is nothing to apply.
  TIniKeuze keuze{netwerk, netwerk, false, 28};
  // Connecting all: the files already point at it.
  Antwoord(platform::mrOk);
  const TOkUitkomst u = BevestigKeuze(keuze, ini, true);
  // The dialog may close, but the program goes on, since neither the central file nor the root
  // changed.
  EXPECT_TRUE(u.sluiten);
  EXPECT_FALSE(u.programmaEinde);
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst, "Geen instellingenbestanden bijgewerkt");
}

TEST_F(InstellingenBestanden, MovingTheRootToDocumentsCopiesTheLocalSettings) {
  const std::string netwerk = testsupport::NieuweMap("root") + "/TressomaNetwerk.ini";
  SchrijfBestand(netwerk, "[Algemeen]\r\n");
  Schrijf(programma_, "[Algemeen]\r\nTressomaNetwerk.ini=" + netwerk + "\r\n");
  ASSERT_EQ(GetTressomaNetwerkIniNaam(), netwerk);
  // The central file has no CSIDL key, which gives 28. The 5 chosen below is therefore a real
  // change of root.
  ASSERT_EQ(InstellingenCsidl, 28);
  Schrijf(lokaal_, "[Algemeen]\r\nTressomaNetwerk.ini=" + netwerk + "\r\n[Opties]\r\nKleur=4\r\n");
  TTressomaINI ini("");
  TIniKeuze keuze{netwerk, netwerk, false, 5};
  const TPasToeUitkomst u = PasToe(keuze, ini);
  EXPECT_TRUE(u.gelukt);
  // The two outcomes are separate: the central file stayed the same, while the settings root moved
  // from 28 to 5.
  EXPECT_FALSE(u.veranderd);
  EXPECT_TRUE(u.rootVeranderd);
  EXPECT_EQ(InstellingenCsidl, 5);
  // The new number is written to the central file, where the lookup reads it.
  EXPECT_EQ(Lees(netwerk, "Algemeen", "CSIDL"), "5");
  const std::string nieuw = r_ + "/Documents/Tressoma/Instellingen/TressomaLokaal.ini";
  EXPECT_EQ(GeefLokaleIniNaam(), nieuw);
  EXPECT_EQ(Lees(nieuw, "Opties", "Kleur"), "4");
  // After the copy the local file at the old root is gone, so one local file remains.
  EXPECT_FALSE(fs::exists(lokaal_));
}

TEST_F(InstellingenBestanden, ANewCentralFileIsMadeAtOkAndEndsTheProgram) {
  const std::string oud = testsupport::NieuweMap("oudnet") + "/TressomaNetwerk.ini";
  SchrijfBestand(oud, "[Algemeen]\r\n");
  Schrijf(programma_, "[Algemeen]\r\nTressomaNetwerk.ini=" + oud + "\r\nKantoor=K\r\n");
  ASSERT_EQ(GetTressomaNetwerkIniNaam(), oud);
  Schrijf(lokaal_, "[Algemeen]\r\nTressomaNetwerk.ini=" + oud + "\r\nKantoor=K\r\n");
  TTressomaINI ini("");
  const std::string nieuw = testsupport::NieuweMap("nieuwnet") + "/TressomaNetwerk.ini";
  // The third value is true here because the chosen file does not exist yet and has to be made;
  // the second is the file in use until now.
  TIniKeuze keuze{nieuw, oud, true, 28};
  std::string herschapen;
  Antwoord(platform::mrOk);
  // The callback receives the path of the central file that was made. The test only records it, to
  // compare it with the chosen path.
  const TOkUitkomst u = BevestigKeuze(keuze, ini, false, [&](const std::string& p) { herschapen = p; });
  EXPECT_TRUE(u.sluiten);
  EXPECT_TRUE(u.programmaEinde);
  EXPECT_EQ(herschapen, nieuw);
  EXPECT_EQ(Lees(nieuw, "Algemeen", "Kantoor"), "K");
  EXPECT_EQ(Lees(nieuw, "Algemeen", "UNCpaden"), "1");
  EXPECT_EQ(Lees(nieuw, "Algemeen", "CSIDL"), "28");
  // The result kept in memory follows the change as well, without a new search through the files.
  EXPECT_EQ(GetTressomaNetwerkIniNaam(), nieuw);
  EXPECT_EQ(Lees(programma_, "Algemeen", "TressomaNetwerk.ini"), nieuw);
  // The replaced path is kept, in the program's file and in the local one.
  EXPECT_EQ(Lees(programma_, "Algemeen", "Old.TressomaNetwerk.ini"), oud);
  EXPECT_EQ(Lees(lokaal_, "Algemeen", "Old.TressomaNetwerk.ini"), oud);
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst,
            "Na een verandering van het centrale of lokale instellingenbestand\r\nwordt het programma afgesloten.");
}

}  // namespace

namespace {

TEST_F(InstellingenBestanden, UpdatingTheOldStyleFileReportsTheCount) {
  const std::string windows = r_ + "/windows/Tressoma.ini";
  Schrijf(windows, "[Oud]\r\nx=1\r\n");
  Schrijf(lokaal_, "[Algemeen]\r\nKantoor=K\r\nLeeg=\r\n[Opties]\r\nKleur=4\r\n");
  TTressomaINI ini("");
  // The file in the Windows folder was written before the settings object was made. Without that
  // layer there would be no old-style file to update.
  ASSERT_NE(ini.WindowsLaag(), nullptr);
  Antwoord(platform::mrOk);
  EXPECT_TRUE(WerkOudInstellingenBestandBij(ini));
  ASSERT_EQ(Getoond().size(), 1u);
  // The three non-empty values seen through the layers are Kantoor and Kleur from the local file
  // and x from the old file itself. Leeg is empty and does not count.
  EXPECT_EQ(Getoond()[0].tekst, "Het instellingenbestand " + ini.WindowsLaag()->FileName() +
                                    " is bijgewerkt. (3 instellingen)");
  EXPECT_EQ(Lees(windows, "Opties", "Kleur"), "4");
  EXPECT_EQ(Lees(windows, "Algemeen", "Kantoor"), "K");
}

}  // namespace
