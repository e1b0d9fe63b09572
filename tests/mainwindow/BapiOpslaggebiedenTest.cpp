// The sending module's storage-areas form on settings files in a temporary
// root, through the folder dialog's and the message dialog's test hooks.
#include "mainwindow/dialogen/BapiOpslaggebieden.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "filing/sending/ZendraInstellingen.h"
#include "framework/DirDialg.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "platform/MessageDlg.h"
#include "platform/core/Drives.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;
using G = TfrmBapiOpslaggebieden;

// Gives each test a data and a program folder, a fresh local settings file that names them, and no
// network settings file. Tests that need more add keys with Lokaal or a network file with Netwerk
// before they show the form.
class BapiOpslaggebiedenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = testsupport::NieuweMap("opslag");
    data_ = Map("data");
    prog_ = Map("prog");
    testsupport::SchrijfBestand(prog_ + "ZendraVeltra.exe", "");
    testsupport::SchrijfBestand(prog_ + "ZENDRA.INI", "[Zendra]\r\nZendraMode=Veltra\r\nVersie=13.3\r\n");
    NetwerkIniNaam = "";
    HoofdvensterHaken() = {};
    // The settings folder must exist before keys are written. Removing the old file keeps keys of
    // an earlier test out, so a key found later was written by this test or by the form.
    fs::create_directories(fs::path(GeefLokaleIniNaam()).parent_path());
    fs::remove(GeefLokaleIniNaam());
    Lokaal("Bapi_DIR", data_);
    Lokaal("Bapi_DIR_PROG", prog_);
    WisZendraOpslag();
  }
  // Undoes what lives outside the object: the mount table, the network file's name and the hooks.
  // The network file gets its write permission back because one test makes it read-only; net_ is
  // empty when Netwerk was not called.
  void TearDown() override {
    ZetKoppeltabel("");
    if (!net_.empty()) fs::permissions(net_, fs::perms::owner_all);
    NetwerkIniNaam = "";
    HoofdvensterHaken() = {};
    WisZendraOpslag();
  }
  // Creates the folder and returns it with a closing slash, so that subfolders can be appended
  // directly and the result compares equal to the form's fields.
  std::string Map(const std::string& naam) {
    fs::create_directories(root_ + "/" + naam);
    return root_ + "/" + naam + "/";
  }
  static void Lokaal(const std::string& sleutel, const std::string& waarde) {
    TIniFile(GeefLokaleIniNaam()).WriteString("Bapi", sleutel, waarde);
  }
  // The default "<geen>" tells a key that is absent from one that is present but empty.
  static std::string LeesLokaal(const std::string& sleutel) {
    return TIniFile(GeefLokaleIniNaam()).ReadString("Bapi", sleutel, "<geen>");
  }
  // The global name makes the form find this file; net_ keeps the path for TearDown.
  std::string Netwerk(const std::string& inhoud) {
    net_ = Map("netwerk") + "TressomaNetwerk.ini";
    testsupport::SchrijfBestand(net_, inhoud);
    NetwerkIniNaam = net_;
    return net_;
  }
  // Shows the form modally and runs `actie` while it is shown; the modal result.
  int Toon(const std::function<void(G&)>& actie, bool opstarten = true) {
    auto* f = Create<G>(nullptr);
    f->SetOpstarten(opstarten);
    // Registered before ShowModal, which does not return until the form has a modal result. An
    // action that leaves it at 0, as after a refused OK, is ended with mrAbort so that the test
    // cannot hang.
    ModaalTest::Actie([&](TCustomForm& form) {
      auto& g = dynamic_cast<G&>(form);
      actie(g);
      if (g.ModalResult() == 0) g.SetModalResult(mrAbort);
    });
    const int uit = f->ShowModal();
    Free(f);
    return uit;
  }
  // The folder dialog's next showing picks `map` with OK.
  static void Kies(const std::string& titel, const std::string& map) {
    // Call this before the click that opens the dialog. The captures are copies because the action
    // runs after Kies has returned, when a title passed as a literal no longer exists as a string.
    ModaalTest::Actie([=](TCustomForm& f) {
      auto& d = dynamic_cast<TDirDlg&>(f);
      EXPECT_EQ(d.Caption(), titel);
      d.SetDirectory(map);
      d.OKBtn->Click();
    });
  }
  std::string root_, data_, prog_, net_;
};

