// Where windows open and what they stay above: an unplaced form centred over
// its shown owner (else the main window) and kept above it; the file
// dialogs' start folder; Qt's own translations loaded from a folder.
#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>
#include <filesystem>
#include <fstream>

#include "platform/Application.h"
#include "platform/FileDialog.h"
#include "platform/Forms.h"
#include "platform/core/Files.h"
#include "platform/core/SpecialFolders.h"
#include "tests/support/TestSupport.h"

using namespace platform;

namespace {

TForm* Venster(TComponent* eigenaar, int l, int t, int b, int h, TPosition positie = poDesigned) {
  auto* f = Create<TForm>(eigenaar);
  f->Position = positie;
  f->SetBounds(l, t, b, h);
  return f;
}

TEST(VensterPlaats, AnUnplacedFormOpensCentredOverItsOwnerAndStaysAboveIt) {
  TForm* eigenaar = Venster(nullptr, 100, 80, 600, 400);
  eigenaar->Show();
  struct Geval {
    int l, t;
    TPosition positie;
    int verwachtL, verwachtT;
  } gevallen[] = {
      {0, 0, poDesigned, 100 + (600 - 200) / 2, 80 + (400 - 100) / 2},  // never placed: over the owner
      {30, 40, poDesigned, 30, 40},                                        // placed by its maker: kept
  };
  for (const Geval& g : gevallen) {
    TForm* f = Venster(eigenaar, g.l, g.t, 200, 100, g.positie);
    f->SetBorderStyle(bsDialog);
    f->Show();
    // Within the window frame's few pixels.
    EXPECT_NEAR(f->Left(), g.verwachtL, 8) << g.l;
    EXPECT_NEAR(f->Top(), g.verwachtT, 8) << g.l;
    ASSERT_NE(f->Widget()->windowHandle(), nullptr);
    EXPECT_EQ(f->Widget()->windowHandle()->transientParent(), eigenaar->Widget()->windowHandle());
    // Moved by the user and shown again: it stays where it was put.
    f->Hide();
    f->SetBounds(5, 6, 200, 100);
    f->Show();
    EXPECT_NEAR(f->Left(), 5, 8);
    f->Free();
  }
  eigenaar->Free();
}

TEST(VensterPlaats, WithoutAShownOwnerTheFormKeepsItsPlaceAndHasNoParentWindow) {
  TForm* eigenaar = Venster(nullptr, 100, 80, 600, 400);  // not shown
  TForm* f = Venster(eigenaar, 0, 0, 200, 100);
  f->Show();
  EXPECT_LE(f->Left(), 8);
  EXPECT_LE(f->Top(), 8);
  EXPECT_EQ(f->Widget()->windowHandle()->transientParent(), nullptr);
  f->Free();
  eigenaar->Free();
}

TEST(BestandDialoogBegin, TheOwnFolderElseTheLastFolderUsedElseTheDocuments) {
  BestandDialoogTest::Wis();
  const std::string eigen = testsupport::NieuweMap("dialoogeigen");
  const std::string vorig = testsupport::NieuweMap("dialoogvorig");
  TOpenDialog d;
  EXPECT_EQ(BeginMap(d), SpecialeMap(CSIDL_PERSONAL));
  d.InitialDir = eigen + "/bestaat-niet";
  EXPECT_EQ(BeginMap(d), SpecialeMap(CSIDL_PERSONAL));
  d.InitialDir = eigen;
  EXPECT_EQ(BeginMap(d), eigen);
  // A file chosen in one dialog: the next without a folder of its own opens there.
  TOpenDialog eerste;
  BestandDialoogTest::Antwoord(vorig + "/bericht.xbrl");
  ASSERT_TRUE(eerste.Execute());
  TOpenDialog tweede;
  EXPECT_EQ(BeginMap(tweede), vorig);
  tweede.InitialDir = eigen;
  EXPECT_EQ(BeginMap(tweede), eigen);
  BestandDialoogTest::Wis();
}

TEST(QtVertalingen, LoadedFromTheFolderWhenTheLanguageIsThereElseNot) {
  // A translation file holding only its header is a valid, empty one.
  const std::string map = testsupport::NieuweMap("vertalingen");
  const unsigned char kop[] = {0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                               0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD};
  std::ofstream(NativePad(map + "/qtbase_nl.qm"), std::ios::binary).write(reinterpret_cast<const char*>(kop), sizeof kop);
  EXPECT_TRUE(Application().LaadQtVertalingen("nl", map));
  EXPECT_FALSE(Application().LaadQtVertalingen("de", map));
  EXPECT_FALSE(Application().LaadQtVertalingen("nl", map + "/leeg"));
}

}  // namespace
