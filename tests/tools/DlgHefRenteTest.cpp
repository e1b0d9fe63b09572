// The heffingsrente calculator offscreen over a client-file folder of its
// own: the table shown and saved, the recomputation of every update cycle,
// the printout on the test printer and its page preview.
#include "tools/DlgHefRente.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/VarList.h"
#include "framework/core/StrTypes.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/Help.h"
#include "platform/MessageDlg.h"
#include "platform/Simulatie.h"
#include "platform/core/TestPrinter.h"
#include "printing/PrinterUitvoer.h"
#include "printing/Rapport.h"
#include "tests/printing/ui/VoorbeeldTestSupport.h"
#include "tests/tools/CelInvoer.h"
#include "tests/framework/TestHoofdvenster.h"
#include "tests/store/UitstelFixture.h"
#include "tools/FrmHefSchermAf.h"
#include "tools/core/Heffingsrente.h"

using namespace platform;

namespace {

void Verwerk() { Application().ProcessAlleBerichten(); }

std::string Cijfers(const std::string& tekst) { return AlleenCijfers(tekst); }

// Adds the calculator's globals and a test printer to the client-file fixture. The rate table, the
// amount and the dates are global variables shared with the dialog, so tests can set and read them
// directly.
class DlgHefRenteTest : public UitstelTest {
 protected:
  void SetUp() override {
    UitstelTest::SetUp();
    RapportModuleStart();
    UitvoerModuleStart();
    PrinterUitvoerStart();
    ZetKolommen(43, 55, 67, 75, 77);
    oud_ = ZetPrinter(&printer_);
    // Puts the built-in table back, since an earlier test may have changed its rows.
    VulHeffingsrenteTabel();
    KlantGelocked = false;
    HuidigeRij = 0;
  }
  void TearDown() override {
    Verwerk();
    if (Outputopen) SluitUitvoer();
    ZetPrinter(oud_);
    // The folder name is global and would otherwise still point to this test's folder in the next
    // one.
    HefMap.clear();
    UitstelTest::TearDown();
  }
  // Shows the dialog with the action running while it is shown; its result.
  int Toon(const std::function<void(TdlgHefRente&)>& actie) {
    auto* d = Create<TdlgHefRente>(nullptr);
    // Queued before ShowModal, which returns only when the action has closed the dialog.
    ModaalTest::Actie([&](TCustomForm&) {
      Verwerk();
      actie(*d);
    });
    const int r = d->ShowModal();
    d->Free();
    return r;
  }
  static void Typ(TKolomGrid& grid, int kol, int rij, const std::string& tekst) {
    celinvoer::TypInCel(grid, kol, rij, tekst);
  }
  std::string Bestand() const { return map_ + "/Hef2022"; }

