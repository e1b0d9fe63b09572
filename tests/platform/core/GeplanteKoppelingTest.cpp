// Files written where someone else may plant a link or a FIFO (a shared
// folder), and the permissions of what the program creates whatever the umask.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/FileStream.h"
#include "platform/core/Files.h"
#include "platform/core/TypedFile.h"
#include "tests/support/TestSupport.h"

using namespace platform;

namespace {

namespace fs = std::filesystem;

// One way of writing a file, wrapped so that the tests below can run the same checks on each of
// them. A new function that writes files belongs in the table of Schrijvers.
struct TSchrijver {
  const char* naam;
  // Writes "nieuw" to the path; whether it reported success.
  std::function<bool(const std::string& pad)> schrijf;
  // True: the link is replaced by the new file; false: the write is refused.
  bool vervangt;
};

// Turns a refused open into false so that the stream fits the table. A short write counts as
// failure too; other exceptions pass through and fail the test.
bool MetStroom(const std::string& pad, TFileMode modus) {
  try {
    TFileStream s(pad, modus);
    return s.Write("nieuw", 5) == 5;
  } catch (const EFOpenError&) {
    return false;
  }
}

// The table of writers, built once on first use. The names are more than labels: UmaskTest uses
// them as file names and skips two rows by name, so renaming a row means changing that test as
// well. MaakNieuwBestand just creates the file and writes no text, which is possible because
// contents are compared for replacing rows only.
const std::vector<TSchrijver>& Schrijvers() {
  static const std::vector<TSchrijver> lijst = {
      {"VervangBestand", [](const std::string& p) { int f = 0; return VervangBestand(p, "nieuw", f); }, true},
      // The old contents are read: what a link points at never gets into the new file.
      {"HerschrijfBestand",
       [](const std::string& p) {
         int f = 0;
         return HerschrijfBestand(
             p, [](const std::string& oud, bool, std::string& n) { n = oud + "nieuw"; return true; }, f);
       },
       false},
      {"KopieerBestandsInhoud",
       [](const std::string& p) {
         // The source lies next to the target under its own name, so the link under test is met as
         // the target of the copy and never as its source.
         const std::string bron = p + ".bron";
         testsupport::SchrijfBestand(bron, "nieuw");
         int f = 0;
         return KopieerBestandsInhoud(bron, p, f);
       },
       true},
      {"TTijdelijkeStroom",
       [](const std::string& p) {
         TTijdelijkeStroom s;
         int f = 0;
         if (!s.Open(p, f)) return false;
         s << "nieuw";
         // Success is what Sluit reports, not the output before it: a caller that ignores this
         // result would not notice a file that failed to reach its place.
         return s.Sluit(f);
       },
       true},
      {"SchrijfAchteraan", [](const std::string& p) { int f = 0; return SchrijfAchteraan(p, "nieuw", f); }, false},
      {"MaakNieuwBestand", [](const std::string& p) { int f = 0; return MaakNieuwBestand(p, f); }, false},
      {"TFileStream fmCreate", [](const std::string& p) { return MetStroom(p, TFileMode::fmCreate); }, false},
      {"TTypedFile Open",
       [](const std::string& p) {
         TTypedFile t(5);
         // The && matters: a refused open ends the row before anything is written to it.
         return t.Open(p, TToegang::LezenSchrijven, TDeling::DenyNone) == ioOk && t.Schrijf("nieuw") == ioOk;
       },
       false},
      {"TTypedFile Maak",
       [](const std::string& p) {
         TTypedFile t(5);
         return t.Maak(p, TDeling::DenyNone) == ioOk && t.Schrijf("nieuw") == ioOk;
       },
       false},
  };
  return lijst;
}

TEST(GeplanteKoppeling, ALinkPlantedUnderTheNameIsReplacedOrRefusedNeverWrittenThrough) {
  for (const TSchrijver& s : Schrijvers()) {
    // gedeeld plays the folder where others can plant a link, eigen the sender's own folder that
    // the link points into. Both are new for each writer, so one row cannot influence the next.
    const std::string gedeeld = testsupport::NieuweMap("gedeeld"), eigen = testsupport::NieuweMap("eigen");
    const std::string doel = eigen + "/eigen.txt", pad = gedeeld + "/A1234B22001.rtf";
    testsupport::SchrijfBestand(doel, "van de afzender");
    fs::create_symlink(doel, pad);
    const bool gelukt = s.schrijf(pad);
    // Holds for both kinds of writer, whatever they reported: the file behind the link keeps its
    // text.
    EXPECT_EQ(testsupport::LeesBestand(doel), "van de afzender") << s.naam;
    if (s.vervangt) {
      EXPECT_TRUE(gelukt) << s.naam;
      EXPECT_FALSE(fs::is_symlink(pad)) << s.naam;
      EXPECT_EQ(testsupport::LeesBestand(pad), "nieuw") << s.naam;
    } else {
      EXPECT_FALSE(gelukt) << s.naam;
      // A refusal leaves the link as it was: the writer neither removes it nor puts a file in its
      // place.
      EXPECT_TRUE(fs::is_symlink(pad)) << s.naam;
    }
    // A dangling link is not followed to create its target either.
    const std::string hangend = gedeeld + "/hangend", nergens = eigen + "/nergens";
    fs::create_symlink(nergens, hangend);
    // The result is ignored on purpose: a replacing writer may succeed here and a refusing one may
    // not. What counts is that no file appears at the far end of the link.
    s.schrijf(hangend);
    EXPECT_FALSE(fs::exists(nergens)) << s.naam;
  }
}

TEST(GeplanteKoppeling, AnAppendRefusesAFifoOrFolderWithoutBlocking) {
  const std::string map = testsupport::NieuweMap("fifo");
  // Nobody reads from this FIFO, so an ordinary open for writing would wait forever and hang the
  // test instead of failing it.
  ASSERT_EQ(::mkfifo((map + "/register").c_str(), 0660), 0);
  fs::create_directory(map + "/map");
  for (const char* naam : {"/register", "/map"}) {
    int fout = 0;
    EXPECT_FALSE(SchrijfAchteraan(map + naam, "regel\r\n", fout)) << naam;
    // The same number that EACCES gives, so a FIFO or a folder under the expected name looks to
    // the caller like denied access.
    EXPECT_EQ(SysteemFoutCode(fout), 5) << naam;
  }
  EXPECT_FALSE(MetStroom(map + "/register", TFileMode::fmCreate));
  // A regular file is appended to as before.
  int fout = 0;
  // The first call creates the file and the second adds to it, which gives "ab".
  ASSERT_TRUE(SchrijfAchteraan(map + "/gewoon", "a", fout));
  ASSERT_TRUE(SchrijfAchteraan(map + "/gewoon", "b", fout));
  EXPECT_EQ(testsupport::LeesBestand(map + "/gewoon"), "ab");
}

// Runs its test under each umask given at the end of the file. The umask belongs to the whole
// process, so the old one is kept and put back; otherwise later tests would create files with the
// wrong permissions.
class UmaskTest : public ::testing::TestWithParam<mode_t> {
 protected:
  void SetUp() override { oud_ = ::umask(GetParam()); }
  void TearDown() override { ::umask(oud_); }
  // The mask 07777 keeps the set-user, set-group and sticky bits in the comparison, so an
  // unexpected one of these fails the test too.
  static unsigned Modus(const std::string& pad) {
    struct stat st {};
    EXPECT_EQ(::stat(pad.c_str(), &st), 0) << pad;
    return st.st_mode & 07777;
  }
  mode_t oud_ = 022;
};

TEST_P(UmaskTest, NewDataFilesAreForOwnerAndGroupAndFoldersToo) {
  const std::string map = testsupport::NieuweMap("modus");
  for (const TSchrijver& s : Schrijvers()) {
    // Not a creation; a copy has its source's permissions (below).
    if (std::string(s.naam) == "TTypedFile Open" || std::string(s.naam) == "KopieerBestandsInhoud") continue;
    const std::string pad = map + "/" + s.naam;
    ASSERT_TRUE(s.schrijf(pad)) << s.naam;
    // The kernel takes the umask off the mode asked for at creation: 0660 under 077 becomes 0600.
    // Passing the mode to open is therefore not enough to get the same result under both umasks.
    EXPECT_EQ(Modus(pad), DataBestandModus) << s.naam;
  }
  // A copy keeps its source's permissions; a replacement those of the file it replaces.
  int fout = 0;
  testsupport::SchrijfBestand(map + "/bron", "x");
  ASSERT_EQ(::chmod((map + "/bron").c_str(), 0640), 0);
  ASSERT_TRUE(KopieerBestandsInhoud(map + "/bron", map + "/kopie", fout));
  EXPECT_EQ(Modus(map + "/kopie"), 0640u);
  // This file was made in the loop above by the row of the same name; the mode is changed first to
  // tell keeping it apart from setting the default.
  ASSERT_EQ(::chmod((map + "/VervangBestand").c_str(), 0640), 0);
  ASSERT_TRUE(VervangBestand(map + "/VervangBestand", "weer", fout));
  EXPECT_EQ(Modus(map + "/VervangBestand"), 0640u);
  std::string tekst;
  ASSERT_TRUE(MaakMappen(map + "/a/b/c", tekst)) << tekst;
  // Each level is checked, since the folders made on the way must get the mode as well as the last
  // one.
  for (const char* m : {"/a", "/a/b", "/a/b/c"}) EXPECT_EQ(Modus(map + m), DataMapModus) << m;
}

// A group other than the process's own that it may give its files, or -1.
gid_t AndereGroep() {
  // Root may give a file to any group number, even one that no group has, so any number but its
  // own will do.
  if (::geteuid() == 0) return ::getegid() + 4242;
  // Called with size 0, getgroups just returns the count. On failure that is -1, which without the
  // max would turn into an enormous vector size.
  std::vector<gid_t> groepen(static_cast<size_t>(std::max(::getgroups(0, nullptr), 0)));
  const int n = ::getgroups(static_cast<int>(groepen.size()), groepen.data());
  for (int i = 0; i < n; ++i)
    if (groepen[static_cast<size_t>(i)] != ::getegid()) return groepen[static_cast<size_t>(i)];
  return static_cast<gid_t>(-1);
}

TEST(GeplanteKoppeling, AReplacementKeepsTheGroupOfTheFileAndAFolderTheGroupBitOfItsParent) {
  const gid_t groep = AndereGroep();
  if (groep == static_cast<gid_t>(-1)) GTEST_SKIP() << "the process has no second group";
  const std::string map = testsupport::NieuweMap("groep");
  const std::string pad = map + "/UitSchat.21";
  testsupport::SchrijfBestand(pad, "oud");
  // An owner of -1 tells chown to leave the owner alone; an ordinary user may change the group
  // only to one it belongs to.
  ASSERT_EQ(::chown(pad.c_str(), static_cast<uid_t>(-1), groep), 0);
  ASSERT_EQ(::chmod(pad.c_str(), 0660), 0);
  int fout = 0;
  ASSERT_TRUE(VervangBestand(pad, "nieuw", fout));
  struct stat st {};
  ASSERT_EQ(::stat(pad.c_str(), &st), 0);
  EXPECT_EQ(st.st_gid, groep);
  EXPECT_EQ(st.st_mode & 07777, 0660u);
  // The office folder hands its group on: the folders made in it keep doing so.
  ASSERT_EQ(::chown(map.c_str(), static_cast<uid_t>(-1), groep), 0);
  // The set-group-ID bit is put on the folder only now. Before the replacement it would have made
  // the kernel pass the group on, and the check of the file's group would have proved nothing.
  ASSERT_EQ(::chmod(map.c_str(), 02770), 0);
  std::string tekst;
  ASSERT_TRUE(MaakMappen(map + "/a/b", tekst)) << tekst;
  for (const char* m : {"/a", "/a/b"}) {
    ASSERT_EQ(::stat((map + m).c_str(), &st), 0);
    // Setting a folder to the plain DataMapModus after creating it would wipe the inherited bit,
    // so the bit has to be included; without it the next level would fall back to the group of the
    // process.
    EXPECT_EQ(st.st_mode & 07777, DataMapModus | S_ISGID) << m;
    EXPECT_EQ(st.st_gid, groep) << m;
  }
}

// 022 takes away group write, 077 everything for group and others; the expected modes are the same
// in both runs.
INSTANTIATE_TEST_SUITE_P(GeplanteKoppeling, UmaskTest, ::testing::Values(022, 077));

}  // namespace