TEST_F(BapiOpslaggebiedenTest, ShowsTheStoredAreasAndTheDefaultsOfTheDataArea) {
  // With only the data and program areas stored, the other folders are derived from the data area,
  // and to-send and web share one folder. The labels carry an extra space after the path.
  EXPECT_EQ(Toon([&](G& g) {
              EXPECT_EQ(g.Caption(), "Opslaggebieden Zendra");
              EXPECT_EQ(g.Veld(G::gData), data_);
              EXPECT_EQ(g.Veld(G::gProg), prog_);
              EXPECT_EQ(g.Veld(G::gUit), data_ + "Verzenden/EDIfact/");
              EXPECT_EQ(g.Veld(G::gWeb), data_ + "Verzenden/EDIfact/");
              EXPECT_EQ(g.Veld(G::gIn), data_ + "EKA/");
              EXPECT_EQ(g.Veld(G::gVerslag), data_ + "Verzendverslagen/");
              EXPECT_EQ(g.LZendra->Caption(), data_ + " ");
              EXPECT_FALSE(g.cbxUitDir->Checked());
              EXPECT_FALSE(g.sbVerzBest->Enabled());
              EXPECT_FALSE(g.cbxZendra->Visible());  // no network settings file
              EXPECT_FALSE(g.LGeenRechten->Visible());
              EXPECT_TRUE(g.sbZoekDirZendra->Visible());
              g.bbCancelClick();  // nothing picked: no question
            }),
            mrCancel);
}

