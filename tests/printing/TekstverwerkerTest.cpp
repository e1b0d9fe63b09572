// The hand-over of the RTF documents to the word processor: saving in the
// three modes, the read-only copies in the temporary folder and the start of
// the desktop's program for RTF documents (a fake association here).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "framework/core/Mappen.h"
#include "platform/MessageDlg.h"
#include "platform/core/Files.h"
#include "printing/WinRtf.h"
#include "tests/support/TestSupport.h"

using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;
using testsupport::LeesBestand;
using testsupport::SchrijfBestand;
namespace fs = std::filesystem;

namespace {

// Works on the shared WinRtf object, whose documents outlive a test, so they are removed both
// before and after each one. Every test gets its own folder; the fake program appends its
// arguments to uit_ in that folder, and Argumenten reads them back.
class TekstverwerkerTest : public testing::Test {
 protected:
  void SetUp() override {
    WinRtf.VerwijderDocumenten();
    map_ = testsupport::NieuweMap("tekstverwerker");
    uit_ = map_ + "/uit";
  }
  void TearDown() override {
    WinRtf.VerwijderDocumenten();
    std::error_code ec;
    // The association lies outside the test's own folder. If it stayed, a later test that expects
    // no program would find this one. The error code keeps a missing folder from throwing.
    fs::remove_all(testsupport::TestRoot() + "/data/applications", ec);
  }
  // The desktop's program for RTF documents: a script that writes its
  // arguments, one a line.
  std::string InstalleerTekstverwerker(bool uitvoerbaar = true) {
    const std::string prog = map_ + "/tekstverwerker.sh";
    // Appends, so the arguments of a second start come after those of the first. The quotes keep a
    // path with spaces on one line.
    SchrijfBestand(prog, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + uit_ + "'; done\n");
    ::chmod(prog.c_str(), uitvoerbaar ? 0755 : 0644);
    const std::string apps = testsupport::TestRoot() + "/data/applications";
    fs::create_directories(apps);
    // %F hands over a list of files, which lets one start open several documents.
    SchrijfBestand(apps + "/tekstverwerker.desktop",
                   "[Desktop Entry]\nType=Application\nExec=\"" + prog + "\" %F\nMimeType=application/rtf;text/rtf;\n");
    return prog;
  }
  // The program's arguments once `aantal` lines have arrived.
  std::vector<std::string> Argumenten(size_t aantal) {
    std::vector<std::string> regels;
    // The program runs on its own, so its output may come later. Waits at most 200 times 20 ms,
    // about four seconds, then returns what there is and leaves the comparison to fail.
    for (int i = 0; i < 200; ++i) {
      regels.clear();
      std::string t = LeesBestand(uit_);
      size_t begin = 0, eind;
      // A line counts once its line end is there, so a half-written path is not taken for a whole
      // one.
      while ((eind = t.find('\n', begin)) != std::string::npos) {
        regels.push_back(t.substr(begin, eind - begin));
        begin = eind + 1;
      }
      if (regels.size() >= aantal) break;
      platform::Slaap(20);
    }
    return regels;
  }
  TRTFDocInfo* Document(const std::string& naam, const std::string& bestand, const std::string& tekst) {
    TRTFDocInfo* d = WinRtf.NieuwDocument(naam);
    d->BestandsNaam = bestand;
    // Holds \cb3 and \cb0 on purpose: in the saved file they have become \highlight3 and
    // \highlight0.
    d->Regels.Add("{\\rtf1\\ansi {\\highlight3\\cb3 " + tekst + "\\cb0}");
    d->Regels.Add("}");
    return d;
  }
  static bool AlleenLezen(const std::string& pad) {
    // Looks at the permission bit instead of trying to write, because root can write to a
    // read-only file as well.
    return (fs::status(pad).permissions() & fs::perms::owner_write) == fs::perms::none;
  }
  std::string map_, uit_;
};

TEST_F(TekstverwerkerTest, ModeTwoTwiceReplacesTheReadOnlyCopy) {
  InstalleerTekstverwerker();
  TRTFDocInfo* d = Document("VA2022_1", map_ + "/VA2022_1.rtf", "eerste");
  ASSERT_TRUE(WinRtf.OpenInTekstverwerker(2));
  const std::string kopie = GeefTempMap() + "/VA2022_1.rtf";
  EXPECT_EQ(WinRtf.DocumentMap(), GeefTempMap());
  // Saving in mode 2 points the document at the copy, so the second round below starts from the
  // temporary path.
  EXPECT_EQ(d->BestandsNaam, kopie);
  EXPECT_TRUE(AlleenLezen(kopie));
  EXPECT_FALSE(d->NietBewaard);
  EXPECT_EQ(LeesBestand(kopie), "{\\rtf1\\ansi {\\highlight3\\highlight3 eerste\\highlight0}\r\n}\r\n");
  EXPECT_FALSE(fs::exists(map_ + "/VA2022_1.rtf"));
  EXPECT_EQ(Argumenten(1), std::vector<std::string>{kopie});

  // Changes the text in memory, so that the content shows whether the read-only file was really
  // replaced.
  d->Regels[0] = "{\\rtf1\\ansi tweede";
  ASSERT_TRUE(WinRtf.OpenInTekstverwerker(2));
  EXPECT_TRUE(AlleenLezen(kopie));
  EXPECT_EQ(LeesBestand(kopie), "{\\rtf1\\ansi tweede\r\n}\r\n");
  EXPECT_EQ(Argumenten(2), (std::vector<std::string>{kopie, kopie}));
  std::error_code ec;
  // Makes the copy writable again for whatever uses the temporary folder next.
  fs::permissions(kopie, fs::perms::owner_write, fs::perm_options::add, ec);
}

TEST_F(TekstverwerkerTest, ModesZeroAndOneWriteNextToTheDocumentAndOpenAllInOneStart) {
  InstalleerTekstverwerker();
  Document("a", map_ + "/a.txt", "a");          // becomes a.RTF
  Document("b", map_ + "/b.Rtf", "b");          // keeps its extension
  Document("c", map_ + "/c met spatie", "c");   // no extension
  SchrijfBestand(map_ + "/b.Rtf", "oud");
  Antwoord(platform::mrNo);                     // b is kept
  ASSERT_TRUE(WinRtf.OpenInTekstverwerker(0));
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst, "Editorbestand " + map_ + "/b.Rtf bestaat al. \r\nOverschrijven?");
  EXPECT_EQ(Getoond()[0].soort, platform::mtWarning);
  EXPECT_EQ(LeesBestand(map_ + "/b.Rtf"), "oud");
  // The extension is compared without regard to case; otherwise b.Rtf would have been written as
  // b.RTF with no question asked.
  EXPECT_FALSE(fs::exists(map_ + "/b.RTF"));
  // A refused document is left out of the start as well, and the others keep their order.
  EXPECT_EQ(Argumenten(2), (std::vector<std::string>{map_ + "/a.RTF", map_ + "/c met spatie.RTF"}));
  EXPECT_FALSE(AlleenLezen(map_ + "/a.RTF"));

