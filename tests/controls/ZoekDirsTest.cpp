/*
 * Runs the folder search form on a real directory tree and checks what it lists, which buttons it
 * offers and which folder it returns. Each test picks a starting folder through zkDrive and calls
 * StartZoeken, whose results can be read as soon as it returns. One test finds two folders and
 * also prints them; the other finds none.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "controls/ZoekDirs.h"
#include "framework/core/PadTeksten.h"
#include "platform/PrinterTekst.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Every test gets its own tree and form; the form has no owner, so TearDown frees it.
class ZoekDirsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wortel = testsupport::NieuweMap("station");
    for (const char* m : {"/a", "/b/c", "/leeg"}) fs::create_directories(wortel + m);
    // The capital differs from the name searched for, yet this folder must be found: case is
    // ignored.
    testsupport::SchrijfBestand(wortel + "/a/Zendra.ini", "x");
    testsupport::SchrijfBestand(wortel + "/b/c/zendra.ini", "x");
    // A link back to the root would loop when followed.
    fs::create_directory_symlink(wortel, wortel + "/lus");
    f = platform::Create<TfrmZoekDirs>(nullptr);
    f->ZetZoekBestand("zendra.ini");
    f->ZoekOmschrijving = "Zendra";
  }
  void TearDown() override { f->Free(); }
  std::string wortel;
  TfrmZoekDirs* f = nullptr;
};

TEST_F(ZoekDirsTest, BreedteEerstZonderLinksTeVolgen) {
  f->zkDrive->SetDrive(wortel);
  f->StartZoeken();
  const std::string basis = MetBackslash(wortel);
  // Folders are listed, not files, each with a closing separator; nothing below "lus/" appears.
  EXPECT_EQ(f->DirListBox->Items().Lines(), (std::vector<std::string>{basis + "a/", basis + "b/c/"}));
  EXPECT_EQ(GevondenOpslaggebieden(), f->DirListBox->Items().Lines());
  EXPECT_EQ(f->LGevonden->Caption(), "Gevonden opslaggebieden Zendra in " + wortel + ":");
  EXPECT_EQ(f->DirListBox->ItemIndex(), 0);
  EXPECT_TRUE(f->bbOk->Enabled());
  // After a hit Enter confirms the selected first folder instead of searching again.
  EXPECT_TRUE(f->bbOk->Default());
  EXPECT_FALSE(f->bbZoek->Default());
  EXPECT_TRUE(f->bbZoek->Visible());
  EXPECT_FALSE(f->bbStop->Visible());
  std::string map;
  f->GeefGekozenMap(map);
  EXPECT_EQ(map, basis + "a/");

  // Captures the print output as text; it is cleared and switched off again below because the
  // capture outlives the form.
  platform::PrinterTest::Vang(true);
  f->Afdrukken();
  EXPECT_EQ(platform::PrinterTest::Gevangen(), "     Gevonden opslaggebieden van Zendra op station " + wortel +
                                                   ":\r\n\r\n     " + basis + "a/\r\n     " + basis + "b/c/\r\n");
  platform::PrinterTest::Wis();
  platform::PrinterTest::Vang(false);
}

TEST_F(ZoekDirsTest, ZonderVondstBlijftKiezenUit) {
  f->zkDrive->SetDrive(wortel + "/leeg");
  f->StartZoeken();
  EXPECT_EQ(f->DirListBox->Items().Count(), 0);
  EXPECT_EQ(f->LGevonden->Caption(), "Geen opslaggebieden Zendra in " + wortel + "/leeg: gevonden.");
  EXPECT_FALSE(f->bbOk->Enabled());
  EXPECT_TRUE(f->bbZoek->Default());
  // Starts filled, so the empty result proves that GeefGekozenMap overwrites it when nothing is
  // selected.
  std::string map = "x";
  f->GeefGekozenMap(map);
  EXPECT_EQ(map, "");
}

}  // namespace