// The network file's data area wins over the local one on screen, yet pressing OK may change
// neither file's setting.
TEST_F(BapiOpslaggebiedenTest, AReadOnlyNetworkFileThatSetsTheDataAreaLocksItsButtonAndIsNotWritten) {
  const std::string netData = Map("netdata");
  const std::string inhoud =
      "[Bapi]\r\nBapi_DIR=" + netData + "\r\n[Zendra]\r\nZendraMode=Veltra\r\nVersie=913.3\r\n";
  Netwerk(inhoud);
  fs::permissions(net_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(Toon([&](G& g) {
              EXPECT_TRUE(g.NetwerkIniBestaat());
              EXPECT_FALSE(g.NetwerkIniSchrijfbaar());
              EXPECT_EQ(g.Veld(G::gData), netData);
              EXPECT_TRUE(g.LGeenRechten->Visible());
              EXPECT_TRUE(g.cbxZendra->Visible());
              EXPECT_TRUE(g.cbxZendra->Checked());
              EXPECT_FALSE(g.cbxZendra->Enabled());
              EXPECT_FALSE(g.sbZendra->Enabled());
              EXPECT_TRUE(g.sbProgs->Enabled());  // the local program area stays free
              g.bbOkClick();
            }),
            mrOk);
  // Still with its closing slash. OK stores this key without one when it does write it, so the
  // slash also shows that the key was left alone.
  EXPECT_EQ(LeesLokaal("Bapi_DIR"), data_);
  std::string na;
  int fout = 0;
  ASSERT_TRUE(platform::LeesBestand(net_, na, fout));
  EXPECT_EQ(na, inhoud);
}

TEST_F(BapiOpslaggebiedenTest, SwitchingTheSeparateToSendFolderOffGivesTheEdifactFolderAtOnce) {
  const std::string apart = Map("apart");
  Lokaal("Uit_dir", apart);
  Toon([&](G& g) {
    EXPECT_TRUE(g.cbxUitDir->Checked());
    EXPECT_TRUE(g.sbVerzBest->Enabled());
    EXPECT_EQ(g.Veld(G::gUit), apart);
    // Unchecking must change field, label and button right away, before OK is pressed.
    g.cbxUitDir->SetChecked(false);
    EXPECT_EQ(g.Veld(G::gUit), data_ + "Verzenden/EDIfact/");
    EXPECT_EQ(g.LDirVerzBest->Caption(), data_ + "Verzenden/EDIfact/ ");
    EXPECT_FALSE(g.sbVerzBest->Enabled());
    g.bbOkClick();
  });
  // OK removes the key instead of storing the default path, so the folder follows the data area
  // again. It also creates the working folders, which SetUp did not make.
  EXPECT_EQ(LeesLokaal("Uit_dir"), "<geen>");
  EXPECT_TRUE(fs::is_directory(data_ + "Verzenden/EDIfact"));
  EXPECT_TRUE(fs::is_directory(data_ + "Status"));
}

TEST_F(BapiOpslaggebiedenTest, ADriveRootIsRefusedAndThePreviousChoiceStays) {
  const std::string schijf = Map("schijf");
  // The mount table has to hold the resolved path, as the temporary root may run through a
  // symbolic link.
  const std::string echt = fs::canonical(schijf).string();
  // Lines as in the system's mount table: device, mount point, type, options. The second one turns
  // an ordinary folder into the root of a drive.
  testsupport::SchrijfBestand(root_ + "/mounts", "/dev/sda1 / ext4 rw 0 0\n/dev/sdb1 " + echt + " ext4 rw 0 0\n");
  ZetKoppeltabel(root_ + "/mounts");
  const std::string web = Map("web");
  Toon([&](G& g) {
    g.cbxWebDir->SetChecked(true);
    // The accepted choice comes first, so that the refusal has something to fall back on.
    Kies("Opslaggebied verzenden bestanden via Webservice", web);
    g.sbWebbestClick();
    EXPECT_EQ(g.Veld(G::gWeb), web);
    Kies("Opslaggebied verzenden bestanden via Webservice", schijf);
    // The answer must be ready before the click, since the message is shown during it.
    MeldingTest::Antwoord(mrOk);
    g.sbWebbestClick();
    ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
    EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "U kunt niet de root kiezen als opslaggebied");
    EXPECT_EQ(g.Veld(G::gWeb), web);
    EXPECT_EQ(g.LDirWebBest->Caption(), web + " ");
  });
}

TEST_F(BapiOpslaggebiedenTest, MovingTheDataAreaCarriesItsOwnFoldersAlong) {
  const std::string nieuw = Map("nieuw");
  const std::string ontvangen = Map("ontvangen");
  Lokaal("In_Dir", ontvangen);
  // Only folders derived from the old data area move along. The received folder has a key of its
  // own outside that area and keeps its place.
  Toon([&](G& g) {
    EXPECT_EQ(g.Veld(G::gIn), ontvangen);
    Kies("Opslaggebied Zendra", nieuw);
    g.sbZendraClick();
    EXPECT_EQ(g.Veld(G::gData), nieuw);
    EXPECT_EQ(g.Veld(G::gUit), nieuw + "Verzenden/EDIfact/");
    EXPECT_EQ(g.Veld(G::gVerslag), nieuw + "Verzendverslagen/");
    EXPECT_EQ(g.Veld(G::gIn), ontvangen);  // not the old area's own: it stays
  });
  // A separate to-send folder stays while the box is checked.
  const std::string apart = Map("apart");
  Lokaal("Uit_dir", apart);
  Toon([&](G& g) {
    Kies("Opslaggebied Zendra", nieuw);
    g.sbZendraClick();
    EXPECT_EQ(g.Veld(G::gUit), apart);
    MeldingTest::Antwoord(mrNo);
    // Escape takes the same route as the cancel button. After No the modal result is still 0 and
    // the form stays open, so the second attempt can answer Yes.
    g.Perform(CM_CHILDKEY, VK_ESCAPE, 0);  // a folder was picked: the question, and No keeps the form
    EXPECT_EQ(g.ModalResult(), 0);
    MeldingTest::Antwoord(mrYes);
    g.bbCancelClick();
    EXPECT_EQ(g.ModalResult(), mrCancel);
  });
  // Both questions come from the second showing; the first one ended through mrAbort without
  // asking anything.
  ASSERT_EQ(MeldingTest::Getoond().size(), 2u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "Wilt u dit scherm verlaten zonder de opslaggebieden te wijzigen?");
  EXPECT_EQ(LeesLokaal("Bapi_DIR"), data_);  // cancelled: nothing written
}

