// The settings-files dialog offscreen on a temporary settings root: the groups
// it fills, the central file chosen, in use or made new (with "vervangen" and
// "Ander opslaggebied kiezen"), the settings root moved, and its keys.
#include "mainwindow/dialogen/DlgIniInstellingen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/DirDialg.h"
#include "framework/HoofdInstellingen.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "framework/core/TressomaIni.h"
#include "platform/Application.h"
#include "platform/FileDialog.h"
#include "platform/Help.h"
#include "platform/MessageDlg.h"
#include "platform/PrinterAfbeelding.h"
#include "platform/RadioGroup.h"
#include "platform/core/IniFile.h"
#include "tests/support/TestSupport.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Gives each test an empty settings tree. A test first writes the ini files it needs, then calls
// Hoofdvenster to make the settings object from them, then Toon to run the dialog. Disk state, a
// few process-wide values and the main window hooks are shared between tests, so Wis runs both
// before and after each one.
class DlgIniInstellingenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Wis();
    r_ = testsupport::TestRoot();
    lokaal_ = r_ + "/data/Tressoma/Instellingen/TressomaLokaal.ini";
    gedeeld_ = r_ + "/common/Tressoma/Tressoma.ini";
    // Set after Wis, which calls HerstelHoofdvensterHaken. The dialog reports updated files here;
    // the title and the number of lines are kept so a test can check them once the dialog is gone.
    // The lambda holds `this`, so the hook must not outlive the fixture.
    HoofdvensterHaken().ResultatenVenster = [this](const TStringList& regels, const std::string& titel) {
      resultaatTitel_ = titel;
      resultaat_ = regels.Count();
    };
  }
  void TearDown() override {
    // The settings object goes first, so Wis removes the files after its destructor has run. From
    // here the IniBestand hook yields null until Wis calls HerstelHoofdvensterHaken.
    ini_.reset();
    Wis();
  }
  // Static and free of fixture fields, so a test with several cases can also call it between them.
  // Paths that do not exist are no error: remove_all and remove then simply remove nothing. The
  // last path in the list is a single file, which remove_all takes too.
  static void Wis() {
    const std::string& r = testsupport::TestRoot();
    for (const char* p : {"/data/Tressoma", "/config/Tressoma", "/Documents/Tressoma", "/common/Tressoma",
                          "/windows/Tressoma.ini"})
      fs::remove_all(r + p);
    fs::remove(GeefProgrammaIniNaam());
    // These values live in the process and not in the files, so deleting the files does not reset
    // them. Left alone, a value set by one test would still be there in the next.
    NetwerkIniNaam = "*";
    InstellingenCsidl = -1;
    HerstelHoofdvensterHaken();
  }
  // The parent folder is made first because Wis takes away whole folders. Tests also call this
  // twice on one path, as with lokaal_ after CentraalInGebruik, and count on the second text
  // replacing the first.
  static void Schrijf(const std::string& pad, const std::string& inhoud) {
    fs::create_directories(fs::path(pad).parent_path());
    testsupport::SchrijfBestand(pad, inhoud);
  }
  // Opens the file anew on each call, so it reads what is on disk and not what the dialog's own
  // objects hold. An absent key and an empty one both give "".
  static std::string Lees(const std::string& pad, const char* sleutel) {
    TIniFile ini(pad);
    return ini.ReadString("Algemeen", sleutel, "");
  }
  // A central file in use, pointed at by the program's and the local file.
  std::string CentraalInGebruik() {
    const std::string netwerk = testsupport::NieuweMap("centraal") + "/TressomaNetwerk.ini";
    // The move test builds on this number: it finds 28 in Keuze.Csidl before the move and reads 5
    // from this same file after OK.
    Schrijf(netwerk, "[Algemeen]\r\nCSIDL=28\r\n");
    // Kantoor=K is a marker. Tests look for it in a newly made central or local file to show that
    // the settings were carried over.
    Schrijf(GeefProgrammaIniNaam(), "[Algemeen]\r\nTressomaNetwerk.ini=" + netwerk + "\r\nKantoor=K\r\n");
    Schrijf(lokaal_, "[Algemeen]\r\nTressomaNetwerk.ini=" + netwerk + "\r\nKantoor=K\r\n");
    return netwerk;
  }
  // The settings object of the main window, made once the files are there.
  void Hoofdvenster() {
    ini_ = std::make_unique<TTressomaINI>("");
    // The hook asks ini_ on each call instead of keeping the pointer, so after a reset or a second
    // Hoofdvenster it does not hand out a deleted object.
    HoofdvensterHaken().IniBestand = [this] { return ini_.get(); };
  }
  // Shows the dialog and runs `doe` while it is shown; the modal result.
  int Toon(const std::function<void(TdlgIniInstellingen&)>& doe, bool* einde = nullptr) {
    // ShowModal does not return until the dialog has a modal result, so the action has to be
    // queued before that call and must see to it that a result is set.
    auto* d = Create<TdlgIniInstellingen>(nullptr);
    ModaalTest::Actie([&](TCustomForm& f) {
      // Messages the dialog posted while opening are handled first, so `doe` sees it in its
      // settled state.
      Application().ProcessAlleBerichten();
      doe(dynamic_cast<TdlgIniInstellingen&>(f));
      // Closes a dialog that `doe` left open. A result set by a click on OK is kept. A failing
      // ASSERT inside `doe` leaves just that lambda, so this line still runs and the test does not
      // hang in ShowModal.
      if (f.ModalResult() == 0) f.SetModalResult(mrCancel);
    });
    const int r = d->ShowModal();
    // Read after the modal loop, when the OK handling is done, and before Free, after which `d`
    // may not be used. Callers that do not need it leave the pointer null.
    if (einde) *einde = d->ProgrammaEinde();
    d->Free();
    return r;
  }
  // The folder dialog's next showing picks `map`.
  static void Map(const std::string& map, const std::string& titel) {
    // Captures by value: the action runs later, when the dialog under test opens its folder
    // dialog, and the arguments of this call may be gone by then. Calls queue up, so the order of
    // Map and Kies must match the order in which the windows appear.
    ModaalTest::Actie([=](TCustomForm& f) {
      auto& d = dynamic_cast<TDirDlg&>(f);
      EXPECT_EQ(d.Caption(), titel);
      d.SetDirectory(map);
      d.OKBtn->Click();
    });
  }
  // The choice window's next showing takes option `nr`.
  static void Kies(int nr, const std::string& titel) {
    // The radio group is looked up by its component name, as the test has no typed access to this
    // window. `nr` counts from 0, so Kies(2, ...) takes the third option.
    ModaalTest::Actie([=](TCustomForm& f) {
      EXPECT_EQ(f.Caption(), titel);
      auto* groep = dynamic_cast<TRadioGroup*>(f.FindComponent("Keuze"));
      ASSERT_NE(groep, nullptr);
      groep->SetItemIndex(nr);
      f.SetModalResult(mrOk);
    });
  }
  std::string r_, lokaal_, gedeeld_, resultaatTitel_;
  // -1 means the hook was never called, which differs from 0, a report without lines.
  int resultaat_ = -1;
  std::unique_ptr<TTressomaINI> ini_;
};

