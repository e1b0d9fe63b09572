// Whole-file replacement through a temporary file, and the clearing of the
// temporary files a killed writer left behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/TypedFile.h"
#include "tests/support/TestSupport.h"

using namespace platform;

namespace {

// A directory is listed in no fixed order, so the names are sorted to be comparable. Names that
// start with a dot are included, which is what makes leftover temporary files visible.
std::vector<std::string> Namen(const std::string& map) {
  std::vector<std::string> namen;
  for (const auto& e : std::filesystem::directory_iterator(map)) namen.push_back(e.path().filename().string());
  std::sort(namen.begin(), namen.end());
  return namen;
}

TEST(TijdelijkeBestanden, AReplacementKeepsTheOldFileWholeUntilItsRenameAndCarriesTheWorkstation) {
  std::string map = testsupport::NieuweMap("vervang");
  std::string pad = map + "/index";
  int nr = 0;
  ASSERT_TRUE(VervangBestand(pad, "oud", nr));
  std::string gezien, inhoudOud;
  // The hook runs when the temporary file is complete but not yet renamed, the one moment at which
  // the old and the new contents can both be read.
  TijdelijkTest::VoorHernoemen([&](const std::string& tijdelijk) {
    gezien = std::filesystem::path(tijdelijk).filename().string();
    inhoudOud = testsupport::LeesBestand(pad);
    EXPECT_EQ(testsupport::LeesBestand(tijdelijk), "nieuwe inhoud");
  });
  ASSERT_TRUE(VervangBestand(pad, "nieuwe inhoud", nr));
  // The hook refers to local variables of this test, so it has to be cleared before they are gone.
  TijdelijkTest::VoorHernoemen(nullptr);
  EXPECT_EQ(inhoudOud, "oud");
  EXPECT_EQ(testsupport::LeesBestand(pad), "nieuwe inhoud");
  // ".index~<workstation>~<process id>~<6 random characters>.tmp"
  ASSERT_GT(gezien.size(), 20u);
  EXPECT_EQ(gezien.rfind(".index~", 0), 0u);
  EXPECT_EQ(gezien.substr(gezien.size() - 4), ".tmp");
  // Counted from the end: 4 characters of ".tmp", 6 random ones and then the separator, 11 in all.
  EXPECT_EQ(gezien[gezien.size() - 11], '~');
  EXPECT_NE(gezien.find("~" + std::to_string(::getpid()) + "~"), std::string::npos);
  EXPECT_EQ(Namen(map), std::vector<std::string>{"index"});
}

TEST(TijdelijkeBestanden, OnlyThisWorkstationsFilesWhoseWriterIsGoneAreRemoved) {
  std::string map = testsupport::NieuweMap("stale");
  std::string eigenNaam;
  TijdelijkTest::VoorHernoemen([&](const std::string& tijdelijk) { eigenNaam = tijdelijk; });
  int nr = 0;
  ASSERT_TRUE(VervangBestand(map + "/proef", "x", nr));
  TijdelijkTest::VoorHernoemen(nullptr);
  // In ".proef~pc~..." the first `~` is at index 6, right after the six characters of ".proef".
  // The search from 7 finds the closing one at 9, and 9 - 5 = 4 characters give "~pc~", both
  // separators included.
  const std::string naam = std::filesystem::path(eigenNaam).filename().string();
  // "~<workstation>~": the part that makes a name this workstation's.
  const std::string werkstation = naam.substr(6, naam.find('~', 7) - 5);
  // A writer that ran and is gone.
  const pid_t dood = fork();
  // `_exit` ends the child at once, without running the test program's exit handlers or flushing
  // its output a second time.
  if (dood == 0) _exit(0);
  ASSERT_GT(dood, 0);
  // Until it has been waited for, an ended child still keeps its process id, so it would not count
  // as gone.
  waitpid(dood, nullptr, 0);
  const std::string doodDeel = werkstation + std::to_string(dood) + "~aB3dE9.tmp";
  testsupport::SchrijfBestand(map + "/.UitSchat.21" + doodDeel, std::string(1000, 'k'));
  testsupport::SchrijfBestand(map + "/.lijst" + doodDeel, "half");
  // An earlier version's name without a process id: its lock decides.
  testsupport::SchrijfBestand(map + "/.oud" + werkstation + "0badf00d.tmp", "los");
  // A writer that still runs and has not taken its lock yet keeps its file.
  testsupport::SchrijfBestand(map + "/.net" + werkstation + std::to_string(::getpid()) + "~Zz0Zz0.tmp", "begint");
  // A file of another workstation must stay, for its writer cannot be judged from here.
  testsupport::SchrijfBestand(map + "/.UitSchat.21~anderwerkstation~0badf00d.tmp", "van een ander");
  testsupport::SchrijfBestand(map + "/gewoon.tmp", "niet van ons");
  // A live writer holds its file: it stays.
  std::string levend;
  TijdelijkTest::VoorHernoemen([&](const std::string& tijdelijk) {
    levend = std::filesystem::path(tijdelijk).filename().string();
    // The three are the two files of the ended process and the old-style one that nobody has
    // locked. The sweep runs inside the hook, while the file of this very replacement is still
    // held.
    EXPECT_EQ(RuimTijdelijkeBestandenOp(map), 3);
    EXPECT_TRUE(std::filesystem::exists(tijdelijk));
  });
  ASSERT_TRUE(VervangBestand(map + "/instellingen", "ini", nr));
  TijdelijkTest::VoorHernoemen(nullptr);
  // Proves that the hook ran; otherwise the checks inside it would have been skipped without
  // notice.
  EXPECT_FALSE(levend.empty());
  // Byte order puts capitals before small letters, so ".UitSchat" comes before ".net".
  EXPECT_EQ(Namen(map), (std::vector<std::string>{".UitSchat.21~anderwerkstation~0badf00d.tmp",
                                                  ".net" + werkstation + std::to_string(::getpid()) + "~Zz0Zz0.tmp",
                                                  "gewoon.tmp", "instellingen", "proef"}));
  // What is left has to survive a second sweep too, and a directory that does not exist gives 0
  // and no error.
  EXPECT_EQ(RuimTijdelijkeBestandenOp(map), 0);
  EXPECT_EQ(RuimTijdelijkeBestandenOp(map + "/geen"), 0);
}

TEST(TijdelijkeBestanden, AReadOnlyFileIsNotReplacedUnlessTheWriterSaysSo) {
  const std::string map = testsupport::NieuweMap("alleenlezen"), pad = map + "/verslag.rtf";
  testsupport::SchrijfBestand(pad, "oud");
  int nr = 0;
  ASSERT_TRUE(ZetKenmerken(pad, faReadOnly, nr));
  EXPECT_FALSE(VervangBestand(pad, "nieuw", nr));
  EXPECT_EQ(nr, EACCES);
  // The stream variant refuses at Open, before anything is written.
  TTijdelijkeStroom stroom;
  EXPECT_FALSE(stroom.Open(pad, nr));
  EXPECT_EQ(testsupport::LeesBestand(pad), "oud");
  // The second argument allows replacing a read-only file; the contents take the place of the old
  // ones at Plaats.
  TTijdelijkBestand toch(pad, true);
  ASSERT_TRUE(toch.Schrijf("nieuw", 5));
  ASSERT_TRUE(toch.Plaats());
  EXPECT_EQ(testsupport::LeesBestand(pad), "nieuw");
  EXPECT_EQ(Namen(map), std::vector<std::string>{"verslag.rtf"});
}

TEST(TijdelijkeBestanden, AHeldDescriptorTakesAndGivesBackItsSharingWithoutReopening) {
  std::string pad = testsupport::NieuweMap("deling") + "/semafoor";
  int nr = 0;
  ASSERT_TRUE(MaakNieuwBestand(pad, nr));
  // Both use records of 4 bytes, so positions and counts below are in records.
  TTypedFile vast(4), ander(4);
  ASSERT_EQ(vast.OpenZonderDeling(pad, TToegang::LezenSchrijven), ioOk);
  // Held without sharing: it excludes nobody.
  ASSERT_EQ(ander.Open(pad, TToegang::Lezen, TDeling::Exclusief), ioOk);
  // The failed attempt must leave the file open, since the same object tries again as soon as the
  // other has closed.
  EXPECT_EQ(vast.NeemDeling(TDeling::Exclusief), ioToegangGeweigerd);
  ander.Sluit();
  ASSERT_EQ(vast.NeemDeling(TDeling::Exclusief), ioOk);
  EXPECT_EQ(ander.Open(pad, TToegang::Lezen, TDeling::Exclusief), ioToegangGeweigerd);
  // Even an opener that denies nothing to others is refused while the exclusive hold lasts.
  EXPECT_EQ(ander.Open(pad, TToegang::Lezen, TDeling::DenyNone), ioToegangGeweigerd);
  EXPECT_EQ(vast.GeefDelingVrij(), ioOk);
  EXPECT_EQ(ander.Open(pad, TToegang::Lezen, TDeling::Exclusief), ioOk);
  ander.Sluit();
  // Records in one transfer each way.
  ASSERT_EQ(vast.SchrijfRecords("aaaabbbbcccc", 3), ioOk);
  // Twelve bytes were written, which is 3 records.
  EXPECT_EQ(vast.Positie(), 3);
  char b[17] = {};
  int64_t gelezen = 0;
  ASSERT_EQ(vast.Seek(1), ioOk);
  // Four records are asked for from record 1, but two are left. That is no error: the result is
  // ioOk and the count says 2. The buffer has one byte more than four records and starts as zeros,
  // so it can be compared as a string.
  ASSERT_EQ(vast.LeesRecords(b, 4, gelezen), ioOk);
  EXPECT_EQ(gelezen, 2);
  EXPECT_STREQ(b, "bbbbcccc");
  EXPECT_EQ(vast.Positie(), 3);
  // A failure set for opening this file also strikes when sharing is taken on a file already open,
  // so callers can be tested for that refusal without a second process.
  BestandTest::Faal("semafoor", TBestandActie::Open, ioToegangGeweigerd);
  EXPECT_EQ(vast.NeemDeling(TDeling::Exclusief), ioToegangGeweigerd);
  // The set failure has to be cleared, or it would still be in force for later work on a file of
  // this name.
  BestandTest::Wis();
  vast.Sluit();
  EXPECT_EQ(vast.NeemDeling(TDeling::Exclusief), ioNietOpen);
}

}  // namespace
