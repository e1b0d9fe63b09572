// The office-data dialog over a "Kant2022" in a fresh folder.
#include "mainwindow/dialogen/DlgKantoor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/DirDialg.h"
#include "framework/KorBasis.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "framework/core/StrTypes.h"
#include "framework/core/TressomaIni.h"
#include "platform/Forms.h"
#include "store/clientfile/KantoorGegevens.h"
#include "tests/support/TerugkoppelingRecorder.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the "\r\n" as written on each platform; text mode on Windows would turn it
// into "\r\r\n".
void Schrijf(const std::string& pad, const std::vector<std::string>& regels) {
  std::ofstream uit(pad, std::ios::binary);
  for (const auto& r : regels) uit << r << "\r\n";
}

// An older edition's file of 19 lines: a BECON number with a letter, a full
// contact name, the office codes 2 (Amsterdam, private persons) and 130
// (Hoorn, companies) with stale names.
const std::vector<std::string> kOud = {
    "Kantoor de Vries", "Belastingadvies", "Dorpsstraat 1", "Nederland", "1234 AB", "Ergens", "Postbus 9",
    "Nederland",        "1234 ZZ",         "Ergens",        "12345A",    "0201234567", "0207654321",
    "J. de Vries",      "0612345678",      "Oud1",          "Oud2",      "2",       "130"};

// Each test gets a fresh folder with the 19-line file already in it, and a dialog that has been
// created but has loaded nothing yet. A test loads it by calling initialiseer or by showing it.
// The office data lives in the global KantoorGegevens, so tests set and check it there.
class DlgKantoorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    map_ = testsupport::NieuweMap("kantoor");
    KantoorMap = map_;
    // This ini lies in the settings root and not in the test's own folder, so it is not renewed
    // with map_. That is why TearDown removes the key the folder button writes.
    ini_ = std::make_unique<TTressomaINI>(GeefInstellingenRoot() + "kantoor.ini");
    HoofdvensterHaken().IniBestand = [this] { return ini_.get(); };
    Schrijf(map_ + "/Kant2022", kOud);
    dlg_ = platform::Create<TdlgKantoor>(nullptr);
  }
  void TearDown() override {
    // The dialog goes first, while the ini object, the hook and the office data it works with are
    // still there.
    platform::Free(dlg_);
    ini_->DeleteKey(kProgrammaSectie, "Dir_Kantoor");
    HerstelHoofdvensterHaken();
    KantoorMap.clear();
    KantoorGegevens = TKantoorGegevens();
  }
  // Reads the file back as lines without their ends. The "\r" is cut off by hand because the
  // stream is binary, and the line end after the last line adds no empty element.
  std::vector<std::string> Regels() const {
    std::ifstream in(map_ + "/Kant2022", std::ios::binary);
    std::vector<std::string> r;
    for (std::string s; std::getline(in, s);) {
      if (!s.empty() && s.back() == '\r') s.pop_back();
      r.push_back(s);
    }
    return r;
  }

  std::string map_;
  std::unique_ptr<TTressomaINI> ini_;
  TdlgKantoor* dlg_ = nullptr;
  TTerugkoppelingRecorder recorder_;
};

TEST_F(DlgKantoorTest, LoadsAnOlderFileWithItsErrorLabelsAndOfficeNames) {
  int32_t modus = 0;
  dlg_->initialiseer(&modus);
  EXPECT_EQ(KantoorGegevens.KantoorNaam1.Str(), "Kantoor de Vries");
  // The file has "J. de Vries" as the contact; just the last word is kept as the surname.
  EXPECT_EQ(KantoorGegevens.ContactAchternaam.Str(), "Vries");
  // The older file stops at 19 lines, so fields that come later stay empty instead of making the
  // load fail.
  EXPECT_TRUE(KantoorGegevens.Email.Str().empty());
  EXPECT_TRUE(dlg_->lblBeconKantoorFout->Visible());
  EXPECT_FALSE(dlg_->lblBeconVerzendFout->Visible());
  EXPECT_FALSE(dlg_->lblBsnFiUit_notOK->Visible());
  EXPECT_TRUE(dlg_->kgKantoorNummerExtra->Visible());
  EXPECT_FALSE(dlg_->KgNotarisnummer->Visible());
  // The default office names come from their codes, padded to 22.
  EXPECT_EQ(KantoorGegevens.Inspectie1Naam.Str(), std::string("Amsterdam") + std::string(13, ' '));
  // Five letters and 17 blanks make 22. The code 130 decides the name; "Oud2" from the file is
  // dropped.
  EXPECT_EQ(KantoorGegevens.Inspectie2Naam.Str(), std::string("Hoorn") + std::string(17, ' '));
}

TEST_F(DlgKantoorTest, TheChecksFollowTheNumbers) {
  dlg_->initialiseer(nullptr);
  struct TGeval {
    const char *kantoor, *contact, *bsn;
    bool f1, f2, f3;
  };
  // Each row has three numbers and whether each is flagged. Empty is no error. 099999 passes as
  // office number but not as contact number, so the two have different rules. In the eleven test
  // for a BSN, 111222333 gives 66, a multiple of 11, and 123456789 gives 147, which is not.
  const std::vector<TGeval> gevallen = {
      {"123456", "123456", "111222333", false, false, false},
      {"12A456", "123457", "123456789", true, true, true},
      {"", "", "", false, false, false},
      {"099999", "099999", "", false, true, false},
  };
  for (const auto& g : gevallen) {
    KantoorGegevens.BeconNummer = g.kantoor;
    KantoorGegevens.ContactBecon = g.contact;
    KantoorGegevens.BsnOfFiUitstel = g.bsn;
    dlg_->Controleer();
    EXPECT_EQ(dlg_->lblBeconKantoorFout->Visible(), g.f1) << g.kantoor;
    EXPECT_EQ(dlg_->lblBeconVerzendFout->Visible(), g.f2) << g.contact;
    EXPECT_EQ(dlg_->lblBsnFiUit_notOK->Visible(), g.f3) << g.bsn;
  }
}