  TTestPrinter printer_;
  TPrinter* oud_ = nullptr;
};

// The file must be missing at the start, so the table seen is the built-in one and the file found
// afterwards was made by this dialog.
TEST_F(DlgHefRenteTest, FirstUseShowsTheBuiltInTableAndClosingCreatesTheFile) {
  ASSERT_FALSE(std::filesystem::exists(Bestand()));
  EXPECT_EQ(Toon([this](TdlgHefRente& d) {
              EXPECT_EQ(d.Caption(), "Heffingsrente berekening");
              EXPECT_EQ(d.lblHefOpslagDirectory->Caption(), "Opgeslagen in bestand: " + map_ + "/Hef2022");
              EXPECT_EQ(d.HefGrid->RijCount(), 58);
              // The grid opens scrolled down to the latest periods; row 0 is the heading and row
              // 58 the last period.
              EXPECT_EQ(d.HefGrid->TopRow(), 44);
              EXPECT_EQ(TrimSpaties(d.HefGrid->Cells(0, 0)), "RENTE");
              EXPECT_EQ(Cijfers(d.HefGrid->Cells(1, 1)), "01041987");
              EXPECT_EQ(Cijfers(d.HefGrid->Cells(2, 58)), "31032014");
              // The separate row continues the day after the fixed table ends: 31-03-2014 is
              // followed by 01-04-2014.
              EXPECT_EQ(Cijfers(d.kgPartVarGrid->Cells(1, 0)), "01042014");
              EXPECT_EQ(Cijfers(d.kgPartVarGrid->Cells(2, 0)), "31122025");
              EXPECT_EQ(Cijfers(d.kgVarGrid->Cells(1, 0)), "");
              // The read-only rules of the three grids.
              for (int k = 0; k < 5; ++k) {
                EXPECT_TRUE(d.HefGrid->Kolom(k).Readonly()) << k;
                // In this grid only column 2, the end date, can be edited; in the free rows below
                // it columns 0 to 2 can: rate, start and end.
                EXPECT_EQ(d.kgPartVarGrid->Kolom(k).Readonly(), k != 2) << k;
                EXPECT_EQ(d.kgVarGrid->Kolom(k).Readonly(), k > 2) << k;
              }
              // Help opens the topic "Heffingsrente".
              ZetHelpBestand(testsupport::TestRoot() + "/Quilor2022.html");
              HelpTest::Vang(true);
              d.bbHelp->Click();
              ASSERT_EQ(HelpTest::Gevraagd().size(), 1u);
              EXPECT_EQ(HelpTest::Gevraagd()[0].substr(HelpTest::Gevraagd()[0].find('#')), "#Heffingsrente");
              HelpTest::Vang(false);
              HelpTest::Wis();
              ZetHelpBestand("");
              d.bbSluiten->Click();
            }),
            mrOk);
  // Pins the length of the saved table, so a change in its layout shows up here.
  EXPECT_EQ(std::filesystem::file_size(Bestand()), 5796u);
}

// Types into all the input grids, checks the results while the dialog is open, and then reads the
// saved table back in a second opening.
TEST_F(DlgHefRenteTest, EntriesRecomputeAtOnceAndAnEditedEndDateComesBack) {
  Toon([](TdlgHefRente& d) {
    // The end date goes first: the table runs to 31-12-2025, and the period entered below lies in
    // 2026.
    Typ(*d.kgPartVarGrid, 2, 0, "31122026");
    EXPECT_EQ(HefTotEnMet[59].Str(), "31122026");
    Typ(*d.kgAanslag, 0, 0, "10000");
    Typ(*d.kgVanDat, 0, 0, "01012026");
    Typ(*d.kgTotDat, 0, 0, "31122026");
    // The whole of 2026 counts as 361 days, twelve months of 30 and one day more: 10000 * 4% * 361
    // / 360 = 401.11.
    EXPECT_EQ(HefTotaal, 401.11L);
    EXPECT_EQ(TrimSpaties(d.kgTotaal->Cells(0, 0)), "401,11");
    EXPECT_EQ(TrimSpaties(d.kgPartVarGrid->Cells(3, 0)), "361");
    // A free row with a rate of its own.
    Typ(*d.kgVarGrid, 0, 0, "5");
    Typ(*d.kgVarGrid, 1, 0, "01012027");
    Typ(*d.kgVarGrid, 2, 0, "31122027");
    d.bbSluiten->Click();
  });
  // Puts the built-in rows back in memory, so the edited dates and the rate of 5 must come from
  // the file.
  VulHeffingsrenteTabel();
  Toon([](TdlgHefRente& d) {
    EXPECT_EQ(Cijfers(d.kgPartVarGrid->Cells(2, 0)), "31122026");
    EXPECT_EQ(Cijfers(d.kgVarGrid->Cells(2, 0)), "31122027");
    EXPECT_EQ(HefRente[60], 5.0L);
    // The amount and the dates are not kept in the file.
    EXPECT_EQ(HefAanslag, 0.0L);
    EXPECT_TRUE(HefVanDatum.Str().empty());
    d.Close();
  });
}

// Starts with a client locked and changed in memory only. The dialog is closed at once, so the
// changed name in the file and the released lock come from showing it, not from an entry.
TEST_F(DlgHefRenteTest, OpeningWritesTheHeldClientBackAndReleasesIt) {
  Open(1);
  ASSERT_TRUE(LockEnLeesUitfileRecord(1));
  KlantGelocked = true;
  Kad.Achternaam() = "Bewerkt";
  Toon([](TdlgHefRente& d) { d.Close(); });
  EXPECT_FALSE(KlantGelocked);
  // Records count from 0 here, while the lock call above takes client 1.
  EXPECT_EQ(RecordInBestand(0).Achternaam().Str(), "Bewerkt");
  EXPECT_EQ(LockTabelInhoud(), (std::vector<int32_t>{0}));
}

// Fills the globals directly and recomputes with UpdateScherm, then checks the printout and the
// preview from one dialog.
TEST_F(DlgHefRenteTest, PrintsOnThePrinterAndPreviewsThePage) {
  Toon([this](TdlgHefRente& d) {
    HefAanslag = 1000;
    HefVanDatum = "01012022";
    HefTotDatum = "31122022";
    d.UpdateScherm();
    d.btnAfdrukken->Click();
    bool kop = false, rij = false;
    for (const std::string& t : printer_.Teksten()) {
      kop = kop || t.find("Berekening heffingsrente") != std::string::npos;
      // The full year 2022 over 1000 gives 1000 * 4% * 361 / 360 = 40.11.
      rij = rij || t.find("40,11") != std::string::npos;
    }
    EXPECT_TRUE(kop);
    EXPECT_TRUE(rij);
    ModaalTest::Actie([this](TCustomForm& f) {
      // The cast to a reference throws when another window opens, so a wrong form cannot pass
      // unnoticed.
      auto& v = dynamic_cast<TfrmHefSchermAf&>(f);
      EXPECT_EQ(UitvoerSoort, uvScherm);
      EXPECT_EQ(v.LLaatsteNum->Caption(), "1");
      voorbeeldtest::ControleerGedeeldeDelen(v, &printer_);
      v.ButPrnAnnuleer->Click();
    });
    d.btnAfdrukVrbld->Click();
    // Shows that the preview took its queued action, so the checks in it did run.
    EXPECT_EQ(ModaalTest::OpenActies(), 0);
    d.Close();
  });
}

// Goes through the main window instead of Toon: that window creates the dialog, so the action gets
// it from the form passed in.
TEST_F(DlgHefRenteTest, TheMainWindowOpensTheCalculatorAndItsHelp) {
  testhoofd::ZetInstellingen("[Quilor2022Veltra]\r\nVersie=22.3.1\r\n");
  auto* hoofd = Create<testhoofd::TTestHoofd>(nullptr);
  HelpTest::Vang(true);
  ModaalTest::Actie([](TCustomForm& f) {
    auto& d = dynamic_cast<TdlgHefRente&>(f);
    Verwerk();
    EXPECT_EQ(Cijfers(d.kgPartVarGrid->Cells(2, 0)), "31122025");
    d.bbHelp->Click();
    d.bbSluiten->Click();
  });
  TdlgHefRente* dialoog = nullptr;
  EXPECT_EQ(hoofd->DoeModaleDialoogZonderData(dialoog), mrOk);
  // The pointer must be null again after the call, so no caller keeps a dialog that has ended.
  EXPECT_EQ(dialoog, nullptr);
  ASSERT_EQ(HelpTest::Gevraagd().size(), 1u);
  EXPECT_NE(HelpTest::Gevraagd()[0].find("#Heffingsrente"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(Bestand()));
  HelpTest::Vang(false);
  HelpTest::Wis();
  hoofd->Free();
  // The hooks are global and outlive the window, so they are emptied once it is freed.
  HoofdvensterHaken() = {};
}

}  // namespace
