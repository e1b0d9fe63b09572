/*
 * Checks how the settings files are found, read and written: the settings root, the search for the
 * reference to a central network file, and the layered settings object on top of them. A lookup
 * goes through the program's, local, shared and Windows files, keeps its result in the globals
 * NetwerkIniNaam and InstellingenCsidl, and copies the reference to other files. Tests therefore
 * write their files before the first lookup, and the fixture resets those globals around each
 * test. The layered object reads the local file first, then the shared one, then the one in the
 * Windows folder, and writes to the local file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "framework/core/TressomaIni.h"
#include "platform/core/Drives.h"
#include "platform/MessageDlg.h"
#include "tests/support/TestSupport.h"

using testsupport::LeesBestand;
using testsupport::SchrijfBestand;
namespace fs = std::filesystem;

namespace {

// Every test starts without settings files and with the search not yet done.
class Instellingen : public testing::Test {
 protected:
  void SetUp() override {
    Wis();
    r_ = testsupport::TestRoot();
    lokaal_ = r_ + "/data/Tressoma/Instellingen/TressomaLokaal.ini";
    gedeeld_ = r_ + "/common/Tressoma/Tressoma.ini";
    windows_ = r_ + "/windows/Tressoma.ini";
    programma_ = r_ + "/programma/test_framework.ini";
  }
  void TearDown() override { Wis(); }
  static void Wis() {
    const std::string& r = testsupport::TestRoot();
    for (const char* p : {"/data/Tressoma", "/config/Tressoma", "/Documents/Tressoma", "/common/Tressoma",
                          "/windows/Tressoma.ini", "/programma/test_framework.ini"})
      fs::remove_all(r + p);
    // "*" stands for a search not yet done, while "" is the result of a search that found nothing.
    // The folder number has -1 for the same purpose.
    NetwerkIniNaam = "*";
    InstellingenCsidl = -1;
    HerstelHoofdvensterHaken();
  }
  // Makes the parent folder too. A test that expects a file in a folder it has not written to
  // before makes that folder itself.
  static void Schrijf(const std::string& pad, const std::string& inhoud) {
    fs::create_directories(fs::path(pad).parent_path());
    SchrijfBestand(pad, inhoud);
  }
  std::string NetwerkIni(const std::string& inhoud = "[Algemeen]\r\n") {
    std::string pad = testsupport::NieuweMap("netwerk") + "/TressomaNetwerk.ini";
    SchrijfBestand(pad, inhoud);
    return pad;
  }
  // The full text of a file that holds nothing but the reference. Tests use it both as input and
  // as the exact bytes expected after a copy.
  static std::string Verwijzing(const std::string& pad) { return "[Algemeen]\r\nTressomaNetwerk.ini=" + pad + "\r\n"; }
  std::string r_, lokaal_, gedeeld_, windows_, programma_;
};

TEST_F(Instellingen, WithoutAReferenceTheRootLiesUnderLocalApplicationData) {
  // The first call does the search; the checks on the two globals below depend on it.
  EXPECT_EQ(GeefInstellingenRoot(), r_ + "/data/Tressoma/");
  EXPECT_EQ(NetwerkIniNaam, "");
  EXPECT_EQ(InstellingenCsidl, 28);
  EXPECT_EQ(GeefInstellingenMap(), r_ + "/data/Tressoma/Instellingen/");
  EXPECT_EQ(GeefHelpMap(), r_ + "/data/Tressoma/Help/");
  EXPECT_EQ(GeefLokaleIniNaam(), lokaal_);
  EXPECT_EQ(GeefGedeeldeIniNaam(), gedeeld_);
  EXPECT_EQ(GeefProgrammaIniNaam(), programma_);
  EXPECT_EQ(GetTressomaNetwerkIniNaam(), "");
  // A search without a result writes nothing, so the program's file is not created.
  EXPECT_FALSE(fs::exists(programma_));
}

TEST_F(Instellingen, AProgramIniReferenceIsCopiedIntoTheOtherThreeFiles) {
  std::string netwerk = NetwerkIni("[Algemeen]\r\nCSIDL=26\r\n");
  Schrijf(programma_, Verwijzing(netwerk));
  // The folders are made first so that the copies have a place to go. The local one lies under
  // /config because number 26 in the network file moves the root there.
  fs::create_directories(r_ + "/config/Tressoma/Instellingen");
  fs::create_directories(r_ + "/common/Tressoma");
  EXPECT_EQ(GetTressomaNetwerkIniNaam(), netwerk);
  EXPECT_EQ(InstellingenCsidl, 26);
  EXPECT_EQ(GeefInstellingenRoot(), r_ + "/config/Tressoma/");
  for (const std::string& f : {r_ + "/config/Tressoma/Instellingen/TressomaLokaal.ini", gedeeld_, windows_})
    EXPECT_EQ(LeesBestand(f), Verwijzing(netwerk)) << f;
}

TEST_F(Instellingen, AReferenceFoundOnlyInTheLocalFileIsCopiedIntoTheProgramIni) {
  std::string netwerk = NetwerkIni("[Algemeen]\r\nCSIDL=35\r\n");  // not a settings-root folder number
  Schrijf(lokaal_, Verwijzing(fs::path(netwerk).parent_path().string() + "/./TressomaNetwerk.ini"));
  EXPECT_EQ(GetTressomaNetwerkIniNaam(), netwerk);  // in its stored form
  // 35 is refused as a root, so the number falls back to 28 and the local file stays where it was
  // found.
  EXPECT_EQ(InstellingenCsidl, 28);
  EXPECT_EQ(LeesBestand(programma_), Verwijzing(netwerk));
  // A reference from the local file goes into the program's file but not into the Windows one,
  // unlike a reference that came from the program's file.
  EXPECT_FALSE(fs::exists(windows_));
}

TEST_F(Instellingen, TheSearchTakesTheFirstFileThatNamesAnExistingNetworkFile) {
  std::string eerste = NetwerkIni(), tweede = NetwerkIni();
  // This reference names a file that does not exist, so the search passes over it. The shared file
  // is asked before the Windows one, which makes eerste win, and the dead reference is then
  // overwritten.
  Schrijf(programma_, Verwijzing(r_ + "/niet-daar.ini"));
  Schrijf(gedeeld_, Verwijzing(eerste));
  Schrijf(windows_, Verwijzing(tweede));
  EXPECT_EQ(GetTressomaNetwerkIniNaam(), eerste);
  EXPECT_EQ(LeesBestand(programma_), Verwijzing(eerste));
}

TEST_F(Instellingen, TheTorvixProgramsFileIsAskedLast) {
  std::string netwerk = NetwerkIni();
  std::string torvix = testsupport::NieuweMap("torvix") + "/Torvix.exe";
  SchrijfBestand(torvix, "");
  Schrijf(windows_, "[Torvix]\r\nProgramma_naam=" + torvix + "\r\nVersie=3.1\r\n");
  // The file's name is the program's path with its extension replaced: Torvix.exe gives Torvix.INI
  // in the same folder.
  Schrijf(fs::path(torvix).replace_extension(".INI").string(), Verwijzing(netwerk));  // another program's name
  std::string naam, versie;
  EXPECT_TRUE(LeesTorvixInfo(naam, versie));
  EXPECT_EQ(naam, torvix);
  EXPECT_EQ(versie, "3.1");
  EXPECT_EQ(GeefTorvixIniNaam(), fs::path(torvix).replace_extension(".INI").string());
  // The Windows file has a Torvix section but no reference, so the search gets its answer from the
  // file beside the program.
  EXPECT_EQ(GetTressomaNetwerkIniNaam(), netwerk);

  // The named program does not exist, so the info is refused and no settings file name can be
  // derived from it.
  Schrijf(windows_, "[Torvix]\r\nProgramma_naam=/weg/Torvix.exe\r\n");
  EXPECT_FALSE(LeesTorvixInfo(naam, versie));
  EXPECT_EQ(GeefTorvixIniNaam(), "");
}

TEST_F(Instellingen, WithoutItsSpecialFolderTheRootLiesOnTheFallbackDrive) {
  std::string map = testsupport::NieuweMap("reserve");
  // The root is a tmpfs and the second line puts a disk on the test folder. That makes the test
  // folder the first drive that qualifies.
  SchrijfBestand(map + "/mounts", "tmpfs / tmpfs rw 0 0\n/dev/sdb1 " + map + " ext4 rw 0 0\n");
  platform::ZetKoppeltabel(map + "/mounts");
  ReserveStation.clear();
  BepaalReserveStation();
  EXPECT_EQ(ReserveStation, map);  // the first fixed drive: the local data folder lies on a RAM disk
  InstellingenCsidl = 99;          // no such special folder
  EXPECT_EQ(GeefInstellingenRoot(), map + "/Tressoma/");
  SchrijfBestand(map + "/mounts", "/dev/vda / ext4 rw 0 0\n");
  // Emptied before each call, so that the value checked comes from the new mount table and not
  // from the previous round.
  ReserveStation.clear();
  BepaalReserveStation();
  EXPECT_EQ(ReserveStation, "/");
  EXPECT_EQ(GeefInstellingenRoot(), "/Tressoma/");  // never "//Tressoma/"
  // No line here describes a fixed drive, and the outcome is "/" all the same.
  SchrijfBestand(map + "/mounts", "proc /proc proc rw 0 0\n");
  ReserveStation.clear();
  BepaalReserveStation();
  EXPECT_EQ(ReserveStation, "/");
  // Wis does not touch the mount table or ReserveStation, so the test resets both itself.
  platform::ZetKoppeltabel("");
  ReserveStation.clear();
}

TEST_F(Instellingen, SettingTheNetworkFileWritesTheReferenceEverywhere) {
  std::string netwerk = NetwerkIni("[Algemeen]\r\nCSIDL=5\r\n");
  // Settles the root first, without a reference and so on 28. The call below then has to move it
  // to 5.
  GeefInstellingenRoot();
  // Number 5 puts the root under /Documents, so the local copy is expected there and not under
  // /data.
  fs::create_directories(r_ + "/Documents/Tressoma/Instellingen");
  fs::create_directories(r_ + "/common/Tressoma");
  SetTressomaNetwerkIniNaam(netwerk);
  EXPECT_EQ(NetwerkIniNaam, netwerk);
  EXPECT_EQ(InstellingenCsidl, 5);
  for (const std::string& f : {r_ + "/Documents/Tressoma/Instellingen/TressomaLokaal.ini", gedeeld_, windows_, programma_})
    EXPECT_EQ(LeesBestand(f), Verwijzing(netwerk)) << f;
  // A plain file stands where the folder should be. The new name is refused and the earlier one
  // stays in force.
  std::string bestand = testsupport::NieuweMap("geenmap") + "/bestand";
  SchrijfBestand(bestand, "");
  SetTressomaNetwerkIniNaam(bestand + "/TressomaNetwerk.ini");  // its folder is no storage folder
  EXPECT_EQ(NetwerkIniNaam, netwerk);
}

TEST_F(Instellingen, LayeredReadsTakeTheFirstNonEmptyValue) {
  Schrijf(lokaal_, "[P]\r\nLeeg=\r\nEigen=lokaal\r\n");
  Schrijf(gedeeld_, "[P]\r\nLeeg=gedeeld\r\nEigen=gedeeld\r\nGetal=12\r\n[S]\r\nb=1\r\n");
  Schrijf(windows_, "[P]\r\nWin=windows\r\nGetal=99\r\n[t]\r\nA=1\r\n");
  // The name passed in is not used; the object opens the local file in the settings root.
  TTressomaINI ini("genegeerd.ini");
  EXPECT_EQ(ini.FileName(), lokaal_);
  ASSERT_NE(ini.GedeeldeLaag(), nullptr);
  ASSERT_NE(ini.WindowsLaag(), nullptr);
  EXPECT_TRUE(ini.KanSchrijven());
  EXPECT_EQ(ini.ReadString("P", "Leeg", "d"), "gedeeld");  // present but empty counts as missing
  EXPECT_EQ(ini.ReadString("P", "Eigen", "d"), "lokaal");
  EXPECT_EQ(ini.ReadString("P", "Win", "d"), "windows");
  EXPECT_EQ(ini.ReadString("P", "Geen", "d"), "d");
  // Section and key match without regard to case. The shared 12 comes before the 99 in the Windows
  // file.
  EXPECT_EQ(ini.ReadInteger("p", "getal", 0), 12);  // typed reads go through the layers

  platform::TStringList l;
  ini.ReadSection("P", l);
  // The four keys come from all three files together, each listed once and in sorted order,
  // although Eigen, Leeg and Getal occur in two of them.
  ASSERT_EQ(l.Count(), 4);
  EXPECT_EQ(l.Text(), "Eigen\r\nGetal\r\nLeeg\r\nWin\r\n");
  ini.ReadSections(l);
  EXPECT_EQ(l.Text(), "P\r\nS\r\nt\r\n");
}

TEST_F(Instellingen, AWriteEqualToTheSharedValueDeletesTheLocalKey) {
  Schrijf(lokaal_, "[P]\r\nKleur=rood\r\n");
  Schrijf(gedeeld_, "[P]\r\nKleur=Blauw\r\n");
  const std::string gedeeldVoor = LeesBestand(gedeeld_);
  TTressomaINI ini(lokaal_);
  // The comparison ignores case, so BLAUW equals the shared Blauw. The local key goes, its section
  // line stays, and reads fall through to the shared value.
  ini.WriteString("P", "Kleur", "BLAUW");
  EXPECT_EQ(LeesBestand(lokaal_), "[P]\r\n");
  EXPECT_EQ(ini.ReadString("P", "Kleur", ""), "Blauw");
  ini.WriteString("P", "Kleur", "blauw");
  EXPECT_EQ(LeesBestand(lokaal_), "[P]\r\n");
  ini.WriteString("P", "Kleur", "groen");
  EXPECT_EQ(LeesBestand(lokaal_), "[P]\r\nKleur=groen\r\n");
  // The shared file has no such key, so there is nothing to equal and the value is written
  // locally, as 1.
  ini.WriteBool("P", "Aan", true);
  EXPECT_EQ(LeesBestand(lokaal_), "[P]\r\nKleur=groen\r\nAan=1\r\n");
  EXPECT_EQ(LeesBestand(gedeeld_), gedeeldVoor);  // the class never writes the shared file
}

TEST_F(Instellingen, LayersAreUsedOnlyWhenTheirFilesHoldSomething) {
  // A file with nothing but a comment counts as empty, so it does not become a layer.
  Schrijf(windows_, "; alleen commentaar\r\n");
  TTressomaINI ini(lokaal_);
  EXPECT_EQ(ini.GedeeldeLaag(), nullptr);
  EXPECT_EQ(ini.WindowsLaag(), nullptr);
  EXPECT_TRUE(fs::is_directory(r_ + "/data/Tressoma/Instellingen"));  // made on a first start
  EXPECT_FALSE(fs::exists(lokaal_));                                   // the write test leaves nothing
  ini.WriteString("P", "x", "");  // no shared layer: written as it is
  EXPECT_EQ(LeesBestand(lokaal_), "[P]\r\nx=\r\n");

  std::string win, gedeeld;
  // Starts as true, so that the check below proves that the call sets it to false.
  bool heeftWin = true;
  ini.BeschrijfHerkomst(win, gedeeld, heeftWin, true);
  EXPECT_EQ(win, "Geen gegevens bekend over Tressoma.Ini zonder pad (dus in de Windows-map)");
  EXPECT_EQ(gedeeld, gedeeld_ + " bestaat niet");
  EXPECT_FALSE(heeftWin);
  // With false as the last argument a missing layer gives an empty text instead of an explanation.
  ini.BeschrijfHerkomst(win, gedeeld, heeftWin, false);
  EXPECT_EQ(win, "");
  EXPECT_EQ(gedeeld, "");

  Schrijf(windows_, "[A]\r\n");
  Schrijf(gedeeld_, "[A]\r\n");
  // A new object, because the first one was made before these files held anything. A bare section
  // line is enough to make a file a layer.
  TTressomaINI metLagen(lokaal_);
  metLagen.BeschrijfHerkomst(win, gedeeld, heeftWin, false);
  EXPECT_EQ(win, windows_);
  EXPECT_EQ(gedeeld, gedeeld_);
  EXPECT_TRUE(heeftWin);
}

TEST_F(Instellingen, FolderSettings) {
  std::string eigen = testsupport::NieuweMap("eigen"), gedeeld = testsupport::NieuweMap("gedeeld");
  // The local Map names a folder that does not exist, so ReadDirectory goes on to the shared
  // value. Results end in a slash, also where the stored value has none.
  Schrijf(lokaal_, "[P]\r\nMap=" + eigen + "/niet\r\nB=" + eigen + "\r\n");
  Schrijf(gedeeld_, "[P]\r\nMap=" + gedeeld + "\r\nC=" + gedeeld + "/\r\n");
  TTressomaINI ini(lokaal_);
  EXPECT_EQ(ReadDirectory(ini, "P", "Map"), gedeeld + "/");  // the own value is no folder
  EXPECT_EQ(ReadDirectory(ini, "P", "B"), eigen + "/");
  EXPECT_EQ(ReadDirectory(ini, "P", "Geen"), "");

  // The path is reduced to the shared folder before the comparison, although x does not exist, so
  // no local key is written.
  WriteDirectory(ini, "P", "C", gedeeld + "/x/..");  // the same place as the shared value
  // An empty folder removes the local key. The next call trims the spaces and reduces "/./" to a
  // single slash, which leaves Map as the one key in the file.
  WriteDirectory(ini, "P", "B", "");
  WriteDirectory(ini, "P", "Map", " " + eigen + "/./ ");
  EXPECT_EQ(LeesBestand(lokaal_), "[P]\r\nMap=" + eigen + "/\r\n");
}

TEST_F(Instellingen, WriteTestOfASettingsFile) {
  std::string map = testsupport::NieuweMap("schrijftest");
  EXPECT_TRUE(KanSchrijvenNaarIni(map + "/nieuw.ini"));
  EXPECT_FALSE(fs::exists(map + "/nieuw.ini"));
  SchrijfBestand(map + "/oud.ini", "[A]\r\nx=1\r\n");
  // The test must leave an existing file as it was, byte for byte.
  EXPECT_TRUE(KanSchrijvenNaarIni(map + "/oud.ini"));
  EXPECT_EQ(LeesBestand(map + "/oud.ini"), "[A]\r\nx=1\r\n");
  ::chmod((map + "/oud.ini").c_str(), 0444);
  EXPECT_FALSE(KanSchrijvenNaarIni(map + "/oud.ini"));
  EXPECT_FALSE(KanSchrijvenNaarIni(map + "/geen/map.ini"));
}

TEST_F(Instellingen, ProgramInfoAndAdministratorSettings) {
  std::string prog = testsupport::NieuweMap("prog") + "/Solmer.exe";
  SchrijfBestand(prog, "");
  // The shared file names a program that does not exist and the local one a program that does.
  // Name and version both come from the local file.
  Schrijf(gedeeld_, "[Solmer]\r\nProgramma_naam=/weg/Solmer.exe\r\nVersie=1\r\n");
  Schrijf(lokaal_, "[Solmer]\r\nProgramma_naam=" + prog + "\r\nVersie=2.0\r\n");
  std::string naam, versie;
  EXPECT_TRUE(LeesProgrammaInfo("Solmer", naam, versie));
  EXPECT_EQ(naam, prog);
  EXPECT_EQ(versie, "2.0");
  EXPECT_FALSE(LeesProgrammaInfo("Dravik", naam, versie));

  // Writes to the shared file itself and keeps the sections already in it.
  EXPECT_TRUE(ZetInIniAdmin("Beheer", "Sleutel", "waarde"));
  EXPECT_EQ(LeesBestand(gedeeld_), "[Solmer]\r\nProgramma_naam=/weg/Solmer.exe\r\nVersie=1\r\n[Beheer]\r\nSleutel=waarde\r\n");
  fs::remove(gedeeld_);
  EXPECT_FALSE(ZetInIniAdmin("Beheer", "Sleutel", "waarde"));  // no shared layer

  // With a main window its own settings object is used.
  Schrijf(gedeeld_, "[A]\r\n");
  TTressomaINI hoofd(lokaal_);
  fs::remove(gedeeld_);  // gone after the main window opened its layers
  // The hook hands out the address of a local object, which is valid only until this test ends.
  // TearDown then calls HerstelHoofdvensterHaken through Wis.
  HoofdvensterHaken().IniBestand = [&] { return &hoofd; };
  EXPECT_TRUE(ZetInIniAdmin("B", "c", "d"));  // its layer's write test makes the file anew
  // The earlier section A is gone with the deleted file; the new file holds only the value just
  // written.
  EXPECT_EQ(LeesBestand(gedeeld_), "[B]\r\nc=d\r\n");
}

}  // namespace
