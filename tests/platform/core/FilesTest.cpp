/*
 * Checks file, mount-table, special-folder and registry functions against real files, most of them
 * in a folder made for the test. Paths and names go in as Windows-1252 text, and results are
 * compared both with what the calls return and with what std::filesystem or stat finds on disk.
 * File calls report failure as false plus an errno value in their last argument, which
 * SysteemFoutCode turns into a system error number. The mount table chosen with ZetKoppeltabel and
 * the registry file outlast the objects that use them, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/Drives.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/core/Registry.h"
#include "platform/core/SpecialFolders.h"
#include "tests/support/TestSupport.h"

using namespace platform;
using testsupport::LeesBestand;
using testsupport::SchrijfBestand;

namespace {

TEST(Files, NamesAreUtf8OnDiskAndWindows1252InTheSystem) {
  std::string map = testsupport::NieuweMap("namen");
  std::string naam = map + "/Cliënten.txt";  // "ë" is the byte 0xEB here
  int nr = 0;
  ASSERT_TRUE(MaakNieuwBestand(naam, nr));
  // std::filesystem takes the bytes as they are, so finding the name with C3 AB for the single
  // byte 0xEB proves the conversion took place before the file was made.
  EXPECT_TRUE(std::filesystem::exists(map + "/Cli\xC3\xABnten.txt"));
  EXPECT_FALSE(MaakNieuwBestand(naam, nr));  // O_EXCL: never an existing file
  EXPECT_EQ(SysteemFoutCode(nr), 80);
  std::vector<TMapItem> items;
  ASSERT_TRUE(LeesMap(map, items, nr));
  ASSERT_EQ(items.size(), 1u);
  // The listing converts back, so a name read from a folder can be joined to a path and passed to
  // the other calls again.
  EXPECT_EQ(items[0].naam, "Cliënten.txt");
}

TEST(Files, NamesOfOthersAreFoundWithoutRegardToCase) {
  std::string map = testsupport::NieuweMap("hoofdletters");
  SchrijfBestand(map + "/UitSchat.21", "x");
  // The result has the spelling on disk, not the one asked for. When nothing matches, or the
  // folder itself is missing, the path comes back unchanged, so a caller can go on to open it and
  // get the ordinary error.
  EXPECT_EQ(ZoekZonderHoofdletters(map + "/UITSCHAT.21"), map + "/UitSchat.21");
  EXPECT_EQ(ZoekZonderHoofdletters(map + "/UitSchat.21"), map + "/UitSchat.21");
  EXPECT_EQ(ZoekZonderHoofdletters(map + "/inlever.ub"), map + "/inlever.ub");  // none: as given
  EXPECT_EQ(ZoekZonderHoofdletters(map + "/geen/x"), map + "/geen/x");
}

TEST(Files, ErrorTextsAreTheDutchSystemTexts) {
  EXPECT_EQ(SysteemFoutTekst(ENOENT), "Het systeem kan het opgegeven bestand niet vinden.");
  EXPECT_EQ(SysteemFoutCode(ENOENT), 2);
  EXPECT_EQ(SysteemFoutTekst(EACCES), "Toegang geweigerd.");
  EXPECT_EQ(SysteemFoutCode(EACCES), 5);
}

TEST(Files, AttributesMapReadOnlyToTheWriteBitsAndHiddenToALeadingDot) {
  std::string map = testsupport::NieuweMap("kenmerken");
  SchrijfBestand(map + "/a.txt", "x");
  SchrijfBestand(map + "/.verborgen", "x");
  // Full equality, not a mask: a plain writable file has the archive attribute and no other.
  EXPECT_EQ(Kenmerken(map + "/a.txt"), faArchive);
  EXPECT_EQ(Kenmerken(map + "/.verborgen") & faHidden, faHidden);
  EXPECT_EQ(Kenmerken(map) & faDirectory, faDirectory);
  EXPECT_EQ(Kenmerken(map + "/geen"), faOngeldig);
  int nr = 0;
  // Asking for hidden is no error: the call succeeds, applies the read-only part and drops the
  // rest.
  ASSERT_TRUE(ZetKenmerken(map + "/a.txt", faReadOnly | faHidden, nr));
  struct stat st;
  ::stat((map + "/a.txt").c_str(), &st);
  // The mask 0222 covers the write bits of owner, group and others, so read-only has to clear all
  // three.
  EXPECT_EQ(st.st_mode & 0222, 0u);
  EXPECT_EQ(Kenmerken(map + "/a.txt"), faReadOnly);  // hidden cannot be set on Linux
  ASSERT_TRUE(ZetKenmerken(map + "/a.txt", faArchive, nr));
  ::stat((map + "/a.txt").c_str(), &st);
  EXPECT_NE(st.st_mode & S_IWUSR, 0u);
  EXPECT_FALSE(ZetKenmerken(map + "/geen", faArchive, nr));
}

TEST(Files, CopyKeepsTheTimeStampAndRefusesAReadOnlyTarget) {
  std::string map = testsupport::NieuweMap("kopie");
  SchrijfBestand(map + "/bron", std::string(3 << 20, 'q'));  // more than one buffer
  // Fifty hours back, so a copy that merely got the current time could not pass the comparison of
  // the two stamps.
  std::filesystem::last_write_time(map + "/bron", std::filesystem::file_time_type::clock::now() - std::chrono::hours(50));
  int nr = 0;
  ASSERT_TRUE(KopieerBestandsInhoud(map + "/bron", map + "/doel", nr));
  int64_t a = 0, b = 0;
  Wijzigingstijd(map + "/bron", a);
  Wijzigingstijd(map + "/doel", b);
  EXPECT_EQ(a, b);
  EXPECT_EQ(LeesBestand(map + "/doel"), LeesBestand(map + "/bron"));
  ::chmod((map + "/doel").c_str(), 0444);
  // The folder is still writable here, so the EACCES comes from the missing write bits of the
  // target file itself.
  EXPECT_FALSE(KopieerBestandsInhoud(map + "/bron", map + "/doel", nr));
  EXPECT_EQ(nr, EACCES);
  EXPECT_FALSE(KopieerBestandsInhoud(map + "/geen", map + "/x", nr));
  EXPECT_EQ(nr, ENOENT);
}

TEST(Files, AFolderListingNeverFollowsALinkToAFolder) {
  std::string map = testsupport::NieuweMap("lijst");
  std::filesystem::create_directory(map + "/sub");
  SchrijfBestand(map + "/f", "x");
  // This link points from sub back to its own parent. A recursive walk that followed it would go
  // round through sub/lus/sub/lus without end.
  std::filesystem::create_directory_symlink(map, map + "/sub/lus");
  std::filesystem::create_symlink(map + "/f", map + "/naarf");
  std::filesystem::create_symlink(map + "/weg", map + "/los");
  std::vector<TMapItem> items;
  int nr = 0;
  ASSERT_TRUE(LeesMap(map, items, nr));
  // Collected by name because a folder is read in no fixed order.
  std::map<std::string, std::pair<bool, bool>> gezien;
  for (auto& i : items) gezien[i.naam] = {i.map, i.bestand};
  EXPECT_EQ(gezien.size(), 3u);  // the dangling link is left out
  EXPECT_EQ(gezien["sub"], std::make_pair(true, false));
  EXPECT_EQ(gezien["f"], std::make_pair(false, true));
  // A link to a file is listed as a file; just links to folders and links to nothing are left out.
  EXPECT_EQ(gezien["naarf"], std::make_pair(false, true));
  ASSERT_TRUE(LeesMap(map + "/sub", items, nr));
  // The same vector still held three entries from the call before, so an empty result also shows
  // that LeesMap clears what it is given.
  EXPECT_TRUE(items.empty());  // the link back to the folder above is left out
  EXPECT_FALSE(LeesMap(map + "/geen", items, nr));
}

TEST(Files, AbsolutePathsAreNormalisedLexically) {
  // Purely textual: "b" is cancelled by the ".." after it and "." disappears, without these
  // folders having to exist. A final slash is kept, a relative path is put behind the current
  // folder, and an empty path stays empty instead of becoming that folder.
  EXPECT_EQ(AbsoluutPad("/a/./b/../c"), "/a/c");
  EXPECT_EQ(AbsoluutPad("/a/b/"), "/a/b/");
  EXPECT_EQ(AbsoluutPad("x/y"), HuidigeMap() + "/x/y");
  EXPECT_EQ(AbsoluutPad(""), "");
}

TEST(SpecialFolders, AllLieUnderQuilorRoot) {
  const std::string& r = testsupport::TestRoot();
  struct { int csidl; const char* map; } gevallen[] = {
      {CSIDL_PERSONAL, "/Documents"}, {CSIDL_DESKTOPDIRECTORY, "/Desktop"}, {CSIDL_APPDATA, "/config"},
      {CSIDL_LOCAL_APPDATA, "/data"}, {CSIDL_COMMON_APPDATA, "/common"},   {CSIDL_WINDOWS, "/windows"}};
  for (auto& g : gevallen) {
    EXPECT_EQ(SpecialeMap(g.csidl), r + g.map) << g.csidl;
    EXPECT_TRUE(std::filesystem::is_directory(r + g.map)) << g.csidl;
  }
  // An unknown folder number gives an empty string, not an exception, so callers have to test for
  // it before adding a file name.
  EXPECT_EQ(SpecialeMap(99), "");
  EXPECT_EQ(TempMap(), r + "/tmp");
  EXPECT_EQ(ProgrammaPad(), r + "/programma/test_platform_core");
  EXPECT_EQ(QuilorRoot(), r);
}

// Gives each test a mount table of its own, with two mount points that really exist under map_, so
// results do not depend on the machine's disks.
class Stationstabel : public testing::Test {
 protected:
  void SetUp() override {
    map_ = testsupport::NieuweMap("stations");
    std::filesystem::create_directories(map_ + "/net work");
    std::filesystem::create_directories(map_ + "/cd");
    // The lines have the layout of /proc/mounts, in which a space inside a path is written as the
    // octal escape \040. The folder made above has a real space, so the reader must decode the
    // escape to find it.
    SchrijfBestand(map_ + "/mounts",
                   "proc /proc proc rw 0 0\n"
                   "/dev/sda1 / ext4 rw 0 0\n"
                   "//srv/data " + map_ + "/net\\040work cifs rw 0 0\n"
                   "/dev/sr0 " + map_ + "/cd iso9660 ro 0 0\n"
                   "tmpfs /run tmpfs rw 0 0\n"
                   "/dev/sdb1 /media/stick vfat rw 0 0\n");
    ZetKoppeltabel(map_ + "/mounts");
  }
  // Runs even when an ASSERT has ended the test early, so later tests do not go on using this
  // table.
  void TearDown() override { ZetKoppeltabel(""); }
  std::string map_;
};

TEST_F(Stationstabel, DrivesAreMountPointsWithTheirTypes) {
  auto s = Stations();
  // Six lines give four drives, in the order of the table: the root, the network share, the CD and
  // the stick.
  ASSERT_EQ(s.size(), 4u);  // proc and /run are no drives
  EXPECT_EQ(s[0].map, "/");
  EXPECT_EQ(s[0].type, DRIVE_FIXED);
  EXPECT_EQ(s[1].map, map_ + "/net work");
  EXPECT_EQ(s[1].bron, "//srv/data");
  EXPECT_EQ(s[1].type, DRIVE_REMOTE);
  EXPECT_EQ(s[2].type, DRIVE_CDROM);
  EXPECT_EQ(s[3].type, DRIVE_REMOVABLE);

  EXPECT_EQ(StationVan(map_ + "/net work/a/b.txt"), map_ + "/net work");
  // "/net" is the beginning of "/net work" as text but not as a folder, so the match must end at a
  // path separator; the root mount is what remains.
  EXPECT_EQ(StationVan(map_ + "/net"), "/");
  EXPECT_EQ(StationVan("relatief"), "");
  EXPECT_EQ(StationsTypeVan(map_ + "/net work"), DRIVE_REMOTE);
  // The stick is in the table, yet its folder does not exist on disk: being listed is not enough
  // to have a drive type.
  EXPECT_EQ(StationsTypeVan("/media/stick"), DRIVE_NO_ROOT_DIR);  // not there: no root folder
  EXPECT_EQ(StationsTypeVan(map_), DRIVE_NO_ROOT_DIR);             // a folder, but no mount

  ZetKoppeltabel(map_ + "/geen");
  // The table is read again after the change, and an unreadable one raises instead of passing for
  // a machine without drives.
  EXPECT_THROW(Stations(), Exception);
}

TEST(Registry, AKeyWithOnlySubkeysExistsAndListsThem) {
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("\\Software\\Ouder\\Kind1", true));
  reg.WriteString("", "a");
  ASSERT_TRUE(reg.OpenKey("\\Software\\Ouder\\kind2\\Klein", true));
  reg.WriteString("x", "b");
  // No value was ever written to Ouder itself; it exists because keys below it do. Oud, though the
  // beginning of that name, does not.
  EXPECT_TRUE(reg.KeyExists("Software\\Ouder"));
  EXPECT_FALSE(reg.KeyExists("Software\\Oud"));
  ASSERT_TRUE(reg.OpenKeyReadOnly("\\software\\ouder"));
  std::vector<std::string> namen;
  reg.GetKeyNames(namen);
  // Direct children only, so Klein is absent, and in the spelling they were created with although
  // the parent was opened in lower case.
  EXPECT_EQ(namen, (std::vector<std::string>{"Kind1", "kind2"}));
  ASSERT_TRUE(reg.OpenKeyReadOnly("\\Software\\Ouder\\Kind1"));
  reg.GetKeyNames(namen);
  EXPECT_TRUE(namen.empty());
}

TEST(Registry, AnswersTheBrowserCommandAndKeepsWrittenValues) {
  TRegistry reg;
  reg.RootKey = TRootKey::HKEY_CLASSES_ROOT;
  ASSERT_TRUE(reg.OpenKeyReadOnly("\\http\\shell\\open\\command"));
  // Nothing has been written for this key: the platform supplies the answer itself.
  EXPECT_EQ(reg.ReadString(""), "\"xdg-open\" \"%1\"");
  EXPECT_FALSE(reg.OpenKeyReadOnly("\\Software\\Geen"));

  reg.RootKey = TRootKey::HKEY_CURRENT_USER;
  ASSERT_TRUE(reg.OpenKey("\\Software\\Proef", true));
  reg.WriteString("Pad", "\"/opt/een programma\" \"%1\"");
  reg.WriteString("", "standaard");
  TRegistry ander;
  // A second object sees the values although the first is still open, so writes are stored at once
  // and not held back until the key is closed.
  ASSERT_TRUE(ander.OpenKeyReadOnly("Software\\Proef"));
  EXPECT_EQ(ander.ReadString("Pad"), "\"/opt/een programma\" \"%1\"");
  EXPECT_EQ(ander.ReadString(""), "standaard");
  EXPECT_TRUE(ander.ValueExists("pad"));
  EXPECT_FALSE(ander.ValueExists("Geen"));
  EXPECT_THROW(ander.WriteString("x", "y"), Exception);  // opened read-only
  EXPECT_TRUE(reg.DeleteValue("Pad"));
  // The read-only object was opened before the deletion and still notices it, so it keeps no copy
  // of the values.
  EXPECT_FALSE(ander.ValueExists("Pad"));
  EXPECT_EQ(TRegistry::BestandsNaam(), testsupport::TestRoot() + "/data/Tressoma/Register.ini");

  // The file may override what the platform answers.
  reg.RootKey = TRootKey::HKEY_CLASSES_ROOT;
  ASSERT_TRUE(reg.OpenKey("\\http\\shell\\open\\command", false));
  reg.WriteString("", "\"/usr/bin/mijnbrowser\" %1");
  EXPECT_EQ(reg.ReadString(""), "\"/usr/bin/mijnbrowser\" %1");
  // The override is stored in the register file and would outlive this test; left there, a
  // repeated run in the same folder would fail on the xdg-open check above.
  reg.DeleteValue("");
}

}  // namespace