TEST_F(DlgIniInstellingenTest, TheGroupsShowTheFilesInUseAndTheChangesNeedAWritableSharedFile) {
  // `gedeeld` and `windows` say which files are written before the dialog opens; `wijzigbaar` is
  // the expected state of both change buttons. The local file is there in each case.
  struct Geval {
    bool gedeeld, windows;
    bool wijzigbaar;
  };
  for (const Geval g : {Geval{true, true, true}, Geval{false, false, false}}) {
    // Without this the shared and Windows files of the first case would still be there in the
    // second, which expects "Niet aanwezig" for both.
    Wis();
    Schrijf(lokaal_, "[Algemeen]\r\nKantoor=K\r\n");
    if (g.gedeeld) Schrijf(gedeeld_, "[Algemeen]\r\nX=1\r\n");
    if (g.windows) Schrijf(r_ + "/windows/Tressoma.ini", "[Oud]\r\nx=1\r\n");
    Hoofdvenster();
    Toon([&](TdlgIniInstellingen& d) {
      EXPECT_EQ(d.Caption(), "Instellingenbestanden");
      EXPECT_EQ(d.lblLokaal->Caption(), lokaal_);
      EXPECT_FALSE(d.lblLokaalAlleenLezen->Visible());
      EXPECT_EQ(d.lblGedeeld->Caption(), g.gedeeld ? gedeeld_ : "Niet aanwezig");
      EXPECT_EQ(d.lblOud->Caption(), g.windows ? r_ + "/windows/Tressoma.ini" : "Niet aanwezig");
      if (g.windows) {
        EXPECT_TRUE(d.btnBijwerken->Enabled());
      }
      EXPECT_EQ(d.btnBijwerken->Visible(), g.windows);
      EXPECT_FALSE(d.lblDbAdmin->Visible());
      // No central file: only "nieuw..." of group D.
      EXPECT_TRUE(d.btnNieuwNetwerkIni->Visible());
      EXPECT_FALSE(d.lblNetwerkIni->Visible());
      EXPECT_FALSE(d.cbxVerbindAlle->Visible());
      // With the shared file present both change buttons are on; without it both are off, although
      // the local file itself is writable.
      EXPECT_EQ(d.btnNieuwNetwerkIni->Enabled(), g.wijzigbaar);
      EXPECT_EQ(d.btnWijzigLokaal->Enabled(), g.wijzigbaar);
    });
    ini_.reset();
  }
}

