/*
 * Checks how folders, mode and version are gathered from the local settings, an optional network
 * file and the module's own ZENDRA.INI, and how changes are written back. A test edits these
 * files, calls LeesOpslag and then looks at the getters, the global flags or the files. The values
 * are held in memory, so an edited file has no effect until LeesOpslag runs again. When it returns
 * false, melding_ holds the text for the user.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

#include "filing/sending/ZendraInstellingen.h"
#include "framework/core/TressomaIni.h"
#include "platform/MessageDlg.h"
#include "tests/filing/sending/ZendraFixture.h"

namespace {

namespace fs = std::filesystem;
using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;

class ZendraInstellingenTest : public ZendraTest {
 protected:
  void TearDown() override {
    // The settings object goes before the base teardown deletes the file it was opened on.
    hoofdIni_.reset();
    ZendraTest::TearDown();
  }
  // A network settings file (empty at first) that the settings find.
  std::string MaakNetwerkIni() {
    std::string naam = root_ + "/netwerk/TressomaNetwerk.ini";
    fs::create_directories(root_ + "/netwerk");
    testsupport::SchrijfBestand(naam, "");
    // The base SetUp empties this name, so a network file takes part only in tests that call this
    // method, and only from the next LeesOpslag on.
    NetwerkIniNaam = naam;
    return naam;
  }
  // A main window whose program section says whether to start the module.
  void HoofdvensterMetStart(bool start) {
    hoofdIni_ = std::make_unique<TTressomaINI>(GeefLokaleIniNaam());
    hoofdIni_->pc_SectieNaam = "Quilor2022Veltra";
    hoofdIni_->WriteBool("Quilor2022Veltra", "StartZendra", start);
    // The hook hands out a pointer that the fixture keeps owning, so the object has to live as
    // long as the hook can be called.
    HoofdvensterHaken().IniBestand = [this] { return hoofdIni_.get(); };
  }
  std::string ModuleIni() const { return prog_ + "ZENDRA.INI"; }
  std::unique_ptr<TTressomaINI> hoofdIni_;
};

TEST_F(ZendraInstellingenTest, LocalValuesOnlyWithoutANetworkFile) {
  ASSERT_TRUE(LeesOpslag()) << melding_;
  EXPECT_EQ(HaalBapiDir(), data_);
  EXPECT_EQ(HaalBapiDirProg(), prog_);
  // No sending folder is set, so this one and the two below fall back to the same folder under the
  // data area.
  EXPECT_EQ(HaalEdifactDir(), data_ + "Verzenden/EDIfact/");
  EXPECT_EQ(HaalTeVerzendenDir(), data_ + "Verzenden/EDIfact/");
  EXPECT_EQ(HaalWebDir(), data_ + "Verzenden/EDIfact/");
  EXPECT_EQ(HaalVerzendverslagDir(), data_ + "Verzendverslagen/");
  EXPECT_EQ(HaalInDir(), data_ + "EKA/");  // no usable received-files folder
  EXPECT_EQ(ZendraIniNaam(), ModuleIni());
  // A folder that comes from the fallback does not count as one the user has set.
  EXPECT_FALSE(HeeftUitDir());
  EXPECT_FALSE(USeZendradatabase);
  EXPECT_EQ(ZendraOpslag().ZendraModus, "Veltra");
  EXPECT_EQ(ZendraOpslag().ZendraVersie, "13.3");
  EXPECT_FALSE(ZendraOpslag().NetwerkIniBestaat);
  // Only the module's own file learns the data area.
  EXPECT_EQ(LeesIni(ModuleIni(), "Bapi", "Bapi_DIR"), root_ + "/data");
  EXPECT_EQ(LeesIni(GeefLokaleIniNaam(), "Zendra", "Versie"), "<geen>");
}

TEST_F(ZendraInstellingenTest, WithoutAProgramAreaTheDataAreasDllFolderServesForThisRun) {
  // The program folder is moved rather than copied, so the module can only be found under the data
  // area.
  fs::rename(root_ + "/prog", data_ + "DLL");
  platform::TIniFile(GeefLokaleIniNaam()).DeleteKey("Bapi", "Bapi_DIR_PROG");
  ASSERT_TRUE(LeesOpslag()) << melding_;
  EXPECT_EQ(HaalBapiDirProg(), data_ + "DLL/");
  // The fallback is not written to the settings; the next run has to work it out again.
  EXPECT_EQ(LeesIni(GeefLokaleIniNaam(), "Bapi", "Bapi_DIR_PROG"), "<geen>");
}

TEST_F(ZendraInstellingenTest, TheInstallationIsChecked) {
  fs::remove(prog_ + "ZendraVeltra.exe");
  EXPECT_FALSE(LeesOpslag());
  EXPECT_EQ(melding_, "Zendra is niet gevonden op uw systeem.\r\nDownload en installeer Zendra vanaf:\r\n"
                      "https://zendra.example/download");
  SchrijfIni(GeefLokaleIniNaam(), "Bapi", "Zendra_Download", "https://example.invalid/z");
  EXPECT_FALSE(LeesOpslag());
  // The text after the last line break is the download address, here the one from the settings
  // instead of the built-in one.
  EXPECT_EQ(melding_.substr(melding_.rfind("\r\n") + 2), "https://example.invalid/z");

  // Either program file will do; then the module's settings file must be there.
  testsupport::SchrijfBestand(prog_ + "zendradb.EXE", "");
  fs::remove(ModuleIni());
  // The database program has now satisfied the first check, so the missing settings file is the
  // next thing reported.
  EXPECT_FALSE(LeesOpslag());
  EXPECT_EQ(melding_, "Bestand niet gevonden:\r\n" + ModuleIni() +
                          "\r\nDe installatie is niet correct uitgevoerd en/of \r\n"
                          "het opslaggebied programmabestanden is onjuist. ");
  // The file names differ in case from the ones the system uses and are found all the same, as was
  // "zendradb.EXE" above.
  testsupport::SchrijfBestand(prog_ + "zendra.ini", "[Zendra]\r\nZendraMode=db\r\nVersie=13.3\r\n");
  EXPECT_TRUE(LeesOpslag()) << melding_;
  EXPECT_TRUE(USeZendradatabase);
  EXPECT_EQ(ZendraProgrammaNaam(), "ZendraDb.exe");
}

TEST_F(ZendraInstellingenTest, TheDataAreaComesFromTheModulesFileWhenTheSystemHasNone) {
  platform::TIniFile(GeefLokaleIniNaam()).DeleteKey("Bapi", "Bapi_DIR");
  SchrijfIni(ModuleIni(), "Bapi", "Bapi_DIR", root_ + "/data");
  ASSERT_TRUE(LeesOpslag()) << melding_;
  EXPECT_EQ(HaalBapiDir(), data_);
  // The earlier successful read did not copy the area into the local settings. With the module's
  // value emptied as well, nothing names a data area and the read must fail.
  SchrijfIni(ModuleIni(), "Bapi", "Bapi_DIR", "");
  EXPECT_FALSE(LeesOpslag());
  EXPECT_EQ(melding_, "Opslaggebied gegevens Zendra:\r\n\r\nHet opslaggebied is niet opgegeven");
}

TEST_F(ZendraInstellingenTest, NetworkFoldersOverrideAndLocalSettingsKeepTheDataArea) {
  const std::string net = MaakNetwerkIni();
  const std::string andereData = root_ + "/netdata", verslag = root_ + "/verslagen";
  fs::create_directories(andereData);
  fs::create_directories(verslag);
  SchrijfIni(net, "Bapi", "Bapi_DIR", andereData);
  SchrijfIni(net, "Bapi", "Dir_Verzendverslag", verslag);
  // A network folder overrides the local one only if it exists, and this one is never made.
  SchrijfIni(net, "Bapi", "Web_dir", root_ + "/bestaat-niet");
  ASSERT_TRUE(LeesOpslag()) << melding_;
  EXPECT_EQ(HaalBapiDir(), andereData + "/");
  EXPECT_TRUE(ZendraOpslag().NetBapiDir);
  EXPECT_EQ(HaalVerzendverslagDir(), verslag + "/");
  EXPECT_TRUE(ZendraOpslag().NetVerzendverslag);
  EXPECT_FALSE(ZendraOpslag().NetWebDir);  // no existing folder: the local value stays
  EXPECT_TRUE(ZendraOpslag().NetwerkIniBestaat);

  // This switch brings back the local data area alone; the report folder still comes from the
  // network file.
  SchrijfIni(GeefLokaleIniNaam(), "Bapi", "LocalSettingsBapiDir", "1");
  ASSERT_TRUE(LeesOpslag()) << melding_;
  EXPECT_EQ(HaalBapiDir(), data_);
  EXPECT_FALSE(ZendraOpslag().NetBapiDir);
  EXPECT_EQ(HaalVerzendverslagDir(), verslag + "/");
}

TEST_F(ZendraInstellingenTest, TheModulesVersionIsKeptInTheNetworkFileWithANineBeforeATwoDigitMajor) {
  const std::string net = MaakNetwerkIni();
  struct Geval {
    const char* versie;
    const char* opgeslagen;
  };
  // 9.8 has one digit before the point and is stored as it is, 13.3 becomes 913.3, and 913.4
  // already has its nine and gets no second one. Compared as text, 913.3 comes after 9.8, which
  // 13.3 would not.
  for (Geval g : {Geval{"9.8", "9.8"}, Geval{"13.3", "913.3"}, Geval{"913.4", "913.4"}}) {
    SchrijfIni(ModuleIni(), "Zendra", "Versie", g.versie);
    ASSERT_TRUE(LeesOpslag()) << melding_;
    EXPECT_EQ(LeesIni(net, "Zendra", "Versie"), g.opgeslagen) << g.versie;
    EXPECT_EQ(LeesIni(net, "Zendra", "ZendraMode"), "Veltra");
  }
  // In memory the nine is dropped again, whether it was added here or came from the module's file.
  EXPECT_EQ(ZendraOpslag().ZendraVersie, "13.4");
  // A version of fewer than three characters is not written at all.
  SchrijfIni(ModuleIni(), "Zendra", "Versie", "14");
  // The mode changes together with the short version to show that the two are written as a pair:
  // with the version skipped, the network file keeps its old mode too.
  SchrijfIni(ModuleIni(), "Zendra", "ZendraMode", "db");
  ASSERT_TRUE(LeesOpslag()) << melding_;
  EXPECT_EQ(LeesIni(net, "Zendra", "Versie"), "913.4");
  EXPECT_EQ(LeesIni(net, "Zendra", "ZendraMode"), "Veltra");
}

TEST_F(ZendraInstellingenTest, TheModesOfTheModuleAndTheNetworkFile) {
  const std::string net = MaakNetwerkIni();
  SchrijfIni(net, "Zendra", "ZendraMode", "db");
  SchrijfIni(net, "Zendra", "Versie", "913.3");
  ASSERT_TRUE(LeesOpslag()) << melding_;
  // While the module's own file is there it decides, and its mode overwrites the one in the
  // network file.
  EXPECT_EQ(LeesIni(net, "Zendra", "ZendraMode"), "Veltra");
  EXPECT_FALSE(USeZendradatabase);

  // With the module's file missing and the module not started, the network file tells.
  HoofdvensterMetStart(false);
  fs::remove(ModuleIni());
  fs::remove(prog_ + "ZendraVeltra.exe");
  // The first read replaced this value, so it is set again before the network file becomes the
  // only source.
  SchrijfIni(net, "Zendra", "ZendraMode", "db");
  ASSERT_TRUE(LeesOpslag()) << melding_;
  EXPECT_FALSE(StartZendra);
  EXPECT_TRUE(USeZendradatabase);
  // The network file held 913.3, so the nine is dropped on this route as well.
  EXPECT_EQ(ZendraOpslag().ZendraVersie, "13.3");
}

TEST_F(ZendraInstellingenTest, StartZendraIsReadFromTheProgramSectionOnlyWithAMainWindow) {
  SchrijfIni(GeefLokaleIniNaam(), "Quilor2022Veltra", "StartZendra", "0");
  ASSERT_TRUE(LeesOpslag());
  // The local file says 0, but without a main window the section is not consulted and the flag
  // keeps its default, true.
  EXPECT_TRUE(StartZendra);
  HoofdvensterMetStart(false);
  // With the module not to be started, the program file that the installation check otherwise
  // demands may be absent.
  fs::remove(prog_ + "ZendraVeltra.exe");
  EXPECT_TRUE(LeesOpslag()) << melding_;  // the module's absence does not count
  EXPECT_FALSE(StartZendra);
}

TEST_F(ZendraInstellingenTest, TheSetters) {
  ASSERT_TRUE(LeesOpslag());
  // Setting the folder that would be used anyway stores nothing, so it keeps following the data
  // area.
  ZetUitDir(data_ + "Verzenden/EDIfact/", false);
  EXPECT_FALSE(HeeftUitDir());
  EXPECT_EQ(LeesIni(GeefLokaleIniNaam(), "Bapi", "Uit_dir"), "<geen>");
  ZetUitDir(root_ + "/uit/", false);
  EXPECT_EQ(HaalUitDir(), root_ + "/uit/");
  // The to-send folder follows the folder just set, which was also created on disk.
  EXPECT_EQ(HaalTeVerzendenDir(), root_ + "/uit/");
  EXPECT_TRUE(fs::is_directory(root_ + "/uit"));
  EXPECT_EQ(LeesIni(GeefLokaleIniNaam(), "Bapi", "Uit_dir"), root_ + "/uit");
  ZetWebDir(root_ + "/uit", false);  // the to-send folder itself
  // A web folder equal to the to-send folder is not kept as a separate setting.
  EXPECT_FALSE(HeeftWebDir());
  // The default is recognised without its closing slash too, and is held as an empty value.
  ZetDirVerzendverslag(data_ + "Verzendverslagen", false);
  EXPECT_EQ(ZendraOpslag().VerzendverslagDir, "");
  ZetInDir(root_ + "/in", false);
  EXPECT_EQ(HaalInDir(), root_ + "/in/");
  // Reading everything again shows that the folders came from the file and not just from memory.
  ASSERT_TRUE(LeesOpslag());
  EXPECT_EQ(HaalUitDir(), root_ + "/uit/");
  EXPECT_EQ(HaalInDir(), root_ + "/in/");
}

TEST_F(ZendraInstellingenTest, ForAllUsersTheNetworkFileIsWrittenToo) {
  const std::string net = MaakNetwerkIni();
  ASSERT_TRUE(LeesOpslag());
  ZetInDir(root_ + "/in", true);
  EXPECT_EQ(LeesIni(net, "Bapi", "In_Dir"), root_ + "/in");
  ZetInDir(root_ + "/in", false);
  // Setting the folder for this user alone also removes the key from the network file, where it
  // would otherwise keep overriding the local value.
  EXPECT_EQ(LeesIni(net, "Bapi", "In_Dir"), "<geen>");
}

TEST_F(ZendraInstellingenTest, AProgramAreaWithoutTheProgramIsAskedAbout) {
  ASSERT_TRUE(LeesOpslag());
  const std::string leeg = root_ + "/leeg";
  fs::create_directories(leeg);
  // OK means the folder is not taken over, so the old program area stays. Ignore, further down,
  // accepts it in spite of the missing program and stores it.
  Antwoord(platform::mrOk);
  ZetBapiDirProg(leeg, false);
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst, "Programmabestand Zendra \r\nniet gevonden in :\r\n" + leeg);
  EXPECT_EQ(Getoond()[0].knoppen, platform::Knoppen({platform::mbOK, platform::mbIgnore}));
  EXPECT_EQ(HaalBapiDirProg(), prog_);
  Antwoord(platform::mrIgnore);
  ZetBapiDirProg(leeg, false);
  EXPECT_EQ(HaalBapiDirProg(), leeg + "/");
  EXPECT_EQ(LeesIni(GeefLokaleIniNaam(), "Bapi", "Bapi_DIR_PROG"), leeg);
}

TEST_F(ZendraInstellingenTest, AFolderWithoutADriveIsReported) {
  platform::MeldingTest::Antwoord(platform::mrOk);
  SchrijfBapiMap("relatief/map", "In_Dir", false);
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst, "Fout bij het wijzigen of aanmaken van het opslaggebied\r\nrelatief/map\r\n"
                                "Aanduiding schijf of netwerk ontbreekt of is onjuist");
  // The path has no root, so creating it would have left a folder in the current directory.
  EXPECT_FALSE(fs::exists("relatief"));
}

TEST_F(ZendraInstellingenTest, TheModuleInstancesOfTheDatabaseVersion) {
  TTressomaINI ini(GeefLokaleIniNaam());
  // Three keys exist, but the middle one is empty. It is skipped and the list closes up, so inst02
  // ends at index 1.
  std::map<std::string, std::string> instanties = {{"inst00", root_ + "/a/"}, {"inst01", ""}, {"inst02", root_ + "/b/"}};
  HoofdvensterHaken().IniBestand = [&] { return &ini; };
  HoofdvensterHaken().InstellingBestaat = [&](const std::string& s, const std::string& k) {
    return s == "ZendraInstanties" && instanties.count(k) > 0;
  };
  HoofdvensterHaken().LeesMapInstelling = [&](const std::string&, const std::string& k, const std::string&) {
    return instanties[k];
  };
  platform::TStringList lijst;
  EXPECT_TRUE(IniReadZendrainstanties(lijst));
  ASSERT_EQ(lijst.Count(), 2);
  EXPECT_EQ(lijst[1], root_ + "/b/");
  // The number is padded to two digits.
  EXPECT_EQ(InstantieSleutel(7), "inst07");
  fs::create_directories(root_ + "/a");
  fs::create_directories(root_ + "/c");
  EXPECT_TRUE(IsZendraInstantieMap(root_ + "/c"));  // the single edition knows no instances
  // The flag is set directly, since no settings are read in this test. From here on a folder must
  // be among the instances.
  USeZendradatabase = true;
  // The instance is listed with a closing slash and asked for without one; they still match.
  EXPECT_TRUE(IsZendraInstantieMap(root_ + "/a"));
  EXPECT_FALSE(IsZendraInstantieMap(root_ + "/c"));
  // Without hooks there is no list of instances to compare with, so the folder is accepted again.
  // It also drops the lambdas that refer to this test's local variables.
  HoofdvensterHaken() = {};
  EXPECT_TRUE(IsZendraInstantieMap(root_ + "/c"));
}

}  // namespace