TEST_F(DlgKantoorTest, DisplayModesShowTheirRows) {
  // The same dialog is initialised twice, so mode 2 also has to show again the rows that mode 1
  // hid.
  for (int32_t modus : {1, 2}) {
    dlg_->initialiseer(&modus);
    EXPECT_FALSE(dlg_->kgKantoorNummerExtra->Visible()) << modus;
    EXPECT_EQ(dlg_->KgNotarisnummer->Visible(), modus == 2) << modus;
    EXPECT_EQ(dlg_->NlNotarisProtocol->Visible(), modus == 2) << modus;
  }
}

TEST_F(DlgKantoorTest, WithoutAUsableFolderItWarnsAndAborts) {
  KantoorMap = map_ + "/bestaat-niet";
  // Queued before the call, which shows the message and needs a reply to go on.
  recorder_.antwoorden.push_back(platform::mrOk);
  dlg_->initialiseer(nullptr);
  ASSERT_EQ(recorder_.meldingen.size(), 1u);
  EXPECT_EQ(recorder_.meldingen[0], "Geen (correct) opslaggebied kantoorgegevens opgegeven.");
  // The dialog does not throw: it sets its modal result, so showing it afterwards would end at
  // once as aborted.
  EXPECT_EQ(dlg_->ModalResult(), platform::mrAbort);
}

TEST_F(DlgKantoorTest, ShowingKeepsTheModifiedFlagAndClosingWritesTheFile) {
  // Set to true beforehand: while the dialog is open the flag is false, and after closing it is
  // true again. Changes to office data thus do not mark the client file as changed, nor lose an
  // earlier mark.
  BestandGewijzigd = true;
  platform::ModaalTest::Actie([](platform::TCustomForm& f) {
    EXPECT_FALSE(BestandGewijzigd);
    // The bound grids show the office data.
    auto& d = dynamic_cast<TdlgKantoor&>(f);
    EXPECT_EQ(TrimSpaties(d.kgKantoorNaam->Cells(0, 0)), "Kantoor de Vries");
    EXPECT_EQ(TrimSpaties(d.kgKantoorNaam->Cells(0, 1)), "Belastingadvies");
    EXPECT_EQ(TrimSpaties(d.kgVerzend_Achternaam->Cells(0, 0)), "Vries");
    EXPECT_EQ(TrimSpaties(d.kgLocPost->Cells(0, 1)), "Nederland");
    // The update cycle after a change runs the checks again.
    KantoorGegevens.ContactBecon = "123457";
    // The code alone is changed. UpdateScherm has to bring the name along, here Almelo with 16
    // blanks to make 22.
    KantoorGegevens.Inspectie1Code = 23;
    d.UpdateScherm();
    EXPECT_TRUE(d.lblBeconVerzendFout->Visible());
    EXPECT_EQ(KantoorGegevens.Inspectie1Naam.Str(), std::string("Almelo") + std::string(16, ' '));
    EXPECT_EQ(TrimSpaties(d.KgVerzend_Becon->Cells(0, 0)), "123457");
    KantoorGegevens.Email = "info@devries.nl";
    f.SetModalResult(platform::mrOk);
  });
  dlg_->ShowModal();
  EXPECT_TRUE(BestandGewijzigd);
  const std::vector<std::string> regels = Regels();
  // The older 19-line file is written back in the full length of 39 lines.
  ASSERT_EQ(regels.size(), 39u);
  EXPECT_EQ(regels[19], "info@devries.nl");
  // Index 15 is the sixteenth line, where the older file had "Oud1". The name is stored with its
  // blanks.
  EXPECT_EQ(regels[15], std::string("Almelo") + std::string(16, ' '));
  // A process-wide flag that TearDown does not reset.
  BestandGewijzigd = false;
}

TEST_F(DlgKantoorTest, TheFolderButtonMovesToAnotherFolderAndReloads) {
  dlg_->initialiseer(nullptr);
  const std::string ander = testsupport::NieuweMap("kantoor2");
  // A copy that differs in the first line alone, so the office name tells which of the two files
  // was loaded.
  std::vector<std::string> nieuw = kOud;
  nieuw[0] = "Ander kantoor";
  Schrijf(ander + "/Kant2022", nieuw);
  platform::ModaalTest::Actie([ander](platform::TCustomForm& f) {
    EXPECT_EQ(f.Caption(), "Opslaggebied kantoorgegevens");
    dynamic_cast<TDirDlg&>(f).SetDirectory(ander);
    f.SetModalResult(platform::mrOk);
  });
  dlg_->sbDir_kantoorClick();
  // Compares the folders themselves and not their spelling, so a slash at the end makes no
  // difference.
  EXPECT_TRUE(fs::equivalent(KantoorMap, ander));
  EXPECT_EQ(KantoorGegevens.KantoorNaam1.Str(), "Ander kantoor");
  EXPECT_FALSE(ini_->ReadString(kProgrammaSectie, "Dir_Kantoor", "").empty());
}

}  // namespace
