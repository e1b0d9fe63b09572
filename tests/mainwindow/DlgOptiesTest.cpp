// The options dialog and the filing-schedule import offscreen: the reference
// date and its day number for the run, the warning days written after a
// change, the schedule's state and its import from a chosen folder.
#include "mainwindow/dialogen/DlgOpties.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/QhDirDialg.h"
#include "framework/core/Datum.h"
#include "framework/core/Instellingen.h"
#include "framework/core/ProgrammaIni.h"
#include "mainwindow/dialogen/DlgContrInlev.h"
#include "mainwindow/core/Opties.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/Help.h"
#include "platform/Simulatie.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/clientfile/Inleverschema.h"
#include "store/clientfile/UitstelMappen.h"
#include "tests/support/TerugkoppelingRecorder.h"
#include "tests/support/TestSupport.h"

using namespace platform;

namespace {

// Handles the queued messages, so that focus changes and keystrokes have taken effect before a
// check.
void Verwerk() { Application().ProcessAlleBerichten(); }

// Replaces the contents of the grid's first cell the way a user would, so that the dialog's own
// handlers run; Enter completes the entry.
void Typ(TKolomGrid& grid, const char* tekst) {
  grid.GaNaarCel(0, 0);
  grid.SetFocus();
  Verwerk();
  // Twelve backspaces clear an old value of up to twelve characters, enough for a date of eight
  // digits.
  for (int i = 0; i < 12; ++i) Simulatie::Toets(VK_BACK);
  Simulatie::Typ(tekst);
  Simulatie::Toets(VK_RETURN);
  Verwerk();
}

// The default "<geen>" tells a missing key from an empty value.
std::string Lees(const char* sectie, const char* sleutel) {
  TIniHouder ini = HaalIniBestand();
  return ini->ReadString(sectie, sleutel, "<geen>");
}

class DlgOptiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZetDatumVandaag("05032022");
    AantalWaarschuwDagen = 10;
    WilEersteRij = "n";
    ZetHelpBestand("/help/Quilor2022.html");
  }
  // Messages are handled first, so that a late handler can't write a key again after it is
  // deleted. The keys must go because the ini file outlives the test.
  void TearDown() override {
    Verwerk();
    TIniHouder ini = HaalIniBestand();
    ini->DeleteKey(kProgrammaSectie, "AantWrschDagen");
    ini->DeleteKey(kProgrammaSectie, "JaarRecordsMelding");
    ini->DeleteKey(kSectieTalKeuzes, "WilEersteRij");
    ZetDatumVandaag("");
    ZetHelpBestand("");
  }
};

TEST_F(DlgOptiesTest, TheReferenceDateAndItsDayNumberChangeForTheRunAndWarningDaysAreWritten) {
  ModaalTest::Actie([&](TCustomForm& f) {
    // A cast to a reference throws if another form is shown, so the checks can't run on the wrong
    // dialog.
    auto& d = dynamic_cast<TdlgOpties&>(f);
    Verwerk();
    EXPECT_EQ(d.lblHelpBestand->Caption(), "/help/Quilor2022.html");
    EXPECT_FALSE(d.cbxWilEersteRij->Visible());
    EXPECT_FALSE(d.cbxMeldjaarRecs->Visible());
    EXPECT_FALSE(d.lblMigratieServer->Visible());
    EXPECT_TRUE(d.kgAantDagWaarsch->Visible());
    Typ(*d.kgAantDagWaarsch, "14");
    EXPECT_EQ(AantalWaarschuwDagen, 14);
    EXPECT_EQ(Lees(kProgrammaSectie, "AantWrschDagen"), "14");
    Typ(*d.kgDatumTbvTellingen, "01042022");
    EXPECT_EQ(DatumVandaag.Str(), "01042022");
    // The day number is kept apart from the date and must change along with it.
    EXPECT_EQ(DagnummerVandaag, DagNummer("01042022"));

    // The box is hidden, yet setting it from code still runs its handler, which changes both the
    // ini file and the variable.
    d.cbxWilEersteRij->SetChecked(true);
    EXPECT_EQ(Lees(kSectieTalKeuzes, "WilEersteRij"), "j");
    EXPECT_EQ(WilEersteRij.Str(), "j");
    d.cbxMeldjaarRecs->SetChecked(true);
    // This key is stored the other way round: checked writes "0" and unchecked "1".
    EXPECT_EQ(Lees(kProgrammaSectie, "JaarRecordsMelding"), "0");
    d.cbxMeldjaarRecs->SetChecked(false);
    EXPECT_EQ(Lees(kProgrammaSectie, "JaarRecordsMelding"), "1");
    d.SetModalResult(mrOk);
  });
  ToonOpties(nullptr);
}