TEST_F(DlgIniInstellingenTest, ADatabaseWithItsOwnLogInRightsKeepsTheChangesOff) {
  // The three values differ in dbAuthentication alone: with 0 the changes stay possible, with 3
  // and 4 the box and both buttons are off.
  for (const int aut : {0, 3, 4}) {
    Wis();
    CentraalInGebruik();
    Schrijf(gedeeld_, "[Algemeen]\r\n");
    // Replaces the local file from CentraalInGebruik, so from here just the program's ini names
    // the central file.
    Schrijf(lokaal_, "[Algemeen]\r\ndbAuthentication=" + std::to_string(aut) + "\r\n");
    // The real settings object of the main window takes the place of Hoofdvenster here. Its ini
    // files have to exist before CreateIniBestanden, and the hooks are coupled before the dialog
    // is shown.
    TKorHoofdInstellingen inst;
    inst.CreateIniBestanden();
    inst.KoppelHaken();
    Toon([&](TdlgIniInstellingen& d) {
      const bool aan = aut == 0;
      EXPECT_EQ(d.cbxVerbindAlle->Enabled(), aan) << aut;
      EXPECT_EQ(d.btnWijzigNetwerkIni->Enabled(), aan) << aut;
      EXPECT_EQ(d.btnWijzigLokaal->Enabled(), aan) << aut;
    });
    // `inst` is destroyed at the end of this pass, so the hooks that KoppelHaken set on it are put
    // back first.
    HerstelHoofdvensterHaken();
  }
}

TEST_F(DlgIniInstellingenTest, UpdatingTheOldStyleFileFromTheDialogCopiesTheSettings) {
  Schrijf(lokaal_, "[Algemeen]\r\nKantoor=K\r\n");
  Schrijf(r_ + "/windows/Tressoma.ini", "[Oud]\r\nx=1\r\n");
  Hoofdvenster();
  Toon([&](TdlgIniInstellingen& d) {
    // The answer is queued before the click, because the click shows the message and waits for a
    // reply.
    MeldingTest::Antwoord(mrOk);
    d.btnBijwerken->Click();
    ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
    EXPECT_EQ(MeldingTest::Getoond()[0].tekst.rfind("Het instellingenbestand ", 0), 0u);
  });
  // The Windows file held just an [Oud] section, so this K can have come from the local file
  // alone.
  EXPECT_EQ(Lees(r_ + "/windows/Tressoma.ini", "Kantoor"), "K");
}

TEST_F(DlgIniInstellingenTest, TheCentralFileInUseWithConnectAllClosesWithoutEndingTheProgram) {
  const std::string netwerk = CentraalInGebruik();
  Schrijf(gedeeld_, "[Algemeen]\r\n");
  // Another program named in the settings, whose file points elsewhere.
  const std::string ander = testsupport::NieuweMap("ander");
  Schrijf(ander + "/Dravik2022.exe", "");
  Schrijf(ander + "/Dravik2022.ini", "[Algemeen]\r\nTressomaNetwerk.ini=/oud/TressomaNetwerk.ini\r\n");
  // Rewrites the local file: it still names the central file and now also the other program. The
  // ini to be updated has the exe's path with another extension, so Dravik2022.exe leads to
  // Dravik2022.ini.
  Schrijf(lokaal_, "[Algemeen]\r\nTressomaNetwerk.ini=" + netwerk + "\r\n[Dravik]\r\nProgramma_naam=" + ander +
                       "/Dravik2022.exe\r\n");
  Hoofdvenster();
  // Starts at the opposite of what is expected, so the check below also proves that Toon filled it
  // in.
  bool einde = true;
  const int r = Toon(
      [&](TdlgIniInstellingen& d) {
        EXPECT_EQ(d.lblNetwerkIni->Caption(), netwerk);
        EXPECT_FALSE(d.btnNieuwNetwerkIni->Visible());
        EXPECT_FALSE(d.lblGeenSchrijfrechten->Visible());
        EXPECT_FALSE(d.lblProgrammaMap->Visible());
        d.cbxVerbindAlle->SetChecked(true);
        // The program folder: the folder that holds the program's folder.
        EXPECT_TRUE(d.lblProgrammaMap->Visible());
        EXPECT_EQ(d.ProgrammaMap, r_ + "/");
        d.bbOk->Click();
      },
      &einde);
  EXPECT_EQ(r, mrOk);
  EXPECT_FALSE(einde);
  // Only the other program's file did not point at it yet; it keeps its old path.
  EXPECT_EQ(resultaatTitel_, "Bijgewerkte instellingenbestanden");
  // One line is reported, for the other program. The shared file began without the key and holds
  // the central path afterwards as well, without adding a line here.
  EXPECT_EQ(resultaat_, 1);
  EXPECT_EQ(Lees(ander + "/Dravik2022.ini", "TressomaNetwerk.ini"), netwerk);
  EXPECT_EQ(Lees(ander + "/Dravik2022.ini", "Old.TressomaNetwerk.ini"), "/oud/TressomaNetwerk.ini");
  EXPECT_EQ(Lees(gedeeld_, "TressomaNetwerk.ini"), netwerk);
}

