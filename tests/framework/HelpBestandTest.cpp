/*
 * Checks how SetHelpBestand finds the help file, asks the user for it, copies it from a network
 * drive to a local folder and remembers the choices, and how a help request opens it in the
 * browser. The tests write files and settings under the test root, queue the answers to messages
 * and dialogs, call SetHelpBestand and then look at HelpBestand and the settings file. Answers
 * must be queued before the call, because the questions come up inside it. The mount table, the
 * help file and the window hooks are global, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "framework/HoofdInstellingen.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "platform/core/Drives.h"
#include "platform/FileDialog.h"
#include "platform/core/Files.h"
#include "platform/Help.h"
#include "platform/core/IniFile.h"
#include "platform/MessageDlg.h"
#include "platform/core/Shell.h"
#include "tests/support/TestSupport.h"

using namespace platform;
using testsupport::LeesBestand;
using testsupport::SchrijfBestand;
namespace fs = std::filesystem;

namespace {

// The program folder and a network share under the test root; the mount
// table names the share as a network mount (cifs) and the rest as a fixed drive.
class HelpBestandTest : public testing::Test {
 protected:
  void SetUp() override {
    // The expected paths are compared as text, so links in the root are resolved once here.
    r_ = fs::canonical(testsupport::TestRoot()).string();
    Wis();
    net_ = testsupport::NieuweMap("share");
    fs::create_directories(r_ + "/programma");
    SchrijfBestand(r_ + "/mounts", "/dev/sda1 / ext4 rw 0 0\n//srv/share " + net_ + " cifs rw 0 0\n");
    ZetKoppeltabel(r_ + "/mounts");
    // An empty name and a set folder number leave no network settings file in play. Both must be
    // in place before CreateIniBestanden, so that the tests depend on the local settings alone.
    NetwerkIniNaam = "";
    InstellingenCsidl = 28;
    h_.Toepassing = "Quilor2022";
    h_.CreateIniBestanden();
    h_.KoppelHaken();
  }
  void TearDown() override {
    ZetKoppeltabel("");
    ZetHelpBestand("");
    Wis();
  }
  // Runs before and after each test. Besides the files it resets the hooks and the help file name,
  // which are globals that would otherwise carry over into the next test.
  void Wis() {
    for (const char* p : {"/data/Tressoma", "/common/Tressoma", "/windows/Tressoma.ini", "/programma/Quilor2022.html",
                          "/programma/test_framework.ini"})
      fs::remove_all(r_ + p);
    HoofdvensterHaken() = {};
    HelpBestandsNaam.clear();
  }
  // Opens the settings file by its path for each call, apart from the object h_ uses, so a test
  // sees what has reached the file.
  TIniFile Lokaal() { return TIniFile(r_ + "/data/Tressoma/Instellingen/TressomaLokaal.ini"); }
  std::string HelpMap() { return r_ + "/data/Tressoma/Help/"; }
  std::string r_, net_;
  TKorHoofdInstellingen h_;
};

TEST_F(HelpBestandTest, TheHelpFileNextToTheProgramOnALocalDriveIsUsedAsItIs) {
  SchrijfBestand(r_ + "/programma/Quilor2022.html", "<html/>");
  h_.SetHelpBestand();
  EXPECT_EQ(HelpBestandsNaam, "Quilor2022.html");
  EXPECT_EQ(HelpBestand(), r_ + "/programma/Quilor2022.html");
  EXPECT_FALSE(h_.HelpNietLokaal);
}

// Goes through three calls: the user declines to search, the user points out the file, and the
// stored setting answers without a question.
TEST_F(HelpBestandTest, AMissingHelpFileIsLookedForByTheUserOrLeftOut) {
  MeldingTest::Antwoord(mrNo);
  h_.SetHelpBestand();
  EXPECT_EQ(HelpBestand(), "");
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "Kan het helpbestand niet vinden. \r\nWilt u het helpbestand zelf zoeken? ");
  EXPECT_EQ(MeldingTest::Getoond()[0].soort, mtWarning);

  // The file lies in a folder that the program has no setting for yet, so only the dialog can lead
  // to it.
  std::string elders = testsupport::NieuweMap("elders") + "/Quilor2022.html";
  SchrijfBestand(elders, "<html/>");
  MeldingTest::Antwoord(mrYes);
  BestandDialoogTest::Wis();
  BestandDialoogTest::Antwoord(elders);
  h_.SetHelpBestand();
  // The dialog starts in the program folder and its filter accepts just the one file name.
  ASSERT_EQ(BestandDialoogTest::Getoond().size(), 1u);
  EXPECT_EQ(BestandDialoogTest::Getoond()[0].Filter, "Helpbestand (Quilor2022.html) |Quilor2022.html");
  EXPECT_EQ(BestandDialoogTest::Getoond()[0].InitialDir, r_ + "/programma/");
  EXPECT_EQ(HelpBestand(), elders);
  EXPECT_EQ(Lokaal().ReadString("Quilor2022Veltra", "Helpbestand", ""), elders);
  // Next time the setting is enough.
  ZetHelpBestand("");
  h_.SetHelpBestand();
  EXPECT_EQ(HelpBestand(), elders);
}

// The first call has a HelpDir setting and copies without asking. The second has none and goes
// through the folder question twice.
TEST_F(HelpBestandTest, AHelpFileOnANetworkMountIsCopiedToTheLocalHelpFolder) {
  // Found next to a program on the share: the settings root's help folder takes the copy.
  std::string opShare = net_ + "/Quilor2022.html";
  SchrijfBestand(opShare, "<html>net</html>");
  Lokaal().WriteString("Quilor2022Veltra", "Helpbestand", opShare);
  std::string lokaleMap = testsupport::NieuweMap("lokalehelp");
  Lokaal().WriteString("Algemeen", "HelpDir", lokaleMap);
  h_.SetHelpBestand();
  EXPECT_TRUE(h_.HelpNietLokaal);
  EXPECT_EQ(HelpBestand(), lokaleMap + "/Quilor2022.html");
  EXPECT_EQ(LeesBestand(lokaleMap + "/Quilor2022.html"), "<html>net</html>");

  // Without a local folder setting the user chooses one: a network folder is
  // refused once, then a local folder is taken and remembered.
  Lokaal().DeleteKey("Algemeen", "HelpDir");
  // Written as false on purpose: choosing a local folder must remove the key, which the last check
  // of this test confirms.
  Lokaal().WriteBool("Algemeen", "IgnoreNetwerkHelp", false);
  std::string tweede = testsupport::NieuweMap("tweede");
  std::vector<std::string> keuzes{net_, tweede};
  std::vector<std::string> gevraagd;
  // Records the title and the folder each question starts with, then gives the next choice. A
  // third question would make at() throw, so repeated asking cannot go unnoticed.
  h_.VraagMap = [&](const std::string& titel, std::string& map, const std::string&) {
    gevraagd.push_back(titel + "|" + map);
    map = keuzes.at(gevraagd.size() - 1);
    return true;
  };
  MeldingTest::Wis();
  // The first answer closes the explanation; the second refuses the network folder, which makes
  // the folder question come back.
  MeldingTest::Antwoord(mrOk);
  MeldingTest::Antwoord(mrNo);
  h_.SetHelpBestand();
  ASSERT_EQ(MeldingTest::Getoond().size(), 2u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst,
            "Om de help te kunnen raadplegen moet het helpbestand (Quilor2022.html) \r\nop een lokale schijf staan. "
            "Selecteer in het volgende scherm een lokaal \r\nopslaggebied waarheen het helpbestand kan worden "
            "verplaatst. ");
  EXPECT_EQ(MeldingTest::Getoond()[1].tekst,
            "Het gekozen opslaggebied bevindt zich niet op een lokale schijf. \r\n(" + net_ +
                ")\r\nDe help kan dan alleen worden gebruikt in combinatie met een \r\nspeciale systeeminstelling. Wil "
                "u dit opslaggebied gebruiken? ");
  // The first question opens at the help folder of the settings root, the second at the folder
  // that was just refused.
  EXPECT_EQ(gevraagd, (std::vector<std::string>{"Lokaal opslaggebied helpbestand|" + HelpMap(),
                                                "Lokaal opslaggebied helpbestand|" + net_}));
  EXPECT_EQ(HelpBestand(), tweede + "/Quilor2022.html");
  EXPECT_EQ(Lokaal().ReadString("Algemeen", "HelpDir", ""), tweede);
  EXPECT_FALSE(Lokaal().ValueExists("Algemeen", "IgnoreNetwerkHelp"));
}

// Four situations in turn: the setting is already there, the user accepts a network folder, the
// user cancels, and the user picks the help folder of the settings root.
TEST_F(HelpBestandTest, ANetworkHelpFolderIsAcceptedOnlyWithTheSpecialSetting) {
  std::string opShare = net_ + "/Quilor2022.html";
  SchrijfBestand(opShare, "<html/>");
  Lokaal().WriteString("Quilor2022Veltra", "Helpbestand", opShare);
  fs::create_directories(net_ + "/help");
  Lokaal().WriteString("Algemeen", "HelpDir", net_ + "/help");
  // With this setting on, a HelpDir on the share is used without a message, so no answers are
  // queued for this call.
  Lokaal().WriteBool("Algemeen", "IgnoreNetwerkHelp", true);
  h_.SetHelpBestand();
  EXPECT_EQ(HelpBestand(), net_ + "/help/Quilor2022.html");

  // The user accepts a network folder: the setting is written and the help
  // folder of the settings root is never stored as "HelpDir".
  Lokaal().DeleteKey("Algemeen", "HelpDir");
  Lokaal().DeleteKey("Algemeen", "IgnoreNetwerkHelp");
  h_.VraagMap = [&](const std::string&, std::string& map, const std::string&) {
    map = net_ + "/help";
    return true;
  };
  MeldingTest::Antwoord(mrOk);
  // Yes to the warning about a network folder is what writes IgnoreNetwerkHelp, so the keys are
  // deleted first to show that the call itself sets it.
  MeldingTest::Antwoord(mrYes);
  h_.SetHelpBestand();
  EXPECT_EQ(HelpBestand(), net_ + "/help/Quilor2022.html");
  EXPECT_TRUE(Lokaal().ReadBool("Algemeen", "IgnoreNetwerkHelp", false));

  // A cancelled choice keeps the help file on the share.
  Lokaal().DeleteKey("Algemeen", "HelpDir");
  Lokaal().DeleteKey("Algemeen", "IgnoreNetwerkHelp");
  h_.VraagMap = [](const std::string&, std::string&, const std::string&) { return false; };
  // One answer is enough here: the explanation comes before the folder choice, and after a
  // cancelled choice there is no folder to warn about.
  MeldingTest::Antwoord(mrOk);
  h_.SetHelpBestand();
  EXPECT_EQ(HelpBestand(), opShare);
  std::string lokaal;
  h_.VraagMap = [&](const std::string&, std::string& map, const std::string&) {
    map = HelpMap();
    return true;
  };
  // An old HelpDir is put in first. Choosing the default help folder must delete the key, not
  // merely leave it unwritten.
  Lokaal().WriteString("Algemeen", "HelpDir", testsupport::NieuweMap("oud"));
  EXPECT_TRUE(h_.KiesLokaleHelpMap(lokaal));
  EXPECT_FALSE(Lokaal().ValueExists("Algemeen", "HelpDir"));
}

// SetHelpBestand handles the error itself: it shows one message instead of throwing, and it clears
// the help file that was set before.
TEST_F(HelpBestandTest, AnErrorLeavesTheProgramWithoutHelp) {
  ZetHelpBestand("/oud.html");
  TKorHoofdInstellingen zonderIni;  // no settings object yet
  zonderIni.Toepassing = "Quilor2022";
  MeldingTest::Antwoord(mrOk);
  zonderIni.SetHelpBestand();
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst,
            "Fout in SetHelpBestand:\r\nInibestand nog niet gecreeerd\r\nGeen hulp beschikbaar.");
  EXPECT_EQ(MeldingTest::Getoond()[0].soort, mtError);
  EXPECT_EQ(HelpBestand(), "");
}

TEST_F(HelpBestandTest, AHelpRequestOpensTheFileAtItsAnchorInTheBrowser) {
  EXPECT_FALSE(HelpTrefwoord("Klanten"));  // no help file
  std::string map = testsupport::NieuweMap("browser");
  std::string script = map + "/browser.sh";
  // Stands in for the browser and writes each argument on a line of its own, so the test can read
  // back exactly what was passed.
  SchrijfBestand(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + map + "/uit'\n");
  ::chmod(script.c_str(), 0755);
  ZetOpener(script);
  // The space in the name is there to show the encoding: it becomes %20 in the address, and
  // context 205 becomes the anchor #context-205.
  ZetHelpBestand(r_ + "/programma/Quilor2022 help.html");
  EXPECT_TRUE(HelpContext(205));
  ZetOpener("");
  // The script may finish after HelpContext has returned, so its output is awaited for at most 100
  // x 20 ms, about two seconds.
  for (int i = 0; i < 100 && LeesBestand(map + "/uit").empty(); ++i) Slaap(20);
  EXPECT_EQ(LeesBestand(map + "/uit"), "file://" + r_ + "/programma/Quilor2022%20help.html#context-205\n");
}

}  // namespace