// Works with two folders: map_ is the one the dialog shows and copies into, elders_ the one the
// picker chooses.
class DlgContrInlevTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The slash belongs to the folder name, since file names are appended to it directly.
    map_ = testsupport::NieuweMap("uitstel") + "/";
    elders_ = testsupport::NieuweMap("elders") + "/";
    UitstelMap = map_;
    WisInleverschema();
  }
  void TearDown() override {
    UitstelMap = "";
    WisInleverschema();
  }
  // A schedule whose first target is `doel`, the other words their index.
  static std::string Schema(int32_t doel, size_t grootte = 600) {
    std::string b(grootte, '\0');
    for (size_t i = 0; i + 4 <= grootte; i += 4) b[i] = static_cast<char>(i / 4);
    // Below 8 bytes there is no whole second group to hold the target.
    if (grootte >= 8) b[4] = static_cast<char>(doel);
    return b;
  }
  // The picker's next showing picks `map` with OK, or cancels for an empty one.
  static void Kies(const std::string& map) {
    // The folder is captured by value because the action runs only when the picker is shown, after
    // Kies has returned. So Kies must come before each click on the copy button.
    ModaalTest::Actie([map](TCustomForm& f) {
      auto& p = dynamic_cast<TqhDirDlg&>(f);
      EXPECT_EQ(p.Caption(), "Opslaggebied inleverschema");
      EXPECT_EQ(p.ZoekBestand, "INLEVER.UB");
      if (map.empty()) {
        f.SetModalResult(mrCancel);
        return;
      }
      p.GekozenMap = map;
      f.SetModalResult(mrOk);
    });
  }
  std::string map_, elders_;
};

TEST_F(DlgContrInlevTest, TheStateAndAnImportByteForByte) {
  testsupport::SchrijfBestand(elders_ + "INLEVER.UB", Schema(7));
  // Shared by both showings of the dialog, so the messages add up: two from the refused import and
  // one from the second showing.
  TTerugkoppelingRecorder recorder;
  ModaalTest::Actie([&](TCustomForm& f) {
    auto& d = dynamic_cast<TdlgContrInlev&>(f);
    EXPECT_EQ(d.lblVa_DirectoryNaam->Caption(), map_);
    EXPECT_EQ(d.lblInlevSchema->Caption(), "Leeg");
    Kies("");
    d.btnKopieInlevClick();
    EXPECT_FALSE(std::filesystem::exists(map_ + "INLEVER.UB"));

    Kies(elders_);
    d.btnKopieInlevClick();
    EXPECT_EQ(d.lblInlevSchema->Caption(), "Gevuld");
    EXPECT_EQ(testsupport::LeesBestand(map_ + "INLEVER.UB"), Schema(7));

    // Over a filled one too, as the user asked.
    testsupport::SchrijfBestand(elders_ + "INLEVER.UB", Schema(9));
    Kies(elders_);
    d.btnKopieInlevClick();
    EXPECT_EQ(testsupport::LeesBestand(map_ + "INLEVER.UB"), Schema(9));

    // A schedule of 599 bytes is reported and not copied.
    testsupport::SchrijfBestand(elders_ + "INLEVER.UB", Schema(5, 599));
    // Two answers, as the refusal gives two messages: first the wrong size, then the failed copy.
    recorder.antwoorden = {mrOk, mrOk};
    Kies(elders_);
    d.btnKopieInlevClick();
    ASSERT_EQ(recorder.meldingen.size(), 2u);
    EXPECT_NE(recorder.meldingen[0].find("Inleverbestand heeft onjuiste bestandsgroootte"), std::string::npos);
    // The byte EB is the e with two dots in Latin-1. The escape ends there because the "r" after
    // it is no hex digit.
    EXPECT_EQ(recorder.meldingen[1], "Fout bij kopi\xEBren van het inleverschema");
    // The target still holds the schedule from the import before, so a refused file leaves it
    // whole.
    EXPECT_EQ(testsupport::LeesBestand(map_ + "INLEVER.UB"), Schema(9));
    d.bbSluitenClick();
  });
  ToonContrInlev(nullptr);

  // A 599-byte schedule beside the client file is reported and shows "Leeg".
  testsupport::SchrijfBestand(map_ + "INLEVER.UB", Schema(5, 599));
  recorder.antwoorden = {mrOk};
  ModaalTest::Actie([&](TCustomForm& f) {
    auto& d = dynamic_cast<TdlgContrInlev&>(f);
    EXPECT_EQ(d.lblInlevSchema->Caption(), "Leeg");
    d.SetModalResult(mrOk);
  });
  ToonContrInlev(nullptr);
  EXPECT_EQ(recorder.meldingen.size(), 3u);
}

}  // namespace