TEST_F(DlgIniInstellingenTest, ChoosingAnExistingCentralFileTakesOnlyAFileThatIsThere) {
  CentraalInGebruik();
  Schrijf(gedeeld_, "[Algemeen]\r\n");
  const std::string ander = testsupport::NieuweMap("ander") + "/TressomaNetwerk.ini";
  Schrijf(ander, "[Algemeen]\r\n");
  Hoofdvenster();
  Toon([&](TdlgIniInstellingen& d) {
    // First a path that does not exist: one message, and the dialog stays usable so that the same
    // button can be tried again.
    BestandDialoogTest::Antwoord(r_ + "/nergens/TressomaNetwerk.ini");
    MeldingTest::Antwoord(mrOk);
    d.btnWijzigNetwerkIniClick();
    ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
    EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "Bestand niet gevonden:" + r_ + "/nergens/TressomaNetwerk.ini");
    EXPECT_NE(d.Keuze.NetwerkIni, ander);
    BestandDialoogTest::Antwoord(ander);
    d.btnWijzigNetwerkIniClick();
    ASSERT_EQ(BestandDialoogTest::Getoond().size(), 2u);
    // The part before the bar is the text shown to the user, the part after it the file pattern.
    EXPECT_EQ(BestandDialoogTest::Getoond()[1].Filter, "Centraal instellingenbestand (TressomaNetwerk.ini) |TressomaNetwerk.ini");
    EXPECT_EQ(d.Keuze.NetwerkIni, ander);
    EXPECT_EQ(d.lblNetwerkIni->Caption(), ander);
    EXPECT_TRUE(d.NetwerkIniBestaat);
  });
}

TEST_F(DlgIniInstellingenTest, ReplacingAnExistingCentralFileMakesItAnewAtOkAndEndsTheProgram) {
  CentraalInGebruik();
  Schrijf(gedeeld_, "[Algemeen]\r\n");
  const std::string bezet = testsupport::NieuweMap("bezet");
  // Weg=1 marks the old content. That it reads as "" at the end shows the file was made anew and
  // not just added to.
  Schrijf(bezet + "/TressomaNetwerk.ini", "[Algemeen]\r\nWeg=1\r\n");
  Hoofdvenster();
  bool einde = false;
  const int r = Toon(
      [&](TdlgIniInstellingen& d) {
        // "Ander opslaggebied kiezen" asks again; the second folder has the file too: replace it.
        Map(bezet, "Opslaggebied nieuw centraal instellingenbestand");
        Kies(2, "Wat wilt u doen?");
        Map(bezet, "Opslaggebied nieuw centraal instellingenbestand");
        Kies(1, "Wat wilt u doen?");
        d.btnNieuwNetwerkIniClick();
        // The old file is deleted as soon as "vervangen" is chosen, while the new one is not
        // written until OK. In between the caption says it is still to be made.
        EXPECT_FALSE(fs::exists(bezet + "/TressomaNetwerk.ini"));
        EXPECT_TRUE(d.Keuze.NieuwNetwerkIni);
        EXPECT_TRUE(d.lblNieuwNetwerkIni->Visible());
        EXPECT_EQ(d.lblNetwerkIni->Caption(), bezet + "/TressomaNetwerk.ini (Nieuw aan te maken)");
        // Cancelling the folder dialog keeps that choice.
        ModaalTest::Actie([](TCustomForm& f) { f.SetModalResult(mrCancel); });
        d.btnNieuwNetwerkIniClick();
        EXPECT_EQ(d.Keuze.NetwerkIni, bezet + "/TressomaNetwerk.ini");
        MeldingTest::Antwoord(mrOk);
        d.bbOk->Click();
      },
      &einde);
  EXPECT_EQ(r, mrOk);
  EXPECT_TRUE(einde);
  const std::string nieuw = bezet + "/TressomaNetwerk.ini";
  EXPECT_EQ(Lees(nieuw, "Kantoor"), "K");
  EXPECT_EQ(Lees(nieuw, "UNCpaden"), "1");
  EXPECT_EQ(Lees(nieuw, "Weg"), "");
  EXPECT_EQ(Lees(GeefProgrammaIniNaam(), "TressomaNetwerk.ini"), nieuw);
  // back() takes the last message, the one shown at OK.
  EXPECT_EQ(MeldingTest::Getoond().back().tekst,
            "Na een verandering van het centrale of lokale instellingenbestand\r\nwordt het programma afgesloten.");
}

