/*
 * Checks how a main window's settings are read and written when they can come from the local
 * program settings and from an office network file, and how lower units reach the same objects
 * through hooks. A test first names the network file, or states that there is none, then calls
 * Start, which opens the settings and links the hooks; from then on HaalIniBestand and
 * HaalNetwerkIni hand out the window's own objects. The rest covers values built on those
 * settings: data folders, print settings folder, currency sign and colours. File names, hooks and
 * folders are globals that the fixture clears before and after each test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "framework/core/AfdrukOpslag.h"
#include "framework/HoofdInstellingen.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/ProgrammaIni.h"
#include "framework/yxAlgAll.h"
#include "platform/core/Exceptions.h"
#include "platform/core/IniFile.h"
#include "platform/core/TestPrinter.h"
#include "tests/support/TestSupport.h"

using testsupport::LeesBestand;
using testsupport::SchrijfBestand;
namespace fs = std::filesystem;

namespace {

// A main window's settings access on fresh settings files; the network
// settings file, when a test makes one, lies in its own folder.
class HoofdInstellingenTest : public testing::Test {
 protected:
  void SetUp() override {
    Wis();
    r_ = testsupport::TestRoot();
    lokaal_ = r_ + "/data/Tressoma/Instellingen/TressomaLokaal.ini";
  }
  void TearDown() override {
    // A test may have made the network file read-only; its write permission is given back so that
    // nothing locked stays behind.
    if (!netwerk_.empty()) chmod(netwerk_.c_str(), 0644);
    Wis();
  }
  static void Wis() {
    const std::string& r = testsupport::TestRoot();
    for (const char* p : {"/data/Tressoma", "/common/Tressoma", "/windows/Tressoma.ini", "/programma/test_framework.ini",
                          "/Documents/Tressoma"})
      fs::remove_all(r + p);
    // These differ from the values Geen sets, so a test that needs the search to count as done
    // must call Geen or Netwerk itself.
    NetwerkIniNaam = "*";
    InstellingenCsidl = -1;
    HoofdvensterHaken() = {};
    DirDitJaar.clear();
    DirVorigJaar.clear();
  }
  // Makes the network settings file and names it as the office's.
  void Netwerk(const std::string& inhoud, bool alleenLezen = false) {
    netwerk_ = testsupport::NieuweMap("netwerk") + "/TressomaNetwerk.ini";
    SchrijfBestand(netwerk_, inhoud);
    // The file is written first and locked afterwards, since the write itself needs permission.
    if (alleenLezen) chmod(netwerk_.c_str(), 0444);
    Geen(netwerk_);
  }
  // The search for the network file is taken as done.
  static void Geen(const std::string& naam = "") {
    NetwerkIniNaam = naam;
    InstellingenCsidl = 28;
  }
  // Call this after Netwerk or Geen, because the network file name must be known when the settings
  // are opened. The hooks come last, so that lower units find settings that already exist.
  void Start() {
    h_.Toepassing = "Quilor2022";
    h_.CreateIniBestanden();
    h_.KoppelHaken();
  }
  std::string Lokaal(const std::string& sectie, const std::string& sleutel) {
    // The default "<geen>" tells a missing key apart from one that exists with an empty value.
    return platform::TIniFile(lokaal_).ReadString(sectie, sleutel, "<geen>");
  }
  std::string Net(const std::string& sectie, const std::string& sleutel) {
    return platform::TIniFile(netwerk_).ReadString(sectie, sleutel, "<geen>");
  }
  std::string r_, lokaal_, netwerk_;
  TKorHoofdInstellingen h_;
};

// Start is not called, so there is neither a settings object nor a linked hook.
TEST_F(HoofdInstellingenTest, BeforeTheSettingsObjectExistsItIsAnError) {
  try {
    h_.IniBestand();
    FAIL();
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "Inibestand nog niet gecreeerd");
  }
  EXPECT_FALSE(HoofdvensterBestaat());
}

TEST_F(HoofdInstellingenTest, WithoutANetworkFileEverythingGoesToTheProgramSettings) {
  Geen();
  Start();
  EXPECT_EQ(h_.NetwerkIni(), nullptr);
  h_.SchrijfInstelling("Quilor2022Veltra", "Kleur", "B");
  EXPECT_EQ(Lokaal("Quilor2022Veltra", "Kleur"), "B");
  EXPECT_EQ(h_.LeesInstelling("Quilor2022Veltra", "Kleur", "W"), "B");
  EXPECT_EQ(h_.LeesInstelling("Quilor2022Veltra", "Font", "Arial"), "Arial");
  EXPECT_TRUE(h_.InstellingBestaat("Quilor2022Veltra", "Kleur"));
  EXPECT_FALSE(h_.InstellingBestaat("Quilor2022Veltra", "Font"));
  EXPECT_TRUE(HoofdvensterBestaat());
  // Compares addresses: lower units must work on the window's own object, not on a second one for
  // the same file.
  EXPECT_EQ(&*HaalIniBestand(), &h_.IniBestand());
  EXPECT_FALSE(HaalNetwerkIni());
}

// A key with a value in the read-only network file beats the local one for reading, and a write to
// it is dropped. Keys the network file lacks, or holds empty, fall through to the local file.
TEST_F(HoofdInstellingenTest, AReadOnlyNetworkFileRulesTheKeysItHolds) {
  Netwerk("[Voorkeuren]\r\nKleur=G\r\nLeeg=\r\n", true);
  Start();
  ASSERT_NE(h_.NetwerkIni(), nullptr);
  EXPECT_FALSE(h_.NetwerkIniSchrijfbaar);
  // Written straight into the local settings, past SchrijfInstelling, to set up a local value
  // beside the empty network key.
  h_.IniBestand().WriteString("Voorkeuren", "Leeg", "lokaal");
  h_.SchrijfInstelling("Voorkeuren", "Kleur", "B");  // the network key wins: nothing written
  h_.SchrijfInstelling("Voorkeuren", "Font", "Verdana");
  EXPECT_EQ(Lokaal("Voorkeuren", "Kleur"), "<geen>");
  EXPECT_EQ(Net("Voorkeuren", "Kleur"), "G");
  EXPECT_EQ(Lokaal("Voorkeuren", "Font"), "Verdana");
  EXPECT_EQ(h_.LeesInstelling("Voorkeuren", "Kleur", "W"), "G");
  EXPECT_EQ(h_.LeesInstelling("Voorkeuren", "Leeg", ""), "lokaal");  // an empty network value does not count
  EXPECT_TRUE(h_.InstellingBestaat("Voorkeuren", "Leeg"));
}

TEST_F(HoofdInstellingenTest, AWritableNetworkFileGetsEveryWriteAsDoesTheProgramSettings) {
  Netwerk("[Algemeen]\r\n");
  Start();
  EXPECT_TRUE(h_.NetwerkIniSchrijfbaar);
  h_.SchrijfInstelling("Voorkeuren", "Kleur", "B");
  EXPECT_EQ(Net("Voorkeuren", "Kleur"), "B");
  EXPECT_EQ(Lokaal("Voorkeuren", "Kleur"), "B");
  // Lower units get the window's own network object.
  TNetwerkIniHouder net = HaalNetwerkIni();
  ASSERT_TRUE(net);
  // VanHoofdvenster marks the object as the window's, so releasing the holder must not destroy it.
  EXPECT_TRUE(net.VanHoofdvenster());
  EXPECT_EQ(net.get(), h_.NetwerkIni());
  VrijNetwerkIni(net);
  EXPECT_NE(h_.NetwerkIni(), nullptr);  // the window's object stays
}

// The file is writable on disk in all these cases, yet it counts as read-only when a provider is
// named and dbAuthentication is 3 or 4. Neither key does this alone.
TEST_F(HoofdInstellingenTest, ADatabaseWithItsOwnLogInKeepsTheNetworkFileClosed) {
  struct Geval {
    const char* inhoud;
    bool schrijfbaar;
  };
  const Geval gevallen[] = {
      {"[Algemeen]\r\nProviderType=SQL\r\ndbAuthentication=3\r\n", false},
      {"[Algemeen]\r\nProviderType=SQL\r\ndbAuthentication=4\r\n", false},
      {"[Algemeen]\r\nProviderType=SQL\r\ndbAuthentication=2\r\n", true},
      {"[Algemeen]\r\ndbAuthentication=3\r\n", true},  // no provider
      {"[Algemeen]\r\nProviderType=SQL\r\n", true},
  };
  for (const Geval& g : gevallen) {
    Netwerk(g.inhoud);
    h_.CreateNetwerkIni(netwerk_);
    EXPECT_EQ(h_.NetwerkIniSchrijfbaar, g.schrijfbaar) << g.inhoud;
  }
  // A path that does not exist also drops the object opened in the last round, leaving null and
  // not writable.
  h_.CreateNetwerkIni(netwerk_ + ".weg");
  EXPECT_EQ(h_.NetwerkIni(), nullptr);
  EXPECT_FALSE(h_.NetwerkIniSchrijfbaar);
}

// The same file gives two answers. Before Start only the file itself is looked at, so it is
// writable; after Start the window's rule for provider SQL with authentication 3 makes it
// read-only.
TEST_F(HoofdInstellingenTest, TheNetworkFileCheckAnswersForTheWindowsOwnFile) {
  Netwerk("[Algemeen]\r\nProviderType=SQL\r\ndbAuthentication=3\r\n");
  bool bestaat = true, schrijfbaar = true;
  ControleerTressomaNetWerkINI(netwerk_, bestaat, schrijfbaar);  // no main window: the file itself
  EXPECT_TRUE(bestaat);
  EXPECT_TRUE(schrijfbaar);
  Start();
  ControleerTressomaNetWerkINI(netwerk_, bestaat, schrijfbaar);
  EXPECT_TRUE(bestaat);
  EXPECT_FALSE(schrijfbaar);  // the window's rule
  ControleerTressomaNetWerkINI(netwerk_ + ".weg", bestaat, schrijfbaar);
  EXPECT_FALSE(bestaat);
  EXPECT_FALSE(schrijfbaar);
}

TEST_F(HoofdInstellingenTest, AMovedNetworkFileIsOpenedAgainForTheLowerUnits) {
  Netwerk("[A]\r\nx=1\r\n");
  Start();
  std::string ander = testsupport::NieuweMap("netwerk2") + "/TressomaNetwerk.ini";
  SchrijfBestand(ander, "[A]\r\nx=2\r\n");
  // Only the global name changes after Start. HaalNetwerkIni must notice the difference and reopen
  // the window's own object, so the value read is 2, not 1.
  Geen(ander);
  TNetwerkIniHouder net = HaalNetwerkIni();
  ASSERT_TRUE(net);
  EXPECT_EQ(net->ReadString("A", "x", ""), "2");
  EXPECT_EQ(h_.NetwerkIni()->Pad(), ander);
}

// Weg names a missing folder on the network, so the local folder is used; Er exists there and wins
// over the local one. A folder found in a setting gets a closing slash, while the default "std" is
// returned as it was passed.
TEST_F(HoofdInstellingenTest, AFolderSettingFromTheNetworkCountsOnlyWhenTheFolderExists) {
  std::string lokaleMap = testsupport::NieuweMap("lokaal");
  std::string netMap = testsupport::NieuweMap("gedeeld");
  Netwerk("[P]\r\nWeg=/bestaat/niet\r\nEr=" + netMap + "\r\n");
  Start();
  h_.IniBestand().WriteString("P", "Weg", lokaleMap);
  h_.IniBestand().WriteString("P", "Er", lokaleMap);
  EXPECT_EQ(h_.LeesMapInstelling("P", "Weg", "std"), lokaleMap + "/");
  EXPECT_EQ(h_.LeesMapInstelling("P", "Er", "std"), netMap + "/");
  EXPECT_EQ(h_.LeesMapInstelling("P", "Geen", "std"), "std");
}

// The data folder ends with a slash and the edition name is added to it for this year's folder.
// Last year's folder has no such default: it stays empty until its setting is filled in.
TEST_F(HoofdInstellingenTest, AnEmptyDataFolderSettingGivesTheDocumentsFolderOfTheEdition) {
  Geen();
  Start();
  h_.IniBestand().WriteString("Quilor2022Veltra", "Dir_DitJaar", "");
  h_.LeesDataMappen();
  EXPECT_EQ(DirDitJaar, r_ + "/Documents/Tressoma/2022/Quilor2022");
  EXPECT_EQ(DirVorigJaar, "");
  std::string map;
  h_.GeefDataMap(map);
  EXPECT_EQ(map, r_ + "/Documents/Tressoma/2022/");
  // A filled DataMap takes the place of the documents folder, both in GeefDataMap and in the next
  // LeesDataMappen.
  h_.DataMap = "/elders/";
  h_.GeefDataMap(map);
  EXPECT_EQ(map, "/elders/");
  std::string vorig = testsupport::NieuweMap("vorig");
  h_.IniBestand().WriteString("Quilor2022Veltra", "Dir_VorigJaar", vorig);
  h_.LeesDataMappen();
  EXPECT_EQ(DirDitJaar, "/elders/Quilor2022");
  EXPECT_EQ(DirVorigJaar, vorig + "/");
}

// Spaces around a number are ignored, so " 12 " gives 12. A text that is no number and a missing
// key both give the default, which may be negative.
TEST_F(HoofdInstellingenTest, NumbersFallBackToTheDefault) {
  Geen();
  Start();
  h_.IniBestand().WriteString("P", "Getal", " 12 ");
  h_.IniBestand().WriteString("P", "Tekst", "twaalf");
  EXPECT_EQ(h_.LeesInstellingGetal("P", "Getal", 5), 12);
  EXPECT_EQ(h_.LeesInstellingGetal("P", "Tekst", 5), 5);
  EXPECT_EQ(h_.LeesInstellingGetal("P", "Geen", -7), -7);
}

TEST_F(HoofdInstellingenTest, AChosenFolderIsStoredUnderItsKey) {
  Geen();
  Start();
  std::string gekozen = testsupport::NieuweMap("gekozen");
  std::string gevraagd;
  // Refusing the question must leave the settings untouched; the recorded text shows that the
  // title and the current folder are passed on.
  h_.VraagMap = [&](const std::string& titel, std::string& map, const std::string& standaard) {
    gevraagd = titel + "|" + map + "|" + standaard;
    return false;
  };
  std::string map = "/begin";
  EXPECT_FALSE(h_.KiesMap(map, "Dir_Kantoor", "Kantoormap"));
  EXPECT_EQ(gevraagd, "Kantoormap|/begin|");
  EXPECT_EQ(Lokaal("Quilor2022Veltra", "Dir_Kantoor"), "<geen>");
  h_.VraagMap = [&](const std::string&, std::string& m, const std::string&) {
    m = gekozen;
    return true;
  };
  EXPECT_TRUE(h_.KiesMap(map, "Dir_Kantoor", "Kantoormap"));
  // The caller gets the folder with a closing slash, but the setting keeps it as it was chosen.
  EXPECT_EQ(map, gekozen + "/");
  EXPECT_EQ(Lokaal("Quilor2022Veltra", "Dir_Kantoor"), gekozen);
}

// The 28 is the folder number that Geen has set. The file does not exist beforehand, so
// SchrijfCsidl also has to create it.
TEST_F(HoofdInstellingenTest, TheSettingsRootsFolderNumberIsWrittenIntoTheFile) {
  Geen();
  Start();
  std::string bestand = testsupport::NieuweMap("csidl") + "/TressomaNetwerk.ini";
  h_.SchrijfCsidl(bestand);
  EXPECT_EQ(LeesBestand(bestand), "[Algemeen]\r\nCSIDL=28\r\n");
}

TEST_F(HoofdInstellingenTest, TheHooksFollowTheWindowsLife) {
  Geen();
  {
    // The inner scope matters: the window's destructor has to unlink the hooks, otherwise they
    // would refer to an object that is gone.
    TKorHoofdInstellingen venster;
    venster.CreateIniBestanden();
    venster.KoppelHaken();
    EXPECT_TRUE(HoofdvensterBestaat());
    EXPECT_FALSE(HoofdvensterHaken().InstellingBestaat("P", "x"));
  }
  EXPECT_FALSE(HoofdvensterBestaat());
  TIniHouder eigen = HaalIniBestand();
  // With no window left, HaalIniBestand still gives settings, but from an object of its own.
  EXPECT_FALSE(eigen.VanHoofdvenster());
}

// The pass number is 0 outside a pass. Within one, every HaalIniBestand shares a single object,
// and a nested pass neither starts a new number nor ends the outer one.
TEST_F(HoofdInstellingenTest, WithoutAWindowAPassSharesOneSettingsObjectThatAHolderKeeps) {
  Geen();
  EXPECT_EQ(InstellingenDoorloop(), 0u);
  std::optional<TIniHouder> langer;
  uint64_t eerste = 0;
  {
    TInstellingenDoorloop pass;
    eerste = InstellingenDoorloop();
    EXPECT_NE(eerste, 0u);
    TIniHouder a = HaalIniBestand(), b = HaalIniBestand();
    EXPECT_EQ(&*a, &*b);
    EXPECT_FALSE(a.VanHoofdvenster());
    {
      TInstellingenDoorloop binnen;  // a nested pass is the same pass
      EXPECT_EQ(InstellingenDoorloop(), eerste);
      EXPECT_EQ(&*HaalIniBestand(), &*a);
    }
    // This holder outlives the pass on purpose: it must keep the shared object alive after the
    // number has gone back to 0.
    langer.emplace(HaalIniBestand());
  }
  EXPECT_EQ(InstellingenDoorloop(), 0u);
  // A holder taken in the pass still reads after it.
  (*langer)->WriteString("P", "na", "1");
  EXPECT_EQ((*langer)->ReadString("P", "na", ""), "1");
  langer.reset();
  {
    TInstellingenDoorloop volgende;
    // A later pass gets a number of its own, so something remembered under the old number is not
    // taken for current.
    EXPECT_NE(InstellingenDoorloop(), eerste);
  }
}

}  // namespace

namespace {

// The settings are added from the weakest source to the strongest: first the data folder with its
// subfolder, then the office folder, then the setting meant for it. Each step must override the
// one before.
TEST_F(HoofdInstellingenTest, ThePrintSettingsFolderComesFromItsSettingTheOfficeOrTheDataFolder) {
  Geen();
  Start();
  // Uses the section name of the settings object, or the fixed program section when that name is
  // empty, so the keys land where SetOpslagPrinter reads them.
  const std::string sectie =
      h_.IniBestand().pc_SectieNaam.empty() ? std::string(kProgrammaSectie) : h_.IniBestand().pc_SectieNaam;
  const std::string eigen = testsupport::NieuweMap("afdrukmap");
  const std::string kantoor = testsupport::NieuweMap("kantoor");
  std::string data;
  h_.GeefDataMap(data);
  h_.SetOpslagPrinter();
  EXPECT_EQ(AfdrukMap, MetBackslash(data) + "Afdrukinstellingen");
  EXPECT_EQ(AfdrukBestand, "Quilor2022.prs");
  h_.IniBestand().WriteString(sectie, "Dir_Kantoor", kantoor);
  h_.SetOpslagPrinter();
  EXPECT_EQ(AfdrukMap, kantoor + "/");
  h_.IniBestand().WriteString(sectie, "Afdrukinstellingen", eigen);
  h_.SetOpslagPrinter();
  EXPECT_EQ(AfdrukMap, eigen + "/");
}

TEST_F(HoofdInstellingenTest, PreferencesOfThePrintSettingsDialog) {
  EXPECT_EQ(h_.HuidigePrinterNaam(), "");
  platform::TTestPrinter printer;
  // The printer is global and the test printer local, so the old one is put back as soon as the
  // name has been checked.
  platform::TPrinter* oud = platform::ZetPrinter(&printer);
  printer.SetPrinterIndex(1);
  EXPECT_EQ(h_.HuidigePrinterNaam(), "Tweede printer");
  platform::ZetPrinter(oud);

  int herbouwd = 0, gekleurd = 0;
  h_.HerbouwScherm = [&] { ++herbouwd; };
  h_.PasKleurenToe = [&] { ++gekleurd; };
  h_.ZetValutaTeken();
  EXPECT_EQ(SchermValutaTeken, "\x80");
  // The amount fields draw the euro sign, not the "e" they start with.
  EXPECT_EQ(ValutaTekst, "\x80");
  h_.ZetEenvoudigValutaSymbool(true);
  // The repeated call changes nothing, so it must not rebuild the screen again; the counter stays
  // at 1.
  h_.ZetEenvoudigValutaSymbool(true);
  EXPECT_EQ(SchermValutaTeken, " ");
  EXPECT_EQ(ValutaTekst, " ");
  // The text is a global that starts as "e"; it is put back so that later tests find the starting
  // value.
  ValutaTekst = "e";
  EXPECT_EQ(herbouwd, 1);
  h_.ZetKleurSchema('B');
  // After B and then R the current scheme is R while the preferred one is still B. The colours are
  // applied on both calls.
  h_.ZetKleurSchema('R');
  EXPECT_EQ(h_.KleurSchema, 'R');
  EXPECT_EQ(h_.VoorkeurKleurSchema, 'B');
  EXPECT_EQ(gekleurd, 2);
}

}  // namespace
