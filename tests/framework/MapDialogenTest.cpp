/*
 * Checks the level-by-level folder search and the two folder dialogs, all on real folders made for
 * each test. TDirDlg runs modally through VraagDir, so its tests hand over an action that works
 * the dialog while it is open and set the answers to message boxes beforehand. TqhDirDlg is
 * created and driven directly. Hooks, scripted actions and answers are shared state, which is why
 * the tear-down clears the hooks and the modal script.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "framework/DirDialg.h"
#include "framework/HoofdInstellingen.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "framework/MapZoeken.h"
#include "framework/QhDirDialg.h"
#include "platform/Application.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "platform/MessageDlg.h"
#include "tests/support/TestSupport.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A small folder tree: a/b holds the data file, c holds one, a/lus is a link
// back to the top.
std::string MaakBoom() {
  std::string r = testsupport::NieuweMap("boom");
  fs::create_directories(r + "/a/b");
  fs::create_directories(r + "/c");
  // The extensions differ in case on purpose: a pattern in lower case has to match all three data
  // files, while ander.txt must not match.
  testsupport::SchrijfBestand(r + "/a/b/Klant.A22a", "x");
  testsupport::SchrijfBestand(r + "/c/z.a22a", "x");
  testsupport::SchrijfBestand(r + "/c/b.A22A", "x");
  testsupport::SchrijfBestand(r + "/a/ander.txt", "x");
  // Makes the tree circular, so a search that followed links would keep coming back to the top.
  fs::create_directory_symlink(r, r + "/a/lus");
  return r;
}

TEST(MapZoeken, TheSearchGoesLevelByLevelAndNeverFollowsALink) {
  std::string r = MaakBoom();
  std::vector<std::string> mappen, vondsten;
  ZoekBreedte(
      r, "*.a22a", [&](const std::string& m) { mappen.push_back(m); },
      [&](const std::string& n, const std::string& m) { vondsten.push_back(m + n); }, nullptr);
  // Folders are visited by depth: the top, then a and c, then a/b. That is why the file in c is
  // found before the one in a/b. Each folder yields one file, the first by name, so z.a22a is not
  // reported.
  EXPECT_EQ(mappen, (std::vector<std::string>{r + "/", r + "/a/", r + "/c/", r + "/a/b/"}));
  EXPECT_EQ(vondsten, (std::vector<std::string>{r + "/c/b.A22A", r + "/a/b/Klant.A22a"}));

  vondsten.clear();
  // The last argument is asked whether to stop, so the search ends after the first find. The
  // folder callback may be left null.
  ZoekBreedte(r, "*.a22a", nullptr, [&](const std::string& n, const std::string&) { vondsten.push_back(n); },
              [&] { return !vondsten.empty(); });
  EXPECT_EQ(vondsten, std::vector<std::string>{"b.A22A"});

  // The result is the name as it is on disk, not as it was asked for. No match, a missing folder
  // and an empty pattern all give an empty string.
  EXPECT_EQ(EersteBestand(r + "/a/b", "klant.a22a"), "Klant.A22a");
  EXPECT_EQ(EersteBestand(r + "/a", "*.a22a"), "");
  EXPECT_EQ(EersteBestand(r + "/weg", "*.a22a"), "");
  EXPECT_EQ(EersteBestand(r + "/c", ""), "");
}

TEST(MapZoeken, AnUnreadableFolderIsPassedOver) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every folder";
  std::string r = MaakBoom();
  chmod((r + "/a").c_str(), 0);
  std::vector<std::string> vondsten;
  ZoekBreedte(r, "*.a22a", nullptr, [&](const std::string& n, const std::string&) { vondsten.push_back(n); }, nullptr);
  // Access is restored before the check, so that the tree can be removed later whatever the
  // outcome. While a was closed, a/b below it was out of reach too, which leaves just the file in
  // c.
  chmod((r + "/a").c_str(), 0755);
  EXPECT_EQ(vondsten, std::vector<std::string>{"b.A22A"});
}

class DirDlgTest : public testing::Test {
 protected:
  void SetUp() override {
    NetwerkIniNaam = "";
    InstellingenCsidl = 28;
    // Removes what an earlier test may have stored, as the history test counts entries exactly.
    fs::remove_all(testsupport::TestRoot() + "/data/Tressoma");
  }
  void TearDown() override {
    // The history test couples the hooks to a local object that no longer exists at this point.
    HoofdvensterHaken() = {};
    ModaalTest::Wis();
  }
  // Runs VraagDir with an action on the dialog.
  bool Vraag(std::string& map, const std::string& standaard, std::function<void(TDirDlg&)> actie) {
    // The action may capture the test's locals by reference, since VraagDir returns after the
    // dialog has closed. The cast to a reference throws if some other form is shown.
    ModaalTest::Actie([actie](TCustomForm& f) { actie(dynamic_cast<TDirDlg&>(f)); });
    return VraagDir("Kies", map, standaard);
  }
};

TEST_F(DirDlgTest, WithoutAFolderAndAMissingDefaultItStartsInTheCurrentFolder) {
  std::string map, huidig = HuidigeMap();
  bool zichtbaar = true;
  std::string begin;
  // An empty map and a missing default leave the current folder as the start, and the button for
  // the default is hidden because there is nothing to go to.
  EXPECT_FALSE(Vraag(map, "/bestaat/niet", [&](TDirDlg& d) {
    zichtbaar = d.btnStandaardwaarde->Visible();
    begin = d.Gekozen();
    d.CancelBtn->Click();
  }));
  EXPECT_FALSE(zichtbaar);
  EXPECT_EQ(begin, huidig);
  EXPECT_EQ(ModaalTest::Getoond().back().caption, "Kies");

  std::string standaard = testsupport::NieuweMap("standaard");
  std::string elders = testsupport::NieuweMap("elders");
  // A folder passed in goes before the default. The button then switches to the default, and OK
  // writes that back into map.
  map = elders;
  EXPECT_TRUE(Vraag(map, standaard, [&](TDirDlg& d) {
    zichtbaar = d.btnStandaardwaarde->Visible();
    begin = d.Gekozen();
    d.btnStandaardwaarde->Click();
    d.OKBtn->Click();
  }));
  EXPECT_TRUE(zichtbaar);
  EXPECT_EQ(begin, elders);
  EXPECT_EQ(map, standaard);
}

TEST_F(DirDlgTest, AFolderThatDoesNotExistIsCreatedOnlyWhenTheUserAgrees) {
  std::string nieuw = testsupport::NieuweMap("nieuw") + "/een/twee";
  std::string map;
  bool eersteKeer = true;
  EXPECT_TRUE(Vraag(map, "", [&](TDirDlg& d) {
    d.ESelectedDir->SetCaption("");
    d.OKBtn->Click();
    // The answer can still be set after the click, because the check and its message run when the
    // dialog tries to close. Sluit makes such an attempt and tells whether it succeeded.
    MeldingTest::Antwoord(mrOk);
    EXPECT_FALSE(ModaalTest::Sluit(d));  // nothing chosen
    d.ESelectedDir->SetCaption(nieuw);
    d.Tik();  // no such folder: the choice stays
    MeldingTest::Antwoord(mrCancel);
    d.OKBtn->Click();
    eersteKeer = ModaalTest::Sluit(d);
    // The same question is now answered with yes, so the dialog closes once the action ends. Both
    // missing levels, een and twee, are created in one go.
    MeldingTest::Antwoord(mrOk);
    d.OKBtn->Click();
  }));
  EXPECT_FALSE(eersteKeer);
  ASSERT_EQ(MeldingTest::Getoond().size(), 3u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "Geen geldig opslaggebied gekozen");
  EXPECT_EQ(MeldingTest::Getoond()[1].tekst, "Map " + nieuw + " bestaat niet. Map aanmaken?");
  EXPECT_TRUE(fs::is_directory(nieuw));
  EXPECT_EQ(map, nieuw);
}

TEST_F(DirDlgTest, TheHistoryKeepsTenFoldersNewestFirstWithoutDoubles) {
  // The dialog keeps its history in this object's settings file, so the file must exist and the
  // hooks must be coupled before the first question.
  TKorHoofdInstellingen venster;
  venster.CreateIniBestanden();
  venster.KoppelHaken();
  std::vector<std::string> mappen;
  for (int i = 0; i < 12; ++i) mappen.push_back(testsupport::NieuweMap("hist" + std::to_string(i)));
  // Each choice starts from the previous one, which goes into the history.
  std::string map;
  for (const std::string& m : mappen) {
    ASSERT_TRUE(Vraag(map, "", [&](TDirDlg& d) {
      d.ESelectedDir->SetCaption(m);
      d.OKBtn->Click();
    }));
  }
  TIniFile ini(venster.IniBestand().Pad());
  // Twelve choices leave ten: number 11 is on top at PrevDir0 and number 2 is last at PrevDir9,
  // while 0 and 1 have dropped off.
  EXPECT_EQ(ini.ReadString("Directories", "PrevDir0", ""), mappen[11]);
  EXPECT_EQ(ini.ReadString("Directories", "PrevDir9", ""), mappen[2]);
  EXPECT_FALSE(ini.ValueExists("Directories", "PrevDir10"));
  EXPECT_EQ(ini.ReadString("DirDlg", "WindowsState", ""), "Normaal");

  // An earlier folder, chosen through the list, moves to the top.
  std::vector<std::string> historie;
  map.clear();
  ASSERT_TRUE(Vraag(map, "", [&](TDirDlg& d) {
    EXPECT_EQ(d.lbHist->Items().Count(), 10);
    // With number 11 at index 0, index 4 is number 11 - 4 = 7. Choosing it moves it to the top and
    // removes its old place, so it occurs once.
    d.lbHist->SetItemIndex(4);
    d.lbHist->OnClick(d.lbHist);
    d.OKBtn->Click();
    historie = d.Historie();
  }));
  EXPECT_EQ(map, mappen[7]);
  ASSERT_GE(historie.size(), 2u);
  EXPECT_EQ(historie[0], mappen[7]);
  EXPECT_EQ(ini.ReadString("Directories", "PrevDir0", ""), mappen[7]);
  EXPECT_EQ(std::count(historie.begin(), historie.end(), mappen[7]), 1);
}

TEST_F(DirDlgTest, MovingToAFolderFollowsTheTreeAndTheEdit) {
  std::string verborgen = testsupport::NieuweMap("zicht") + "/.verborgen/map";
  fs::create_directories(verborgen);
  std::string ander = testsupport::NieuweMap("ander");
  auto* d = Create<TDirDlg>(nullptr);
  // Spaces around the path and the slash at the end are removed before the folder is used.
  d->SetDirectory("  " + ander + "/ ");
  EXPECT_EQ(d->Gekozen(), ander);
  EXPECT_EQ(d->cxShellTreeView1->Path(), ander);
  EXPECT_FALSE(d->cxShellTreeView1->ShowHidden());
  // The path runs through a folder whose name starts with a dot, so the tree must show hidden
  // folders to be able to reach it. The previous choice moves into the history.
  d->SetDirectory(verborgen);
  EXPECT_TRUE(d->cxShellTreeView1->ShowHidden());
  EXPECT_EQ(d->ESelectedDir->Caption(), verborgen);
  EXPECT_EQ(d->Historie(), std::vector<std::string>{ander});
  d->SetDirectory("/bestaat/niet");  // no storage folder: nothing changes
  EXPECT_EQ(d->Gekozen(), verborgen);
  // A blank path is different from a missing folder: it clears the choice, the edit and the tree.
  d->SetDirectory(" ");
  EXPECT_EQ(d->Gekozen(), "");
  EXPECT_EQ(d->ESelectedDir->Caption(), "");
  EXPECT_EQ(d->cxShellTreeView1->Path(), "");
  d->Free();
}

class QhDirDlgTest : public testing::Test {
 protected:
  void SetUp() override {
    boom_ = MaakBoom();
    dlg_ = Create<TqhDirDlg>(nullptr);
    dlg_->ZoekBestand = "*.a22a";
  }
  void TearDown() override { dlg_->Free(); }
  std::string boom_;
  TqhDirDlg* dlg_ = nullptr;
};

TEST_F(QhDirDlgTest, TheListedFolderShowsItsDataFileAndBecomesTheChoice) {
  // ZetMap keeps the path as given, whereas a choice made in the list gets a slash at the end.
  dlg_->ZetMap(boom_ + "/c");
  EXPECT_EQ(dlg_->GekozenMap, boom_ + "/c");
  dlg_->DirListBox->SetDirectory(boom_ + "/a/b");
  EXPECT_EQ(dlg_->GekozenMap, boom_ + "/a/b/");
  EXPECT_EQ(dlg_->lblSelectie->Caption(), boom_ + "/a/b/");
  ASSERT_EQ(dlg_->AantalGevonden(), 1);
  EXPECT_EQ(dlg_->sgGevonden->Cells(0, 0), "Klant.A22a");
  EXPECT_EQ(dlg_->sgGevonden->Cells(1, 0), boom_ + "/a/b/");
  // Listing covers the folder itself and not what lies below it, so the file in a/b does not count
  // for a.
  dlg_->DirListBox->SetDirectory(boom_ + "/a");
  EXPECT_EQ(dlg_->AantalGevonden(), 0);
}

TEST_F(QhDirDlgTest, TheSearchListsEveryFolderWithTheFileAndStopTakesTheFirst) {
  dlg_->DirListBox->SetDirectory(boom_);
  dlg_->Zoek();
  ASSERT_EQ(dlg_->AantalGevonden(), 2);
  // Rows come in the order of the search, by depth, so c is above a/b.
  EXPECT_EQ(dlg_->sgGevonden->Cells(1, 0), boom_ + "/c/");
  EXPECT_EQ(dlg_->sgGevonden->Cells(1, 1), boom_ + "/a/b/");
  EXPECT_FALSE(dlg_->btnStop->Enabled());
  EXPECT_FALSE(dlg_->lblGevonden->Visible());
  // Stop takes the first row found, even after the search has ended. Selecting another row
  // afterwards changes the choice again.
  dlg_->Stop();
  EXPECT_EQ(dlg_->GekozenMap, boom_ + "/c/");
  dlg_->sgGevonden->SetRow(1);
  EXPECT_EQ(dlg_->GekozenMap, boom_ + "/a/b/");

  // Stop with no row found leaves the choice.
  dlg_->ZoekBestand = "*.niets";
  // Moving the list already makes a the choice. The search then finds nothing, so Stop has no row
  // to take and a remains.
  dlg_->DirListBox->SetDirectory(boom_ + "/a");
  dlg_->Zoek();
  EXPECT_EQ(dlg_->AantalGevonden(), 0);
  dlg_->Stop();
  EXPECT_EQ(dlg_->GekozenMap, boom_ + "/a/");
}

}  // namespace