  // Mode 1 overwrites without asking.
  fs::remove(uit_);
  // The argument file was removed first; as the script appends, the two paths from mode 0 would
  // otherwise still lead the list.
  ASSERT_TRUE(WinRtf.OpenInTekstverwerker(1));
  EXPECT_NE(LeesBestand(map_ + "/b.Rtf"), "oud");
  EXPECT_EQ(Argumenten(3), (std::vector<std::string>{map_ + "/a.RTF", map_ + "/b.Rtf", map_ + "/c met spatie.RTF"}));
}

TEST_F(TekstverwerkerTest, ADocumentWithoutAFileNameIsSavedUnderItsOwnNameNotAsAHiddenFile) {
  InstalleerTekstverwerker();
  // Without a file name the document's own name is used in DocumentMap(), with '/' replaced by '_'
  // so that it does not act as a folder.
  Document("VA 2022 / Jansen", "", "a");
  // Has a folder but neither a file name nor a document name, so the file is called Document.
  Document("", map_ + "/", "b");
  ASSERT_TRUE(WinRtf.OpenInTekstverwerker(1));
  const std::string eerste = WinRtf.DocumentMap() + "/VA 2022 _ Jansen.RTF";
  const std::string tweede = map_ + "/Document.RTF";
  EXPECT_EQ(Argumenten(2), (std::vector<std::string>{eerste, tweede}));
  EXPECT_TRUE(fs::exists(eerste));
  EXPECT_TRUE(fs::exists(tweede));
  EXPECT_FALSE(fs::exists(WinRtf.DocumentMap() + "/.RTF"));
  EXPECT_FALSE(fs::exists(map_ + "/.RTF"));
  // A relative path, so this looks in the working directory.
  EXPECT_FALSE(fs::exists(".RTF"));
}

TEST_F(TekstverwerkerTest, NoProgramOrAFailingStartIsReported) {
  Document("a", map_ + "/a.rtf", "a");
  Antwoord(platform::mrOk);
  EXPECT_FALSE(WinRtf.OpenInTekstverwerker(1));
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst, "Fout bij openen " + map_ + "/a.rtf:  \r\nEr is geen programmma verbonden met bestand");

  // Now the association exists but the script lacks its execute permission, so the lookup succeeds
  // and the start fails.
  const std::string prog = InstalleerTekstverwerker(false);
  Antwoord(platform::mrOk);
  EXPECT_FALSE(WinRtf.OpenInTekstverwerker(1));
  ASSERT_EQ(Getoond().size(), 2u);
  EXPECT_EQ(Getoond()[1].tekst.rfind("Fout bij opstarten " + prog + "\r\n", 0), 0u);
  // The reason after the prefix is checked for presence alone, not for its wording.
  EXPECT_GT(Getoond()[1].tekst.size(), ("Fout bij opstarten " + prog + "\r\n").size());

  // A document that cannot be written is skipped with its message; nothing
  // is left to open.
  WinRtf.VerwijderDocumenten();
  // The earlier document had to go first, or it would still be saved and opened. The count of
  // three below shows that an empty start adds no message of its own.
  Document("weg", map_ + "/geen/map/weg.rtf", "x");
  Antwoord(platform::mrOk);
  EXPECT_FALSE(WinRtf.OpenInTekstverwerker(1));
  ASSERT_EQ(Getoond().size(), 3u);
  EXPECT_EQ(Getoond()[2].tekst.rfind("Kan bestand \"" + map_ + "/geen/map/weg.rtf\" niet opslaan:", 0), 0u);
}

}  // namespace