TEST_F(DlgIniInstellingenTest, MovingTheSettingsRootAsksFirstAndAppliesOnlyAtOk) {
  const std::string netwerk = CentraalInGebruik();
  Schrijf(gedeeld_, "[Algemeen]\r\n");
  Hoofdvenster();
  bool einde = false;
  const std::string nieuw = r_ + "/Documents/Tressoma/Instellingen/TressomaLokaal.ini";
  const int r = Toon(
      [&](TdlgIniInstellingen& d) {
        // The first round answers the warning with No: no choice window follows and the number
        // stays 28.
        MeldingTest::Antwoord(mrNo);
        d.btnWijzigLokaalClick();
        ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
        EXPECT_EQ(MeldingTest::Getoond()[0].soort, mtWarning);
        EXPECT_EQ(MeldingTest::Getoond()[0].tekst.rfind("Hiermee wordt het opslaggebied lokaal", 0), 0u);
        EXPECT_EQ(d.Keuze.Csidl, 28);
        MeldingTest::Antwoord(mrYes);
        // After Yes the third option is taken, which turns 28 into 5 and puts the new path under
        // Documents. Label and choice change at once; the check on `nieuw` shows the disk does
        // not.
        Kies(2, "Positie lokale instellingenbestand");
        d.btnWijzigLokaalClick();
        EXPECT_EQ(d.Keuze.Csidl, 5);
        EXPECT_EQ(d.lblLokaal->Caption(), nieuw);
        EXPECT_FALSE(fs::exists(nieuw));
        MeldingTest::Antwoord(mrOk);
        d.bbOk->Click();
      },
      &einde);
  EXPECT_EQ(r, mrOk);
  EXPECT_TRUE(einde);
  EXPECT_EQ(Lees(netwerk, "CSIDL"), "5");
  EXPECT_EQ(Lees(nieuw, "Kantoor"), "K");
  // The local file is moved, not copied: the old one is gone while its Kantoor value is in the new
  // one.
  EXPECT_FALSE(fs::exists(lokaal_));
}

TEST_F(DlgIniInstellingenTest, F1OpensItsHelpTopicAltF12PrintsTheDialogAndF12AloneDoesNothing) {
  Schrijf(lokaal_, "[Algemeen]\r\n");
  Hoofdvenster();
  ZetHelpBestand("/help/Quilor2022.html");
  // With catching on, help requests go into a list the test can read, and likewise the printed
  // images below. Both lists are emptied first, as earlier tests in the same process may have
  // filled them.
  HelpTest::Vang(true);
  HelpTest::Wis();
  PrinterAfbeeldingTest::Vang(true);
  PrinterAfbeeldingTest::Wis();
  Toon([&](TdlgIniInstellingen& d) {
    uint16_t k = VK_F1;
    d.KeyDown(k, {});
    ASSERT_EQ(HelpTest::Gevraagd().size(), 1u);
    // The address is built from the help file's path, with the topic after the "#".
    EXPECT_EQ(HelpTest::Gevraagd()[0], "file:///help/Quilor2022.html#Instellingenbestanden");
    k = VK_F12;
    d.KeyDown(k, {});
    EXPECT_TRUE(MeldingTest::Getoond().empty());
    EXPECT_TRUE(PrinterAfbeeldingTest::Gevangen().empty());
    MeldingTest::Antwoord(mrOk);
    k = VK_F12;
    d.KeyDown(k, ssAlt);
    ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
    EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "Afdruk scherm naar Testprinter?");
    EXPECT_EQ(PrinterAfbeeldingTest::Gevangen().size(), 1u);
  });
  // TearDown does not touch the catchers or the help file, so the test has to put them back
  // itself.
  PrinterAfbeeldingTest::Vang(false);
  HelpTest::Vang(false);
  ZetHelpBestand("");
}

}  // namespace