// The network file is writable here but names no data area, and the stored key "1" has the box
// checked. OK must then write the area to the local file only.
TEST_F(BapiOpslaggebiedenTest, TheLocalOnlyBoxStaysOnAnUnknownSystemVersionAndOkKeepsItsKey) {
  Netwerk("[Bapi]\r\n");
  Lokaal("LocalSettingsBapiDir", "1");
  Toon([&](G& g) {
    EXPECT_TRUE(g.NetwerkIniSchrijfbaar());
    EXPECT_TRUE(g.cbxZendralocal->Visible());
    EXPECT_TRUE(g.cbxZendralocal->Checked());
    EXPECT_FALSE(g.cbxZendra->Enabled());
    g.bbOkClick();
    EXPECT_EQ(g.ModalResult(), mrOk);
  });
  EXPECT_EQ(LeesLokaal("LocalSettingsBapiDir"), "1");
  // The path is stored without its closing slash, hence the substr. The network file must still
  // lack the key.
  EXPECT_EQ(LeesLokaal("Bapi_DIR"), data_.substr(0, data_.size() - 1));
  EXPECT_EQ(TIniFile(net_).ReadString("Bapi", "Bapi_DIR", "<geen>"), "<geen>");
}

TEST_F(BapiOpslaggebiedenTest, OkRefusesMissingAreasInItsOrder) {
  Toon([&](G& g) {
    // The first OK fails on the empty program area. For the second the start box is off and both
    // areas are empty, and now the data area is reported. Each refusal leaves the modal result at
    // 0.
    g.ToonMap("", G::gProg);
    MeldingTest::Antwoord(mrOk);
    g.bbOkClick();
    g.cbxOpstarten->SetChecked(false);
    g.ToonMap("", G::gData);
    MeldingTest::Antwoord(mrOk);
    g.bbOkClick();
    EXPECT_EQ(g.ModalResult(), 0);
  });
  ASSERT_EQ(MeldingTest::Getoond().size(), 2u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "Opslaggebied programmabestanden Zendra niet opgegeven");
  EXPECT_EQ(MeldingTest::Getoond()[1].tekst, "Opslaggebied gegevens Zendra niet opgegeven");
}

// SetUp empties the hooks, so the form's hook is installed here first. The hook creates the form
// itself, which is why the action is registered directly and not through Toon.
TEST_F(BapiOpslaggebiedenTest, TheHookShowsTheFormAndGivesTheStartBox) {
  InstalleerZendraOpslaggebieden();
  ModaalTest::Actie([](TCustomForm& f) {
    auto& g = dynamic_cast<G&>(f);
    EXPECT_FALSE(g.GetOpstarten());
    g.cbxOpstarten->SetChecked(true);
    g.bbOkClick();
  });
  // Goes in as the start box's state and comes back as the user left it: false on entry, true
  // after the box is checked and OK pressed.
  bool opstarten = false;
  EXPECT_TRUE(HoofdvensterHaken().ZendraOpslaggebieden(nullptr, opstarten));
  EXPECT_TRUE(opstarten);
}

}  // namespace
